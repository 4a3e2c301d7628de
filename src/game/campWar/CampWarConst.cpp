/*
 * Turns an award kind into its caption: three kinds look up a language text on each call, one is a
 * fixed literal, and an unknown kind gives an empty string.
 */
#include "game/campWar/CampWarConst.h"

#include "core/utils/LanguageUtil.h"

namespace CampWarConst {

std::string AwardViewTypeStr(int awardViewType) {
    switch (awardViewType) {
    case AwardViewType::Attend: return LanguageUtil::getLanguage(20077);
    case AwardViewType::Mvp: return "Mvp";
    case AwardViewType::Rank: return LanguageUtil::getLanguage(20076);
    case AwardViewType::Score: return LanguageUtil::getLanguage(10301);
    default: return {};
    }
}

} // namespace CampWarConst
