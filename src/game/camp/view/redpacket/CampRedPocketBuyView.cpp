/*
 * Offers one panel per envelope type, with its two rewards, price and remaining purchases. The
 * fixed part is filled from the config when the window opens; the part that changes with a
 * purchase is left to refreshBuyState, which also runs on the manager's RED_POCKET_BUY event. No
 * widgets are stored: panels and their children are looked up by name for types 1 to kTypeCount
 * each time. Buying dispatches a recharge request with the goods id and does not touch the panels
 * itself.
 */
#include "game/camp/view/redpacket/CampRedPocketBuyView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampRedPocketManager.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/vip/VipEvents.h"

namespace {

constexpr int64_t kSharesText = 70097;
constexpr int64_t kLeftText = 70098;
constexpr int64_t kPriceText = 70099;
constexpr int64_t kRefusedText = 17196;
constexpr double kGridScale = 0.8;

// Looks a widget up below the given parent, as the panels repeat the same child names. A missing
// one fails the assertion with its name in the message.
template <class T = engine::Widget>
std::shared_ptr<T> child(const engine::Widget::Ptr& parent, std::string_view name) {
    std::shared_ptr<T> w = parent->seek<T>(name);
    GAME_ASSERT(w != nullptr, "the widget is nil! " + std::string(name));
    return w;
}

} // namespace

std::shared_ptr<engine::Widget> CampRedPocketBuyView::panel(int64_t type) const {
    // The spelling "wtpocekt" is part of the lookup name and must match the layout; type 2 gives
    // "wtpocekt2".
    return getWidget("wtpocekt" + std::to_string(type));
}

// Places are numbered from 1, so a type's two rewards sit in "imgGrid_1" and "imgGrid_2".
std::shared_ptr<engine::Widget> CampRedPocketBuyView::itemPlace(int64_t type, int i) const {
    return child(panel(type), "imgGrid_" + std::to_string(i));
}

void CampRedPocketBuyView::configUI() {
    for (int64_t type = 1; type <= CampRedPocketManager::kTypeCount; ++type) {
        panel(type);
    }
}

void CampRedPocketBuyView::active(const ViewArgs& args) {
    View::active(args);
    for (int64_t type = 1; type <= CampRedPocketManager::kTypeCount; ++type) {
        const auto p = panel(type);
        const CampRedPocketCfgVo* cfg = service<CampRedPocketManager>().getRedPocketCfg(type);
        // A type without a config keeps its reward cells and texts as they are, but
        // refreshBuyState still sets its button below.
        if (!cfg) {
            continue;
        }
        const CampRedPocketCfgVo::Item items[] = {cfg->getPerDiamond(), cfg->getPerPrice()};
        for (int i = 0; i < 2; ++i) {
            // The array counts from 0 and the places from 1, hence the shift.
            auto cell = itemPlace(type, i + 1);
            // The cell the place holds; a window reopened from the cache fills it again.
            PropsGrid& grid = PropsGrid::getItem(cell);
            grid.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(items[i].id),
                                      items[i].count);
            cell->setScale(kGridScale);
        }
        child<engine::Label>(p, "labPlayerNum")
            ->setText(LanguageUtil::getLanguage(kSharesText) + std::to_string(cfg->getQuality()));
        child<engine::Label>(p, "labMoney")
            ->setText(std::to_string(cfg->getPrice()) + LanguageUtil::getLanguage(kPriceText));
    }
    // Needed at opening too, as a purchase made while the window was closed reached no listener
    // here.
    refreshBuyState();
}

bool CampRedPocketBuyView::deactive() {
    for (int64_t type = 1; type <= CampRedPocketManager::kTypeCount; ++type) {
        for (int i = 1; i <= 2; ++i) {
            // Found through its place: a cell whose pool is gone is not touched.
            if (PropsGrid* grid = PropsGrid::findItem(*itemPlace(type, i))) {
                grid->cache();
            }
        }
    }
    return View::deactive();
}

void CampRedPocketBuyView::bindAllEvents() {
    View::bindAllEvents();
    for (int64_t type = 1; type <= CampRedPocketManager::kTypeCount; ++type) {
        // The type is captured by value, so each button keeps its own number after the loop has
        // moved on.
        bindEvent(child(panel(type), "btnBuy"), engine::WidgetEvents::Clicked,
                  [this, type](const engine::WidgetEvent&) { onBuyClick(type); });
        bindEvent(child(panel(type), "btnhelp"), engine::WidgetEvents::Clicked,
                  [this, type](const engine::WidgetEvent&) { onHelpClick(type); });
    }
    bindEvent(getWidget("btnClose"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

void CampRedPocketBuyView::addAllGlobalEventHandler() {
    service<CampRedPocketManager>().addEventListener<&CampRedPocketBuyView::refreshBuyState>(CampRedPocketManager::LocalEvent::RED_POCKET_BUY,
                                                                       this);
}

void CampRedPocketBuyView::removeAllGlobalEventHandler() {
    // Without live modules the manager is gone as well, and only the base class's part is left to
    // do.
    if (ModulesDefine* m = liveModules()) {
        m->get<CampRedPocketManager>().removeEventListener<&CampRedPocketBuyView::refreshBuyState>(
            CampRedPocketManager::LocalEvent::RED_POCKET_BUY, this);
    }
    View::removeAllGlobalEventHandler();
}

void CampRedPocketBuyView::refreshBuyState() {
    for (int64_t type = 1; type <= CampRedPocketManager::kTypeCount; ++type) {
        const auto p = panel(type);
        const ChargeGiftVo* goods = service<CampRedPocketManager>().getChargeData(type);
        // Goods not reported for the type count as none left: nothing to buy it with.
        const int64_t left = goods ? goods->getLimits() - goods->getTimes() : 0;
        const bool buyable = left != 0;
        auto tips = child<engine::Label>(p, "labNumTips");
        tips->setVisible(buyable);
        child(p, "btnBuy")->setVisible(buyable);
        child(p, "lblHasBuy")->setVisible(!buyable);
        if (buyable) {
            tips->setText(LanguageUtil::getLanguage(kLeftText) + std::to_string(left) + "次");
        }
    }
}

void CampRedPocketBuyView::onHelpClick(int64_t type) {
    // Without a config the tip still opens for the type, with an empty reward list. Otherwise the
    // rewards come in the same order as in the panel.
    TipsConst::CampRedPocketAwardData award{type, {}};
    if (const CampRedPocketCfgVo* cfg = service<CampRedPocketManager>().getRedPocketCfg(type)) {
        for (const CampRedPocketCfgVo::Item& item : {cfg->getPerDiamond(), cfg->getPerPrice()}) {
            award.items.push_back({item.id, item.count});
        }
    }
    TipsHelper::showTips(TipsConst::TipsType::CampRedPocketAwardTips, child(panel(type), "btnhelp"), award);
}

void CampRedPocketBuyView::onBuyClick(int64_t type) {
    const ChargeGiftVo* goods = service<CampRedPocketManager>().getChargeData(type);
    // Without reported goods there is no goods id to charge for, so the tap does nothing.
    if (!goods) {
        return;
    }
    // The manager can still refuse a type whose button is visible; the player then gets a message
    // and no recharge starts.
    if (service<CampRedPocketManager>().isBuyRedPocket(type)) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kRefusedText));
        return;
    }
    // Only starts the payment. The remaining count changes once the manager reports
    // RED_POCKET_BUY, which brings refreshBuyState into play.
    app().globalEvents().dispatchEvent(Event::REQUEST_RECHARGE_MONEY, goods->getGoodsID());
}
