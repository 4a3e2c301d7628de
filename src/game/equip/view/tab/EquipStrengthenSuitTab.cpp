/*
 * Supplies the master-suit page with its data: which step the group stands at, what that step
 * needs and gives, and the request that activates it. The base page drives the flow through the
 * virtual methods here, and they take their answers from EquipStrengthenManager. describe,
 * drawTitles and canUpgrade each look the target step up afresh, so no step is cached between
 * calls. A change of the manager's active list redraws the page through the listener added here.
 */
#include "game/equip/view/tab/EquipStrengthenSuitTab.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equip/model/vo/EquipStrengthenSuitInfoVo.h"
#include "game/equipData/model/vo/EquipDataVo.h"

void EquipStrengthenSuitTab::addAllGlobalEventHandler() {
    EquipGroupStepPage::addAllGlobalEventHandler();
    service<EquipStrengthenManager>().addEventListener<&EquipStrengthenSuitTab::onSuitChangeHandler>(
        EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
}

void EquipStrengthenSuitTab::removeAllGlobalEventHandler() {
    EquipGroupStepPage::removeAllGlobalEventHandler();
    // Removal may run when the context or its modules are already gone, so each link is tested and
    // the manager is looked up with find. With no manager there is nothing to detach from.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr;
    if (auto* s = m ? m->find<EquipStrengthenManager>() : nullptr) {
        s->removeEventListener<&EquipStrengthenSuitTab::onSuitChangeHandler>(
            EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
    }
}

int EquipStrengthenSuitTab::pageZsLv() const { return EquipConst::ZS_LV_STRENGTHEN; }

// Null while no view type is set, and also when the manager has no step for the type, so callers
// test the result before use.
const EquipStrengthenSuitInfoVo* EquipStrengthenSuitTab::target() const {
    return mNowViewType ? service<EquipStrengthenManager>().getNowSuitStepConfigVoByViewType(*mNowViewType) : nullptr;
}

// Works from the type passed in, not from mNowViewType. A type without a step gives an empty list.
std::vector<int> EquipStrengthenSuitTab::positionsOf(int type) const {
    std::vector<int> positions;
    if (const EquipStrengthenSuitInfoVo* step = service<EquipStrengthenManager>().getNowSuitStepConfigVoByViewType(type)) {
        for (int64_t pos : step->getPosList()) {
            positions.push_back(int(pos));
        }
    }
    return positions;
}

size_t EquipStrengthenSuitTab::consumeMaxNum() const { return service<EquipStrengthenManager>().getSuitMaterialMaxNum(); }

std::string EquipStrengthenSuitTab::groupWord(int type) const { return EquipConst::getStrengthenSuitTabTypeStr(type); }

std::string EquipStrengthenSuitTab::levelSuffix() const { return LanguageUtil::getLanguage(kLevelSuffixText); }

int EquipStrengthenSuitTab::levelOf(const EquipDataVo& record) const { return record.getStrengthenLv(); }

EquipGroupStepPage::StepShow EquipStrengthenSuitTab::describe() const {
    StepShow show;
    const EquipStrengthenSuitInfoVo* t = target();
    if (!t) {
        // A group without master steps: the completed look, nothing listed.
        show.state = State::Done;
        return show;
    }
    const auto [last, first] = service<EquipStrengthenManager>().checkSuitIsMax(*t);
    // Being the last step is not enough: until it is active it still has to be shown with its
    // costs, as First or Later.
    const bool done = last && t->getIsActive();
    show.state = done ? State::Done : first ? State::First : State::Later;
    // A need level of 10 gives the picture equip.StrengthenSuitLvName10.png and the condition text
    // +10.
    show.stepPicture = "equip.StrengthenSuitLvName" + std::to_string(t->getNeedLv()) + ".png";
    show.conditionLevel = HtmlUtil::color("+" + std::to_string(t->getNeedLv()), Color::getPropsColorStr(t->getColor()));
    if (show.state == State::Later) {
        // prevAtts stays null for First and Done, and for a Later step whose predecessor is not
        // found.
        if (const EquipStrengthenSuitInfoVo* p = service<EquipStrengthenManager>().getLastSuitConfigVo(*t)) {
            show.prevAtts = &p->getAttList();
        }
    }
    // The lists are borrowed from the step, not copied, so a StepShow must not be kept beyond the
    // life of the manager's step data.
    show.atts = &t->getAttList();
    show.consume = &t->getConsumeList();
    show.adds = t->getAddList();
    show.needLv = t->getNeedLv();
    show.stepId = t->getId();
    return show;
}

void EquipStrengthenSuitTab::drawTitles(const std::shared_ptr<engine::Widget>& prevCol,
                                        const std::shared_ptr<engine::Widget>& nextCol) {
    const EquipStrengthenSuitInfoVo* t = target();
    const EquipStrengthenSuitInfoVo* p = t ? service<EquipStrengthenManager>().getLastSuitConfigVo(*t) : nullptr;
    const auto title = [](const std::shared_ptr<engine::Widget>& col, const EquipStrengthenSuitInfoVo* step) {
        auto lab = col->seek<engine::Label>("labTitle");
        const auto [name, colour] = step ? service<EquipStrengthenManager>().getSuitName(*step) : std::pair<std::string, std::string>{};
        lab->setText(name);
        // A missing step blanks the title. Its colour is empty too, and the label then keeps the
        // colour it had.
        if (!colour.empty()) {
            Color::setLabelColor(*lab, colour);
        }
    };
    title(prevCol, p);
    title(nextCol, t);
}

bool EquipStrengthenSuitTab::canUpgrade() const {
    const EquipStrengthenSuitInfoVo* t = target();
    return t && service<EquipStrengthenManager>().getSuitIsCanActive(t->getId());
}

// The type is not needed here, because the step id that describe filled in goes out with the
// chosen ids.
void EquipStrengthenSuitTab::send(int, const StepShow& show, std::vector<int64_t> ids) {
    app().globalEvents().dispatchEvent(Event::EQUIP_STRENGTHEN_SUIT_ACTIVE, show.stepId, ids);
}
