#pragma once
#include <cstdint>

#include "core/common/Lifetime.h"

class BossBaseVo;

// What the hub's model reads of a boss mode for its watch list and its names. The mode
// managers answer it; the mode registry (`BossUtil`) finds them for the hub's model.
class IBossModeStates {
public:
    virtual int64_t getBossStateCd(int64_t tid) const = 0;
    virtual uint64_t getBossStateVersion() const = 0;
    virtual const BossBaseVo* getBossBaseVo(int64_t tid) const = 0;
    // The mode manager's own lifetime.
    virtual LifetimeToken lifetimeToken() const = 0;

protected:
    ~IBossModeStates() = default;
};
