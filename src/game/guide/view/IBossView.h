#pragma once
#include <cstdint>
#include <optional>

#include "engine/scene/Geometry.h"

// What the tutorial asks of the boss hub window ("BossView").
class IBossView {
public:
    // The screen position of the personal-boss entry with that index on the hub's boss stage;
    // none while that stage is not active.
    virtual std::optional<engine::Vector2> getSingblBossItemScreenPosition(int64_t index) const = 0;

protected:
    ~IBossView() = default;
};
