/*
 * Switches a settlement window between its success and fail panels and wires the three fail
 * buttons to the become-stronger page. configUI must come first, because the other methods use the
 * widgets it looks up without checking them. Each button's group number picks its icon, the tab it
 * opens and whether it carries the recommendation effect. That effect is held until the window is
 * deactivated or showFail runs again.
 */
#include "game/duplicate/view/DupComplete.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/DynTable.h"
#include "engine/ui/Picture.h"
#include "game/duplicate/DuplicateHooks.h"
#include "game/effect/UIEffectManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/scene/URLManager.h"

void DupComplete::configUI() {
    View::configUI();
    mWtSuccess = getWidget("wtSuccess");
    mWtFail = getWidget("wtFail");
    for (size_t i = 0; i < mBtns.size(); ++i) {
        mBtns[i] = getWidget("btn" + std::to_string(i + 1));
        mIcons[i] = mBtns[i]->seek<engine::Picture>("imgIcon");
        GAME_ASSERT(mIcons[i] != nullptr, "btn" + std::to_string(i + 1) + " has no imgIcon");
    }
    setNormalTypePosition();
}

void DupComplete::active(const ViewArgs& args) { View::active(args); }

bool DupComplete::deactive() {
    if (!View::deactive()) {
        // When the base refuses to deactivate, the effect is left running with the window.
        return false;
    }
    stopRecommendEffect();
    return true;
}

void DupComplete::bindAllEvents() {
    View::bindAllEvents();
    for (size_t i = 0; i < mBtns.size(); ++i) {
        const int group = FUNC_ICON[i];
        // The group is captured by value because the handler runs long after the loop has ended.
        bindEvent(mBtns[i], "Clicked", [this, group](const engine::WidgetEvent&) { openBeStrong(group); });
    }
}

void DupComplete::stopRecommendEffect() { UIEffectManager::disposeIfLive(mRecommendEffect); }

void DupComplete::showFail() {
    mWtFail->setVisible(true);
    mWtSuccess->setVisible(false);
    // A reused window may still hold an effect from its last failure; it has to go before the
    // pointer is overwritten below.
    stopRecommendEffect();
    AppContext& ctx = AppContext::current();
    const auto* hooks = ctx.modules().find<DuplicateHooks>();
    // Without hooks or a recommendation function this is 0, which matches none of the groups 1 to
    // 3, so no button is marked.
    const int recommend = hooks && hooks->recommendGroup ? hooks->recommendGroup() : 0;
    for (size_t i = 0; i < mBtns.size(); ++i) {
        const int group = FUNC_ICON[i];
        mIcons[i]->loadTexture(URLManager::getFailBtnIcon(std::to_string(group)));
        mIcons[i]->sizeToImage();
        if (group == recommend) {
            mRecommendEffect = ctx.modules().get<UIEffectManager>().play(kRecommendEffect, mBtns[i]);
            mRecommendEffect->setScale(kRecommendScale);
            mRecommendEffect->setOrder(kRecommendOrder);
            const engine::Size size = mBtns[i]->getSize();
            // Half the button's size centres the effect: a 120 by 80 button gives (60, 40).
            mRecommendEffect->setPosition({size.width / 2, size.height / 2});
        }
    }
}

void DupComplete::showSuccess() {
    mWtFail->setVisible(false);
    mWtSuccess->setVisible(true);
    successAmimationFinish();
}

void DupComplete::setNormalTypePosition() { mWtSuccess->setPosition({mWtSuccess->getPositionX(), Type::Nomal}); }

void DupComplete::setHightTypePosition() { mWtSuccess->setPosition({mWtSuccess->getPositionX(), Type::Hight}); }

void DupComplete::setTitle(std::string_view styleName) {
    // Looked up at the call and not in configUI, so a layout without a title works as long as
    // setTitle is not used.
    auto title = getWidget<engine::Picture>("title");
    title->loadTexture(std::string(styleName));
    title->sizeToImage();
}

void DupComplete::openBeStrong(int group) {
    TablePtr params = DynTable::make();
    params->set("tabId", int64_t(group));
    AppContext::current().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::BeStrong, params);
}
