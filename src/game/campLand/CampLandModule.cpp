/*
 * Enters the territory feature into the registry: its models and controllers, its protocol, a UI
 * row for each view, the interface the hall reads and the link that leads into it. One function
 * does all of it and keeps nothing itself. A view row ties a class to its path, a UI type and an
 * order value, and tabs go without the order. The last two steps differ from the rest: they reach
 * through the registry for the context and for the live OpenLinkUtil, so both must be available
 * when the function runs.
 */
#include <memory>

#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/campLand/CampLandController.h"
#include "game/campLand/CampLandDupController.h"
#include "game/campLand/CampLandHallLink.h"
#include "game/campLand/CampLandInformationController.h"
#include "game/campLand/model/CampLandDupManager.h"
#include "game/campLand/model/CampLandEditModelManager.h"
#include "game/campLand/model/CampLandInformationManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/view/CampLandFinishView.h"
#include "game/campLand/view/CampLandMapMainCityView.h"
#include "game/campLand/view/CampLandMiniMapView.h"
#include "game/campLand/view/CampLandView.h"
#include "game/campLand/view/CampLandWarInfoView.h"
#include "game/campLand/view/CampLandWarLogView.h"
#include "game/campLand/view/dup/CampLandAtkDupCompleteView.h"
#include "game/campLand/view/dup/CampLandDupTraceView.h"
#include "game/campLand/view/dup/CampLandLvUpDupCompleteView.h"
#include "game/campLand/view/information/CampLandInformationLandTab.h"
#include "game/campLand/view/information/CampLandInformationPowerTab.h"
#include "game/campLand/view/information/CampLandInformationView.h"
#include "game/campLand/view/map/CampLandMapView.h"
#include "game/campLand/view/profit/CampLandAllProfitView.h"
#include "game/campLand/view/profit/CampLandMainProfitView.h"
#include "game/campLand/view/profit/CampLandProfitDayView.h"
#include "game/campLand/view/profit/CampLandProfitDetailsView.h"
#include "game/campLand/view/profit/CampLandProfitPrivilegeView.h"
#include "game/campLand/view/profit/CampLandProfitShopView.h"
#include "game/campLand/view/profit/CampLandProfitView.h"
#include "game/campLand/view/shop/CampLandShopView.h"
#include "game/campLand/view/station/CampLandStationAwardView.h"
#include "game/campLand/view/station/CampLandStationRequireView.h"
#include "game/campLand/view/station/CampLandStationView.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

// Each controller follows the model it works with: CampLandManager before CampLandController, and
// the same for the information and dungeon pairs. Keep that order when adding a pair, so that no
// controller is entered ahead of its data. In every row the path string is the view's include path
// without the extension, so moving or renaming a view means changing the include, the class and
// the string together.
void registerCampLand(FeatureRegistry& r) {
    r.model<CampLandManager>();
    // This model reads the stations from CampLandManager, but looks it up on use and not in its
    // constructor.
    r.model<CampLandEditModelManager>();
    r.controller<CampLandController>();
    r.model<CampLandInformationManager>();
    r.controller<CampLandInformationController>();
    // The companion windows of the map.
    r.view<CampLandMiniMapView>(
        UIRow::of("game/campLand/view/CampLandMiniMapView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    // A plain MODAL row in the frame order, the form that most windows here share.
    r.view<CampLandMapMainCityView>(
        UIRow::of("game/campLand/view/CampLandMapMainCityView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampLandMainProfitView>(
        UIRow::of("game/campLand/view/profit/CampLandMainProfitView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampLandAllProfitView>(
        UIRow::of("game/campLand/view/profit/CampLandAllProfitView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // A TAB row passes std::nullopt where windows pass an order. The same holds for the other tabs
    // below; a new tab should follow this form.
    r.view<CampLandProfitDayView>(
        UIRow::of("game/campLand/view/profit/CampLandProfitDayView", UIDefine::TAB, std::nullopt));
    r.view<CampLandProfitPrivilegeView>(
        UIRow::of("game/campLand/view/profit/CampLandProfitPrivilegeView", UIDefine::TAB, std::nullopt));
    r.view<CampLandProfitDetailsView>(
        UIRow::of("game/campLand/view/profit/CampLandProfitDetailsView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampLandProfitView>(
        UIRow::of("game/campLand/view/profit/CampLandProfitView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // CampLandInformationController spells this view's name in kInformationView, so a rename has
    // to reach that constant too.
    r.view<CampLandInformationView>(UIRow::of("game/campLand/view/information/CampLandInformationView",
                                              UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // The two tabs of the information window have rows of their own, like any other view.
    r.view<CampLandInformationLandTab>(
        UIRow::of("game/campLand/view/information/CampLandInformationLandTab", UIDefine::TAB, std::nullopt));
    r.view<CampLandInformationPowerTab>(
        UIRow::of("game/campLand/view/information/CampLandInformationPowerTab", UIDefine::TAB, std::nullopt));
    // The protocol goes in by name, as a string that equals the namespace of the message classes
    // the controllers handle. The compiler does not check it, so a typing error here would still
    // build.
    r.protocol("CampLandProtocol");
    r.model<CampLandDupManager>();
    r.controller<CampLandDupController>();
    // The trace uses NONE with the main order, unlike the mini map, which is NONE in the frame
    // order.
    r.view<CampLandDupTraceView>(
        UIRow::of("game/campLand/view/dup/CampLandDupTraceView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // Attack and level-up dungeons have separate completion windows, just as CampLandDupManager
    // keeps a separate trace record for each.
    r.view<CampLandAtkDupCompleteView>(
        UIRow::of("game/campLand/view/dup/CampLandAtkDupCompleteView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampLandLvUpDupCompleteView>(
        UIRow::of("game/campLand/view/dup/CampLandLvUpDupCompleteView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampLandFinishView>(
        UIRow::of("game/campLand/view/CampLandFinishView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // The map is FULLSCREEN in the main order, while its companion windows above use the frame
    // order.
    r.view<CampLandMapView>(
        UIRow::of("game/campLand/view/map/CampLandMapView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    // The goods and records windows.
    r.view<CampLandWarInfoView>(
        UIRow::of("game/campLand/view/CampLandWarInfoView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampLandWarLogView>(
        UIRow::of("game/campLand/view/CampLandWarLogView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampLandShopView>(
        UIRow::of("game/campLand/view/shop/CampLandShopView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampLandProfitShopView>(
        UIRow::of("game/campLand/view/profit/CampLandProfitShopView", UIDefine::TAB, std::nullopt));
    // The frame over the map, the station page and its two windows. The prerequisite window has
    // no close control: a tap beside it closes it.
    r.view<CampLandView>(UIRow::of("game/campLand/view/CampLandView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    r.view<CampLandStationView>(
        UIRow::of("game/campLand/view/station/CampLandStationView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // The only MODAL_POP_UP row; the other two station views are plain MODAL.
    r.view<CampLandStationRequireView>(UIRow::of("game/campLand/view/station/CampLandStationRequireView",
                                                 UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampLandStationAwardView>(
        UIRow::of("game/campLand/view/station/CampLandStationAwardView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // The territory lines of the hall, published as the interface the hall looks up.
    r.publish<CampHallTerritory>(std::make_unique<CampLandHallLink>(r.ctx()));
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    // Taken by reference, so the route lands in the shared module and not in a local copy.
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    // The function id is tied to an event and not to a view, so the link needs no knowledge of
    // which window opens.
    links.route(F::ForceLand, Rows::params(Event::CAMP_OPEN_LAND_VIEW));
}
