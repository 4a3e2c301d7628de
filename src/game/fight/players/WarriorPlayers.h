#pragma once

class FightPlayerClassRegistry;
class PlayerDefine;

// The warrior's skill players and the rows of `PlayerDefine` that name them, one line each,
// every line after the member it names as base.
void registerWarriorPlayers(FightPlayerClassRegistry& players, PlayerDefine& define);
