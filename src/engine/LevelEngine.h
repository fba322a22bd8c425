#pragma once
// The level engine: the one template that Level1, Level2 and Level3 run. A level supplies its
// constants (LevelData) and its hooks (the zoom scripts of each room, the inspection window's
// pages, the changed looks of items); the engine does the rest, split by concern over
// entry_hud.cpp, rooms.cpp, inventory.cpp, drag_use.cpp, inspection.cpp, save_record.cpp and
// level_end.cpp.
//
// The controller reaches the shell through its level clip at every use; once the level clip has
// left the tree, or the shell has dropped the controller, it does nothing more: every handler,
// timer, tween and subscription it made is tied to its lifetime.
#include <functional>
#include <string>
#include <vector>

#include "engine/LevelTables.h"
#include "packages/ShellBase.h"
#include "puzzles/PuzzleHost.h"

namespace vm {

class MainClass;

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
    virtual void ZOOM_SHOTS_FUN(int room) { (void)room; }
    virtual void ObjectTakenOuterFun();
    virtual void IN_WIN_FUN(int frame) { (void)frame; }  // handler of inspection window frame f
    virtual void arrangeExtra() {}                        // after the tiles are laid out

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

    // --- inspection window
    void IN_WIN_PAN_FUN();
    void CLOSE_BTN_FUN();
    void IN_WIN_OBJ_FUN();

    // --- save record
    void LOAD_FUN();

    // --- level end
    void gametimer();
    void timerFun();
    void AGAINBTN_FUN();
    void NextLevelFun();

    // --- for the level content
    MainClass* shell() const;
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

    Clip GME_CLIP, GME_DRAG_CLIP, GME_PAN_CLIP, GME_CAL_CLIP, GME_IW_CLIP, Z_IN_WIN_CLIP, DOWN_CLIP;
    bool DOWN_PRESS = false;
    bool PAN_PRESSED = false;
    std::vector<Clip> GME_VIS_BTNARR;  // [1] Right, [2] Left, [3] Up, [4] Down
    TimerId gid = 0, tInt = 0;
    bool hasWifi = false;

private:
    // the rule-matching helpers of drag_use.cpp
    bool zoomOpenIs(int zoom) const;
    bool windowEmpty() const;
    bool dropHits(const Clip& target) const;
    void showDraggedTile();
    void leavesPanel(int item);
    bool tryZoomTargets(const Json& row, int flagsField, int zoomsField, int labelsField, bool testFlag, int& target);
    bool tryWindowTargets(const Json& row, int flagsField, int framesField, int labelsField, bool testFlag, int& target);
    void flyToPanel(int item);
    void fillVisButtons();
    bool recordUsable(const Json& record, std::string& why) const;
    void keepAside(const std::string& why);

    const LevelData& data_;
    Clip level_;
    Store& store_;
    Lifetime life_;
    bool downClipSet_ = false;
    friend class LevelInspector;
};

}  // namespace vm
