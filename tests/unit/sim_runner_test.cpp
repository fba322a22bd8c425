// The scenario runner: words, commands, paths, and whole scenarios played on the fixture app.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/sim/runner.h"
#include "fixture/fixture_app.h"
#include "platform/display/builder.h"

namespace vm::sim {
namespace {

namespace fs = std::filesystem;

// Text and quoted flag are compared together, so a quoted empty string must still come out as a
// token, while a blank line gives none.
TEST(SimTokenize, WordsQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::pair<std::string, bool>> tokens;  // text, quoted
    };
    const Case cases[] = {
        {"tap btn", {{"tap", false}, {"btn", false}}},
        {"  wait\t100  ", {{"wait", false}, {"100", false}}},
        {"# only a comment", {}},
        {"", {}},
        {"frames 3 # three#more", {{"frames", false}, {"3", false}}},
        {"tap a#b", {{"tap", false}, {"a", false}}},
        {R"(expect text msg "two words # kept")", {{"expect", false}, {"text", false}, {"msg", false}, {"two words # kept", true}}},
        {R"(expect log "")", {{"expect", false}, {"log", false}, {"", true}}},
        {R"(expect log "say \"hi\" \\ \n")", {{"expect", false}, {"log", false}, {R"(say "hi" \ \n)", true}}},
        {R"(expect log "x"# note)", {{"expect", false}, {"log", false}, {"x", true}}},
    };
    for (const Case& c : cases) {
        std::string error;
        // The result must hold a value even for an empty line: "no tokens" and "cannot be read"
        // are different answers.
        auto got = tokenize(c.line, error);
        ASSERT_TRUE(got) << c.line << ": " << error;
        std::vector<std::pair<std::string, bool>> texts;
        for (const Token& t : *got) texts.emplace_back(t.text, t.quoted);
        EXPECT_EQ(texts, c.tokens) << c.line;
    }
    // A quote must start a word, must be closed, and may not have a word glued to its end. A
    // comment may follow it directly, as the "x"# case above shows.
    for (const char* bad : {R"(expect log "open)", R"(expect log "a"b)", R"(expect log a"b")"}) {
        std::string error;
        EXPECT_FALSE(tokenize(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(SimParse, AMadeCommandReadsBackAsItself) {
    // The text must already be in the form commandLine writes, since it is compared character for
    // character. 479.99999999999994 is the double just below 480, so rounding while printing would
    // show up here.
    const char* lines[] = {"wait 0.1", "frames 7", "tapxy 310.25 -484", "pressxy 0.1 479.99999999999994", "movexy 1e-07 3",
                           "release", "key back", "key menu", "key search", "app deactivate", "app activate",
                           "net off", "net on", "ad close", "restart"};
    for (const char* line : lines) {
        Script s = parseScript(line, "made");
        ASSERT_FALSE(s.error) << line;
        ASSERT_EQ(s.commands.size(), 1u) << line;
        EXPECT_EQ(commandLine(s.commands[0]), line);
    }
    Command c;
    c.action = Action::TapXY;
    c.x = 0.1 + 0.2;  // no short decimal: the shortest form that reads back exactly
    c.y = 1.0 / 3;
    Script back = parseScript(commandLine(c), "made");
    ASSERT_FALSE(back.error);
    // EXPECT_EQ compares doubles exactly. 0.1 + 0.2 is 0.30000000000000004; printed as 0.3 it
    // would read back as a different number and fail.
    EXPECT_EQ(back.commands[0].x, c.x);
    EXPECT_EQ(back.commands[0].y, c.y);
}

TEST(SimParse, ErrorsNameFileLineAndReason) {
    struct Case {
        const char* line;
        const char* reason;  // part of the reason
    };
    // The reason is searched for as a substring, so wording around it may change. Note the number
    // rules: wait takes fractions but nothing negative, frames wants a whole number, and a clip's
    // frame starts at 1.
    const Case cases[] = {
        {"jump btn", "unknown command \"jump\""},
        {"tap", "tap: missing path"},
        {"tap a b", "tap: unexpected \"b\""},
        {"tap a//b", "is not a path"},
        {"tap a/", "is not a path"},
        {"drag piece", "drag: missing second path"},
        {"wait soon", "wait: \"soon\" is not a number"},
        {"wait -5", "must not be negative"},
        {"frames 2.5", "not a whole number"},
        {"tapxy 10", "tapxy: missing y"},
        {"until 100", "missing what to expect"},
        {"until 100 colour red", "unknown check \"colour\""},
        {"expect colour root red", "expect: unknown check \"colour\""},
        {"expect at root", "missing label"},
        {"expect frame anim 0", "at least 1"},
        {"expect sound Button x", "not a whole number"},
        {"expect text msg \"open", "unterminated quote"},
        {"net maybe", "net: expected on or off, found \"maybe\""},
        {"expect input yes", "expected on or off"},
        {"key home", "expected back, menu or search"},
        {"app sleep", "expected deactivate or activate"},
        {"ad open", "expected close"},
        {"expect ad maybe", "expected showing or none"},
        {"expect store S full", "expected empty, size or fits"},
        {"expect hit 1 2", "expected 0 or 1"},
        {"expect held 1 x", "not a whole number"},
        {"restart now", "unexpected \"now\""},
    };
    for (const Case& c : cases) {
        std::string text = std::string("# heading\n\nwait 10\n") + c.line + "\nexpect running\n";
        Script s = parseScript(text, "t.scn");
        ASSERT_TRUE(s.error) << c.line;
        EXPECT_EQ(s.error->file, "t.scn");
        EXPECT_EQ(s.error->line, 4) << c.line;
        EXPECT_NE(s.error->reason.find(c.reason), std::string::npos) << c.line << " gave: " << s.error->reason;
    }
}

// The script has no blank or comment lines, so command i comes from line i + 1. Adding a line in
// the middle shifts the indices checked below.
TEST(SimParse, EveryCommandAndCheck) {
    const char* text = R"(wait 12.5
frames 3
until 500 at root a2
tap btn
tapxy 10 -20
press a/b
pressxy 1 2
move piece
movexy 3 4
release
drag piece target
key back
key menu
key search
app deactivate
app activate
net off
ad close
restart
screenshot "room one.png"
expect at root a1
expect frame anim 30
expect visible btn
expect hidden secret
expect absent badge
expect text msg "Tapped 1"
expect pos piece 510.5 -3
expect input off
expect running
expect exited
expect log "x y"
expect nolog z
expect sound Button 2
expect browser "https://example.org/help"
expect store Fixture_01 empty
expect store Fixture_01 size 3
expect ad showing
expect ad none
expect banner shown
expect banner none
expect shell LEVEL_NUM 2
expect field ZOOM "two words"
expect hit 4 1
expect taken 5 0
expect done 6 1
expect held 1 2 3
expect held none
)";
    Script s = parseScript(text, "all.scn");
    // The message is evaluated only when the assertion fails, which is when s.error holds a value
    // to read.
    ASSERT_FALSE(s.error) << s.error->line << ": " << s.error->reason;
    // This stops the test on a wrong count, because the checks below index up to c[46].
    ASSERT_EQ(s.commands.size(), 47u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].ms, 12.5);
    EXPECT_EQ(c[1].n, 3);
    EXPECT_EQ(c[2].action, Action::Until);
    EXPECT_EQ(c[2].expect.check, Check::At);
    EXPECT_EQ(c[2].expect.name, "a2");
    EXPECT_EQ(c[4].y, -20);
    EXPECT_EQ(c[5].path, "a/b");
    EXPECT_EQ(c[10].path2, "target");
    EXPECT_EQ(c[13].key, Key::Search);
    EXPECT_EQ(c[15].action, Action::Activate);
    EXPECT_FALSE(c[16].on);
    EXPECT_EQ(c[19].shot, "room one.png");
    EXPECT_EQ(c[19].line, 20);
    // The source keeps the quotes as written, unlike the parsed shot above.
    EXPECT_EQ(c[19].source, "screenshot \"room one.png\"");
    EXPECT_EQ(c[26].expect.x, 510.5);
    EXPECT_FALSE(c[27].expect.flag);
    EXPECT_EQ(c[35].expect.check, Check::StoreSize);
    EXPECT_EQ(c[35].expect.n, 3);
    EXPECT_EQ(c[41].expect.value, "two words");
    // For `taken 5 0` the first number goes to n and the second becomes the flag, so 0 reads as
    // false.
    EXPECT_EQ(c[43].expect.n, 5);
    EXPECT_FALSE(c[43].expect.flag);
    EXPECT_EQ(c[45].expect.held, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c[46].expect.check, Check::Held);
    // `held none` is the same check as `held 1 2 3`, with an empty list standing for none.
    EXPECT_TRUE(c[46].expect.held.empty());
}

// A tree made for the path rules: root > [box > [lid > [dot]], dot, twin (x 1), twin (x 2)].
TEST(SimPath, BreadthFirstThenDirectChildren) {
    Library lib;
    SymbolBuilder(lib, "Leaf").shape(Shape::rect({0, 0, 10, 10}, Paint::solid(0)));
    SymbolBuilder(lib, "Lid").place("dot", "Leaf").at(7, 0);
    SymbolBuilder(lib, "Box").place("lid", "Lid");
    SymbolBuilder root(lib, "Root");
    // The box has to be placed first: a depth-first search would then meet the dot at x 7 before
    // the root's own dot at x 3, and the first case would fail.
    root.place("box", "Box");
    root.place("dot", "Leaf").at(3, 0);
    root.place("twin", "Leaf").at(1, 0);
    root.place("twin", "Leaf").at(2, 0);
    Stage stage;
    Clip r = stage.setRoot(*lib.symbol("Root"));

    // Names repeat in this tree, so a clip is told by its x: 7 is the dot in the lid, 3 the root's
    // dot, 1 and 2 the twins. No clip here has a negative x, which leaves -1 free for "nothing".
    struct Case {
        const char* path;
        double x;  // of the clip found; -1: nothing
    };
    const Case cases[] = {
        {"dot", 3},           // the shallower dot wins over the one placed earlier but deeper
        {"twin", 1},          // first in display order
        {"box/lid/dot", 7},   // later names are direct children
        {"lid/dot", 7},       // the first name is found at any depth
        {"root/dot", 3},
        {"box/dot", -1},      // not a direct child
        {"dot/lid", -1},
        {"nothing", -1},
    };
    for (const Case& c : cases) {
        Clip found = resolvePath(r, c.path);
        if (c.x < 0) {
            EXPECT_FALSE(found) << c.path;
        } else {
            ASSERT_TRUE(found) << c.path;
            EXPECT_EQ(found.x(), c.x) << c.path;
        }
    }
    EXPECT_EQ(resolvePath(r, "root"), r);
    std::string why;
    // The reason quotes the part of the path that was found and the first name that was not, here
    // box/lid and cap.
    EXPECT_FALSE(resolvePath(r, "box/lid/cap", &why));
    EXPECT_EQ(why, "\"box/lid\" has no child \"cap\"");
    // An empty starting clip gives an empty result, even for the name "root".
    EXPECT_FALSE(resolvePath(Clip(), "root", &why));
}

struct Played {
    Tally tally;
    std::string out;
};

// Runs the text under the name t.scn, which is why the expected lines begin with it, and collects
// the output in a stream of its own.
Played play(const std::string& text, Options options = {}, const AppDefinition& def = fixtureApp()) {
    std::ostringstream out;
    Played r;
    r.tally = runScenarioText(def, text, "t.scn", options, out);
    r.out = out.str();
    return r;
}

// Every `want` line appears in the output, in this order.
void expectLines(const std::string& out, const std::vector<std::string>& want) {
    // Adding the newline makes a wanted line match to its end, so it cannot pass as the beginning
    // of a longer one. The search resumes after the last match, which enforces the order; other
    // lines may lie between. A failed ASSERT leaves this helper, not the test that called it.
    size_t at = 0;
    for (const std::string& w : want) {
        size_t found = out.find(w + "\n", at);
        ASSERT_NE(found, std::string::npos) << "missing line: " << w << "\nin output:\n" << out;
        at = found + w.size();
    }
}

TEST(SimRun, ScenariosOnTheFixture) {
    struct Case {
        const char* name;
        std::string script;
        // These count expectations, not commands: a tap that works adds nothing. A command that
        // fails adds one failure, as the second `ad close` in the adverts case does; that scenario
        // still goes on and passes `expect running`.
        int passed, failed;
        std::vector<std::string> lines;
        // It stands last so that a row can leave it out and get the defaults.
        Options options = {};
    };
    // None and Unfilled differ: with None the advert button logs that nothing is ready, while with
    // Unfilled the banner request is made and logs an error. Neither shows a banner.
    Options noAds, unfilled, netOff;
    noAds.ads = AdsMode::None;
    unfilled.ads = AdsMode::Unfilled;
    netOff.net = false;
    // Time runs on across `until` lines: a2 has not come after 500 + 400 = 900 ms, but comes
    // within the next 200. In frames, 5 plus a tap's 2 is 7, plus a drag's 17 is 24. A missing
    // clip ends the scenario for a tap or a plain `expect`, but under `until` it counts as not yet
    // true, so the scenario goes on after the timeout.
    const Case cases[] = {
        {"ok and FAIL lines",
         "expect at root a1\ntap btn\nexpect at root a1\nexpect text msg \"Tapped 1\"\nexpect sound Button 1\n",
         3, 1,
         {"ok t.scn:1: expect at root a1", "FAIL t.scn:3: expected root at a1, found at a2 (frame 2)",
          "ok t.scn:4: expect text msg \"Tapped 1\""}},
        {"until passes at once without time", "until 0 at root a1\n", 1, 0, {"ok t.scn:1: until 0 at root a1"}},
        {"until times out, and time adds up",
         "until 500 at anim a2\nuntil 400 at anim a2\nuntil 200 at anim a2\n", 1, 2,
         {"FAIL t.scn:1: expected anim at a2 within 500 ms, found at a1 (frame 1)",
          "FAIL t.scn:2: expected anim at a2 within 400 ms, found at a1 (frame 1)", "ok t.scn:3: until 200 at anim a2"}},
        {"a tap costs two frames, a drag seventeen",
         "until 2000 frame anim 5\ntap link\nexpect frame anim 7\ndrag piece target\nexpect frame anim 24\n", 3, 0, {}},
        {"the log cursor moves forward",
         "tap btn\nexpect log started\nexpect log tapped\nexpect log started\nexpect nolog tapped\nexpect nolog started\n",
         4, 1, {"FAIL t.scn:4: expected log \"started\", found no lines after log line 4"}},
        {"restart keeps the store and the log",
         "tap btn\napp deactivate\nexpect log \"deactivations 0\"\nrestart\nexpect log \"deactivations 1\"\n"
         "expect store Fixture_01 size 1\nexpect at root a1\nexpect log tapped\n",
         4, 1, {"FAIL t.scn:8: expected log \"tapped\", found no such line after log line 7 (1 line, the last \"net on\")"}},
        {"restart does not save", "tap btn\nrestart\nexpect log \"deactivations 0\"\nexpect store Fixture_01 empty\n",
         2, 0, {}},
        {"the back key leaves the app", "key back\nexpect exited\ntap btn\nexpect nolog tapped\n", 2, 0, {}},
        {"a prevented back key", "tap btn\nkey back\nexpect running\nexpect log back\n", 2, 0, {}},
        {"a missing clip ends the scenario", "expect running\ntap lid/cap\nexpect running\n", 1, 1,
         {"FAIL t.scn:2: no clip at lid/cap: nothing is named \"lid\""}},
        {"an expectation on a missing clip ends it too", "expect visible nope\nexpect running\n", 0, 1,
         {"FAIL t.scn:1: no clip at nope: nothing is named \"nope\""}},
        {"a bad line stops the scenario before it runs", "expect running\nexpect frame anim x\n", 0, 1,
         {"FAIL t.scn:2: expect frame: \"x\" is not a whole number"}},
        {"until on a missing clip waits and fails as an expectation", "until 100 visible badge\nexpect running\n", 1, 1,
         {"FAIL t.scn:1: expected badge visible within 100 ms, found nothing is named \"badge\""}},
        {"dragging onto the target",
         "press piece\nexpect held 1\nrelease\nexpect held none\nexpect log missed\n"
         "drag piece target\nexpect pos piece 510 310\nexpect at root a3\nexpect visible badge\nexpect taken 1 1\n",
         7, 0, {}},
        {"adverts", "until 1000 banner shown\ntap adbtn\nexpect ad showing\nad close\nexpect ad none\nad close\nexpect running\n",
         4, 1, {"FAIL t.scn:6: ad close: no full-screen advert is on screen"}},
        {"no advert service", "wait 1000\nexpect banner none\ntap adbtn\nexpect ad none\nexpect log \"interstitial not ready\"\n",
         3, 0, {}, noAds},
        {"unfilled adverts", "until 1000 log \"banner error 3\"\nexpect banner shown\n", 1, 1,
         {"FAIL t.scn:2: expected a banner shown, found none"}, unfilled},
        {"network", "expect log \"net off\"\nnet on\nexpect log \"net on\"\n", 2, 0, {}, netOff},
        {"lifecycle", "app deactivate\napp activate\nexpect log deactivate\nexpect log \"stage activate\"\nexpect log activate\n",
         3, 0, {}},
        {"inspection", "expect shell GAME_STARTED true\nexpect shell NOPE 1\nexpect hit 9 1\nexpect field ROOT a2\n"
                       "expect done 1 0\n",
         2, 3,
         {"FAIL t.scn:2: expected shell NOPE 1, found no shell field NOPE", "FAIL t.scn:3: expected hit 9 1, found no hit 9",
          "FAIL t.scn:4: expected field ROOT a2, found a1"}},
        {"browser", "expect browser x\ntap link\nexpect browser \"https://example.org/help\"\n", 1, 1,
         {"FAIL t.scn:1: expected browser at \"x\", found nothing opened"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases rely on not sharing a store: one of them saves, and the next expects the store
        // to be empty.
        Played r = play(c.script, c.options);
        EXPECT_EQ(r.tally.passed, c.passed) << r.out;
        EXPECT_EQ(r.tally.failed, c.failed) << r.out;
        expectLines(r.out, c.lines);
    }
}

TEST(SimRun, GameThatCannotBeInspected) {
    // Static, because the lambda below captures nothing and returns a reference to it.
    static Library lib;
    // The library outlives one run of the test, so the symbol is built only if a repeated run in
    // the same process has not left it there.
    if (!lib.symbol("Root")) SymbolBuilder(lib, "Root");
    // The start function returns a bare Game, with nothing added for the inspecting checks to
    // read.
    AppDefinition plain{[]() -> const Library& { return lib; }, [](Runtime& rt) {
                            rt.stage().setRoot(*rt.library().symbol("Root"));
                            return std::make_unique<Game>();
                        }};
    Played r = play("expect shell GAME_STARTED true\nexpect held none\nexpect at root a1\n", {}, plain);
    // All three fail and none ends the scenario. The last one does read the clip tree, and fails
    // just because this root has no labels.
    EXPECT_EQ(r.tally.failed, 3);
    expectLines(r.out, {"FAIL t.scn:1: expected shell GAME_STARTED true, found a game that cannot be inspected",
                        "FAIL t.scn:2: expected held none, found a game that cannot be inspected",
                        "FAIL t.scn:3: expected root at a1, found no label (frame 1)"});
}

// Drives runScenarios as a command line would: arguments without the program name go in, and an
// exit status and two text streams come out. The files live in a folder that lasts for one test.
class SimFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process take turns, and TearDown empties the place between
        // them.
        dir_ = fs::temp_directory_path() / ("sim-files-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The temporary stream is destroyed at the end of its statement, so the text is written and
    // the file closed before the path is handed out.
    std::string file(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    // Clears both streams first, so that what a test reads afterwards comes from its latest run.
    int run(std::vector<std::string> args) {
        out_.str({});
        err_.str({});
        return runScenarios(fixtureApp(), args, out_, err_);
    }
    // Needs output that ends in a newline; with none, pop_back would be undefined. For a single
    // line rfind gives npos, and npos + 1 wraps to 0, so the whole line is returned.
    std::string lastLine() const {
        std::string s = out_.str();
        s.pop_back();
        return s.substr(s.rfind('\n') + 1);
    }
    fs::path dir_;
    std::ostringstream out_, err_;
};

TEST_F(SimFiles, ExitStatusAndCount) {
    std::string pass = file("pass.scn", "expect running\nexpect at root a1\n");
    std::string fail = file("fail.scn", "expect exited\n");
    std::string empty = file("empty.scn", "");
    // The two passes are the two expectations in pass.scn; an empty scenario adds nothing and is
    // no failure.
    EXPECT_EQ(run({pass, empty}), 0);
    EXPECT_EQ(lastLine(), "2 passed, 0 failed");
    // One failure sets the status to 1 but does not keep the later files from running.
    EXPECT_EQ(run({fail, pass}), 1);
    EXPECT_EQ(lastLine(), "2 passed, 1 failed");
    // A file that cannot be read counts as one failure, and the next file is still played. The
    // status is 1, not the 2 of a bad command line.
    EXPECT_EQ(run({(dir_ / "missing.scn").string(), pass}), 1);
    EXPECT_NE(out_.str().find("missing.scn: cannot read"), std::string::npos);
    EXPECT_EQ(lastLine(), "2 passed, 1 failed");
}

TEST_F(SimFiles, StoreFolderIsFreshUnlessNamed) {
    std::string save = file("save.scn", "app deactivate\n");
    std::string check = file("check.scn", "expect store Fixture_01 size 1\n");
    // Both files are in one run, yet the second does not see the save: without --store they do not
    // share a folder.
    EXPECT_EQ(run({save, check}), 1);
    std::string store = (dir_ / "store").string();
    // With a named folder the save carries over, so the order of the files matters. The test does
    // not create the folder beforehand.
    EXPECT_EQ(run({"--store", store, save, check}), 0);
    EXPECT_TRUE(fs::exists(dir_ / "store" / "Fixture_01.json"));
}

TEST_F(SimFiles, ScreenshotIsTheStageAsPng) {
    std::string shot = file("shot.scn", "tap btn\nscreenshot room/a2.png\n");
    EXPECT_EQ(run({"--shots", (dir_ / "shots").string(), shot}), 0) << out_.str();
    std::ifstream png(dir_ / "shots" / "room" / "a2.png", std::ios::binary);
    // 24 bytes reach just past the size: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width at 16 and height at 20.
    std::string head(24, '\0');
    ASSERT_TRUE(png.read(head.data(), 24));
    EXPECT_EQ(head.substr(1, 3), "PNG");
    // The casts to uint8_t matter where char is signed. 480 is stored as 00 00 01 E0, and E0 would
    // otherwise widen to FFFFFFE0 and swamp the other bytes; with the cast it gives 256 + 224.
    auto be32 = [&](size_t at) {
        return uint32_t(uint8_t(head[at])) << 24 | uint32_t(uint8_t(head[at + 1])) << 16 |
               uint32_t(uint8_t(head[at + 2])) << 8 | uint32_t(uint8_t(head[at + 3]));
    };
    EXPECT_EQ(be32(16), 800u);  // the header chunk's width and height
    EXPECT_EQ(be32(20), 480u);
}

TEST_F(SimFiles, BadCommandLines) {
    std::string pass = file("pass.scn", "expect running\n");
    // In order: no arguments, no scenario file, an unknown option, two values outside the allowed
    // words, an option without its value, and an unknown short option.
    const std::vector<std::vector<std::string>> bad = {
        {}, {"--store", "x"}, {"--colour", pass}, {"--ads", "many", pass}, {"--net", "up", pass}, {pass, "--shots"}, {"-v", pass},
    };
    for (const auto& args : bad) {
        EXPECT_EQ(run(args), 2) << testing::PrintToString(args);
        EXPECT_NE(err_.str().find("usage: vellmora-sim"), std::string::npos);
        // Most of these lines name a scenario that would pass, so empty output shows that the
        // arguments are checked before anything is played.
        EXPECT_TRUE(out_.str().empty());
    }
    std::string error;
    auto o = parseOptions({"--ads", "unfilled", "--net", "off", "--shots", "s", "--store", "d", pass}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->ads, AdsMode::Unfilled);
    EXPECT_FALSE(o->net);
    EXPECT_EQ(o->shots, "s");
    EXPECT_EQ(o->store, "d");
    // What is left after the options and their values is the list of files.
    EXPECT_EQ(o->files, std::vector<std::string>{pass});
}

}  // namespace
}  // namespace vm::sim
