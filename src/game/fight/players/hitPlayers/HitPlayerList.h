#pragma once

class FightPlayerClassRegistry;

// The hit players of the fight folder, one line each.
void registerHitPlayers(FightPlayerClassRegistry& players);
