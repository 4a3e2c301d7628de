/*
 * Carries the faction mine's traffic both ways: global events become request packets or opened
 * windows, and server packets become data in `CampMineManager`, global events or messages. A fight
 * runs through several handlers in turn: the countdown, the start, the result, then the scene
 * change that decides which window the player comes back to. That last choice rests on the scene
 * remembered from the previous change, the assist flag and the jump page held by the manager.
 */
#include "game/camp/CampMineController.h"

#include <vector>

#include "CampMineProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/model/vo/CampMineLootVo.h"
#include "game/camp/view/mine/CampMineResultView.h"
#include "game/common/CommonEvents.h"
#include "game/event/Event.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"

namespace {

namespace CampMineP = CampMineProtocol;
constexpr int64_t kDigStartedText = 70162;
constexpr int64_t kUpgradedText = 10488;
// The result packets handled here are compared with this value; any other number counts as
// failure.
constexpr int kSuccess = 1;

CampMineManager& mine(AppContext& ctx) { return ctx.modules().get<CampMineManager>(); }

} // namespace

void CampMineController::listNotification() {
    addGlobalEventHandler<&CampMineController::onOpenMineView>(Event::OPEN_CAMP_MINE_VIEW);
    addGlobalEventHandler<&CampMineController::onOpenPickaxView>(Event::OPEN_CAMP_MINE_PICKAX_VIEW);
    addGlobalEventHandler<&CampMineController::onOpenLogView>(Event::OPEN_CAMP_MINE_LOG_VIEW);
    addGlobalEventHandler<&CampMineController::onOpenGetAwardView>(Event::OPEN_CAMP_MINE_GET_AWARD_VIEW);
    addGlobalEventHandler<&CampMineController::onDig>(Event::CAMP_MINE_DIG);
    addGlobalEventHandler<&CampMineController::onUpgrade>(Event::CAMP_MINE_UPGRADE);
    addGlobalEventHandler<&CampMineController::onGetLootList>(Event::CAMP_MINE_GET_LOOT_LIST);
    addGlobalEventHandler<&CampMineController::onGetAward>(Event::CAMP_MINE_GET_AWARD);
    addGlobalEventHandler<&CampMineController::onLoot>(Event::CAMP_MINE_LOOT);
    addGlobalEventHandler<&CampMineController::onTakeBack>(Event::CAMP_MINE_TAKE_BACK);
    addGlobalEventHandler<&CampMineController::onExitScene>(Event::CAMP_MINE_EXIT_SCENE);
    addGlobalEventHandler<&CampMineController::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS);
}

void CampMineController::registerMsgHandler() {
    // No packet type is named here: it follows from the parameter of the handler, so changing a
    // handler's signature changes what it listens for.
    addMsgListener<&CampMineController::onInfo>();
    addMsgListener<&CampMineController::onLog>();
    addMsgListener<&CampMineController::onRobList>();
    addMsgListener<&CampMineController::onFightResult>();
    addMsgListener<&CampMineController::onGetIncome>();
    addMsgListener<&CampMineController::onStartMine>();
    addMsgListener<&CampMineController::onUpgradePick>();
    addMsgListener<&CampMineController::onPlayerInfo>();
    addMsgListener<&CampMineController::onSyncHp>();
    addMsgListener<&CampMineController::onTimeOn>();
    addMsgListener<&CampMineController::onStart>();
}

// A reconnection runs this too: the data is empty until the server sends it again.
void CampMineController::onGameRestartedHandler() { mine(ctx()).resetAllData(); }

void CampMineController::onOpenMineView() { ctx().game().ui().open(kMineView); }
void CampMineController::onOpenPickaxView() { ctx().game().ui().open(kPickaxView); }
void CampMineController::onOpenLogView() { ctx().game().ui().open(kLogView); }
void CampMineController::onOpenGetAwardView() { ctx().game().ui().open(kGetAwardView); }

// These requests carry no fields and change no local state. What the player sees changes when the
// server's answer reaches one of the packet handlers below.
void CampMineController::onDig() { sendNetMsg(CampMineP::CS_CAMP_MINE_START_MINE()); }
void CampMineController::onUpgrade() { sendNetMsg(CampMineP::CS_CAMP_MINE_UPGRADE_PICK()); }
void CampMineController::onGetLootList() { sendNetMsg(CampMineP::CS_CAMP_MINE_ROB_LIST()); }
void CampMineController::onGetAward() { sendNetMsg(CampMineP::CS_CAMP_MINE_GET_INCOME()); }

void CampMineController::onLoot(const int64_t& mineId) {
    CampMineP::CS_CAMP_MINE_ROB out;
    out.set_mine_id(mineId);
    sendNetMsg(out);
}

void CampMineController::onTakeBack(const int64_t& logId) {
    CampMineP::CS_CAMP_MINE_TAKE_BACK out;
    out.set_log_id(logId);
    sendNetMsg(out);
}

void CampMineController::onExitScene() { sendNetMsg(CampMineP::CS_CAMP_MINE_LEAVE_MAP()); }

// Runs after each scene change and compares the scene just left with the one entered. Leaving the
// mine after an own fight with jump page 3 set opens the be-stronger page with `tabId` 3; with no
// page set it opens the mine window. Entering the mine from elsewhere closes that window if it is
// open.
void CampMineController::onEnterSceneSuccess() {
    UI& ui = ctx().game().ui();
    const SceneConst::SceneType entered = ctx().modules().get<SceneManager>().getSceneType();
    if (mLastScene == SceneConst::SceneType::CampMine) {
        if (mLastIsAssist) {
            // The flag covers one return, so it is cleared here; otherwise the return from the
            // player's next own fight would open nothing either. A jump page set in the meantime
            // is left as it is.
            mLastIsAssist = false;
        } else if (const std::optional<int> page = mine(ctx()).getJumpFunId()) {
            TablePtr params = DynTable::make();
            params->set("tabId", int64_t(*page));
            ctx().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::BeStrong, params);
            // The page is used up by this jump. If it stayed set, later returns would go to the
            // same page instead of the mine window.
            mine(ctx()).setJumpFunId(std::nullopt);
        } else {
            ui.open(kMineView);
        }
    } else if (entered == SceneConst::SceneType::CampMine && ui.isOpened(kMineView)) {
        ui.close(kMineView);
    }
    // Must come last, since the branches above need the previous scene. It is empty before the
    // first scene change, so that one can't count as a return from the mine.
    mLastScene = entered;
}

void CampMineController::onInfo(const CampMineP::SC_CAMP_MINE_INFO& msg) {
    // The values are matched by position, not by name. Many are plain numbers, so two swapped
    // entries could compile and still fill the wrong fields.
    mine(ctx()).parseInfoMsg({msg.state(), msg.pick_level(), msg.free_time(), msg.max_free_time(),
                              msg.mine_upgrade_price(), msg.mine_times(), msg.max_mine_times(), msg.rob_times(),
                              msg.max_rob_times(), msg.mine_finish_time(), msg.luck(), msg.log_id()});
}

void CampMineController::onLog(const CampMineP::SC_CAMP_MINE_LOG& msg) {
    // The manager takes a vector, so the repeated field is copied out of the packet first.
    // `is_init` goes along with the records, and the manager decides what it means for them.
    const std::vector<CampMineP::pt_camp_mine_log> records(msg.loglist().begin(), msg.loglist().end());
    mine(ctx()).parseLogMsg(msg.is_init(), records);
}

void CampMineController::onRobList(const CampMineP::SC_CAMP_MINE_ROB_LIST& msg) {
    std::vector<CampMineLootVo> list;
    list.reserve(static_cast<size_t>(msg.rob_list_size()));
    for (const CampMineP::pt_camp_mine_loot& record : msg.rob_list()) {
        // Each entry is built in place at the end of the list and then filled from its record,
        // which keeps the server's order.
        list.emplace_back().parseMsgData(record);
    }
    // The list is sent out even when it is empty, so listeners also learn that there is nothing to
    // rob. It isn't stored in the manager.
    dispatchGlobalEvent(Event::CAMP_MINE_LOOT_LIST_BACK, list);
}

void CampMineController::onFightResult(const CampMineP::SC_CAMP_MINE_FIGHT_RESULT& msg) {
    UI& ui = ctx().game().ui();
    if (msg.result() == kSuccess) {
        // The cast gives null when no window of this type comes back from the opening. The data is
        // then skipped, but the end of the fight below is still carried out.
        if (auto* view = dynamic_cast<CampMineResultView*>(ui.open(kResultView))) {
            const CampMineP::pt_camp_mine_player& e = msg.enemy();
            std::vector<KeyValueVo> income;
            for (const auto& kv : msg.income()) {
                income.emplace_back(kv.key(), kv.value());
            }
            view->setData(msg.type(), msg.result(), EnemySummary{e.name(), e.fight(), e.avatar_id(), e.lvl()},
                          msg.enemy_camp(), income);
        }
    } else if (auto* view = dynamic_cast<CampMineResultFailedView*>(ui.open(kResultFailedView))) {
        // The failure window gets just the type; the enemy and income fields of the packet are
        // read on success alone.
        view->setData(msg.type());
    }
    CampMineManager& m = mine(ctx());
    // Runs for a win and a loss alike. The event goes out before the flag is cleared, so a
    // listener called during the dispatch still finds the fight marked as started.
    m.dispatchEvent(CampMineManager::LocalEvent::END_FIGHT);
    m.setFightIsStart(false);
}

// The new state comes with the next information record.
void CampMineController::onGetIncome(const CampMineP::SC_CAMP_MINE_GET_INCOME&) {}

void CampMineController::onStartMine(const CampMineP::SC_CAMP_MINE_START_MINE& msg) {
    // A refused dig ends here, with no message and no new request for the rob list.
    if (msg.result() != kSuccess) {
        return;
    }
    // An open mine window then lists the player's own mine.
    sendNetMsg(CampMineP::CS_CAMP_MINE_ROB_LIST());
    ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kDigStartedText));
}

void CampMineController::onUpgradePick(const CampMineP::SC_CAMP_MINE_UPGRADE_PICK& msg) {
    if (msg.result() == kSuccess) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kUpgradedText));
    }
}

void CampMineController::onPlayerInfo(const CampMineP::SC_CAMP_MINE_PLAYER_INFO& msg) {
    CampMineManager& m = mine(ctx());
    // The end time is stored before the players, so it is already the new one when the manager
    // takes in the list.
    m.setEndTime(msg.end_time());
    const std::vector<CampMineP::pt_camp_mine_member> members(msg.player_list().begin(), msg.player_list().end());
    m.setScenePlayerList(members);
}

void CampMineController::onSyncHp(const CampMineP::SC_CAMP_MINE_SYNC_HP& msg) {
    const std::vector<CampMineP::pt_camp_mine_hp> records(msg.hp_list().begin(), msg.hp_list().end());
    mine(ctx()).parseScenePlayerHpMsg(records);
}

void CampMineController::onTimeOn(const CampMineP::SC_CAMP_MINE_TIME_ON& msg) {
    // Passes on the number of seconds the server gave; the second argument of the event is left
    // empty.
    dispatchGlobalEvent(Event::SHOW_START_COUNTDOWN, msg.sec(), std::nullopt);
}

// The fight begins here, and the steps build on each other: the countdown closes and the role is
// unlocked before auto-fight is asked for. The flag is set before `START_FIGHT` goes out, so
// listeners to that event already find the fight started.
void CampMineController::onStart(const CampMineP::SC_CAMP_MINE_START&) {
    dispatchGlobalEvent(Event::CLOSE_START_COUNTDOWN);
    ctx().modules().get<RoleManager>().unlock();
    CampMineManager& m = mine(ctx());
    m.setFightIsStart(true);
    m.dispatchEvent(CampMineManager::LocalEvent::START_FIGHT);
    dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, std::nullopt);
}
