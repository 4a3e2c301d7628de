/*
 * Reads single typed fields out of a server table. `fieldOf` asserts that the record is a table
 * and fetches the value; the readers turn nil into an empty optional and assert the type of the
 * rest.
 */
#include "game/role/ServerRecord.h"

#include "core/common/ScriptError.h"

namespace ServerRecord {

namespace {

const DynValue& fieldOf(const DynValue& record, std::string_view field) {
    GAME_ASSERT(record.isTable(), "a server record is a table");
    return record.tableValue()->get(std::string(field));
}

} // namespace

// A field that holds 0 is returned as 0, distinct from a missing one.
std::optional<int64_t> intField(const DynValue& record, std::string_view field) {
    const DynValue& v = fieldOf(record, field);
    if (v.isNil()) {
        return std::nullopt;
    }
    GAME_ASSERT(v.isInt(), std::string("the field ") + std::string(field) + " is not a whole number");
    return v.intValue();
}

std::optional<std::string> textField(const DynValue& record, std::string_view field) {
    const DynValue& v = fieldOf(record, field);
    if (v.isNil()) {
        return std::nullopt;
    }
    GAME_ASSERT(v.isString(), std::string("the field ") + std::string(field) + " is not a text");
    return v.stringValue();
}

} // namespace ServerRecord
