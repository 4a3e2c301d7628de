#include "game/fight/players/attackPlayers/AttackPlayers.h"

#include "game/fight/players/AttackSettings.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

// The skills' own members join here as their players land.
void registerAttackPlayers(FightPlayerClassRegistry&) {}
