/*
 * The role's lock is taken in `begin` and given back by whichever of `end` and `release` comes
 * first. `mHolding` records that the lock is still owed, so the later of the two does nothing.
 * Only `end` goes on to the banner and auto-battle.
 */
#include "game/duplicate/DupStartCountdown.h"

#include <optional>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/duplicate/DupEvents.h"
#include "game/findPath/FindPathManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"

void DupStartCountdown::begin(int64_t seconds, OwnerCallBack finishCB) {
    GlobalEventSet& bus = mCtx.globalEvents();
    bus.dispatchEvent(Event::STOP_FIGHT);
    bus.dispatchEvent(Event::STOP_COUNTERATTACK);
    bus.dispatchEvent(Event::STOP_AUTO_FIGHT);
    ModulesDefine& m = mCtx.modules();
    m.get<FindPathManager>().cancelAutoPath();
    m.get<RoleProxy>().stopMove();
    m.get<RoleManager>().lock(-1);
    mHolding = true;
    // The flag is already set here, so an `end` reached while this event is still being dispatched
    // would find the role held.
    bus.dispatchEvent(Event::DUP_ODD_TIME_VIEW, OddTimeRequest{seconds, std::move(finishCB)});
}

void DupStartCountdown::end() {
    // Left before zero: the role was let go then, and no fight starts.
    if (!mHolding) {
        return;
    }
    // Cleared first, so a repeated call returns at the check above and each hold is unlocked once.
    mHolding = false;
    mCtx.modules().get<RoleManager>().unlock();
    mCtx.game().ui().open(kStartBattleView);
    mCtx.globalEvents().dispatchEvent(Event::START_AUTO_FIGHT, std::nullopt, std::optional<bool>(true));
}

void DupStartCountdown::release() {
    if (mHolding) {
        mHolding = false;
        mCtx.modules().get<RoleManager>().unlock();
    }
}
