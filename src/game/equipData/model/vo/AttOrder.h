#pragma once
#include <utility>
#include <vector>

#include "game/att/AttConst.h"
#include "game/att/model/vo/KeyValueVo.h"

// Records that carry an attribute (and more) put into the attributes' display order, each
// taking its extra fields along: `kv(record)` gives the (attribute, value) it is sorted by.
template <class T, class Kv>
std::vector<T> sortByAttOrder(std::vector<T> records, Kv kv) {
    std::vector<KeyValueVo> keys;
    keys.reserve(records.size());
    for (const T& r : records) {
        keys.push_back(kv(r));
    }
    std::vector<T> sorted;
    sorted.reserve(records.size());
    std::vector<bool> taken(records.size(), false);
    for (const KeyValueVo& key : AttConst::sortAttList(keys)) {
        for (size_t i = 0; i < records.size(); ++i) {
            if (!taken[i] && keys[i] == key) {
                taken[i] = true;
                sorted.push_back(std::move(records[i]));
                break;
            }
        }
    }
    return sorted;
}
