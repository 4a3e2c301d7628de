#pragma once

class FightPlayerClassRegistry;

// The attack family's members, one line each: `players.add<AttackPlayer_1042>();` for a class,
// `players.add("AttackPlayer_<id>", "BaseAttackPlayer", AttackSettings{...});` for a member
// that only sets constructor fields.
void registerAttackPlayers(FightPlayerClassRegistry& players);
