#pragma once
#include <cstdint>

// The current scene's record, as far as its readers use it: the scene id.
struct SceneBaseVo {
    int64_t tid = 0;
    int64_t getTid() const { return tid; }
};
