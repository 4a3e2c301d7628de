#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "core/global/ConfigView.h"

namespace cfg {

// A row of another table, written in a cell as a two-element list {"table_name", key}.
struct TableLink {
    std::string table;
    int64_t key = 0;
    auto operator<=>(const TableLink&) const = default;
    // "{dig_boss_show, 3}", for messages.
    std::string text() const;
};

// The link a two-element list holds; none for anything else (a null view, another length, a
// name that is no text or a key that is no integer).
std::optional<TableLink> readTableLink(const View& list);

} // namespace cfg
