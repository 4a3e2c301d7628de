#include "game/att/AttTable.h"

#include <unordered_map>

const AttRow* AttTable::find(int64_t id) {
    // Built once from the constant rows: attribute reports look ids up one entry at a time.
    static const std::unordered_map<int64_t, const AttRow*> index = [] {
        std::unordered_map<int64_t, const AttRow*> byId;
        for (const AttRow& row : kRows) {
            byId.emplace(row.id, &row);
        }
        return byId;
    }();
    auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}
