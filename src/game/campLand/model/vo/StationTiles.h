#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/global/ConfigView.h"

// The list fields of the territory tables.
namespace StationTiles {

// Calls the visitor with every tile of a pos list. Tile numbers run through a whole table, so
// only a first row's (from 1) read as a list, the later rows' as a map.
template <class Visit>
void forEach(const cfg::View& pos, Visit visit) {
    if (!pos) {
        return;
    }
    if (pos.isList()) {
        for (size_t i = 1; i <= pos.size(); ++i) {
            visit(pos.getTable(int64_t(i)));
        }
        return;
    }
    for (const auto& entry : pos.table()->intEntries()) {
        visit(pos.getTable(entry.key));
    }
}

// A list of integers; empty when the field is missing.
inline std::vector<int64_t> ints(const cfg::View& row, std::string_view field) {
    std::vector<int64_t> out;
    const cfg::View list = row.getTable(field);
    for (size_t i = 1; list && i <= list.size(); ++i) {
        out.push_back(list.getInt(int64_t(i)));
    }
    return out;
}

} // namespace StationTiles
