/*
 * Chooses the single objective to mark on the war's scene map from plain values, touching no game
 * state. chooseMark picks the rule by stage, and each rule walks its targets in order, taking the
 * first that still stands and falling back to the tower. A missing gate or tower ends the walk
 * with no mark.
 */
#include "game/campWar/CampWarGuideRules.h"

#include "game/campWar/CampWarConst.h"

namespace CampWarGuideRules {

namespace {
namespace State = CampWarConst::State;
namespace Target = CampWarConst::GuideTarget;

std::optional<Mark> step1(const Input& in) {
    // Unknown is not the same as fallen: without the gate's record the tower is not marked either.
    if (!in.ownGate) {
        return std::nullopt;
    }
    if (in.ownGate->isAlive) {
        return Mark{in.ownGate->pos, kAttackGateEffect, Target::One};
    }
    if (in.tower) {
        return Mark{*in.tower, kAttackTowerEffect, Target::Two};
    }
    return std::nullopt;
}

// A second-stage gate counts only once two reports in a row have it standing.
bool standing(const Gate& g) { return g.isAlive && g.preIsAlive; }

std::optional<Mark> step2(const Input& in) {
    if (!in.gate4) {
        return std::nullopt;
    }
    // Every side other than 4 is treated as an attacker.
    const bool defender = in.battleCamp == CampWarConst::WarCamp::Camp_4;
    const int64_t gateEffect = defender ? kDefendGateEffect : kAttackGateEffect;
    if (standing(*in.gate4)) {
        return Mark{in.gate4->pos, gateEffect, defender ? Target::Six : Target::Three};
    }
    // The final gate unknown: nothing is marked rather than skipping to the tower.
    if (!in.gate5) {
        return std::nullopt;
    }
    // With side 4, gate 4 down and gate 5 standing, the mark is effect 8201 with Target::Seven.
    if (standing(*in.gate5)) {
        return Mark{in.gate5->pos, gateEffect, defender ? Target::Seven : Target::Four};
    }
    if (in.tower) {
        return Mark{*in.tower, defender ? kDefendTowerEffect : kAttackTowerEffect,
                    defender ? Target::Eight : Target::Five};
    }
    return std::nullopt;
}
} // namespace

std::optional<Mark> chooseMark(const Input& in) {
    switch (in.state) {
    case State::Step_1: return step1(in);
    case State::Step_2: return step2(in);
    default: return std::nullopt;
    }
}

} // namespace CampWarGuideRules
