// The inspection window: a close-up of an examined item, its close button and the check that
// sends an examined item out of the panel once everything it holds has been taken.
#include "engine/LevelClipNames.h"
#include "engine/LevelEngine.h"

namespace vm {

// Page f of the window has the label "a<f>" and belongs to the item in GME_IN_WIN_ARR[f]. Element
// 0 is the placeholder, so ["", 5, 7] gives two pages, "a1" for item 5 and "a2" for item 7.
void LevelEngine::IN_WIN_PAN_FUN() {
    Z_IN_WIN_CLIP = hud(names::IN_WIN_PAN);
    int pages = GME_IN_WIN_ARR.is_array() ? int(GME_IN_WIN_ARR.size()) - 1 : 0;
    for (int f = 1; f <= pages; ++f) onFrame(Z_IN_WIN_CLIP, "a" + std::to_string(f), [this, f] { IN_WIN_FUN(f); });
}

// Undoes what PAN_DOWN_FUN set when it opened the page. Returning to "empty" also makes
// windowEmpty() true again, which drops on zoom views and room spots require.
void LevelEngine::CLOSE_BTN_FUN() {
    GME_IN_WIN_PRESSED = false;
    GME_IN_WIN_NUM = 0;
    hud(names::CloseBtn).setVisible(false);
    GME_IW_CLIP.gotoAndStop("empty");
}

// Call this after the take flag is set, since it counts flags. The entry for the open page is a
// pair of parallel lists, kinds and refs: kind 0 names a whole item by number, kind 2 one piece as
// "item_piece". With kinds [0, 2] and refs [4, "6_2"], the examined item leaves once item 4 and
// piece 2 of item 6 are both taken.
void LevelEngine::IN_WIN_OBJ_FUN() {
    if (!GME_IW_CLIP.displayed() || GME_IW_CLIP.withinLabel("empty")) return;
    int f = GME_IW_CLIP.currentFrame();
    if (!GME_IN_WIN_OBJ_ARR.is_array() || f < 1 || f >= int(GME_IN_WIN_OBJ_ARR.size())) return;
    const Json& entry = GME_IN_WIN_OBJ_ARR[size_t(f)];
    if (!entry.is_array() || entry.size() < 2 || !entry[0].is_array() || !entry[1].is_array()) return;
    const Json &kinds = entry[0], &refs = entry[1];
    size_t count = 0, total = kinds.size();
    for (size_t i = 0; i < total && i < refs.size(); ++i) {
        // An entry of another kind, or with a ref of the wrong type, still counts in the total but
        // never as taken, so it keeps the examined item in the panel.
        int kind = kinds[i].is_number() ? kinds[i].get<int>() : 1;
        if (kind == 0 && refs[i].is_number()) {
            count += taken(refs[i].get<int>());
        } else if (kind == 2 && refs[i].is_string()) {
            const std::string& ref = refs[i].get_ref<const std::string&>();
            size_t us = ref.find('_');
            if (us == std::string::npos) continue;
            int n = std::atoi(ref.substr(0, us).c_str()), k = std::atoi(ref.substr(us + 1).c_str());
            if (n >= 1 && n < int(OBJECTTAKE_ARR.size()) && k >= 1 && k < int(OBJECTTAKE_ARR[size_t(n)].size()))
                count += OBJECTTAKE_ARR[size_t(n)][size_t(k)] == 1;
        }
    }
    // The test for zero keeps an item whose page lists nothing from being removed at the first
    // pick-up.
    if (count != 0 && count == total && GME_IN_WIN_ARR.is_array() && f < int(GME_IN_WIN_ARR.size()) &&
        GME_IN_WIN_ARR[size_t(f)].is_number())
        OBJECT_SPLICE_FUN(GME_IN_WIN_ARR[size_t(f)].get<int>());
}

}  // namespace vm
