#pragma once

class FightPlayerClassRegistry;
class PlayerDefine;

// The players of the skills of no character class: the bare hand, the one-versus-many
// transformation, the faction-war towers and machine; with their rows of `PlayerDefine`.
void registerFactionWarPlayers(FightPlayerClassRegistry& players, PlayerDefine& define);
