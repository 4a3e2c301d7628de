/*
 * Shows the result of a breakthrough by looking up the rows of the reached step and the one
 * before, then passing both to the base class's draw.
 */
#include "game/equip/view/EquipEvolutionBreakSuccessView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/equip/model/EquipEvolutionManager.h"
#include "game/equip/model/vo/EquipEvolutionBreakVo.h"

namespace {

std::string stepPicture(int step) { return "equipEvolution.Type" + std::to_string(step) + "_1.png"; }

} // namespace

void EquipEvolutionBreakSuccessView::active(const ViewArgs& args) {
    EquipStepSuccessView::active(args);
    // Opened with its struct, it applies it at once; the forge controller calls `setData` itself.
    if (!args.none()) {
        const Args& a = args.as<Args>();
        setData(a.group, a.step);
    }
}

void EquipEvolutionBreakSuccessView::setData(int group, int step) {
    // Recorded before the lookup, so getGroupStep answers even when the step has no row.
    mGroupStep = {group, step};
    const EquipEvolutionManager& model = AppContext::current().modules().get<EquipEvolutionManager>();
    const EquipEvolutionBreakVo* s = model.getBreakVo(group, step);
    if (!s) {
        return;
    }
    // Step 3 is compared with step 2. Step 1, or a step whose predecessor has no row, is drawn as
    // a first one, without old picture or old attributes.
    const EquipEvolutionBreakVo* p = step > 1 ? model.getBreakVo(group, step - 1) : nullptr;
    draw(LanguageUtil::getLanguage(p ? kLaterText : kFirstText),
         p ? std::optional<std::string>(stepPicture(step - 1)) : std::nullopt, stepPicture(step), s->getAttList(),
         p ? &p->getAttList() : nullptr);
}
