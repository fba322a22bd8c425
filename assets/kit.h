#pragma once
// Vellmora's art kit: the palette, text helpers, icons, buttons, cards and dialogs that every
// screen is drawn from. Everything here adds shapes, text fields or placements to a SymbolBuilder,
// or defines a whole symbol in a Library; nothing is drawn at run time.
//
// Coordinates are stage units (the stage is 800 by 480). A function that takes `first` and `last`
// draws on that span of the symbol's frames (last = 0: through its last frame), like
// SymbolBuilder::shape.
//
//   art::defineButton(lib, "PlayButton", 220, 76, "Play", art::amberButton(), art::Icon::Play);
//   SymbolBuilder b(lib, "Menu");
//   art::backdrop(b, art::pal::indigo, art::pal::teal);
//   art::centredLine(b, "title", 0, 800, 80, "Vellmora", art::textStyle(64, art::pal::amber, true));
//   b.place("play", "PlayButton").at(290, 260);
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/display/builder.h"

namespace vm::art {

inline constexpr double kStageW = 800, kStageH = 480;
// Half a turn, for the arcs and turned points the art draws.
inline constexpr double kPi = std::numbers::pi;

// The colours of the game: deep night indigo and teal for rooms and backgrounds, warm amber for
// what the player can act on, cream and mist for text.
namespace pal {
inline constexpr uint32_t night = 0x0B1430;      // darkest background, top of the sky
inline constexpr uint32_t indigo = 0x1E2660;     // backgrounds, curtains
inline constexpr uint32_t indigoLight = 0x343E86;
inline constexpr uint32_t teal = 0x12646B;       // backgrounds, secondary buttons
inline constexpr uint32_t tealLight = 0x1E9294;
inline constexpr uint32_t tealDark = 0x08363E;
inline constexpr uint32_t amber = 0xF5A623;      // primary buttons, highlights
inline constexpr uint32_t amberLight = 0xFFCF5C;
inline constexpr uint32_t amberDark = 0x9A5A08;
inline constexpr uint32_t cream = 0xFFF4DD;      // text on dark, card text
inline constexpr uint32_t mist = 0xB9C8E0;       // secondary text on dark
inline constexpr uint32_t ink = 0x161A33;        // text on amber and cream
inline constexpr uint32_t card = 0x18204F;       // dialog and panel cards
inline constexpr uint32_t cardEdge = 0x4A5AA8;
inline constexpr uint32_t stone = 0x7C8496;      // locked, disabled
inline constexpr uint32_t stoneLight = 0xA3AABA;
inline constexpr uint32_t stoneDark = 0x454B5A;
inline constexpr uint32_t rose = 0xE4605A;       // leaving, warnings
inline constexpr uint32_t roseDark = 0x8E2B28;
inline constexpr uint32_t black = 0x000000;
inline constexpr uint32_t white = 0xFFFFFF;
}  // namespace pal

// A colour between a and b (t = 0 is a).
uint32_t mix(uint32_t a, uint32_t b, double t);

// ---------------------------------------------------------------- paints and plain shapes

// A top-to-bottom gradient across [y0, y1] (the shape's own coordinates).
Paint vertical(double y0, double y1, uint32_t top, uint32_t bottom, double alpha = 1);
// A left-to-right gradient across [x0, x1].
Paint horizontal(double x0, double x1, uint32_t left, uint32_t right, double alpha = 1);
// The whole stage filled with a vertical gradient.
void backdrop(SymbolBuilder& b, uint32_t top, uint32_t bottom, int first = 1, int last = 0);
// Points of an elliptic arc around (cx, cy), angles in degrees (0 is +x, 90 is +y, i.e. down).
std::vector<Point> arc(double cx, double cy, double rx, double ry, double fromDeg, double toDeg, int steps);
// A five-pointed star around c: outer radius r, inner radius r * inner.
Shape star(Point c, double r, Paint fill, Paint stroke = {}, double width = 0, double inner = 0.45);
// A soft round glow: concentric ellipses fading out from `alpha` at the middle.
void glowSpot(SymbolBuilder& b, Point c, double r, uint32_t colour, double alpha, int first = 1, int last = 0);

// ---------------------------------------------------------------- text

TextStyle textStyle(double size, uint32_t colour, bool bold = false, TextAlign align = TextAlign::Centre);
// Width of one line of text as drawn (its pen advance).
double textWidth(const std::string& text, const TextStyle& style);
// Top of a text box whose capital letters are centred on y (DejaVu Sans's cap height, measured).
double capCentredTop(double y, const TextStyle& style);
// One line of text across [x, x + w], aligned by the style, capitals centred on cy.
PlacementBuilder centredLine(SymbolBuilder& b, std::string instance, double x, double w, double cy,
                             std::string text, TextStyle style, int first = 1, int last = 0);
// The plate a close-up's caption stands on, the caption being one line across the view's top
// (centred on x 340, its capitals on y 92): as wide as its words and a margin, 620 at the most.
Rect captionPlate(const std::string& text, const TextStyle& style);
// The same with a drop shadow (a darker copy `offset` down and right, beneath it).
void shadowedLine(SymbolBuilder& b, std::string instance, double x, double w, double cy, std::string text,
                  TextStyle style, uint32_t shadow = pal::black, double shadowAlpha = 0.45, double offset = 3,
                  int first = 1, int last = 0);
// A display title: the text ringed by a dark outline `thickness` wide, with a drop shadow.
void outlinedLine(SymbolBuilder& b, std::string instance, double x, double w, double cy, std::string text,
                  TextStyle style, uint32_t outline, double thickness = 3, int first = 1, int last = 0);
// Lines stacked from `top`, one field each, `step` apart (capital centres); returns the centre
// of the line after the last one.
double textLines(SymbolBuilder& b, double x, double w, double top, const std::vector<std::string>& lines,
                 TextStyle style, double step, int first = 1, int last = 0);

// ---------------------------------------------------------------- icons

enum class Icon { None, Play, Star, Padlock, Arrow, Key, Check, Cross, Clock };
// Draws an icon fitting a size x size square centred on c.
void drawIcon(SymbolBuilder& b, Icon icon, Point c, double size, uint32_t colour, int first = 1, int last = 0);
// A round "watch a video" badge: a filled circle with a play triangle.
void videoBadge(SymbolBuilder& b, Point c, double r, uint32_t fill, uint32_t mark, int first = 1, int last = 0);

// ---------------------------------------------------------------- buttons

struct ButtonStyle {
    uint32_t top, bottom;  // face gradient
    uint32_t outline;
    uint32_t text;
    double radius = 16;
    double outlineWidth = 3;
    double textSize = 24;
    bool bold = true;
};
ButtonStyle amberButton();  // the main action on a screen
ButtonStyle tealButton();   // secondary actions
ButtonStyle stoneButton();  // declining, cancelling
ButtonStyle roseButton();   // leaving the game

// A button face over `box`: a drop shadow, the outlined gradient face, a gloss on its upper half,
// and the label (a text field named `labelInstance`) with an optional icon before it. Every
// point of the box is covered by a shape, so a tap anywhere on it lands on the symbol.
void buttonFace(SymbolBuilder& b, Rect box, const std::string& label, const ButtonStyle& style,
                Icon icon = Icon::None, int first = 1, int last = 0, const std::string& labelInstance = "label");
// A one-frame button symbol w by h with its top-left at 0,0.
void defineButton(Library& lib, std::string name, double w, double h, const std::string& label,
                  const ButtonStyle& style, Icon icon = Icon::None);
// A link: underlined text on a faint rounded pill that takes the taps.
void defineLinkButton(Library& lib, std::string name, double w, double h, const std::string& label,
                      uint32_t colour, double textSize = 18);

// Size of a symbol's drawing on frame 1 (its shapes and the text boxes and child drawings
// placed there), for laying placements out.
Rect symbolBounds(const Library& lib, const std::string& name);
// The same for a symbol on one of its frames (each child's drawing as on its frame 1).
Rect symbolBoundsOn(const Symbol& s, int frame);

// ---------------------------------------------------------------- panels and dialogs

// A rounded card: a soft shadow, the gradient body and a lighter rim.
void panelCard(SymbolBuilder& b, Rect box, uint32_t top = pal::card, uint32_t bottom = pal::night,
               uint32_t rim = pal::cardEdge, double radius = 22, int first = 1, int last = 0);
// The whole stage dimmed (taps on it stop there).
void dimStage(SymbolBuilder& b, double alpha = 0.62, int first = 1, int last = 0);

struct DialogButton {
    std::string instance;  // the name code looks the button up by
    std::string symbol;    // a button symbol defined before the dialog
};
struct DialogLayout {
    std::string title;
    std::vector<std::string> lines;
    std::vector<DialogButton> buttons;  // laid out in a row along the card's bottom, left to right
    Icon icon = Icon::None;             // a medallion above the title
    double width = 480, height = 270;
};
// A one-frame, full-stage dialog: the dimmed stage and a centred card with the title, lines and
// buttons.
void defineDialog(Library& lib, std::string name, const DialogLayout& layout);

// ---------------------------------------------------------------- motion

struct Pose {
    double x = 0, y = 0, scale = 1, alpha = 1;
};
// Moves a placement from pose a on frame `from` to pose b on frame `to`, fast at first and
// settling softly (a cubic ease-out made of `steps` straight tweens).
void easeOut(PlacementBuilder& p, int from, Pose a, int to, Pose b, int steps = 6);

// A horizontal bar growing from x = track.x towards track.right() between two frames, one
// shape per frame (the width is `track.w` times (frame - first) / (last - first)); `hold` more
// frames keep it full.
void growingBar(SymbolBuilder& b, Rect track, Paint fill, int first, int last, int hold = 0);

}  // namespace vm::art
