#pragma once
#include <cstdint>
#include <vector>

#include "core/global/ConfigView.h"

namespace cfg {

// The integer keys of a table, list positions included, rising: a map keyed by numbers (with
// gaps, key 0, a first key above 1) is read by them, not walked as a list.
std::vector<int64_t> integerKeys(const View& table);

} // namespace cfg
