#include "game/props/PropsConst.h"

#include "core/utils/LanguageUtil.h"

namespace PropsConst {

std::string getEquipChineseNameByColor(int64_t colour) {
    // Provisional language ids 70391 to 70396, white to red, until the design's rows come.
    if (colour < ColorType::WHITE || colour > ColorType::RED) {
        return {};
    }
    return LanguageUtil::getLanguage(70390 + colour);
}

} // namespace PropsConst
