#include "game/props/PropsConst.h"

#include "game/props/model/vo/PropsVo.h"
#include "game/tip/TipsConst.h"

namespace PropsConst {

std::string_view getPropsTipsTypeByVo(const PropsVo& vo) {
    return vo.getIsRoleEquip() ? TipsConst::TipsType::NormalEquips : TipsConst::TipsType::NormalProps;
}

} // namespace PropsConst
