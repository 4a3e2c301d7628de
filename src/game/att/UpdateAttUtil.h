#pragma once
#include <cstdint>
#include <string>
#include <variant>

class AttRecord;

// An attribute value as the server sends it: a number, or a text (the names).
using AttValue = std::variant<int64_t, std::string>;

// Applies the server's attribute entries to actor records, by the dispatch columns of the
// attribute table.
namespace UpdateAttUtil {

// Calls the record's setter of the attribute with the value converted, when the record has
// that setter. An attribute without a setter, or a value of the wrong kind for it, is logged
// and skipped.
void updateAtt(AttRecord& cusVo, int64_t cusType, const AttValue& cusValue);

} // namespace UpdateAttUtil
