/*
 * Passes text to the word filter of the current context's engine and numeral conversion to
 * ExtendMath, adding no logic of its own.
 */
#include "core/ui/UIUtil.h"

#include "core/common/AppContext.h"
#include "core/utils/MathUtil.h"
#include "engine/Engine.h"

std::string UIUtil::checkWords(std::string_view text) {
    return AppContext::current().engine().wordFilter().filter(text);
}

std::optional<std::string> UIUtil::toChineseNumber(double n) { return ExtendMath::toChineseNumber(n); }

std::optional<std::string> UIUtil::toChineseNumber(std::string_view numericText) {
    return ExtendMath::toChineseNumber(numericText);
}
