/*
 * Reads the config lists that the growth lines share into plain containers and sums attribute
 * lists by id. Config lists count from 1, and an absent list gives an empty result.
 */
#include "game/growArmor/GrowLine.h"

namespace GrowLine {

std::vector<KeyValueVo> readAttrList(const cfg::View& list) {
    std::vector<KeyValueVo> out;
    for (size_t i = 1; list && i <= list.size(); ++i) {
        cfg::View e = list.getTable(int64_t(i));
        out.emplace_back(e.getInt("type"), e.getInt("val"));
    }
    return out;
}

std::vector<std::string> readTextList(const cfg::View& list) {
    std::vector<std::string> out;
    for (size_t i = 1; list && i <= list.size(); ++i) {
        out.emplace_back(list.getString(int64_t(i)));
    }
    return out;
}

std::map<int64_t, std::string> readUpgradeTexts(const cfg::View& upgrade) {
    std::map<int64_t, std::string> out;
    for (size_t i = 1; upgrade && i <= upgrade.size(); ++i) {
        cfg::View e = upgrade.getTable(int64_t(i));
        // A level listed twice keeps its first text, since emplace does not overwrite.
        out.emplace(e.getInt("lv"), std::string(e.getString("dec")));
    }
    return out;
}

void addAttrs(std::map<int64_t, int64_t>& sums, const std::vector<KeyValueVo>& list) {
    for (const KeyValueVo& a : list) {
        // An id not seen before starts from 0, so repeated ids add up.
        sums[a.getKey()] += a.getValue();
    }
}

} // namespace GrowLine
