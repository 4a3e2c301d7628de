/*
 * Turns taps on the strip's buttons into opened features, and keeps their badges and the guide
 * arrow up to date. While the view is active it listens to the models that can change a badge, and
 * any of their events leads to a full recount in checkRedPoints. A guide event runs a start hook,
 * which may mark mGuideState and point at a button; the tap handler of that button later reads the
 * mark, clears it, moves the guide on and opens the feature. checkGuide does the same from the
 * guide's own data when the strip appears. configUI has to run first, since it creates the
 * activity entry that the later steps use without a null check.
 */
#include "game/mainui/view/sub/MainRightTopMenuView.h"

#include "game/mainui/view/sub/MainRightTopActivityEntry.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "game/auction/AuctionConst.h"
#include "game/bag/model/BagManager.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampManager.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/event/Event.h"
#include "game/friend/model/FriendManager.h"
#include "game/mail/model/MailManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/common/model/MainUIManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/URLManager.h"

namespace {

namespace F = ModuleOpenConst::FunctionId;
namespace G = GuideConst::GuideType;
namespace S = GuideConst::GuideStep;

// The buttons in the order they are registered, each under its function ids.
struct ButtonIds {
    const char* widget;
    std::initializer_list<int64_t> ids;
};
// Several function ids may share a widget, so that checkGuide can ask MainUIManager for the button
// of a guide's target by its id. Wing and Shop, for example, both lead to btnDetail, because both
// are reached through the main menu.
const ButtonIds kButtonIds[] = {
    {"btnBoss", {F::Boss, F::SingleBoss, F::HeartBoss, F::WorldBoss, F::DevilSquare}},
    {"btnPower", {F::Forces}},
    {"btnAuction", {F::Auction}},
    {"btnDaily", {F::Daily}},
    {"btnBag", {F::Bag}},
    {"btnDetail",
     {F::Skill, F::EquipEvolution, F::Wing, F::LeftWeapon, F::RightWeaponSoul, F::Tower, F::GrowDup, F::DiamondShop,
      F::Shop, F::Menu}},
};

void playSound(std::string_view id) {
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(id)), 1, 1);
}

// A badge near the widget's top right corner.
void showBadge(const engine::Widget::Ptr& w, const BadgeValue& value = {}) {
    // With a widget 80 wide the badge sits at (70, 10) in the widget's own coordinates.
    ThingTipIcon::show(w, w->getSize().width - 10, 10, value);
}

} // namespace

MainRightTopMenuView::MainRightTopMenuView(const ViewInit& init) : View(init) {}

MainRightTopMenuView::~MainRightTopMenuView() = default;

// bindAllEvents, addAllGlobalEventHandler, active and deactive all dereference mActivityEntry, so
// it is created here before anything else.
void MainRightTopMenuView::configUI() {
    mActivityEntry = std::make_unique<MainRightTopActivityEntry>(*this);
    mActivityEntry->configUI();
    for (const char* name : {"btnBag", "btnDetail", "btnBoss", "btnPower", "btnDaily", "btnAuction"}) {
        getWidget(name)->setParam("scale_disabled", int64_t(1));
    }
    // These two play sounds of their own.
    getWidget("btnBoss")->setParam("audio_enable", int64_t(0));
    getWidget("btnPower")->setParam("audio_enable", int64_t(0));
    auto& hud = app().modules().get<MainUIManager>();
    for (const ButtonIds& b : kButtonIds) {
        const auto widget = getWidget(b.widget);
        // The same widget is registered once for each id of its row, in the order of the table.
        for (int64_t id : b.ids) {
            hud.registerMainUIItem(id, widget);
        }
    }
}

// The guide state is emptied before checkGuide, which may write a new mGuideFunctionId. Doing it
// afterwards would lose the mark that the button's tap handler waits for.
void MainRightTopMenuView::active(const ViewArgs& args) {
    View::active(args);
    mGuideState = {};
    const auto bag = getWidget("btnBag");
    const engine::Vector2 topLeft = bag->convertToScreen({0, 0});
    const engine::Vector2 scale = bag->getScreenScale();
    // Publishes the centre of the bag button in screen coordinates. The size is local, so it is
    // scaled first: a left edge at 900, a width of 80 and a scale of 0.5 give x = 900 + 80 * 0.5 /
    // 2 = 920.
    app().modules().get<MainUIManager>().setBagBtnPosition(
        engine::Vector2{topLeft.x + bag->getSize().width * scale.x / 2,
                        topLeft.y + bag->getSize().height * scale.y / 2});
    listenModels(true);
    checkRedPoints();
    isSimpleMode();
    checkGuide();
    mActivityEntry->onActive();
}

// Undoes what active and the guide hooks set up. Clearing the guide state keeps a tap in the next
// activation from moving on a guide that was marked in this one.
bool MainRightTopMenuView::deactive() {
    const bool done = View::deactive();
    mGuideState = {};
    listenModels(false);
    mActivityEntry->onDeactive();
    // The effects are disposed before the vector is cleared, because the vector holds the handles
    // needed to reach them.
    for (auto& effect : mPointEffects) {
        UIEffectManager::disposeIfLive(effect);
    }
    mPointEffects.clear();
    return done;
}

// After a normal deactive this call returns at once through the mListening check. It does real
// work when the view is destroyed while still listening, where the models would otherwise keep a
// handler of a dead view.
void MainRightTopMenuView::dtor() {
    listenModels(false);
    View::dtor();
}

void MainRightTopMenuView::bindAllEvents() {
    View::bindAllEvents();
    namespace WE = engine::WidgetEvents;
    bindEvent<&MainRightTopMenuView::onBagClick>(getWidget("btnBag"), WE::Clicked);
    bindEvent<&MainRightTopMenuView::onDetailClick>(getWidget("btnDetail"), WE::Clicked);
    bindEvent<&MainRightTopMenuView::onBossClick>(getWidget("btnBoss"), WE::Clicked);
    bindEvent<&MainRightTopMenuView::onPowerClick>(getWidget("btnPower"), WE::Clicked);
    bindEvent<&MainRightTopMenuView::onDailyClick>(getWidget("btnDaily"), WE::Clicked);
    bindEvent<&MainRightTopMenuView::onAuctionClick>(getWidget("btnAuction"), WE::Clicked);
    mActivityEntry->bindAllEvents();
}

template <auto Hook>
void MainRightTopMenuView::listenGuides(std::initializer_list<const EventName<>*> events) {
    // These events carry no arguments, so a hook shared by several of them can't tell from the
    // call which one fired. It asks GuideManager for the current guide id instead.
    for (const EventName<>* e : events) {
        addGlobalEventHandler<Hook>(*e);
    }
}

void MainRightTopMenuView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&MainRightTopMenuView::onRedPointsStateChange>(Event::MAIN_MENU_REDPOINTS_CHANGE);
    addGlobalEventHandler<&MainRightTopMenuView::onShowMainRightView>(Event::SHOW_MAIN_RIGHT_VIEW);
    // The start events of the guides whose first step is one of these buttons, by hook.
    using V = MainRightTopMenuView;
    listenGuides<&V::startCommonGuide>(
        {&Event::GUIDE_EVENT_SKILL, &Event::GUIDE_EVENT_STRENGTHEN, &Event::GUIDE_EVENT_PET, &Event::GUIDE_EVENT_TOWER,
         &Event::GUIDE_EVENT_STONE, &Event::GUIDE_EVENT_EQUIP_SYNTHESIS, &Event::GUIDE_EVENT_SHENMO_EQUIP,
         &Event::GUIDE_EVENT_ASYN_ONE_VS_ONE, &Event::GUIDE_PET_UPGRADE, &Event::GUIDE_CAMP_TASK});
    listenGuides<&V::startMenuGuide>({&Event::GUIDE_EVENT_SOUL_CARD, &Event::GUIDE_EVENT_GROW_DUP});
    listenGuides<&V::startShopGuide>({&Event::GUIDE_EVENT_BUY_SKILL_BOOK, &Event::GUIDE_EVENT_SHOP_BUY_DEFEND,
                                      &Event::GUIDE_EVENT_SHOP_BUY_NECKLACE});
    listenGuides<&V::startSingleBossGuide>({&Event::GUIDE_EVENT_SINGLEBOSS});
    listenGuides<&V::startDemonsGuide>({&Event::GUIDE_EVENT_DEMONS_DUP});
    listenGuides<&V::startTavrinCoinGuide>({&Event::GUIDE_EVENT_TAVRINCOIN});
    listenGuides<&V::startAuctionGuide>({&Event::GUIDE_EVENT_AUCTIONE});
    listenGuides<&V::startCampGuide>(
        {&Event::GUIDE_CAMP_LAND, &Event::GUIDE_EVENT_CAMP_POST, &Event::GUIDE_EVENT_CAMP_LAND_MAP});
    listenGuides<&V::startForcesMineGuide>({&Event::GUIDE_EVENT_FORCES_MINE});
    mActivityEntry->addAllGlobalEventHandler();
}

// The badge sources live for the run; they are heard while the strip is open.
void MainRightTopMenuView::listenModels(bool on) {
    // Makes repeated calls harmless: a second "on" would register the handlers twice, and a second
    // "off" would remove what is no longer there.
    if (on == mListening) {
        return;
    }
    mListening = on;
    auto& m = app().modules();
    using V = MainRightTopMenuView;
    // Adding and removing go through the same list of calls below, so a source added there is
    // covered in both directions. The event passed for removal has to be the one used for adding.
    auto both = [this, on](EventSet& source, const auto& event) {
        if (on) {
            source.addEventListener<&V::onRedPointsChange>(event, this);
        } else {
            source.removeEventListener<&V::onRedPointsChange>(event, this);
        }
    };
    both(m.get<EquipManager>(), EquipManager::LocalEvent::THING_TIP_STATE_CHANGE);
    both(m.get<BagManager>(), BagBaseManager::EventName::THING_TIP_CHANGE);
    both(m.get<ModuleOpenManager>(), ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE);
    both(m.get<ModuleOpenManager>(), ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD);
    both(m.get<ChatManager>(), ChatEvents::LocalEvent::PRIVATE_UNREAD_CHANGE);
    both(m.get<FriendManager>(), FriendManager::LocalEvent::APPLY_LIST_CHANGE);
    both(m.get<MailManager>(), MailManager::LocalEvent::UNREAD_NUM_CHANGE);
    both(m.get<MailManager>(), MailManager::LocalEvent::UNRECEIVE_NUM_CHANGE);
    both(m.get<NewOpenTipManager>(), NewOpenTipManager::LocalEvent::FlagValueChange);
    auto& hud = m.get<MainUIManager>();
    if (on) {
        hud.addEventListener<&V::isSimpleMode>(MainUIManager::LocalEvent::RIGHT_TOP_MENU_MODE_CHANGE, this);
    } else {
        hud.removeEventListener<&V::isSimpleMode>(MainUIManager::LocalEvent::RIGHT_TOP_MENU_MODE_CHANGE, this);
    }
}

// This and the next handler differ in the arguments their events bring. Both ignore the details
// and recount everything, so the order in which events arrive doesn't matter.
void MainRightTopMenuView::onRedPointsChange() { checkRedPoints(); }

void MainRightTopMenuView::onRedPointsStateChange(const int64_t&, const bool&) { checkRedPoints(); }

// The opened menu panel sends this event when its closing fade ends. The strip is then in view
// again, and a guide still at its first step gets its arrow back.
void MainRightTopMenuView::onShowMainRightView() { checkGuide(); }

// Works in two parts. The main-menu button gets one badge that sums up the menu rows, chat,
// friends and mail; the buttons of MainRightTopUnopen then get one each from their own red-point
// state. Each badge is either shown or hidden on every run, so no stale one stays behind.
void MainRightTopMenuView::checkRedPoints() {
    auto& m = app().modules();
    const auto& menu = m.get<MainMenuManager>();
    const auto& unlock = m.get<ModuleOpenManager>();
    const auto& tips = m.get<NewOpenTipManager>();
    bool red = false;
    for (const MainMenuConfigVo& row : menu.getConfigAllDataList()) {
        const int64_t f = row.getFunctionId();
        // The skill row is also red when the GodEn flag is set. Either way a row counts only if
        // its function is unlocked, so a locked feature can't light the button, and the first hit
        // ends the search.
        const bool state =
            menu.getMainMenuRedPointState(f) || (f == F::Skill && tips.getFlagValue(static_cast<int>(F::GodEn)));
        if (state && unlock.getIsModuleOpenByTid(f)) {
            red = true;
            break;
        }
    }
    const auto detail = getWidget("btnDetail");
    // Chat, friend requests and mail are asked only while no menu row was red. They don't depend
    // on an unlock check here.
    if (!red) {
        red = m.get<ChatManager>().checkPrivateHasUnread() || !m.get<FriendManager>().getApplyList().empty();
    }
    if (!red) {
        const auto& mail = m.get<MailManager>();
        red = mail.getUnReadNum() > 0 || mail.getUnReceiveNum() > 0;
    }
    if (red) {
        showBadge(detail);
    } else {
        ThingTipIcon::hide(detail);
    }
    for (const auto& [f, name] : ModuleOpenConst::MainRightTopUnopen) {
        const auto widget = getWidget(name);
        if (!menu.getMainMenuRedPointState(f)) {
            ThingTipIcon::hide(widget);
            continue;
        }
        // A full bag takes precedence over the tip text of the bag function. The other functions
        // use their tip text, and an empty text leads to a plain badge below.
        std::string text = f == F::Bag && m.get<BagManager>().getIsFull() ? LanguageUtil::getLanguage(kBagFullText)
                                                                          : tips.getNewStr(static_cast<int>(f));
        if (text.empty()) {
            showBadge(widget);
        } else {
            showBadge(widget, text);
        }
    }
}

// Reads like a query but returns nothing: it shows the button area in normal mode and hides it in
// simple mode. It runs on activation and again at each mode change while the strip listens.
void MainRightTopMenuView::isSimpleMode() {
    getWidget("wtBtnArea")->setVisible(!app().modules().get<MainUIManager>().getRightTopMenuIsSimpleMode());
}

// Reads the guide state afresh at every call. If the guide has left step One between the pointing
// and the tap, the result is empty and the tap handler falls back to its ordinary target. For the
// same reason callers read the module before they move the guide on.
std::optional<int64_t> MainRightTopMenuView::firstStepModule() const {
    const auto& guides = app().modules().get<GuideManager>();
    const GuideManager::Row row = guides.getGuideBaseDicByGuideTid(guides.getCurrentGuideTid());
    if (!row || row->getAutoOpenMenu() || guides.getCurrentGuideStepId() != S::One || row->getGuideStepCount() <= 1) {
        return std::nullopt;
    }
    const cfg::View first = row->getGuideStep(S::One);
    if (!first) {
        return std::nullopt;
    }
    return first.getInt("open_module");
}

// Finds the button through which the guide's first module is reached. A module other than the menu
// is looked up in the unlock records, and its entrance becomes the target; a module without a
// record ends the check. Menu is its own target.
void MainRightTopMenuView::checkGuide() {
    const std::optional<int64_t> m = firstStepModule();
    if (!m) {
        return;
    }
    const auto& unlock = app().modules().get<ModuleOpenManager>();
    int64_t target = F::Menu;
    if (*m != F::Menu) {
        const ModuleOpenVo* record = unlock.getModuleOpenTidCfgDic(*m);
        if (!record) {
            return;
        }
        target = record->getEntrance();
    }
    // Stored before the widget is looked up, so the mark is set even when no arrow can be drawn.
    // The tap handlers compare it with their own function id.
    mGuideState.mGuideFunctionId = target;
    const auto item = app().modules().get<MainUIManager>().getMainUIItemByModuleID(target);
    const ModuleOpenVo* targetRecord = unlock.getModuleOpenTidCfgDic(target);
    // The arrow is drawn only if the target has a registered widget and its record places it in
    // line three.
    if (item && targetRecord &&
        MainUIManager::splitAreaSort(targetRecord->getAreaSort()).first == MainUIManager::lineThree) {
        pointAt(item);
    }
}

// Shared by checkGuide and the start hooks. It replaces the earlier ring effect, centres a new one
// on the button and shows the guide arrow.
void MainRightTopMenuView::pointAt(const engine::Widget::Ptr& button) {
    // One arrow at a time: a ring of an earlier pointing goes.
    for (auto& old : mPointEffects) {
        UIEffectManager::disposeIfLive(old);
    }
    mPointEffects.clear();
    // Without an effect the arrow is still shown. With one, a button of 80 by 60 puts it at (40,
    // 30).
    if (auto effect = app().modules().get<UIEffectManager>().play(kPointEffect, button)) {
        effect->setPosition(button->getSize().width / 2, button->getSize().height / 2);
        mPointEffects.push_back(std::move(effect));
    }
    app().modules().get<Guide>().showGuideView(button, GuideConst::DirectionType::Right, false, true);
    mGuide = true;
}

// Takes the step number to announce, not an increment. The auction handler uses this to go from
// One straight to Three.
void MainRightTopMenuView::updateGuide(int64_t step) {
    app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, step, std::optional<bool>(true),
                                       std::optional<bool>(), std::optional<bool>());
}

// The menu window gets the main HUD view as its parent when the controller exists, and a null
// parent otherwise.
void MainRightTopMenuView::openMenu() {
    auto* hud = app().modules().find<MainUIController>();
    app().game().ui().open(MainUIController::kRightTopView, hud ? hud->getView() : nullptr);
}

void MainRightTopMenuView::openFunction(int64_t functionId) { app().modules().get<OpenLinkUtil>().open(functionId); }

// ---- taps

void MainRightTopMenuView::onBagClick() {
    // The bag can be marked in two ways, by the coin guide's hook or by checkGuide. Both marks are
    // cleared before the event goes out, so a second tap opens the bag without moving the guide
    // again.
    if (mGuideState.mTavrinCoinGuide || mGuideState.mGuideFunctionId == F::Bag) {
        mGuideState.mTavrinCoinGuide = false;
        mGuideState.mGuideFunctionId = 0;
        updateGuide();
    }
    app().globalEvents().dispatchEvent(Event::OPEN_BAG_VIEW, std::optional<TabRequest>());
}

void MainRightTopMenuView::onDetailClick() {
    // Either mark means that the guide was waiting for this button. The menu opens in both cases;
    // only the step change depends on the marks.
    if (mGuideState.mIsCommonGuide || mGuideState.mGuideFunctionId == F::Menu) {
        mGuideState.mIsCommonGuide = false;
        mGuideState.mGuideFunctionId = 0;
        updateGuide();
    }
    openMenu();
}

// Picks the first case that fits: a module named by the guide's first step, then the single-boss
// guide, then the demons guide, then the plain tap.
void MainRightTopMenuView::onBossClick() {
    playSound("ui_button_battle");
    GlobalEventSet& bus = app().globalEvents();
    if (mGuideState.mGuideFunctionId != 0) {
        // The module is fetched before updateGuide, because firstStepModule returns nothing once
        // the step is past One. If the guide names WorldBoss, say, that module opens directly
        // instead of the default boss page.
        if (const auto m = firstStepModule(); m && *m != F::Menu) {
            mGuideState.mGuideFunctionId = 0;
            updateGuide();
            openFunction(*m);
            return;
        }
    }
    if (mGuideState.mIsSingleBossGuide) {
        mGuideState.mIsSingleBossGuide = false;
        mGuideState.mGuideFunctionId = 0;
        updateGuide();
        bus.dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneConst::SceneType::BossSelf, DynValue());
        return;
    }
    // The demons guide leads to the HeartBoss page, while the plain tap below goes to BossSelf.
    if (mGuideState.mIsDemonsGuide) {
        updateGuide();
        mGuideState.mIsDemonsGuide = false;
        bus.dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneConst::SceneType::HeartBoss, DynValue());
        return;
    }
    bus.dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneConst::SceneType::BossSelf, DynValue());
}

void MainRightTopMenuView::onPowerClick() {
    playSound("ui_button_zhanmeng");
    auto& m = app().modules();
    // Three sources can mark this button: the camp hook, the forces-mine hook and checkGuide. All
    // their marks are cleared together, whichever one was set.
    if (mGuideState.mCampGuide || mGuideState.mIsGuideForces || mGuideState.mGuideFunctionId == F::Forces) {
        mGuideState.mCampGuide = false;
        mGuideState.mIsGuideForces = false;
        mGuideState.mGuideFunctionId = 0;
        // When the first step names a module other than the menu, that module opens and the
        // faction check below is skipped. Otherwise the guide moves on and the tap goes its
        // ordinary way.
        if (const auto module = firstStepModule(); module && *module != F::Menu) {
            updateGuide();
            openFunction(*module);
            if (*module == F::ForcesActivity) {
                m.get<CampManager>().dispatchEvent(CampManager::LocalEvent::UPDATE_DEFAULT_ACTIVITY, int64_t(3));
            }
            return;
        }
        updateGuide();
    }
    // A player without a faction is sent to the recommendation request instead of the faction
    // window.
    if (m.get<CampManager>().isJoinCamp()) {
        openFunction(F::Forces);
    } else {
        app().globalEvents().dispatchEvent(Event::CAMP_REQ_RECOMMEND);
    }
}

void MainRightTopMenuView::onDailyClick() { openFunction(F::Daily); }

// Relies on the guide id and step from GuideManager instead of a mark, since startAuctionGuide
// sets none.
void MainRightTopMenuView::onAuctionClick() {
    const auto& guides = app().modules().get<GuideManager>();
    const int64_t tid = guides.getCurrentGuideTid();
    const int64_t step = guides.getCurrentGuideStepId();
    if (tid == G::Auction && step == S::Two) {
        updateGuide(S::Two);
        openFunction(F::Auction);
        return;
    }
    // The selling guide jumps from One to Three: its step Two points at the auction button inside
    // the opened menu, and a tap here has made that detour unnecessary. The tabType parameter asks
    // for the selling tab.
    if (tid == G::AuctionSelling && step == S::One) {
        updateGuide(S::Three);
        TablePtr params = DynTable::make();
        params->set("tabType", AuctionConst::TabType::Selling.type);
        app().modules().get<OpenLinkUtil>().open(F::Auction, params);
        return;
    }
    openFunction(F::Auction);
}

// ---- guide hooks

namespace {
// A snapshot of the running guide, taken when a hook starts. The row can be null, so the hooks
// test it before use; the step doesn't follow changes made afterwards.
struct Current {
    int64_t tid;
    int64_t step;
    GuideManager::Row row;
};
Current current() {
    const auto& guides = app().modules().get<GuideManager>();
    const int64_t tid = guides.getCurrentGuideTid();
    return {tid, guides.getCurrentGuideStepId(), guides.getGuideBaseDicByGuideTid(tid)};
}
// Asks the manager again instead of using a Current, whose step would be out of date after
// updateGuide.
bool atStepOne() { return app().modules().get<GuideManager>().getCurrentGuideStepId() == S::One; }
} // namespace

// Tests the special guides first. CampLandMap goes straight to the faction window and CampTask to
// the daily window, both without waiting for a tap; other guides may open the menu by themselves
// or get an arrow on btnDetail.
void MainRightTopMenuView::startCommonGuide() {
    const Current c = current();
    if (!c.row) {
        return;
    }
    if (c.tid == G::CampLandMap) {
        updateGuide();
        openFunction(F::Forces);
        return;
    }
    if (c.tid == G::CampTask) {
        updateGuide();
        openFunction(F::Daily);
    } else if (autoOpenMenuFor(*c.row)) {
        return;
    }
    // After the faction-task advance the step is past One: no arrow.
    if (atStepOne()) {
        mGuideState.mIsCommonGuide = true;
        pointAt(getWidget("btnDetail"));
    }
}

// Marks the guide whatever its step, but draws the arrow only at step One. The mark makes the next
// tap on btnDetail call updateGuide.
void MainRightTopMenuView::startMenuGuide() {
    const Current c = current();
    if (!c.row || autoOpenMenuFor(*c.row)) {
        return;
    }
    mGuideState.mIsCommonGuide = true;
    if (c.step == S::One) {
        pointAt(getWidget("btnDetail"));
    }
}

void MainRightTopMenuView::startShopGuide() {
    const Current c = current();
    if (!c.row || autoOpenMenuFor(*c.row)) {
        return;
    }
    // This guide skips the menu: it announces step Four and opens the diamond shop at once. The
    // other shop guides wait for a tap on btnDetail.
    if (c.tid == G::ShopBuyDefend) {
        updateGuide(S::Four);
        openFunction(F::DiamondShop);
        return;
    }
    if (c.step == S::One) {
        mGuideState.mIsCommonGuide = true;
        pointAt(getWidget("btnDetail"));
    }
}

// A true result means the guide has been dealt with, and the calling hook must stop there; going
// on would point at a button under the menu that has just opened.
bool MainRightTopMenuView::autoOpenMenuFor(const GuideBaseVo& row) {
    if (!row.getAutoOpenMenu()) {
        return false;
    }
    updateGuide();
    openMenu();
    return true;
}

// A guide whose first step is a strip button: marked as running, the button pointed at.
void MainRightTopMenuView::startButtonGuide(bool& running, const char* button) {
    const Current c = current();
    if (!c.row) {
        return;
    }
    running = true;
    if (c.step == S::One) {
        pointAt(getWidget(button));
    }
}

void MainRightTopMenuView::startSingleBossGuide() { startButtonGuide(mGuideState.mIsSingleBossGuide, "btnBoss"); }

// Shares btnBoss with the single-boss guide, so the flag alone tells onBossClick which page to
// open.
void MainRightTopMenuView::startDemonsGuide() { startButtonGuide(mGuideState.mIsDemonsGuide, "btnBoss"); }

void MainRightTopMenuView::startTavrinCoinGuide() { startButtonGuide(mGuideState.mTavrinCoinGuide, "btnBag"); }

void MainRightTopMenuView::startAuctionGuide() {
    const Current c = current();
    if (!c.row || autoOpenMenuFor(*c.row)) {
        return;
    }
    if (c.step == S::One) {
        pointAt(getWidget("btnAuction"));
    }
}

// CampLandMap is handed to startCommonGuide, which opens the faction window directly. The other
// camp guides get the mark and the arrow without a look at the step.
void MainRightTopMenuView::startCampGuide() {
    const Current c = current();
    if (!c.row) {
        return;
    }
    if (c.tid == G::CampLandMap) {
        startCommonGuide();
        return;
    }
    mGuideState.mCampGuide = true;
    pointAt(getWidget("btnPower"));
}

void MainRightTopMenuView::startForcesMineGuide() {
    const Current c = current();
    if (!c.row) {
        return;
    }
    // Mark and arrow both need step One here, which is also the step at which onPowerClick can
    // still read the guide's module.
    if (c.step == S::One) {
        mGuideState.mIsGuideForces = true;
        pointAt(getWidget("btnPower"));
    }
}
