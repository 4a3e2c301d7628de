#pragma once
#include <cstdint>
#include <unordered_map>

#include "game/effect/EffectBaseVo.h"

// The effect layer's factory, as far as it is used so far: the records of the `effect`
// table by effect id, read whole on the first request.
class EffectManager {
public:
    // Nothing for an id the table lacks.
    const EffectBaseVo* getEffectBaseVo(int64_t id);

private:
    void parseConfig();

    std::unordered_map<int64_t, EffectBaseVo> mConfigDic;
    bool mParsed = false;
};
