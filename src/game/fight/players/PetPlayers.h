#pragma once

class FightPlayerClassRegistry;
class PlayerDefine;

// The pets' skill players, one line each, every line after the member it names as base, and
// the rows of `PlayerDefine` that name them: each pet skill its own member on each side that
// has one, the base on the other (the second stage of the white tiger's skill casts nothing).
void registerPetPlayers(FightPlayerClassRegistry& players, PlayerDefine& define);
