/*
 * Turns the own role's combat-power changes into shows on a single pop-up. The role record's event
 * leads to `onFightChangeHandler`, which filters the change, opens the view if none is held and
 * hands it the signed amount. The view's close event then drops the reference, so the next change
 * opens a fresh one.
 */
#include "game/fightUp/FightUpController.h"

#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/fightUp/view/FightUpView.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"

FightUpController::FightUpController(AppContext& ctx) : Controller(ctx) {}

FightUpController::~FightUpController() { forgetView(); }

void FightUpController::listNotification() { listenRole(); }

void FightUpController::onGameRestartedHandler() { listenRole(); }

void FightUpController::listenRole() {
    ctx().modules().get<RoleManager>().getRoleBaseVo().addEventListener<&FightUpController::onFightChangeHandler>(
        LivethingVoEvent::FIGHT_CHANGE, this);
}

void FightUpController::onFightChangeHandler(const FightChangeRecord& record) {
    // A fake fall and a change without a floating number are not shown; a fake rise is.
    if (record.changeValue == 0 || (record.isFake && record.changeValue < 0) || record.isNoPiaoZi) {
        return;
    }
    // Changes that come before the scene is entered are dropped, not kept for later.
    if (ctx().gameManager().getGameState() < GameState::ENTER_SCENE_SUCCESS) {
        return;
    }
    if (!getView()) {
        FightUpView* view = ctx().game().ui().open<FightUpView>();
        if (!view) {
            return;
        }
        mView.reset(view);
        // Registered once per opened view, since this branch is skipped while one is held.
        view->addEventListener<&FightUpController::onCloseViewHandler>(Event::UI_CLOSE, this);
    }
    getView()->setData(record.changeValue);
}

FightUpView* FightUpController::getView() const {
    return mView.get();
}

void FightUpController::onCloseViewHandler(const ViewTargetRecord& record) {
    if (record.target == getView()) {
        forgetView();
    }
}

void FightUpController::forgetView() {
    // The reference may already be empty, as when the destructor runs with no pop-up open.
    if (FightUpView* view = getView()) {
        view->removeEventListener<&FightUpController::onCloseViewHandler>(Event::UI_CLOSE, this);
    }
    mView.reset();
}
