/*
 * Declares a controller whose private handlers fall into two groups: one takes plain ids, flags
 * and lists from events on the client's side, the other takes server messages. The overridden
 * listNotification and registerMsgHandler are where such handlers get hooked up. Its own state is
 * small: two sets of area ids and one flag, while the territory data sits in the model that
 * model() returns.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/utils/DynTable.h"
#include "core/framework/Controller.h"
#include "game/campLand/model/vo/ItemCount.h"

namespace CampLandProtocol {
// Names alone are enough here, because the handlers take these messages by const reference. Files
// that include this header therefore don't pull in the generated protobuf code.
class SC_CAMP_LAND_LIST;
class SC_CAMP_LAND_UPDATE;
class SC_CAMP_LAND_DETAIL;
class SC_CAMP_LAND_INFOS;
class SC_CAMP_LAND_DETAILS;
class SC_CAMP_LAND_PROFIT_DAILY_AWARD_STATE;
class SC_CAMP_LAND_WAR_LOG;
class SC_CAMP_LAND_SHOP_INFO;
class SC_CAMP_LAND_SHOP_BUY;
class SC_CAMP_LAND_PHYSICAL;
class SC_CAMP_LAND_ATK;
class SC_CAMP_LAND_PRE_STATE;
class SC_CAMP_LAND_ATK_RECOMMEND;
class SC_CAMP_LAND_DIRECT_UPDATE;
class SC_CAMP_LAND_MINI_LIST;
class SC_CAMP_LAND_AWARD_LIST;
class SC_CAMP_LAND_AWARD_UPDATE;
class SC_CAMP_STEP_PLAYER_NUM;
} // namespace CampLandProtocol
class CampLandManager;

// The territory over the wire: the model's request events become packets (an area's station
// and taken lists once until the next restart), every territory packet goes to one parse of
// the model, and the territory windows open by name.
class CampLandController : public Controller {
public:
    // Static constexpr members are implicitly inline, so these names need no definition in a
    // source file, and the literals they view live as long as the program.
    static constexpr std::string_view kModuleName = "CampLandController";
    // The windows it opens by name.
    static constexpr std::string_view kMapView = "CampLandMapView";
    static constexpr std::string_view kStationView = "CampLandStationView";
    static constexpr std::string_view kMainProfitView = "CampLandMainProfitView";
    static constexpr std::string_view kWarInfoView = "CampLandWarInfoView";
    static constexpr std::string_view kAllProfitView = "CampLandAllProfitView";
    static constexpr std::string_view kWarLogView = "CampLandWarLogView";
    static constexpr std::string_view kShopView = "CampLandShopView";
    static constexpr std::string_view kMainCityView = "CampLandMapMainCityView";
    static constexpr std::string_view kFinishView = "CampLandFinishView";
    static constexpr std::string_view kStationAwardView = "CampLandStationAwardView";
    static constexpr std::string_view kProfitDetailsView = "CampLandProfitDetailsView";
    static constexpr std::string_view kStationRequireView = "CampLandStationRequireView";
    // "No faction information".
    static constexpr int64_t kNoCampText = 70063;

    // Only hands the context to the base class; no model is looked up while the controller is
    // being constructed.
    explicit CampLandController(AppContext& ctx) : Controller(ctx) {}

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    // Also run on a reconnection: the areas are asked for again.
    void onGameRestartedHandler() override;

private:
    // Returns a reference, so callers have no null case to handle.
    CampLandManager& model();
    // The own faction's number, none without the faction's information.
    std::optional<int64_t> ownCamp();
    bool isOwnCamp(int64_t campId);
    // The body is not in the header, so this can be instantiated only in the source file that
    // defines it.
    template <class... A>
    void openView(std::string_view name, const A&... args);
    // No parameter mentions Msg, so it can't be deduced and each call has to name the message type
    // explicitly.
    template <class Msg>
    void sendForOwnCamp();

    void openLandView(const DynValue& params);
    void onEnterSceneHandler();
    void onModuleOpenAdd(const std::vector<int64_t>& ids);
    void onModuleOpenListUpdateHandler();

    void onRequestLandHandler(const int64_t& areaId);
    void onRequestDetailHandler(const int64_t& stationId);
    void onRequestProgressHandler();
    void onRequestLandDetailHandler();
    void onRequestGetDailyProfitHandler();
    void onRequestWarLogHandler();
    void onRequestShopInfoHandler();
    // An empty count is a different case from a count of 0, so the two must not be merged with
    // value_or without checking what the sender means.
    void onRequestGoodsHandler(const int64_t& goodsId, const std::optional<int>& count);
    void onRequestStationPreStateHandler(const int64_t& stationId, const bool& force);
    void onRequestMainCityInfoHandler();
    void onRequestMiniLandHandler(const int64_t& areaId);
    void onRequestLandAwardHandler(const int64_t& stationId);
    void onOpenStationViewHandler();
    void openProfitViewHandler();
    void onCloseProfitViewHandler();
    void openWarInfoViewHandler();
    // The items to show arrive with the event itself, unlike the handlers around it that take no
    // arguments.
    void openAllProfitView(const std::vector<ItemCount>& list);
    void onOpenWarLogViewHandler();
    void onOpenShopViewHandler();
    void onOpenMapStationViewHandler();
    // The event may come without a station, so the id has to be tested before use.
    void onOpenStationCompleteViewHandler(const std::optional<int64_t>& stationId);
    void openCampLandAwardViewHandler();
    void openCampLandProfitDetailsViewHandler(const int& sumType);

    void onCampLandListHandler(const CampLandProtocol::SC_CAMP_LAND_LIST& msg);
    void onCampLandInfoHandler(const CampLandProtocol::SC_CAMP_LAND_UPDATE& msg);
    void onCampLandDetailInfoHandler(const CampLandProtocol::SC_CAMP_LAND_DETAIL& msg);
    void onCampLandProgressInfoHandler(const CampLandProtocol::SC_CAMP_LAND_INFOS& msg);
    // CampLandInformationController has a handler for this same message type, so a change to its
    // fields or its request concerns both controllers.
    void onCampLandDetailHandler(const CampLandProtocol::SC_CAMP_LAND_DETAILS& msg);
    void onDailyStateHandler(const CampLandProtocol::SC_CAMP_LAND_PROFIT_DAILY_AWARD_STATE& msg);
    void onLandWarLogHandler(const CampLandProtocol::SC_CAMP_LAND_WAR_LOG& msg);
    void onLandShopInfoHandler(const CampLandProtocol::SC_CAMP_LAND_SHOP_INFO& msg);
    void onLandShopGoodsBuySuccessHandler(const CampLandProtocol::SC_CAMP_LAND_SHOP_BUY& msg);
    void onLandPhysicalHandler(const CampLandProtocol::SC_CAMP_LAND_PHYSICAL& msg);
    // The request CS_CAMP_LAND_ATK is sent by CampLandDupController, yet the server message of the
    // matching name is handled here.
    void onLandATKHandler(const CampLandProtocol::SC_CAMP_LAND_ATK& msg);
    // CampLandDupController bases its entry decision on the pre-state held by CampLandManager.
    // While that state is unknown or false, it sends the request straight to the server without
    // offering any team prompt.
    void onResponeStateionPreStateMsgHandler(const CampLandProtocol::SC_CAMP_LAND_PRE_STATE& msg);
    void onResponeStateionRecommendHandler(const CampLandProtocol::SC_CAMP_LAND_ATK_RECOMMEND& msg);
    void onLandShopGoodsChargeHandler(const CampLandProtocol::SC_CAMP_LAND_DIRECT_UPDATE& msg);
    void onResponeMiniStationList(const CampLandProtocol::SC_CAMP_LAND_MINI_LIST& msg);
    void onResponeLandAwardListHandler(const CampLandProtocol::SC_CAMP_LAND_AWARD_LIST& msg);
    void onResponeLandAwatdUpdateHandler(const CampLandProtocol::SC_CAMP_LAND_AWARD_UPDATE& msg);
    void onResponeStepPlayerNumHandler(const CampLandProtocol::SC_CAMP_STEP_PLAYER_NUM& msg);

    // Area ids already asked for; an id found here means no second request until the set is
    // emptied on a restart. Kept apart from mRequestedMiniAreas, so asking for one kind of list
    // doesn't hold back the other.
    std::unordered_set<int64_t> mRequestedAreas;
    std::unordered_set<int64_t> mRequestedMiniAreas;
    bool mShopInited = false;
};
