// libFuzzer target for the table-file parser: any text either parses into a tree whose reals
// are finite, whose strings are UTF-8 and whose lookups find every entry, or fails with a line.
#include <utf8/core.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/global/ConfigParser.h"

namespace {

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

void walk(const cfg::Value& v) {
    switch (v.kind()) {
    case cfg::Kind::Real: check(std::isfinite(v.realValue())); break;
    case cfg::Kind::String: {
        std::string_view s = v.stringValue();
        check(utf8::is_valid(s.begin(), s.end()));
        break;
    }
    case cfg::Kind::Table: {
        const cfg::Table& t = v.tableValue();
        int64_t position = 0;
        for (const cfg::Value& e : t.list()) {
            check(t.find(++position) == &e);
            walk(e);
        }
        for (const cfg::IntEntry& e : t.intEntries()) {
            check(t.find(e.key) == &e.value);
            walk(e.value);
        }
        for (size_t i = 0; i < t.fieldCount(); ++i) {
            check(t.find(t.fieldName(i)) == &t.fieldValue(i));
            walk(t.fieldValue(i));
        }
        break;
    }
    case cfg::Kind::Int: break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cfg::ParseError error;
    auto doc = cfg::parseTableFile("config/fuzz", std::string(reinterpret_cast<const char*>(data), size), error);
    if (doc) {
        walk(doc->root());
    } else {
        check(error.line >= 1 && !error.message.empty());
    }
    return 0;
}
