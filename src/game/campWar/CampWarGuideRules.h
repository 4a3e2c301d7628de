#pragma once
#include <cstdint>
#include <optional>

#include "engine/math/Vector2.h"

// Which objective the war's guide marks on the scene map, from plain inputs.
namespace CampWarGuideRules {

struct Gate {
    bool isAlive = true;
    bool preIsAlive = true;
    engine::Vector2 pos;
};

struct Input {
    int state = 0;
    // The own battle side: 1 to 3 attack, 4 defends.
    int64_t battleCamp = 0;
    // The gate whose id is the own side (the first stage's own gate), gates 4 and 5, as the
    // gate list holds them; none when the list lacks them.
    std::optional<Gate> ownGate;
    std::optional<Gate> gate4;
    std::optional<Gate> gate5;
    // Row 24's position, when the element table has the row.
    std::optional<engine::Vector2> tower;
};

struct Mark {
    engine::Vector2 pos;
    int64_t effectId = 0;
    int target = 0;
};

// The map effects of the mark.
inline constexpr int64_t kAttackGateEffect = 8301;
inline constexpr int64_t kAttackTowerEffect = 8303;
inline constexpr int64_t kDefendGateEffect = 8201;
inline constexpr int64_t kDefendTowerEffect = 8203;

// The first stage's and the second stage's mark; none in the other stages and where a gate or
// the tower the choice needs is missing (the guide target then stays as it was).
std::optional<Mark> chooseMark(const Input& in);

} // namespace CampWarGuideRules
