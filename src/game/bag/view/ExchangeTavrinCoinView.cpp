/*
 * Exchanges all held gems for tavrin coin and brackets the coin flight with a start and an end
 * event, between which BagView holds its coin amount back. A tap moves the state from Idle to
 * Started and sends the request; the success event moves it to Flying, launches the flight and
 * closes the window. The end event comes from the flight's callback, or from deactive when the
 * request was still unconfirmed. The gem count is read from the bag whenever it is needed and is
 * not kept here.
 */
#include "game/bag/view/ExchangeTavrinCoinView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/bag/BagEvents.h"
#include "game/bag/model/BagManager.h"
#include "game/common/FlyPropsIconHelper.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/PropsConst.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/PropsTipsConst.h"

namespace {

constexpr int64_t kHavePrefix = 10302;
constexpr int64_t kNoGem = 2959;
constexpr const char* kHaveColour = "#f0d493";
constexpr int64_t kGuideEffect = 3000;
// The flight starts this far above the window's centre.
constexpr double kFlyStartRise = 60;

} // namespace

void ExchangeTavrinCoinView::configUI() {
    BaseViewT104::configUI();
    getWidget("showArea");
    mMaterialArea = getWidget("materialArea");
    mLabMaterialName = getWidget<engine::Label>("labMaterialName");
    mImgTargetIcon = getWidget<engine::Picture>("imgTargetIcon");
    mLabTargetName = getWidget<engine::Label>("labTargetName");
    mLabHaveNum = getWidget<engine::RichLabel>("labHaveNum");
    mCanGetNumArea = getWidget("canGetNumArea");
    mLabCanGetNum = getWidget<engine::Label>("labCanGetNum");
    mBtnGetMore = getWidget<engine::Button>("btnGetMore");
    mBtnExchange = getWidget<engine::Button>("btnExchange");
    // The coin side is filled once, here, with the icon for the role's sex; the gem side is filled
    // again at each opening. Without a template the layout's own icon and name stay.
    if (const PropsBaseVo* coin =
            app().modules().get<PropsManager>().getPropsBaseVoByTid(PropsConst::PropsTid::TavrinCoin)) {
        const int sex = app().modules().get<RoleManager>().getRoleBaseVo().getSex();
        mImgTargetIcon->loadTexture(URLManager::getPropsIconURL(coin->getIcon(sex)));
        mLabTargetName->setText(std::string(coin->getName()));
    }
}

void ExchangeTavrinCoinView::ctor() {
    BaseViewT104::ctor();
    setTitle("exchange");
}

// The guide target is a function because mBtnExchange is still null during construction; configUI
// sets it later.
ExchangeTavrinCoinView::ExchangeTavrinCoinView(const ViewInit& init)
    : BaseViewT104(init), mGuidePart(*this, {GuideParticipant::Step{.guides = {GuideConst::GuideType::TavrinCoin,
                                                                               GuideConst::GuideType::TavrinCoin2},
                                                                    .step = GuideConst::GuideStep::Three,
                                                                    .target = [this] { return mBtnExchange; },
                                                                    .direction = GuideConst::DirectionType::Right,
                                                                    .effect = kGuideEffect,
                                                                    .next = GuideConst::GuideStep::Four,
                                                                    .noClose = true}}) {}

void ExchangeTavrinCoinView::active(const ViewArgs& args) {
    BaseViewT104::active(args);
    // Each opening begins with no flight bracketed, so the first tap sends a start event.
    mState = ExchangeState::Idle;
    setData();
    mGuidePart.onActive();
}

bool ExchangeTavrinCoinView::deactive() {
    bool was = BaseViewT104::deactive();
    resetView();
    return was;
}

void ExchangeTavrinCoinView::bindAllEvents() {
    BaseViewT104::bindAllEvents();
    bindEvent<&ExchangeTavrinCoinView::onClickGetMoreBtnHandler>(mBtnGetMore, engine::WidgetEvents::Clicked);
    bindEvent<&ExchangeTavrinCoinView::onClickExchangeBtnHandler>(mBtnExchange, engine::WidgetEvents::Clicked);
}

void ExchangeTavrinCoinView::addAllGlobalEventHandler() {
    BaseViewT104::addAllGlobalEventHandler();
    addGlobalEventHandler<&ExchangeTavrinCoinView::onUsePropsSuccessHandler>(Event::USE_PROPS_SUCCESS);
    BagManager& bag = app().modules().get<BagManager>();
    // A full load and a partial update can both change the gem count, so both lead to the same
    // refresh.
    bag.addEventListener<&ExchangeTavrinCoinView::onBagUpdateHandler>(BagBaseManager::EventName::INIT_COMPLETE, this);
    bag.addEventListener<&ExchangeTavrinCoinView::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
}

void ExchangeTavrinCoinView::removeAllGlobalEventHandler() {
    BaseViewT104::removeAllGlobalEventHandler();
    // Any of these may be gone at shutdown, and then the removal is skipped.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (BagManager* bag = modules ? modules->find<BagManager>() : nullptr) {
        bag->removeEventListener<&ExchangeTavrinCoinView::onBagUpdateHandler>(BagBaseManager::EventName::INIT_COMPLETE,
                                                                              this);
        bag->removeEventListener<&ExchangeTavrinCoinView::onBagUpdateHandler>(
            BagBaseManager::EventName::UPDATE_COMPLETE, this);
    }
}

void ExchangeTavrinCoinView::setData() {
    PropsGrid* grid = &PropsGrid::getItem(mMaterialArea);
    const PropsBaseVo* gem =
        app().modules().get<PropsManager>().getPropsBaseVoByTid(PropsConst::PropsTid::TavrinCoinGem);
    grid->setDataByPropsBaseVo(gem);
    grid->setScale(kMaterialScale);
    // The held amount stands in mLabHaveNum instead, where it follows the bag's updates.
    grid->setIsShowNumLabel(false);
    mLabMaterialName->setText(gem ? std::string(gem->getName()) : std::string());
    updateHaveNumLbl();
}

void ExchangeTavrinCoinView::onBagUpdateHandler() { updateHaveNumLbl(); }

// Serves both the label and the tap, so the amount requested is what the bag holds at that moment,
// not what was last drawn.
int64_t ExchangeTavrinCoinView::getHaveNum() const {
    return app().modules().get<BagManager>().getPropsNumByTid(PropsConst::PropsTid::TavrinCoinGem);
}

void ExchangeTavrinCoinView::updateHaveNumLbl() {
    const int64_t have = getHaveNum();
    // With no gems only the number turns red; the prefix keeps its colour.
    const std::string haveColour = have > 0 ? kHaveColour : std::string(Color::getNotEnoughRedStr());
    mLabHaveNum->setText(HtmlUtil::color(LanguageUtil::getLanguage(kHavePrefix), kHaveColour) +
                         HtmlUtil::color(std::to_string(have), haveColour));
    // The yield of exchanging everything held: three gems show three times EXCHANGE_NUM, none
    // shows 0.
    mLabCanGetNum->setText(std::to_string(have * EXCHANGE_NUM));
    // Ends the area at the right edge of the number: a label at x 40 and 30 wide gives a width of
    // 70. It has to follow setText, as the label's width depends on its digits.
    mCanGetNumArea->setSize(
        {mLabCanGetNum->getPositionX() + mLabCanGetNum->getSize().width, mCanGetNumArea->getSize().height});
}

// Tells the player which gem is lacking, then opens the tips on where to get it. Without a
// template the message still appears, with an empty name.
void ExchangeTavrinCoinView::showNoMessage() {
    const PropsBaseVo* gem =
        app().modules().get<PropsManager>().getPropsBaseVoByTid(PropsConst::PropsTid::TavrinCoinGem);
    const std::string name = gem ? HtmlUtil::color(gem->getName(), Color::getPropsColorStr(gem->getColor())) : "";
    app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoGem, name));
    PropsConst::openPropsTipsAndAccess(PropsConst::PropsTid::TavrinCoinGem);
}

void ExchangeTavrinCoinView::onClickGetMoreBtnHandler() {
    app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::BlessingTab);
}

void ExchangeTavrinCoinView::onClickExchangeBtnHandler() {
    const int64_t have = getHaveNum();
    if (have <= 0) {
        showNoMessage();
    } else {
        // A second request before the confirmation brackets no second flight.
        if (mState == ExchangeState::Idle) {
            mState = ExchangeState::Started;
            // Goes out before the request, so that the bag window is already holding the amount
            // back when the new balance arrives.
            app().globalEvents().dispatchEvent(Event::EXCHANGE_TAVRIN_COIN_EFFECT_START);
        }
        // Asks to use the whole held amount at once. The flight waits for USE_PROPS_SUCCESS; a
        // repeated tap in the meantime sends the request again but no second start.
        app().globalEvents().dispatchEvent(Event::DIRECT_USE_PROPS_BY_TID, PropsConst::PropsTid::TavrinCoinGem,
                                           std::optional<int64_t>(have));
    }
    // The guide hears of the tap in both cases, even when there was nothing to exchange.
    mGuidePart.onTap(mBtnExchange.get());
}

void ExchangeTavrinCoinView::onUsePropsSuccessHandler(const int64_t& tid, const int64_t&) {
    // Uses of other items do not concern this window, and a further success during a flight starts
    // no second one.
    if (tid != PropsConst::PropsTid::TavrinCoinGem || mState == ExchangeState::Flying) {
        return;
    }
    if (mState == ExchangeState::Idle) {
        // A use confirmed without our request still flies, bracketed like any other.
        app().globalEvents().dispatchEvent(Event::EXCHANGE_TAVRIN_COIN_EFFECT_START);
    }
    // Has to be set before close: deactive sends the end event for a state still at Started, which
    // would release the coin amount before the coins land.
    mState = ExchangeState::Flying;
    const engine::Size size = getUI()->getSize();
    // The start point is in the window's own coordinates first: a window of 800 by 600 gives (400,
    // 240), then converted to the screen.
    const engine::Vector2 start = getUI()->convertToScreen({size.width / 2, size.height / 2 - kFlyStartRise});
    // The flight outlives the window: its end captures nothing of it.
    GlobalEventSet* bus = &app().globalEvents();
    FlyPropsIconHelper::Callback onEnd;
    // Holds only the event set, which has to exist until the flight ends.
    onEnd.fn = [bus] { bus->dispatchEvent(Event::EXCHANGE_TAVRIN_COIN_EFFECT_END); };
    app().modules().get<FlyPropsIconHelper>().flyDiamondsEffect(std::nullopt, start, std::nullopt, onEnd);
    close();
}

void ExchangeTavrinCoinView::onSetEffectEndState() {
    // Only Started still owes an end event: Idle has opened no bracket, and Flying leaves it to
    // the flight's callback. Without it, closing before the confirmation would leave the bag
    // window holding its amount back. With no context left there is no event set to send it
    // through.
    if (mState == ExchangeState::Started && AppContext::currentOrNull()) {
        app().globalEvents().dispatchEvent(Event::EXCHANGE_TAVRIN_COIN_EFFECT_END);
    }
    mState = ExchangeState::Idle;
}

void ExchangeTavrinCoinView::resetView() {
    onSetEffectEndState();
    mGuidePart.onDeactive();
    // The pool may be gone first at shutdown.
    if (PropsGrid* grid = PropsGrid::findItem(*mMaterialArea)) {
        // Hands the grid back; setData fetches one again at the next opening.
        grid->cache();
    }
}
