// The level's save record against what a hostile or broken disk can hold: finished levels, aside
// copies of rejected records, records of another level's rules, scores near the limits of 32 bits
// and records nested too deep to copy.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "engine_world.h"
#include "file_bytes.h"

namespace vm::test {
namespace {

namespace fs = std::filesystem;

// Matches a fragment anywhere in a line, so callers must pick text that no other message contains.
bool logHas(EngineWorld& w, const std::string& part) {
    for (auto& l : w.app->log().lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

const char* kRecord = "Vellmora_01.json";

// A real record of the fixture level: a new game with item 1 taken, saved.
Json savedRecord(EngineWorld& w) {
    // The order matters: the zoom is opened before the item in it is taken, and SAVE_FUN is called
    // directly so the file can be read back at once. The world is left with that game running and
    // its record on disk, ready to be altered.
    w.enterLevel();
    w.newGame();
    w.openZoom(1);
    w.take(1);
    w.level()->SAVE_FUN();
    return Json::parse(readBytes(w.dir / kRecord));
}

// Restarts on the same folder and opens the level's play page.
void reopen(EngineWorld& w) {
    w.restart();
    w.enterLevel();
}

// Judged by the tap listener on the button, not by its look. It needs the play page to be open,
// which reopen sees to.
bool continueOffered(EngineWorld& w) { return w.hud("LOADBTN").hasListener(PointerType::Tap, "LOADBTN_Fun"); }

TEST(SaveRecord, AFinishedLevelLeavesNoSaveWhateverHappensOnItsFinalPage) {
    const struct {
        const char* name;
        std::function<void(EngineWorld&)> act;
    } acts[] = {
        {"background", [](EngineWorld& w) { w.app->deactivate(); }},
        {"exit dialog", [](EngineWorld& w) {
             w.shell().onLoaderStart = true;  // as after the loader screen
             w.app->key(Key::Back);
         }},
    };
    for (auto& a : acts) {
        SCOPED_TRACE(a.name);
        // A fresh world for each action, so a file left by one cannot decide the result of the
        // next.
        EngineWorld w;
        w.enterLevel();
        w.newGame();
        w.wait(2000);
        w.endLevel();
        ASSERT_TRUE(w.lc().withinLabel("FinalPage"));
        a.act(w);
        // Leaves time for a late save to land, so that the check for a missing file is not made
        // too early.
        w.wait(1500);
        EXPECT_FALSE(fs::exists(w.dir / kRecord));
        reopen(w);
        EXPECT_FALSE(continueOffered(w));
    }
}

TEST(SaveRecord, EachRejectedRecordKeepsItsOwnAsideCopy) {
    EngineWorld w;
    Json record = savedRecord(w);
    std::string planted[3];
    for (int n = 0; n < 3; ++n) {
        // The values 20, 21 and 22 make the three records differ, so each aside copy can be
        // matched to the one it came from.
        record["GME_FRAME"] = 20 + n;  // no room of the level
        planted[n] = record.dump();
        writeBytes(w.dir / kRecord, planted[n]);
        reopen(w);
        EXPECT_FALSE(continueOffered(w));
        // The rejected record has left its name, which frees it for the next round to plant
        // another.
        EXPECT_FALSE(fs::exists(w.dir / kRecord));
    }
    const char* names[] = {"Vellmora_01.rejected", "Vellmora_01.rejected-2", "Vellmora_01.rejected-3"};
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(Json::parse(readBytes(w.dir / (std::string(names[n]) + ".json"))), Json::parse(planted[n])) << names[n];
    EXPECT_TRUE(logHas(w, "kept aside as Vellmora_01.rejected-3"));
}

TEST(SaveRecord, ARejectedRecordThatCannotBeKeptAsideStaysWhereItIs) {
    EngineWorld w;
    Json record = savedRecord(w);
    record["GME_FRAME"] = 20;
    writeBytes(w.dir / kRecord, record.dump());
    const std::string before = readBytes(w.dir / kRecord);
    // With no room at all the very first write fails. The disk is put in place before reopen, so
    // it is already full when the record is rejected.
    FillingDisk full(0, ENOSPC);
    w.files = &full;
    reopen(w);
    EXPECT_FALSE(continueOffered(w));
    EXPECT_EQ(readBytes(w.dir / kRecord), before);
    EXPECT_FALSE(fs::exists(w.dir / "Vellmora_01.rejected.json"));
    EXPECT_TRUE(logHas(w, "could not be kept aside and is left in place"));
    // The failure message reads "kept aside and", so this fragment does not match it.
    EXPECT_FALSE(logHas(w, "kept aside as"));
    // Only a new game is offered, and it plays.
    w.newGame();
    EXPECT_TRUE(w.lc().withinLabel("a1"));
}

TEST(SaveRecord, ADropMatchingNoRuleBringsTheTileBack) {
    const struct {
        const char* name;
        int field, value;
    } rows[] = {
        {"no rule of that kind", 1, 9},
        {"a spot rule of no variant", 4, 7},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.name);
        EngineWorld w;
        w.enterLevel();
        w.newGame();
        w.openZoom(1);
        w.take(1);
        // Altered after the take and before the drag, so only the drop meets the broken rule.
        w.level()->tables().OBJECT_PROC_ARR[1][size_t(r.field)] = r.value;
        w.drag(1, {300, 240});
        EXPECT_TRUE(w.tile(1).visible());
        // Exactly one entry: the item is neither lost nor added a second time.
        EXPECT_EQ(w.held(), std::vector<int>{1});
    }
}

TEST(SaveRecord, AScoreBeyond32BitsCountsOnAndIsSavedAndContinued) {
    EngineWorld w;
    Json record = savedRecord(w);
    // Seven below the 32-bit maximum of 2147483647, so the 14 points gained below carry the score
    // to 2147483654, past the limit.
    record["Score"] = 2147483640;
    writeBytes(w.dir / kRecord, record.dump());
    reopen(w);
    ASSERT_TRUE(continueOffered(w));
    w.tap(w.hud("LOADBTN"));
    w.wait(2000);
    const int64_t score = w.t().Score;
    EXPECT_EQ(score, int64_t(2147483640) + 2 * 7);
    EXPECT_EQ(w.hud("Scoretxt").text(), std::to_string(score));
    w.app->deactivate();
    w.app->step();
    EXPECT_EQ(Json::parse(readBytes(w.dir / kRecord))["Score"].get<int64_t>(), score);
    reopen(w);
    ASSERT_TRUE(continueOffered(w));
    w.tap(w.hud("LOADBTN"));
    // Read with no wait after the tap, before the running game adds points to the loaded score.
    EXPECT_EQ(w.t().Score, score);
}

TEST(SaveRecord, ARecordNestedTooDeepIsSetAsideUnopened) {
    // The brackets balance, so the text is well-formed JSON and only its depth can be the reason
    // for rejection.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const char* keys[] = {"GME_BTNARR", "NOT_A_KEY_OF_THE_LEVEL"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        EngineWorld w;
        Json record = savedRecord(w);
        record[key] = 0;
        std::string text = record.dump();
        // The nesting is spliced in as text, so the test never builds or dumps so deep a Json
        // value itself. The 0 set above marks the place: "GME_BTNARR":0 becomes "GME_BTNARR":[[[
        // and so on. This relies on dump writing no space after the colon, which the assertion on
        // the position checks.
        const std::string marker = "\"" + std::string(key) + "\":0";
        size_t at = text.find(marker);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, marker.size(), "\"" + std::string(key) + "\":" + deep);
        writeBytes(w.dir / kRecord, text);
        reopen(w);
        EXPECT_FALSE(continueOffered(w));
        // Compared as raw bytes, since parsing the copy would meet the same depth. The name also
        // differs from the .rejected copies of records that parse but do not fit the level.
        EXPECT_EQ(readBytes(w.dir / "Vellmora_01.json.bad-1"), text);
        w.newGame();
        EXPECT_TRUE(w.lc().withinLabel("a1"));
    }
}

TEST(SaveRecord, AFullDiskLosesOnlyTheNewSaveAndPlayGoesOn) {
    const int errors[] = {ENOSPC, EIO};
    for (int error : errors) {
        SCOPED_TRACE(error);
        EngineWorld w;
        Json before = savedRecord(w);
        // Room for half a record, so the write can begin and then fail part way, unlike a disk
        // that refuses the first byte.
        FillingDisk disk(before.dump().size() / 2, error);
        w.files = &disk;
        reopen(w);
        w.tap(w.hud("LOADBTN"));
        w.openZoom(2);
        w.app->deactivate();  // the save does not fit on the disk
        w.app->step();
        w.app->activate();
        w.app->step();
        EXPECT_TRUE(logHas(w, std::string(kNotWritten)));
        // The earlier record is still whole, so a save that breaks off must not have touched it.
        EXPECT_EQ(Json::parse(readBytes(w.dir / kRecord)), before);
        const int64_t score = w.t().Score;
        w.wait(2000);
        // The score still grows by 14 over the same wait as in the 32-bit test, which shows that
        // game time runs on after the failed save.
        EXPECT_EQ(w.t().Score, score + 14);
        EXPECT_TRUE(w.rt().stage().root().inputEnabled());
    }
}

}  // namespace
}  // namespace vm::test
