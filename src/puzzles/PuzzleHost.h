#pragma once
// What a puzzle inside a zoom view needs of the level that runs it: the runtime (timers, tweens,
// the stage), the input lock, the hit flags, the panel's item removal, the Down button's sub-view
// and a lifetime that ends the puzzle's callbacks with the level. The level engine is the host.
#include "platform/runtime.h"

namespace vm {

class PuzzleHost {
public:
    virtual ~PuzzleHost() = default;
    virtual Runtime& runtime() = 0;
    virtual void lockInput() = 0;    // the level's DisabledFunc
    virtual void unlockInput() = 0;  // the level's EnabledFunc
    virtual bool hitFlag(int h) const = 0;
    virtual void setHitFlag(int h) = 0;
    virtual void spendItem(int item) = 0;  // OBJECT_SPLICE_FUN
    virtual void clearDownClip() = 0;      // DOWN_CLIP cleared, DOWN_PRESS false
    virtual LifeToken lifeToken() const = 0;
};

}  // namespace vm
