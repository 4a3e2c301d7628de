/*
 * Puts two language texts on the labels and plays one effect over the middle of its container
 * while the view is open.
 */
#include "game/activity/sevenDayActivity/view/SevenActivityPrivilegeGetView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/RichLabel.h"
#include "game/effect/UIEffectManager.h"

void SevenActivityPrivilegeGetView::active(const ViewArgs& args) {
    View::active(args);
    getWidget<engine::RichLabel>("rlblLine1")->setText(LanguageUtil::getLanguage(kFirstLine));
    getWidget<engine::RichLabel>("rlblLine2")->setText(LanguageUtil::getLanguage(kSecondLine));
    auto area = getWidget("conEffect");
    // An effect left from an earlier activation goes first, so two never run at the same time.
    UIEffectManager::disposeIfLive(mEffect);
    mEffect = AppContext::current().modules().get<UIEffectManager>().play(kEffectId, area);
    // play may return nothing; the texts then show alone and position and order are skipped.
    if (mEffect) {
        mEffect->setPosition({area->getSize().width / 2, area->getSize().height / 2});
        mEffect->setOrder(1);
    }
}

bool SevenActivityPrivilegeGetView::deactive() {
    UIEffectManager::disposeIfLive(mEffect);
    return View::deactive();
}

void SevenActivityPrivilegeGetView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&SevenActivityPrivilegeGetView::close>(getWidget("btnOk"), engine::WidgetEvents::Clicked);
}
