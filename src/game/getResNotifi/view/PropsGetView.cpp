/*
 * Shows one offer at a time and carries out the player's answer to it: sell, compare with the worn
 * piece, or use. Both model events lead to updateShowData, which picks the offer, fills the window
 * and sets up the button, or closes the window when nothing is left. Closing or using an offer
 * removes it from the model, whose event comes back here and brings up the next one. The offer
 * shown, the chosen number and the countdown therefore change in the middle of a click, and the
 * handlers must take what they need before they drop the offer.
 */
#include "game/getResNotifi/view/PropsGetView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/DynTable.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/auction/AuctionConst.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/model/vo/EquipBaseVo.h"
#include "game/common/model/MainUIManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/getResNotifi/model/GetResNotifiManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/PropsConst.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr int64_t kSellText = 60125;
constexpr int64_t kWearText = 60126;
constexpr int64_t kReplaceText = 60127;
constexpr int64_t kAutoDigText = 60128;
constexpr int64_t kUseText = 60129;
constexpr int64_t kTooFewText = 60130;
constexpr int64_t kTooManyText = 60131;
constexpr int64_t kUpgradeText = 2405;
// Set on the use button only while the countdown runs; removeTimer takes it off again.
constexpr const char* kAudioEnable = "audio_enable";

// Where the item cell sits, higher while the count row shows; where the name and the close
// button sit in each frame.
constexpr engine::Vector2 kItemPos{70, 70};
constexpr engine::Vector2 kItemPosWithNum{70, 55};
constexpr engine::Vector2 kNamePos{190, 40};
constexpr engine::Vector2 kNamePosAuction{190, 30};
constexpr engine::Vector2 kClosePos{330, 0};
constexpr engine::Vector2 kClosePosAuction{330, -10};

GetResNotifiManager& model() { return app().modules().get<GetResNotifiManager>(); }

} // namespace

void PropsGetView::configUI() {
    View::configUI();
    mNormalArea = getWidget("normalArea");
    mImgBg = getWidget("imgBg");
    mBtnUse = getWidget<engine::Button>("btnUse");
    mBtnLab = getWidget<engine::Label>("btnLab");
    mAuctionArea = getWidget("auctionArea");
    mImgAuctionBg = getWidget("imgAuctionBg");
    mBtnAuctionUse = getWidget<engine::Button>("btnAuctionUse");
    mPropsItem = getWidget("propsItem");
    mIconArea = getWidget("iconArea");
    mImgIconMask = getWidget("imgIconMask");
    mLabName = getWidget<engine::RichLabel>("labName");
    mNumArea = getWidget("numArea");
    mImgNumBg = getWidget("imgNumBg");
    mLabNum = getWidget<engine::Label>("labNum");
    mBtnSub = getWidget<engine::Button>("btnSub");
    mBtnAdd = getWidget<engine::Button>("btnAdd");
    mBtnClose = getWidget<engine::Button>("btnClose");
    // Places a grid in the icon area without keeping the pointer; later code finds it again
    // through the same widget.
    PropsGrid::getItem(mIconArea);
    mShowVo.reset();
    mNowNum = 0;
    mTimerId.reset();
    // Where gained items fly to: the cell's place and its centre on screen.
    const engine::Vector2 centre =
        mPropsItem->convertToScreen({mPropsItem->getSize().width / 2, mPropsItem->getSize().height / 2});
    app().modules().get<MainUIManager>().setPropsScreenPosition(mPropsItem->getScreenPosition());
    model().setPropsItemPos(centre);
}

void PropsGetView::dtor() {
    // The pool may be gone first at shutdown.
    if (mIconArea) {
        // Gives back the grid taken in configUI, before the base class tears the window down.
        if (PropsGrid* grid = PropsGrid::findItem(*mIconArea)) {
            grid->cache();
        }
    }
    View::dtor();
}

void PropsGetView::active(const ViewArgs& args) { View::active(args); }

bool PropsGetView::deactive() {
    bool was = View::deactive();
    // Without this the countdown would go on behind a hidden window and wear the item there.
    removeTimer();
    return was;
}

void PropsGetView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&PropsGetView::onClickNumBgHandler>(mImgNumBg, engine::WidgetEvents::Clicked);
    bindEvent<&PropsGetView::onClickAddBtnHandler>(mBtnAdd, engine::WidgetEvents::Clicked);
    bindEvent<&PropsGetView::onClickSubBtnHandler>(mBtnSub, engine::WidgetEvents::Clicked);
    bindEvent<&PropsGetView::onClickUseBtnHandler>(mBtnUse, engine::WidgetEvents::Clicked);
    // Both buttons share one handler, which decides from the item itself whether to sell or use,
    // not from the button pressed.
    bindEvent<&PropsGetView::onClickUseBtnHandler>(mBtnAuctionUse, engine::WidgetEvents::Clicked);
    bindEvent<&PropsGetView::onClickCloseBtnHandler>(mBtnClose, engine::WidgetEvents::Clicked);
}

void PropsGetView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    GetResNotifiManager& m = model();
    // One handler serves both events because updateShowData reads the batch-use item and the queue
    // together each time.
    m.addEventListener<&PropsGetView::onShowListChangeHandler>(GetResNotifiManager::LocalEvent::SHOW_LIST_CHANGE, this);
    m.addEventListener<&PropsGetView::onShowListChangeHandler>(GetResNotifiManager::LocalEvent::BATCH_USE_CHANGE, this);
}

void PropsGetView::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // Does not go through model(), since the context or its modules may already be gone at
    // shutdown. Each listener added above needs its removal here.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (GetResNotifiManager* m = modules ? modules->find<GetResNotifiManager>() : nullptr) {
        m->removeEventListener<&PropsGetView::onShowListChangeHandler>(
            GetResNotifiManager::LocalEvent::SHOW_LIST_CHANGE, this);
        m->removeEventListener<&PropsGetView::onShowListChangeHandler>(
            GetResNotifiManager::LocalEvent::BATCH_USE_CHANGE, this);
    }
}

void PropsGetView::onShowListChangeHandler() { updateShowData(); }

void PropsGetView::updateShowData() {
    GetResNotifiManager& m = model();
    std::shared_ptr<const PropsVo> item = m.getBatchUseVo();
    if (!item) {
        std::vector<GetResNotifiManager::Entry> shown = m.getShowList();
        if (!shown.empty()) {
            item = shown.front();
        }
    }
    if (!item) {
        // The offer and the countdown are dropped before the window closes, so no later tick or
        // click can act on an old item.
        mShowVo.reset();
        removeTimer();
        close();
        return;
    }
    mShowVo = item;
    if (PropsGrid* grid = PropsGrid::findItem(*mIconArea)) {
        grid->setDataByPropsVo(item, std::nullopt);
    }
    mLabName->setText(HtmlUtil::color(item->getName(), item->getColorStrForLabel()));
    const bool showNum = getIsShowNumArea();
    mNumArea->setVisible(showNum);
    mPropsItem->setPosition(showNum ? kItemPosWithNum : kItemPos);
    // Needs mShowVo to be set already, because the number is limited by that item's count. A batch
    // offer of 50 starts at 50; an offer without the count row starts at 1.
    setNowNum(showNum ? item->getCount() : 1);
    updateBtnLabel();
}

bool PropsGetView::getIsShowNumArea() const {
    // These items are used without choosing a number, even if they are batch items, so their offer
    // goes out with 1.
    if (!mShowVo || mShowVo->getTid() == PropsConst::PropsTid::TavrinCoinGem || mShowVo->getIsCampBuildingExp()) {
        return false;
    }
    return mShowVo->getBatch() && !mShowVo->getIsRoleEquip();
}

// Three answers: true for an empty slot, false for a filled one, and nothing for an item that is
// not equipment or has no catalogue entry. Callers compare with true or false explicitly, so that
// the third answer matches neither.
std::optional<bool> PropsGetView::slotIsEmpty(const PropsVo& item) const {
    if (!item.getIsRoleEquip()) {
        return std::nullopt;
    }
    const EquipManager* equip = app().modules().find<EquipManager>();
    const EquipBaseVo* vo = equip ? equip->getEquipBaseVoByTid(item.getTid()) : nullptr;
    if (!vo) {
        return std::nullopt;
    }
    return app().modules().get<RoleEquipManager>().getEquipByPos(vo->getZsLv(), vo->getSubType()) == nullptr;
}

void PropsGetView::updateBtnLabel() {
    // Each refresh starts from no countdown, so a queue change while an empty-slot piece is on
    // display begins its count anew.
    removeTimer();
    if (!mShowVo) {
        return;
    }
    const PropsVo& item = *mShowVo;
    const bool auction = model().checkIsAuctionProps(item);
    mAuctionArea->setVisible(auction);
    mImgIconMask->setVisible(auction);
    mNormalArea->setVisible(!auction);
    mBtnClose->setPosition(auction ? kClosePosAuction : kClosePos);
    mLabName->setPosition(auction ? kNamePosAuction : kNamePos);

    const std::optional<bool> empty = slotIsEmpty(item);
    // The auction test must come first: equipment of another career can also belong to an empty
    // slot, and would otherwise start the countdown to wear it.
    if (auction) {
        mBtnLab->setText(LanguageUtil::getLanguage(kSellText));
    } else if (empty == true) {
        // Writes the label itself, with the seconds left.
        startTimer();
    } else if (empty == false) {
        mBtnLab->setText(LanguageUtil::getLanguage(kReplaceText));
    } else if (item.getIsRoleSkillUpgrade()) {
        mBtnLab->setText(LanguageUtil::getLanguage(kUpgradeText));
    } else if (item.getTid() == PropsConst::PropsTid::TreasureMapNormal) {
        mBtnLab->setText(LanguageUtil::getLanguage(kAutoDigText));
    } else {
        mBtnLab->setText(LanguageUtil::getLanguage(kUseText));
    }
}

void PropsGetView::showWearLabel() {
    mBtnLab->setText(LanguageUtil::getLanguage(kWearText) + "(" + std::to_string(mLeftTime) + "s)");
}

// Relies on updateBtnLabel having removed the previous timer; starting twice would lose the first
// id and leave that timer running.
void PropsGetView::startTimer() {
    mLeftTime = AUTO_WEAR_TOTAL_TIME;
    showWearLabel();
    // The countdown's own tap plays no click sound.
    mBtnUse->setParam(kAudioEnable, int64_t(0));
    mTimerId = setTimer(1.0, [this] { onAutoWearTimerCallBackHandler(); });
}

// Runs once a second. With a total of 3 the label reads 3, 2 and 1, and the third call uses the
// item instead of showing 0.
void PropsGetView::onAutoWearTimerCallBackHandler() {
    --mLeftTime;
    if (mLeftTime <= 0) {
        // Stops the timer before the use, because the use may bring up another empty-slot piece
        // with a countdown of its own, which a later removal would kill.
        removeTimer();
        onClickUseBtnHandler();
        return;
    }
    showWearLabel();
}

// May be called at any time and more than once: without a timer or a button the matching part is
// skipped.
void PropsGetView::removeTimer() {
    if (mTimerId) {
        killTimer(*mTimerId);
        mTimerId.reset();
    }
    if (mBtnUse) {
        mBtnUse->removeParam(kAudioEnable);
    }
}

void PropsGetView::onClickNumBgHandler() {
    if (!mShowVo) {
        return;
    }
    TipsConst::NumberKeyboradData pad;
    pad.min = 1;
    pad.max = mShowVo->getCount();
    pad.onChoose = [this, token = lifetimeToken()](int64_t number) {
        // The number pad can outlive this window. The token is tested first, because isActived may
        // only be called while the object still exists.
        if (token.expired() || !isActived()) {
            return;
        }
        // The offer may have changed while the pad was open, so the number is limited again by the
        // item now on display.
        setNowNum(number);
    };
    TipsHelper::showTips(TipsConst::TipsType::NumberKeyborad, mImgNumBg, pad);
}

// The two buttons step without a check of their own and leave the limits to setNowNum.
void PropsGetView::onClickAddBtnHandler() { setNowNum(mNowNum + 1); }
void PropsGetView::onClickSubBtnHandler() { setNowNum(mNowNum - 1); }

void PropsGetView::setNowNum(int64_t n) {
    if (!mShowVo) {
        return;
    }
    Message& toast = app().modules().get<Message>();
    // Out-of-range numbers are pulled back with a message: with a count of 5, 6 becomes 5 and 0
    // becomes 1.
    if (n < 1) {
        toast.show(LanguageUtil::getLanguage(kTooFewText));
        n = 1;
    } else if (n > mShowVo->getCount()) {
        toast.show(LanguageUtil::getLanguage(kTooManyText));
        n = mShowVo->getCount();
    }
    mLabNum->setText(std::to_string(n));
    mNowNum = n;
}

void PropsGetView::onClickUseBtnHandler() {
    // The offer goes before anything else runs: dropping it may show the next one here, or
    // close this window.
    const std::shared_ptr<const PropsVo> item = mShowVo;
    if (!item) {
        return;
    }
    GetResNotifiManager& m = model();
    auto& modules = app().modules();
    // Tested before the slot, as in updateBtnLabel, so that the click does what the label says.
    if (m.checkIsAuctionProps(*item)) {
        TablePtr params = DynTable::make();
        params->set("tabType", AuctionConst::TabType::Selling.type);
        modules.get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Auction, params);
        const std::string_view tipType = PropsConst::getPropsTipsTypeByVo(*item);
        // The data handed over must be of the type that fits the tip, hence the two branches.
        if (tipType == TipsConst::TipsType::NormalEquips) {
            TipsHelper::showTips(tipType, nullptr,
                                 TipsConst::NormalEquipsData{item, TipsConst::PropsTipsSource::Auction, 0, 0});
        } else {
            TipsHelper::showTips(tipType, nullptr,
                                 TipsConst::NormalPropsData{item, TipsConst::PropsTipsSource::Auction, 0});
        }
        m.onCloseViewDelOne(item);
        return;
    }
    // A filled slot is not replaced directly: the bag opens at the piece's tier and its tip is
    // shown, leaving the change to the player.
    if (slotIsEmpty(*item) == false) {
        const EquipBaseVo* vo = modules.get<EquipManager>().getEquipBaseVoByTid(item->getTid());
        // The entry needs no null test here, since slotIsEmpty answers false only after finding
        // it.
        modules.get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Bag, int64_t(vo->getZsLv()));
        TipsHelper::showTips(TipsConst::TipsType::NormalEquips, nullptr,
                             TipsConst::NormalEquipsData{item, TipsConst::PropsTipsSource::Bag,
                                                         modules.get<RoleManager>().getRoleBaseVo().getID(),
                                                         PropsConst::SourceType::Bag});
        m.onCloseViewDelOne(item);
        return;
    }
    // The request carries the copy: the drop may close the window and free what it showed.
    const std::shared_ptr<const PropsVo> copy = item->clone();
    // Read before the drop, which can load the next offer and overwrite mNowNum: with 50 chosen
    // and a single item next, reading it later would send 1.
    const int64_t num = mNowNum;
    m.onCloseViewDelOne(copy);
    app().globalEvents().dispatchEvent(Event::USE_PROPS_BY_ID, copy->getId(), num);
}

// Only drops the offer, the item stays in the bag. A null offer is handled by the model.
void PropsGetView::onClickCloseBtnHandler() { model().onCloseViewDelOne(mShowVo); }
