#pragma once
// The level engine: the one template that Level1, Level2 and Level3 run. A level supplies its
// constants and rows (LevelData: tables, zoom rows, exit door, window pages, puzzles) and the few
// scripts of its own (ownScript); the engine does the rest, split by concern over entry_hud.cpp,
// rooms.cpp, zoom_scenes.cpp, exit_door.cpp, puzzle_set.cpp, inventory.cpp, drag_use.cpp,
// inspection.cpp, save_record.cpp and level_end.cpp.
//
// The controller reaches the shell through its level clip at every use; once the level clip has
// left the tree, or the shell has dropped the controller, it does nothing more: every handler,
// timer, tween and subscription it made is tied to its lifetime.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/LevelTables.h"
#include "engine/puzzle_set.h"
#include "engine/use_rules.h"
#include "packages/ShellBase.h"
#include "puzzles/PuzzleHost.h"

namespace vm {


class LevelEngine : public LevelController, public PuzzleHost, protected LevelTables {
public:
    LevelEngine(Runtime& rt, Clip levelClip, const LevelData& data);
    ~LevelEngine() override;

    // Runs the construction steps that call into the level's own overrides; the factory calls
    // it right after constructing the level.
    void start();

    // --- the shell's side
    void SAVE_FUN() override;
    void REMOVE_LIST() override;
    void FINAL_PAGE_FUN() override;

    std::optional<std::string> inspectField(std::string_view name) const override;
    std::optional<bool> inspectHit(int h) const override { return h >= 1 && h < int(HIT_ID_ARR.size()) ? std::optional<bool>(hit(h)) : std::nullopt; }
    std::optional<bool> inspectTaken(int n) const override { return n >= 1 && n < int(OBJECTTAKE_ARR.size()) ? std::optional<bool>(taken(n)) : std::nullopt; }
    std::optional<bool> inspectDone(int z) const override { return z >= 1 && z < int(COMPLETE_ARR.size()) ? std::optional<bool>(COMPLETE_ARR[size_t(z)] == 1) : std::nullopt; }
    std::optional<std::vector<int>> inspectHeld() const override { return GME_ARRAY; }

    // --- the puzzles' host
    Runtime& runtime() override { return rt_; }
    void lockInput() override { DisabledFunc(); }
    void unlockInput() override { EnabledFunc(); }
    bool hitFlag(int h) const override { return hit(h); }
    void setHitFlag(int h) override { setHit(h); }
    void spendItem(int item) override { OBJECT_SPLICE_FUN(item); }
    void clearDownClip() override;
    LifeToken lifeToken() const override { return life_.token(); }

    const LevelTables& tables() const { return *this; }
    LevelTables& tables() { return *this; }
    const LevelData& data() const { return data_; }
    Clip levelClip() const { return level_; }

protected:
    // --- hooks of the level content
    // The room's zoom scripts: every zoom row of the room in zoom order, then its room spots, then
    // ObjectTakenOuterFun.
    virtual void ZOOM_SHOTS_FUN(int room);
    virtual void ObjectTakenOuterFun();
    virtual void IN_WIN_FUN(int frame);  // handler of inspection window frame f, from its page row
    virtual void arrangeExtra() {}       // after the tiles are laid out

    // --- zoom views, run from their rows (zoom_scenes.cpp, exit_door.cpp)
    // A script of the level's own for the Own row of zoom view (or room spot) z: run by the room's
    // zoom scripts with the zoom clip m<z>, after Z_CLIP[z] is bound to it.
    void ownScript(int zoom, std::function<void(Clip)> script);
    void Z_FUN(const ZoomRow& z);
    void Z_CLIP_FUN_1(const ZoomRow& z);  // the closed spot, drawn from the flags
    void Z_CLIP_FUN_2(const ZoomRow& z);  // the open close-up: the scene the flags call for
    // The closed look of a row on its zoom clip m (used by Z_CLIP_FUN_1, and by own scripts).
    void closedLook(const ZoomRow& z, Clip m);
    void offer(Clip holder, int item) {
        if (item) SINGLE_OBJECT_PROC_FUN(holder, {item});
    }
    Clip innerOf(const ZoomRow& z) const { return Z_CLIP[size_t(z.zoom)].child("m" + std::to_string(z.zoom) + "_1"); }
    PuzzleSet& puzzles() { return puzzles_; }
    const PuzzleSet& puzzles() const { return puzzles_; }

    // --- level entry and HUD
    void CLIP_PROCESS_FUN();
    void CLIP_PLAY_FUN();
    void Play_level_Fun();
    void LOADBTN_Fun();
    void INIT_FUN();
    void HINT_HOME_FUN();
    void HOME_CLICK_FUN();
    void HOME_YES_FUN();
    void HOME_NO_FUN();
    void HINT_CLICK_FUN();
    void INTERNETCHECKFUN();
    void isConnectionOn();
    bool readConnection();   // visits the network interfaces; true when one is active
    void connectionFound();  // the pop-up goes, and play and the banner come back after a loss
    void onNetwork_ChangeHandler() { isConnectionOn(); }
    void okBtnFun();
    void DisabledFunc();
    void EnabledFunc();
    void GAME_RESET_FUN();

    // --- rooms, navigation and zoom views
    void CLIP_ROOM_FUN(int room);  // CLIP_1_FUN .. CLIP_4_FUN
    void BTN_PROCESS_FUN();
    void BTN_PROC_ARR(int button);
    void BTN_VISIBLE_FUN();
    void ZOOM_CALL_FUN(Clip room, int first, int last);
    void ZOOM_PRESS_FUN(Clip spot);
    void ZOOM_RE_SET_FUN(Clip room);
    void DOWN_SET_FUN();
    void ZOOM_CHECK_FUN(int z) { LevelTables::ZOOM_CHECK_FUN(data_, z); }
    // A sub-view (a puzzle close-up) that Down first sends back to "a1"; set and cleared by the
    // zoom scripts.
    void setDownClip(Clip subView);

    // --- inventory panel and pick-ups
    void SINGLE_OBJECT_PROC_FUN(Clip clip, const std::vector<int>& items);
    void MULTIPLE_OBJECT_PROC_FUN(Clip clip, const std::vector<int>& items, const std::vector<std::vector<int>>& pieces);
    void S_CLIP_FUN(Clip pickup);
    void SM_CLIP_FUN(Clip pickup);
    void OBJ_ARRANGE_FUN();
    void OBJECT_SPLICE_FUN(int item);
    void OBJECT_PROC_FUN();
    void OBJECT_DRAG_FUN();
    void OBJECT_INIT_FUN();
    void SCROLL_FUN();
    void Up_Arr_FUN();
    void Down_Arr_FUN();

    // --- drag and use
    void PAN_DOWN_FUN(Clip tile);
    void PAN_ENTER_FUN();
    void PAN_UP_FUN();
    void MC_HIT_FUN();
    void IW_HIT_FUN();
    void MC_INN_HIT_FUN();
    void LENCE_HIT_FUN();
    void LENCE_INWIND_HIT_FUN();
    // The hit flags of every target of item n's use rule (empty without a rule).
    std::vector<int> useTargetFlags(int item) const;

    // --- inspection window
    void IN_WIN_PAN_FUN();
    void CLOSE_BTN_FUN();
    void IN_WIN_OBJ_FUN();

    // --- save record
    bool LOAD_FUN();  // false: the record did not fit and was not used

    // --- level end
    void gametimer();
    void timerFun();
    void AGAINBTN_FUN();
    void NextLevelFun();

    // --- for the level content
    LevelShell* shell() const { return LevelShell::of(level_); }
    Clip hud(const std::string& name) const { return level_.child(name); }
    Clip roomClip(int room) const { return level_.child("Clip" + std::to_string(room)); }
    Clip currentRoom() const { return roomClip(GME_FRAME - 1); }
    Clip tile(int item) const { return GME_PAN_CLIP.child("md" + std::to_string(item)); }
    Store& store() { return store_; }
    // Tap handlers and frame handlers tied to this controller's lifetime.
    void clickable(Clip c, const std::string& key, std::function<void()> fn);
    void inert(Clip c, const std::string& key);
    void onFrame(Clip c, const std::string& label, std::function<void()> fn);
    void onFrame(Clip c, int frame, std::function<void()> fn);
    TimerId after(double ms, std::function<void()> fn);
    const Lifetime& life() const { return life_; }

    std::vector<Clip> Z_CLIP;  // Z_<z>_CLIP: m<z>, bound when the zoom view's script is attached
    Clip GME_CLIP, GME_DRAG_CLIP, GME_PAN_CLIP, GME_CAL_CLIP, GME_IW_CLIP, Z_IN_WIN_CLIP, DOWN_CLIP;
    bool DOWN_PRESS = false;
    bool PAN_PRESSED = false;
    std::vector<Clip> GME_VIS_BTNARR;  // [1] Right, [2] Left, [3] Up, [4] Down
    TimerId gid = 0, tInt = 0;
    bool hasWifi = false;

private:
    void scene(const ZoomRow& z, Clip inner);
    void doorLock(Clip inner);
    void doorInRoom(Clip spot);
    void sharedItemBack(int item);

    // the rule-matching helpers of drag_use.cpp
    bool zoomOpenIs(int zoom) const;
    bool windowEmpty() const;
    bool dropHits(const Clip& target) const;
    void showDraggedTile();
    void leavesPanel(int item);
    const Json& useRuleOf(int item) const;
    Clip takingTarget(const RuleRow& r, int i, int n) const;
    void hitTarget(const RuleRow& r, int i, int n, Clip target);
    void useDraggedItem();
    void flyToPanel(int item);
    void fillVisButtons();
    bool keepAside(const std::string& why);

    const LevelData& data_;
    Clip level_;
    Store& store_;
    Lifetime life_;
    bool downClipSet_ = false;
    PuzzleSet puzzles_;
    std::map<int, std::function<void(Clip)>> ownScripts_;
    friend class LevelInspector;
};

}  // namespace vm
