/*
 * Adds one button to the skill tip and decides, each time data is set, whether it activates the
 * skill, raises it or stays hidden. setData() stores the skill id and the chosen action, and
 * onBtn() acts on both, sending its request through WingManager.
 */
#include "game/figure/view/tips/WingSkillTipsView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/bag/model/BagManager.h"
#include "game/figure/model/WingManager.h"
#include "game/tip/PropsTipsConst.h"

void WingSkillTipsView::configUI() {
    GrowSkillTipsView::configUI();
    mBtn = getWidget<engine::Button>("btnOpt");
}

void WingSkillTipsView::bindAllEvents() {
    GrowSkillTipsView::bindAllEvents();
    bindEvent<&WingSkillTipsView::onBtn>(mBtn, engine::WidgetEvents::Clicked);
}

bool WingSkillTipsView::setData(const ViewArgs& args) {
    if (!GrowSkillTipsView::setData(args)) {
        return false;
    }
    // No null check is needed: the base has just accepted the same arguments as this type.
    const auto* data = dataOf<TipsConst::GrowSkillTipsData>(args);
    mSkillId = data->skillId;
    // Cleared first, so a choice from earlier data cannot linger when no case below applies.
    mAction = Action::None;
    const WingManager& m = service<WingManager>();
    const FigureSkillVo* skill = m.getSkillBaseVoById(mSkillId);
    if (skill && data->isManual) {
        if (skill->getSkillLv() == 0) {
            // With openLv = 3, a level 0 skill gets the button from advance level 3 on; at 2 it
            // stays hidden.
            if (m.getCurAdvLv() >= data->openLv) {
                mAction = Action::Activate;
            }
        } else if (skill->getSkillLv() < skill->getMaxLv()) {
            mAction = Action::LvUp;
        }
    }
    mBtn->setVisible(mAction != Action::None);
    if (mAction != Action::None) {
        mBtn->seek<engine::Label>("lab")->setText(
            LanguageUtil::getLanguage(mAction == Action::Activate ? kActivateText : kLvUpText));
    }
    return true;
}

void WingSkillTipsView::onBtn() {
    WingManager& m = service<WingManager>();
    // The skill is looked up again because its level may have changed since the tip was filled.
    const FigureSkillVo* skill = m.getSkillBaseVoById(mSkillId);
    if (!skill) {
        return;
    }
    if (mAction == Action::Activate) {
        m.reqActiveSkill(mSkillId);
        return;
    }
    if (mAction != Action::LvUp) {
        return;
    }
    // The next level's row names what raising costs.
    const FigureSkillUpBaseVo* next = m.getFigureSkillGradeBaseVoByIdAndLv(mSkillId, skill->getSkillLv() + 1);
    if (!next) {
        return;
    }
    const int64_t have = AppContext::current().modules().get<BagManager>().getPropsNumByTid(next->getCostTid());
    // Owning 3 of 5 needed items opens the item's tip and sends nothing; owning exactly 5 sends
    // the request.
    if (have < next->getCostNum()) {
        PropsConst::openPropsTipsAndAccess(next->getCostTid());
        return;
    }
    m.reqSkillLvUp(mSkillId);
}
