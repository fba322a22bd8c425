#include "assets/level_frame.h"

#include <algorithm>

#include "assets/kit.h"
#include "platform/display/builder.h"

namespace vm::art {

namespace {

// Navigation arrow buttons: a round amber disc with a chevron pointing its way.
void defineNavButton(Library& lib, const std::string& name, double dx, double dy) {
    SymbolBuilder b(lib, name);
    b.shape(Shape::ellipse({-26, -24, 56, 56}, Paint::solid(pal::black, 0.35)));
    b.shape(Shape::ellipse({-28, -28, 56, 56}, vertical(-28, 28, pal::amberLight, pal::amber),
                           Paint::solid(pal::amberDark), 3));
    // The chevron, drawn pointing right and turned by swapping axes.
    auto pt = [&](double along, double across) {
        return Point{along * dx - across * dy, along * dy + across * dx};
    };
    b.shape(Shape::polygon({pt(-6, -14), pt(10, 0), pt(-6, 14), pt(-12, 8), pt(-2, 0), pt(-12, -8)},
                           Paint::solid(pal::ink)));
}

// A number of the HUD on a dark pill, named by an icon and a small word before it: the score's
// star, the clock's face. The pill is a symbol of its own (`pillSymbol`, placed as `pillInstance`)
// so that it draws over the rooms; the number's field (`field`) follows it in the level clip.
void hudReadout(Library& lib, SymbolBuilder& level, const std::string& pillSymbol, const std::string& pillInstance,
                Rect pill, Icon icon, uint32_t colour, const std::string& word, const std::string& field,
                const std::string& start, int first, int last) {
    const double cy = pill.y + pill.h / 2;
    const TextStyle small = textStyle(13, pal::mist, false, TextAlign::Left);
    const double wordX = pill.x + 34, numberX = wordX + textWidth(word, small) + 7;
    {
        SymbolBuilder b(lib, pillSymbol);
        b.shape(Shape::roundRect(pill, pill.h / 2, Paint::solid(pal::night, 0.72), Paint::solid(pal::cardEdge), 1.5));
        drawIcon(b, icon, {pill.x + 18, cy}, 22, colour);
        centredLine(b, "word", wordX, numberX - wordX, cy, word, small);
    }
    level.place(pillInstance, pillSymbol, first, last);
    const TextStyle number = textStyle(20, colour, true, TextAlign::Left);
    level.text(field, {numberX, capCentredTop(cy, number), pill.right() - 10 - numberX, 26}, number, start, first, last);
}

void defineTile(Library& lib, const std::string& name, const std::string& picture, const std::string& label,
                const std::string& changedPicture, bool examinable) {
    if (!changedPicture.empty()) {
        SymbolBuilder h(lib, name + ".hit1", 2);
        h.stopped();
        h.place("pic", picture, 1, 1);
        h.place("pic", changedPicture, 2, 2);
    }
    if (examinable) {
        // A small magnifier in the top-left corner, within the tile and over the picture: press the
        // tile to look at the item.
        SymbolBuilder m(lib, name + ".badge");
        m.shape(Shape::ellipse({-36, -36, 23, 23}, Paint::solid(pal::amber), Paint::solid(pal::ink), 2));
        m.shape(Shape::ellipse({-30.5, -30.5, 10, 10}, Paint::solid(pal::cream), Paint::solid(pal::ink), 2));
        m.shape(Shape::line({{-21.5, -21.5}, {-18, -18}}, Paint::solid(pal::ink), 3));
    }
    SymbolBuilder b(lib, name);
    b.shape(Shape::roundRect({-36, -36, 72, 72}, 12, vertical(-36, 36, pal::indigoLight, pal::card),
                             Paint::solid(pal::cardEdge), 2));
    // The picture fits the tile above its name, made smaller if it has to be and centred there,
    // so that name and picture never lie over each other.
    const Rect nameBox{-36, 19, 72, 16}, room{-33, -34, 66, nameBox.y - 1 + 34};
    Rect drawn = symbolBounds(lib, picture);
    if (!changedPicture.empty()) drawn = drawn.unite(symbolBounds(lib, changedPicture));
    const double k = std::min({1.0, room.w / drawn.w, room.h / drawn.h});
    const Point at{room.centre().x - k * drawn.centre().x, room.centre().y - k * drawn.centre().y};
    if (changedPicture.empty())
        b.place("pic", picture).at(at.x, at.y).scale(k);
    else
        b.place("hit1", name + ".hit1").at(at.x, at.y).scale(k);
    // A long name is set a little smaller, so it keeps a margin from the tile's edges.
    TextStyle nameStyle = textStyle(12, pal::cream, true);
    const double roomForName = nameBox.w - 6, nameWidth = textWidth(label, nameStyle);
    if (nameWidth > roomForName) nameStyle = textStyle(std::max(9.0, 12 * roomForName / nameWidth), pal::cream, true);
    b.text("name", nameBox, nameStyle, label);
    if (examinable) b.place("", name + ".badge");
    // The count of a multi-piece item; empty for single items.
    b.text("stxt", {10, -34, 24, 16}, textStyle(13, pal::amberLight, true, TextAlign::Right), "");
}

}  // namespace

std::vector<int> examinedItems(const nlohmann::json& windowItems) {
    std::vector<int> items;
    if (!windowItems.is_array()) return items;
    for (size_t i = 1; i < windowItems.size(); ++i)
        if (windowItems[i].is_number()) items.push_back(windowItems[i].get<int>());
    return items;
}

LevelLayout levelLayout(int level, int rooms, std::vector<std::string> itemNames, const nlohmann::json& windowItems) {
    const std::string p = "L" + std::to_string(level) + ".";
    LevelLayout layout;
    layout.symbol = "Level" + std::to_string(level) + "Clip";
    layout.level = level;
    layout.rooms = {""};
    for (int r = 1; r <= rooms; ++r) layout.rooms.push_back(p + "Room" + std::to_string(r));
    layout.items = {""};
    for (size_t n = 1; n < itemNames.size(); ++n) layout.items.push_back(p + "Item" + std::to_string(n));
    layout.itemNames = std::move(itemNames);
    layout.examinedItems = examinedItems(windowItems);
    layout.windowPages = {""};
    for (size_t f = 1; f <= layout.examinedItems.size(); ++f) layout.windowPages.push_back(p + "Page" + std::to_string(f));
    return layout;
}

void defineLevelClip(Library& lib, const LevelLayout& layout) {
    const std::string p = layout.symbol + ".";
    const int rooms = int(layout.rooms.size()) - 1;
    const int items = int(layout.items.size()) - 1;
    const int pages = int(layout.windowPages.size()) - 1;
    const int finalFrame = rooms + 2;

    // ---- buttons and dialogs
    defineButton(lib, p + "NewGame", 220, 64, "New game", amberButton(), Icon::Play);
    {
        // Continue: frame 1 when there is no save (greyed), frame 2 when there is one.
        SymbolBuilder b(lib, p + "Continue", 2);
        b.stopped();
        buttonFace(b, {0, 0, 220, 64}, "Continue", stoneButton(), Icon::None, 1, 1);
        buttonFace(b, {0, 0, 220, 64}, "Continue", tealButton(), Icon::Arrow, 2, 2);
    }
    defineButton(lib, p + "Rate", 120, 44, "Rate", tealButton(), Icon::Star);
    defineButton(lib, p + "Again", 200, 60, "Play again", tealButton());
    defineButton(lib, p + "Next", 200, 60, "Next level", amberButton(), Icon::Arrow);
    defineButton(lib, p + "Home", 84, 44, "Home", tealButton(), Icon::None);
    defineButton(lib, p + "Hint", 96, 44, "Hint", tealButton(), Icon::Play);
    defineButton(lib, p + "Close", 116, 46, "Close", stoneButton(), Icon::Cross);
    defineButton(lib, p + "Yes", 150, 56, "Yes", amberButton());
    defineButton(lib, p + "No", 150, 56, "No", stoneButton());
    defineButton(lib, p + "Ok", 160, 56, "OK", roseButton());
    defineNavButton(lib, p + "Right", 1, 0);
    defineNavButton(lib, p + "Left", -1, 0);
    defineNavButton(lib, p + "Up", 0, -1);
    defineNavButton(lib, p + "Down", 0, 1);
    defineDialog(lib, p + "HomeDialog",
                 {"Back to the levels?", {"Your progress in this level is saved."},
                  {{"hmeYesBtn", p + "Yes"}, {"hmeNoBtn", p + "No"}}, Icon::None, 460, 250});
    defineDialog(lib, p + "PopUp",
                 {"No connection", {"The game needs a network connection.", "Connect and come back."},
                  {{"okBtn", p + "Ok"}}, Icon::None, 480, 260});
    {
        SymbolBuilder b(lib, p + "WatchVid");
        b.shape(Shape::roundRect({0, 0, 150, 24}, 12, Paint::solid(pal::night, 0.75)));
        b.text("t", {0, 4, 150, 16}, textStyle(12, pal::mist), "Stuck? Watch a video");
    }

    // ---- the inventory panel
    for (int n = 1; n <= items; ++n) {
        std::string changed;
        for (size_t i = 0; i < layout.changedItems.size(); ++i)
            if (layout.changedItems[i] == n && i < layout.changedPictures.size()) changed = layout.changedPictures[i];
        std::string name = n < int(layout.itemNames.size()) ? layout.itemNames[size_t(n)] : "";
        bool examinable = false;
        for (int e : layout.examinedItems) examinable = examinable || e == n;
        defineTile(lib, p + "Tile" + std::to_string(n), layout.items[size_t(n)], name, changed, examinable);
    }
    {
        SymbolBuilder b(lib, p + "Slot");
        b.shape(Shape::roundRect({-37, -37, 74, 74}, 13, Paint::solid(pal::night, 0.35)));
    }
    {
        SymbolBuilder b(lib, p + "Content");
        for (int i = 0; i < kPanelSlots; ++i)
            b.place("nn" + std::to_string(i), p + "Slot").at(735, 95 + i * kSlotStep);
        for (int n = 1; n <= items; ++n) b.place("md" + std::to_string(n), p + "Tile" + std::to_string(n)).at(2000, 80.0 * n);
    }
    // The two scroll arrows share a bar at the top of the panel, above the first slot: the bottom
    // of the stage is where the banner advert sits. Each half is 60 by 48, a whole finger's tap.
    auto arrowBar = [&](const std::string& name, bool up) {
        SymbolBuilder b(lib, name);
        b.shape(Shape::rect({0, 0, 60, 48}, vertical(0, 48, pal::indigo, pal::card)));
        b.shape(Shape::line({{up ? 59.5 : 0.5, 8}, {up ? 59.5 : 0.5, 40}}, Paint::solid(pal::cardEdge), 1));
        double cy = 24;
        std::vector<Point> tri = up ? std::vector<Point>{{18, cy + 7}, {30, cy - 8}, {42, cy + 7}}
                                    : std::vector<Point>{{18, cy - 7}, {30, cy + 8}, {42, cy - 7}};
        b.shape(Shape::polygon(tri, Paint::solid(pal::amber)));
    };
    arrowBar(p + "UpArr", true);
    arrowBar(p + "DownArr", false);
    {
        // Up shows the later slots (the list scrolls up), Down the earlier ones.
        SymbolBuilder b(lib, p + "Panel");
        b.shape(Shape::rect({680, 8, 120, 472}, vertical(8, 480, pal::card, pal::night, 0.92)));
        b.shape(Shape::line({{680, 8}, {680, 480}}, Paint::solid(pal::cardEdge), 2));
        b.place("CONT_MC", p + "Content");
        b.place("Up_Arr", p + "DownArr").at(680, 8);
        b.place("Down_Arr", p + "UpArr").at(740, 8);
    }
    {
        // The drag image: frame n shows item n. Items with a changed look keep one picture over
        // every frame, seen only on their own, so the changed look stays once applied.
        SymbolBuilder b(lib, p + "Called", std::max(1, items));
        b.stopped();
        for (int n = 1; n <= items; ++n) {
            bool changed = false;
            for (int c : layout.changedItems) changed = changed || c == n;
            std::string tileName = "md" + std::to_string(n);
            if (changed) {
                // md<n> holds hit1, as the tile does, so the changed look is set the same way.
                std::string drag = p + "Tile" + std::to_string(n) + ".drag";
                SymbolBuilder(lib, drag).place("hit1", p + "Tile" + std::to_string(n) + ".hit1");
                auto pl = b.place(tileName, drag).alpha(n == 1 ? 1 : 0);
                if (n > 1) pl.key(n, 0, 0, 1, 1);
                if (n < items) pl.key(n + 1, 0, 0, 1, 0);
            } else {
                b.place(tileName, layout.items[size_t(n)], n, n);
            }
        }
    }
    {
        // The inspection window: a page per examinable item, then "empty".
        SymbolBuilder b(lib, p + "Window", pages + 1);
        b.stopped();
        for (int f = 1; f <= pages; ++f) {
            b.label(f, "a" + std::to_string(f));
            b.shape(Shape::rect({0, 0, 680, 480}, Paint::solid(0x050814, 0.7)), f, f);
            panelCard(b, {60, 50, 560, 380}, pal::card, pal::night, pal::cardEdge, 22, f, f);
            b.place("in_" + std::to_string(f), layout.windowPages[size_t(f)], f, f).at(60, 50);
        }
        b.label(pages + 1, "empty");
    }

    // ---- the level clip
    SymbolBuilder b(lib, layout.symbol, finalFrame);
    b.label(1, "PLAYPAGE");
    for (int r = 1; r <= rooms; ++r) b.label(r + 1, "a" + std::to_string(r));
    b.label(finalFrame, "FinalPage");

    // Play page.
    backdrop(b, pal::night, pal::teal, 1, 1);
    shadowedLine(b, "title", 0, 800, 110, "Level " + std::to_string(layout.level), textStyle(56, pal::amber, true),
                 pal::black, 0.45, 3, 1, 1);
    centredLine(b, "sub", 0, 800, 170, "Find the way out", textStyle(22, pal::mist), 1, 1);
    b.place("Play_level", p + "NewGame", 1, 1).at(290, 220);
    b.place("LOADBTN", p + "Continue", 1, 1).at(290, 300);

    // Rooms and HUD.
    for (int r = 1; r <= rooms; ++r) b.place("Clip" + std::to_string(r), layout.rooms[size_t(r)], r + 1, r + 1);
    const int f0 = 2, f1 = rooms + 1;
    b.place("IN_WIN_PAN", p + "Window", f0, f1);
    b.place("RightBtn", p + "Right", f0, f1).at(630, 240);
    b.place("LeftBtn", p + "Left", f0, f1).at(40, 240);
    b.place("UpBtn", p + "Up", f0, f1).at(340, 40).hidden();
    b.place("DownBtn", p + "Down", f0, f1).at(340, 388);
    b.place("CloseBtn", p + "Close", f0, f1).at(498, 58).hidden();
    b.place("HOME_BTN", p + "Home", f0, f1).at(10, 8);
    b.place("HINT_BTN", p + "Hint", f0, f1).at(102, 8);
    b.place("watch_vid", p + "WatchVid", f0, f1).at(102, 56);
    hudReadout(lib, b, p + "ScoreBox", "scoreBox", {214, 8, 168, 32}, Icon::Star, pal::amberLight, "Score", "Scoretxt",
               "0", f0, f1);
    hudReadout(lib, b, p + "TimeBox", "timeBox", {392, 8, 132, 32}, Icon::Clock, pal::cream, "Time", "TimeTxt", "480",
               f0, f1);
    b.place("PAN_MC", p + "Panel", f0, f1).mask({680, 8, 120, 472});
    b.place("called", p + "Called", f0, f1).at(1000, 800);
    b.place("HomeMc", p + "HomeDialog", f0, f1).hidden();
    b.place("popUp", p + "PopUp", f0, f1).hidden();

    // Final page.
    backdrop(b, pal::night, pal::indigo, finalFrame, finalFrame);
    shadowedLine(b, "done", 0, 800, 100, "Level complete!", textStyle(48, pal::amber, true), pal::black, 0.45, 3,
                 finalFrame, finalFrame);
    centredLine(b, "scoreLabel", 0, 800, 170, "Score", textStyle(22, pal::mist), finalFrame, finalFrame);
    b.text("total_txt", {200, 190, 400, 60}, textStyle(48, pal::cream, true), "0", finalFrame, finalFrame);
    b.place("again_btn", p + "Again", finalFrame, finalFrame).at(170, 300);
    b.place("NextLevel", p + "Next", finalFrame, finalFrame).at(430, 300);

    // The rate button on the play page and the final page.
    b.place("rateBtn", p + "Rate", 1, 1).at(340, 372);
    b.place("rateBtn", p + "Rate", finalFrame, finalFrame).at(340, 366);
}

}  // namespace vm::art
