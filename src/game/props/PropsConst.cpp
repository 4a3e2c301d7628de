#include "game/props/PropsConst.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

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

void openPropsTipsAndAccess(int64_t tid, int64_t need, bool flag) {
    TipsConst::NormalPropsData tip;
    tip.tid = tid;
    tip.needNum = need;
    tip.flag = flag;
    TipsHelper::showTips(TipsConst::TipsType::NormalProps, nullptr, tip);
    PropsManager* catalogue = PropsManager::find();
    const PropsBaseVo* base = catalogue ? catalogue->getPropsBaseVoByTid(tid) : nullptr;
    const std::vector<int64_t> access = base ? base->getAccess() : std::vector<int64_t>{};
    if (!access.empty()) {
        TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{access.front()});
    }
}

} // namespace PropsConst
