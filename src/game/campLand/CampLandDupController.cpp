/*
 * Takes the player into a territory dungeon, through it and back to the map. An entry request is
 * judged on stamina, pre-state and team, then sent, refused or turned into a prompt. Entering
 * resolves the station and starts listening for the countdown; trace messages refresh the goals
 * and the exit timer, and report messages lead to a completion window. mCusStationId links these
 * stages: it is set by a prompt or worked out from the dungeon id, and used again to reopen the
 * map. The temporary listeners each have a flag that keeps them from being added twice.
 */
#include "game/campLand/CampLandDupController.h"

#include <utility>

#include "CampLandProtocol.pb.h"
#include "DupProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/OwnerCallBack.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campLand/model/CampLandDupManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/dup/CampLandAtkDupCompleteView.h"
#include "game/common/CommonEvents.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/duplicate/model/DupTypeManager.h"
#include "game/guide/ExitParams.h"
#include "game/guide/GuideEvents.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/team/TeamConsts.h"
#include "game/team/TeamEvents.h"
#include "game/team/model/TeamManager.h"
#include "game/tip/Alert.h"

namespace {
namespace P = CampLandProtocol;
using CampLandDupE = CampLandDupManager::LocalEvent;
using Trace = CampLandDupManager::DupTrace;

// A template because the attack and level-up traces carry lists of their own types with the same
// accessors. The braces fill MonGoal by position, so the order tid, count, total has to match its
// fields.
template <class List>
std::vector<CampLandDupManager::MonGoal> goalsOf(const List& list) {
    std::vector<CampLandDupManager::MonGoal> goals;
    for (const auto& g : list) {
        goals.push_back({g.tid(), g.count(), g.total()});
    }
    return goals;
}

// Each record gets its own PropsVo. Shared pointers let the delayed window callback hold the list
// without copying the items.
template <class List>
std::vector<std::shared_ptr<PropsVo>> awardsOf(const List& list) {
    std::vector<std::shared_ptr<PropsVo>> awards;
    for (const auto& record : list) {
        auto item = std::make_shared<PropsVo>();
        item->setPropsMsgData(record);
        awards.push_back(std::move(item));
    }
    return awards;
}
} // namespace

// A pure function of the gathered state, with the tests in order of precedence. With cost 20 and
// stamina 15 the result is NoStamina, whatever the pre-state or team; with stamina 20 the test
// passes, since the comparison is strict. An empty cost skips the stamina test.
CampLandDupController::Entry CampLandDupController::decideEntry(const EntryState& s) {
    if (s.cost && s.stamina < *s.cost) {
        return Entry::NoStamina;
    }
    // Comparing the optional with true sends both an empty and a false pre-state this way.
    if (s.preState != true) {
        return Entry::AskServer;
    }
    if (!s.hasTeam) {
        return Entry::OfferCreateTeam;
    }
    if (!s.captain) {
        return Entry::OfferTeamView;
    }
    // Only a captain gets this far, so the one question left is whether the team has room.
    return s.teamFull ? Entry::Send : Entry::ConfirmSend;
}

// A waiting report callback holds a pointer to one of these two members and calls back into the
// controller, so both are stopped before the members go.
CampLandDupController::~CampLandDupController() {
    killTimer(mDelayAtkReportTimeId);
    killTimer(mDelayLvUpReportTimeId);
}

CampLandDupManager& CampLandDupController::model() { return ctx().modules().get<CampLandDupManager>(); }

// The scene and exit events are global and fire for other dungeons too; their handlers use this
// test to ignore what isn't theirs.
bool CampLandDupController::inLandDup() {
    const DupTypeManager& types = ctx().modules().get<DupTypeManager>();
    return types.isInCampLandAtkDup() || types.isInCampLandLvUpDup();
}

// Only the lasting listeners are added here. Those for DUP_CD_TIME, TEAM_VIEW_CLOSE and
// TEAM_INFO_CHANGE come and go with the stage that needs them.
void CampLandDupController::listNotification() {
    addGlobalEventHandler<&CampLandDupController::onRequestExitHandler>(Event::COMMON_EXIT);
    addGlobalEventHandler<&CampLandDupController::onEnterSceneHandler>(Event::DUP_SCENE_ENTER);
    addGlobalEventHandler<&CampLandDupController::onExitSceneHandler>(Event::DUP_SCENE_EXIT);
    addGlobalEventHandler<&CampLandDupController::onReopenViewHandler>(Event::DUP_SCENE_EXIT_OPEN_VIEW);
    model().addEventListener<&CampLandDupController::onEnterStationDupHandler>(CampLandDupE::CS_STATION_DUP, this);
}

void CampLandDupController::registerMsgHandler() {
    addMsgListener<&CampLandDupController::onAtkTrackMsgHandler>();
    addMsgListener<&CampLandDupController::onLvUpTrackMsgHandler>();
    addMsgListener<&CampLandDupController::onAtkReportMsgHandler>();
    addMsgListener<&CampLandDupController::onLvUpReportMsgHandler>();
}

// Drops what was left half done: the wait for the team window, a remembered station and any
// completion window still pending. The listen calls do nothing when the listener isn't on. A
// cleared station can be found again from the dungeon id on the next scene entry.
void CampLandDupController::onGameRestartedHandler() {
    listenTeamClose(false);
    // A prompt's wait for the new team ends with the session too.
    listenTeamInfo(false);
    ctx().modules().get<CampLandManager>().setAutoOpenStationView(false);
    mCusStationId.reset();
    killTimer(mDelayAtkReportTimeId);
    killTimer(mDelayLvUpReportTimeId);
    // The restart may find the player still inside the dungeon, in which case auto fight is
    // started again.
    if (inLandDup()) {
        dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, std::optional<bool>(true));
    }
}

void CampLandDupController::onCSExitHandler() { sendNetMsg(DupProtocol::CS_DUP_EXIT()); }

void CampLandDupController::sendAtk(int64_t stationId) {
    P::CS_CAMP_LAND_ATK out;
    out.set_station_id(stationId);
    sendNetMsg(out);
}

// Collects the facts for decideEntry from the hall, the territory, the team and the role, then
// acts on its answer. Stamina and pre-state are read at the moment of the request, and are not
// checked again when a prompt is answered.
void CampLandDupController::onEnterStationDupHandler(const int64_t& stationId, const std::optional<bool>& isAtk) {
    ModulesDefine& m = ctx().modules();
    CampHallManager& hall = m.get<CampHallManager>();
    CampLandManager& land = m.get<CampLandManager>();
    TeamManager& team = m.get<TeamManager>();
    EntryState state;
    // Without a rank record the cost stays empty, and the entry is not held back for stamina.
    if (const CampStepVo* step = hall.getStepCfgInfo(hall.getStep())) {
        state.cost = step->getCastPhysical();
    }
    state.stamina = land.getPhysical();
    state.preState = land.getPreState(stationId);
    state.hasTeam = m.get<RoleManager>().getRoleBaseVo().getHasTeam();
    state.captain = team.getSelfIsCaptain();
    state.teamFull = team.getTeamIsFull();
    const Entry entry = decideEntry(state);
    if (entry == Entry::NoStamina) {
        m.get<Message>().show(LanguageUtil::getLanguage(kNoStaminaText));
        return;
    }
    // Returns before mCusStationId is written, so a station remembered earlier stays in place.
    if (entry == Entry::AskServer) {
        sendAtk(stationId);
        return;
    }
    // Remembered before any prompt is answered, so a refusal leaves it set. onEnterSceneHandler
    // then keeps this value instead of deriving one from the dungeon id.
    mCusStationId = stationId;
    // A missing flag counts as an attack. It matters only for the mission type of a newly created
    // team.
    const bool atk = isAtk.value_or(true);
    AlertData data;
    data.type = 2;
    data.sender = this;
    switch (entry) {
    case Entry::Send: sendAtk(stationId); return;
    case Entry::ConfirmSend:
        data.content = LanguageUtil::getLanguage(kTeamNotFullText);
        // The id is captured by value: the parameter is a reference, and the answer comes after
        // this handler has returned.
        data.yesCallback = [this, stationId] { sendAtk(stationId); };
        break;
    case Entry::OfferTeamView:
        data.content = LanguageUtil::getLanguage(kNotCaptainText);
        data.yesLabel = LanguageUtil::getLanguage(kOpenTeamLabel);
        data.yesCallback = [this] { dispatchGlobalEvent(Event::OPEN_TEAM_VIEW); };
        break;
    // Only OfferCreateTeam reaches the default, since NoStamina and AskServer have already
    // returned above.
    default:
        data.content = LanguageUtil::getLanguage(kCreateTeamText);
        data.yesLabel = LanguageUtil::getLanguage(kCreateTeamLabel);
        data.yesCallback = [this, stationId, atk] {
            // Listening begins before the create request goes out, so the resulting team change
            // can't slip past.
            listenTeamInfo(true);
            dispatchGlobalEvent(Event::TEAM_CREATE,
                                atk ? TeamConsts::MissionType::CampLandAtk : TeamConsts::MissionType::CampLandLvlUp,
                                int64_t(0), int64_t(0), TeamCreateParams{stationId});
        };
        break;
    }
    m.get<Alert>().show(std::move(data));
}

// Adds or removes the listener only when the wanted state differs from the flag, so repeated calls
// are harmless and it is never added twice. The team model is looked up with find, and a null
// result ends the call quietly.
void CampLandDupController::listenTeamInfo(bool on) {
    if (on == mTeamInfoListening) {
        return;
    }
    mTeamInfoListening = on;
    TeamManager* team = ctx().modules().find<TeamManager>();
    if (team == nullptr) {
        return;
    }
    if (on) {
        team->addEventListener<&CampLandDupController::onTeamInfoChangeHandler>(
            TeamManager::LocalEvent::TEAM_INFO_CHANGE, this);
    } else {
        team->removeEventListener<&CampLandDupController::onTeamInfoChangeHandler>(
            TeamManager::LocalEvent::TEAM_INFO_CHANGE, this);
    }
}

void CampLandDupController::listenTeamClose(bool on) {
    if (on == mTeamCloseListening) {
        return;
    }
    mTeamCloseListening = on;
    if (on) {
        addGlobalEventHandler<&CampLandDupController::backStationView>(Event::TEAM_VIEW_CLOSE);
    } else {
        removeGlobalEventHandler<&CampLandDupController::backStationView>(Event::TEAM_VIEW_CLOSE);
    }
}

// Runs once per wait: the first team change ends the listening, even if the player still has no
// team. With a team, the close listener goes on before the window is opened, so that closing it
// leads to backStationView.
void CampLandDupController::onTeamInfoChangeHandler() {
    listenTeamInfo(false);
    if (!ctx().modules().get<RoleManager>().getRoleBaseVo().getHasTeam()) {
        return;
    }
    listenTeamClose(true);
    dispatchGlobalEvent(Event::OPEN_TEAM_VIEW);
}

// Also runs once per wait. It relies on the station selected in the territory model, not on
// mCusStationId, and only sets the flag for opening the station page; with nothing selected the
// flag is left alone.
void CampLandDupController::backStationView() {
    listenTeamClose(false);
    CampLandManager& land = ctx().modules().get<CampLandManager>();
    if (land.getSelectStationId()) {
        land.setAutoOpenStationView(true);
    }
}

void CampLandDupController::onEnterSceneHandler(const std::optional<int>&) {
    if (!inLandDup()) {
        return;
    }
    // The entry event may come again without an exit in between; the flag keeps the countdown
    // handler single.
    if (!mCdListening) {
        mCdListening = true;
        addGlobalEventHandler<&CampLandDupController::enterSceneOddTime>(Event::DUP_CD_TIME);
    }
    // The station is still unset after a restart, or when the request went out through AskServer.
    // It is then looked up by the current dungeon, and stays empty if no station lists that
    // dungeon.
    if (!mCusStationId) {
        if (const std::optional<int64_t> dupId = ctx().modules().get<DupMainManager>().getCurDupData().id) {
            mCusStationId = stationOfDup(*dupId);
        }
    }
    model().setTargetSceneStationId(mCusStationId);
}

std::optional<int64_t> CampLandDupController::stationOfDup(int64_t dupId) {
    // The own faction as the territory's model reads it.
    const int64_t camp = ctx().modules().get<RoleManager>().getRoleVo().getCampId();
    // The table for a faction is built on the first lookup and kept for the controller's lifetime.
    // Keying by faction gives a player who changes sides a separate table.
    auto [it, fresh] = mStationsByDup.try_emplace(camp);
    if (fresh) {
        // Stations in id order: the first to list a dungeon keeps it.
        for (const auto& [id, station] : ctx().modules().get<CampLandManager>().getAllStations()) {
            if (station->getCampId() != camp) {
                continue;
            }
            // try_emplace leaves an existing entry alone: if stations 3 and 7 both list dungeon
            // 501, it stays with 3. Plain assignment would give it to 7.
            for (int64_t listed : station->getDupIdList()) {
                it->second.try_emplace(listed, id);
            }
        }
    }
    auto found = it->second.find(dupId);
    return found == it->second.end() ? std::nullopt : std::optional<int64_t>(found->second);
}

// Depends on DupTypeManager still reporting the territory dungeon when the exit event arrives;
// otherwise the countdown listener and the role's hold would stay.
void CampLandDupController::onExitSceneHandler(const std::optional<int>&) {
    if (!inLandDup()) {
        return;
    }
    if (mCdListening) {
        mCdListening = false;
        removeGlobalEventHandler<&CampLandDupController::enterSceneOddTime>(Event::DUP_CD_TIME);
    }
    // Left during the countdown: its end never comes, so the role is let go here.
    mCountdown.release();
}

// The lambda captures nothing and receives the controller from OwnerCallBack, which ties the call
// to its owner. When the countdown finishes, end() closes what begin() opened.
void CampLandDupController::enterSceneOddTime(const int64_t& seconds) {
    mCountdown.begin(seconds, OwnerCallBack([](CampLandDupController& c) { c.mCountdown.end(); }, this));
}

void CampLandDupController::onRequestExitHandler() {
    if (!inLandDup()) {
        return;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(kExitAskText);
    data.sender = this;
    data.yesCallback = [this] { onCSExitHandler(); };
    ctx().modules().get<Alert>().show(std::move(data));
}

// An empty type differs from both constants, so it returns here as well.
void CampLandDupController::onReopenViewHandler(const std::optional<int>& dupType) {
    if (dupType != int(DupConst::DupType::CampLandDup) && dupType != int(DupConst::DupType::CampLandLvDup)) {
        return;
    }
    if (!ctx().modules().get<SceneTypeManager>().isInNormalScene()) {
        return;
    }
    autoOpenLandView();
}

void CampLandDupController::autoOpenLandView() { openLandOn(ctx(), mCusStationId); }

// The selection and the auto-open flag are set before the windows open, so that they are in place
// when the map reads them. The position event goes last, once the map has been asked to open and
// can listen. Without a station, only the two windows are opened.
void CampLandDupController::openLandOn(AppContext& ctx, std::optional<int64_t> stationId) {
    CampLandManager& land = ctx.modules().get<CampLandManager>();
    if (stationId) {
        land.setSelectStationId(*stationId);
        land.setAutoOpenStationView(true);
    }
    OpenLinkUtil& links = ctx.modules().get<OpenLinkUtil>();
    links.open(ModuleOpenConst::FunctionId::Forces);
    TablePtr params = DynTable::make();
    params->set("isDup", true);
    links.open(ModuleOpenConst::FunctionId::ForceLand, params);
    if (stationId) {
        land.dispatchEvent(CampLandManager::LocalEvent::ADJUST_STATION_POSITION,
                           CampLandManager::AdjustStation{.stationId = *stationId, .isTarget = true});
    }
}

// Turns an end moment into the time left: a dup_time of 1500 at client time 1200 gives 300. Both
// must use the same clock and unit; a moment already past gives a negative value, passed on
// unchanged.
void CampLandDupController::exitInfo(int64_t dupTime) {
    std::optional<ExitParams> params{std::in_place};
    params->time = dupTime - ctx().gameManager().getClientTime();
    dispatchGlobalEvent(Event::COMMON_EXIT_INFO, params);
}

void CampLandDupController::onAtkTrackMsgHandler(const P::SC_DUP_TERRITORY_ATK_TRACE& msg) {
    exitInfo(msg.dup_time());
    model().setAtkDupTraceMsgData(Trace{goalsOf(msg.mon_list()), msg.progress(), msg.main_progress(), msg.award_id()});
}

// The level-up trace passes no award id, so that part of the shared Trace stays empty.
void CampLandDupController::onLvUpTrackMsgHandler(const P::SC_DUP_TERRITORY_LV_UP_TRACE& msg) {
    exitInfo(msg.dup_time());
    model().setLvUpDupTraceMsgData(Trace{goalsOf(msg.mon_list()), msg.progress(), msg.main_progress(), std::nullopt});
}

// The completion event goes out at once, with true for type 1 only, while the window may follow
// after the delay. The level-up report raises no such event.
void CampLandDupController::onAtkReportMsgHandler(const P::SC_DUP_TERRITORY_ATK_REPORT& msg) {
    model().dispatchEvent(CampLandDupE::DupComplete, msg.type() == 1);
    report(mDelayAtkReportTimeId, kAtkCompleteView, msg.type(), awardsOf(msg.award_list()), msg.progress());
}

void CampLandDupController::onLvUpReportMsgHandler(const P::SC_DUP_TERRITORY_LV_UP_REPORT& msg) {
    report(mDelayLvUpReportTimeId, kLvUpCompleteView, msg.type(), awardsOf(msg.award_list()), msg.progress());
}

// A newer report of the kind replaces a window still waiting; a win waits, a loss does not.
void CampLandDupController::report(std::optional<int64_t>& pending, std::string_view view, int64_t type,
                                   Awards awards, int64_t progress) {
    // Comes before the test for a loss, so a loss also cancels a win window still waiting in the
    // same slot.
    killTimer(pending);
    if (type == 0) {
        openCompleteView(view, type, awards, progress);
        return;
    }
    // The callback has to clear the member itself, not a copy, hence the pointer. It must point to
    // a member of this controller, never to a local.
    std::optional<int64_t>* slot = &pending;
    pending = ctx().game().timer().delayCallback(
        kWinReportDelay,
        [slot, view, type, awards = std::move(awards), progress](CampLandDupController& c) {
            // Cleared first, because the call has already fired: hasPendingReport turns false and
            // killTimer won't try to stop a spent id.
            slot->reset();
            c.openCompleteView(view, type, awards, progress);
        },
        this);
}

// The scene is checked when the window is due, since the player may have left the dungeon during
// the delay. Both views are cast to CampLandAtkDupCompleteView, so the level-up window must derive
// from it to receive its data; a null or unrelated window is skipped.
void CampLandDupController::openCompleteView(std::string_view view, int64_t type, const Awards& awards,
                                             int64_t progress) {
    if (!ctx().modules().get<SceneTypeManager>().isInDuplicateScene()) {
        return;
    }
    model().setCompleteTime();
    if (auto* window = dynamic_cast<CampLandAtkDupCompleteView*>(ctx().game().ui().open(view))) {
        window->setData(type, awards, progress);
    }
}

// Resetting the id makes a second call do nothing, so callers needn't check whether a timer is
// running.
void CampLandDupController::killTimer(std::optional<int64_t>& id) {
    if (id) {
        ctx().game().timer().stopDelayCallback(*id);
        id.reset();
    }
}
