#include "game/fight/players/FactionWarPlayers.h"

#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

void registerFactionWarPlayers(FightPlayerClassRegistry& /*players*/, PlayerDefine& /*define*/) {}
