#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/utils/StringUtil.h"

// The texts of the language table ("language": id to a row whose `string` is the text).
namespace LanguageUtil {

// The text of the row with its placeholders filled by `substitute` from the values. A missing
// text is never an error: no id, id 0 and an id without a row each give a fallback text that
// shows the fault on screen.
std::string getLanguageArgs(std::optional<int64_t> id, std::span<const ExtendString::SubstituteArg> values);
template <class... Args>
std::string getLanguage(std::optional<int64_t> id, const Args&... values) {
    if constexpr (sizeof...(Args) == 0) {
        return getLanguageArgs(id, {});
    } else {
        const ExtendString::SubstituteArg list[] = {ExtendString::SubstituteArg(values)...};
        return getLanguageArgs(id, list);
    }
}

} // namespace LanguageUtil
