/*
 * Offers flag arithmetic, a resource lookup through the current AppContext, and font markup.
 */
#include "core/utils/Utility.h"

#include "core/common/AppContext.h"
#include "engine/Engine.h"

namespace flag {

// The remainder drops the higher bits: 6 % 4 = 2 shows flag 2 set, 5 % 4 = 1 shows it clear. A
// zero `f` stops before the division.
bool test(int64_t set, int64_t f) { return f > 0 && set % (2 * f) >= f; }

int64_t set(int64_t s, int64_t f) { return test(s, f) ? s : s + f; }

int64_t clear(int64_t s, int64_t f) { return test(s, f) ? s - f : s; }

} // namespace flag

bool isFileExists(std::string_view path) { return AppContext::current().engine().files().isResFile(path); }

std::string getFontStringByStyle(std::string_view style, std::string_view text) {
    std::string out = "<font style = '";
    out += style;
    out += "' >";
    out += text;
    out += "</font>";
    return out;
}
