#pragma once
#include <string>

// One line of a scripted exchange: spoken by the NPC, or by the own character.
struct DialogLine {
    bool isNpc = false;
    std::string context;
};
