/*
 * Runs the dialog in which the player bids on one listing or buys it outright. setData() takes the
 * shared listing and the buy type, fills the widgets that configUI() looked up, and sets
 * mOfferPrice: from computeBidPrice() for a bid, from the listing's buy-now total otherwise. The
 * sure button makes its local checks and sends that offer with AUCTION_BUY. It does not close the
 * dialog; the AUCTION_BID_BACK answer for the same listing decides whether to close, ask for the
 * password again or show a new price.
 */
#include "game/auction/view/AuctionBuyView.h"

#include <algorithm>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/MathUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/AuctionEvents.h"
#include "game/auction/model/vo/AuctionBaseVo.h"
#include "game/auction/model/vo/AuctionVo.h"
#include "game/event/AssetsEvents.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/message/Message.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

namespace C = AuctionConst;

constexpr int64_t kPwTitleText = 60005;
constexpr int64_t kPwPromptText = 60006;
constexpr int64_t kPwShortText = 60007;
constexpr int64_t kEndedText = 60008;
constexpr int64_t kAuctionBuyViewNoMoreTriesText = 15005;
constexpr int64_t kRaiseHelpText = 15020;

int64_t now() { return app().gameManager().getClientTime(); }

int64_t tavrinCoin() { return app().modules().get<RoleManager>().getRoleVo().getTavrinCoin(); }

} // namespace

// The raise applies once somebody has bid, or when less than NoBidAddPriceLastSec remains, which
// includes a listing already past its end. With a current price of 100, a raise of 5 a unit and 3
// units, the raise is 15 and the offer 115; without a bidder and with time left the offer is 100.
// The question mark is asked for only when the time alone caused the raise.
BidPrice computeBidPrice(const AuctionVo& listing, int64_t now) {
    const int64_t remaining = listing.getEndTime() - now;
    const bool late = remaining < C::NoBidAddPriceLastSec;
    if (listing.getHasBidder() || late) {
        const int64_t raise = listing.getBaseVo().getRaisePrice(listing.getNum());
        return {raise, listing.getNowPrice() + raise, !listing.getHasBidder()};
    }
    return {0, listing.getNowPrice(), false};
}

// The guide target is a lambda because mBtnSure is not looked up until configUI(); a pointer taken
// here would be empty.
AuctionBuyView::AuctionBuyView(const ViewInit& init)
    : BaseViewT103(init),
      mGuidePart(*this, {GuideParticipant::Step{.guides = {GuideConst::GuideType::Auction},
                                                .step = GuideConst::GuideStep::Four,
                                                .target = [this] { return mBtnSure; },
                                                .direction = GuideConst::DirectionType::Right}}) {}

// Covers a view destroyed without passing through deactive().
AuctionBuyView::~AuctionBuyView() { releaseCell(); }

void AuctionBuyView::configUI() {
    BaseViewT103::configUI();
    mIconArea = getWidget("iconArea");
    mLabName = getWidget<engine::Label>("labName");
    mLabNowPrice = getWidget<engine::Label>("labNowPrice");
    mLabRaise = getWidget<engine::Label>("labRaise");
    mLabBuyNum = getWidget<engine::Label>("labBuyNum");
    mLabOfferPrice = getWidget<engine::Label>("labOfferPrice");
    mLabPassword = getWidget<engine::Label>("labPassword");
    mBtnRaiseQs = getWidget("btnRaiseQs");
    mKeyboard = getWidget("pwKeyboard");
    mBtnSure = getWidget("btnSure");
    // The password length goes into the title as a Chinese numeral, or as plain digits when the
    // conversion yields nothing.
    const std::string length = ExtendMath::toChineseNumber(double(C::PwLimitNum)).value_or(std::to_string(C::PwLimitNum));
    getWidget<engine::Label>("labPwTitle")->setText(LanguageUtil::getLanguage(kPwTitleText, length));
    mKeyboard->setVisible(false);
}

void AuctionBuyView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    mGuidePart.onActive();
}

// Dropping mData releases this view's share of the listing and makes the handlers for a late
// reply, a coin change or a sure click return early. The typed password is forgotten as well.
bool AuctionBuyView::deactive() {
    const bool was = BaseViewT103::deactive();
    mGuidePart.onDeactive();
    releaseCell();
    mData.reset();
    mNowPassword.clear();
    return was;
}

void AuctionBuyView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent<&AuctionBuyView::onClickSureBtnHandler>(mBtnSure, "Clicked");
    bindEvent(getWidget("btnCancel"), "Clicked", [this](const engine::WidgetEvent&) { close(); });
    bindEvent<&AuctionBuyView::openKeyboard>(getWidget("areaPassword"), "Clicked");
    bindEvent<&AuctionBuyView::onClickRaiseQsHandler>(mBtnRaiseQs, "Clicked");
    bindEvent<&AuctionBuyView::onClickClearHandler>(getWidget("btnPwClear"), "Clicked");
    bindEvent<&AuctionBuyView::closeKeyboard>(getWidget("btnPwSure"), "Clicked");
    // Only the ten digit buttons type.
    for (int digit = 0; digit <= 9; ++digit) {
        // The digit is captured by value, since the loop variable is gone by the time a click
        // arrives.
        bindEvent(getWidget("btnNum" + std::to_string(digit)), "Clicked",
                  [this, digit](const engine::WidgetEvent&) { onClickNumHandler(digit); });
    }
}

void AuctionBuyView::addAllGlobalEventHandler() {
    BaseViewT103::addAllGlobalEventHandler();
    addGlobalEventHandler<&AuctionBuyView::onBidBackHandler>(Event::AUCTION_BID_BACK);
    // This listener sits on the role's own record and holds a pointer to this view, so
    // removeAllGlobalEventHandler() has to take it off with the same event and handler.
    app().modules().get<RoleManager>().getRoleVo().addEventListener<&AuctionBuyView::onTavrinCoinChangeHandler>(
        RoleVo::changeEventOf(ShopConst::CurrencyType::TavrinCoin), this);
}

void AuctionBuyView::removeAllGlobalEventHandler() {
    BaseViewT103::removeAllGlobalEventHandler();
    // Looks up each level without assuming it exists, so the removal can also run when the
    // context, its modules or the role manager are gone; then there is nothing to unregister from.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (RoleManager* role = modules ? modules->find<RoleManager>() : nullptr) {
        role->getRoleVo().removeEventListener<&AuctionBuyView::onTavrinCoinChangeHandler>(
            RoleVo::changeEventOf(ShopConst::CurrencyType::TavrinCoin), this);
    }
}

// A null listing leaves the dialog as it was. Calling this again for another listing is fine for
// the password, which starts empty each time.
void AuctionBuyView::setData(const std::shared_ptr<AuctionVo>& listing, int buyType) {
    if (!listing) {
        return;
    }
    mData = listing;
    mViewType = buyType;
    setTitle(buyType == C::BuyType::Bid ? "auctionBid" : "auctionBuy");

    const AuctionBaseVo& base = mData->getBaseVo();
    bool fresh = false;
    mCell.take(app(), mIconArea, fresh).setDataByPropsBaseVo(base.getPropsBaseVo(), mData->getNum());
    mLabName->setText(std::string(base.getName()));
    Color::setLabelColor(*mLabName, Color::getPropsColorStr(base.getColor()));

    const bool bid = buyType == C::BuyType::Bid;
    getWidget("areaNowPrice")->setVisible(bid);
    getWidget("areaRaise")->setVisible(bid);
    getWidget("areaBuyNum")->setVisible(!bid);
    getWidget("areaPassword")->setVisible(mData->getHasPassword());
    // Hidden first because only updateBidPrice() may show it again; a purchase therefore never
    // shows it.
    mBtnRaiseQs->setVisible(false);
    if (bid) {
        mLabNowPrice->setText(std::to_string(mData->getNowPrice()));
        updateBidPrice();
    } else {
        mLabBuyNum->setText(std::to_string(mData->getNum()));
        mOfferPrice = mData->getBuyNowPrice();
        mLabOfferPrice->setText(std::to_string(mOfferPrice));
        updateOfferColor();
    }
    // Has to follow the visibility changes above, because the layout skips hidden areas.
    layoutAreas();
    mNowPassword.clear();
    updatePasswordText();
}

void AuctionBuyView::updateBidPrice() {
    const BidPrice price = computeBidPrice(*mData, now());
    mLabNowPrice->setText(std::to_string(mData->getNowPrice()));
    mLabRaise->setText(std::to_string(price.raise));
    mBtnRaiseQs->setVisible(price.showQuestionMark);
    mOfferPrice = price.offer;
    mLabOfferPrice->setText(std::to_string(mOfferPrice));
    updateOfferColor();
}

// Coins equal to the offer count as enough, matching the check behind the sure button.
void AuctionBuyView::updateOfferColor() {
    mLabOfferPrice->setTextColor(tavrinCoin() >= mOfferPrice ? Color::getEnoughGreen() : Color::getNotEnoughRed());
}

void AuctionBuyView::layoutAreas() {
    // The shown areas stack from where the first one stands.
    static constexpr const char* kAreas[] = {"areaNowPrice", "areaRaise", "areaBuyNum", "areaOfferPrice",
                                             "areaPassword"};
    // The start is the first area's position even when that area is hidden. In a purchase
    // areaNowPrice and areaRaise are skipped, so areaBuyNum moves up to that spot. The first area
    // is never given another y, so repeated layouts do not drift.
    double y = getWidget(kAreas[0])->getPosition().y;
    for (const char* name : kAreas) {
        const std::shared_ptr<engine::Widget> area = getWidget(name);
        if (!area->isVisible()) {
            continue;
        }
        area->setPosition({area->getPosition().x, y});
        y += area->getSize().height + kAreaGap;
    }
}

void AuctionBuyView::updatePasswordText() {
    mLabPassword->setText(mNowPassword.empty() ? LanguageUtil::getLanguage(kPwPromptText) : mNowPassword);
}

void AuctionBuyView::openKeyboard() { showFullScreenMaskView(mKeyboard, nullptr, std::nullopt, true); }

void AuctionBuyView::closeKeyboard() { hideFullScreenMaskView(mKeyboard); }

void AuctionBuyView::onClickNumHandler(int digit) {
    if (mNowPassword.size() >= C::PwLimitNum) {
        return;
    }
    // Digits are kept as text, so leading zeros survive: 0 then 7 gives "07".
    mNowPassword.push_back(char('0' + digit));
    updatePasswordText();
}

void AuctionBuyView::onClickClearHandler() {
    mNowPassword.clear();
    updatePasswordText();
}

void AuctionBuyView::onClickRaiseQsHandler() {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, mBtnRaiseQs, {LanguageUtil::getLanguage(kRaiseHelpText)});
}

// The checks run from the listing's own state to the player's coins, and the first that fails
// gives its notice and sends nothing. The price sent is the one last shown, not one computed at
// the click.
void AuctionBuyView::onClickSureBtnHandler() {
    if (!mData) {
        return;
    }
    Message& toast = app().modules().get<Message>();
    if (mData->getPwFailedTimes() >= C::PwFailedMaxTimes) {
        toast.show(LanguageUtil::getLanguage(kAuctionBuyViewNoMoreTriesText));
        return;
    }
    // Typing stops at PwLimitNum digits, so a listing with a password gets past here only with
    // exactly that many.
    if (mData->getHasPassword() && mNowPassword.size() < C::PwLimitNum) {
        toast.show(LanguageUtil::getLanguage(kPwShortText));
        return;
    }
    // A listing whose remaining time is exactly 0 counts as ended.
    if (mData->getEndTime() - now() <= 0) {
        toast.show(LanguageUtil::getLanguage(kEndedText));
        return;
    }
    if (tavrinCoin() < mOfferPrice) {
        app().globalEvents().dispatchEvent(Event::ASSETS_ALERT, int(ShopConst::CurrencyType::TavrinCoin));
        return;
    }
    app().globalEvents().dispatchEvent(Event::AUCTION_BUY,
                                       AuctionBuyRequest{mData->getId(), mOfferPrice, mViewType, mNowPassword});
}

// Replies about other listings are ignored by comparing ids, since the event is global.
void AuctionBuyView::onBidBackHandler(const AuctionBidBack& back) {
    if (!mData || back.id != mData->getId()) {
        return;
    }
    namespace R = C::BuyResult;
    switch (back.res) {
    case R::Success:
    case R::BuySuccess:
    case R::TimeOut:
    case R::NotFound: closeOnAnswer(); break;
    case R::PasswordWrong:
        // A positive priceType keeps the dialog open for another try, with the old digits cleared
        // and the keyboard raised; otherwise the dialog closes.
        if (back.priceType <= 0) {
            closeOnAnswer();
        } else {
            mNowPassword.clear();
            updatePasswordText();
            openKeyboard();
        }
        break;
    case R::Fail:
        // Bidder and price are corrected before updateBidPrice(), which reads both to work out the
        // next offer. The listing is shared, so other holders see the correction too. A purchase
        // needs no new offer, because its total comes from the catalogue price and the unit count.
        mData->setBidderId(C::kUnknownBidder);
        mData->setNowPrice(back.price);
        if (mViewType == C::BuyType::Bid) {
            updateBidPrice();
        }
        break;
    default: break;
    }
}

void AuctionBuyView::closeOnAnswer() {
    GuideManager& guide = app().modules().get<GuideManager>();
    // The guide's position is read before close(), so nothing that closing does to the guide can
    // change the decision; the step to Five is announced only afterwards.
    const bool moveOn = guide.getCurrentGuideTid() == GuideConst::GuideType::Auction &&
                        guide.getCurrentGuideStepId() == GuideConst::GuideStep::Four;
    close();
    if (moveOn) {
        app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, GuideConst::GuideStep::Five,
                                           std::optional<bool>(true), std::optional<bool>(), std::optional<bool>());
    }
}

void AuctionBuyView::onTavrinCoinChangeHandler(const CurrencyChangeRecord&) {
    if (mData) {
        updateOfferColor();
    }
}

void AuctionBuyView::releaseCell() {
    mCell.giveBack();
}
