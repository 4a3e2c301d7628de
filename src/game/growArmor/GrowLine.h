#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/global/ConfigView.h"
#include "game/att/model/vo/KeyValueVo.h"

// What the armour and shield growth lines read alike: attribute lists {type, val}, lists of
// texts, and level texts {lv, dec}. Their level and star rows hold totals, never increments.
namespace GrowLine {

// Plain and special attributes, summed by attribute id.
struct AttrSums {
    std::map<int64_t, int64_t> plain;
    std::map<int64_t, int64_t> special;
};

std::vector<KeyValueVo> readAttrList(const cfg::View& list);
std::vector<std::string> readTextList(const cfg::View& list);
// The level texts of a skill row's `upgrade` list, by level.
std::map<int64_t, std::string> readUpgradeTexts(const cfg::View& upgrade);
// Adds the list's values by attribute id.
void addAttrs(std::map<int64_t, int64_t>& sums, const std::vector<KeyValueVo>& list);

// The key of a level row and of a star row.
constexpr int64_t levelKey(int64_t owner, int64_t level) { return owner * 1000 + level; }
constexpr int64_t starKey(int64_t owner, int64_t star) { return owner * 100 + star; }

} // namespace GrowLine
