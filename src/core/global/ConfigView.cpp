/*
 * Reads typed values out of a configuration table and reports a wrong type together with its
 * position. Each getter looks the value up through get and hands the pointer to a helper such as
 * intOf, which turns null into the default and raises an error for a wrong kind. Nested views
 * carry a growing path, so an error deep inside still names the whole way from the root table.
 */
#include "core/global/ConfigView.h"

#include "core/common/ScriptError.h"
#include "core/utils/NumberText.h"

namespace cfg {

namespace {

// Never returns, so the helpers can read the value straight after their check.
[[noreturn]] void wrongKind(const std::string& at, const char* expected, const Value& v) {
    error(at + ": expected " + expected + ", found " + kindName(v.kind()));
}

// Built by appending: GCC 12 sees a false overlap in "literal" + string at -O3.
std::string fieldPath(std::string_view field) {
    std::string out(1, '.');
    out += field;
    return out;
}
std::string keyPath(int64_t key) {
    std::string out(1, '[');
    out += numberToText(key);
    out += ']';
    return out;
}

} // namespace

std::string View::where(std::string_view field) const { return std::string(mName) + mPath + fieldPath(field); }
std::string View::where(int64_t key) const { return std::string(mName) + mPath + keyPath(key); }

int64_t View::intOf(const Value* v, const std::string& at) const {
    if (!v) {
        return 0;
    }
    if (!v->isInt()) {
        wrongKind(at, "integer", *v);
    }
    return v->intValue();
}

double View::realOf(const Value* v, const std::string& at) const {
    if (!v) {
        return 0;
    }
    // Tested before isReal, so integer 3 comes back as 3.0 without reaching the error.
    if (v->isInt()) {
        return static_cast<double>(v->intValue());
    }
    if (!v->isReal()) {
        wrongKind(at, "real", *v);
    }
    return v->realValue();
}

std::string_view View::stringOf(const Value* v, const std::string& at) const {
    if (!v) {
        return {};
    }
    if (!v->isString()) {
        wrongKind(at, "string", *v);
    }
    return v->stringValue();
}

// A null value gives a view that tests false. Test it before reading, because get goes straight
// through mTable.
View View::tableOf(const Value* v, std::string path) const {
    if (!v) {
        return {};
    }
    if (!v->isTable()) {
        wrongKind(std::string(mName) + path, "table", *v);
    }
    return View(&v->tableValue(), mName, std::move(path));
}

// The message is built only for a value of the wrong kind.
int64_t View::getInt(std::string_view field) const {
    const Value* v = get(field);
    // A null v goes to intOf with an empty location, which is not used on that path.
    return v && v->isInt() ? v->intValue() : intOf(v, v ? where(field) : std::string());
}
int64_t View::getInt(int64_t key) const {
    const Value* v = get(key);
    return v && v->isInt() ? v->intValue() : intOf(v, v ? where(key) : std::string());
}
double View::getReal(std::string_view field) const {
    const Value* v = get(field);
    return realOf(v, v && !v->isNumber() ? where(field) : std::string());
}
double View::getReal(int64_t key) const {
    const Value* v = get(key);
    return realOf(v, v && !v->isNumber() ? where(key) : std::string());
}
std::string_view View::getString(std::string_view field) const {
    const Value* v = get(field);
    return stringOf(v, v && !v->isString() ? where(field) : std::string());
}
std::string_view View::getString(int64_t key) const {
    const Value* v = get(key);
    return stringOf(v, v && !v->isString() ? where(key) : std::string());
}
// The path is needed even without an error, as the child view keeps it: "[1001]" plus ".sex".
View View::getTable(std::string_view field) const { return tableOf(get(field), mPath + fieldPath(field)); }
View View::getTable(int64_t key) const { return tableOf(get(key), mPath + keyPath(key)); }

} // namespace cfg
