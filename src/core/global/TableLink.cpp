/*
 * Turns table links into message text and reads them out of two-element config lists, refusing
 * other shapes.
 */
#include "core/global/TableLink.h"

#include "core/utils/NumberText.h"

namespace cfg {

std::string TableLink::text() const {
    std::string out = "{";
    out += table;
    out += ", ";
    out += numberToText(key);
    out += '}';
    return out;
}

std::optional<TableLink> readTableLink(const View& list) {
    if (!list || !list.isList() || list.size() != 2) {
        return std::nullopt;
    }
    // Elements count from 1; the size test above guarantees that both positions exist.
    const Value* name = list.get(int64_t(1));
    const Value* key = list.get(int64_t(2));
    if (!name->isString() || !key->isInt()) {
        return std::nullopt;
    }
    return TableLink{std::string(name->stringValue()), key->intValue()};
}

} // namespace cfg
