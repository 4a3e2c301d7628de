#pragma once

class FightPlayerClassRegistry;
class PlayerDefine;

// The gunner's skill players, one line each, every line after the base it names; and the rows
// of the skills they present.
void registerGunnerPlayers(FightPlayerClassRegistry& players, PlayerDefine& define);
