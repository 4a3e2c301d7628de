#pragma once
#include <array>
#include <cstdint>

// Which hand of a warrior strikes at each normal-attack position (1 to 6), on foot and riding,
// and whether the left hand's effect entry becomes entry x 100 + 1. Read by the normal attack's
// cast effects, its hit player's weapon and the sound choice alike.
namespace WarriorHands {

struct Row {
    bool rightOnFoot;
    bool rightRiding;
    bool leftOnFoot;
    bool leftRiding;
    // The left hand strikes only when the right one holds no weapon.
    bool leftOnlyWithoutRight;
    bool leftFormOnFoot;
    bool leftFormRiding;
};

inline constexpr std::array<Row, 6> Table{{
    {true, true, false, false, false, false, false},
    {true, true, true, true, true, false, false},
    {true, false, true, true, false, true, false},
    {true, true, true, false, false, true, true},
    {true, false, true, true, false, true, false},
    {true, true, false, true, false, true, true},
}};

// A hand strikes only with a weapon in it (id above 0); none strikes outside positions 1 to 6.
constexpr bool rightStrikes(int n, bool riding, int64_t right) {
    if (n < 1 || n > 6 || right <= 0) {
        return false;
    }
    const Row& r = Table[static_cast<size_t>(n - 1)];
    return riding ? r.rightRiding : r.rightOnFoot;
}

constexpr bool leftStrikes(int n, bool riding, int64_t right, int64_t left) {
    if (n < 1 || n > 6 || left <= 0) {
        return false;
    }
    const Row& r = Table[static_cast<size_t>(n - 1)];
    if (r.leftOnlyWithoutRight && right > 0) {
        return false;
    }
    return riding ? r.leftRiding : r.leftOnFoot;
}

// The left hand's effect id from its entry; an entry of 0 stays 0.
constexpr int64_t leftEffect(int n, bool riding, int64_t entry) {
    if (n < 1 || n > 6 || entry == 0) {
        return entry;
    }
    const Row& r = Table[static_cast<size_t>(n - 1)];
    return (riding ? r.leftFormRiding : r.leftFormOnFoot) ? entry * 100 + 1 : entry;
}

} // namespace WarriorHands
