/*
 * Runs the opened menu panel: two grids of unlocked functions inside one scroll view, with fixed
 * buttons around them. checkMenuIsShow picks the rows and reloads the grids, whose item events
 * make fillEntry fill the cells and gather them in mMenuItemList; the badge, lock and guide code
 * then walks that list. Opening and closing go through setIsExtend, and onFadeEnd does the rest
 * after the fade, including closing the window. checkGuide marks a pointed target in mGuideFirst
 * and mGuideItem, and updateGuide uses up that mark. The slot positions taken in configUI must be
 * there before adjustTopMenuList moves a button.
 */
#include "game/mainui/view/sub/MainRightTopView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "engine/actions/Actions.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "game/auction/AuctionConst.h"
#include "game/bag/model/BagManager.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampManager.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/event/Event.h"
#include "game/friend/FriendEvents.h"
#include "game/friend/model/FriendManager.h"
#include "game/mail/model/MailManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/common/model/MainUIManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/URLManager.h"
#include "game/task/model/TaskManager.h"

namespace {

namespace F = ModuleOpenConst::FunctionId;
namespace G = GuideConst::GuideType;
namespace S = GuideConst::GuideStep;
namespace WE = engine::WidgetEvents;

// The entry that stands for the sound switch in the top grid.
constexpr int64_t kSoundSwitch = 5;

void mainRightTopViewPlaySound(std::string_view id) {
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(id)), 1, 1);
}

bool unlocked(int64_t f) { return app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(f); }

void openFunction(int64_t f) { app().modules().get<OpenLinkUtil>().open(f); }

void showBadge(const engine::Widget::Ptr& w, const std::string& text) {
    const double x = w->getSize().width - 10;
    // An empty text selects the call without a value, which gives a plain badge instead of a text
    // badge with nothing in it.
    if (text.empty()) {
        ThingTipIcon::show(w, x, 10);
    } else {
        ThingTipIcon::show(w, x, 10, text);
    }
}

// The entrance of a function's unlock record, or none.
std::optional<int64_t> entranceOf(int64_t f) {
    const ModuleOpenVo* record = app().modules().get<ModuleOpenManager>().getModuleOpenTidCfgDic(f);
    // A function without an unlock record has no entrance. Callers test the result before
    // comparing it with an entry's id.
    return record ? std::optional<int64_t>(record->getEntrance()) : std::nullopt;
}

// A screen y counted from the bottom of the screen, as the scroll rule reads it.
double screenYUp(const engine::Widget& w) { return app().game().getScreenSize().height - w.getScreenPosition().y; }

// Accepts a null effect, so callers can pass on what play returned without a check. On a widget of
// 80 by 60, offsets of -4 and -4 give (36, 26).
void centre(const std::shared_ptr<engine::Widget>& effect, const engine::Widget& on, double dx = 0, double dy = 0) {
    if (effect) {
        effect->setPosition(on.getSize().width / 2 + dx, on.getSize().height / 2 + dy);
    }
}

} // namespace

MainRightTopView::MainRightTopView(const ViewInit& init) : View(init) {}

MainRightTopView::~MainRightTopView() = default;

// Pure arithmetic for the two stacked grids, four columns above and two below, with row counts
// rounded up. With rows 100 and 80 high, 5 top and 3 bottom entries make 2 rows each: the top grid
// is 204 high, its area 208, the line lies at 208, the bottom grid starts at 241 and is 162 high,
// and the content is 208 + 162 + 58 = 428. An empty grid has 0 rows and keeps just its margin.
MainRightTopView::PanelLayout MainRightTopView::panelLayout(double topRow, double bottomRow, size_t topCount,
                                                            size_t bottomCount) {
    const auto t = static_cast<double>((topCount + 3) / 4);
    const auto b = static_cast<double>((bottomCount + 1) / 2);
    PanelLayout l;
    l.topGridHeight = topRow * t + 4;
    l.topAreaHeight = topRow * t + 8;
    l.bottomHeight = bottomRow * b + 2;
    l.lineY = l.topAreaHeight;
    l.bottomY = l.topAreaHeight + 33;
    l.contentHeight = l.topAreaHeight + l.bottomHeight + 58;
    return l;
}

void MainRightTopView::configUI() {
    // The order of these names defines the slots: the layout position of btnAuction becomes slot 1
    // and that of btnBag slot 5. adjustTopMenuList later moves the buttons among these positions,
    // so they are recorded while the layout is untouched.
    for (const char* name : {"btnAuction", "btnPower", "btnBoss", "btnDaily", "btnBag"}) {
        auto w = getWidget(name);
        mSlots.push_back(w->getPosition());
        w->setParam("scale_disabled", int64_t(1));
    }
    for (const char* name : {"btnDetail", "btnClose", "btnFriend", "btnRank", "btnSetting", "btnBack"}) {
        getWidget(name)->setParam("scale_disabled", int64_t(1));
    }
    // These two buttons get their sound from their tap handlers, so the widget's own click sound
    // is switched off to avoid hearing both.
    getWidget("btnBoss")->setParam("audio_enable", int64_t(0));
    getWidget("btnPower")->setParam("audio_enable", int64_t(0));
    auto sv = getWidget<engine::ScrollView>("sv");
    sv->setDirection(engine::ScrollView::Direction::Vertical);
    // The scroll view reaches down to the lower bar.
    const double visible = getWidget("bottomArea")->convertToScreen({0, 0}).y - sv->convertToScreen({0, 0}).y;
    // The height is the distance on screen between the two tops: a lower bar at 1100 and a scroll
    // view at 300 give 800.
    sv->setSize({sv->getSize().width, visible});
    for (const auto& [grid, model] :
         {std::pair{"gvList", "templateItem"}, std::pair{"gvBottomList", "templateItems"}}) {
        // The grid gets a clone as its model. The template stays in the layout, where
        // updateSvItemPosition reads its height as the row height.
        auto item = getWidget(model)->clone();
        item->setVisible(true);
        item->setParam("scale_disabled", int64_t(1));
        getWidget<engine::GridView>(grid)->setItemModel(item);
        // The grids are made as tall as their content, so they have nothing to scroll themselves;
        // moving the list is left to the outer scroll view.
        getWidget<engine::GridView>(grid)->setTouchEnabled(false);
    }
}

// Brings a window that may have been open before back to its starting state, then fills it. The
// flags are reset before the calls that read them, and the listeners are in place before the first
// badges are counted.
void MainRightTopView::active(const ViewArgs& args) {
    View::active(args);
    auto& m = app().modules();
    const auto bag = getWidget("btnBag");
    const engine::Vector2 topLeft = bag->convertToScreen({0, 0});
    const engine::Vector2 scale = bag->getScreenScale();
    // Publishes the centre of the bag button on screen, with the local size scaled first: a top
    // edge at 40, a height of 60 and a scale of 2 give y = 40 + 60 * 2 / 2 = 100.
    m.get<MainUIManager>().setBagBtnPosition(engine::Vector2{topLeft.x + bag->getSize().width * scale.x / 2,
                                                             topLeft.y + bag->getSize().height * scale.y / 2});
    listenModels(true);
    // setIsExtend returns at once when the state doesn't change. Without this reset a panel left
    // marked as open would get no fade, and onFadeEnd would not run.
    mIsExtend = false;
    mGuideFirst = false;
    setIsExtend(true);
    checkRedPoints();
    adjustTopMenuList();
    onFriendNumChange();
    checkMenuIsShow();
    const auto shop = getWidget("imgShopItem");
    mMallEffect = m.get<UIEffectManager>().play(kMallEffect, shop);
    centre(mMallEffect, *shop, -4, -4);
    getWidget<engine::ScrollView>("sv")->jumpToTop();
    auto arrow = getWidget("imgArrow");
    // onScrolling may have flipped the arrow during an earlier opening, and the list now starts at
    // the top again.
    arrow->setScaleY(1);
    mHideGuide = false;
    using namespace engine::act;
    // The arrow bobs between y = -79 and y = -75, 0.4 seconds each way, without end. The returned
    // handle is kept because deactive needs it to stop the action.
    mArrowAction = arrow->runAction(repeatForever(sequence(moveTo(0.4, {4, -79}), moveTo(0.4, {4, -75}))));
    updateSvItemPosition();
    // Announces the hidden strip as soon as the panel opens. onFadeEnd sends the same event again
    // when the fade-in is done.
    app().globalEvents().dispatchEvent(Event::HIDE_MAIN_RIGHT_VIEW);
}

// Takes down what outlives a single call: listeners, effects, the arrow's endless action and the
// fade. The guide marks go too, so the next opening starts without a pointed entry.
bool MainRightTopView::deactive() {
    const bool done = View::deactive();
    listenModels(false);
    UIEffectManager::disposeIfLive(mMallEffect);
    UIEffectManager::disposeIfLive(mFingerEffect);
    for (auto& effect : mPointEffects) {
        UIEffectManager::disposeIfLive(effect);
    }
    mPointEffects.clear();
    mGuideFirst = false;
    mGuideItem.reset();
    mHideGuide = false;
    // The handle is dropped after the stop, so that a second deactive doesn't stop an action that
    // is already gone.
    if (mArrowAction) {
        getWidget("imgArrow")->stopAction(*mArrowAction);
        mArrowAction.reset();
    }
    // A fade still running is dropped, so that its end doesn't close the window or move the guide
    // after the panel has been shut.
    TweenLite::killTweenOf(getWidget("menuArea"));
    return done;
}

// Covers a window destroyed while still listening. After deactive the call finds mListening false
// and does nothing.
void MainRightTopView::dtor() {
    listenModels(false);
    View::dtor();
}

// Binds the fixed widgets and the item events of the grids. The cells are missing here because
// they don't exist yet; bindEntry gives each one its tap when it is filled.
void MainRightTopView::bindAllEvents() {
    View::bindAllEvents();
    using V = MainRightTopView;
    bindEvent<&V::onBagClick>(getWidget("btnBag"), WE::Clicked);
    bindEvent<&V::onBossClick>(getWidget("btnBoss"), WE::Clicked);
    bindEvent<&V::onPowerClick>(getWidget("btnPower"), WE::Clicked);
    bindEvent<&V::onDailyClick>(getWidget("btnDaily"), WE::Clicked);
    bindEvent<&V::onFriendClick>(getWidget("btnFriend"), WE::Clicked);
    bindEvent<&V::onRankClick>(getWidget("btnRank"), WE::Clicked);
    bindEvent<&V::onSettingClick>(getWidget("btnSetting"), WE::Clicked);
    bindEvent<&V::onBackClick>(getWidget("btnBack"), WE::Clicked);
    bindEvent<&V::onShopClick>(getWidget("imgShopItem"), WE::Clicked);
    bindEvent<&V::onAuctionClick>(getWidget("btnAuction"), WE::Clicked);
    bindEvent<&V::onDetailClick>(getWidget("btnDetail"), WE::Clicked);
    bindEvent<&V::onCloseClick>(getWidget("btnClose"), WE::Clicked);
    // Both grids share fillEntry. The flag tells it which list the index belongs to: true for the
    // top grid, false for the bottom one.
    bindEvent(getWidget("gvList"), WE::ItemEnter,
              [this](const engine::WidgetEvent& e) { fillEntry(true, e.index, e.item); });
    bindEvent(getWidget("gvBottomList"), WE::ItemEnter,
              [this](const engine::WidgetEvent& e) { fillEntry(false, e.index, e.item); });
    bindEvent<&V::onScrolling>(getWidget("sv"), WE::Scrolling);
}

void MainRightTopView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&MainRightTopView::onRedPointsChange>(Event::MAIN_MENU_REDPOINTS_CHANGE);
}

void MainRightTopView::listenModels(bool on) {
    // Keeps registration in pairs: without the check, repeated calls would add a handler twice or
    // remove one that isn't registered.
    if (on == mListening) {
        return;
    }
    mListening = on;
    auto& m = app().modules();
    using V = MainRightTopView;
    auto& unlock = m.get<ModuleOpenManager>();
    // Chat, friend requests and the two mail counts feed one badge on btnFriend, so they share a
    // handler that looks at all four again.
    auto friends = [this, on](EventSet& source, const auto& event) {
        if (on) {
            source.addEventListener<&V::onFriendNumChange>(event, this);
        } else {
            source.removeEventListener<&V::onFriendNumChange>(event, this);
        }
    };
    friends(m.get<ChatManager>(), ChatEvents::LocalEvent::PRIVATE_UNREAD_CHANGE);
    friends(m.get<FriendManager>(), FriendManager::LocalEvent::APPLY_LIST_CHANGE);
    friends(m.get<MailManager>(), MailManager::LocalEvent::UNREAD_NUM_CHANGE);
    friends(m.get<MailManager>(), MailManager::LocalEvent::UNRECEIVE_NUM_CHANGE);
    if (on) {
        unlock.addEventListener<&V::onModuleOpenAdd>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
        unlock.addEventListener<&V::onModuleListUpdate>(ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    } else {
        unlock.removeEventListener<&V::onModuleOpenAdd>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
        unlock.removeEventListener<&V::onModuleListUpdate>(ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE,
                                                           this);
    }
}

void MainRightTopView::onRedPoints() { checkRedPoints(); }

void MainRightTopView::onRedPointsChange(const int64_t&, const bool&) { checkRedPoints(); }

// An unlock names the ids it adds, so just the entries with those ids get a new lock look. The
// badges and the lists are still recomputed as a whole.
void MainRightTopView::onModuleOpenAdd(const std::vector<int64_t>& list) { onModuleListUpdateHandler(list); }

// A whole new unlock list names no ids: every entry is looked at again.
void MainRightTopView::onModuleListUpdate() {
    // The ids are copied from the cells into a separate list first, because the handler may
    // rebuild mMenuItemList while it works.
    std::vector<int64_t> all;
    for (const auto& entry : mMenuItemList) {
        all.push_back(entry->getParamInt("functionId"));
    }
    onModuleListUpdateHandler(all);
}

// Updates the lock look of the named entries, then the badges, then the lists. The last step may
// reload the grids, and fillEntry sets the badge of every cell it fills, so new cells don't depend
// on the earlier badge run. A missing list leaves everything as it is, while an empty one still
// runs the three checks at the end.
void MainRightTopView::onModuleListUpdateHandler(const std::optional<std::vector<int64_t>>& list) {
    if (!list) {
        return;
    }
    for (const auto& entry : mMenuItemList) {
        const int64_t f = entry->getParamInt("functionId");
        if (std::find(list->begin(), list->end(), f) != list->end()) {
            lockLook(entry, f);
        }
    }
    checkRedPoints();
    checkMenuIsShow();
    adjustTopMenuList();
}

// Starts a fade in or out. mIsExtend changes at the start of the fade, while the buttons, events
// and closing wait for its end. isHide and isClose don't affect the fade; they are passed on and
// choose what onFadeEnd does with the guide.
void MainRightTopView::setIsExtend(bool extend, bool isHide, bool isClose) {
    if (extend == mIsExtend) {
        return;
    }
    mIsExtend = extend;
    auto panel = getWidget("menuArea");
    panel->setVisible(true);
    // When the direction changes in mid-fade, the older tween is dropped, and only the newer one
    // reaches its end handler.
    TweenLite::killTweenOf(panel);
    TweenOptions fade;
    fade.alpha = extend ? 1.0 : 0.0;
    // The callback holds a raw this, and the window may be destroyed before the fade ends. The
    // token expires with the window, so the callback can tell and do nothing.
    const LifetimeToken token = lifetimeToken();
    fade.onComplete = [this, token, extend, isHide, isClose](const std::vector<std::any>&) {
        if (!token.expired()) {
            onFadeEnd(extend, isHide, isClose);
        }
    };
    TweenLite::to(panel, kFadeTime, std::move(fade));
}

// Finishes an opening or a closing. With isHide the guide moves on in either direction. Without
// it, an opening looks for a guide target, a closing moves the guide on, and a closing with
// isClose shuts the guide view and leaves the step alone.
void MainRightTopView::onFadeEnd(bool extend, bool isHide, bool isClose) {
    getWidget("btnDetail")->setVisible(!extend);
    getWidget("btnClose")->setVisible(extend);
    if (!isHide) {
        if (extend) {
            // The guide check run by fillEntry may have marked a target during the fade. Checking
            // again would point at it a second time.
            if (!mGuideFirst) {
                checkGuide();
            }
        } else if (!isClose) {
            updateGuide();
        } else {
            app().globalEvents().dispatchEvent(Event::CLOSE_GUIDE_VIEW, std::optional<bool>());
        }
    } else {
        updateGuide();
    }
    // The strip's view answers the show event with a guide check of its own, so the event goes out
    // after the guide has been handled here.
    app().globalEvents().dispatchEvent(extend ? Event::HIDE_MAIN_RIGHT_VIEW : Event::SHOW_MAIN_RIGHT_VIEW);
    // The window is closed only now, so that the fade-out can be seen to its end.
    if (!extend) {
        close();
    }
}

// Moves the guide on at most once for each pointed target. The flag is cleared before the event
// goes out; a tap handler can thus call this and start the closing, and the call at the fade's end
// finds the flag down. From step Two it sends 3.
void MainRightTopView::updateGuide() {
    if (!mGuideFirst) {
        return;
    }
    mGuideFirst = false;
    const int64_t step = app().modules().get<GuideManager>().getCurrentGuideStepId();
    app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, step + 1, std::optional<bool>(true),
                                       std::optional<bool>(), std::optional<bool>());
}

// ---- badges

void MainRightTopView::setRedPointByFunctionIdAndItem(int64_t f, const engine::Widget::Ptr& entry) {
    auto& m = app().modules();
    const auto& tips = m.get<NewOpenTipManager>();
    // An entry is red through its own menu state or, for the skill function, through the GodEn
    // flag as well. The unlock check applies to both, so a locked function shows no badge.
    const bool red = (m.get<MainMenuManager>().getMainMenuRedPointState(f) ||
                      (f == F::Skill && tips.getFlagValue(static_cast<int>(F::GodEn)))) &&
                     unlocked(f);
    if (red) {
        showBadge(entry, tips.getNewStr(static_cast<int>(f)));
    } else {
        ThingTipIcon::hide(entry);
    }
}

// Handles two groups: the grid cells, which carry their function id as a parameter, and the fixed
// buttons, which are found by name through MainRightTopViewOpen.
void MainRightTopView::checkRedPoints() {
    for (const auto& entry : mMenuItemList) {
        setRedPointByFunctionIdAndItem(entry->getParamInt("functionId"), entry);
    }
    auto& m = app().modules();
    const auto& menu = m.get<MainMenuManager>();
    for (const auto& [f, name] : ModuleOpenConst::MainRightTopViewOpen) {
        auto widget = getUI()->seekByName(name);
        // The table may name a widget that this layout doesn't have; such a row is skipped.
        if (!widget) {
            continue;
        }
        if (!menu.getMainMenuRedPointState(f)) {
            ThingTipIcon::hide(widget);
            continue;
        }
        // A full bag takes precedence over the tip text. There is no unlock test in this loop, as
        // checkMenuIsShow hides the buttons of locked functions from the same table.
        showBadge(widget, f == F::Bag && m.get<BagManager>().getIsFull()
                              ? LanguageUtil::getLanguage(50017)
                              : m.get<NewOpenTipManager>().getNewStr(static_cast<int>(f)));
    }
}

void MainRightTopView::onFriendNumChange() {
    auto& m = app().modules();
    const auto w = getWidget("btnFriend");
    const auto& mail = m.get<MailManager>();
    // One of the four sources is enough for the badge, and it goes away when all are empty. The
    // badge carries no number, so the counts are only compared with zero.
    if (m.get<ChatManager>().checkPrivateHasUnread() || !m.get<FriendManager>().getApplyList().empty() ||
        mail.getUnReadNum() > 0 || mail.getUnReceiveNum() > 0) {
        ThingTipIcon::show(w, w->getSize().width - 10, 10);
    } else {
        ThingTipIcon::hide(w);
    }
}

// ---- the grids

void MainRightTopView::checkMenuIsShow() {
    auto& menu = app().modules().get<MainMenuManager>();
    // The lists are filled again from the configuration at every run, and locked functions are
    // left out. They must be complete before the grids reload, since fillEntry finds its row by
    // index in them.
    mTopMenuList.clear();
    mBottomMenuList.clear();
    for (Row row : menu.getConfigTopDataList()) {
        if (unlocked(row->getFunctionId())) {
            mTopMenuList.push_back(row);
        }
    }
    for (Row row : menu.getConfigBottomDataList()) {
        if (unlocked(row->getFunctionId())) {
            mBottomMenuList.push_back(row);
        }
    }
    // The fixed buttons have no place in the grids, so they are shown or hidden by the unlock
    // state directly.
    for (const auto& [f, name] : ModuleOpenConst::MainRightTopViewOpen) {
        if (auto w = getUI()->seekByName(name)) {
            w->setVisible(unlocked(f));
        }
    }
    getWidget("imgLine2")->setVisible(!mBottomMenuList.empty());
    // If there are as many cells as rows, the cells are kept and only their lock look and tap
    // binding are renewed. With 8 top and 4 bottom rows and 12 cells the method ends here; a 13th
    // row leads to a reload. The test for an empty list lets the first build go ahead.
    if (mMenuItemList.size() == mTopMenuList.size() + mBottomMenuList.size() && !mMenuItemList.empty()) {
        for (const auto& entry : mMenuItemList) {
            lockLook(entry, entry->getParamInt("functionId"));
            bindEntry(entry);
        }
        return;
    }
    mMenuItemList.clear();
    // fillEntry stores each cell at its row's index and doesn't enlarge these vectors, so they get
    // their size before the reload. A null marks a row whose cell hasn't been filled yet.
    mTopItems.assign(mTopMenuList.size(), nullptr);
    mBottomItems.assign(mBottomMenuList.size(), nullptr);
    // Every row of the grids is in view, so each entry is filled at once.
    updateSvItemPosition();
    auto top = getWidget<engine::GridView>("gvList");
    top->setItemCount(mTopMenuList.size());
    top->reloadData();
    auto bottom = getWidget<engine::GridView>("gvBottomList");
    bottom->setItemCount(mBottomMenuList.size());
    bottom->reloadData();
}

void MainRightTopView::lockLook(const engine::Widget::Ptr& entry, int64_t f) {
    // The sound entry shows whether the sound is on, drawn by soundLook, so the lock pictures and
    // the grey icon don't apply to it.
    if (entry->getParamBool("soundSwitch")) {
        return;
    }
    const bool locked = !unlocked(f);
    entry->seekByName("imgLock")->setVisible(locked);
    entry->seekByName("imgBlack")->setVisible(locked);
    entry->seekByName("imgIcon")->setGrey(locked);
}

// The picture name depends on the sound state: icon 12 loads "12" while the sound is on and "12_1"
// while it is off.
void MainRightTopView::soundLook(const engine::Widget::Ptr& entry, int64_t icon) {
    std::string name = std::to_string(icon);
    if (!app().game().audio().getIsOpenAll()) {
        name += "_1";
    }
    if (auto picture = entry->seek<engine::Picture>("imgIcon")) {
        picture->loadTexture(URLManager::getMainMenuIconURL(name));
    }
}

// Turns a cell into the entry of one row, then stores it for the code that walks the entries
// later. It runs for every cell the grids hand over, and an index outside the list or a null cell
// is ignored.
void MainRightTopView::fillEntry(bool top, int index, const engine::Widget::Ptr& cell) {
    const std::vector<Row>& list = top ? mTopMenuList : mBottomMenuList;
    if (!cell || index < 0 || size_t(index) >= list.size()) {
        return;
    }
    Row row = list[size_t(index)];
    const int64_t f = row->getFunctionId();
    // The cell carries its own data, because later steps get just the widget: badges and guide
    // read functionId, soundLook needs the icon, and lockLook reads soundSwitch. They are set
    // before the calls below that depend on them.
    cell->setParam("functionId", f);
    cell->setParam("icon", row->getIcon());
    const bool sound = top && f == kSoundSwitch;
    cell->setParam("soundSwitch", sound);
    if (sound) {
        cell->seekByName("imgLock")->setVisible(false);
        cell->seekByName("imgBlack")->setVisible(false);
        soundLook(cell, row->getIcon());
    } else {
        // The bottom grid has its own pictures under a prefix: icon 7 loads "7" in the top grid
        // and "item7" in the bottom one.
        const std::string icon = (top ? "" : "item") + std::to_string(row->getIcon());
        if (auto picture = cell->seek<engine::Picture>("imgIcon")) {
            picture->loadTexture(URLManager::getMainMenuIconURL(icon));
        }
        lockLook(cell, f);
    }
    // Has to be set before bindEntry, which reads it and fixes the value in the tap handler.
    cell->setParam("top", top);
    bindEntry(cell);
    setRedPointByFunctionIdAndItem(f, cell);
    std::vector<engine::Widget::Ptr>& items = top ? mTopItems : mBottomItems;
    if (size_t(index) < items.size()) {
        items[size_t(index)] = cell;
    }
    // The flat list is put together anew from both slot vectors. Filling a row again therefore
    // replaces its cell instead of adding a second one, and the top entries come before the bottom
    // ones.
    mMenuItemList.clear();
    for (const auto* grid : {&mTopItems, &mBottomItems}) {
        for (const auto& item : *grid) {
            if (item) {
                mMenuItemList.push_back(item);
            }
        }
    }
    // The last row of a grid triggers the guide check, when the cells of that grid can be found.
    // Each grid that has rows does this, so a target in the bottom grid is missed after the top
    // one and found after the bottom one.
    if (size_t(index) + 1 == list.size()) {
        checkGuide();
        updateSvItemPosition();
    }
}

// The taps go with the window's bindings at every closing; an entry kept for the next build
// is bound again.
void MainRightTopView::bindEntry(const engine::Widget::Ptr& cell) {
    // The old binding goes first, since a cell can come here more than once and one tap would then
    // run the handler several times.
    unbindEvent(cell, WE::Clicked);
    // The handler is bound to the cell itself, so a strong pointer in it could keep the cell alive
    // through its own binding. The weak one is locked at the tap and ignored if the cell is gone.
    std::weak_ptr<engine::Widget> weak = cell;
    const bool top = cell->getParamBool("top");
    bindEvent(cell, WE::Clicked, [this, weak, top](const engine::WidgetEvent&) {
        if (auto c = weak.lock()) {
            onClickMenuItemHandler(c, top);
        }
    });
}

// Places the five fixed buttons by the order MainUIManager gives, using the positions recorded in
// configUI.
void MainRightTopView::adjustTopMenuList() {
    const auto& hud = app().modules().get<MainUIManager>();
    for (int64_t f : {F::Bag, F::Daily, F::Boss, F::Forces, F::Auction}) {
        auto it = ModuleOpenConst::MainRightTopViewOpen.find(f);
        if (it == ModuleOpenConst::MainRightTopViewOpen.end()) {
            continue;
        }
        const int slot = hud.getRightMenuIndexByModuleId(f);
        // Slots count from 1, so slot 1 takes mSlots[0]. A number below 1 or beyond the recorded
        // positions leaves the button where it is.
        if (slot >= 1 && size_t(slot) <= mSlots.size()) {
            getWidget(it->second)->setPosition(mSlots[size_t(slot) - 1]);
        }
    }
}

// Applies panelLayout to the widgets, with the template heights as row heights. It runs when the
// lists change and again after the last cell of a grid, and each run scrolls back to the top.
void MainRightTopView::updateSvItemPosition() {
    const double T = getWidget("templateItem")->getSize().height;
    const double B = getWidget("templateItems")->getSize().height;
    const PanelLayout l = panelLayout(T, B, mTopMenuList.size(), mBottomMenuList.size());
    getWidget("gvList")->setSize({kPanelWidth, l.topGridHeight});
    getWidget("menuTopArea")->setSize({kPanelWidth, l.topAreaHeight});
    getWidget("gvBottomList")->setSize({kPanelWidth, l.bottomHeight});
    auto bottomArea = getWidget("menuBottompArea");
    bottomArea->setSize({kPanelWidth, l.bottomHeight});
    auto line = getWidget("imgLine2");
    line->setPosition(line->getPosition().x, l.lineY);
    bottomArea->setPosition(bottomArea->getPosition().x, l.bottomY);
    getWidget("wtSvArea")->setSize({kPanelWidth, l.contentHeight});
    auto sv = getWidget<engine::ScrollView>("sv");
    // The scroll view needs the new content height before the jump below, since its scroll range
    // follows from it.
    sv->setInnerContainerSize({kPanelWidth, l.contentHeight});
    sv->jumpToTop();
    const double visible = getWidget("bottomArea")->getScreenPosition().y - sv->convertToScreen({0, 0}).y;
    // The arrow hints at more content below, so it shows only if the content is taller than the
    // visible part: with 800 visible, a content of 428 hides it and one of 900 shows it.
    getWidget("imgArrow")->setVisible(visible < l.contentHeight);
}

void MainRightTopView::onScrolling() {
    auto sv = getWidget<engine::ScrollView>("sv");
    const double range = sv->getMaxScrollOffset().y;
    // Flips the arrow once the scrolled share of the range reaches kFlipAt; an offset of 100 in a
    // range of 400 is a share of 0.25. The test for a positive range comes first, so content that
    // fits doesn't cause a division by zero.
    getWidget("imgArrow")->setScaleY(range > 0 && sv->getScrollOffset().y / range >= kFlipAt ? -1 : 1);
    // Only a pointed grid entry is followed. The shop picture and the auction button are marked
    // with a null item, as they are fixed targets, and an entry that no longer exists ends the
    // work here too.
    auto item = mGuideItem.lock();
    if (!mGuideFirst || !item) {
        return;
    }
    const double y = screenYUp(*item);
    const auto shop = getWidget("imgShopItem");
    const auto rank = getWidget("btnRank");
    // Decides whether the entry has scrolled under a fixed part of the panel, with y counted
    // upwards. Below 400 the limit is the shop picture: at 100 and 90 high it hides an entry at
    // 150, since 150 < 190. From 400 on it is the rank button: at 1000 and 60 high it hides an
    // entry at 960, since 960 > 940.
    const bool out = (y < 400 && y < screenYUp(*shop) + shop->getSize().height) ||
                     (y >= 400 && y > screenYUp(*rank) - rank->getSize().height);
    // mHideGuide remembers the last state, so the end event and the new check happen when the
    // entry crosses the limit, not at every scroll event. Once the entry is back in view,
    // checkGuide points at it again.
    if (out && !mHideGuide) {
        mHideGuide = true;
        app().globalEvents().dispatchEvent(Event::GUIDE_MODULE_END, std::optional<bool>());
        UIEffectManager::disposeIfLive(mFingerEffect);
    } else if (!out && mHideGuide) {
        mHideGuide = false;
        checkGuide();
    }
}

// ---- the guide

void MainRightTopView::raisePointer(const engine::Widget::Ptr& entry) {
    // Marks that the next updateGuide may move the guide on. The entry is held for onScrolling;
    // with null there is a target but nothing to follow.
    mGuideFirst = true;
    mGuideItem = entry;
}

void MainRightTopView::pointEffect(const engine::Widget::Ptr& widget) {
    // One arrow at a time: a ring of an earlier pointing goes.
    for (auto& old : mPointEffects) {
        UIEffectManager::disposeIfLive(old);
    }
    mPointEffects.clear();
    // If no effect comes back, centre does nothing and the list stays empty, so deactive finds no
    // null entry in it.
    auto effect = app().modules().get<UIEffectManager>().play(kPointEffect, widget);
    centre(effect, *widget);
    if (effect) {
        mPointEffects.push_back(std::move(effect));
    }
}

// Finds what the current guide should point at in this panel. It may first take up one of two
// guides by itself; after that the step and the guide id choose between a grid entry, the shop
// picture, the auction button and the finger effect. It can run several times during one opening.
void MainRightTopView::checkGuide() {
    auto& m = app().modules();
    auto& guides = m.get<GuideManager>();
    int64_t tid = guides.getCurrentGuideTid();
    GuideManager::Row row = guides.getGuideBaseDicByGuideTid(tid);
    // The colosseum and the pet equipment carry their guides here when no other runs.
    auto adopt = [&](int64_t guide, bool extra) {
        GuideManager::Row candidate = guides.getGuideBaseDicByGuideTid(guide);
        const TaskVo* task = candidate ? m.get<TaskManager>().getTaskById(candidate->getTaskTid()) : nullptr;
        // A guide is taken up only if its row and task exist, the task's state is still below
        // Finish and the extra condition holds. It then starts at step One. If not, the row
        // becomes null, even when this very guide was already the current one.
        if (candidate && task && task->getState() < TaskConst::TaskState::Finish && extra) {
            guides.setCurrentGuideTid(guide);
            guides.setCurrentGuideStepId(S::One, true);
            tid = guide;
            row = candidate;
        } else {
            row = nullptr;
        }
    };
    // With no guide running, the colosseum is tried first. If it is taken, row and tid are set and
    // the pet test below doesn't apply; if it fails, the null row lets the pet equipment guide
    // have its turn.
    if (!row || tid == G::Colosseum) {
        adopt(G::Colosseum, true);
    }
    if (!row || tid == G::PetEquip) {
        // This guide also needs at least some pet equipment to be there, as it would have nothing
        // to show otherwise.
        adopt(G::PetEquip, m.get<PetEquipManager>().getIsHasEquip());
    }
    if (!row || tid == G::CampChatFace) {
        return;
    }
    const int64_t step = guides.getCurrentGuideStepId();
    Guide& guide = m.get<Guide>();
    // A module may sit behind another entry of the menu, so the cells are compared with its
    // entrance and not with the module id itself.
    const std::optional<int64_t> entrance = entranceOf(row->getModuleTid());
    if (step == S::Two && tid > 0 && entrance) {
        engine::Widget::Ptr marked;
        for (const auto& entry : mMenuItemList) {
            if (entry->getParamInt("functionId") == *entrance) {
                marked = entry;
            }
        }
        // If no cell carries the entrance, nothing is marked, and taps in the panel leave the
        // guide's step alone.
        if (marked) {
            raisePointer(marked);
            guide.showGuideView(marked, GuideConst::DirectionType::Right);
            mGuide = true;
        }
    }
    // The shop guides point at the fixed shop picture. Their marker has no grid entry, so
    // scrolling doesn't hide it.
    if (step == S::Two && (tid == G::ShopBuySkill || tid == G::ShopBuySkill2 || tid == G::ShopBuySkill3 ||
                           tid == G::ShopBuyDefend || tid == G::ShopBuyNecklace)) {
        const auto shop = getWidget("imgShopItem");
        raisePointer(nullptr);
        pointEffect(shop);
        guide.showGuideView(shop, GuideConst::DirectionType::Right, false, true, false, std::nullopt, true);
        mGuide = true;
    }
    // Both auction guides share this pointer; onAuctionClick tells them apart by the guide id.
    if (step == S::Two && (tid == G::Auction || tid == G::AuctionSelling)) {
        const auto auction = getWidget("btnAuction");
        raisePointer(nullptr);
        pointEffect(auction);
        guide.showGuideView(auction, GuideConst::DirectionType::Right, false, true);
        mGuide = true;
    }
    // The colosseum guide, which checkGuide sets to step One itself, gets a finger effect on the
    // entry in place of the guide arrow.
    if (step == S::One && tid == G::Colosseum && entrance) {
        engine::Widget::Ptr marked;
        for (const auto& entry : mMenuItemList) {
            if (entry->getParamInt("functionId") == *entrance) {
                marked = entry;
                break;
            }
        }
        if (marked) {
            // An effect that already exists is kept, because repeated checks would otherwise stack
            // several fingers. The high order and the always-on-top flag put it above the
            // neighbouring cells.
            if (!mFingerEffect) {
                mFingerEffect = m.get<UIEffectManager>().play(kFingerEffect, marked);
                centre(mFingerEffect, *marked);
                if (mFingerEffect) {
                    mFingerEffect->setOrder(999);
                    mFingerEffect->setAlwaysOnTop(true);
                }
            }
            raisePointer(marked);
        }
    }
}

// ---- taps

void MainRightTopView::onClickMenuItemHandler(const engine::Widget::Ptr& entry, bool top) {
    mainRightTopViewPlaySound(top ? "ui_button_level" : "ui_button_battle");
    entry->setAlwaysOnTop(false);
    const int64_t f = entry->getParamInt("functionId");
    // The voice entry switches all sound on or off and opens nothing. Its picture is redrawn after
    // the switch, since soundLook reads the new state, and the guide isn't moved here.
    if (f == F::Voice) {
        Audio& audio = app().game().audio();
        audio.setIsOpenAll(!audio.getIsOpenAll());
        soundLook(entry, entry->getParamInt("icon"));
        collapse();
        return;
    }
    auto& guides = app().modules().get<GuideManager>();
    // When a guide target is marked and the guide opens the menu by itself, the tap may lead to
    // the module of the current step instead of the entry's own function.
    if (mGuideFirst) {
        GuideManager::Row row = guides.getGuideBaseDicByGuideTid(guides.getCurrentGuideTid());
        const int64_t step = guides.getCurrentGuideStepId();
        if (row && row->getAutoOpenMenu() && row->getGuideStep(step) && row->getGuideStepCount() > 1) {
            const int64_t module = row->getGuideStep(step).getInt("open_module");
            const std::optional<int64_t> entrance = entranceOf(module);
            // The tapped entry fits if it is the module itself or its entrance. If the step names
            // a module whose entrance is Skill, a tap on the Skill entry opens that module
            // directly. Menu is left out, since this panel is already the menu.
            if (module != F::Menu && (f == module || (entrance && f == *entrance))) {
                updateGuide();
                collapse();
                openFunction(module);
                return;
            }
        }
    }
    // On an ordinary tap a marked guide moves on before the panel closes, whichever entry was
    // tapped.
    updateGuide();
    collapse();
    openFunction(f);
}

void MainRightTopView::onBagClick() {
    collapse();
    app().globalEvents().dispatchEvent(Event::OPEN_BAG_VIEW, std::optional<TabRequest>());
}

void MainRightTopView::onBossClick() {
    collapse();
    mainRightTopViewPlaySound("ui_button_battle");
    app().globalEvents().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneConst::SceneType::BossSelf, DynValue());
}

void MainRightTopView::onPowerClick() {
    collapse();
    mainRightTopViewPlaySound("ui_button_zhanmeng");
    // Without a faction there is no window to open, so the recommendation is requested instead.
    if (app().modules().get<CampManager>().isJoinCamp()) {
        openFunction(F::Forces);
    } else {
        app().globalEvents().dispatchEvent(Event::CAMP_REQ_RECOMMEND);
    }
}

void MainRightTopView::onDailyClick() {
    collapse();
    openFunction(F::Daily);
}

void MainRightTopView::onFriendClick() {
    collapse();
    app().globalEvents().dispatchEvent(Event::OPEN_FRIEND_VIEW, std::optional<int64_t>(), std::optional<int64_t>());
}

void MainRightTopView::onRankClick() {
    collapse();
    openFunction(F::Rank);
}

void MainRightTopView::onSettingClick() {
    collapse();
    openFunction(F::Set);
}

void MainRightTopView::onBackClick() {
    setIsExtend(false);
    openFunction(F::Back);
}

void MainRightTopView::onShopClick() {
    collapse();
    // Guides past step Four are left alone. From step Two, for example, Four is announced directly
    // instead of the next step that updateGuide would send.
    if (app().modules().get<GuideManager>().getCurrentGuideStepId() <= S::Four) {
        // Down without a step: the shop window carries the guide on from step four, under
        // the arrow that stays open.
        mGuideFirst = false;
        mGuide = false;
        app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, S::Four, std::optional<bool>(true),
                                           std::optional<bool>(true), std::optional<bool>());
    }
    openFunction(F::Shop);
}

void MainRightTopView::onAuctionClick() {
    auto& guides = app().modules().get<GuideManager>();
    const int64_t tid = guides.getCurrentGuideTid();
    const int64_t step = guides.getCurrentGuideStepId();
    // At step Two the selling guide moves on to 3 and opens the auction on its selling tab, which
    // the tabType parameter asks for. The guide id and step were read before updateGuide changes
    // them.
    if (mGuideFirst && tid == G::AuctionSelling && step == S::Two) {
        updateGuide();
        collapse();
        TablePtr params = DynTable::make();
        params->set("tabType", AuctionConst::TabType::Selling.type);
        app().modules().get<OpenLinkUtil>().open(F::Auction, params);
        return;
    }
    // The plain auction guide needs no special tab: it moves on here and shares the ordinary
    // opening below.
    if (mGuideFirst && tid == G::Auction && step == S::Two) {
        updateGuide();
    }
    collapse();
    openFunction(F::Auction);
}

// Passes isHide, so the end of the fade moves a marked guide on instead of searching for a target.
// If the panel is already open, nothing happens.
void MainRightTopView::onDetailClick() { setIsExtend(true, true); }

// Passes isClose, so leaving the panel by its close button shuts the guide view without counting
// as a step.
void MainRightTopView::onCloseClick() { setIsExtend(false, false, true); }
