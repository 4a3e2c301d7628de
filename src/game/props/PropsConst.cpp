#include "game/props/PropsConst.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/TipsHelper.h"

namespace PropsConst {

void openPropsTipsAndAccess(int64_t tid) {
    TipsConst::PropsTipsData tip;
    tip.tid = tid;
    TipsHelper::showTips(TipsConst::TipsType::PropsTips, nullptr, tip);
    PropsManager* catalogue = PropsManager::find();
    const PropsBaseVo* base = catalogue ? catalogue->getPropsBaseVoByTid(tid) : nullptr;
    const std::vector<int64_t> access = base ? base->getAccess() : std::vector<int64_t>{};
    if (!access.empty()) {
        TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{access.front()});
    }
}

} // namespace PropsConst
