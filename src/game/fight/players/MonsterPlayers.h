#pragma once

class FightPlayerClassRegistry;
class PlayerDefine;

// The attack players of monster and boss skills: their classes, their setting lines and the
// rows that lead each skill id to its class. The hit players of the same skills join here too.
void registerMonsterPlayers(FightPlayerClassRegistry& players, PlayerDefine& define);
