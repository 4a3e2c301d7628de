/*
 * Connects the lay boss and tower boss investment plans with the network, the model and the
 * windows. Plan reports are read into records, stored in the model and then announced by a global
 * event; goods lists are stored without an event, and goods updates raise an event without storing
 * anything. Claim requests go out as take messages and leave the model as it is. An opened module
 * or a level change makes the model check the tips of both plans.
 */
#include "game/investmentActivity/InvestmentActivityController.h"

#include "InvestmentActivityProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/base/view/BaseViewT101.h"
#include "game/base/view/TabbedWindow.h"
#include "game/event/Event.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/consts/InvestmentActivityConst.h"
#include "game/investmentActivity/model/InvestmentActivityManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"

namespace InvestmentActivityP = InvestmentActivityProtocol;
using InvestmentActivityConst::TabType::LayBossInvestMent;
using InvestmentActivityConst::TabType::TowerInvestMent;

namespace {
// Looked up at each use, so the controller keeps no reference of its own to the manager.
InvestmentActivityManager& model(AppContext& ctx) { return ctx.modules().get<InvestmentActivityManager>(); }
} // namespace

void InvestmentActivityController::init() {
    Controller::init();
    registerListeners();
}

// Kept apart from the global handlers because a game restart runs it again. These listeners sit on
// the module manager and on the role's base vo, so both must be reachable when it is called.
void InvestmentActivityController::registerListeners() {
    auto& m = ctx().modules();
    m.get<ModuleOpenManager>().addEventListener<&InvestmentActivityController::onModuleOpenAdd>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    m.get<RoleManager>().getRoleBaseVo().addEventListener<&InvestmentActivityController::onZhuanShengLevelChange>(
        LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
}

void InvestmentActivityController::listNotification() {
    addGlobalEventHandler<&InvestmentActivityController::onOpenView>(Event::OPEN_INVESMENT_ACTIVITY_VIEW);
    addGlobalEventHandler<&InvestmentActivityController::onOpenBuyView>(Event::OPEN_BUY_INVEST_MENT_VIEW);
    addGlobalEventHandler<&InvestmentActivityController::onGetLayBossGift>(Event::GET_LAY_BOSS_INVESTMENT_GIFT);
    addGlobalEventHandler<&InvestmentActivityController::onGetTowerBossGift>(Event::GET_TOWER_BOSS_INVESTMENT_GIFT);
}

void InvestmentActivityController::registerMsgHandler() {
    // No message id is given: the parameter type of each handler tells which message it takes.
    addMsgListener<&InvestmentActivityController::onLayBossGoodsInfo>();
    addMsgListener<&InvestmentActivityController::onLayBossGoodsUpdate>();
    addMsgListener<&InvestmentActivityController::onTowerBossGoodsInfo>();
    addMsgListener<&InvestmentActivityController::onTowerBossGoodsUpdate>();
    addMsgListener<&InvestmentActivityController::onLayBossInvestmentInfo>();
    addMsgListener<&InvestmentActivityController::onTowerBossInvestmentInfo>();
}

void InvestmentActivityController::onGameRestartedHandler() {
    registerListeners();
    model(ctx()).resetData();
}

// Packets.

void InvestmentActivityController::onLayBossGoodsInfo(const InvestmentActivityP::SC_LAY_BOSS_GOODS_INFO& msg) {
    // Stored silently, unlike a plan report: this handler does not tell an open view that the
    // goods have changed.
    model(ctx()).setLayBossDirectGift(InvestmentRecords::readAll(msg.gift_info()));
}

// The update's content is not kept: the token counts as held from the next plan report. The
// event names the plan, so that only that plan's dialog turns to bought.
void InvestmentActivityController::onLayBossGoodsUpdate(const InvestmentActivityP::SC_LAY_BOSS_GOODS_UPDATE&) {
    dispatchGlobalEvent(Event::BUY_TOKEN_UPDATE, static_cast<int>(LayBossInvestMent.type));
}

void InvestmentActivityController::onTowerBossGoodsInfo(const InvestmentActivityP::SC_TOWER_BOSS_GOODS_INFO& msg) {
    model(ctx()).setTowerBossDirectGift(InvestmentRecords::readAll(msg.gift_info()));
}

void InvestmentActivityController::onTowerBossGoodsUpdate(const InvestmentActivityP::SC_TOWER_BOSS_GOODS_UPDATE&) {
    // Must carry the tower plan's own type; the other type would turn the wrong dialog to bought.
    dispatchGlobalEvent(Event::BUY_TOKEN_UPDATE, static_cast<int>(TowerInvestMent.type));
}

void InvestmentActivityController::onLayBossInvestmentInfo(const InvestmentActivityP::SC_LAY_BOSS_INVESTMENT_INFO& msg) {
    // The model is written before the event goes out, so a listener that reads it finds the new
    // plan.
    model(ctx()).setLayBossInvestMentInfo(InvestmentRecords::readAll(msg.list()), msg.has_card());
    dispatchGlobalEvent(Event::LAY_BOSS_INVESTMENT_GIFT_UPDATE);
}

void InvestmentActivityController::onTowerBossInvestmentInfo(const InvestmentActivityP::SC_TOWER_BOSS_INVESTMENT_INFO& msg) {
    model(ctx()).setTowerBossInvestMentInfo(InvestmentRecords::readAll(msg.list()), msg.has_card());
    dispatchGlobalEvent(Event::TOWER_BOSS_INVESTMENT_GIFT_UPDATE);
}

// Windows.

void InvestmentActivityController::onOpenView(const std::optional<TabRequest>& request) {
    // The tab parameter counts only with a tab.
    const bool hasTab = request && request->tabType;
    // A missing request and a request without a tab both lead to the MoonCard tab. The dereference
    // is reached only when hasTab has proved both present.
    const int64_t tab = hasTab ? *request->tabType : InvestmentActivityConst::TabType::MoonCard.type;
    // Without a window the request ends here; it is not kept for later.
    if (BaseViewT101* window = TabbedWindow::openOrTake(ctx().game().ui(), kView)) {
        window->setTab(tab, hasTab && !request->tabParam.isNil() ? ViewArgs::of(request->tabParam) : ViewArgs());
    }
}

void InvestmentActivityController::onOpenBuyView(const int& tabType) {
    ctx().game().ui().open(kBuyView, nullptr, tabType);
}

// Claims: the new state comes with the next plan report.

void InvestmentActivityController::onGetLayBossGift(const int64_t& id) {
    InvestmentActivityP::CS_LAY_BOSS_INVESTMENT_TAKE msg;
    // Only the gift id is sent and nothing is marked as claimed, so a claim that fails leaves no
    // local state to undo.
    msg.set_id(id);
    sendNetMsg(msg);
}

void InvestmentActivityController::onGetTowerBossGift(const int64_t& id) {
    // Each plan has its own take message, so an id must come in through the event of the plan it
    // belongs to.
    InvestmentActivityP::CS_TOWER_BOSS_INVESTMENT_TAKE msg;
    msg.set_id(id);
    sendNetMsg(msg);
}

// Red points.

void InvestmentActivityController::onModuleOpenAdd(const std::vector<int64_t>&) { checkPlans(); }

void InvestmentActivityController::onZhuanShengLevelChange() { checkPlans(); }

// Checks both plans whatever the trigger: the ids of the opened modules are ignored and the level
// event passes no value, so the model has to work out the state itself.
void InvestmentActivityController::checkPlans() {
    InvestmentActivityManager& m = model(ctx());
    m.checkLayThingTip();
    m.checkTowerThingTip();
}
