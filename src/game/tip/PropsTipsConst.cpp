/*
 * Picks the tip kind for an item and opens item tips with their where-to-get hint. Both look their
 * managers up with `find`, so an absent manager leads to the plain item tip or to no hint.
 */
#include "game/tip/PropsTipsConst.h"

#include <vector>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/props/model/GiftManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace PropsConst {

std::string_view getPropsTipsTypeByVo(const PropsVo& vo) {
    // Equipment is tested first, so it wins over the gift check.
    if (vo.getIsRoleEquip()) {
        return TipsConst::TipsType::NormalEquips;
    }
    if (vo.getIsGiftBag()) {
        // A pack without its gift row has nothing to list: the item tip shows it.
        GiftManager* gifts = AppContext::current().modules().find<GiftManager>();
        if (gifts && gifts->getGift(vo.getSubSubType())) {
            return TipsConst::TipsType::PropsGiftBag;
        }
    }
    return TipsConst::TipsType::NormalProps;
}

void openPropsTipsAndAccess(int64_t tid, int64_t need, bool flag, std::string_view type) {
    TipsConst::NormalPropsData tip;
    tip.tid = tid;
    tip.needNum = need;
    tip.flag = flag;
    TipsHelper::showTips(type, nullptr, tip);
    PropsManager* catalogue = PropsManager::find();
    const PropsBaseVo* base = catalogue ? catalogue->getPropsBaseVoByTid(tid) : nullptr;
    // A missing catalogue, an unknown template and a template without hints all end as an empty
    // list: the item tip, already shown, stays alone.
    const std::vector<int64_t> access = base ? base->getAccess() : std::vector<int64_t>{};
    if (!access.empty()) {
        // With hints {7, 9} only 7 is opened.
        TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{access.front()});
    }
}

} // namespace PropsConst
