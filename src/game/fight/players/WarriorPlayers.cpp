#include "game/fight/players/WarriorPlayers.h"

#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/players/attackPlayers/AttackPlayer_1052.h"
#include "game/fight/players/hitPlayers/HitPlayer_1053.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

void registerWarriorPlayers(FightPlayerClassRegistry& players, PlayerDefine& define) {
    // Whirlwind, its rune 2 and their second hits.
    players.add<AttackPlayer_1052>();
    players.add("AttackPlayer_1054", "AttackPlayer_1052", AttackSettings{});
    players.add<HitPlayer_1053>();
    players.add("HitPlayer_1055", "HitPlayer_1053", HitSettings{.hitEffectId = 1045});

    // A second stage is a settlement, not a cast: no attack side.
    auto& rows = define.Players;
    rows[1052] = {"1052", ""};
    rows[1054] = {"1054", ""};
    rows[1053] = {"0", "1053"};
    rows[1055] = {"0", "1055"};
}
