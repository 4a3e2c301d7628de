/*
 * Holds the last activity panel from the server and turns it into what the main screen shows.
 * parseData stores the panel first and then runs onCheckOpenHandler, which reads the stored end
 * time and state, so it can also be run alone when only the clock or the module's opening has
 * changed.
 */
#include "game/dup/tower/model/TowersActivityManager.h"

#include "ActivityProtocol.pb.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "game/common/HudEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"

void TowersActivityManager::parseData(const ActivityProtocol::SC_TOWER_ACTIVITY_PANEL& msg) {
    mAwards.clear();
    for (const auto& item : msg.show_item()) {
        auto props = std::make_shared<PropsVo>();
        props->setPropsBagMsgData(item, PropsConst::BagType::BAG_TYPE_BAG);
        mAwards.push_back(std::move(props));
    }
    mEndTime = msg.end_time();
    mRewardState = msg.state();
    onCheckOpenHandler();
    // The towers controller hears it first and recomputes the trial tower's point.
    dispatchEvent(LocalEvent::DATA_UPDATE);
}

void TowersActivityManager::onCheckOpenHandler() {
    auto& m = ctx().modules();
    const int64_t fn = ModuleOpenConst::FunctionId::TowerAcitvity;
    // On the server clock: an end time already past gives nothing left.
    const int64_t remaining = mEndTime - ctx().gameManager().getClientTime();
    // The red point follows the claim state alone; the end time and the module's opening decide
    // just the icon. An end time equal to the current time leaves 0 and removes it.
    m.get<MainMenuManager>().setMainMenuRedPointState(fn, mRewardState == kClaimable);
    if (remaining > 0 && m.get<ModuleOpenManager>().getIsModuleOpenByTid(fn)) {
        ctx().globalEvents().dispatchEvent(Event::ADD_MAIN_UI_ICON, fn);
    } else {
        ctx().globalEvents().dispatchEvent(Event::REMOVE_MAIN_UI_ICON, fn);
    }
}

// Changes the stored values only: no event is sent from here.
void TowersActivityManager::resetData() {
    mAwards.clear();
    mEndTime = 0;
    mRewardState = kNotClaimable;
    mIconEffectSeen = false;
    mBtnEffectSeen = false;
}
