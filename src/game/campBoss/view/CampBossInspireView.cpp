/*
 * Two pop-ups over the faction boss's model: one buys the damage bonus, the other shows the damage
 * ranking and the drops. Both read CampBossManager afresh at each redraw, send their requests as
 * CS_ events dispatched on it, and redraw when it announces a change. Listeners added in active
 * are removed in deactive, so the two lists must stay matched. The ranking's grids are only given
 * a count; their items are filled one by one as the grid reports them entering, and drop cells
 * borrowed from AwardCells have to be given back.
 */
#include "game/campBoss/view/CampBossInspireView.h"

#include <memory>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampBossManager.h"
#include "game/campBoss/view/CampBossSceneInfo.h"
#include "game/event/AssetsEvents.h"
#include "game/message/Message.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/CurrencyType.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/role/model/vo/RoleVo.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"

namespace {
using E = CampBossManager::LocalEvent;
} // namespace

// Inspire window.

void CampBossInspireView::configUI() {
    BaseViewT103::configUI();
    setTitle("campbossInspire");
}

void CampBossInspireView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    service<CampBossManager>().addEventListener<&CampBossInspireView::updateView>(E::INSPIRE_CHANGE, this);
    service<CampBossManager>().addEventListener<&CampBossInspireView::updateTotalAdd>(E::HURT_RATE_CHANGE, this);
    // The events report later changes only, so the first fill is done here.
    updateView();
}

bool CampBossInspireView::deactive() {
    service<CampBossManager>().removeEventListener<&CampBossInspireView::updateView>(E::INSPIRE_CHANGE, this);
    service<CampBossManager>().removeEventListener<&CampBossInspireView::updateTotalAdd>(E::HURT_RATE_CHANGE, this);
    return BaseViewT103::deactive();
}

void CampBossInspireView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent<&CampBossInspireView::onInspireClicked>(getWidget("btnInspire"), engine::WidgetEvents::Clicked);
    bindEvent<&CampBossInspireView::onNoClicked>(getWidget("btnNo"), engine::WidgetEvents::Clicked);
}

// Redraws the whole window from one snapshot of the inspire info. The two buttons have opposite
// conditions, so exactly one is visible: with 3 inspirations left the count is green and
// btnInspire shows, with 0 it is red and btnNo takes its place.
void CampBossInspireView::updateView() {
    const CampBossManager::InspireInfo info = service<CampBossManager>().getInspireInfo();
    getWidget<engine::RichLabel>("richAdd")->setText(
        LanguageUtil::getLanguage(kAddText, CampBossSceneInfo::hundredthsText(info.curHurtRate)));
    auto time = getWidget<engine::Label>("labTime");
    time->setText(std::to_string(info.time));
    Color::setLabelColor(*time, info.time == 0 ? Color::getNotEnoughRedStr() : Color::getEnoughGreenStr());
    auto cast = getWidget<engine::RichLabel>("labCast");
    // A price of zero or below reads as free; otherwise the coin image goes in front of the price
    // as markup, which needs the rich label.
    if (info.cast <= 0) {
        cast->setText(LanguageUtil::getLanguage(kFreeText));
    } else {
        cast->setText(HtmlUtil::img(kCoinImage) + LanguageUtil::getLanguage(kCastText, info.cast));
    }
    getWidget("btnInspire")->setVisible(info.time > 0);
    getWidget("btnNo")->setVisible(info.time <= 0);
    updateTotalAdd();
}

// The total comes from getHurtRate, not from the info's curHurtRate, and so has its own change
// event. updateView ends here as well, so a full redraw covers both figures.
void CampBossInspireView::updateTotalAdd() {
    getWidget<engine::Label>("labTotalAdd")->setText(CampBossSceneInfo::percentText(service<CampBossManager>().getHurtRate()));
}

// Short of the currency: the shortage prompt, and no request.
void CampBossInspireView::onInspireClicked() {
    // The price is read at the click, not taken from the label. The comparison is strict: at a
    // price of 50, a balance of 50 goes through and 49 raises the alert, while a free inspiration
    // passes with an empty purse.
    const int64_t price = service<CampBossManager>().getInspireInfo().cast;
    if (modules().get<RoleManager>().getRoleVo().getTavrinCoin() < price) {
        AppContext::current().globalEvents().dispatchEvent(Event::ASSETS_ALERT,
                                                           int(ShopConst::CurrencyType::TavrinCoin));
        return;
    }
    // Nothing is lowered here; the count and price on screen stay as they are until INSPIRE_CHANGE
    // arrives.
    service<CampBossManager>().dispatchEvent(E::CS_REQUEST_INSPIRE);
}

// Reached through btnNo, which updateView shows only when no inspirations are left.
void CampBossInspireView::onNoClicked() { modules().get<Message>().show(LanguageUtil::getLanguage(kNoTimeText)); }

// Damage rank window.

void CampBossHurtRankView::configUI() {
    BaseViewT103::configUI();
    setTitle("campBossHurtRank");
    getWidget("wtTemplateItem")->setVisible(false);
    getWidget("ItemTemplate")->setVisible(false);
}

void CampBossHurtRankView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    // Listening starts before the request goes out, so an update raised during the dispatch is not
    // missed. Until one comes, the window shows what the model already holds.
    service<CampBossManager>().addEventListener<&CampBossHurtRankView::updateRank>(E::DETAIL_RANK_UPDATE, this);
    service<CampBossManager>().dispatchEvent(E::CS_REQUEST_RANK_DETAIL);
    fillMyRow();
    updateRank();
}

void CampBossHurtRankView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    // Only the drop grid needs a leave handler: player rows are plain labels, while each drop item
    // holds a borrowed cell.
    bindEvent<&CampBossHurtRankView::onPlayerEnter>(getWidget("gvPlayer"), engine::WidgetEvents::ItemEnter);
    bindEvent<&CampBossHurtRankView::onDropEnter>(getWidget("gvDrop"), engine::WidgetEvents::ItemEnter);
    bindEvent<&CampBossHurtRankView::onDropLeave>(getWidget("gvDrop"), engine::WidgetEvents::ItemLeave);
}

bool CampBossHurtRankView::deactive() {
    service<CampBossManager>().removeEventListener<&CampBossHurtRankView::updateRank>(E::DETAIL_RANK_UPDATE, this);
    // onDropLeave returns the cells of items that left the grid; this returns those still held
    // when the window closes.
    AwardCells::releaseAll(getWidget<engine::GridView>("gvDrop").get());
    return BaseViewT103::deactive();
}

// Fills the own line, once per opening; updateRank redraws only the two grids. Without an own
// entry in the model the line shows 0 damage and rank 9999.
void CampBossHurtRankView::fillMyRow() {
    auto row = getWidget("wtMy");
    row->seek<engine::Label>("labName")->setText(modules().get<RoleManager>().getRoleBaseVo().getName());
    const auto& my = service<CampBossManager>().getMyHurtInfo();
    const std::string rank = LanguageUtil::getLanguage(kRankText);
    if (my) {
        row->seek<engine::Label>("labHurt")->setText(ExtendString::convertNumberUnit(double(my->getHurt()), 0.1));
        row->seek<engine::Label>("labRank")->setText(rank + std::to_string(my->getRank()));
    } else {
        row->seek<engine::Label>("labHurt")->setText("0");
        row->seek<engine::Label>("labRank")->setText(rank + "9999");
    }
}

void CampBossHurtRankView::updateRank() {
    getWidget<engine::GridView>("gvPlayer")->setItemCount(service<CampBossManager>().getRankPlayer().size());
    auto drops = getWidget<engine::GridView>("gvDrop");
    const size_t n = service<CampBossManager>().getDetailAwardList().size();
    // 8 drops give 0 and a horizontal grid, 9 give 1 and a vertical one.
    mDropDirection = n <= kDropsOneWay ? 0 : 1;
    drops->setDirection(mDropDirection == 0 ? engine::ScrollView::Direction::Horizontal
                                            : engine::ScrollView::Direction::Vertical);
    // Cells held by the old items go back before the grid is refilled, because onDropEnter takes a
    // cell for every item that enters.
    AwardCells::releaseAll(drops.get());
    drops->setItemCount(n);
    drops->reloadData();
}

void CampBossHurtRankView::onPlayerEnter(const engine::WidgetEvent& e) {
    const auto& list = service<CampBossManager>().getRankPlayer();
    // The list is read again here and may differ from the one the grid was sized by, so the index
    // is checked. The negative test must come before the cast, which would turn -1 into a huge
    // index.
    if (e.index < 0 || size_t(e.index) >= list.size() || !e.item) {
        return;
    }
    const CampBossHurtVo& vo = list[size_t(e.index)];
    e.item->seek<engine::Label>("labRank")->setText(std::to_string(vo.getRank()));
    e.item->seek<engine::Label>("labName")->setText(vo.getPlayName());
    e.item->seek<engine::Label>("labHurt")->setText(ExtendString::convertNumberUnit(double(vo.getHurt()), 0.1));
}

void CampBossHurtRankView::onDropEnter(const engine::WidgetEvent& e) {
    const auto& list = service<CampBossManager>().getDetailAwardList();
    if (e.index < 0 || size_t(e.index) >= list.size() || !e.item) {
        return;
    }
    // Each cell taken here is returned by onDropLeave or by one of the releaseAll calls.
    PropsGrid& grid = AwardCells::take(e.item, kDropScale);
    grid.setIsShowNumLabel(false);
    grid.setDataByPropsVo(list[size_t(e.index)], std::nullopt);
}

void CampBossHurtRankView::onDropLeave(const engine::WidgetEvent& e) {
    if (e.item) {
        AwardCells::release(e.item);
    }
}
