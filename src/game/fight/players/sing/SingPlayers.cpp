/*
 * Enters the sing family's single class into the registry passed in.
 */
#include "game/fight/players/sing/SingPlayers.h"

#include "game/fight/players/sing/SingSkill_602019.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

void registerSingPlayers(FightPlayerClassRegistry& players) { players.add<SingSkill_602019>(); }
