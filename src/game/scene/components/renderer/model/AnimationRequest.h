#pragma once
#include <string>

#include "core/common/OwnerCallBack.h"
#include "game/scene/ActionConst.h"

// What a renderer component is asked to play. A one-shot animation calls back when it ends;
// a callback made with a context that is gone by then is not called.
struct AnimationRequest {
    std::string animation;
    int priority = ActionConst::AnimationProprity::BASE;
    bool loop = false;
    // Loads the animation at once; headless every animation is there with its file.
    bool sync = true;
    OwnerCallBack callBack;
    // Blends in from what played before over `fadeTime` seconds; starts `startTime` seconds in.
    bool needMix = false;
    double fadeTime = 0;
    double startTime = 0;
};
