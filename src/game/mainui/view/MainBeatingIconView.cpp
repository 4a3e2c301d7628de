/*
 * Turns the on/off tip states kept by MainUIManager into a row of shaking icons, and a tap into a
 * request to another module. A change of state runs rebuild, which takes the whole row down and
 * lays it out again, reusing widgets through the spare cache; a change in the station or mail
 * count rewrites one badge. Listeners are added in active and dropped in deactive, so between the
 * two the strip follows its managers. Taps go out as events, on the global bus or on
 * CampLandManager, while the auction reminder opens an alert box.
 */
#include "game/mainui/view/MainBeatingIconView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/model/AuctionManager.h"
#include "game/camp/CampEvents.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/common/uiAnimation/IconShakeHelper.h"
#include "game/event/Event.h"
#include "game/fashion/FashionEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/friend/FriendEvents.h"
#include "game/mail/model/MailManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/Alert.h"
#include "game/title/TitleEvents.h"

namespace {

using Tip = MainUIConst::MianTipIconType;

// The payload is two optionals: the tab to open and a second value that is left empty here.
void friendView(int64_t tab) {
    app().globalEvents().dispatchEvent(Event::OPEN_FRIEND_VIEW, std::optional<int64_t>(tab), std::optional<int64_t>());
}

} // namespace

MainBeatingIconView::~MainBeatingIconView() {
    // The shakers' timers must not outlive the clones they turn.
    for (Icon& icon : mIcons) {
        // The shaker is also handed to its clone as a param, so destroying the Icon alone is no
        // guarantee that it ends; it has to be stopped by hand.
        icon.shaker->stop();
    }
}

void MainBeatingIconView::configUI() {
    mList = getWidget<engine::ListView>("lvIcon");
    mTemplate = getWidget("btnIcon");
    mTemplate->setVisible(false);
}

void MainBeatingIconView::active(const ViewArgs& args) {
    View::active(args);
    app().modules().get<MainUIManager>().addEventListener<&MainBeatingIconView::rebuild>(
        MainUIManager::LocalEvent::MAIN_TIP_ICON_SHOW_CHANGE, this);
    app().modules().get<CampLandManager>().addEventListener<&MainBeatingIconView::fillStationCount>(
        CampLandManager::LocalEvent::STATION_COMPLETE_NUM_CHANAGE, this);
    app().modules().get<MailManager>().addEventListener<&MainBeatingIconView::fillMailCount>(
        MailManager::LocalEvent::UNREAD_NUM_CHANGE, this);
    // The events only tell of changes, so the present state is read once here; this also catches
    // up with whatever changed while the strip was closed.
    rebuild();
}

bool MainBeatingIconView::deactive() {
    // Unlike get in active, find gives a pointer that is tested, so a manager that no longer
    // exists is skipped.
    if (auto* hud = app().modules().find<MainUIManager>()) {
        hud->removeEventListener<&MainBeatingIconView::rebuild>(MainUIManager::LocalEvent::MAIN_TIP_ICON_SHOW_CHANGE,
                                                                this);
    }
    if (auto* land = app().modules().find<CampLandManager>()) {
        land->removeEventListener<&MainBeatingIconView::fillStationCount>(
            CampLandManager::LocalEvent::STATION_COMPLETE_NUM_CHANAGE, this);
    }
    if (auto* mail = app().modules().find<MailManager>()) {
        mail->removeEventListener<&MainBeatingIconView::fillMailCount>(MailManager::LocalEvent::UNREAD_NUM_CHANGE, this);
    }
    // A closed strip shakes nothing.
    for (Icon& icon : mIcons) {
        icon.shaker->stop();
    }
    // The stopped icons stay in mIcons. The next active calls rebuild, which puts them back before
    // it lays out new ones.
    return View::deactive();
}

// Gives null when the kind is not in the strip; the badge methods use that as their test for
// whether there is anything to update.
engine::Widget::Ptr MainBeatingIconView::iconOf(Tip type) const {
    for (const Icon& icon : mIcons) {
        if (icon.type == type) {
            return icon.widget;
        }
    }
    return nullptr;
}

// Empties the strip without destroying its widgets. Each one is stripped of what tied it to its
// kind, then kept in mSpare: going from three icons to one leaves two spares.
void MainBeatingIconView::putAllBack() {
    for (Icon& icon : mIcons) {
        icon.shaker->stop();
        // Assigning an empty connection ends the old one. Its handler has the old kind captured,
        // so a reused widget would otherwise answer a tap for both kinds.
        icon.tap = engine::ScopedConnection();
        icon.widget->removeParam("shaker");
        mList->removeChild(icon.widget);
        mSpare.push_back(icon.widget);
    }
    mIcons.clear();
}

void MainBeatingIconView::rebuild() {
    putAllBack();
    // The state list is ordered by kind, which orders the strip.
    for (const auto& [type, on] : app().modules().get<MainUIManager>().getMainTipIconStateList()) {
        if (!on) {
            continue;
        }
        engine::Widget::Ptr widget;
        // Any spare will do for any kind, since the picture, badge, param and tap handler are all
        // set again below; a new clone is made only when the cache is empty.
        if (mSpare.empty()) {
            widget = mTemplate->clone();
        } else {
            widget = mSpare.back();
            mSpare.pop_back();
        }
        widget->setVisible(true);
        // A reused widget may still show the count of its former kind, so the badge starts hidden.
        setBadge(widget, 0);
        if (auto button = std::dynamic_pointer_cast<engine::Button>(widget)) {
            button->loadTextures(MainUIConst::tipIconPicture(type));
        }
        widget->setAnchorPoint({0.5, 1});
        widget->setParam("iconType", static_cast<int64_t>(type));
        mList->pushBackItem(widget);
        Icon icon{widget, type, std::make_shared<IconShakeHelper>(), {}};
        // The kind is captured by value because the loop variable is gone by the time of the tap.
        icon.tap =
            widget->connect(engine::WidgetEvents::Clicked, [this, type](const engine::WidgetEvent&) { onTap(type); });
        icon.shaker->start(widget);
        widget->setParamObject("shaker", icon.shaker);
        // The connection has to move into mIcons with the rest; left in the local icon, it would
        // end with this pass of the loop.
        mIcons.push_back(std::move(icon));
    }
    // The counts come last because iconOf searches mIcons, which is complete only after the loop.
    fillStationCount();
    fillMailCount();
}

// A count of 3 shows the badge and writes "3"; zero or less hides it and leaves the old text
// alone. An icon without a badge widget is left as it is.
void MainBeatingIconView::setBadge(const engine::Widget::Ptr& icon, int64_t count) {
    auto badge = icon->seek<engine::Widget>("imgRedIcon");
    if (!badge) {
        return;
    }
    badge->setVisible(count > 0);
    if (auto label = icon->seek<engine::Label>("labCount"); label && count > 0) {
        label->setText(std::to_string(count));
    }
}

void MainBeatingIconView::fillStationCount() {
    if (auto icon = iconOf(Tip::CampLandComplete)) {
        setBadge(icon, static_cast<int64_t>(app().modules().get<CampLandManager>().getCompleteStationList().size()));
    }
}

void MainBeatingIconView::fillMailCount() {
    if (auto icon = iconOf(Tip::Mail)) {
        setBadge(icon, app().modules().get<MailManager>().getUnReadNum());
    }
}

void MainBeatingIconView::onTap(Tip type) {
    GlobalEventSet& bus = app().globalEvents();
    switch (type) {
    case Tip::CampMine: bus.dispatchEvent(Event::OPEN_CAMP_MINE_GET_AWARD_VIEW); break;
    case Tip::CampMineLog: bus.dispatchEvent(Event::OPEN_CAMP_MINE_LOG_VIEW); break;
    case Tip::CampAssist: bus.dispatchEvent(Event::OPEN_CAMP_ASSIST_TANKS); break;
    case Tip::CampRedPocket: bus.dispatchEvent(Event::CAMP_OPEN_REDPOCKET_VIEW); break;
    case Tip::Mail: friendView(kMailTab); break;
    case Tip::Auction: showAuctionBox(); break;
    case Tip::FashionExpire: bus.dispatchEvent(Event::OPEN_FASHION_EXPIRE_VIEW); break;
    case Tip::TitleExpire: bus.dispatchEvent(Event::OPEN_TITLE_EXPIRE_VIEW); break;
    case Tip::FriendChat: friendView(kFriendTab); break;
    // Two requests in a fixed order: the friend window at its friend tab, then the view for adding
    // friends.
    case Tip::FriendAdd:
        friendView(kFriendTab);
        bus.dispatchEvent(Event::OPEN_FRIEND_ADD_VIEW);
        break;
    case Tip::CampLandComplete: {
        auto& land = app().modules().get<CampLandManager>();
        const std::optional<int64_t> station = land.getCompleteStationId();
        // Sent on the manager itself, not on the global bus. The station id may be empty and is
        // passed on as it is, so listeners have to accept that.
        land.dispatchEvent(CampLandManager::LocalEvent::NEW_STATION_COMPLETE, station);
        break;
    }
    case Tip::CampLandAward:
        app().modules().get<CampLandManager>().dispatchEvent(CampLandManager::LocalEvent::OPEN_STATION_AWARD_VIEW);
        break;
    }
}

// The name goes in as markup, without escaping, so the caller must have prepared it; with null the
// sentence simply has no name in it.
std::string MainBeatingIconView::outBidText(const std::string* nameMarkup, int64_t price) {
    return "您对拍品" + (nameMarkup ? *nameMarkup : std::string()) + "的竞价已被其他玩家超过，<br/>" +
           HtmlUtil::img("common2.Icon_11.png") + std::to_string(price) + "已经全部退回，请前往查看竞拍";
}

void MainBeatingIconView::showAuctionBox() {
    auto& auction = app().modules().get<AuctionManager>();
    // Held by value, so the setRemindParam call at the end cannot alter what the box is built
    // from. With no reminder the tap does nothing.
    const std::optional<AuctionManager::RemindParam> remind = auction.getRemindParam();
    if (!remind) {
        return;
    }
    AlertData data;
    data.type = 2;
    data.sender = this;
    data.noLabel = "取 消";
    if (remind->type == AuctionConst::RemindType::OutBid) {
        const PropsBaseVo* item = app().modules().get<PropsManager>().getPropsBaseVoByTid(remind->tid);
        // Declared outside the branch because outBidText receives a pointer into it. It stays
        // empty when the item has no record, and the box is still shown, with the price alone.
        std::optional<std::string> name;
        if (item) {
            name = HtmlUtil::color(item->getName(), Color::getPropsColorStr(item->getColor()));
        } else {
            log_warn("MainBeatingIconView: no item record for the out-bid reminder of ", remind->tid);
        }
        data.content = outBidText(name ? &*name : nullptr, remind->price);
        data.yesLabel = "前往查看";
        // Captures nothing from the view, so the button works even if the strip has gone by then.
        data.yesCallback = [] {
            TablePtr params = DynTable::make();
            params->set("tabType", AuctionConst::TabType::Bidding.type);
            app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Auction, params);
        };
    } else {
        data.yesLabel = "确 定";
    }
    app().modules().get<Alert>().show(std::move(data));
    auction.setRemindParam();
}
