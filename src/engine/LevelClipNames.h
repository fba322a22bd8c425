#pragma once
// The instance names the engine asks for on a level clip, in one place: the engine looks them up
// by these constants, and the level contract test walks the same table.
namespace vm::names {

// Children of the level clip.
inline constexpr const char* LOADBTN = "LOADBTN";
inline constexpr const char* Play_level = "Play_level";
inline constexpr const char* rateBtn = "rateBtn";
inline constexpr const char* RightBtn = "RightBtn";
inline constexpr const char* LeftBtn = "LeftBtn";
inline constexpr const char* UpBtn = "UpBtn";
inline constexpr const char* DownBtn = "DownBtn";
inline constexpr const char* CloseBtn = "CloseBtn";
inline constexpr const char* HOME_BTN = "HOME_BTN";
inline constexpr const char* HomeMc = "HomeMc";
inline constexpr const char* HINT_BTN = "HINT_BTN";
inline constexpr const char* watch_vid = "watch_vid";
inline constexpr const char* popUp = "popUp";
inline constexpr const char* Scoretxt = "Scoretxt";
inline constexpr const char* TimeTxt = "TimeTxt";
inline constexpr const char* IN_WIN_PAN = "IN_WIN_PAN";
inline constexpr const char* PAN_MC = "PAN_MC";
inline constexpr const char* called = "called";
inline constexpr const char* total_txt = "total_txt";
inline constexpr const char* again_btn = "again_btn";
inline constexpr const char* NextLevel = "NextLevel";
// Inside them.
inline constexpr const char* hmeYesBtn = "hmeYesBtn";  // in HomeMc
inline constexpr const char* hmeNoBtn = "hmeNoBtn";    // in HomeMc
inline constexpr const char* okBtn = "okBtn";          // in popUp
inline constexpr const char* CONT_MC = "CONT_MC";      // in PAN_MC
inline constexpr const char* Up_Arr = "Up_Arr";        // in PAN_MC
inline constexpr const char* Down_Arr = "Down_Arr";    // in PAN_MC
inline constexpr const char* stxt = "stxt";            // in each tile md<n>
inline constexpr const char* hit1 = "hit1";            // in a tile whose item changes its look
inline constexpr const char* hitMc = "hitMc";          // in every drop target
inline constexpr const char* clickmc = "clickmc";      // the switch or opening of a close-up
inline constexpr const char* door = "door";            // the exit door in its zoom view's spot picture

// Where each child of the level clip is needed: on the play page, on every room frame, or on
// the final page; and its children.
struct NeededChild {
    const char* name;
    enum Frames { PlayPage, Rooms, FinalPage } on;
    const char* inside[3];
};
inline constexpr NeededChild kLevelClipChildren[] = {
    {LOADBTN, NeededChild::PlayPage, {}},
    {Play_level, NeededChild::PlayPage, {}},
    {rateBtn, NeededChild::PlayPage, {}},
    {RightBtn, NeededChild::Rooms, {}},
    {LeftBtn, NeededChild::Rooms, {}},
    {UpBtn, NeededChild::Rooms, {}},
    {DownBtn, NeededChild::Rooms, {}},
    {CloseBtn, NeededChild::Rooms, {}},
    {HOME_BTN, NeededChild::Rooms, {}},
    {HomeMc, NeededChild::Rooms, {hmeYesBtn, hmeNoBtn}},
    {HINT_BTN, NeededChild::Rooms, {}},
    {watch_vid, NeededChild::Rooms, {}},
    {popUp, NeededChild::Rooms, {okBtn}},
    {Scoretxt, NeededChild::Rooms, {}},
    {TimeTxt, NeededChild::Rooms, {}},
    {IN_WIN_PAN, NeededChild::Rooms, {}},
    {PAN_MC, NeededChild::Rooms, {CONT_MC, Up_Arr, Down_Arr}},
    {called, NeededChild::Rooms, {}},
    {total_txt, NeededChild::FinalPage, {}},
    {again_btn, NeededChild::FinalPage, {}},
    {NextLevel, NeededChild::FinalPage, {}},
    {rateBtn, NeededChild::FinalPage, {}},
};

}  // namespace vm::names
