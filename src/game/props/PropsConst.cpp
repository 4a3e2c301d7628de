#include "game/props/PropsConst.h"

#include "core/utils/LanguageUtil.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/TipsConst.h"

namespace PropsConst {

std::string_view getPropsTipsTypeByVo(const PropsVo& vo) {
    return vo.getIsRoleEquip() ? TipsConst::TipsType::NormalEquips : TipsConst::TipsType::NormalProps;
}

std::string getEquipChineseNameByColor(int64_t colour) {
    // Provisional language ids 70391 to 70396, white to red, until the design's rows come.
    if (colour < ColorType::WHITE || colour > ColorType::RED) {
        return {};
    }
    return LanguageUtil::getLanguage(70390 + colour);
}

} // namespace PropsConst
