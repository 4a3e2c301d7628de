#pragma once
#include <string_view>
#include <cstdint>
#include <vector>

#include "core/framework/Model.h"

// The factors by which the own combat power is compared with another, for one level.
struct FightComRange {
    int64_t lv = 0;
    double less = 0;
    double more = 0;
};

// The attribute model: the combat-power comparison ranges by level, read once from the table
// "recommed_fight_color" when the model is made.
class AttManager : public Model {
public:
    static constexpr std::string_view kModuleName = "AttManager";
    explicit AttManager(AppContext& ctx);

    void parseConfigData();
    // The range of the greatest level not above the own role's level; below every level, the
    // first. Null when the table has no rows.
    const FightComRange* getFightComRange() const;

private:
    std::vector<FightComRange> mFightComRangeList; // by ascending level
};
