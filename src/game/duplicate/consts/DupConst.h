#pragma once

// The dungeon vocabulary.
namespace DupConst {

// How the player's combat power stands against a recommended one.
enum class RecommendFightState : int {
    Win = 1,   // shown green
    Fight = 2, // shown yellow
    Fail = 3,  // shown red
};

// Win when own x (1 - change) reaches the recommendation, Fail when own x (1 + change) stays
// below it, else Fight. The own combat power is 0 while the role's data is not there.
RecommendFightState getRecommendFightState(double recommendFight, double changeValue);

} // namespace DupConst
