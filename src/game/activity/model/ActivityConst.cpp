#include "game/activity/model/ActivityConst.h"

#include "core/utils/LanguageUtil.h"

namespace ActivityConst {

std::optional<std::string> getSubStateStr(int64_t subState) {
    switch (subState) {
    case LimitSubState::None: return LanguageUtil::getLanguage(14033);
    case LimitSubState::SignUp: return LanguageUtil::getLanguage(10356);
    case LimitSubState::JingCai: return LanguageUtil::getLanguage(10357);
    case LimitSubState::Fight: return LanguageUtil::getLanguage(10358);
    default: return std::nullopt;
    }
}

} // namespace ActivityConst
