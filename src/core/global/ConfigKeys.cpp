/*
 * Gathers the integer keys of a table into one sorted vector, which is empty for an empty view.
 */
#include "core/global/ConfigKeys.h"

#include <algorithm>

namespace cfg {

std::vector<int64_t> integerKeys(const View& table) {
    std::vector<int64_t> keys;
    if (!table) {
        return keys;
    }
    for (size_t i = 0; i < table.table()->list().size(); ++i) {
        keys.push_back(int64_t(i + 1));
    }
    for (const IntEntry& e : table.table()->intEntries()) {
        keys.push_back(e.key);
    }
    // List positions 1 and 2 followed by entry keys 10 and 0 become 0, 1, 2, 10.
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace cfg
