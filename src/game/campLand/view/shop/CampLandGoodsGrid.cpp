/*
 * Fills a grid whose rows carry several goods cells each, and acts on the taps on their buttons.
 * rebuild sorts the goods but keeps only ids; filling a cell and handling a tap look the goods up
 * again, so a record that changed or vanished in between is noticed. Each filled cell borrows a
 * PropsGrid, which is given back when its row leaves or the grid is cleared. bind has to come
 * first, since rebuild and clear use mGrid without a check. The host decides which labels show and
 * how the view makes way for a station.
 */
#include "game/campLand/view/shop/CampLandGoodsGrid.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/base/ShopCurrency.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/ShopRemoteVo.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/campLand/view/shop/CampLandGoods.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/VipEvents.h"
#include "game/vip/model/vo/ChargeGiftVo.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandViewUtil::land;
namespace Goods = CampLandConst::GoodsState;

// Points into the manager's record, or is null once the goods are gone from it; meant for use at
// once, not for keeping.
const ShopRemoteVo* goodsOf(int64_t id) {
    const auto& dic = land().getShopInfo().goodsDic;
    const auto it = dic.find(id);
    return it == dic.end() ? nullptr : &it->second;
}
// The post id carries the station id in front of its last two digits: post 1203 belongs to station
// 12.
int64_t stationOf(const ShopRemoteVo& g) { return g.getPostId() / 100; }
std::shared_ptr<engine::Widget> child(const std::shared_ptr<engine::Widget>& cell, std::string_view name) {
    return cell->seekByName(name);
}
void setText(const std::shared_ptr<engine::Widget>& cell, std::string_view name, const std::string& text) {
    cell->seek<engine::Label>(name)->setText(text);
}
void setRich(const std::shared_ptr<engine::Widget>& cell, std::string_view name, const std::string& text) {
    cell->seek<engine::RichLabel>(name)->setText(text);
}
void toastSoldOut() {
    app().modules().get<Message>().show(LanguageUtil::getLanguage(CampLandGoods::kSoldOutText));
}
} // namespace

CampLandGoodsGrid::CampLandGoodsGrid(View& view, Host host) : mView(view), mHost(host) {}

void CampLandGoodsGrid::bind(std::shared_ptr<engine::GridView> grid) {
    mGrid = std::move(grid);
    mEnter = mGrid->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onRowEnter(e); });
    mLeave = mGrid->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onRowLeave(e); });
}

void CampLandGoodsGrid::rebuild() {
    mList.clear();
    for (const ShopRemoteVo* g : CampLandGoods::sortedGoods(land())) {
        // Ids outlast a change of the shop record, which pointers into it might not.
        mList.push_back(g->getId());
    }
    mGrid->setItemCount(rowCount());
    mGrid->reloadData();
}

// Plays the leave notice by hand for the rows that have a cell, so their PropsGrids go back while
// the rows can still be reached. Only after that are the taps, the ids and the rows dropped.
void CampLandGoodsGrid::clear() {
    for (size_t i = 0; i < mGrid->getItemCount(); ++i) {
        if (auto row = mGrid->getCell(i)) {
            onRowLeave(engine::WidgetEvent{.item = row});
        }
    }
    mTaps.clear();
    mList.clear();
    mGrid->setItemCount(0);
    mGrid->reloadData();
}

void CampLandGoodsGrid::onRowEnter(const engine::WidgetEvent& e) {
    if (e.index < 0 || !e.item || size_t(e.index) >= rowCount()) {
        return;
    }
    e.item->setVisible(true);
    for (size_t k = 0; k < kColumns; ++k) {
        auto cell = child(e.item, "wtItem" + std::to_string(k + 1));
        // Turns row and column into a place in mList: with three columns, row 2 and k = 1 give 2 *
        // 3 + 1 = 7. The last row may reach past the list, and its spare cells are hidden.
        const size_t at = size_t(e.index) * kColumns + k;
        cell->setVisible(at < mList.size());
        if (at < mList.size()) {
            fillCell(cell, mList[at]);
        }
    }
}

// Reads nothing but the item of the event, which lets clear pass one without an index. Cells that
// hold no PropsGrid are passed over.
void CampLandGoodsGrid::onRowLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    for (size_t k = 0; k < kColumns; ++k) {
        auto props = child(child(e.item, "wtItem" + std::to_string(k + 1)), "wtProps");
        if (PropsGrid* grid = PropsGrid::findItem(*props)) {
            grid->cache();
        }
    }
}

void CampLandGoodsGrid::fillCell(const std::shared_ptr<engine::Widget>& cell, int64_t goodsId) {
    const ShopRemoteVo* goods = goodsOf(goodsId);
    if (!goods) {
        cell->setVisible(false);
        return;
    }
    const bool soldOut = CampLandGoods::isSoldOut(*goods);
    const bool buy = goods->getState() == Goods::Buy;
    // Being sold out outranks the state: goods outside Buy count as not open yet only while pieces
    // are left, so the cell shows one of three cases.
    const bool notYet = !soldOut && !buy;

    PropsGrid& grid = PropsGrid::getItem(child(cell, "wtProps"));
    const PropsBaseVo* base = app().modules().get<PropsManager>().getPropsBaseVoByTid(goods->getTid());
    grid.setDataByPropsBaseVo(base);
    grid.setIsShowNumLabel(false);
    // Paid offers get no buy area, because onClickBuy sends them to the recharge request instead.
    if (goods->isCharge()) {
        grid.setIsShowBuyArea(false, 0, {}, {}, nullptr, std::nullopt, {});
    } else {
        // Goods without a limit type pass no upper count to the buy area.
        const std::optional<int64_t> most =
            goods->getLimitType() > 0 ? std::optional<int64_t>(goods->getBuyNum()) : std::nullopt;
        grid.setIsShowBuyArea(
            buy, int(goods->getPayType()), {goods->getPrice()},
            [](int64_t, int64_t count, int, const std::any& extra) {
                // The goods id travels as std::any, and the pointer form of any_cast gives null
                // for another type instead of throwing. The callback captures nothing, so it does
                // not depend on this grid still existing.
                if (const int64_t* id = std::any_cast<int64_t>(&extra)) {
                    CampLandGoods::buyGoods(*id, count);
                }
            },
            &mView, most, std::any(goodsId));
    }

    auto name = cell->seek<engine::Label>("labName");
    name->setText(base ? std::string(base->getName()) : std::string());
    Color::setLabelColor(*name, Color::getPropsColorStr(base ? base->getColor() : 0));

    setText(cell, "labNum", CampLandGoods::limitText(*goods));
    const StationVo* station = land().getStationVo(stationOf(*goods));
    setText(cell, "labStationName",
            LanguageUtil::getLanguage(kStationText) + (station ? std::string(station->getName()) : std::string()));
    if (mHost == Host::Window) {
        // The goods records name no owner: only goods not open yet have a line to show.
        child(cell, "labOwner")->setVisible(notYet);
        if (notYet) {
            setText(cell, "labOwner", LanguageUtil::getLanguage(kNotOpenText));
        }
    } else {
        // In this host the station name and the limit line take turns: the station while the goods
        // are not open, the limit otherwise.
        child(cell, "labStationName")->setVisible(notYet);
        child(cell, "labNum")->setVisible(!notYet);
    }

    auto btnBuy = child(cell, "btnBuy");
    auto btnNoBuy = child(cell, "btnNoBuy");
    // Price labels and buttons come in pairs of which one shows. Both are switched at every fill,
    // as the cell may have held goods in another state.
    child(cell, "richPrice1")->setVisible(soldOut);
    child(cell, "richPrice")->setVisible(!soldOut);
    btnBuy->setVisible(!soldOut);
    btnNoBuy->setVisible(soldOut);
    btnNoBuy->setGrey(soldOut);
    if (soldOut) {
        setRich(cell, "richPrice1", LanguageUtil::getLanguage(kSoldOutLabel));
    } else if (!buy) {
        setRich(cell, "richPrice", LanguageUtil::getLanguage(kGoText));
    } else if (goods->isCharge()) {
        const ChargeGiftVo* offer = goods->getChargeVo();
        // The amount is kept in hundredths, so 600 is passed on as 6; without an offer record it
        // is 0.
        setRich(cell, "richPrice",
                LanguageUtil::getLanguage(kOfferPriceText, numberToText(double(offer ? offer->getRmb() : 0) / 100)));
    } else {
        setRich(cell, "richPrice",
                HtmlUtil::img(ShopConst::getCurrencyIcon(ShopConst::CurrencyType(goods->getPayType()))) +
                    std::to_string(goods->getPrice()));
    }

    // Held weakly so that the tap handler does not keep the slot alive. The PropsGrid is looked up
    // at the tap because the one placed now may have been given back by then.
    std::weak_ptr<engine::Widget> props = child(cell, "wtProps");
    mTaps[btnBuy.get()] = btnBuy->connect(engine::WidgetEvents::Clicked, [this, goodsId, props](const engine::WidgetEvent&) {
        auto slot = props.lock();
        onClickBuy(goodsId, slot ? PropsGrid::findItem(*slot) : nullptr);
    });
    mTaps[btnNoBuy.get()] = btnNoBuy->connect(engine::WidgetEvents::Clicked, [](const engine::WidgetEvent&) { toastSoldOut(); });
}

// The state is checked first, so goods outside Buy lead to their station whatever their limit.
// Currency goods open the buy area of their PropsGrid, whose callback ends in buyGoods and its
// sold-out check; paid offers bypass that path and are checked here.
void CampLandGoodsGrid::onClickBuy(int64_t goodsId, PropsGrid* grid) {
    const ShopRemoteVo* goods = goodsOf(goodsId);
    if (!goods) {
        return;
    }
    if (goods->getState() != Goods::Buy) {
        leadToStation(stationOf(*goods));
        return;
    }
    if (!goods->isCharge()) {
        if (grid) {
            grid->onClickShowAreaHandler();
        }
        return;
    }
    if (CampLandGoods::isSoldOut(*goods)) {
        toastSoldOut();
        return;
    }
    const ChargeGiftVo* offer = goods->getChargeVo();
    app().globalEvents().dispatchEvent(Event::REQUEST_RECHARGE_MONEY, offer ? offer->getGoodsID() : int64_t(0));
}

// The map is told to move before the view goes away. A window closes itself; the other host sets
// the last flag and asks by event for the profit view to close.
void CampLandGoodsGrid::leadToStation(int64_t stationId) {
    if (mHost == Host::Window) {
        land().dispatchEvent(E::ADJUST_STATION_POSITION, CampLandManager::AdjustStation{stationId, true, false, false});
        mView.close();
        return;
    }
    land().dispatchEvent(E::ADJUST_STATION_POSITION, CampLandManager::AdjustStation{stationId, true, false, true});
    land().dispatchEvent(E::CLOSE_PROFIT_VIEW);
}
