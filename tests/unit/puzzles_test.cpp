// The five puzzle kinds on their own art, each in a zoom view of a small stage run by a puzzle
// host of the test's own: input really locks (the root's input switch), hit flags, spent items
// and the Down button's sub-view are recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>

#include "assets/puzzle_art.h"
#include "assets/sounds.h"
#include "platform/render/overlap.h"
#include "puzzles/cycling_dial.h"
#include "puzzles/maze.h"
#include "puzzles/neighbour_swap.h"
#include "puzzles/ordered_click.h"
#include "puzzles/press_sequence.h"

namespace vm::test {
namespace {

// ---------------------------------------------------------------- the stage and its art

const std::vector<std::string> kTestMaze = {
    "+--+--+--+",
    "|S    |  |",
    "+--+  +  +",
    "|       G|",
    "+--+--+--+",
};

// The way from S to G is right one cell, down through the gap, then right again. The wall and goal
// tests walk these corridors, so a change to the plan changes what their legs can do.
art::MazeArt testMaze() {
    art::MazeArt m;
    m.prefix = "TMaze";
    m.origin = {60, 60};
    m.plan = kTestMaze;
    m.arrowsAt = {560, 240};
    return m;
}

art::TileArt testTiles() { return {"TSwap", {100, 60}, 3, 2, 110, 110, 6, true}; }

// One zoom view per kind: "zoom" holds nothing on frame 1 and the inner clip on frame 2.
struct Kind {
    const char* name;
    // The digits after "m" equal the zoom number in the kind's row (m4_1 and zoom 4), which also
    // appears in field and listener names such as Z_4_Count.
    const char* inner;
    // Frame f is labelled "a" and f, so this must reach the highest label a test uses: the maze
    // arms at "a4" and finishes at "a5", hence 5.
    int frames;
};
constexpr Kind kPress{"Press", "m4_1", 4}, kDialA{"DialA", "m12_1", 3}, kDialB{"DialB", "m12_1", 3},
    kSwap{"Swap", "m3_1", 2}, kMaze{"Maze", "m7_1", 5}, kOrder{"Order", "m9_1", 3};

// Built on the first call and then shared by every World, so tests must treat it as read-only.
const Library& puzzleLibrary() {
    static const Library lib = [] {
        using namespace art;
        Library lib;
        addSounds(lib);
        // Nests three symbols per kind, for instance PressInner inside PressZoom inside PressRoot;
        // World finds the root by that name. The inner symbol sits on frame 2 alone, which is what
        // lets close() and open() exchange the clip for a fresh one.
        auto view = [&lib](const Kind& k, const std::function<void(SymbolBuilder&)>& draw) {
            SymbolBuilder in(lib, std::string(k.name) + "Inner", k.frames);
            for (int f = 1; f <= k.frames; ++f) in.label(f, "a" + std::to_string(f));
            in.shape(Shape::rect({0, 0, 680, 480}, Paint::solid(pal::indigo)));
            draw(in);
            SymbolBuilder z(lib, std::string(k.name) + "Zoom", 2);
            z.place(k.inner, std::string(k.name) + "Inner", 2, 2);
            SymbolBuilder r(lib, std::string(k.name) + "Root");
            r.place("zoom", std::string(k.name) + "Zoom");
        };
        // Five positions, to match the five pieces of pressRow.
        view(kPress, [&](SymbolBuilder& b) {
            addPressPieces(lib, b, {"TPress", {{100, 240}, {200, 240}, {300, 240}, {400, 240}, {500, 240}}});
        });
        // The two dial kinds differ in the last argument: from the same ten marks, form A's dials
        // come out with 11 frames and form B's with 10.
        for (const Kind* k : {&kDialA, &kDialB})
            view(*k, [&](SymbolBuilder& b) {
                addDials(lib, b,
                         {std::string("T") + k->name, {{200, 240}, {300, 240}, {400, 240}}, numberMarks(0, 9),
                          k == &kDialA});
            });
        view(kSwap, [&](SymbolBuilder& b) { addPictureTiles(lib, b, testTiles()); });
        view(kMaze, [&](SymbolBuilder& b) { addMaze(lib, b, testMaze()); });
        view(kOrder, [&](SymbolBuilder& b) {
            addOrderButtons(lib, b, {"TOrder", {{150, 240}, {270, 240}, {390, 240}, {510, 240}}, {}, false});
        });
        return lib;
    }();
    return lib;
}

// Plays the part of a level for one puzzle: it owns the runtime, answers the puzzle's host calls
// from plain members, and records what was asked of it. A test makes a World, then the puzzle on
// it, calls arms() and then open(), and drives it with taps and frames.
struct World : PuzzleHost {
    const Kind& kind;
    // Declared before rt because rt's initialiser takes its address; members are built in
    // declaration order and destroyed in reverse.
    RecordingSound sound{puzzleLibrary()};
    Runtime rt{puzzleLibrary(), [this] {
                   Services s;
                   s.sound = &sound;
                   return s;
               }()};
    Clip root, zoom;
    // Declared after rt, so it ends before the runtime is destroyed.
    Lifetime life;
    std::set<int> hits;
    // Keeps repeats, so comparing with a one-element vector also proves that the item was spent
    // once and not twice.
    std::vector<int> spent;
    int downCleared = 0;
    // Holds "lock", "unlock" and "finish" in the order they happened. Tests that compare the whole
    // log clear it first to drop what earlier taps wrote.
    std::vector<std::string> log;
    std::function<void(Clip)> content;  // the level content's handlers on a fresh inner clip
    std::function<void()> onFinish;

    explicit World(const Kind& k) : kind(k) {
        root = rt.stage().setRoot(*puzzleLibrary().symbol(std::string(k.name) + "Root"));
        zoom = root.child("zoom");
        // Holds the view on its empty frame 1; left playing, the two-frame clip could run on to
        // frame 2 before open().
        zoom.stop();
    }

    Runtime& runtime() override { return rt; }
    // A plain switch and not a counter: one unlock undoes any number of locks, as the blinking
    // lock's "lock", "lock", "unlock" shows.
    void lockInput() override {
        root.setInputEnabled(false);
        log.push_back("lock");
    }
    void unlockInput() override {
        root.setInputEnabled(true);
        log.push_back("unlock");
    }
    bool hitFlag(int h) const override { return hits.contains(h); }
    void setHitFlag(int h) override { hits.insert(h); }
    void spendItem(int item) override { spent.push_back(item); }
    void clearDownClip() override { ++downCleared; }
    LifeToken lifeToken() const override { return life.token(); }

    bool locked() const { return !root.inputEnabled(); }
    // Looked up by name at each call, since after close() and open() a clip kept from before is no
    // longer the one on show.
    Clip inner() const { return zoom.child(kind.inner); }
    Clip c(int i) const { return inner().child("c" + std::to_string(i)); }
    Clip m(int i) const { return inner().child("m" + std::to_string(i)); }

    // The content arms the puzzle at its arming label while the result flag is 0 and stops at
    // the finish label.
    template <class P>
    void arms(P& puzzle, std::string armLabel, int resultFlag, std::string finishLabel) {
        // The puzzle is captured by reference and must still exist whenever the view is opened;
        // the labels are copied.
        content = [this, &puzzle, armLabel, resultFlag, finishLabel](Clip in) {
            in.setFrameHandler(armLabel, [this, &puzzle, in, resultFlag] {
                // Read each time the label is reached, so a view reopened after the solution stays
                // unarmed.
                if (!hitFlag(resultFlag)) puzzle.arm(in);
            });
            // Mutable because the lambda's own copy of the clip is the one it stops.
            in.setFrameHandler(finishLabel, [this, in]() mutable {
                in.stop();
                log.push_back("finish");
                if (onFinish) onFinish();
            });
            // Comes after both handlers are registered, so that landing on the label runs the
            // arming one.
            in.gotoAndStop(armLabel);
        };
    }
    // The view change and the content's handlers run in one dispatch, so the new inner clip has
    // its handlers before a frame is stepped.
    void open() {
        rt.stage().dispatch().run([&] {
            zoom.gotoAndStop(2);
            if (content) content(inner());
        });
    }
    // Frame 1 has no inner clip, so the one on show goes away together with its listeners and
    // glows.
    void close() {
        rt.stage().dispatch().run([&] { zoom.gotoAndStop(1); });
    }
    // A step is a thirtieth of a second, about 33 ms: 9 frames make 300 ms and 12 make 400 ms, the
    // counts used throughout.
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.step();
    }
    void wait(double ms) { rt.advance(ms); }
    // Press and release fall in the same frame, followed by one step. Delays are counted from
    // after that step: a 300 ms timer started by a tap is still waiting after 8 more frames and
    // fires on the ninth.
    void tap(const Clip& target) {
        Point p = target.stageBounds().centre();
        rt.pointer(PointerInput::Kind::Press, p);
        rt.pointer(PointerInput::Kind::Release, p);
        rt.step();
    }
    // Leaves the pointer down, as the maze needs for holding an arrow; the caller has to call
    // release().
    void press(const Clip& target) {
        rt.pointer(PointerInput::Kind::Press, target.stageBounds().centre());
        rt.step();
    }
    void release(Point p) {
        rt.pointer(PointerInput::Kind::Release, p);
        rt.step();
    }
    // Searches the log, so clearing the log also forgets an earlier finish.
    bool finished() const { return std::ranges::count(log, std::string("finish")) > 0; }
};

// An absent glow gives nullopt, which compares unequal to any colour, so a missing glow fails the
// expectation instead of being dereferenced.
std::optional<uint32_t> glowColour(const Clip& c) {
    if (auto g = c.glow()) return g->color;
    return std::nullopt;
}

// ---------------------------------------------------------------- field names

TEST(PuzzleFields, PerInstanceNames) {
    // The "#" in a pattern stands for the row's number, 4 here: "Z_#_Count" answers to "Z_4_Count"
    // but not to "Z_5_Count" or "Z_Count". A pattern without "#" must match exactly.
    struct Case {
        const char* pattern;
        const char* asked;
        bool answers;
    } cases[] = {
        {"Z_#_Count", "Z_4_Count", true},         {"Z_#_Count", "Z_Count", false},
        {"Z_#_Count", "Z_5_Count", false},        {"PuzztempZ_#", "PuzztempZ_4", true},
        {"PuzztempZ_#", "Puzztemp4", false},      {"glowZ_#", "glowZ_4", true},
        {"Z#_ORDER_COUNT", "Z4_ORDER_COUNT", true}, {"Z#_ORDER_COUNT", "ORDER_COUNT_4", false},
        {"glow", "glow", true},                   {"glow", "glow4", false},
    };
    for (const Case& c : cases) EXPECT_EQ(puzzle::names(c.asked, c.pattern, 4), c.answers) << c.pattern << " " << c.asked;
    EXPECT_EQ(puzzle::glowText(PressSequenceRow::kRight), "#00FF00 alpha 1 blur 30,30 strength 2 quality 2 inner");
}

// ---------------------------------------------------------------- press-sequence lock

PressSequenceRow pressRow(std::vector<int> answer, std::vector<int> pre = {}) {
    // Fields not named here keep the row's defaults, among them the feedback style, the marking
    // and the arming label; tests change those on the returned row.
    return {.zoom = 4, .pieces = 5, .answer = std::move(answer), .preconditions = std::move(pre), .resultFlag = 20,
            .spentItem = 7, .finishDelayMs = 500, .finishLabel = "a3"};
}

TEST(PressSequence, AnswersRepeatsAndPreconditions) {
    // Taps and feedback run in step, one letter per tap. For answer 1,2 the taps 2,2,1,2 read W W
    // R R: a wrong tap clears the run and does not begin a new one. With a precondition unset,
    // every tap reads wrong.
    struct Case {
        const char* name;
        std::vector<int> answer, pre, set;  // precondition flags, and those of them set
        std::vector<int> taps;
        const char* feedback;  // per tap: R right, W wrong; the lock completes on the last R of a run
        bool completes;
    } cases[] = {
        {"repeats", {1, 1, 1, 2, 2}, {}, {}, {1, 1, 1, 2, 2}, "RRRRR", true},
        {"wrong third restarts", {1, 1, 1, 2, 2}, {}, {}, {1, 1, 2, 1, 1, 1, 2, 2}, "RRWRRRRR", true},
        {"a wrong tap is no first tap", {1, 2}, {}, {}, {2, 2, 1, 2}, "WWRR", true},
        {"outside the answer", {1, 2}, {}, {}, {3, 1, 4, 5, 1, 2}, "WRWWRR", true},
        {"one flag unset", {1, 2}, {5}, {}, {1, 2, 1, 2}, "WWWW", false},
        {"one of two flags", {1, 2}, {5, 6}, {6}, {1, 2}, "WW", false},
        {"both flags", {1, 2}, {5, 6}, {5, 6}, {1, 2}, "RR", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new World for each case, since hit flags and spent items would otherwise carry over.
        World w(kPress);
        for (int h : c.set) w.hits.insert(h);
        PressSequence lock(w, pressRow(c.answer, c.pre));
        w.arms(lock, "a1", 20, "a3");
        w.open();
        for (int i = 1; i <= 5; ++i) EXPECT_TRUE(w.c(i).handCursor());
        int right = 0;
        for (size_t t = 0; t < c.taps.size(); ++t) {
            SCOPED_TRACE(t);
            w.tap(w.c(c.taps[t]));
            const bool r = c.feedback[t] == 'R';
            // Models the count the lock should hold: the second case's RRWRRRRR gives 1, 2, 0, 1,
            // 2, 3, 4, 5.
            right = r ? right + 1 : 0;
            EXPECT_EQ(glowColour(w.c(c.taps[t])), r ? 0x00FF00u : 0xFF0000u);
            EXPECT_EQ(lock.field("Z_4_CheckCount"), std::to_string(right));
            EXPECT_EQ(lock.field("Z_4_Count"), std::to_string(right));
            // The flag is due on the solving tap itself, not at the finish 500 ms later, so
            // leaving early does not lose the solution.
            EXPECT_EQ(w.hitFlag(20), c.completes && t + 1 == c.taps.size());
            w.wait(400);  // a wrong tap's lock and glow are gone after 300 ms
            // After 400 ms the solved lock still holds input, because its finish is due at 500 ms.
            EXPECT_EQ(w.locked(), w.hitFlag(20));
        }
        if (!c.completes) continue;
        w.wait(200);  // 600 ms after the last tap
        EXPECT_EQ(w.spent, std::vector<int>{7});
        EXPECT_EQ(w.downCleared, 0);  // armed at "a1"
        for (int i = 1; i <= 5; ++i) {
            EXPECT_FALSE(w.c(i).handCursor());
            EXPECT_FALSE(w.c(i).hasListener(PointerType::Tap, "NUM_CHANGE_FUN_4"));
        }
        EXPECT_TRUE(w.inner().withinLabel("a3"));
    }
}

TEST(PressSequence, WrongTapGlowsRedLocksAndClearsEveryGlowAfter300ms) {
    World w(kPress);
    PressSequence lock(w, pressRow({1, 2, 3}));
    w.arms(lock, "a1", 20, "a3");
    w.open();
    w.tap(w.c(1));
    // Under steady feedback, a right tap's glow stays until a wrong tap's timer clears all five
    // pieces together.
    EXPECT_FALSE(w.locked());  // steady: a right tap keeps its glow and takes no lock
    w.tap(w.c(3));
    EXPECT_TRUE(w.locked());
    EXPECT_EQ(glowColour(w.c(1)), 0x00FF00u);
    EXPECT_EQ(glowColour(w.c(3)), 0xFF0000u);
    EXPECT_EQ(w.sound.played("Right"), 1);  // each press sounds as it glows
    EXPECT_EQ(w.sound.played("Wrong"), 1);
    // 8 frames are about 267 ms, the ninth reaches 300.
    w.frames(8);
    EXPECT_TRUE(w.locked());
    w.frames(1);
    EXPECT_FALSE(w.locked());
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w.c(i).glow().has_value());
}

TEST(PressSequence, BlinkClearsGlowAndUnlocksJustBeforeTheFinishOfEqualDelay) {
    World w(kPress);
    PressSequenceRow row = pressRow({1, 2});
    row.feedback = PressSequenceRow::Feedback::Blink;
    // Makes the finish fall due together with the end of the 300 ms blink, so the test pins down
    // which of the two runs first.
    row.finishDelayMs = 300;
    // Must agree with the label given to arms(). Armed at "a2" the lock clears Down's sub-view
    // once, while at "a1" it leaves it alone.
    row.armLabel = "a2";
    PressSequence lock(w, row);
    w.arms(lock, "a2", 20, "a3");
    bool clearAtFinish = false, unlockedAtFinish = false;
    // Samples the state inside the finish handler; looked at after the frame, both orders could
    // appear the same.
    w.onFinish = [&] {
        unlockedAtFinish = !w.locked();
        clearAtFinish = !w.c(1).glow() && !w.c(2).glow();
    };
    w.open();
    w.tap(w.c(1));
    EXPECT_TRUE(w.locked());
    EXPECT_EQ(glowColour(w.c(1)), 0x00FF00u);
    w.wait(300);
    EXPECT_FALSE(w.locked());
    EXPECT_FALSE(w.c(1).glow());
    // Drops the first tap's lock and unlock. The solving tap then logs two locks, and the one
    // unlock has to come before "finish".
    w.log.clear();
    w.tap(w.c(2));
    w.frames(8);
    EXPECT_EQ(w.log, (std::vector<std::string>{"lock", "lock"}));
    EXPECT_FALSE(w.inner().withinLabel("a3"));
    w.frames(1);
    EXPECT_EQ(w.log, (std::vector<std::string>{"lock", "lock", "unlock", "finish"}));
    EXPECT_TRUE(clearAtFinish);
    EXPECT_TRUE(unlockedAtFinish);
    EXPECT_EQ(w.downCleared, 1);  // armed at "a2"
}

TEST(PressSequence, MarksFromTheMthRightTapAndWrongTapsUnmarkAll) {
    World w(kPress);
    PressSequenceRow row = pressRow({1, 2, 3, 4});
    // Marking starts at the second right tap: piece 1 stays on frame 1, while pieces 2, 3 and 4 go
    // to frame 2 as they are tapped.
    row.markFrom = 2;
    PressSequence lock(w, row);
    w.arms(lock, "a1", 20, "a3");
    w.open();
    auto frames = [&] {
        std::vector<int> f;
        for (int i = 1; i <= 5; ++i) f.push_back(w.c(i).currentFrame());
        return f;
    };
    w.tap(w.c(1));
    w.tap(w.c(2));
    EXPECT_EQ(frames(), (std::vector<int>{1, 2, 1, 1, 1}));
    w.tap(w.c(3));
    EXPECT_EQ(frames(), (std::vector<int>{1, 2, 2, 1, 1}));
    w.tap(w.c(5));
    EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1, 1, 1}));
    // Outlasts the wrong tap's 300 ms lock; taps made sooner would be refused.
    w.wait(400);
    for (int i : {1, 2, 3, 4}) w.tap(w.c(i));
    EXPECT_EQ(frames(), (std::vector<int>{1, 2, 2, 2, 1}));
    EXPECT_TRUE(w.hitFlag(20));
}

TEST(PressSequence, FinishTimerAfterTheViewClosedDoesNothing) {
    World w(kPress);
    PressSequence lock(w, pressRow({1, 2}));
    w.arms(lock, "a1", 20, "a3");
    w.open();
    w.tap(w.c(1));
    w.tap(w.c(2));
    ASSERT_TRUE(w.hitFlag(20));
    // Closed with the 500 ms finish still pending. The 600 ms waited below run past it, and the
    // new clip must stay at "a1", although it has the same name as the one the timer was started
    // for.
    w.close();
    w.open();  // the new close-up is not armed again: the result flag is set
    w.wait(600);
    EXPECT_FALSE(w.finished());
    EXPECT_TRUE(w.inner().withinLabel("a1"));
}

// ---------------------------------------------------------------- cycling-dial lock

CyclingDialRow dialRow(CyclingDialRow::Form form, std::vector<int> pre = {}) {
    // Form A wraps at its extra frame 11; form B has no such frame and gives 0. The targets are
    // the frames the dials must show, so 3,1,4 means dial 2 is right from the start.
    return {.zoom = 12, .dials = 3, .targets = {3, 1, 4}, .form = form, .wrapFrame = form == CyclingDialRow::Form::A ? 11 : 0,
            .preconditions = std::move(pre), .resultFlag = 33, .spentItem = 4, .finishDelayMs = 600, .finishLabel = "a3"};
}

struct DialForm {
    const char* name;
    const Kind* kind;
    CyclingDialRow::Form form;
};
const DialForm kForms[] = {{"form A", &kDialA, CyclingDialRow::Form::A}, {"form B", &kDialB, CyclingDialRow::Form::B}};

TEST(CyclingDial, TenPositionsWrapToTheFirstInBothForms) {
    for (const DialForm& f : kForms) {
        SCOPED_TRACE(f.name);
        World w(*f.kind);
        CyclingDial lock(w, dialRow(f.form));
        w.arms(lock, "a2", 33, "a3");
        w.open();
        EXPECT_EQ(w.c(1).totalFrames(), f.form == CyclingDialRow::Form::A ? 11 : 10);
        std::vector<int> seen;
        // Eleven taps from frame 1 go once round and one further. Frame 10 is followed by 1 in
        // both forms, so form A's frame 11 is not a position a dial rests on.
        for (int t = 0; t < 11; ++t) {
            w.tap(w.c(2));
            seen.push_back(w.c(2).currentFrame());
        }
        EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
        EXPECT_FALSE(w.c(2).isPlaying());
    }
}

TEST(CyclingDial, OpensOnTheCombinationOnlyOnceTheClueIsKnown) {
    for (const DialForm& f : kForms) {
        SCOPED_TRACE(f.name);
        World w(*f.kind);
        // Flag 8 is the clue: without it the right combination does nothing.
        CyclingDial lock(w, dialRow(f.form, {8}));
        w.arms(lock, "a2", 33, "a3");
        w.open();
        EXPECT_EQ(lock.field("Z_12_FIN_ARR"), "3,1,4");
        auto turn = [&](int k, int times) {
            for (int i = 0; i < times; ++i) w.tap(w.c(k));
        };
        turn(1, 2);
        turn(3, 3);  // 3, 1, 4: the combination, set before the clue
        EXPECT_FALSE(w.locked());
        w.wait(700);
        EXPECT_FALSE(w.finished());
        // Setting the flag does not open the lock by itself; the combination is checked when a
        // dial is tapped.
        w.hits.insert(8);
        // Nine taps take dial 2 from frame 1 to 10, passing no right combination on the way; the
        // tenth brings it back to 1.
        turn(2, 9);  // dial 2 most of the way round: not yet
        EXPECT_FALSE(w.locked());
        EXPECT_FALSE(w.hitFlag(33));
        turn(2, 1);  // a full cycle: every dial right with the clue known
        EXPECT_TRUE(w.locked());
        // Form A sets the flag, spends the item and releases its dials on the solving tap. Form B
        // has just locked input so far and does the rest when the finish handler calls
        // openedAtFinish().
        if (f.form == CyclingDialRow::Form::A) {
            EXPECT_TRUE(w.hitFlag(33));
            EXPECT_EQ(w.spent, std::vector<int>{4});
            EXPECT_EQ(w.downCleared, 1);
            EXPECT_FALSE(w.c(1).handCursor());
            EXPECT_FALSE(w.c(2).hasListener(PointerType::Tap, "DIAL_FUN_12"));
        } else {
            // The content's finish-label handler finishes the opening.
            EXPECT_FALSE(w.hitFlag(33));
            EXPECT_TRUE(w.c(1).handCursor());
            w.onFinish = [&] { lock.openedAtFinish(); };
        }
        // 17 frames are about 567 ms, and the eighteenth reaches the row's 600.
        w.frames(17);
        EXPECT_FALSE(w.finished());
        w.frames(1);
        EXPECT_TRUE(w.finished());
        EXPECT_TRUE(w.hitFlag(33));
        EXPECT_EQ(w.spent, std::vector<int>{4});
        EXPECT_EQ(w.downCleared, 1);
    }
}

// ---------------------------------------------------------------- neighbour-swap tiles

const std::vector<std::vector<int>> kNeighbours = {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5}, {2, 4, 6}, {3, 5}};

// Tile i starts on frame startFrames[i-1] and is right when it shows frame i. The neighbour lists
// are those of a grid three wide and two high, numbered from 1: tile 1 touches 2 and 4, and no
// diagonals count.
NeighbourSwapRow swapRow() {
    NeighbourSwapRow r;
    r.zoom = 3;
    r.tiles = 6;
    r.startFrames = {5, 6, 4, 2, 3, 1};
    r.neighbours = kNeighbours;
    r.answerFrames = {1, 2, 3, 4, 5, 6};
    r.resultFlag = 12;
    r.finishLabel = "a2";
    return r;
}

// The fewest swaps from the level's start arrangement to the answer, by a breadth-first search
// over all arrangements, and one shortest way as the pairs of tiles swapped.
struct Shortest {
    // Stays -1 if the answer cannot be reached; 0 means the start is already the answer.
    int swaps = -1;
    size_t reached = 0;
    std::vector<std::pair<int, int>> way;
};
// The map prev holds, for each arrangement, the one before it and the pair swapped, and doubles as
// the visited set. The search has no early exit, so reached counts every arrangement the swaps can
// produce.
Shortest shortestSwaps(std::array<int, 6> from, std::array<int, 6> to) {
    std::map<std::array<int, 6>, std::pair<std::array<int, 6>, std::pair<int, int>>> prev;
    std::queue<std::array<int, 6>> q;
    prev[from] = {from, {0, 0}};
    q.push(from);
    while (!q.empty()) {
        auto u = q.front();
        q.pop();
        for (int a = 1; a <= 6; ++a)
            for (int b : kNeighbours[size_t(a - 1)]) {
                auto v = u;
                std::swap(v[size_t(a - 1)], v[size_t(b - 1)]);
                // emplace keeps the first entry, which a breadth-first search reaches by a
                // shortest way. Each pair is tried from both sides, and the second try is refused
                // here.
                if (prev.emplace(v, std::pair{u, std::pair{a, b}}).second) q.push(v);
            }
    }
    Shortest s;
    s.reached = prev.size();
    if (!prev.contains(to)) return s;
    // Walks back from the answer to the start, putting each pair in front so that way reads in
    // playing order.
    for (auto v = to; v != from; v = prev[v].first) s.way.insert(s.way.begin(), prev[v].second);
    s.swaps = int(s.way.size());
    return s;
}

TEST(NeighbourSwap, TheLevelStartNeedsExactlySevenSwaps) {
    Shortest s = shortestSwaps({5, 6, 4, 2, 3, 1}, {1, 2, 3, 4, 5, 6});
    // 720 is 6!, so the neighbour swaps reach every arrangement. The start is a single cycle
    // through all six tiles, an odd permutation, and as each swap changes parity just odd counts
    // can solve it.
    EXPECT_EQ(s.reached, 720u);
    EXPECT_EQ(s.swaps, 7);
}

TEST(NeighbourSwap, SolvedOnTheSeventhSwapInEitherUnlockOrder) {
    const Shortest s = shortestSwaps({5, 6, 4, 2, 3, 1}, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(s.swaps, 7);
    // With the check first, its lock is undone by the unlock that follows; with the unlock first,
    // the check's lock is the last word and holds until the finish.
    for (bool unlockFirst : {false, true}) {
        SCOPED_TRACE(unlockFirst ? "unlock before the check" : "check, then unlock");
        World w(kSwap);
        NeighbourSwapRow row = swapRow();
        row.unlockBeforeCheck = unlockFirst;
        NeighbourSwap tiles(w, row);
        w.arms(tiles, "a1", 12, "a2");
        w.open();
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(w.m(i).currentFrame(), row.startFrames[size_t(i - 1)]);
        for (size_t k = 0; k < s.way.size(); ++k) {
            // Checked before each swap, so a flag set too early, after the sixth swap or sooner,
            // fails the test.
            EXPECT_FALSE(w.hitFlag(12));
            w.tap(w.m(s.way[k].first));
            w.tap(w.m(s.way[k].second));
            w.frames(12);  // 0.4 s: both tiles arrive
        }
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(w.m(i).currentFrame(), i);
        EXPECT_TRUE(w.hitFlag(12));
        EXPECT_EQ(w.downCleared, 1);
        EXPECT_FALSE(w.m(1).hasListener(PointerType::Tap, "funZ_3"));
        EXPECT_FALSE(w.m(1).handCursor());
        // Solved at the second tile's arrival: input stays locked only when it was given back first.
        EXPECT_EQ(w.locked(), unlockFirst);
        // 20 frames are about 667 ms, one short of the 700 ms finish delay.
        w.frames(20);
        EXPECT_FALSE(w.finished());
        w.frames(1);  // 700 ms after the arrival
        EXPECT_TRUE(w.finished());
    }
}

// Tiles lying on the close-up itself (no sub-view): input comes back once, when both tiles have
// arrived; the solving swap plays the finish at once and leaves Down's sub-view alone.
TEST(NeighbourSwap, TilesOnTheCloseUpFinishAtOnceAndLeaveTheSubViewAlone) {
    World w(kSwap);
    NeighbourSwapRow row = swapRow();
    row.startFrames = {2, 1, 3, 4, 5, 6};  // one swap from the answer
    row.unlockBeforeCheck = true;
    row.finishAtOnce = true;
    row.leavesDownClip = true;
    NeighbourSwap tiles(w, row);
    w.arms(tiles, "a1", 12, "a2");
    w.open();
    w.tap(w.m(1));
    w.tap(w.m(2));
    // Removes the locks the taps caused, leaving what happens at the arrival alone.
    w.log.clear();
    w.frames(11);
    EXPECT_TRUE(w.log.empty());  // one tile may have arrived; nothing is given back yet
    w.frames(1);
    // A single unlock for both tiles, where the plain row gives one per tile. The check then locks
    // again and the finish follows in the same frame, with no 700 ms delay.
    EXPECT_EQ(w.log, (std::vector<std::string>{"unlock", "lock", "finish"}));
    EXPECT_TRUE(w.hitFlag(12));
    EXPECT_EQ(w.downCleared, 0);
}

// A rejected second tap (the selected tile again) runs the check only where the row asks for it.
TEST(NeighbourSwap, ARejectedTapChecksOnlyWhereTheRowAsks) {
    for (bool checks : {false, true}) {
        SCOPED_TRACE(checks ? "checks" : "does not check");
        World w(kSwap);
        NeighbourSwapRow row = swapRow();
        // Arming does not run the check, so a puzzle already in order stays unsolved until
        // something else asks for it.
        row.startFrames = row.answerFrames;  // already in order, never swapped
        row.checkOnRejectedTap = checks;
        NeighbourSwap tiles(w, row);
        w.arms(tiles, "a1", 12, "a2");
        w.open();
        w.tap(w.m(1));
        w.tap(w.m(1));
        EXPECT_EQ(w.hitFlag(12), checks);
        // 800 ms go past the 700 ms finish delay.
        w.wait(800);
        EXPECT_EQ(w.finished(), checks);
    }
}

// The tiles' veil hides the picture while a precondition is 0 and goes once it is set; the tiles
// swap the same either way.
TEST(NeighbourSwap, TheVeilCoversThePictureUntilThePreconditionIsSet) {
    World w(kSwap);
    NeighbourSwapRow row = swapRow();
    row.preconditions = {5};
    NeighbourSwap tiles(w, row);
    w.arms(tiles, "a1", 12, "a2");
    w.open();
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(w.m(i).child(NeighbourSwapRow::kVeil).visible()) << "tile " << i;
    w.tap(w.m(1));
    w.tap(w.m(2));
    // Long enough for the 400 ms slide, after which tile 1 shows frame 6, the picture tile 2
    // started with.
    w.wait(500);
    EXPECT_EQ(w.m(1).currentFrame(), 6);
    EXPECT_TRUE(w.m(1).child(NeighbourSwapRow::kVeil).visible());
    w.close();
    // Set while the view is shut: the veil is settled when the puzzle is armed on the reopened
    // clip.
    w.setHitFlag(5);
    w.open();
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(w.m(i).child(NeighbourSwapRow::kVeil).visible()) << "tile " << i;
}

TEST(NeighbourSwap, ASwapSlidesBothTilesAndLeavesThemHomeWithExchangedPictures) {
    World w(kSwap);
    NeighbourSwap tiles(w, swapRow());
    w.arms(tiles, "a1", 12, "a2");
    w.open();
    // The tiles end where they began: after the slide each clip is back at its own place and the
    // two have exchanged frames. Tile numbers therefore keep naming places, and the neighbour
    // lists stay true after any swap.
    const Point home1{w.m(1).x(), w.m(1).y()}, home2{w.m(2).x(), w.m(2).y()};
    w.tap(w.m(1));
    EXPECT_EQ(tiles.field("PuzztempZ_3"), "m1");
    EXPECT_EQ(tiles.field("PuzzGlowCountZ_3"), "1");
    EXPECT_EQ(glowColour(w.m(1)), 0x31EF00u);
    w.tap(w.m(2));
    EXPECT_EQ(tiles.field("PuzzsecondclipZ_3"), "m2");
    EXPECT_TRUE(w.locked());
    w.frames(6);  // halfway: each on its way to the other's place
    EXPECT_GT(w.m(1).x(), home1.x + 20);
    EXPECT_LT(w.m(2).x(), home2.x - 20);
    w.log.clear();
    w.wait(300);
    // The plain row unlocks at each arrival, so a reader of the log must expect two.
    EXPECT_EQ(w.log, (std::vector<std::string>{"unlock", "unlock"}));  // one per tile's arrival
    EXPECT_EQ((Point{w.m(1).x(), w.m(1).y()}), home1);
    EXPECT_EQ((Point{w.m(2).x(), w.m(2).y()}), home2);
    EXPECT_EQ(w.m(1).currentFrame(), 6);
    EXPECT_EQ(w.m(2).currentFrame(), 5);
    EXPECT_FALSE(w.m(1).glow() || w.m(2).glow());
    EXPECT_EQ(tiles.field("PuzztempZ_3"), "");
    EXPECT_EQ(tiles.field("PuzzcorrectCountZ_3"), "0");
    EXPECT_EQ(tiles.field("PuzzclipZ_3"), "m2") << "the tile of the current tap, until the next arming";
    EXPECT_FALSE(w.locked());
    w.close();
    w.open();
    EXPECT_EQ(tiles.field("PuzzclipZ_3"), "");
}

// Level 3 spells the same fields after its zoom clip, with the answer as Z<n>_FIN_ARR.
TEST(NeighbourSwap, TheClipSpellingOfItsFields) {
    // With the clip spelling chosen, the plain names are not answered at all: asking for
    // PuzztempZ_3 gives nullopt, not an empty text.
    World w(kSwap);
    NeighbourSwapRow row = swapRow();
    row.fieldNames = NeighbourSwapRow::FieldNames::Clip;
    NeighbourSwap tiles(w, row);
    w.arms(tiles, "a1", 12, "a2");
    w.open();
    w.tap(w.m(1));
    EXPECT_EQ(tiles.field("Z_3_CLIP_temp"), "m1");
    EXPECT_EQ(tiles.field("Z_3_CLIP_clip"), "m1");
    EXPECT_EQ(tiles.field("Z_3_CLIP_GlowCount"), "1");
    EXPECT_EQ(tiles.field("Z3_FIN_ARR"), "1,2,3,4,5,6");
    EXPECT_EQ(tiles.field("glow"), puzzle::glowText(row.glow));
    EXPECT_EQ(tiles.field("PuzztempZ_3"), std::nullopt);
}

TEST(NeighbourSwap, ASecondTapOnNoNeighbourDropsTheSelectionAfter50ms) {
    struct Case {
        const char* name;
        // Tiles 2 and 4 touch at a corner alone, being at the top middle and bottom left.
        int first, second;
    } cases[] = {{"same tile", 1, 1}, {"not a neighbour", 1, 3}, {"diagonal", 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w(kSwap);
        NeighbourSwap tiles(w, swapRow());
        w.arms(tiles, "a1", 12, "a2");
        w.open();
        const double x = w.m(c.second).x();
        w.tap(w.m(c.first));
        w.tap(w.m(c.second));
        EXPECT_TRUE(w.locked());
        // The count goes up on the second tap even though the tap is refused.
        EXPECT_EQ(tiles.field("PuzzGlowCountZ_3"), "2");
        EXPECT_TRUE(w.m(c.first).glow().has_value());
        w.frames(1);  // 33 ms
        EXPECT_TRUE(w.locked());
        w.frames(1);  // 67 ms: the first frame past 50 ms
        EXPECT_FALSE(w.locked());
        EXPECT_FALSE(w.m(c.first).glow() || w.m(c.second).glow());
        EXPECT_EQ(tiles.field("PuzztempZ_3"), "");
        EXPECT_EQ(tiles.field("PuzzsecondclipZ_3"), "");
        EXPECT_EQ(tiles.field("PuzzclipZ_3"), "m" + std::to_string(c.second)) << "the tile of the last tap stays";
        EXPECT_EQ(w.m(c.second).x(), x);
        // The next tap starts a new selection.
        w.tap(w.m(c.second));
        EXPECT_EQ(tiles.field("PuzztempZ_3"), "m" + std::to_string(c.second));
        EXPECT_EQ(tiles.field("PuzzGlowCountZ_3"), "1");
    }
}

// ---------------------------------------------------------------- arrow-steered maze

MazeRow mazeRow() {
    MazeRow r;
    r.zoom = 7;
    r.resultFlag = 40;
    return r;
}

struct MazeWorld : World {
    // The base World is complete by the time this member is built, so *this can serve as its host;
    // the constructor body then arms it and opens the view.
    Maze maze{*this, mazeRow()};
    MazeWorld() : World(kMaze) {
        arms(maze, "a4", 40, "a5");
        open();
    }
    Clip piece() { return inner().find("ObjectMc"); }
    Clip arrow(int k) { return inner().find("BoxMc").child("r" + std::to_string(k)); }
    // The piece moves through an enter-frame handler on the inner clip, present just while it is
    // stepping.
    bool stepping() { return rt.stage().hasEnterFrame(inner(), "moves_7"); }
    Point at() { return {piece().x(), piece().y()}; }
    void select() {
        // The puzzle ignores presses until 100 ms after it is armed.
        wait(100);  // the arming delay
        press(piece());
        release(piece().stageBounds().centre());
    }
    // Holds an arrow until the piece stops.
    void holdUntilStopped(int k) {
        // Returns with the arrow still held, so the caller must release it. The limit of 200
        // frames ends the loop if the piece is not stopped by anything.
        press(arrow(k));
        for (int i = 0; stepping() && i < 200; ++i) frames(1);
    }
};

TEST(Maze, ArrowsDoNothingBeforeThePieceIsSelected) {
    MazeWorld w;
    const Point start = w.at();
    // Two separate refusals are tested: this press comes before the arming delay is over, the next
    // one after it but with no piece selected.
    w.press(w.arrow(1));
    w.frames(10);
    EXPECT_EQ(w.at(), start);
    w.release({700, 460});
    w.wait(100);  // activated now, but not selected
    w.press(w.arrow(1));
    w.frames(10);
    EXPECT_EQ(w.at(), start);
    EXPECT_EQ(w.maze.field("Z_7_pres"), "false");
}

// Once the piece has been selected, Z_<n>_pres stays true, also when the sub-view is armed again.
TEST(Maze, ASelectionIsNeverForgotten) {
    MazeWorld w;
    w.select();
    EXPECT_EQ(w.maze.field("Z_7_pres"), "true");
    w.close();
    w.open();
    EXPECT_EQ(w.maze.field("Z_7_pres"), "true");
}

TEST(Maze, AStepIntoAWallIsUndoneAndSteppingStops) {
    MazeWorld w;
    w.select();
    EXPECT_EQ(w.maze.field("Z_7_pres"), "true");
    EXPECT_EQ(w.maze.field("Z_7_mc"), "ObjectMc");
    EXPECT_EQ(glowColour(w.piece()), 0xFF0000u);
    struct Leg {
        int arrow;
        Point dir;
    } legs[] = {{1, {1, 0}}, {2, {0, 1}}, {4, {0, -1}}, {3, {-1, 0}}};
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.arrow);
        const Point from = w.at();
        w.holdUntilStopped(leg.arrow);
        EXPECT_FALSE(w.stepping());
        const Point to = w.at();
        // The projection on the arrow's direction, positive when the piece moved the right way;
        // steps are 5 units, so it must be a multiple of 5.
        const double dist = (to.x - from.x) * leg.dir.x + (to.y - from.y) * leg.dir.y;
        EXPECT_GT(dist, 0);
        EXPECT_EQ(std::fmod(dist, 5), 0);
        EXPECT_EQ(to.x - from.x, leg.dir.x * dist);  // straight along the arrow
        EXPECT_EQ(to.y - from.y, leg.dir.y * dist);
        EXPECT_EQ(w.maze.field("Z_7_cx"), puzzle::numText(to.x));  // put back where it stood
        EXPECT_EQ(w.maze.field("Z_7_cy"), puzzle::numText(to.y));
        EXPECT_FALSE(pixelOverlap(w.piece(), w.maze.walls()));
        // Puts the piece where the next step would have taken it, to prove that the wall and
        // nothing else stopped it, then sets it back.
        w.piece().setPos(to.x + leg.dir.x * 5, to.y + leg.dir.y * 5);
        EXPECT_TRUE(pixelOverlap(w.piece(), w.maze.walls()));  // the step it did not take
        w.piece().setPos(to.x, to.y);
        w.frames(5);  // still held, not moving
        EXPECT_EQ(w.at(), to);
        // Stopping at the wall ends the stepping but not the hold: the stage listener waits for
        // the release and goes with it.
        EXPECT_FALSE(w.rt.stage().listeners().empty());  // the release handler stays
        w.release(w.arrow(leg.arrow).stageBounds().centre());
        EXPECT_TRUE(w.rt.stage().listeners().empty());
    }
}

TEST(Maze, LettingGoAnywhereStopsThePiece) {
    MazeWorld w;
    w.select();
    const Point start = w.at();
    w.press(w.arrow(1));
    w.frames(3);
    // Four steps of 5: one from the step inside press() and three from the frames after it.
    EXPECT_EQ(w.at().x, start.x + 20);
    w.release({790, 470});  // off the maze and off the arrow
    EXPECT_FALSE(w.stepping());
    const Point held = w.at();
    w.frames(10);
    EXPECT_EQ(w.at(), held);
}

TEST(Maze, ReachingTheGoalWhileHeldSolvesItThatFrame) {
    MazeWorld w;
    w.select();
    w.holdUntilStopped(1);  // along the first corridor to its wall
    w.release({790, 470});
    w.holdUntilStopped(2);  // down into the second
    w.release({790, 470});
    w.press(w.arrow(1));
    // The bound turns a goal that is missed into a failed assertion instead of an endless loop.
    int frames = 0;
    while (!w.hitFlag(40) && frames++ < 100) w.frames(1);
    ASSERT_TRUE(w.hitFlag(40));
    const Point solvedAt = w.at();
    // The field keeps the position before the last step, 5 less than where the piece stands. A
    // step into a wall is undone, so there the two are equal.
    EXPECT_EQ(w.maze.field("Z_7_cx"), puzzle::numText(solvedAt.x - 5));  // the step that got there stands
    EXPECT_FALSE(w.piece().visible());
    EXPECT_TRUE(w.maze.goal().withinLabel("reached"));
    EXPECT_FALSE(w.piece().glow().has_value());
    EXPECT_FALSE(w.piece().handCursor());
    EXPECT_FALSE(w.piece().hasListener(PointerType::Press, "downfun"));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(w.arrow(k).withinLabel("finished"));
        EXPECT_FALSE(w.arrow(k).hasListener(PointerType::Press, "rotfun"));
    }
    EXPECT_EQ(w.downCleared, 1);
    EXPECT_FALSE(w.stepping());
    EXPECT_TRUE(w.rt.stage().listeners().empty());
    // The pointer has not been released yet; the solution itself must have ended the stepping and
    // removed the stage listener.
    w.frames(5);  // still held: no further step
    EXPECT_EQ(w.at(), solvedAt);
    EXPECT_FALSE(w.finished());
    w.wait(800);
    EXPECT_TRUE(w.finished());
}

// ---------------------------------------------------------------- ordered clicks

OrderedClickRow orderRow() {
    OrderedClickRow r;
    r.zoom = 9;
    r.buttons = 4;
    // The buttons in the order they must be pressed, c4 first; flag 2 has to be set for the order
    // to count.
    r.order = {4, 2, 1, 3};
    r.preconditions = {2};
    r.resultFlag = 30;
    r.rewardItem = 11;
    return r;
}

TEST(OrderedClick, OpensOnlyOnTheOrderWithTheFlagSetUntilRearmed) {
    struct Case {
        const char* name;
        bool flag;
        std::vector<int> taps;
        bool opens;
    } cases[] = {
        {"in order", true, {4, 2, 1, 3}, true},
        {"a press too many", true, {4, 2, 2, 1, 3}, false},
        {"a wrong press", true, {4, 1, 2, 3}, false},
        {"in order before the flag", false, {4, 2, 1, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w(kOrder);
        if (c.flag) w.hits.insert(2);
        OrderedClick order(w, orderRow());
        w.arms(order, "a1", 30, "a2");
        w.open();
        // Plays the taps one at a time, letting each button's 300 ms run out, since input is
        // locked meanwhile.
        auto play = [&](const std::vector<int>& taps) {
            for (size_t i = 0; i < taps.size(); ++i) {
                const int b = taps[i];
                w.tap(w.c(b));
                EXPECT_TRUE(w.locked());
                EXPECT_EQ(w.c(b).currentFrame(), 2);
                EXPECT_EQ(glowColour(w.c(b)), 0x00FF00u);
                EXPECT_EQ(order.field("Z9_ORDER_CLIP"), "c" + std::to_string(b));
                w.frames(8);
                // On the last tap of a right order the finish may come no sooner than the end of
                // that press.
                EXPECT_FALSE(w.finished());
                w.frames(1);  // 300 ms after the press
                EXPECT_EQ(w.c(b).currentFrame(), 1);
                EXPECT_FALSE(w.c(b).glow().has_value());
                EXPECT_FALSE(w.locked());
            }
        };
        play(c.taps);
        EXPECT_EQ(w.finished(), c.opens);
        // Counts every press, right or wrong, so five taps with one too many read 5.
        EXPECT_EQ(order.field("Z9_CLICK_COUNT"), std::to_string(c.taps.size()));
        if (c.opens) {
            EXPECT_FALSE(w.c(1).handCursor());
            EXPECT_FALSE(w.c(1).hasListener(PointerType::Tap, "ORDER_CLICK_9"));
            EXPECT_FALSE(w.hitFlag(30));  // the content's to set
            continue;
        }
        // The right order straight after a spoiled one must not open. In the case without the
        // flag, the flag is still unset here.
        play({4, 2, 1, 3});
        EXPECT_FALSE(w.finished());  // spoiled until armed again
        // Changes nothing in the cases that already had the flag; arming again through close() and
        // open() is what resets the order.
        w.hits.insert(2);
        w.close();
        w.open();
        EXPECT_EQ(order.field("Z9_ORDER_COUNT"), "0");
        play({4, 2, 1, 3});
        EXPECT_TRUE(w.finished());
    }
}

TEST(OrderedClick, FinishTimerAfterTheViewClosedAndReopenedDoesNothing) {
    World w(kOrder);
    w.hits.insert(2);
    OrderedClick order(w, orderRow());
    w.arms(order, "a1", 30, "a2");
    w.open();
    for (int b : {4, 2, 1}) {
        w.tap(w.c(b));
        // Frees input before the next tap; the last tap below goes without this wait, so its timer
        // is pending when the view closes.
        w.wait(300);
    }
    w.tap(w.c(3));
    w.close();
    w.open();  // armed anew on the new close-up
    w.wait(400);
    EXPECT_FALSE(w.finished());
    EXPECT_TRUE(w.inner().withinLabel("a1"));
    // The puzzle leaves flag 30 to the content and the finish was not reached, so the reopened
    // view is armed again, unlike the press lock, which sets its flag on the solving tap.
    EXPECT_TRUE(w.c(1).hasListener(PointerType::Tap, "ORDER_CLICK_9"));
    EXPECT_FALSE(w.locked());  // the press's end still gave input back
}

}  // namespace
}  // namespace vm::test
