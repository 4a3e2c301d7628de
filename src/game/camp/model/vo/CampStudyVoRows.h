/*
 * Turns a row's list fields into vectors in table order for both academy constructors.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/global/ConfigView.h"
#include "game/att/model/vo/KeyValueVo.h"

// The list fields the two academy tables share.
namespace CampStudyVoRows {

// The loop condition tests the list, so a missing field gives an empty vector. Config lists count
// from 1, hence the bounds.
inline std::vector<int64_t> idList(const cfg::View& row, std::string_view field) {
    std::vector<int64_t> ids;
    const cfg::View list = row.getTable(field);
    for (size_t i = 1; list && i <= list.size(); ++i) {
        ids.push_back(list.getInt(static_cast<int64_t>(i)));
    }
    return ids;
}

// Rows of { attribute id, value }.
inline std::vector<KeyValueVo> attrList(const cfg::View& row) {
    std::vector<KeyValueVo> attrs;
    const cfg::View list = row.getTable("attr");
    for (size_t i = 1; list && i <= list.size(); ++i) {
        const cfg::View e = list.getTable(static_cast<int64_t>(i));
        // { { 3, 100 }, { 4, 50 } } becomes the pairs (3, 100) and (4, 50).
        attrs.emplace_back(e.getInt(1), e.getInt(2));
    }
    return attrs;
}

} // namespace CampStudyVoRows
