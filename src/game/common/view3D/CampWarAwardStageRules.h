#pragma once
#include <optional>
#include <string_view>


// The choices of the war's reward-chest stage: which animation a chest plays and which effect
// it shows, by its kind (1..4: participation, MVP, rank, score) and award state.
namespace CampWarAwardStageRules {

inline constexpr int kKinds = 4;
// The award states as the reward service numbers them.
namespace AwardState {
inline constexpr int No = 0;
inline constexpr int Can = 1;
inline constexpr int Had = 2;
} // namespace AwardState
inline constexpr int kLockModel = 7944;

// The chest model of a kind; 0 outside 1..4.
constexpr int chestModel(int kind) {
    switch (kind) {
    case 1: return 7812;
    case 2: return 7810;
    case 3: return 7810;
    case 4: return 7812;
    default: return 0;
    }
}
// The MVP and score chests carry a lock while not claimable.
constexpr bool hasLock(int kind) { return kind == 2 || kind == 4; }

struct ChestAction {
    std::string_view chest;
    bool loop = false;
    // Empty: the lock plays nothing.
    std::string_view lock{};
    bool lockLoop = false;
};

// First matching case: a drop of a chest not yet claimed, an opening, then the resting state.
constexpr ChestAction chestAction(std::optional<int> state, bool drop, bool opening) {
    namespace S = AwardState;
    if (drop && state != S::Had) {
        return {"show02", false, "show02", false};
    }
    if (opening) {
        return {"open01", false};
    }
    if (state == S::No) {
        return {"ban01", true, "show01", true};
    }
    if (state == S::Can) {
        return {"show01", true};
    }
    return {"open02", true};
}

// The chest's effect, none for a locked chest at rest or one without a state.
constexpr std::optional<int> chestEffect(int kind, std::optional<int> state, bool drop, bool opening) {
    namespace S = AwardState;
    const bool gold = kind == 2 || kind == 3;
    if (state == S::Had) {
        return gold ? 10028 : 10024;
    }
    if (drop) {
        return gold ? 10025 : 10021;
    }
    if (opening) {
        return gold ? 10027 : 10023;
    }
    if (state == S::Can) {
        return gold ? 10026 : 10022;
    }
    return std::nullopt;
}

// The delay of a kind's drop in milliseconds: claimed chests at once, the others one after
// another.
constexpr int dropDelayMs(int kind, std::optional<int> state) {
    if (state == AwardState::Had) {
        return 0;
    }
    switch (kind) {
    case 2:
    case 3: return 1600;
    case 4: return 800;
    default: return 0;
    }
}

} // namespace CampWarAwardStageRules
