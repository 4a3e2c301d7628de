/*
 * Builds a menu of actions on a player by cloning a hidden template button once per action.
 * setData takes the candidates that actionsOf lists for the module the menu was opened from, keeps
 * those with an entry in the roleMenuActions of TipHooks, and places their buttons one step apart.
 * A click closes the menu and then runs the handler registered for that action. mButtons and
 * mActions grow in step and are emptied together.
 */
#include "game/tip/view/RoleMenuTipsView.h"

#include <functional>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipHooks.h"

namespace {

// An action without a case gets a blank title, so a new one needs a case here as well as a place
// in actionsOf.
const char* titleOf(int action) {
    switch (action) {
    case RoleMenuTipsConst::Action::AddFriend:
        return "添加好友";
    case RoleMenuTipsConst::Action::Black:
        return "拉黑";
    default:
        return "";
    }
}

} // namespace

std::vector<int> RoleMenuTipsView::actionsOf(int module) {
    namespace M = RoleMenuTipsConst::Module;
    namespace A = RoleMenuTipsConst::Action;
    // The order in the returned list is the order of the buttons.
    switch (module) {
    case M::TargetHead:
    case M::Chat:
    case M::Friend:
    case M::Team:
        return {A::AddFriend, A::Black};
    default:
        // The own character, or a module the menu does not know.
        return {};
    }
}

void RoleMenuTipsView::configUI() {
    TipsBaseView::configUI();
    mRlblName = getWidget<engine::RichLabel>("rlblName");
    mTemplateAction = getWidget("templateAction");
    // Stays hidden and serves only as a pattern: setData takes the starting position and the
    // parent from it and turns each clone visible.
    mTemplateAction->setVisible(false);
}

void RoleMenuTipsView::active(const ViewArgs& args) { TipsBaseView::active(args); }

bool RoleMenuTipsView::deactive() {
    const bool was = TipsBaseView::deactive();
    for (const auto& button : mButtons) {
        button->removeFromParent();
    }
    mButtons.clear();
    mActions.clear();
    return was;
}

bool RoleMenuTipsView::setData(const ViewArgs& args) {
    // Done here as well as in deactive, so that setting data twice without closing does not lay a
    // second set of buttons over the first.
    for (const auto& button : mButtons) {
        button->removeFromParent();
    }
    mButtons.clear();
    mActions.clear();
    const RoleMenuTipsVo* vo = dataOf<RoleMenuTipsVo>(args);
    mVo = vo ? *vo : RoleMenuTipsVo{};
    // A player id of 0 counts as no player; the old buttons are already gone by then.
    if (!vo || mVo.playerId == 0) {
        return false;
    }
    AppContext& app = AppContext::current();
    // A name the player chose: shown as written.
    const SceneManager* scene = app.modules().find<SceneManager>();
    // The name comes from the scene, so a player who is not in it leaves the name line empty while
    // the actions are still offered.
    const auto* player = scene ? dynamic_cast<const PlayerLivethingVo*>(
                                     scene->getLivethingVoByID(mVo.playerId, LivethingConst::LivethingType::Player))
                               : nullptr;
    mRlblName->setText(player ? HtmlUtil::escape(player->getName()) : std::string());
    const TipHooks* hooks = app.modules().find<TipHooks>();
    double y = mTemplateAction->getPositionY();
    for (int action : actionsOf(mVo.module)) {
        if (!hooks || !hooks->roleMenuActions.contains(action)) {
            continue;
        }
        auto button = mTemplateAction->clone();
        button->setVisible(true);
        button->setPosition(button->getPositionX(), y);
        if (auto titled = std::dynamic_pointer_cast<engine::Button>(button)) {
            titled->setTitleText(titleOf(action));
        }
        // Moves on only after a button is made, so a skipped action leaves no gap: if the first is
        // skipped, the second takes the template's own place.
        y += kButtonStep;
        mTemplateAction->getParent()->addChild(button);
        // The action is captured by value, since the loop variable is gone when the click comes.
        bindEvent(button, engine::WidgetEvents::Clicked,
                  [this, action](const engine::WidgetEvent&) { onClickActionHandler(action); });
        mButtons.push_back(std::move(button));
        mActions.push_back(action);
    }
    // With no action left to offer, the menu reports that it has nothing to show.
    return !mActions.empty();
}

void RoleMenuTipsView::onClickActionHandler(int action) {
    // Copied before close(), so the handler gets the player's data whatever closing does to this
    // view.
    const RoleMenuTipsVo vo = mVo;
    close();
    const TipHooks* hooks = AppContext::current().modules().find<TipHooks>();
    if (!hooks) {
        return;
    }
    // Looked up again at the click. An entry may hold an empty handler, since setData tests only
    // for the key; the click then just closes the menu.
    if (auto it = hooks->roleMenuActions.find(action); it != hooks->roleMenuActions.end() && it->second) {
        it->second(vo);
    }
}
