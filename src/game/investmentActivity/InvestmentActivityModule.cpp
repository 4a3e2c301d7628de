/*
 * Registers the investment and month card feature in one call: its models, packet families,
 * controllers, windows and tabs, and the links that lead into it. Each window and tab is given a
 * UI row with its path and layer. The links turn function ids into the event that opens the
 * investment window, with or without a tab number. The models are named before the controllers
 * that fetch them.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/event/Event.h"
#include "game/investmentActivity/InvestmentActivityController.h"
#include "game/investmentActivity/MoonCardController.h"
#include "game/investmentActivity/consts/InvestmentActivityConst.h"
#include "game/investmentActivity/model/InvestmentActivityManager.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/investmentActivity/view/BuyInvestmentView.h"
#include "game/investmentActivity/view/BlessingTips.h"
#include "game/investmentActivity/view/InvestmentActivityView.h"
#include "game/investmentActivity/view/MoonCardLetterView.h"
#include "game/investmentActivity/view/tab/BlessingTab.h"
#include "game/investmentActivity/view/tab/InvestMentTabBase.h"
#include "game/investmentActivity/view/tab/MoonCardTab.h"
#include "game/investmentActivity/view/tab/PreferentialTabBase.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerInvestmentActivity(FeatureRegistry& r) {
    // Both controllers look these models up by type through the module registry, so a model's
    // class here and the class asked for there must be the same one.
    r.model<InvestmentActivityManager>();
    r.model<MoonCardManager>();
    r.protocol("InvestmentActivityProtocol");
    r.protocol("MoonCardProtocol");
    r.controller<InvestmentActivityController>();
    r.controller<MoonCardController>();
    // The main window sits on the modal layer at frame order. The purchase dialog, the letter and
    // the blessing tips use the pop-up layer at tip order instead.
    r.view<InvestmentActivityView>(UIRow::of("game/investmentActivity/view/InvestmentActivityView", UIDefine::MODAL,
                                             UIDefine::UI_ORDER_FRAME));
    r.view<BuyInvestmentView>(UIRow::of("game/investmentActivity/view/BuyInvestmentView", UIDefine::MODAL_POP_UP,
                                        UIDefine::UI_ORDER_TIP));
    // The tabs, opened by their view names in the investment window and in the welfare and
    // recharge windows.
    const auto tab = [](const char* path) { return UIRow::of(path, UIDefine::TAB, std::nullopt); };
    // A tab row carries no order of its own, which is why the helper passes none. The investment
    // window finds its tabs by view name, so names such as "MoonCardTab" must match the ones in
    // the tab constants.
    r.view<MoonCardTab>(tab("game/investmentActivity/view/tab/MoonCardTab"));
    r.view<LayBossInvestMentTab>(tab("game/investmentActivity/view/tab/LayBossInvestMentTab"));
    r.view<TowerInvestMentTab>(tab("game/investmentActivity/view/tab/TowerInvestMentTab"));
    r.view<BlessingTab>(tab("game/investmentActivity/view/tab/BlessingTab"));
    r.view<WeekPreferentialTab>(tab("game/investmentActivity/view/tab/WeekPreferentialTab"));
    r.view<MoonPreferentialTab>(tab("game/investmentActivity/view/tab/MoonPreferentialTab"));
    r.view<FlashSaleTab>(tab("game/investmentActivity/view/tab/FlashSaleTab"));
    r.view<MoonCardLetterView>(UIRow::of("game/investmentActivity/view/MoonCardLetterView", UIDefine::MODAL_POP_UP,
                                         UIDefine::UI_ORDER_TIP));
    r.view<BlessingTips>(UIRow::of("game/investmentActivity/view/BlessingTips", UIDefine::MODAL_POP_UP,
                                   UIDefine::UI_ORDER_TIP));
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    using namespace InvestmentActivityConst;
    // This link opens the window without naming a tab. The three below pass tab numbers 1, 2 and 3
    // with the same event.
    links.route(F::InvestmentActivity, Rows::bare(Event::OPEN_INVESMENT_ACTIVITY_VIEW));
    // These function ids are the same ones that getModuleOpenIdByType returns for the tabs, so a
    // new tab needs its pair added in both places.
    links.route(F::MoonCardTab, Rows::only(Event::OPEN_INVESMENT_ACTIVITY_VIEW, TabType::MoonCard.type));
    links.route(F::LayBossInvestMent, Rows::only(Event::OPEN_INVESMENT_ACTIVITY_VIEW, TabType::LayBossInvestMent.type));
    links.route(F::TowerInvestMent, Rows::only(Event::OPEN_INVESMENT_ACTIVITY_VIEW, TabType::TowerInvestMent.type));
}
