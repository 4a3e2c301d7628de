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

namespace PropsConst {

std::string getColorStrType(int64_t quality) {
    switch (quality) {
    case ColorType::WHITE: return "白色";
    case ColorType::GREEN: return "绿色";
    case ColorType::BLUE: return "蓝色";
    case ColorType::PURPLE: return "紫色";
    case ColorType::ORANGE: return "橙色";
    case ColorType::RED: return "红色";
    default: return "";
    }
}

} // namespace PropsConst
