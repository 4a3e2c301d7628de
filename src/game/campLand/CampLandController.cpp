/*
 * Links the territory's model, its windows and the server. Local events raised on
 * `CampLandManager` become protobuf requests or window openings, and the server's packets are
 * unpacked and handed to the manager's parse methods, so the data itself lives in the manager and
 * not here. `listNotification` and `registerMsgHandler` make the subscriptions for these two
 * directions. The controller's own state is two sets of area ids already asked for and a flag for
 * the first requests after entering a scene; it holds back repeated requests and is reset on a
 * game restart.
 */
#include "game/campLand/CampLandController.h"

#include "CampLandProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/ViewArgs.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/view/CampLandFinishView.h"
#include "game/campLand/view/map/CampLandMapView.h"
#include "game/campLand/view/profit/CampLandProfitDetailsView.h"
#include "game/event/Event.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/SceneEvents.h"

namespace {
namespace P = CampLandProtocol;
using CampLandE = CampLandManager::LocalEvent;
} // namespace

CampLandManager& CampLandController::model() { return ctx().modules().get<CampLandManager>(); }

// The faction module is looked up with `find` and checked for null, so a missing module and a
// faction not yet known both come out as an empty optional. Callers have a single case to handle.
std::optional<int64_t> CampLandController::ownCamp() {
    CampHallFaction* faction = ctx().modules().find<CampHallFaction>();
    return faction ? faction->campId() : std::nullopt;
}

// An unknown own faction matches nothing, not even a `campId` of 0. The packet handlers that
// filter with this therefore drop their packet until the faction is known.
bool CampLandController::isOwnCamp(int64_t campId) {
    const std::optional<int64_t> own = ownCamp();
    return own && *own == campId;
}

// The territory's windows come one issue at a time: a name not registered yet is noted, not
// an error.
template <class... A>
void CampLandController::openView(std::string_view name, const A&... args) {
    if (ctx().uiList().find(name) == nullptr) {
        log_warn("territory: the window does not exist yet", std::string(name));
        return;
    }
    ctx().game().ui().open(name, nullptr, args...);
}

// Three sources are heard here: global events, the module-opening manager and the territory's own
// manager. A new local event needs its line here, or raising it will not reach this controller.
void CampLandController::listNotification() {
    addGlobalEventHandler<&CampLandController::openLandView>(Event::CAMP_OPEN_LAND_VIEW);
    addGlobalEventHandler<&CampLandController::onEnterSceneHandler>(Event::ENTER_SCENE_SUCCESS);
    ModuleOpenManager& open = ctx().modules().get<ModuleOpenManager>();
    open.addEventListener<&CampLandController::onModuleOpenAdd>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    open.addEventListener<&CampLandController::onModuleOpenListUpdateHandler>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);

    // The events from `CS_STATION_LIST` down to `GET_AWARD_STATION_COMPLETE` lead to a message to
    // the server; those from `OPEN_STATION_VIEW` on open or close windows.
    CampLandManager& m = model();
    m.addEventListener<&CampLandController::onRequestLandHandler>(CampLandE::CS_STATION_LIST, this);
    m.addEventListener<&CampLandController::onRequestDetailHandler>(CampLandE::CS_STATION_DETAIL, this);
    m.addEventListener<&CampLandController::onRequestProgressHandler>(CampLandE::CS_STATION_PROGRESS, this);
    m.addEventListener<&CampLandController::onRequestLandDetailHandler>(CampLandE::CS_ALL_STATION_DETAIL, this);
    m.addEventListener<&CampLandController::onRequestGetDailyProfitHandler>(CampLandE::CS_GET_DAILY_PROFIT, this);
    m.addEventListener<&CampLandController::onRequestWarLogHandler>(CampLandE::CS_LAND_WAR_LOG, this);
    m.addEventListener<&CampLandController::onRequestShopInfoHandler>(CampLandE::CS_SHOP_INFO, this);
    m.addEventListener<&CampLandController::onRequestGoodsHandler>(CampLandE::CS_BUY_GOODS, this);
    m.addEventListener<&CampLandController::onRequestStationPreStateHandler>(CampLandE::CS_STATION_PRE_STATE, this);
    m.addEventListener<&CampLandController::onRequestMainCityInfoHandler>(CampLandE::CS_MAIN_CITY_INFO, this);
    m.addEventListener<&CampLandController::onRequestMiniLandHandler>(CampLandE::CS_MINI_MAP_STATION_AREA, this);
    // Despite the event's name, its handler sends the award request for a station; the server's
    // answer arrives separately as a packet.
    m.addEventListener<&CampLandController::onRequestLandAwardHandler>(CampLandE::GET_AWARD_STATION_COMPLETE, this);
    m.addEventListener<&CampLandController::onOpenStationViewHandler>(CampLandE::OPEN_STATION_VIEW, this);
    m.addEventListener<&CampLandController::openProfitViewHandler>(CampLandE::OPEN_PROFIT_VIEW, this);
    m.addEventListener<&CampLandController::onCloseProfitViewHandler>(CampLandE::CLOSE_PROFIT_VIEW, this);
    m.addEventListener<&CampLandController::openWarInfoViewHandler>(CampLandE::OPEN_WAR_INFO_VIEW, this);
    m.addEventListener<&CampLandController::openAllProfitView>(CampLandE::OPEN_ALL_PROFIT_VIEW, this);
    m.addEventListener<&CampLandController::onOpenWarLogViewHandler>(CampLandE::OPEN_WAR_LOG_VIEW, this);
    m.addEventListener<&CampLandController::onOpenShopViewHandler>(CampLandE::OPEN_SHOP_VIEW, this);
    m.addEventListener<&CampLandController::onOpenMapStationViewHandler>(CampLandE::OPEN_MAP_STATION_VIEW, this);
    m.addEventListener<&CampLandController::onOpenStationCompleteViewHandler>(CampLandE::NEW_STATION_COMPLETE, this);
    m.addEventListener<&CampLandController::openCampLandAwardViewHandler>(CampLandE::OPEN_STATION_AWARD_VIEW, this);
    m.addEventListener<&CampLandController::openCampLandProfitDetailsViewHandler>(CampLandE::OPEN_PROFIT_DETAILS_VIEW,
                                                                                  this);
}

// No message id is given, so the packet type a handler hears can come only from its parameter.
// Changing that parameter's type changes the subscription too.
void CampLandController::registerMsgHandler() {
    addMsgListener<&CampLandController::onCampLandListHandler>();
    addMsgListener<&CampLandController::onCampLandInfoHandler>();
    addMsgListener<&CampLandController::onCampLandDetailInfoHandler>();
    addMsgListener<&CampLandController::onCampLandProgressInfoHandler>();
    addMsgListener<&CampLandController::onCampLandDetailHandler>();
    addMsgListener<&CampLandController::onDailyStateHandler>();
    addMsgListener<&CampLandController::onLandWarLogHandler>();
    addMsgListener<&CampLandController::onLandShopInfoHandler>();
    addMsgListener<&CampLandController::onLandShopGoodsBuySuccessHandler>();
    addMsgListener<&CampLandController::onLandPhysicalHandler>();
    addMsgListener<&CampLandController::onLandATKHandler>();
    addMsgListener<&CampLandController::onResponeStateionPreStateMsgHandler>();
    addMsgListener<&CampLandController::onResponeStateionRecommendHandler>();
    addMsgListener<&CampLandController::onLandShopGoodsChargeHandler>();
    addMsgListener<&CampLandController::onResponeMiniStationList>();
    addMsgListener<&CampLandController::onResponeLandAwardListHandler>();
    addMsgListener<&CampLandController::onResponeLandAwatdUpdateHandler>();
    addMsgListener<&CampLandController::onResponeStepPlayerNumHandler>();
}

void CampLandController::onGameRestartedHandler() {
    // Both sets must be emptied with the model's restart. An area id left in them would make the
    // request handlers return early, and that area's list would not be asked for again.
    mRequestedAreas.clear();
    mRequestedMiniAreas.clear();
    model().reStart();
    // Lets the next scene entry send the shop and progress requests once more.
    mShopInited = false;
}

void CampLandController::openLandView(const DynValue& params) {
    // The link's record is read once here; the map and its frame take the typed form.
    CampLandMapView::Args args;
    // Anything but a table, or a table value whose pointer is null, leaves `args` at its defaults,
    // and the map still opens.
    if (params.isTable() && params.tableValue()) {
        const DynValue& dup = params.tableValue()->get("isDup");
        // Only a real boolean true sets the flag; a number such as 1 gives false, because the type
        // is tested before the value.
        args.isDup = dup.isBool() && dup.boolValue();
    }
    // The same registration check as in `openView`, repeated because this window is opened through
    // `openWith` with a typed argument record.
    if (ctx().uiList().find(kMapView) == nullptr) {
        log_warn("territory: the window does not exist yet", std::string(kMapView));
        return;
    }
    ctx().game().ui().openWith(kMapView, nullptr, ViewArgs::typed(args));
}

// Runs its requests on the first scene entry after a start or restart; later scene changes find
// the flag set and return.
void CampLandController::onEnterSceneHandler() {
    if (mShopInited) {
        return;
    }
    // Goes through the manager's event rather than sending directly, so it ends in
    // `onRequestShopInfoHandler` like a shop request raised elsewhere.
    model().dispatchEvent(CampLandE::CS_SHOP_INFO);
    sendNetMsg(P::CS_CAMP_LAND_INFOS());
    // Marks the requests as sent, not as answered: a lost answer is not asked for again by the
    // next scene entry.
    mShopInited = true;
}

// The ids of the newly opened modules are ignored. An opening gained during play runs the same
// three checks as a full list update.
void CampLandController::onModuleOpenAdd(const std::vector<int64_t>&) { onModuleOpenListUpdateHandler(); }

void CampLandController::onModuleOpenListUpdateHandler() {
    CampLandManager& m = model();
    m.updateAwardFlagState();
    m.checkShopFlagState();
    m.physicalCheck();
}

void CampLandController::onRequestLandHandler(const int64_t& areaId) {
    // `insert` reports false for an id already in the set. The first event for area 3 adds it and
    // sends; a second one for area 3 returns here. The mark is made before any answer comes and
    // stays until a restart.
    if (!mRequestedAreas.insert(areaId).second) {
        return;
    }
    P::CS_CAMP_LAND_LIST out;
    out.set_area_id(areaId);
    sendNetMsg(out);
}

// Unlike the area lists, details are not held back: the same station asked for twice sends two
// messages.
void CampLandController::onRequestDetailHandler(const int64_t& stationId) {
    P::CS_CAMP_LAND_STATION out;
    out.set_station_id(stationId);
    sendNetMsg(out);
}

void CampLandController::onRequestProgressHandler() { sendNetMsg(P::CS_CAMP_LAND_INFOS()); }

// The own faction's requests: without the faction's information the player is told instead.
template <class Msg>
void CampLandController::sendForOwnCamp() {
    const std::optional<int64_t> camp = ownCamp();
    if (!camp) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kNoCampText));
        return;
    }
    Msg out;
    // The faction id is kept in 64 bits and narrowed for the message field; the factions named in
    // `CampLandConst`, 1 to 3, fit easily.
    out.set_camp_id(int32_t(*camp));
    sendNetMsg(out);
}

void CampLandController::onRequestLandDetailHandler() { sendForOwnCamp<P::CS_CAMP_LAND_DETAILS>(); }

void CampLandController::onRequestGetDailyProfitHandler() { sendNetMsg(P::CS_CAMP_LAND_PROFIT_GET_DAILY_AWARD()); }

void CampLandController::onRequestWarLogHandler() { sendForOwnCamp<P::CS_CAMP_LAND_WAR_LOG>(); }

void CampLandController::onRequestShopInfoHandler() { sendNetMsg(P::CS_CAMP_LAND_SHOP_INFO()); }

// A missing count buys one. A count that is present goes out unchanged, so an explicit 0 is sent
// as 0 and not turned into 1.
void CampLandController::onRequestGoodsHandler(const int64_t& goodsId, const std::optional<int>& count) {
    P::CS_CAMP_LAND_SHOP_BUY out;
    out.set_id(goodsId);
    out.set_num(count.value_or(1));
    sendNetMsg(out);
}

// The test is for the presence of an answer, not its value: a stored false holds the request back
// just as a stored true does. `force` asks again in both cases.
void CampLandController::onRequestStationPreStateHandler(const int64_t& stationId, const bool& force) {
    // Only a known answer holds a request back.
    if (model().getPreState(stationId).has_value() && !force) {
        return;
    }
    P::CS_CAMP_LAND_PRE_STATE out;
    out.set_station_id(stationId);
    sendNetMsg(out);
}

void CampLandController::onRequestMainCityInfoHandler() { sendNetMsg(P::CS_CAMP_LAND_ATK_RECOMMEND()); }

void CampLandController::onRequestMiniLandHandler(const int64_t& areaId) {
    // Uses a set of its own, so having asked for the full list of area 5 does not block the
    // mini-map request for area 5, nor the other way round.
    if (!mRequestedMiniAreas.insert(areaId).second) {
        return;
    }
    P::CS_CAMP_LAND_MINI_LIST out;
    out.set_area_id(areaId);
    sendNetMsg(out);
}

void CampLandController::onRequestLandAwardHandler(const int64_t& stationId) {
    P::CS_CAMP_LAND_GET_AWARD out;
    out.set_station_id(stationId);
    sendNetMsg(out);
}

void CampLandController::onOpenStationViewHandler() { openView(kStationView); }

void CampLandController::openProfitViewHandler() { openView(kMainProfitView); }

void CampLandController::onCloseProfitViewHandler() {
    UI& ui = ctx().game().ui();
    // The close event may arrive when the window is not open; it then does nothing.
    if (ui.isOpened(kMainProfitView)) {
        ui.close(kMainProfitView);
    }
}

void CampLandController::openWarInfoViewHandler() { openView(kWarInfoView); }

void CampLandController::openAllProfitView(const std::vector<ItemCount>& list) { openView(kAllProfitView, list); }

void CampLandController::onOpenWarLogViewHandler() { openView(kWarLogView); }

void CampLandController::onOpenShopViewHandler() { openView(kShopView); }

void CampLandController::onOpenMapStationViewHandler() { openView(kMainCityView); }

void CampLandController::onOpenStationCompleteViewHandler(const std::optional<int64_t>& stationId) {
    // An event without a station id has nothing to show or to put back, so it ends before the
    // window is looked at.
    if (!stationId) {
        return;
    }
    if (ctx().game().ui().isOpened(kFinishView)) {
        // Taken off the queue already: it goes back, so the open window shows it next.
        model().requeueCompleteStation(*stationId);
        return;
    }
    ctx().game().ui().openWith(kFinishView, nullptr, ViewArgs::typed(CampLandFinishView::Args{*stationId}));
}

// Two function links are opened first and the award window last. The links do not depend on that
// window: if its name is not registered, `openView` logs and returns, but both links have already
// been opened.
void CampLandController::openCampLandAwardViewHandler() {
    OpenLinkUtil& links = ctx().modules().get<OpenLinkUtil>();
    links.open(ModuleOpenConst::FunctionId::Forces);
    links.open(ModuleOpenConst::FunctionId::ForceLand);
    openView(kStationAwardView);
}

// Opened by its class instead of by name, so the registration check and log line of `openView` do
// not apply here.
void CampLandController::openCampLandProfitDetailsViewHandler(const int& sumType) {
    ctx().game().ui().open<CampLandProfitDetailsView>(CampLandProfitDetailsView::Args{sumType});
}

void CampLandController::onCampLandListHandler(const P::SC_CAMP_LAND_LIST& msg) { model().parseCampLandListMsg(msg.list()); }

void CampLandController::onCampLandInfoHandler(const P::SC_CAMP_LAND_UPDATE& msg) {
    model().parseCampLandInfoMsg(msg.land(), msg.state());
}

void CampLandController::onCampLandDetailInfoHandler(const P::SC_CAMP_LAND_DETAIL& msg) {
    model().parseCampLandDetailInfoMsg(msg.station_id(), msg.post_station_ids(), msg.log_list(), msg.process_list(),
                                       msg.award_list());
}

void CampLandController::onCampLandProgressInfoHandler(const P::SC_CAMP_LAND_INFOS& msg) {
    model().parseCampLandProgressInfoMsg(msg.land(), msg.land_count());
}

// The intelligence hears this packet too: another faction's detail is its, not the profit's.
void CampLandController::onCampLandDetailHandler(const P::SC_CAMP_LAND_DETAILS& msg) {
    if (isOwnCamp(msg.camp_id())) {
        model().parseCampAllLandDetailMsg(msg.camp_id(), msg.list());
    }
}

void CampLandController::onDailyStateHandler(const P::SC_CAMP_LAND_PROFIT_DAILY_AWARD_STATE& msg) {
    model().parseDailyStateMsg(msg.state(), msg.list());
}

// The whole packet is filtered by faction, so the physical numbers of another faction's log are
// dropped along with its entries.
void CampLandController::onLandWarLogHandler(const P::SC_CAMP_LAND_WAR_LOG& msg) {
    if (isOwnCamp(msg.camp_id())) {
        model().parseWarLogMsg(msg.physical_num(), msg.physical_max(), msg.list(), msg.log_list());
    }
}

// No faction filter here, unlike the detail and war-log packets: the faction id is passed on to
// the manager with the rest.
void CampLandController::onLandShopInfoHandler(const P::SC_CAMP_LAND_SHOP_INFO& msg) {
    model().parseShopInfoMsg(msg.camp_id(), msg.camp_lv(), msg.cur_num(), msg.left_num(), msg.no_num(), msg.list(),
                             msg.charge_list());
}

void CampLandController::onLandShopGoodsBuySuccessHandler(const P::SC_CAMP_LAND_SHOP_BUY& msg) {
    model().parstShopGoodsMsg(msg.goods());
}

void CampLandController::onLandPhysicalHandler(const P::SC_CAMP_LAND_PHYSICAL& msg) { model().setPhysical(msg.physical()); }

// The manager takes the list before the window is opened, so the window can read the new data as
// it opens. Keep this order. Each such packet asks for the window, without a local event first.
void CampLandController::onLandATKHandler(const P::SC_CAMP_LAND_ATK& msg) {
    model().parstATKListMsg(msg.list());
    openView(kStationRequireView);
}

void CampLandController::onResponeStateionPreStateMsgHandler(const P::SC_CAMP_LAND_PRE_STATE& msg) {
    // The server's number becomes a yes or no: 1 gives true, and any other value, such as 0 or 2,
    // gives false.
    model().setPreState(msg.station_id(), msg.station_state() == 1);
}

void CampLandController::onResponeStateionRecommendHandler(const P::SC_CAMP_LAND_ATK_RECOMMEND& msg) {
    // Copied into plain pairs in packet order, with repeated keys kept, so the manager's method
    // needs no protobuf type.
    std::vector<std::pair<int64_t, int64_t>> list;
    for (const auto& kv : msg.list()) {
        list.emplace_back(kv.key(), kv.value());
    }
    model().parseStateionRecommend(msg.physical_num(), msg.physical_max(), std::move(list));
}

void CampLandController::onLandShopGoodsChargeHandler(const P::SC_CAMP_LAND_DIRECT_UPDATE& msg) {
    model().parseShopChargeGoodsMsg(msg.list());
}

void CampLandController::onResponeMiniStationList(const P::SC_CAMP_LAND_MINI_LIST& msg) {
    // The ids are copied out of the message's repeated field into a vector. The area they were
    // requested for is not passed along.
    model().parseMiniStationMsg(std::vector<int64_t>(msg.list().begin(), msg.list().end()));
}

void CampLandController::onResponeLandAwardListHandler(const P::SC_CAMP_LAND_AWARD_LIST& msg) {
    model().parseLandAwardListMsg(msg.list());
}

// Carries a single award, where the handler above takes the whole list; the two go to separate
// methods of the manager.
void CampLandController::onResponeLandAwatdUpdateHandler(const P::SC_CAMP_LAND_AWARD_UPDATE& msg) {
    model().parseLandAwardUpdateMsg(msg.award());
}

void CampLandController::onResponeStepPlayerNumHandler(const P::SC_CAMP_STEP_PLAYER_NUM& msg) {
    model().parseStepPlayerNumMsg(msg.list());
}
