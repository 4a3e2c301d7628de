#pragma once

class FightPlayerClassRegistry;

// The sing family's members, one line each.
void registerSingPlayers(FightPlayerClassRegistry& players);
