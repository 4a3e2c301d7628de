#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/framework/Model.h"

// The factors by which the own combat power is compared with another, for one level.
struct FightComRange {
    int64_t lv = 0;
    double less = 0;
    double more = 0;
};

// How an attribute is listed: the colours of its name and value, and its weight (heavier
// first).
struct AttShowRecord {
    std::string typeColor;
    std::string valueColor;
    int64_t sort = 0;
};

// The attribute model: the display records of `attr_cfg` and the combat-power comparison
// ranges of `recommed_fight_color` by level, both read once when the model is made.
class AttManager : public Model {
public:
    static constexpr std::string_view kModuleName = "AttManager";
    explicit AttManager(AppContext& ctx);

    void parseConfigData();
    // Of an id without an `attr_cfg` row: the first group's colours and weight 0, with one
    // warning per id.
    std::string getAttTypeColor(int64_t cusType) const;
    std::string getAttValueColor(int64_t cusType) const;
    int64_t getAttSort(int64_t cusType) const;
    // The range of the greatest level not above the own role's level; below every level, the
    // first. Null when the table has no rows.
    const FightComRange* getFightComRange() const;

private:
    const AttShowRecord& showRecord(int64_t cusType) const;

    std::unordered_map<int64_t, AttShowRecord> mAttShowDic;
    std::vector<FightComRange> mFightComRangeList; // by ascending level
    mutable std::unordered_set<int64_t> mWarned;
};
