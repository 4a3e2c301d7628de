/*
 * Adds the base hit player and its pet counterpart to the registry that the caller passes in.
 */
#include "game/fight/players/hitPlayers/HitPlayerList.h"

#include "game/fight/players/BaseHitPlayer.h"
#include "game/fight/players/PetBaseHitPlayer.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

void registerHitPlayers(FightPlayerClassRegistry& players) {
    players.add<BaseHitPlayer>();
    players.add<PetBaseHitPlayer>();
}
