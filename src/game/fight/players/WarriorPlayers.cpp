#include "game/fight/players/WarriorPlayers.h"

#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/players/attackPlayers/AttackPlayer_101.h"
#include "game/fight/players/attackPlayers/AttackPlayer_1022.h"
#include "game/fight/players/attackPlayers/AttackPlayer_1031.h"
#include "game/fight/players/attackPlayers/AttackPlayer_1042.h"
#include "game/fight/players/attackPlayers/AttackPlayer_1044.h"
#include "game/fight/players/attackPlayers/AttackPlayer_1052.h"
#include "game/fight/players/hitPlayers/HitPlayer_101.h"
#include "game/fight/players/hitPlayers/HitPlayer_1022.h"
#include "game/fight/players/hitPlayers/HitPlayer_1031.h"
#include "game/fight/players/hitPlayers/HitPlayer_1032.h"
#include "game/fight/players/hitPlayers/HitPlayer_1043.h"
#include "game/fight/players/hitPlayers/HitPlayer_1053.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

void registerWarriorPlayers(FightPlayerClassRegistry& players, PlayerDefine& define) {
    // Normal attacks (every one of the career plays as key 101).
    players.add<AttackPlayer_101>();
    players.add<HitPlayer_101>();
    // Fire-dragon strike.
    players.add<AttackPlayer_1022>();
    players.add("AttackPlayer_1024", "AttackPlayer_1022", AttackSettings{.effectId = 0, .effectUpId = 0});
    players.add<HitPlayer_1022>();
    players.add("HitPlayer_1024", "HitPlayer_1022", HitSettings{.hitEffectId = 1023});
    // Heavy strike.
    players.add<AttackPlayer_1031>();
    players.add("AttackPlayer_1032", "AttackPlayer_1031", AttackSettings{.effectId = 1034, .effectUpId = 1038});
    players.add<HitPlayer_1031>();
    players.add<HitPlayer_1032>();
    // Jump slash and its second hits.
    players.add<AttackPlayer_1042>();
    players.add<AttackPlayer_1044>();
    players.add<HitPlayer_1043>();
    players.add("HitPlayer_1045", "HitPlayer_1043", HitSettings{.hitEffectId = 1061});
    // Whirlwind and its second hits.
    players.add<AttackPlayer_1052>();
    players.add("AttackPlayer_1054", "AttackPlayer_1052", AttackSettings{});
    players.add<HitPlayer_1053>();
    players.add("HitPlayer_1055", "HitPlayer_1053", HitSettings{.hitEffectId = 1045});

    // A second stage is a settlement, not a cast: no attack side. The jump slash and the
    // whirlwind have no hit of their own (their second stages hit).
    auto& rows = define.Players;
    rows[101] = {"101", "101"};
    for (int64_t id : {1022, 1024, 1031, 1032}) {
        rows[id] = {std::to_string(id), std::to_string(id)};
    }
    for (int64_t id : {1042, 1044, 1052, 1054}) {
        rows[id] = {std::to_string(id), ""};
    }
    for (int64_t id : {1043, 1045, 1053, 1055}) {
        rows[id] = {"0", std::to_string(id)};
    }
}
