#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/global/ConfigView.h"
#include "game/att/model/vo/KeyValueVo.h"

// Reading the columns of the figure tables.
namespace FigureRows {

// An attribute list ({type, val} entries) in row order.
inline std::vector<KeyValueVo> attList(const cfg::View& row, std::string_view field) {
    std::vector<KeyValueVo> out;
    if (cfg::View list = row.getTable(field)) {
        for (size_t i = 1; i <= list.size(); ++i) {
            const cfg::View entry = list.getTable(int64_t(i));
            out.emplace_back(entry.getInt("type"), entry.getInt("val"));
        }
    }
    return out;
}

// The same, by attribute id (stable among equal ids).
inline std::vector<KeyValueVo> sortedAttList(const cfg::View& row, std::string_view field) {
    std::vector<KeyValueVo> out = attList(row, field);
    std::stable_sort(out.begin(), out.end(),
                     [](const KeyValueVo& a, const KeyValueVo& b) { return a.getKey() < b.getKey(); });
    return out;
}

// An attribute list as a map by id; a later entry of an id replaces an earlier one.
inline std::map<int64_t, int64_t> attMap(const std::vector<KeyValueVo>& list) {
    std::map<int64_t, int64_t> out;
    for (const KeyValueVo& kv : list) {
        out[kv.getKey()] = kv.getValue();
    }
    return out;
}

// A list of whole numbers; a single number reads as a list of one.
inline std::vector<int64_t> numbers(const cfg::View& row, std::string_view field) {
    std::vector<int64_t> out;
    const cfg::Value* v = row.get(field);
    if (!v) {
        return out;
    }
    if (v->isTable()) {
        const cfg::View list = row.getTable(field);
        for (size_t i = 1; i <= list.size(); ++i) {
            out.push_back(list.getInt(int64_t(i)));
        }
    } else {
        out.push_back(row.getInt(field));
    }
    return out;
}

// The entry of a career (1, 2, 3) of a per-career list; none when the list is shorter.
template <class T>
std::optional<T> byCareer(const std::vector<T>& list, int career) {
    if (career < 1 || size_t(career) > list.size()) {
        return std::nullopt;
    }
    return list[size_t(career) - 1];
}

} // namespace FigureRows
