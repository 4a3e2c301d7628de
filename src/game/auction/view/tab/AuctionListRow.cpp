/*
 * Draws one auction listing into a row widget and reports clicks on its two buttons with the
 * listing they were drawn for. A fill sets everything at once; remaining time, bid state and price
 * colour can then be refreshed separately as the clock, the bids or the player's money change.
 * These refreshes do nothing while the row has no listing. They rely on the visibility and texts
 * the fill has set.
 */
#include "game/auction/view/tab/AuctionListRow.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/model/AuctionManager.h"
#include "game/auction/model/vo/AuctionBaseVo.h"
#include "game/auction/model/vo/AuctionVo.h"
#include "game/role/model/RoleManager.h"

namespace {

namespace C = AuctionConst;

int64_t roleId() { return AppContext::current().modules().get<RoleManager>().getRoleBaseVo().getID(); }

void colour(engine::Label& label, std::string_view hex) { Color::setLabelColor(label, hex); }

} // namespace

// Returns the text id of the first reason against buying, or nothing if it is allowed. With start
// 100 and end 200, time 99 is not open yet, 100 to 199 is open and 200 has ended. The seller check
// comes last, so an owner also sees the time reasons first.
std::optional<int64_t> AuctionListRow::buyRefusal(const RowSettings& settings, const AuctionVo& listing, int64_t now) {
    if (listing.getStartTime() - now > 0) {
        return settings.notOpenText;
    }
    if (listing.getEndTime() - now <= 0) {
        return settings.endedText;
    }
    if (listing.getSellerId() == roleId()) {
        return settings.ownText;
    }
    return std::nullopt;
}

AuctionListRow::AuctionListRow(const RowSettings& settings, engine::Widget::Ptr widget)
    : mSettings(settings), mWidget(std::move(widget)) {}

AuctionListRow::~AuctionListRow() { clear(); }

void AuctionListRow::fill(AppContext& ctx, std::shared_ptr<AuctionVo> listing, Action onBuy) {
    bool fresh = false;
    PropsGrid& cell = mCell.take(ctx, child("iconArea"), fresh);
    mData = std::move(listing);
    if (!mData) {
        return;
    }
    const AuctionBaseVo& base = mData->getBaseVo();
    cell.setIsShowEquipCom(mSettings.compareMark);
    cell.setDataByPropsBaseVo(base.getPropsBaseVo(), mData->getNum());
    auto name = child<engine::Label>("labName");
    name->setText(std::string(base.getName()));
    colour(*name, Color::getPropsColorStr(base.getColor()));

    auto lock = child("imgLock");
    lock->setVisible(mSettings.passwordMark && mData->getHasPassword());
    auto mine = child("labMySell");
    mine->setVisible(mSettings.ownMark && mData->getSellerId() == roleId());
    // The own mark stands right after the lock, or in its place when there is none. With the lock
    // at x 20 and 16 wide, the mark goes to 36 or to 20.
    if (mine->isVisible() && lock->isVisible()) {
        mine->setPosition({lock->getPosition().x + lock->getSize().width, mine->getPosition().y});
    } else if (mine->isVisible()) {
        mine->setPosition({lock->getPosition().x, mine->getPosition().y});
    }

    // A password rules out bidding but not buying at once, which depends on the base data alone.
    const bool canBid = base.getIsCanBid() && !mData->getHasPassword();
    child("bidArea")->setVisible(canBid);
    child("cantBidArea")->setVisible(!canBid);
    const bool canBuyNow = base.getIsCanBuyNow();
    child("buyNowArea")->setVisible(canBuyNow);
    child("cantBuyNowArea")->setVisible(!canBuyNow);
    child<engine::Label>("labBuyNow")->setText(std::to_string(mData->getBuyNowPrice()));

    updateLastTime(ctx.gameManager().getClientTime());
    if (canBid) {
        updateBidState();
    } else {
        // The widget may have shown another listing, whose state text would otherwise remain.
        child<engine::Label>("labState")->setText("");
    }
    // Comes after the areas are shown or hidden, because it colours only the prices whose area is
    // visible.
    updatePriceColor(ctx.modules().get<RoleManager>().getRoleVo().getTavrinCoin());

    // Bound for this listing only; the next fill binds again.
    const std::shared_ptr<AuctionVo> shown = mData;
    mBid = child("btnBid")->connect(engine::WidgetEvents::Clicked,
                                    [onBuy, shown](const engine::WidgetEvent&) { onBuy(shown, C::BuyType::Bid); });
    mBuyNow = child("btnBuyNow")->connect(engine::WidgetEvents::Clicked, [onBuy, shown](const engine::WidgetEvent&) {
        onBuy(shown, C::BuyType::BuyNow);
    });
}

// Gives the item cell back and drops the listing, after which the update methods return at once.
// The connections go too, as their handlers also hold the listing.
void AuctionListRow::clear() {
    mCell.giveBack();
    mData.reset();
    mBid = engine::ScopedConnection();
    mBuyNow = engine::ScopedConnection();
}

void AuctionListRow::updateLastTime(int64_t now) {
    if (!mData) {
        return;
    }
    // Every second for every row in view: the colours are read once.
    static const engine::Color4F kPreStart = Color::convertToColor(kPreStartColour);
    static const engine::Color4F kTime = Color::convertToColor(kTimeColour);
    static const engine::Color4F kShort = Color::convertToColor(kShortColour);
    // The label is looked up once and kept, as the widget stays the same for the row's whole life.
    if (!mLastTime) {
        mLastTime = child<engine::Label>("labLastTime");
    }
    engine::Label& label = *mLastTime;
    const int64_t untilStart = mData->getStartTime() - now;
    const int64_t left = mData->getEndTime() - now;
    // Without the pre-start setting a listing that has not begun shows the time to its end
    // instead.
    if (mSettings.showPreStart && untilStart > 0) {
        label.setText(TimeUtil::secondNormalTime(untilStart) + LanguageUtil::getLanguage(kPreStartText));
        label.setTextColor(kPreStart);
        return;
    }
    // With end 200, time 199 shows one second and 200 shows zero; the ended text starts at 201.
    // Exactly kShortSeconds left already takes the short colour.
    label.setText(left < 0 ? LanguageUtil::getLanguage(mSettings.endedText) : TimeUtil::secondNormalTime(left));
    label.setTextColor(left > kShortSeconds ? kTime : kShort);
}

// The leading bidder sees a mark in place of the bid button. The state text stays empty without a
// bidder; otherwise it tells a player who has bid and no longer leads that he was outbid, and
// other players, the leader included, get the underway text if the settings have one.
void AuctionListRow::updateBidState() {
    if (!mData) {
        return;
    }
    child<engine::Label>("labNowBidPrice")->setText(std::to_string(mData->getNowPrice()));
    const bool leads = mData->getBidderId() == roleId();
    child("btnBid")->setVisible(!leads);
    child("labWasBid")->setVisible(leads);
    auto state = child<engine::Label>("labState");
    if (!mData->getHasBidder()) {
        state->setText("");
        return;
    }
    // The player's own bids are searched only if he does not lead, since the leader cannot be
    // outbid.
    const bool outbid =
        !leads && AppContext::current().modules().get<AuctionManager>().getMyDataListByTypeAndId(
                      C::MsgMyDataType::Bidding, mData->getId()) != nullptr;
    if (outbid) {
        state->setText(LanguageUtil::getLanguage(mSettings.outbidText));
        colour(*state, kOutbidColour);
    } else if (mSettings.underwayText) {
        state->setText(LanguageUtil::getLanguage(*mSettings.underwayText));
        colour(*state, kUnderwayColour);
    } else {
        state->setText("");
    }
}

// Money equal to the price is enough: at a price of 500, having 500 gives the normal colour and
// 499 the short one. Each price is judged by itself, so a bid may be affordable while buying at
// once is not.
void AuctionListRow::updatePriceColor(int64_t money) {
    if (!mData) {
        return;
    }
    if (child("bidArea")->isVisible()) {
        colour(*child<engine::Label>("labNowBidPrice"), money < mData->getNowPrice() ? kShortColour : kPriceColour);
    }
    if (child("buyNowArea")->isVisible()) {
        colour(*child<engine::Label>("labBuyNow"), money < mData->getBuyNowPrice() ? kShortColour : kPriceColour);
    }
}

std::shared_ptr<engine::Widget> AuctionListRow::getBuyNowButton() const { return child("btnBuyNow"); }
