/*
 * Supplies the evolution-specific answers that EquipGroupStepPage asks for when it shows and sends
 * a group's next step. Reading the cells sets mNowViewStep through onCellRead(), and describe()
 * turns that step into two neighbouring rows, the reached one and the next one, from which it
 * fills a StepShow. The attribute and consume lists in that StepShow are pointers into the
 * manager's rows, not copies, so it must not outlive them. An upgrade leaves the page as a global
 * event.
 */
#include "game/equip/view/tab/EquipEvolutionBreakTab.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Picture.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipEvolutionManager.h"
#include "game/equip/model/vo/EquipEvolutionBreakVo.h"
#include "game/equipData/model/vo/EquipDataVo.h"

namespace {

std::string equipEvolutionBreakTabStepPicture(int step) { return "equipEvolution.Type" + std::to_string(step) + "_1.png"; }

} // namespace

int EquipEvolutionBreakTab::pageZsLv() const { return EquipConst::ZS_LV_EVOLUTION; }

std::vector<int> EquipEvolutionBreakTab::positionsOf(int type) const {
    return EquipEvolutionManager::getEquipPosListByViewSubType(type);
}

size_t EquipEvolutionBreakTab::consumeMaxNum() const { return service<EquipEvolutionManager>().getBreakConsumeMaxNum(); }

std::string EquipEvolutionBreakTab::groupWord(int type) const { return EquipConst::getEvolutionBreakTabTypeStr(type); }

int EquipEvolutionBreakTab::levelOf(const EquipDataVo& record) const { return record.getEvolutionLv(); }

// An empty position counts as step 0, while a worn piece without a record leaves the step as it
// was. With records at step 2 followed by an empty position the result is 0; followed by a piece
// still lacking its record, it stays 2.
void EquipEvolutionBreakTab::onCellRead(const PropsVo* worn, const EquipDataVo* record) {
    if (record) {
        mNowViewStep = record->getEvolutionStep();
    } else if (!worn) {
        mNowViewStep = 0;
    }
}

EquipGroupStepPage::StepShow EquipEvolutionBreakTab::describe() const {
    StepShow show;
    // With no group or no known step the default StepShow goes back, so an unread step is not
    // mistaken for step 0.
    if (!mNowViewType || !mNowViewStep) {
        return show;
    }
    const int c = *mNowViewStep;
    const EquipEvolutionBreakVo* k = c > 0 ? service<EquipEvolutionManager>().getBreakVo(*mNowViewType, c) : nullptr;
    const EquipEvolutionBreakVo* n = service<EquipEvolutionManager>().getBreakVo(*mNowViewType, c + 1);
    // Shows the step being worked towards, or the reached one when no further row exists: at step
    // 2 it is picture 3 if row 3 exists, else picture 2.
    show.stepPicture = equipEvolutionBreakTabStepPicture(n ? c + 1 : c);
    if (!k && !n) {
        show.state = State::MaxOnly;
        return show;
    }
    // At step 0 with a row 1 the state is First; at step 2 with rows 2 and 3 it is Later; with row
    // 2 alone it is Done. The case without either row has already returned, so in the branch below
    // at least one pointer is set.
    show.state = !k ? State::First : n ? State::Later : State::Done;
    if (show.state == State::Later) {
        show.prevAtts = &k->getAttList();
        show.atts = &n->getAttList();
    } else {
        show.atts = k ? &k->getAttList() : &n->getAttList();
    }
    // Done leaves the condition, price and needed level at their defaults, since there is no next
    // row to read them from.
    if (n) {
        show.conditionLevel =
            HtmlUtil::color(std::to_string(n->getLimitLv()) + LanguageUtil::getLanguage(kLevelSuffixText),
                            Color::getPropsColorStr(n->getColor()));
        show.consume = &n->getConsumeList();
        show.adds = n->getAddList();
        show.needLv = n->getLimitLv();
    }
    return show;
}

void EquipEvolutionBreakTab::drawTitles(const std::shared_ptr<engine::Widget>& prevCol,
                                        const std::shared_ptr<engine::Widget>& nextCol) {
    const int c = mNowViewStep.value_or(0);
    prevCol->seek<engine::Picture>("imgTitle")->loadTexture(equipEvolutionBreakTabStepPicture(c));
    nextCol->seek<engine::Picture>("imgTitle")->loadTexture(equipEvolutionBreakTabStepPicture(c + 1));
}

void EquipEvolutionBreakTab::onResetView() {
    // At shutdown the rows the slots point into may be gone before the page.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr;
    if (m && m->find<EquipEvolutionManager>()) {
        clearNowSelectAddList();
    }
}

bool EquipEvolutionBreakTab::canUpgrade() const {
    return mNowViewType && service<EquipEvolutionManager>().checkViewSubTypeIsCanBreak(*mNowViewType);
}

// The event carries the group and the chosen ids but not the step, so a receiver has to know the
// group's step by itself.
void EquipEvolutionBreakTab::send(int type, const StepShow&, std::vector<int64_t> ids) {
    app().globalEvents().dispatchEvent(Event::EQUIP_EVOLUTION_BREAK, type, ids);
}
