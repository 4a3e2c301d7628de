/*
 * Runs the HUD's top-left block of icon buttons: their taps, red points, attention effects,
 * countdowns and folding. `configUI` finds the widgets and notes where the two button areas rest,
 * and `active` then redraws everything from the managers. After that, manager and global events
 * call the same update methods one at a time, so each of them reads the current state afresh and
 * can be run again. `deactive` drops the effects and stops the timers. The fold state is kept in
 * `MainUIManager`, not here: a tap on the fold button only changes it there, and `onShrinkChange`
 * moves the areas.
 */
#include "game/superPet/SuperPetController.h"
#include "game/mainui/view/MainLeftTopIcon.h"

#include <algorithm>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/model/FirstRechargeManager.h"
#include "game/activity/model/TodayMoneyManager.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/activitycenter/model/ActivityCenterManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/common/model/MainUIManager.h"
#include "game/debug/model/DebugManager.h"
#include "game/dup/DupEvents.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/GuideParticipant.h"
#include "game/guide/model/GuideManager.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/URLManager.h"
#include "game/skyPreferential/SkyPreferentialEvents.h"
#include "game/skyPreferential/model/SkyPreferentialManager.h"
#include "game/subpackage/SubPackageManager.h"
#include "game/subpackage/SubpackageEvents.h"
#include "game/task/TaskEvents.h"
#include "game/vip/model/VipManager.h"
#include "game/welfare/model/WelfareManager.h"
#include "game/zhuansheng/model/ZhuanshengManager.h"

namespace {

namespace Fn = ModuleOpenConst::FunctionId;
using Shrink = MainUIConst::MainIconShrinkState;

constexpr const char* kRechargeSound = "ui_button_chongzhi";
constexpr const char* kBattleSound = "ui_button_battle";
constexpr const char* kGreen = "#74fd54";
constexpr const char* kRed = "#ff3333";
// How far left of their rest positions the two areas go when folded. `applyFold` uses the far pair
// and `onModeShrink` the near pair; the opacity is 0 in both cases.
constexpr double kFoldFar1 = 500;
constexpr double kFoldFar2 = 300;
constexpr double kFoldNear1 = 450;
constexpr double kFoldNear2 = 250;
constexpr double kSignTurn = 45;

// `configUI` sets `audio_enable` to 0 on the buttons whose taps end up here, and `onTap` chooses
// the sound for each branch itself.
void playIconSound(const char* id) {
    AppContext::current().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(id)), 1, 1);
}

// Shows or hides the badge by one flag, so callers can pass a manager's answer straight in. The
// badge sits `fromRight` in from the right edge: on a widget 80 wide the default puts it at x =
// 70. A null widget is ignored.
void redPoint(const engine::Widget::Ptr& w, bool on, double fromRight = 10) {
    if (!w) {
        return;
    }
    if (on) {
        ThingTipIcon::show(w, w->getSize().width - fromRight, 10);
    } else {
        ThingTipIcon::hide(w);
    }
}

} // namespace

// One row drives three things: the widget's parameters and its HUD registration in `configUI`, and
// its click binding in `bindAllEvents`. The widget name is also the key that `onTap` compares, so
// a new row needs a branch there or its tap does nothing. The array size must grow with the rows.
// `btnZhuanSheng` and `btnDownload` are not in the table and are set up by hand next to both
// loops.
const std::array<MainLeftTopIcon::LineButton, 15> MainLeftTopIcon::kLineButtons{{
    {"btnRechange", Fn::Recharge},
    {"btnWelfare", Fn::Welfare},
    {"btnFirstRecharge", Fn::FirstRecharge},
    {"btnDayFirstRecharge", Fn::DayFirstRecharge},
    {"btnAlchemy", Fn::PetAlchemy},
    {"btnWarOrder", Fn::WarOrder},
    {"btnPlaceBoss", Fn::PlaceBossGuide},
    {"shrinkBtn", Fn::ShrinkBtn},
    {"btnSuperPet", Fn::SuperPet},
    {"btnTimeDream", Fn::TimeDreamlandDup},
    {"btnSkyPreferential", Fn::SkyPreferential},
    {"btnTowerActivity", Fn::TowerAcitvity},
    {"btnInvestment", Fn::InvestmentActivity},
    {"btnSevenActivity", Fn::SevenActivity},
    {"btnHoliDayActivity", Fn::HoliDayActivity},
}};

// Splits one percentage over two bars that hold 50 each, the second starting once the first is
// full. With 30 of 40 the percentage is 75, so `bar1` is 50 and `bar2` is 25; with 10 of 40 they
// are 25 and 0.
MainLeftTopIcon::PlaceBossBars MainLeftTopIcon::placeBossBars(int64_t accumulated, int64_t max) {
    PlaceBossBars bars;
    // Returns the default bars and keeps the division below from meeting a zero maximum.
    // `updatePlaceBoss` reads `visible` to hide the bars in this case.
    if (max <= 0) {
        return bars;
    }
    // The casts come before the division, since 30 / 40 in integers would be 0. The clamp holds a
    // total beyond the maximum at 100, which also makes `full` true.
    const double percent = std::clamp(static_cast<double>(accumulated) / static_cast<double>(max) * 100, 0.0, 100.0);
    bars.visible = true;
    bars.full = percent >= 100;
    bars.bar1 = std::min(percent, 50.0);
    bars.bar2 = std::max(percent - 50, 0.0);
    return bars;
}

// Red for the last minute and green before it: 60 seconds is red, 61 is green. From 86400 seconds,
// one day, the Chinese-style format is used instead of the normal one. A time already past counts
// as 0, so no negative time is printed.
std::string MainLeftTopIcon::countdownText(int64_t secondsLeft) {
    const int64_t t = std::max<int64_t>(secondsLeft, 0);
    const char* colour = t <= 60 ? kRed : kGreen;
    const std::string time = t >= 86400 ? TimeUtil::secondChineseTime2(t) : TimeUtil::secondNormalTime(t);
    return "<font color='" + std::string(colour) + "'>" + time + "</font>";
}

// Works out a place without moving anything; both fold paths apply the result themselves. With
// `base1` at 600, a folded first area goes to 100 when `animated` is true and to 150 when it is
// false, with opacity 0 and the sign turned by 45. Extended, the areas are back at their bases
// whatever `animated` says.
MainLeftTopIcon::FoldPlace MainLeftTopIcon::foldPlace(Shrink state, double base1, double base2, bool animated) {
    if (state == Shrink::Extend) {
        return {base1, base2, 1, 0};
    }
    return animated ? FoldPlace{base1 - kFoldFar1, base2 - kFoldFar2, 0, kSignTurn}
                    : FoldPlace{base1 - kFoldNear1, base2 - kFoldNear2, 0, kSignTurn};
}

// Defaulted here, where `GuideParticipant` is a complete type, because destroying the `unique_ptr`
// in `mGuide` needs its full definition.
MainLeftTopIcon::~MainLeftTopIcon() = default;

AppContext& MainLeftTopIcon::app() const { return AppContext::current(); }

engine::Widget::Ptr MainLeftTopIcon::button(std::string_view name) const { return getWidget(name); }

void MainLeftTopIcon::configUI() {
    mArea1 = getWidget("topArea1");
    mArea2 = getWidget("topArea2");
    mShrinkBtn = getWidget("shrinkBtn");
    mShrinkSign = getWidget("spShrink");
    // The rest positions are read once, before any fold has moved the areas. Each later place is
    // worked out from these two values and not from the current position, so repeated folding
    // cannot drift.
    mBase1 = mArea1->getPositionX();
    mBase2 = mArea2->getPositionX();
    for (const char* name : {"labTime", "imgBarBg", "pbBar1", "pbBar2", "btnZhuanSheng", "labStep", "btnDownload"}) {
        getWidget(name);
    }
    MainUIManager& hud = app().modules().get<MainUIManager>();
    for (const LineButton& b : kLineButtons) {
        engine::Widget::Ptr w = getWidget(b.widget);
        w->setParam("scale_disabled", int64_t{1});
        // The fold button is the one row whose `audio_enable` is left as it was; its branch in
        // `onTap` plays no sound.
        if (b.functionId != Fn::ShrinkBtn) {
            w->setParam("audio_enable", int64_t{0});
        }
        hud.registerMainUIItem(b.functionId, w);
    }
    for (const char* name : {"btnZhuanSheng", "btnDownload"}) {
        getWidget(name)->setParam("scale_disabled", int64_t{1});
        getWidget(name)->setParam("audio_enable", int64_t{0});
    }
    if (auto rebirth = getWidget<engine::Button>("btnZhuanSheng")) {
        rebirth->sizeToImage();
    }
    using Step = GuideParticipant::Step;
    namespace G = GuideConst::GuideType;
    // The guide has two steps, one pointing at the place-boss button and one at the time-dreamland
    // button. Both belong to `GuideStep::One`, which is why the guide hooks below test for that
    // step before calling `check`.
    Step placeBoss;
    placeBoss.guides = {G::PlaceBoss,  G::PlaceBoss2, G::PlaceBoss3, G::PlaceBoss4,  G::PlaceBoss5, G::PlaceBoss6,
                        G::PlaceBoss7, G::PlaceBoss8, G::PlaceBoss9, G::PlaceBoss10, G::PlaceBoss11};
    placeBoss.step = GuideConst::GuideStep::One;
    // The target is a function, so the button is looked up when the guide asks for it. Capturing
    // `this` is fine for its lifetime, as `mGuide` is owned by this view.
    placeBoss.target = [this] { return getWidget("btnPlaceBoss"); };
    placeBoss.direction = GuideConst::DirectionType::Left;
    placeBoss.effect = kGuideEffect;
    placeBoss.next = GuideConst::GuideStep::Two;
    placeBoss.isContinue = true;
    placeBoss.noClose = true;
    // Copied after the shared settings are filled in, so direction, effect, next step and flags
    // are the same and only the guides and the target differ. A setting changed on `placeBoss`
    // below this line would not reach the copy.
    Step timeDream = placeBoss;
    timeDream.guides = {G::TimeDreamlandDup1};
    timeDream.target = [this] { return getWidget("btnTimeDream"); };
    mGuide = std::make_unique<GuideParticipant>(*this, std::vector<Step>{placeBoss, timeDream});
}

void MainLeftTopIcon::bindAllEvents() {
    View::bindAllEvents();
    for (const LineButton& b : kLineButtons) {
        // The handler keeps only a view of the name. That holds because the text is a literal in
        // the static table, which outlives the binding.
        const std::string_view name = b.widget;
        bindEvent(getWidget(name), engine::WidgetEvents::Clicked,
                  [this, name](const engine::WidgetEvent&) { onTap(name); });
    }
    for (std::string_view name : {std::string_view("btnZhuanSheng"), std::string_view("btnDownload")}) {
        bindEvent(getWidget(name), engine::WidgetEvents::Clicked,
                  [this, name](const engine::WidgetEvent&) { onTap(name); });
    }
}

// Each manager listener added here has a matching line in `removeAllGlobalEventHandler`, with the
// same method and the same event. Add or drop them in pairs, or a manager would go on calling a
// view that has stopped listening. The handlers added with `addGlobalEventHandler` have no line of
// their own there.
void MainLeftTopIcon::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    auto& m = app().modules();
    m.get<WelfareManager>().addEventListener<&MainLeftTopIcon::updateWelfareRedPoint>(
        WelfareManager::LocalEvent::UPDATE_REDPOINTS, this);
    // `updateRechargeRedPoint` returns early while the recharge module is closed, so it has to run
    // again when a module opens.
    m.get<ModuleOpenManager>().addEventListener<&MainLeftTopIcon::updateRechargeRedPoint>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    m.get<FirstRechargeManager>().addEventListener<&MainLeftTopIcon::onFirstRechargeStatus>(
        FirstRechargeManager::LocalEvent::UPDATE_AWARD_STATUS, this);
    m.get<FirstRechargeManager>().addEventListener<&MainLeftTopIcon::updateFirstRechargeEffect>(
        FirstRechargeManager::LocalEvent::ICON_EFFECT_CHANGE, this);
    m.get<TodayMoneyManager>().addEventListener<&MainLeftTopIcon::updateDayFirstRechargeEffect>(
        TodayMoneyManager::LocalEvent::ICON_EFFECT_CHANGE, this);
    m.get<ActivityCenterManager>().addEventListener<&MainLeftTopIcon::updateAccumulationRecharge>(
        ActivityCenterManager::LocalEvent::UPDATE_REDPOINTS, this);
    auto& rebirth = m.get<ZhuanshengManager>();
    rebirth.addEventListener<&MainLeftTopIcon::updateZhuanSheng>(
        ZhuanshengManager::LocalEvent::UPDATE_ZHUANSHENG_STATUS, this);
    rebirth.addEventListener<&MainLeftTopIcon::updateZhuanShengRedPoint>(
        ZhuanshengManager::LocalEvent::FLAG_VALUE_CHANGE, this);
    rebirth.addEventListener<&MainLeftTopIcon::updateZhuanShengEffect>(
        ZhuanshengManager::LocalEvent::ICON_EFFECT_CHANGE, this);
    auto& placeBoss = m.get<PlaceBossManager>();
    // Both the running total and the maximum feed the bars, the label and the timer, so a change
    // to either one redoes the whole place-boss display.
    placeBoss.addEventListener<&MainLeftTopIcon::updatePlaceBoss>(PlaceBossManager::LocalEvent::TOTAL_TIME_CHANGE,
                                                                  this);
    placeBoss.addEventListener<&MainLeftTopIcon::updatePlaceBoss>(PlaceBossManager::LocalEvent::MAX_TIME_CHANGE, this);
    placeBoss.addEventListener<&MainLeftTopIcon::updateNewChapter>(PlaceBossManager::LocalEvent::NEW_OPEN_FORT, this);
    m.get<SevenDayActivityManager>().addEventListener<&MainLeftTopIcon::updateSevenDayPicture>(
        SevenDayActivityManager::LocalEvent::ACTIVITY_UPDATE, this);
    m.get<TowersActivityManager>().addEventListener<&MainLeftTopIcon::updateTowerCountdown>(
        TowersActivityManager::LocalEvent::DATA_UPDATE, this);
    addGlobalEventHandler<&MainLeftTopIcon::onModeShrink>(Event::MAIN_UI_UPDATE_SHRINK_STATE);
    addGlobalEventHandler<&MainLeftTopIcon::onShrinkChange>(Event::MAIN_SHRINK_STATE_CHANGE);
    addGlobalEventHandler<&MainLeftTopIcon::onShowDownload>(Event::SHOW_DOWN_SUB_PACKAGE);
    addGlobalEventHandler<&MainLeftTopIcon::onHideDownload>(Event::HIDE_DOWN_SUB_PACKAGE);
    addGlobalEventHandler<&MainLeftTopIcon::updateDownloadRedPoint>(Event::SUB_PACKAGE_AWARD_STATE_CHANGE);
    addGlobalEventHandler<&MainLeftTopIcon::updateRechargeRedPoint>(Event::DAILY_DEAL_BUY_UPDAYE);
    addGlobalEventHandler<&MainLeftTopIcon::updateRechargeRedPoint>(Event::PREFERENTIAL_NEW_GIFT_UPDATE);
    addGlobalEventHandler<&MainLeftTopIcon::onMenuRedPoint>(Event::MAIN_MENU_REDPOINTS_CHANGE);
    addGlobalEventHandler<&MainLeftTopIcon::updateSkyCountdown>(Event::SKY_PREFERENTIAL_INFO_UPDATE);
    addGlobalEventHandler<&MainLeftTopIcon::onGuidePlaceBoss>(Event::GUIDE_EVENT_PLACEBOSS);
    addGlobalEventHandler<&MainLeftTopIcon::onGuideTimeDream>(Event::GUIDE_EVENT_TIME_DREAM_LANG_DUP);
    addGlobalEventHandler<&MainLeftTopIcon::updateZhuanSheng>(Event::TASK_LIST_CHANGE);
}

void MainLeftTopIcon::removeAllGlobalEventHandler() {
    auto& m = app().modules();
    // Removes one listener from a manager that may be absent: the managers are fetched with
    // `find`, and a null one is skipped. The method is a template argument that cannot be deduced
    // from the call, hence the explicit `off.operator()<...>` form below.
    auto off = [this]<class M, auto F, class E>(M * model, const E& event) {
        if (model) {
            model->template removeEventListener<F>(event, this);
        }
    };
    off.operator()<WelfareManager, &MainLeftTopIcon::updateWelfareRedPoint>(
        m.find<WelfareManager>(), WelfareManager::LocalEvent::UPDATE_REDPOINTS);
    off.operator()<ModuleOpenManager, &MainLeftTopIcon::updateRechargeRedPoint>(
        m.find<ModuleOpenManager>(), ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD);
    off.operator()<FirstRechargeManager, &MainLeftTopIcon::onFirstRechargeStatus>(
        m.find<FirstRechargeManager>(), FirstRechargeManager::LocalEvent::UPDATE_AWARD_STATUS);
    off.operator()<FirstRechargeManager, &MainLeftTopIcon::updateFirstRechargeEffect>(
        m.find<FirstRechargeManager>(), FirstRechargeManager::LocalEvent::ICON_EFFECT_CHANGE);
    off.operator()<TodayMoneyManager, &MainLeftTopIcon::updateDayFirstRechargeEffect>(
        m.find<TodayMoneyManager>(), TodayMoneyManager::LocalEvent::ICON_EFFECT_CHANGE);
    off.operator()<ActivityCenterManager, &MainLeftTopIcon::updateAccumulationRecharge>(
        m.find<ActivityCenterManager>(), ActivityCenterManager::LocalEvent::UPDATE_REDPOINTS);
    off.operator()<ZhuanshengManager, &MainLeftTopIcon::updateZhuanSheng>(
        m.find<ZhuanshengManager>(), ZhuanshengManager::LocalEvent::UPDATE_ZHUANSHENG_STATUS);
    off.operator()<ZhuanshengManager, &MainLeftTopIcon::updateZhuanShengRedPoint>(
        m.find<ZhuanshengManager>(), ZhuanshengManager::LocalEvent::FLAG_VALUE_CHANGE);
    off.operator()<ZhuanshengManager, &MainLeftTopIcon::updateZhuanShengEffect>(
        m.find<ZhuanshengManager>(), ZhuanshengManager::LocalEvent::ICON_EFFECT_CHANGE);
    off.operator()<PlaceBossManager, &MainLeftTopIcon::updatePlaceBoss>(
        m.find<PlaceBossManager>(), PlaceBossManager::LocalEvent::TOTAL_TIME_CHANGE);
    off.operator()<PlaceBossManager, &MainLeftTopIcon::updatePlaceBoss>(m.find<PlaceBossManager>(),
                                                                        PlaceBossManager::LocalEvent::MAX_TIME_CHANGE);
    off.operator()<PlaceBossManager, &MainLeftTopIcon::updateNewChapter>(m.find<PlaceBossManager>(),
                                                                         PlaceBossManager::LocalEvent::NEW_OPEN_FORT);
    off.operator()<SevenDayActivityManager, &MainLeftTopIcon::updateSevenDayPicture>(
        m.find<SevenDayActivityManager>(), SevenDayActivityManager::LocalEvent::ACTIVITY_UPDATE);
    off.operator()<TowersActivityManager, &MainLeftTopIcon::updateTowerCountdown>(
        m.find<TowersActivityManager>(), TowersActivityManager::LocalEvent::DATA_UPDATE);
    View::removeAllGlobalEventHandler();
}

// Brings every part of the block up to date in one pass, without waiting for events. The countdown
// and place-boss calls also start their timers, which `deactive` stops.
void MainLeftTopIcon::active(const ViewArgs& args) {
    View::active(args);
    updateAllRedPoints();
    updateRechargeRedPoint();
    updateAccumulationRecharge();
    updateZhuanSheng();
    updateZhuanShengRedPoint();
    updateZhuanShengEffect();
    updatePlaceBoss();
    updateSkyCountdown();
    updateTowerCountdown();
    updateSeenEffects();
    // Sets the starting state from the flag in `MainUIManager`; from then on the show and hide
    // events switch the button.
    getWidget("btnDownload")->setVisible(app().modules().get<MainUIManager>().getDownSubPackageState());
    updateDayFirstRechargeEffect();
    updateFirstRechargeEffect();
    updateSevenDayPicture();
    updateNewChapter();
    // Told last, once the buttons have been shown or hidden and their effects placed.
    mGuide->onActive();
}

bool MainLeftTopIcon::deactive() {
    // The list holds pointers to the members, so `disposeIfLive` is handed the view's own handles
    // and not copies of them. A new effect member needs an entry here, or it would be kept when
    // the view closes.
    for (engine::Widget::Ptr* e : {&mNewChapter, &mSkyEffect, &mTowerEffect, &mDayFirstRechargeEffect,
                                   &mFirstRechargeEffect, &mZhuanShengEffect, &mPlaceBossFull}) {
        UIEffectManager::disposeIfLive(*e);
    }
    mPlaceBossCount = 0;
    mPlaceBossMax = 0;
    // Ends a fold that is still running: the tweens are killed and the areas are put straight at
    // the place for the current state.
    applyFold(false, false);
    stopTimer(mSkyTimer);
    stopTimer(mTowerTimer);
    stopTimer(mPlaceBossTimer);
    // The base result is kept so that the guide can be told after the base class has closed the
    // view.
    const bool result = View::deactive();
    mGuide->onDeactive();
    return result;
}

void MainLeftTopIcon::stopTimer(std::optional<int64_t>& timer) {
    // Clearing the id makes a second call harmless. This matters because the countdowns stop their
    // own timer when they run out, and the update methods and `deactive` stop it again later.
    if (timer) {
        killTimer(*timer);
        timer.reset();
    }
}

// Red points.

void MainLeftTopIcon::updateAllRedPoints() {
    updateWelfareRedPoint();
    updateDownloadRedPoint();
    redPoint(getWidget("btnFirstRecharge"), app().modules().get<FirstRechargeManager>().getIsHasCanGet());
    const MainMenuManager& menu = app().modules().get<MainMenuManager>();
    for (const auto& [id, name] : ModuleOpenConst::MainLeftTopIcon) {
        // A name from the list that has no widget in the layout is skipped, and so is the whole
        // list while there is no UI.
        engine::Widget::Ptr w = getUI() ? getUI()->seek<engine::Widget>(name) : nullptr;
        if (w) {
            redPoint(w, menu.getMainMenuRedPointState(id));
        }
    }
}

void MainLeftTopIcon::updateWelfareRedPoint() {
    redPoint(getWidget("btnWelfare"), app().modules().get<WelfareManager>().getHasReward(WelfareConst::RedPoints::All));
}

void MainLeftTopIcon::updateDownloadRedPoint() {
    redPoint(getWidget("btnDownload"), app().modules().get<SubPackageManager>().getCanGet());
}

// The event carries the new flag, so it is used directly and the manager is not asked again.
void MainLeftTopIcon::onFirstRechargeStatus(const bool& canGet) { redPoint(getWidget("btnFirstRecharge"), canGet); }

void MainLeftTopIcon::updateRechargeRedPoint() {
    auto& m = app().modules();
    // While the module is closed the badge is left as it is, neither shown nor hidden.
    if (!m.get<ModuleOpenManager>().getIsModuleOpenByTid(Fn::Recharge)) {
        return;
    }
    engine::Widget::Ptr btn = getWidget("btnRechange");
    // The plain red point is settled first and the gift badge is put on afterwards. The other way
    // round, a false VIP state would hide the gift badge just shown.
    redPoint(btn, m.get<VipManager>().getRedPointState());
    if (m.get<MoonCardManager>().getPreferentialHaveNewGift()) {
        ThingTipIcon::show(btn, btn->getSize().width - 10, 10,
                           BadgeValue(LanguageUtil::getLanguage(kRechargeGiftText)));
    }
}

// Draws nothing itself: it only passes the activity centre's state on to the menu manager, where
// other red-point code such as `updateAllRedPoints` reads it by function id.
void MainLeftTopIcon::updateAccumulationRecharge() {
    app().modules().get<MainMenuManager>().setMainMenuRedPointState(
        Fn::AccumulationRecharge, app().modules().get<ActivityCenterManager>().showRedPoint());
}

// Rebirth.

void MainLeftTopIcon::updateZhuanSheng() {
    const auto& rebirth = app().modules().get<ZhuanshengManager>();
    engine::Widget::Ptr btn = getWidget("btnZhuanSheng");
    btn->setVisible(rebirth.getIsInZhuanSheng());
    if (!rebirth.getIsInZhuanSheng()) {
        return;
    }
    // A stage that can be claimed goes before the current one; otherwise the first half of the
    // step-and-index pair is shown.
    const int64_t stage = rebirth.getIsGetAble() ? rebirth.getCanGetStage() : rebirth.getCurStepAndIndex().first;
    // The stage is a number, so nothing from outside reaches the markup.
    const std::string text =
        LanguageUtil::getLanguage(kRebirthStageText, HtmlUtil::color(std::to_string(stage), "#74fd55"));
    // The colours are nested: the stage number already has its own inside the text, and the outer
    // one covers the words around it.
    getWidget<engine::RichLabel>("labStep")->setText(HtmlUtil::color(text, "#fffbeb"));
}

void MainLeftTopIcon::updateZhuanShengRedPoint() {
    redPoint(getWidget("btnZhuanSheng"), app().modules().get<ZhuanshengManager>().checkNeedShowRedPoint(), 5);
}

// Attention effects.

void MainLeftTopIcon::updateAttention(std::string_view widget, bool show, double d, engine::Widget::Ptr& held) {
    // `held` is both the handle of the effect and the mark that it is playing. Callers pass the
    // member that belongs to the button, and `deactive` disposes of the same member.
    if (!show) {
        UIEffectManager::disposeIfLive(held);
        return;
    }
    // The update methods run on every event, so an effect that is already there is kept. Without
    // this check each call would play another one on top and lose the handle of the first.
    if (held) {
        return;
    }
    engine::Widget::Ptr btn = getWidget(widget);
    held = app().modules().get<UIEffectManager>().play(kAttentionEffect, btn);
    // If nothing was played the handle stays empty, and the next call tries again. The effect is
    // centred across the button and moved by `d` from the middle: on an 80 by 80 button with `d` =
    // 5 it goes to (40, 35).
    if (held) {
        held->setPosition(btn->getSize().width / 2, btn->getSize().height / 2 - d);
    }
}

void MainLeftTopIcon::updateFirstRechargeEffect() {
    updateAttention("btnFirstRecharge", app().modules().get<FirstRechargeManager>().getShowMainIconEffect(), 5,
                    mFirstRechargeEffect);
}

void MainLeftTopIcon::updateDayFirstRechargeEffect() {
    updateAttention("btnDayFirstRecharge", app().modules().get<TodayMoneyManager>().getShowMainIconEffect(), 5,
                    mDayFirstRechargeEffect);
}

void MainLeftTopIcon::updateZhuanShengEffect() {
    updateAttention("btnZhuanSheng", app().modules().get<ZhuanshengManager>().getIsShowZhuanShengBtnEffect(), 8,
                    mZhuanShengEffect);
}

void MainLeftTopIcon::updateSeenEffects() {
    // Both are disposed of first so that the effects start afresh each time the view opens,
    // instead of being kept by the check in `updateAttention`.
    UIEffectManager::disposeIfLive(mSkyEffect);
    UIEffectManager::disposeIfLive(mTowerEffect);
    // The flag has the opposite sense to the recharge ones: `onTap` sets it to true once the
    // button has been tapped, so the effect plays while it is still false.
    updateAttention("btnSkyPreferential", !app().modules().get<SkyPreferentialManager>().getShowIconEffectState(), 7,
                    mSkyEffect);
    updateAttention("btnTowerActivity", !app().modules().get<TowersActivityManager>().getShowIconEffectState(), 7,
                    mTowerEffect);
}

// Place boss.

void MainLeftTopIcon::updatePlaceBoss() {
    const auto& boss = app().modules().get<PlaceBossManager>();
    const int64_t max = boss.getMaxTime();
    const auto& total = boss.getTotalTime();
    // The label counts on from the stored total: with 100 accumulated, a stamp of 1000 and a clock
    // at 1030, it starts from 130. Without a stamp it starts from 0. The bars below use the
    // accumulated value alone, so they move when a manager event comes and not with every tick.
    const int64_t count = total.stamp ? app().gameManager().getClientTime() - *total.stamp + total.accumulated : 0;
    const PlaceBossBars bars = placeBossBars(total.accumulated, max);
    auto bg = getWidget("imgBarBg");
    auto bar1 = getWidget<engine::ProgressBar>("pbBar1");
    auto bar2 = getWidget<engine::ProgressBar>("pbBar2");
    // Stopped before either path is taken. A timer left from the last call would add to the same
    // counter, and the label would run at double speed.
    stopTimer(mPlaceBossTimer);
    if (!bars.visible) {
        // Without a maximum there is nothing to count towards.
        bg->setVisible(false);
        bar1->setVisible(false);
        bar2->setVisible(false);
        UIEffectManager::disposeIfLive(mPlaceBossFull);
        return;
    }
    bg->setVisible(true);
    // At 100 percent the bars give way to the full effect, and they come back when the total drops
    // again.
    bar1->setVisible(!bars.full);
    bar2->setVisible(!bars.full);
    bar1->setValue(bars.bar1);
    bar2->setValue(bars.bar2);
    if (bars.full) {
        if (!mPlaceBossFull) {
            mPlaceBossFull =
                app().modules().get<UIEffectManager>().play(kPlaceBossFullEffect, getWidget("btnPlaceBoss"));
            if (mPlaceBossFull) {
                mPlaceBossFull->setPosition(47, 20);
            }
        }
    } else {
        UIEffectManager::disposeIfLive(mPlaceBossFull);
    }
    // Both fields must be set before `showPlaceBossCount`, which reads them to choose between the
    // time and the claim text.
    mPlaceBossCount = count;
    mPlaceBossMax = max;
    showPlaceBossCount();
    // A count that has already reached the maximum needs no timer. The ticks add one second each
    // without reading the clock, and the next event sets the count right again.
    if (mPlaceBossCount < mPlaceBossMax) {
        mPlaceBossTimer = setTimer(1, [this] {
            ++mPlaceBossCount;
            showPlaceBossCount();
        });
    }
}

void MainLeftTopIcon::showPlaceBossCount() {
    auto label = getWidget<engine::Label>("labTime");
    // Reached from the timer as well as from `updatePlaceBoss`, so the timer ends itself on the
    // tick that reaches the maximum.
    if (mPlaceBossCount >= mPlaceBossMax) {
        stopTimer(mPlaceBossTimer);
        label->setText("可领取");
        return;
    }
    label->setText(TimeUtil::secondNormalTime(mPlaceBossCount));
}

void MainLeftTopIcon::updateNewChapter() {
    if (!app().modules().get<PlaceBossManager>().isShowNewOpenFortEffect()) {
        UIEffectManager::disposeIfLive(mNewChapter);
        return;
    }
    // Played once and then kept, as in `updateAttention`, but with its own offset: on a 100 by 90
    // button it goes to (52, 5).
    if (!mNewChapter) {
        engine::Widget::Ptr btn = getWidget("btnPlaceBoss");
        mNewChapter = app().modules().get<UIEffectManager>().play(kNewChapterEffect, btn);
        if (mNewChapter) {
            mNewChapter->setPosition(btn->getSize().width / 2 + 2, btn->getSize().height / 2 - 40);
        }
    }
}

// Countdowns.

void MainLeftTopIcon::updateSkyCountdown() {
    stopTimer(mSkyTimer);
    // The timer is stored before the first display. `showSkyLeft` stops it when no time is left;
    // called first, it would find nothing to stop and an expired countdown would go on ticking.
    mSkyTimer = setTimer(1, [this] { showSkyLeft(); });
    showSkyLeft();
}

void MainLeftTopIcon::showSkyLeft() {
    // Worked out from the end time and the clock on each tick, so a late tick does no harm and a
    // changed end time shows at once.
    const int64_t left =
        app().modules().get<SkyPreferentialManager>().getGiftMinEndTime() - app().gameManager().getClientTime();
    engine::Widget::Ptr btn = getWidget("btnSkyPreferential");
    if (left <= 0) {
        stopTimer(mSkyTimer);
    }
    btn->seek<engine::RichLabel>("richTime")->setText(countdownText(left));
    // At zero the text and its background are hidden, but the button itself stays, unlike the
    // tower button, whose icon is taken off the HUD.
    btn->seek<engine::Widget>("richTime")->setVisible(left > 0);
    btn->seek<engine::Widget>("imgTimeBg")->setVisible(left > 0);
}

void MainLeftTopIcon::updateTowerCountdown() {
    stopTimer(mTowerTimer);
    // Stored before the first display for the same reason as the sky timer.
    mTowerTimer = setTimer(1, [this] { showTowerLeft(); });
    showTowerLeft();
}

void MainLeftTopIcon::showTowerLeft() {
    const int64_t left =
        app().modules().get<TowersActivityManager>().getEndTime() - app().gameManager().getClientTime();
    getWidget("btnTowerActivity")->seek<engine::RichLabel>("richTime")->setText(countdownText(left));
    if (left <= 0) {
        // Stopping the timer first keeps the removal event from being sent again every second.
        stopTimer(mTowerTimer);
        app().globalEvents().dispatchEvent(Event::REMOVE_MAIN_UI_ICON, Fn::TowerAcitvity);
    }
}

void MainLeftTopIcon::updateSevenDayPicture() {
    const auto* record = app().modules().get<SevenDayActivityManager>().getSevenDayActivityInfo();
    // Without a record the button keeps the picture it has.
    if (!record) {
        return;
    }
    if (auto btn = getWidget<engine::Button>("btnSevenActivity")) {
        btn->loadTextures(URLManager::getMainMenuIconURL(record->getMainIconRes()));
    }
}

// Folding.

void MainLeftTopIcon::onModeShrink(const std::optional<bool>& isModeChange) {
    // The argument is optional, so both an empty value and false end here; only an explicit true
    // refolds the block.
    if (isModeChange != true) {
        return;
    }
    // Entering a normal scene unfolds the icons and any other scene folds them, whatever the
    // player had chosen before.
    const bool normal = app().modules().get<SceneTypeManager>().isInNormalScene();
    MainUIManager& hud = app().modules().get<MainUIManager>();
    const Shrink state = normal ? Shrink::Extend : Shrink::Shrink;
    const FoldPlace place = foldPlace(state, mBase1, mBase2, false);
    // A tween still running would go on writing the position and opacity, and undo the values set
    // below.
    TweenLite::killTweenOf(mArea1);
    TweenLite::killTweenOf(mArea2);
    mArea1->setPosition(place.x1, mArea1->getPositionY());
    mArea2->setPosition(place.x2, mArea2->getPositionY());
    mArea1->setOpacity(place.opacity);
    mArea2->setOpacity(place.opacity);
    mShrinkSign->setRotation(place.signRotation);
    // Unfolded, the buttons show their own red points. Folded, they cannot be seen, so the sign
    // carries one for all of them.
    if (normal) {
        ThingTipIcon::hide(mShrinkSign);
    } else {
        updateShrinkRedPoint();
    }
    // Stored so that the next tap on the fold button and the next `applyFold` start from what is
    // on screen.
    hud.setLeftMainIconShrinkState(state);
}

void MainLeftTopIcon::onShrinkChange() { applyFold(true, false); }

void MainLeftTopIcon::applyFold(bool animated, bool) {
    // The state is read from the manager, so a tap, an event and the closing of the view all end
    // at the same place.
    const Shrink state = app().modules().get<MainUIManager>().getLeftMainIconShrinkState();
    const FoldPlace place = foldPlace(state, mBase1, mBase2, true);
    TweenLite::killTweenOf(mArea1);
    TweenLite::killTweenOf(mArea2);
    mShrinkSign->setRotation(place.signRotation);
    if (!animated) {
        mArea1->setPosition(place.x1, mArea1->getPositionY());
        mArea2->setPosition(place.x2, mArea2->getPositionY());
        mArea1->setOpacity(place.opacity);
        mArea2->setOpacity(place.opacity);
    } else {
        // Tweened from the other end's opacity.
        mArea1->setOpacity(1 - place.opacity);
        mArea2->setOpacity(1 - place.opacity);
        // Only the opacity is set back to the other end; the position runs on from wherever the
        // area stands, so a fold reversed halfway does not jump. Each area needs its own options,
        // since the targets differ and the options are moved into the call.
        TweenOptions o1;
        o1.x = place.x1;
        o1.alpha = place.opacity;
        TweenLite::to(mArea1, kFoldTime, std::move(o1));
        TweenOptions o2;
        o2.x = place.x2;
        o2.alpha = place.opacity;
        TweenLite::to(mArea2, kFoldTime, std::move(o2));
    }
    if (state == Shrink::Extend) {
        ThingTipIcon::hide(mShrinkSign);
    } else {
        updateShrinkRedPoint();
    }
}

void MainLeftTopIcon::updateShrinkRedPoint() {
    const MainMenuManager& menu = app().modules().get<MainMenuManager>();
    // One waiting item is enough, so the search ends at the first hit.
    for (int64_t id : MainUIConst::LeftItemModuleIdList) {
        if (menu.getMainMenuRedPointState(id)) {
            app().modules().get<DebugManager>().addLog(DebugManager::DebugLogType::ShrinkState,
                                                       "------------------checkShrinkBtnRedPoint  funID=" +
                                                           std::to_string(id));
            redPoint(mShrinkSign, true);
            return;
        }
    }
    // Reached when no listed item is waiting; it clears a point left from an earlier check.
    redPoint(mShrinkSign, false);
}

void MainLeftTopIcon::onShowDownload() { getWidget("btnDownload")->setVisible(true); }

void MainLeftTopIcon::onHideDownload() { getWidget("btnDownload")->setVisible(false); }

// The guide's hooks.

void MainLeftTopIcon::onGuidePlaceBoss() {
    if (app().modules().get<GuideManager>().getCurrentGuideStepId() == GuideConst::GuideStep::One) {
        mGuide->check();
    }
}

void MainLeftTopIcon::onGuideTimeDream() {
    // Inside the time-dreamland scene the guide to its entrance is not needed.
    if (app().modules().get<SceneTypeManager>().isInTimeDreamlandScene()) {
        return;
    }
    GuideManager& guide = app().modules().get<GuideManager>();
    if (guide.getCurrentGuideStepId() != GuideConst::GuideStep::One) {
        return;
    }
    const int64_t tid = guide.getCurrentGuideTid();
    // The guide built in `configUI` knows only the first time-dreamland guide, and `check` serves
    // the rest of the cases. The second and third go on below and open a window instead.
    if (tid != GuideConst::GuideType::TimeDreamlandDup2 && tid != GuideConst::GuideType::TimeDreamlandDup3) {
        mGuide->check();
        return;
    }
    // The later time-dreamland guides start in the window their first step names.
    const GuideManager::Row row = guide.getGuideBaseDicByGuideTid(tid);
    // Needs a configured row that asks for the menu to open and has more than one step.
    if (!row || !row->getAutoOpenMenu() || row->getGuideStepCount() <= 1) {
        return;
    }
    const cfg::View step = row->getGuideStep(GuideConst::GuideStep::One);
    // A missing step gives 0, which opens nothing, just as the menu's own id does.
    const int64_t function = step ? step.getInt("open_module") : 0;
    if (function != 0 && function != Fn::Menu) {
        app().modules().get<OpenLinkUtil>().open(function);
    }
}

void MainLeftTopIcon::guideTap(const engine::Widget::Ptr& widget) { mGuide->onTap(widget.get()); }

// Taps.

void MainLeftTopIcon::recharge() { playIconSound(kRechargeSound); }

// Chooses by widget name, for the table's buttons and the two bound by hand. A name without a
// branch does nothing.
void MainLeftTopIcon::onTap(std::string_view name) {
    auto& m = app().modules();
    GlobalEventSet& bus = app().globalEvents();
    OpenLinkUtil& link = m.get<OpenLinkUtil>();
    if (name == "btnRechange") {
        recharge();
        // The function opened need not be the one the button is registered under: this one is
        // registered as `Recharge`, and `btnPlaceBoss` as `PlaceBossGuide` but opens `PlaceBoss`.
        link.open(Fn::DailyLuxuryGift);
    } else if (name == "btnWelfare") {
        recharge();
        bus.dispatchEvent(Event::OPEN_WELFARE_VIEW, false, std::optional<int64_t>());
    } else if (name == "btnFirstRecharge") {
        recharge();
        bus.dispatchEvent(Event::OPEN_FIRST_RECHARGE_VIEW, std::optional<bool>());
        // Changes only the flag in the manager. The effect held here is dropped by
        // `updateFirstRechargeEffect`, which listens for the icon effect's change; the daily and
        // rebirth buttons work the same way.
        m.get<FirstRechargeManager>().setShowMainIconEffect(false);
    } else if (name == "btnDayFirstRecharge") {
        recharge();
        bus.dispatchEvent(Event::OPEN_DAY_FIRST_RECHARGE_VIEW, std::optional<int64_t>());
        m.get<TodayMoneyManager>().setShowMainIconEffect(false);
    } else if (name == "btnAlchemy") {
        recharge();
        link.open(Fn::PetAlchemy);
    } else if (name == "btnWarOrder") {
        recharge();
        link.open(Fn::WarOrder);
    } else if (name == "btnPlaceBoss") {
        // The guide hears of the tap before the window is opened.
        guideTap(getWidget(name));
        playIconSound(kBattleSound);
        link.open(Fn::PlaceBoss);
    } else if (name == "shrinkBtn") {
        MainUIManager& hud = m.get<MainUIManager>();
        // Flips the stored state and moves nothing here; the areas follow in `applyFold`.
        hud.setLeftMainIconShrinkState(hud.getLeftMainIconShrinkState() == Shrink::Extend ? Shrink::Shrink
                                                                                          : Shrink::Extend);
    } else if (name == "btnTimeDream") {
        guideTap(getWidget(name));
        link.open(Fn::TimeDreamlandDup);
    } else if (name == "btnSkyPreferential") {
        // Here the effect is removed directly, and the flag is set to true to mean seen, so
        // `updateSeenEffects` will not play it at the next opening. If no effect is held, the flag
        // is left alone.
        if (mSkyEffect) {
            UIEffectManager::disposeIfLive(mSkyEffect);
            m.get<SkyPreferentialManager>().setShowIconEffectState(true);
        }
        bus.dispatchEvent(Event::OPEN_SKY_PREFERENTIAL_VIEW);
    } else if (name == "btnTowerActivity") {
        if (mTowerEffect) {
            UIEffectManager::disposeIfLive(mTowerEffect);
            m.get<TowersActivityManager>().setShowIconEffectState(true);
        }
        bus.dispatchEvent(Event::OPEN_TOWER_ACTIVITY_VIEW, std::optional<int64_t>(1));
    } else if (name == "btnInvestment") {
        link.open(Fn::InvestmentActivity);
    } else if (name == "btnSevenActivity") {
        link.open(Fn::SevenActivity);
    } else if (name == "btnHoliDayActivity") {
        link.open(Fn::HoliDayActivity);
    } else if (name == "btnZhuanSheng") {
        recharge();
        bus.dispatchEvent(Event::OPEN_ZHUANSHENG_VIEW, std::optional<int64_t>());
        m.get<ZhuanshengManager>().setIsShowZhuanShengBtnEffect(false);
    } else if (name == "btnDownload") {
        bus.dispatchEvent(Event::MAIN_UI_CLICK, Fn::DownSubPackage);
    } else if (name == "btnSuperPet") {
        m.get<SuperPetController>().openPetCardPoolView();
    }
}
