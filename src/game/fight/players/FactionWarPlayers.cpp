/*
 * Fills two tables in one call: the registry from which skill players are made by class name, and
 * the rows of `PlayerDefine`, keyed by skill id. Each id gets a registered hit player, and 602016
 * and 602017 get an attack player as well; the rows must agree with those registrations.
 */
#include "game/fight/players/FactionWarPlayers.h"

#include <string>

#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/players/attackPlayers/AttackPlayer_602016.h"
#include "game/fight/players/hitPlayers/HitPlayer_3060.h"
#include "game/fight/players/hitPlayers/HitPlayer_4010.h"
#include "game/fight/players/hitPlayers/HitPlayer_602001.h"
#include "game/fight/players/hitPlayers/HitPlayer_602016.h"
#include "game/fight/players/hitPlayers/HitPlayer_602017.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

void registerFactionWarPlayers(FightPlayerClassRegistry& players, PlayerDefine& define) {
    // Bare hand and the one-versus-many transformation.
    players.add<HitPlayer_3060>();
    players.add<HitPlayer_4010>();
    // The towers: the dragon tower repeats the arrow tower.
    players.add<HitPlayer_602001>();
    // No class of its own: the second name is registered on the first one's class with default
    // settings.
    players.add("HitPlayer_602002", "HitPlayer_602001", HitSettings{});
    // The machine: its two attack players are one.
    players.add<AttackPlayer_602016>();
    players.add("AttackPlayer_602017", "AttackPlayer_602016", AttackSettings{});
    players.add<HitPlayer_602016>();
    players.add<HitPlayer_602017>();

    auto& rows = define.Players;
    // These ids have no attack player, so the first name stays empty.
    for (int64_t id : {3060, 4010, 602001, 602002}) {
        rows[id] = {"", std::to_string(id)};
    }
    // Both sides are registered for these two, so both names are filled.
    for (int64_t id : {602016, 602017}) {
        rows[id] = {std::to_string(id), std::to_string(id)};
    }
}
