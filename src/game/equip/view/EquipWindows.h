#pragma once
#include <cstdint>

// What the forge controller hands the success pop-ups it opens; the pop-ups implement it.
class StrengthenSuitSuccessWindow {
public:
    virtual ~StrengthenSuitSuccessWindow() = default;
    // The master step just activated.
    virtual void setData(int64_t suitId) = 0;
};

class EvolutionBreakSuccessWindow {
public:
    virtual ~EvolutionBreakSuccessWindow() = default;
    // The group (1 armour, 2 weapons and jewellery) and the step it reached.
    virtual void setData(int group, int step) = 0;
};
