/*
 * Turns a suit id into the pictures and attribute lists that the shared base view draws. Opening
 * with arguments and the controller's later call both end in setData, which looks the step up in
 * EquipStrengthenManager and pairs it with the one before it.
 */
#include "game/equip/view/EquipStrengthenSuitSuccessView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equip/model/vo/EquipStrengthenSuitInfoVo.h"

namespace {

std::string stepPicture(const EquipStrengthenSuitInfoVo& step) {
    return "equip.StrengthenSuitLvName" + std::to_string(step.getNeedLv()) + ".png";
}

} // namespace

void EquipStrengthenSuitSuccessView::active(const ViewArgs& args) {
    EquipStepSuccessView::active(args);
    // Opened with its struct, it applies it at once; the forge controller calls `setData` itself.
    if (!args.none()) {
        const Args& a = args.as<Args>();
        setData(a.suitId);
    }
}

void EquipStrengthenSuitSuccessView::setData(int64_t suitId) {
    mSuitId = suitId;
    const EquipStrengthenManager& model = AppContext::current().modules().get<EquipStrengthenManager>();
    const EquipStrengthenSuitInfoVo* s = model.getSuitInfoVoById(suitId);
    // The id is already stored here, so getSuitId reports it even when no step is found and
    // nothing is drawn.
    if (!s) {
        return;
    }
    const EquipStrengthenSuitInfoVo* p = model.getLastSuitConfigVo(*s);
    draw(LanguageUtil::getLanguage(kText), p ? std::optional<std::string>(stepPicture(*p)) : std::nullopt,
         stepPicture(*s), s->getAttList(), p ? &p->getAttList() : nullptr);
}
