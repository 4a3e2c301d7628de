#pragma once
#include <cstdint>
#include <vector>

// The main window's decisions, apart from its widgets.
namespace AsynOneVsOneEnterRules {

// Chest i stands at 41 + 95 × (i − 1) along a bar of 427.
inline constexpr double kFirstStep = 41;
inline constexpr double kStep = 95;
inline constexpr double kBarHeight = 427;

// One chest as the bar sees it.
struct Chest {
    int64_t attendNum = 0;
    bool canGet = false;
};
// How far the bar is filled, in bar units: every claimable chest's step, and the part of the
// first unclaimable chest's step that today's fights cover since the chest before it.
double attendFill(const std::vector<Chest>& chests, int64_t todayFights);

enum class Challenge { Nothing, Fight, Buy };
// A challenge click: nothing without a panel or an opponent in the slot; a fight with a free
// attempt or a ticket; else the purchase window for that opponent.
Challenge challengeOf(bool hasPanel, bool slotFilled, int64_t attemptsLeft, int64_t tickets);

} // namespace AsynOneVsOneEnterRules
