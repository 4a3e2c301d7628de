#pragma once

class FightPlayerClassRegistry;
class PlayerDefine;

// The mage's skill players, one line each, every line after the base it names; and the rows of
// the skills they present.
void registerMagePlayers(FightPlayerClassRegistry& players, PlayerDefine& define);
