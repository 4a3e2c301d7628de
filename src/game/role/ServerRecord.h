#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/utils/DynTable.h"

// Fields of a server record handed over as a table: a missing field is absent.
namespace ServerRecord {

std::optional<int64_t> intField(const DynValue& record, std::string_view field);
std::optional<std::string> textField(const DynValue& record, std::string_view field);

} // namespace ServerRecord
