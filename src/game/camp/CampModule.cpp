/*
 * Plugs the faction feature into the client through one function, which hands a `FeatureRegistry`
 * the feature's models, controllers, protocol names, one published interface and its windows, then
 * routes function links to bus events. Controllers and models meet through a lookup by type:
 * `CampTaskController`, for one, fetches `CampTaskManager` from the modules whenever it needs it.
 * Windows are described as rows of path, display kind and order. A link opens no window itself: it
 * names an event, and the listener decides what follows, as `CampStudyController` does for
 * `CAMP_STUDY_VIEW`.
 */
#include <memory>

#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "game/camp/CampController.h"
#include "game/camp/CampHallFactionLink.h"
#include "game/camp/CampMineController.h"
#include "game/camp/CampStudyController.h"
#include "game/camp/CampAssistController.h"
#include "game/camp/CampTaskController.h"
#include "game/camp/CampRedPacketController.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/model/CampBossManager.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/model/CampRedPocketManager.h"
#include "game/camp/model/CampStudyManager.h"
#include "game/camp/model/CampTaskManager.h"
#include "game/camp/view/CampArmorPreSaleView.h"
#include "game/camp/view/CampChangeView.h"
#include "game/camp/view/CampChooseView.h"
#include "game/camp/view/CampLevelUpView.h"
#include "game/camp/view/study/CampStudyPetView.h"
#include "game/camp/view/study/CampStudyRoleView.h"
#include "game/camp/view/study/CampStudyView.h"
#include "game/camp/view/CampActivityWarRuleView.h"
#include "game/camp/view/CampEditNoticeView.h"
#include "game/camp/view/CampEventView.h"
#include "game/camp/view/CampMainView.h"
#include "game/camp/view/CampMinePickaxView.h"
#include "game/camp/view/CampSelfInfoView.h"
#include "game/camp/view/CampMineView.h"
#include "game/camp/view/mine/CampMineGetAwardView.h"
#include "game/camp/view/mine/CampMineLogView.h"
#include "game/camp/view/mine/CampMineResultView.h"
#include "game/camp/view/mine/CampMineSceneView.h"
#include "game/camp/view/CampShopTabView.h"
#include "game/camp/view/redpacket/CampNewRedPocket.h"
#include "game/camp/view/redpacket/CampRedPacketMainView.h"
#include "game/camp/view/redpacket/CampRedPocketBuyView.h"
#include "game/camp/view/redpacket/CampRedPocketOpenView.h"
#include "game/camp/view/assist/CampAssistAwardView.h"
#include "game/camp/view/assist/CampAssistSmallViews.h"
#include "game/camp/view/assist/CampAssistView.h"
#include "game/camp/view/task/CampTaskDupCompleteView.h"
#include "game/camp/view/task/CampTaskDupSenceInfo.h"
#include "game/camp/view/task/CampTaskPrivilegeActiveView.h"
#include "game/camp/view/task/CampTaskPrivilegeView.h"
#include "game/camp/view/task/CampTaskProgressView.h"
#include "game/camp/view/task/CampTaskRewardView.h"
#include "game/camp/view/task/CampTaskTipView.h"
#include "game/camp/view/task/CampTaskView.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

// Models, controllers and views are registered by C++ type, one call per class, so a new class of
// the feature needs its own call here and its header included above. Protocols are registered by
// name instead.
void registerCamp(FeatureRegistry& r) {
    r.model<CampManager>();
    r.model<CampAssistManager>();
    r.model<CampMineManager>();
    r.model<CampRedPocketManager>();
    r.model<CampStudyManager>();
    r.model<CampTaskManager>();
    // The faction boss's model: read by the faction's own checks and the HUD, filled by the boss.
    r.model<CampBossManager>();
    // The controllers subscribe to the models by type: `CampStudyController` listens to
    // `CampStudyManager` and `CampManager`, and `CampTaskController` to `CampTaskManager`.
    // Dropping a model above would leave those lookups without their target.
    r.controller<CampController>();
    r.controller<CampStudyController>();
    r.controller<CampRedPacketController>();
    r.controller<CampMineController>();
    r.controller<CampAssistController>();
    r.controller<CampTaskController>();
    // Five names serve six controllers, because `CampStudyController` has no protocol of its own:
    // its panel, learn and pet packets come from `CampProtocol`. Each name is a string, so the
    // compiler will not catch a typing mistake in it.
    r.protocol("CampProtocol");
    r.protocol("CampRedPacketProtocol");
    r.protocol("CampMineProtocol");
    r.protocol("CampAssistProtocol");
    r.protocol("CampTaskProtocol");
    // The hall's flags and faction level, published as the interface the hall looks up.
    r.publish<CampHallFaction>(std::make_unique<CampHallFactionLink>(r.ctx()));
    // In every row the last part of the path equals the class named in the template argument, so
    // renaming a view means changing both. The display kind and the order value follow the path.
    r.view<CampChooseView>(UIRow::of("game/camp/view/CampChooseView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<CampChangeView>(
        UIRow::of("game/camp/view/CampChangeView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampLevelUpView>(
        UIRow::of("game/camp/view/CampLevelUpView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampArmorPreSaleView>(
        UIRow::of("game/camp/view/CampArmorPreSaleView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    // The academy's event does not open these windows directly:
    // `CampStudyController::openStudyView` stores the study type and then asks for the faction
    // main view on its academy tab.
    r.view<CampStudyView>(UIRow::of("game/camp/view/study/CampStudyView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<CampStudyRoleView>(
        UIRow::of("game/camp/view/study/CampStudyRoleView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<CampStudyPetView>(
        UIRow::of("game/camp/view/study/CampStudyPetView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<CampEditNoticeView>(
        UIRow::of("game/camp/view/CampEditNoticeView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampActivityWarRuleView>(
        UIRow::of("game/camp/view/CampActivityWarRuleView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampEventView>(UIRow::of("game/camp/view/CampEventView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // Every `FULLSCREEN` row here goes with `UI_ORDER_MAIN`, and every `MODAL` or `MODAL_POP_UP`
    // row with `UI_ORDER_FRAME`. A new page or pop-up should keep to the same pairs.
    r.view<CampMainView>(UIRow::of("game/camp/view/CampMainView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    // The two `TAB` rows, this one and the red packet page, pass `std::nullopt` where every other
    // row names an order.
    r.view<CampShopTabView>(UIRow::of("game/camp/view/CampShopTabView", UIDefine::TAB, std::nullopt));
    r.view<CampRedPacketMainView>(
        UIRow::of("game/camp/view/redpacket/CampRedPacketMainView", UIDefine::TAB, std::nullopt));
    r.view<CampRedPocketBuyView>(UIRow::of("game/camp/view/redpacket/CampRedPocketBuyView", UIDefine::MODAL_POP_UP,
                                           UIDefine::UI_ORDER_FRAME));
    // `CampRedPacketController` does not open this window itself but puts its module name into the
    // effect play queue. Two unposted envelopes arriving together therefore make two queue items,
    // not two direct open calls.
    r.view<CampNewRedPocket>(UIRow::of("game/camp/view/redpacket/CampNewRedPocket", UIDefine::MODAL_POP_UP,
                                       UIDefine::UI_ORDER_FRAME));
    // The data comes after the opening: `CampRedPacketController` opens the window by name and
    // then passes the envelope and its grab list through `setParm`.
    r.view<CampRedPocketOpenView>(UIRow::of("game/camp/view/redpacket/CampRedPocketOpenView",
                                            UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampMineView>(UIRow::of("game/camp/view/CampMineView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampMinePickaxView>(
        UIRow::of("game/camp/view/CampMinePickaxView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    // The rob fight's panel, shown by the HUD's mine fight mode, and its two result windows.
    r.view<CampMineSceneView>(UIRow::of("game/camp/view/mine/CampMineSceneView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<CampMineResultView>(
        UIRow::of("game/camp/view/mine/CampMineResultView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampMineResultFailedView>(
        UIRow::of("game/camp/view/mine/CampMineResultFailedView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampMineLogView>(UIRow::of("game/camp/view/mine/CampMineLogView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampMineGetAwardView>(
        UIRow::of("game/camp/view/mine/CampMineGetAwardView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    // The faction task page and its pop-ups.
    r.view<CampTaskView>(UIRow::of("game/camp/view/task/CampTaskView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    // The only row with `UI_ORDER_TIP`. `CampTaskController` looks for an open instance before it
    // opens one, so progress going from 1 of 5 to 2 of 5 updates the same window.
    r.view<CampTaskProgressView>(
        UIRow::of("game/camp/view/task/CampTaskProgressView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<CampTaskRewardView>(
        UIRow::of("game/camp/view/task/CampTaskRewardView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampTaskPrivilegeView>(
        UIRow::of("game/camp/view/task/CampTaskPrivilegeView", UIDefine::POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampTaskPrivilegeActiveView>(UIRow::of("game/camp/view/task/CampTaskPrivilegeActiveView",
                                                  UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampTaskTipView>(
        UIRow::of("game/camp/view/task/CampTaskTipView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    // The task dungeon's side panel, shown by the HUD's mode of that dungeon, and its failed-run window.
    r.view<CampTaskDupSenceInfo>(
        UIRow::of("game/camp/view/task/CampTaskDupSenceInfo", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // Only a lost run ends in a window: after a won one `CampTaskController` asks for the exit by
    // itself after a delay.
    r.view<CampTaskDupCompleteView>(
        UIRow::of("game/camp/view/task/CampTaskDupCompleteView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // The faction assist's windows.
    r.view<CampAssistView>(
        UIRow::of("game/camp/view/assist/CampAssistView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    r.view<CampAssistAwardView>(
        UIRow::of("game/camp/view/assist/CampAssistAwardView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampAssistDiffDupTipView>(
        UIRow::of("game/camp/view/assist/CampAssistDiffDupTipView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampAssistFinishView>(
        UIRow::of("game/camp/view/assist/CampAssistFinishView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampAssistThankView>(
        UIRow::of("game/camp/view/assist/CampAssistThankView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampAssistThankLetterView>(UIRow::of("game/camp/view/assist/CampAssistThankLetterView",
                                                UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    // The own faction page, opened by the hall.
    r.view<CampSelfInfoView>(
        UIRow::of("game/camp/view/CampSelfInfoView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    // The link table is fetched while the feature is being registered, so `OpenLinkUtil` has to be
    // obtainable from the modules by the time this function runs.
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    // Each route ties one function id to one event. Without a route here, a link with that id has
    // no event from this feature to raise.
    links.route(F::Forces, Rows::plain(Event::CAMP_OPEN_HALL_VIEW));
    links.route(F::ForcesActivity, Rows::bareNumber(Event::CAMP_OPEN_ACTIVITY_VIEW));
    links.route(F::ForcesStation, Rows::plain(Event::CAMP_REQ_ENTER_SCENE));
    links.route(F::ForcesNoble, Rows::plain(Event::CAMP_OPEN_STEP_VIEW));
    links.route(F::ForcesAssist, Rows::plain(Event::CAMP_ASSIST_VIEW));
    links.route(F::ForcesRedPacket, Rows::plain(Event::CAMP_OPEN_REDPOCKET_VIEW));
    links.route(F::ForcesMine, Rows::plain(Event::OPEN_CAMP_MINE_VIEW));
    // Shares its event with the mine link above, so both ids reach the same listeners, which
    // cannot tell from the event alone which link was used.
    links.route(F::ForcesMineLoot, Rows::plain(Event::OPEN_CAMP_MINE_VIEW));
    links.route(F::ForceLevelUp, Rows::plain(Event::CAMP_LEVEL_UP_PROPS_VIEW));
    // Uses `params` where most links are plain, because the listener reads a value:
    // `CampTaskController::onOpenCampTaskViewHandler` takes a `DynValue`, and a boolean true opens
    // the privilege window over the task page as well.
    links.route(F::ForcesTask, Rows::params(Event::CAMP_OPTN_TASK_VIEW));
    // The two academy links share one event and differ only in the study type given here.
    // `openStudyView` may still refuse: without a faction of sufficient level the player gets a
    // message and no page.
    links.route(F::ForeceStudyRole, Rows::number(Event::CAMP_STUDY_VIEW, CampConst::StudyType::Role));
    links.route(F::ForceStudyPet, Rows::number(Event::CAMP_STUDY_VIEW, CampConst::StudyType::Pet));
}
