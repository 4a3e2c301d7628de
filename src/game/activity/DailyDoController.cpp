/*
 * Runs the daily hub: opens its windows on a chosen tab, passes target packets to DailyDoManager,
 * sends award claims and keeps the red point current. Claims start in the manager, whose local
 * event comes here and leaves as a network message. Once the main UI is finished, the bosses,
 * tower, camp, mine, bag and menu are listened to as well, and their events lead to one recheck in
 * DailyDoManager. Listeners on models are therefore added at two moments, in init and at each main
 * UI finish.
 */
#include "game/activity/DailyDoController.h"

#include <algorithm>

#include "ActivityProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/ViewArgs.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/BeStrongManager.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/activity/view/IDailyDoTab.h"
#include "game/bag/model/BagManager.h"
#include "game/base/view/BaseViewT101.h"
#include "game/base/view/ITabPage.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/model/TreasureBossManager.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampMineManager.h"
#include "game/common/HudEvents.h"
#include "game/dup/DupEvents.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"

void DailyDoController::init() {
    Controller::init();
    auto& m = ctx().modules();
    // The manager does not send packets itself: it raises this event and onReqGetAwardHandler
    // builds the claim.
    m.get<DailyDoManager>().addEventListener<&DailyDoController::onReqGetAwardHandler>(
        DailyDoManager::LocalEvent::REQ_GET_AWARD, this);
    m.get<ModuleOpenManager>().addEventListener<&DailyDoController::onModuleOpenAdd>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
}

void DailyDoController::listNotification() {
    addGlobalEventHandler<&DailyDoController::onOpenDailyDoView>(Event::OPEN_DAILY_DO_VIEW);
    addGlobalEventHandler<&DailyDoController::onOpenFakeBeStrong>(Event::OPEN_FAKE_BE_STRONG);
    addGlobalEventHandler<&DailyDoController::onMainUIFinish>(Event::MAIN_UI_FINISH);
}

void DailyDoController::registerMsgHandler() {
    addMsgListener<&DailyDoController::onDailyTargetInfo>();
    addMsgListener<&DailyDoController::onDailyTargetUpdate>();
}

void DailyDoController::onGameRestartedHandler() {
    auto& m = ctx().modules();
    m.get<DailyDoManager>().resetData();
    // Cleared separately because this mark is held by BeStrongManager, which the reset above is
    // not called on; onModuleOpenAdd is what raises it.
    m.get<BeStrongManager>().setBeStrongRedPont(false);
}

void DailyDoController::onOpenDailyDoView(const std::optional<TabRequest>& args) {
    auto* window = dynamic_cast<BaseViewT101*>(ctx().game().ui().open(kDailyMainView));
    // The window stays open on whatever tab it has when the request is absent or names no tab
    // type.
    if (!window || !args || !args->tabType) {
        return;
    }
    const int64_t tabType = *args->tabType;
    window->setTab(tabType);
    // Asked for after setTab, since this returns the tab shown now; asked earlier, it could be the
    // previous one and the parameters would go to the wrong page.
    View* tab = window->getNowTabShowView();
    // Each extra belongs to one tab, and an empty optional counts as 0. A DailyDo request with
    // showType 2 calls showEffectType(2); the same request with 0, or with a tabId alone, goes no
    // further than the tab.
    if (tabType == ActivityConst::TabType::DailyDo.type && args->showType.value_or(0) > 0) {
        if (auto* mustDo = dynamic_cast<IDailyDoTab*>(tab)) {
            mustDo->showEffectType(*args->showType);
        }
    } else if (tabType == ActivityConst::TabType::BeStrongTab.type && args->tabId.value_or(0) > 0) {
        if (auto* page = dynamic_cast<ITabPage*>(tab)) {
            page->setParam(ViewArgs::of(*args));
        }
    }
}

void DailyDoController::onOpenFakeBeStrong(const std::optional<TabRequest>& args) {
    auto* window = dynamic_cast<BaseViewT101*>(ctx().game().ui().open(kFakeBeStrongView));
    if (!window) {
        return;
    }
    // The tab is set even without a request, unlike in the hub, because this window is always
    // opened on the same one; the request can add just a page id above 0.
    window->setTab(ActivityConst::TabType::FakeBeStrongTab.type);
    if (args && args->tabId.value_or(0) > 0) {
        if (auto* page = dynamic_cast<ITabPage*>(window->getNowTabShowView())) {
            page->setParam(ViewArgs::of(*args));
        }
    }
}

void DailyDoController::onReqGetAwardHandler(const int64_t& awardId) {
    ActivityProtocol::CS_DAILY_TARGET_AWARD msg;
    // The message field is 32 bits wide, so award ids have to stay within that range.
    msg.set_index(static_cast<int32_t>(awardId));
    sendNetMsg(msg);
}

void DailyDoController::onModuleOpenAdd(const std::vector<int64_t>& ids) {
    // The list can hold several newly opened functions; the mark is raised when this one is among
    // them and is otherwise left as it was.
    if (std::find(ids.begin(), ids.end(), ModuleOpenConst::FunctionId::BeStrong) != ids.end()) {
        ctx().modules().get<BeStrongManager>().setBeStrongRedPont(true);
    }
}

void DailyDoController::onDailyTargetInfo(const ActivityProtocol::SC_DAILY_TARGET_INFO& msg) {
    ctx().modules().get<DailyDoManager>().parseDailyTargetInfoMsg(msg);
}

void DailyDoController::onDailyTargetUpdate(const ActivityProtocol::SC_DAILY_TARGET_UPDATE& msg) {
    ctx().modules().get<DailyDoManager>().parseDailyTargetUpdate(msg);
}

void DailyDoController::onMainUIFinish(const std::optional<bool>&, const bool&) {
    auto& m = ctx().modules();
    // Runs at every main UI finish, so each subscription here has to bear repeating. A source
    // added on a model can follow this form, while one on a global event needs the removal first,
    // as below.
    m.get<PlaceBossManager>().addEventListener<&DailyDoController::onCheckRed>(
        PlaceBossManager::LocalEvent::FLAG_VALUE_CHANGE, this);
    m.get<BossManager>().addEventListener<&DailyDoController::onCheckRed>(BossManager::LocalEvent::RED_POINT_CHANGE,
                                                                          this);
    // The controller's own list would grow at each call: off first, then on.
    removeGlobalEventHandler<&DailyDoController::onCheckRed>(Event::DUP_RED_UPDATE);
    addGlobalEventHandler<&DailyDoController::onCheckRed>(Event::DUP_RED_UPDATE);
    m.get<TowerMainManager>().addEventListener<&DailyDoController::onCheckRed>(
        TowerMainManager::LocalEvent::RED_POINT_CHANGE, this);
    m.get<CampManager>().addEventListener<&DailyDoController::onCheckRed>(CampManager::LocalEvent::FLAG_VALUE_CHANGE,
                                                                          this);
    m.get<CampMineManager>().addEventListener<&DailyDoController::onCheckRed>(CampMineManager::LocalEvent::INFO_CHANGE,
                                                                              this);
    // Removed before adding for the same reason as DUP_RED_UPDATE: three main UI finishes would
    // otherwise leave three handlers and run three checks for one event.
    removeGlobalEventHandler<&DailyDoController::onCheckRed>(Event::SET_MAIN_MENU_REDPOINTS_STATE);
    addGlobalEventHandler<&DailyDoController::onCheckRed>(Event::SET_MAIN_MENU_REDPOINTS_STATE);
    m.get<TreasureBossManager>().addEventListener<&DailyDoController::onCheckRed>(
        TreasureBossManager::LocalEvent::CanFightStateChange, this);
    m.get<BagManager>().addEventListener<&DailyDoController::onBagUpdate>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                          this);
}

void DailyDoController::onCheckRed() { ctx().modules().get<DailyDoManager>().checkHasRed(); }

void DailyDoController::onBagUpdate(const BagUpdateRecord& record) {
    // Empty pointers in a list are skipped before their id is read, and the search ends at the
    // first map of either kind.
    const auto holdsMap = [](const std::vector<std::shared_ptr<const PropsVo>>& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& item) {
            return item && (item->getTid() == PropsConst::PropsTid::TreasureMapNormal ||
                            item->getTid() == PropsConst::PropsTid::TreasureMapValuable);
        });
    };
    // Once per list that holds a treasure map.
    for (const auto* list : {&record.add_list, &record.update_list, &record.del_list}) {
        if (holdsMap(*list)) {
            onCheckRed();
        }
    }
}
