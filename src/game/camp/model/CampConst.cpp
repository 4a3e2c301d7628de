#include "game/camp/model/CampConst.h"

#include "core/utils/LanguageUtil.h"

namespace CampConst {

std::string_view CampIcon(int64_t campId) {
    switch (campId) {
    case 1: return "camp_icon_1";
    case 2: return "camp_icon_2";
    case 3: return "camp_icon_3";
    default: return "camp_icon_0";
    }
}

CampNameForLog getCampNameForLog(int64_t campId) {
    switch (campId) {
    case 1: return {LanguageUtil::getLanguage(70147), "#f98c68"};
    case 2: return {LanguageUtil::getLanguage(70157), "#ff78f0"};
    case 3: return {LanguageUtil::getLanguage(70154), "#5fb7e8"};
    default: return {};
    }
}

} // namespace CampConst
