/*
 * Turns presses on the skill, god, mount, jump, sprint, fly and auto-fight buttons into requests,
 * and keeps those buttons in step with the services behind them. A slot release travels through
 * the view's own USE_SKILL event to onUseSkillHandler, which checks it before raising the global
 * one. Cooldowns are drawn by dialPass, which a frame timer repeats only while something cools. It
 * reads records cached in each Dial, so code that reacts to changed records must call
 * forgetDialRecords first. Listeners, timers and effects taken while active are given back in
 * deactive, and dtor repeats most of that work.
 */
#include "game/mainui/view/sub/SkillHoldView.h"

#include <any>
#include <charconv>
#include <cmath>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/PlatformUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/cool/CoolEntry.h"
#include "game/cool/CoolManager.h"
#include "game/debug/model/DebugManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/fight/FightEvents.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/growShield/GrowShieldManager.h"
#include "core/common/TweenLite.h"
#include "core/utils/Color.h"
#include "engine/ui/StatePicture.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/AutoFightManager.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/scene/CameraController.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/URLManager.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/TaskManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/vo/ModuleOpenVo.h"
#include "game/soulcard/SoulCardEvents.h"
#include "game/soulcard/model/SouldCardManager.h"
#include "game/makeUp/model/MakeUpManager.h"
#include "game/makeUp/model/vo/MakeUpBaseVo.h"
#include "game/message/Message.h"
#include "game/role/model/RoleManager.h"
#include "core/utils/LanguageUtil.h"
#include "game/mainui/MainuiEvents.h"
#include "game/base/view/SkillBarParts.h"
#include "game/move/RoleMoveOperateManager.h"
#include "game/role/FlyController.h"
#include "game/scene/LivethingConst.h"
#include "game/common/model/MainUIManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/skill/SkillConst.h"
#include "game/skill/SkillEvents.h"
#include "game/skill/model/SkillManager.h"

namespace {

// The four slot dials run from 0 to 600. setFraction scales by the bar's own maximum, so a
// fraction of 0.25 becomes 150 here.
constexpr double kSlotDialMax = 600;
// The refusals of a slot's request.
constexpr int64_t kLockedActiveText = 3013;
constexpr int64_t kLockedText = 223;
constexpr int64_t kSkillHoldViewCannotUseText = 24008;
constexpr int64_t kMakeUpText = 255;
// A god button pressed before its function opens, and the unlock level after it.
constexpr int64_t kArmorNotOpenText = 2960;
constexpr int64_t kShieldNotOpenText = 2961;
constexpr int64_t kUnlockLevelText = 2962;
// The mount button without a mount, and the sprint button short of endurance.
constexpr int64_t kNoHorseText = 252;
constexpr int64_t kNoEnduranceText = 10477;
// A floor beside the role's own endurance limit; onQuickMoveBtnClickHandler asks for both.
constexpr int64_t kLeastSprintEndurance = 5;
constexpr double kCameraHeightStep = 50;
constexpr const char* kHorseUpIcon = "main.SkillHoldHorseUpBtn.png";
constexpr const char* kHorseDownIcon = "main.SkillHoldHorseDownBtn.png";
constexpr const char* kFlyUpIcon = "main.FlyUpBtn.png";
constexpr const char* kFlyIcon = "main.FlyBtn.png";
constexpr const char* kPipCharged = "main.jumpEnergy1.png";
constexpr const char* kPipEmpty = "main.jumpEnergy2.png";

using SkillBarParts::centre;
using SkillBarParts::child;

// By reference to the widget's own pointer: a converted copy would cost two atomic counts a
// call, every frame.
template <class W>
void setVisibleIfChanged(const std::shared_ptr<W>& w, bool visible) {
    // A null widget is skipped, and the setter is called only on a real change because passGod
    // comes here on each frame of a cooldown.
    if (w && w->isVisible() != visible) {
        w->setVisible(visible);
    }
}

// Fill fractions 0 to 1 of a dial or bar; a fraction outside them (a record that is not yet
// or no longer current) stands at its edge.
void setFraction(const std::shared_ptr<engine::ProgressBar>& bar, double f) {
    // The negated test also lets NaN in. NaN < 0 is false, so NaN becomes 1 and shows a full bar,
    // while -0.2 becomes 0.
    if (!(f >= 0)) {
        f = f < 0 ? 0 : 1;
    }
    f = std::min(f, 1.0);
    const double value = f * bar->getMaxValue();
    // Dials are refreshed each frame, so an unchanged value is not written again.
    if (bar->getValue() != value) {
        bar->setValue(value);
    }
}

void setX(const engine::Widget::Ptr& w, double x) { w->setPosition(x, w->getPositionY()); }

} // namespace

// Caches the widgets, gives the buttons the index that the touch handlers read back, and builds
// the dials. bindAllEvents walks mBtnSkillList and binds mQuickMoveBar, so this has to run before
// it.
void SkillHoldView::configUI() {
    mShowArea = getWidget("showArea");
    mSkillArea = getWidget("skillArea");
    mBtnGeneralAttack = getWidget("btnGeneralAttack");
    mBtnHorse = getWidget("btnHorse");
    mBtnSkill5 = getWidget("btnSkill5");
    mBtnSkill6 = getWidget("btnSkill6");
    mBtnSkill7 = getWidget("btnSkill7");
    mImgGodBg1 = getWidget("imgGodBg1");
    mImgGodBg2 = getWidget("imgGodBg2");
    mBtnRuneBag = getWidget("btnRuneBag");
    mBtnFlyBtn = getWidget("btnFlyBtn");
    mImgPetBtnBg = getWidget("imgPetBtnBg");
    mCampFireCameraArea = getWidget("campFireCameraArea");
    mQuickMoveBtn = getWidget("quickMove");
    mImgCancel = getWidget("imgCancel");
    mBtnExchangeTarget = getWidget("btnExchangeTarget");
    mBtnJump = getWidget("btnJump");
    mImgAutoFight = getWidget("imgAutoFight");
    mBtnAutoFight = getWidget("btnAutoFight");

    mBtnGeneralAttack->setParam("index", int64_t(SkillConst::SkillPos::Normal));
    mBtnGeneralAttack->setParam("audio_enable", int64_t(0));
    for (int i = 1; i <= 4; ++i) {
        auto button = getWidget("btnSkill" + std::to_string(i));
        // The button number and the shortcut position differ by one: btnSkill1 holds position 2
        // and btnSkill4 holds position 5. mBtnSkillList is keyed by position, while mSlotDials
        // counts from 0, so btnSkill1 owns dial 0 with pos 2.
        button->setParam("index", int64_t(i + 1));
        auto cd = child<engine::ProgressBar>(button, "imgCdIcon");
        cd->setMaxValue(kSlotDialMax);
        // A full dial is the ready state, the same picture passSlot draws when nothing is cooling.
        cd->setValue(kSlotDialMax);
        auto label = child<engine::Label>(button, "labCdTime");
        label->setVisible(false);
        button->setParam("audio_enable", int64_t(0));
        button->setParam("effect_enable", int64_t(0));
        mBtnSkillList[i + 1] = button;
        mSlotDials[size_t(i - 1)] = Dial{button, cd, nullptr, label};
        mSlotDials[size_t(i - 1)].pos = i + 1;
    }
    for (const auto& god : {mBtnSkill5, mBtnSkill6, mBtnSkill7}) {
        god->setParam("audio_enable", int64_t(0));
    }
    auto godDial = [](const engine::Widget::Ptr& b, bool withBar) {
        return Dial{b, child<engine::ProgressBar>(b, "imgCdIcon"),
                    withBar ? child<engine::ProgressBar>(b, "barTime") : nullptr, child<engine::Label>(b, "labCdTime")};
    };
    mArmorDial = godDial(mBtnSkill5, true);
    mShieldDial = godDial(mBtnSkill6, true);
    // The boss dial gets no duration bar, since passSlot draws it and touches only the dial and
    // the label.
    mBossDial = godDial(mBtnSkill7, false);
    for (Dial* d : {&mArmorDial, &mShieldDial, &mBossDial}) {
        // These labels keep the visibility the layout gave them, so the flag is read from the
        // widget. showLabel and hideLabel trust the flag; if it were wrongly false, hideLabel
        // would leave a visible label standing.
        d->labelShown = d->label->isVisible();
    }
    // The home positions are kept because showGrowArmorAndShieldSkillBg moves button 5 onto the
    // place of button 6 and back.
    mBtnSkillPoX5 = mBtnSkill5->getPositionX();
    mBtnSkillPoX6 = mBtnSkill6->getPositionX();
    mBtnSkill7->setVisible(false);
    mImgCancel->setVisible(false);

    mQuickMoveBar = child<engine::ProgressBar>(mQuickMoveBtn, "barTime");
    mBtnJump->setParam("index", int64_t(SkillConst::SkillPos::Skill_6));
    auto& hud = app().modules().get<MainUIManager>();
    hud.registerMainUIItem(ModuleOpenConst::FunctionId::Jump, mBtnJump);
    hud.registerMainUIItem(ModuleOpenConst::FunctionId::Sprint, mQuickMoveBtn);

    const bool win32 = PlatformUtil::isWin32();
    getWidget("btnUp")->setVisible(win32);
    getWidget("btnDown")->setVisible(win32);

    auto* parent = mBtnHorse->getParent();
    // The button's position is relative to its parent, so the parent converts it to screen
    // coordinates. Without a parent the raw position is used.
    hud.setHorseIconGemPos(parent ? parent->convertToScreen(mBtnHorse->getPosition()) : mBtnHorse->getPosition());
}

void SkillHoldView::active(const ViewArgs& args) {
    View::active(args);
    auto& m = app().modules();
    // The services are looked up once here so that the per-frame pass need not do it. This must
    // precede onSkillCoolHandler below, whose dialPass dereferences these pointers. The debug
    // manager comes from find and may be null, which passClock allows for.
    mPass = PassServices{&m.get<CoolManager>(), m.find<DebugManager>(), &m.get<GrowShieldManager>(),
                         &m.get<GrowArmorManager>(), &app().game()};
    addViewEventListener();
    addServiceListeners();
    getWidget("btnGm")->setVisible(gmAllowed());
    // The listeners report only changes from now on, so the calls from here down read the current
    // state once and draw it.
    setSkillData();
    onSkillCoolHandler();
    onMoveModeChangeHandler();
    // Passing true marks a first drawing: pips appear charged or empty without the effects for
    // newly gained jumps.
    showJumpBtnState(true);
    updateGrowArmorAndShieldSkill();
    onAutoFightStateChangeHandler();
    onFlyAreaStateChangeHandler();
    checkJumpAndMoveVisible();
    onShowOrHideCallBtnHandler();
    checkPetModuleBtnShowState();
    setHorseState();
    checkGuide();
    checkShowRuneBagItem();
    // Without animation, because the view is only now appearing and there is no earlier layout to
    // slide from.
    checkShowCameraOpt(false);
    // Has to follow checkShowCameraOpt. That call kills the tweens of mSkillArea, including the
    // slide onFlyAreaStateChangeHandler started a few lines earlier, so the slide is started again
    // here.
    showFlyState();
    showFlyBtnState();
}

bool SkillHoldView::deactive() {
    const bool done = View::deactive();
    // The dials hold plain pointers into the cooldown service. Once the listeners are gone nothing
    // would tell the view that a record went away, so the pointers are dropped now.
    forgetDialRecords();
    removeViewEventListener();
    clearDelayShowSkillRangleCallBack();
    removeServiceListeners();
    disposeActiveEffects();
    // The tweens are stopped so that they do not go on moving or fading the two areas after
    // closing.
    TweenLite::killTweenOf(mSkillArea);
    TweenLite::killTweenOf(mCampFireCameraArea);
    killCanUseArmorEffect();
    killCanUseShieldEffect();
    // A guide left unfinished must not be advanced by the first armour click after the view is
    // opened again.
    mGuideGrowArmor = false;
    killSkillTimer();
    killJumpReady();
    disposeMovementEffects();
    return done;
}

// Repeats the cleanup for a view destroyed without a deactive. After a normal close the timer ids
// are 0 and mServiceListening is false, so those steps do nothing the second time.
void SkillHoldView::dtor() {
    clearDelayShowSkillRangleCallBack();
    removeServiceListeners();
    disposeActiveEffects();
    killCanUseArmorEffect();
    killCanUseShieldEffect();
    killSkillTimer();
    killJumpReady();
    disposeMovementEffects();
    View::dtor();
}

void SkillHoldView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&SkillHoldView::onSkillShortcutUpdateHandler>(Event::SKILL_SHORTCUT_UPDATE);
    addGlobalEventHandler<&SkillHoldView::onSkillShortcutUpdateHandler>(Event::SKILL_LIST_UPDATE);
    addGlobalEventHandler<&SkillHoldView::onSkillShortcutItemUpdateHandler>(Event::SKILL_SHORTCUT_ITEM_UPDATE);
    addGlobalEventHandler<&SkillHoldView::onShowFirstActiveSkillEffectHandler>(Event::ACTIVE_NEW_SKILL_EFFECT);
    addGlobalEventHandler<&SkillHoldView::onPlayMainUISkillEffectHandler>(Event::PLAY_MAIN_UI_SKILL_EFFECT);
    addGlobalEventHandler<&SkillHoldView::onShowOrHideCallBtnHandler>(Event::SHOW_SOULDBOSS_BTN);
    addGlobalEventHandler<&SkillHoldView::onGuideGrowArmorHandler>(Event::GUIDE_GROWARMOR);
    addGlobalEventHandler<&SkillHoldView::onStartRidePetGuidetHandler>(Event::START_RIDE_PET_GUIDE);
    addGlobalEventHandler<&SkillHoldView::onGuideQuickMoveHandler>(Event::GUIDE_EVENT_QUICKMOVE);
    addGlobalEventHandler<&SkillHoldView::onGuideRidingHorseHandler>(Event::GUIDE_EVENT_RIDINGHORSE);
    addGlobalEventHandler<&SkillHoldView::onGuideEndHandler>(Event::GUIDE_MODULE_END);
}

void SkillHoldView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&SkillHoldView::onTouchBeganGeneralAttack>(mBtnGeneralAttack, "TouchBegan");
    bindEvent<&SkillHoldView::onTouchEndGeneralAttack>(mBtnGeneralAttack, "TouchEnded");
    // Sliding off a button counts as a release, here and for the slots below: the range display
    // goes away and the skill is still asked for.
    bindEvent<&SkillHoldView::onTouchEndGeneralAttack>(mBtnGeneralAttack, "TouchLeaved");
    for (const auto& [pos, button] : mBtnSkillList) {
        bindEvent<&SkillHoldView::onTouchBeganSkillHandler>(button, "TouchBegan");
        bindEvent<&SkillHoldView::onTouchMoveSkillHandler>(button, "TouchMoved");
        bindEvent<&SkillHoldView::onTouchEndSkillHandler>(button, "TouchEnded");
        bindEvent<&SkillHoldView::onTouchEndSkillHandler>(button, "TouchLeaved");
    }
    bindEvent<&SkillHoldView::onClickedGMHandler>(getWidget("btnGm"), "Clicked");
    bindEvent<&SkillHoldView::onClickedGodArmorTakeHandler>(mBtnSkill5, "Clicked");
    bindEvent<&SkillHoldView::onClickedGodShieldHandler>(mBtnSkill6, "Clicked");
    bindEvent<&SkillHoldView::onClickSummonBossHandler>(mBtnSkill7, "Clicked");
    bindEvent<&SkillHoldView::onClickedCameraUpHandler>(getWidget("btnUp"), "Clicked");
    bindEvent<&SkillHoldView::onClickedCameraDownHandler>(getWidget("btnDown"), "Clicked");
    bindEvent<&SkillHoldView::onClickedHorseBtnHandler>(mBtnHorse, "Clicked");
    bindEvent<&SkillHoldView::onClickExchangeTargetBtnHandler>(mBtnExchangeTarget, "Clicked");
    bindEvent<&SkillHoldView::onClickJumpBtnHandler>(mBtnJump, "Clicked");
    bindEvent<&SkillHoldView::onQuickMoveBtnClickHandler>(mQuickMoveBtn, "Clicked");
    // The sprint bar reports its own value changes, so its colour follows the running animation
    // without a timer in this view.
    bindEvent<&SkillHoldView::onMoveBarTimeChangeHandler>(mQuickMoveBar, "ValueChanged");
    bindEvent<&SkillHoldView::onClickJoyStickHandler>(mBtnAutoFight, "Clicked");
    bindEvent<&SkillHoldView::onRunBagBtnClickHandler>(mBtnRuneBag, "Clicked");
    bindEvent<&SkillHoldView::onFlyBtnClickHandler>(mBtnFlyBtn, "Clicked");
    // The buttons are campFireCameraBtn_0 to campFireCameraBtn_3, and the handler reads the number
    // back from the name, so the names must keep this form.
    for (int i = 0; i < 4; ++i) {
        bindEvent<&SkillHoldView::onClickCameraOptBtnHandler>(getWidget("campFireCameraBtn_" + std::to_string(i)),
                                                              "Clicked");
    }
}

// Either a GM account or the SHOW_GM setting is enough. The debug manager may be absent, in which
// case the setting alone decides.
bool SkillHoldView::gmAllowed() {
    const auto* debug = app().modules().find<DebugManager>();
    return (debug && debug->isGm) || app().config().SHOW_GM;
}

void SkillHoldView::onClickedGMHandler() {
    // The layout's button alone is no right to the debug tools.
    if (!gmAllowed()) {
        return;
    }
    app().globalEvents().dispatchEvent(Event::DEBUG_OPEN_DEBUG_VIEW);
}

// These events stay inside the view. The touch handlers raise them with a slot index, and the
// handlers bound here turn that index into a skill and raise the global events.
void SkillHoldView::addViewEventListener() {
    using E = SkillHoldManager::LocalEvent;
    addEventListener<&SkillHoldView::onUseSkillHandler>(E::USE_SKILL, this);
    addEventListener<&SkillHoldView::onShowSkillAreaHandler>(E::SHOW_SKILL_CALC_AREA, this);
    addEventListener<&SkillHoldView::onHideSkillAreaHandler>(E::HIDE_SKILL_CALC_AREA, this);
}

void SkillHoldView::removeViewEventListener() {
    using E = SkillHoldManager::LocalEvent;
    removeEventListener<&SkillHoldView::onUseSkillHandler>(E::USE_SKILL, this);
    removeEventListener<&SkillHoldView::onShowSkillAreaHandler>(E::SHOW_SKILL_CALC_AREA, this);
    removeEventListener<&SkillHoldView::onHideSkillAreaHandler>(E::HIDE_SKILL_CALC_AREA, this);
}

// An id of 0 means that no hold is pending, so this may be called at any time, including twice in
// a row.
void SkillHoldView::clearDelayShowSkillRangleCallBack() {
    if (mDelayShowSkillRangleIndex != 0) {
        app().game().timer().stopDelayCallback(mDelayShowSkillRangleIndex);
        mDelayShowSkillRangleIndex = 0;
    }
}

void SkillHoldView::showSkillRangle(int index) {
    // The delay has just fired, so its id no longer names anything that could be stopped.
    mDelayShowSkillRangleIndex = 0;
    dispatchEvent(SkillHoldManager::LocalEvent::SHOW_SKILL_CALC_AREA, SkillHoldManager::SkillIndex{index});
}

// Starts the hold: after half a second without a release the skill's range is shown. A new press
// first cancels the pending one, so a single delay exists across all the buttons and the latest
// press wins.
void SkillHoldView::pressed(const engine::WidgetEvent& e) {
    clearDelayShowSkillRangleCallBack();
    const int index = int(e.sender ? e.sender->getParamInt("index") : 0);
    // Only the index is captured, not the event, because the callback runs long after the event
    // has been handled.
    mDelayShowSkillRangleIndex = app().game().timer().delayCallback(
        0.5, [this, index] { showSkillRangle(index); }, this);
}

void SkillHoldView::onTouchBeganGeneralAttack(const engine::WidgetEvent& e) { pressed(e); }

void SkillHoldView::onTouchBeganSkillHandler(const engine::WidgetEvent& e) { pressed(e); }

void SkillHoldView::onTouchEndGeneralAttack(const engine::WidgetEvent& e) {
    const int index = int(e.sender ? e.sender->getParamInt("index") : 0);
    // The normal attack is asked for on every release, cooling or not.
    dispatchEvent(SkillHoldManager::LocalEvent::USE_SKILL, SkillHoldManager::SkillIndex{index});
    // Stops a hold that has not reached half a second and hides the range if it had. The hide
    // event is raised in both cases, without asking whether anything was shown.
    clearDelayShowSkillRangleCallBack();
    dispatchEvent(SkillHoldManager::LocalEvent::HIDE_SKILL_CALC_AREA);
}

// The hold and the range are cleared before the checks, so they go away even when the release
// leads to no cast. Unlike the normal attack, a slot whose skill is still cooling drops the
// release without a message.
void SkillHoldView::onTouchEndSkillHandler(const engine::WidgetEvent& e) {
    clearDelayShowSkillRangleCallBack();
    dispatchEvent(SkillHoldManager::LocalEvent::HIDE_SKILL_CALC_AREA);
    if (!e.sender) {
        return;
    }
    // The highlight of a newly activated skill ends with the first touch, even if that touch casts
    // nothing.
    cleartActiveSKillEffect(e.sender);
    const int index = int(e.sender->getParamInt("index"));
    if (coolingRecord(service<SkillManager>().getSkillIdByPos(index)) != nullptr) {
        return;
    }
    dispatchEvent(SkillHoldManager::LocalEvent::USE_SKILL, SkillHoldManager::SkillIndex{index});
}

// Takes a request through its refusals in order: the slot's lock, the role's ability to use the
// skill, then the make-up. The first refusal shows its text and ends the request, so a locked
// skill never reports the make-up. An empty position is ignored without a message.
void SkillHoldView::onUseSkillHandler(const SkillHoldManager::SkillIndex& param) {
    const int index = int(param.index);
    const ShortCutVo* s = service<SkillManager>().getShortCutVoByPos(index);
    if (s == nullptr) {
        return;
    }
    auto& message = app().modules().get<Message>();
    if (s->getIsLock()) {
        const SkillVo* skill = service<SkillManager>().getSkillVoById(s->getTid());
        // A locked skill that is marked active has its own text. A skill without a record gets the
        // general one.
        message.show(LanguageUtil::getLanguage(skill && skill->getActive() ? kLockedActiveText : kLockedText));
        return;
    }
    auto& roles = app().modules().get<RoleManager>();
    if (!roles.getCanUseSkill(s->getTid())) {
        message.show(LanguageUtil::getLanguage(kSkillHoldViewCannotUseText));
        return;
    }
    const int64_t makeUp = roles.getRoleBaseVo().getMakeUpID();
    // Id 0 means that no make-up is worn. A make-up without a configuration row does not block the
    // skill; only a row whose getGatherAble is false does.
    if (makeUp != 0) {
        const MakeUpBaseVo* row = app().modules().get<MakeUpManager>().getMakeUpBaseVo(makeUp);
        if (row != nullptr && !row->getGatherAble()) {
            message.show(LanguageUtil::getLanguage(kMakeUpText));
            return;
        }
    }
    // The global event carries the skill id as well as the slot position, so its receivers need
    // not look up the shortcut again.
    app().globalEvents().dispatchEvent(Event::USE_SKILL,
                                       std::optional<Event::UseSkillRecord>(Event::UseSkillRecord{s->getTid(), index}));
}

void SkillHoldView::onShowSkillAreaHandler(const SkillHoldManager::SkillIndex& param) {
    const int index = int(param.index);
    app().globalEvents().dispatchEvent(Event::SHOW_SKILL_CALC_AREA,
                                       Event::SkillCalcAreaRecord{service<SkillManager>().getSkillIdByPos(index), index});
}

void SkillHoldView::onHideSkillAreaHandler() { app().globalEvents().dispatchEvent(Event::HIDE_SKILL_CALC_AREA); }

void SkillHoldView::addServiceListeners() {
    // A second call would otherwise register each handler twice. Every listener added below needs
    // its counterpart in removeServiceListeners, with the same event and the same handler.
    if (mServiceListening) {
        return;
    }
    auto& m = app().modules();
    service<CoolManager>().addEventListener<&SkillHoldView::onSkillCoolStart>(CoolManager::LocalEvent::COOL_SKILL_START, this);
    service<CoolManager>().addEventListener<&SkillHoldView::onSkillCoolEndHandler>(CoolManager::LocalEvent::COOL_SKILL_END, this);
    auto& unlock = m.get<ModuleOpenManager>();
    unlock.addEventListener<&SkillHoldView::onModuleListUpdate>(ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE,
                                                                this);
    unlock.addEventListener<&SkillHoldView::onModuleListAdd>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    auto& shield = m.get<GrowShieldManager>();
    shield.addEventListener<&SkillHoldView::onUpdateStepHandler>(
        GrowShieldManager::LocalEvent::UPDATE_ACTIVE_NEW_GROW_SHIELD, this);
    shield.addEventListener<&SkillHoldView::onUpdateStepHandler>(GrowShieldManager::LocalEvent::INIT_SHIELD_INFO, this);
    // A second pair of handlers on the same two events. The pair above serves the armour and
    // shield buttons; onModuleListAddHandler here serves sprint, jump and the mount group.
    unlock.addEventListener<&SkillHoldView::onModuleListUpdateHandler>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    unlock.addEventListener<&SkillHoldView::onModuleListAddHandler>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                    this);
    m.get<AutoFightManager>().addEventListener<&SkillHoldView::onAutoFightChange>(
        AutoFightManager::LocalEvent::AUTO_FIGHT_STATE_CHANGE, this);
    auto& dance = m.get<CampfireDanceManager>();
    dance.addEventListener<&SkillHoldView::onEnterDanceHandler>(CampfireDanceManager::LocalEvent::ROLE_DANCE_WAIT, this);
    dance.addEventListener<&SkillHoldView::onEnterDanceHandler>(CampfireDanceManager::LocalEvent::ROLE_DANCE_START,
                                                                this);
    dance.addEventListener<&SkillHoldView::onExitDanceHandler>(CampfireDanceManager::LocalEvent::ROLE_DANCE_EXIT, this);
    auto& roles = m.get<RoleManager>();
    // The role's listeners sit on two separate objects, the base record and the role record.
    // Removal has to fetch both again from RoleManager.
    RoleBaseVo& base = roles.getRoleBaseVo();
    base.addEventListener<&SkillHoldView::onHorseStateChangeHandler>(LivethingVoEvent::HORSE_STATE_CHANGE, this);
    base.addEventListener<&SkillHoldView::onFlyAreaStateChangeHandler>(LivethingVoEvent::FLYING_STATE_CHANGE, this);
    base.addEventListener<&SkillHoldView::onMoveModeChangeHandler>(LivethingVoEvent::MOVE_MODE_CHANGE, this);
    base.addEventListener<&SkillHoldView::onLevelChangeHandler>(LivethingVoEvent::LEVEL_CHANGE, this);
    base.addEventListener<&SkillHoldView::onStateChangeHandler>(LivethingVoEvent::MAKE_UP_CHANGE, this);
    RoleVo& vo = roles.getRoleVo();
    vo.addEventListener<&SkillHoldView::onEnduranceValueHandler>(RoleVo::LocalEvent::CHANGE_ENDURANCE_VAL, this);
    vo.addEventListener<&SkillHoldView::onMaxEnduranceValueHandler>(RoleVo::LocalEvent::CHANGE_ENDURANCE_VAL_MAX, this);
    vo.addEventListener<&SkillHoldView::onJumpDodgeValueHandler>(RoleVo::LocalEvent::CHANGE_JUMP_DODGE_VAL, this);
    vo.addEventListener<&SkillHoldView::onMaxJumpDodgeValueHandler>(RoleVo::LocalEvent::CHANGE_JUMP_DODGE_VAL_MAX,
                                                                    this);
    mServiceListening = true;
}

void SkillHoldView::removeServiceListeners() {
    if (!mServiceListening) {
        return;
    }
    // At shutdown the services may already be gone; their listeners went with them.
    auto& m = app().modules();
    if (auto* cool = m.find<CoolManager>()) {
        cool->removeEventListener<&SkillHoldView::onSkillCoolStart>(CoolManager::LocalEvent::COOL_SKILL_START, this);
        cool->removeEventListener<&SkillHoldView::onSkillCoolEndHandler>(CoolManager::LocalEvent::COOL_SKILL_END, this);
    }
    if (auto* unlock = m.find<ModuleOpenManager>()) {
        unlock->removeEventListener<&SkillHoldView::onModuleListUpdate>(
            ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
        unlock->removeEventListener<&SkillHoldView::onModuleListAdd>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                     this);
    }
    if (auto* shield = m.find<GrowShieldManager>()) {
        shield->removeEventListener<&SkillHoldView::onUpdateStepHandler>(
            GrowShieldManager::LocalEvent::UPDATE_ACTIVE_NEW_GROW_SHIELD, this);
        shield->removeEventListener<&SkillHoldView::onUpdateStepHandler>(
            GrowShieldManager::LocalEvent::INIT_SHIELD_INFO, this);
    }
    if (auto* unlock = m.find<ModuleOpenManager>()) {
        unlock->removeEventListener<&SkillHoldView::onModuleListUpdateHandler>(
            ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
        unlock->removeEventListener<&SkillHoldView::onModuleListAddHandler>(
            ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    }
    if (auto* autoFight = m.find<AutoFightManager>()) {
        autoFight->removeEventListener<&SkillHoldView::onAutoFightChange>(
            AutoFightManager::LocalEvent::AUTO_FIGHT_STATE_CHANGE, this);
    }
    if (auto* dance = m.find<CampfireDanceManager>()) {
        dance->removeEventListener<&SkillHoldView::onEnterDanceHandler>(
            CampfireDanceManager::LocalEvent::ROLE_DANCE_WAIT, this);
        dance->removeEventListener<&SkillHoldView::onEnterDanceHandler>(
            CampfireDanceManager::LocalEvent::ROLE_DANCE_START, this);
        dance->removeEventListener<&SkillHoldView::onExitDanceHandler>(
            CampfireDanceManager::LocalEvent::ROLE_DANCE_EXIT, this);
    }
    if (auto* roles = m.find<RoleManager>()) {
        RoleBaseVo& base = roles->getRoleBaseVo();
        base.removeEventListener<&SkillHoldView::onHorseStateChangeHandler>(LivethingVoEvent::HORSE_STATE_CHANGE,
                                                                            this);
        base.removeEventListener<&SkillHoldView::onFlyAreaStateChangeHandler>(LivethingVoEvent::FLYING_STATE_CHANGE,
                                                                              this);
        base.removeEventListener<&SkillHoldView::onMoveModeChangeHandler>(LivethingVoEvent::MOVE_MODE_CHANGE, this);
        base.removeEventListener<&SkillHoldView::onLevelChangeHandler>(LivethingVoEvent::LEVEL_CHANGE, this);
        base.removeEventListener<&SkillHoldView::onStateChangeHandler>(LivethingVoEvent::MAKE_UP_CHANGE, this);
        RoleVo& vo = roles->getRoleVo();
        vo.removeEventListener<&SkillHoldView::onEnduranceValueHandler>(RoleVo::LocalEvent::CHANGE_ENDURANCE_VAL, this);
        vo.removeEventListener<&SkillHoldView::onMaxEnduranceValueHandler>(
            RoleVo::LocalEvent::CHANGE_ENDURANCE_VAL_MAX, this);
        vo.removeEventListener<&SkillHoldView::onJumpDodgeValueHandler>(RoleVo::LocalEvent::CHANGE_JUMP_DODGE_VAL,
                                                                        this);
        vo.removeEventListener<&SkillHoldView::onMaxJumpDodgeValueHandler>(
            RoleVo::LocalEvent::CHANGE_JUMP_DODGE_VAL_MAX, this);
    }
    // Clearing the flag lets the next active register again.
    mServiceListening = false;
}

void SkillHoldView::onModuleListUpdate() { updateGrowArmorAndShieldSkill(); }

void SkillHoldView::onModuleListAdd(const std::vector<int64_t>& list) { onModuleOpenHandler(list); }

void SkillHoldView::setSkillData() {
    // The slots may hold other skills after an update, so the cached cooldown records no longer
    // belong to them.
    forgetDialRecords();
    auto& sm = service<SkillManager>();
    const auto& list = sm.getShortCutList();
    // Each slot gets one of four looks. Without a shortcut only noArea shows; an unlocked skill
    // shows only hasArea; a locked but active skill shows both with the lock picture on top; a
    // locked inactive one shows noArea without the lock picture.
    for (const auto& [pos, button] : mBtnSkillList) {
        auto hasArea = child<engine::Widget>(button, "hasArea");
        auto noArea = child<engine::Widget>(button, "noArea");
        auto it = list.find(pos);
        if (it == list.end()) {
            hasArea->setVisible(false);
            noArea->setVisible(true);
            continue;
        }
        child<engine::Picture>(button, "imgSkillIcon")->loadTexture(URLManager::getSkillIconURL(it->second.getIcon()));
        const ShortCutVo* r = sm.getShortCutVoById(it->second.getTid());
        const SkillVo* skill = sm.getSkillVoById(it->second.getTid());
        auto lockBg = child<engine::Widget>(noArea, "imgLocakBg");
        // A shortcut that cannot be found by its skill id counts as unlocked.
        if (r == nullptr || !r->getIsLock()) {
            hasArea->setVisible(true);
            noArea->setVisible(false);
        } else if (skill != nullptr && skill->getActive()) {
            hasArea->setVisible(true);
            noArea->setVisible(true);
            lockBg->setVisible(true);
        } else {
            hasArea->setVisible(false);
            noArea->setVisible(true);
            lockBg->setVisible(false);
        }
    }
    const SkillVo* boss = sm.getSkillVoById(SkillConst::SKILL_ID_CALL_BOSS);
    const SkillBaseVo* bossBase = sm.getSkillBaseVoByTid(SkillConst::SKILL_ID_CALL_BOSS);
    // The boss icon is replaced only when the role has the skill and its base row exists.
    // Otherwise the picture already on the button stays.
    if (boss != nullptr && bossBase != nullptr) {
        child<engine::Picture>(mBtnSkill7, "imgSkillIcon")
            ->loadTexture(URLManager::getSkillIconURL(bossBase->getIcon()));
    }
}

void SkillHoldView::updateShortcutItem(int pos) {
    // Dropped before the checks below, so even a position without a slot button makes the next
    // pass look its records up again.
    forgetDialRecords();
    if (pos == int(SkillConst::SkillPos::Skill_6) || pos == int(SkillConst::SkillPos::Normal)) {
        return;
    }
    auto it = mBtnSkillList.find(pos);
    if (it == mBtnSkillList.end()) {
        return;
    }
    // Only the icon is refreshed here; the lock and the two areas are left as setSkillData set
    // them.
    auto icon = child<engine::Picture>(it->second, "imgSkillIcon");
    const ShortCutVo* s = service<SkillManager>().getShortCutVoByPos(pos);
    icon->loadTexture(s ? URLManager::getSkillIconURL(s->getIcon()) : std::string());
}

void SkillHoldView::onShowFirstActiveSkillEffectHandler(const std::vector<int>& positions) {
    for (int pos : positions) {
        auto it = mBtnSkillList.find(pos);
        if (it == mBtnSkillList.end()) {
            continue;
        }
        // A second activation replaces the first rather than stacking it.
        cleartActiveSKillEffect(it->second);
        auto effect = service<UIEffectManager>().play(kActiveSkillEffect, it->second);
        effect->setPosition(35, 35);
        effect->setScale(1.25, 1.25);
        // The button itself carries its effect, so cleartActiveSKillEffect needs nothing but the
        // button to find it and the view keeps no separate list.
        it->second->setParamObject(kEffectParam, effect);
    }
}

// Does nothing for a button without an effect, so callers need not ask first. It runs on a touch
// release, at the start of a cooldown, before a replacement effect and when the view closes.
void SkillHoldView::cleartActiveSKillEffect(const engine::Widget::Ptr& button) {
    auto effect = button->getParamObject<engine::Widget>(kEffectParam);
    if (effect == nullptr) {
        return;
    }
    UIEffectManager::disposeIfLive(effect);
    // The parameter goes too; otherwise the button would keep handing out a disposed effect.
    button->removeParam(kEffectParam);
}

void SkillHoldView::disposeActiveEffects() {
    for (const auto& [pos, button] : mBtnSkillList) {
        cleartActiveSKillEffect(button);
    }
}

void SkillHoldView::onPlayMainUISkillEffectHandler(int64_t skillId) {
    const auto& list = service<SkillManager>().getShortCutList();
    // Walks the positions upward from 1 and stops at the first missing one. With positions 1, 2
    // and 4 filled, the skill at 4 is not reached.
    for (int pos = 1;; ++pos) {
        auto it = list.find(pos);
        if (it == list.end()) {
            return;
        }
        if (it->second.getTid() != skillId) {
            continue;
        }
        // The slot buttons stand for HUD positions 2 to 5; a position without one is skipped.
        auto button = mBtnSkillList.find(int(it->second.getHudPosition()));
        if (button == mBtnSkillList.end()) {
            continue;
        }
        auto effect = service<UIEffectManager>().play(kCastEffect, button->second);
        centre(effect, button->second);
        // One effect per cast: the first matching position that has a button ends the search.
        return;
    }
}

CoolEntry* SkillHoldView::coolingRecord(int64_t skillId) { return SkillBarParts::coolingRecord(skillId); }

// Called each frame while a dial cools, but the text is built only when the whole second changes.
// The two cached fields stand for the widget's state, so the label must not be changed around
// them.
void SkillHoldView::showLabel(Dial& dial, int64_t seconds) {
    if (dial.shownSeconds != seconds) {
        dial.label->setText(std::to_string(seconds));
        dial.shownSeconds = seconds;
    }
    if (!dial.labelShown) {
        dial.label->setVisible(true);
        dial.labelShown = true;
    }
}

void SkillHoldView::hideLabel(Dial& dial) {
    if (dial.labelShown) {
        // shownSeconds is kept on purpose: the hidden label still holds that text, so showing the
        // same number again needs no new one.
        dial.label->setVisible(false);
        dial.labelShown = false;
    }
}

// The effect lives on one widget but is centred by another. Slots pass the button for both, while
// god buttons host it on their conEffect child.
void SkillHoldView::playReady(const engine::Widget::Ptr& on, const engine::Widget::Ptr& button) {
    auto effect = service<UIEffectManager>().play(kReadyEffect, on);
    centre(effect, button);
}

// The time is read once, so all dials of a pass are measured against the same moment. The cooldown
// check is off only when a debug manager exists and has switched CheckCD off.
SkillHoldView::PassClock SkillHoldView::passClock() {
    // The cooldown service's own test of a cooling skill, made once for the pass.
    return PassClock{*mPass.cool, mPass.game->getTimer(), !(mPass.debug && !mPass.debug->CheckCD),
                     mPass.shield->getLastTime(), mPass.armor->getLastTime()};
}

CoolEntry* SkillHoldView::PassClock::record(int64_t skillId) const {
    // Id 0 stands for an empty slot and has no record to look up.
    return skillId == 0 ? nullptr : cool.getCoolData(skillId);
}

bool SkillHoldView::PassClock::cooling(const CoolEntry* record) const {
    // The comparison is strict: a record whose endTime equals the current time has finished. With
    // the check switched off nothing counts as cooling.
    return record != nullptr && checkCd && record->endTime > now;
}

// Marks the dials as unresolved and leaves the old pointers in place; dialPass resolves a dial
// before reading its pointer again. Call it whenever cooldown records may have been made, replaced
// or removed, or when slots change their skill.
void SkillHoldView::forgetDialRecords() {
    for (Dial& d : mSlotDials) {
        d.resolved = false;
    }
    for (Dial* d : {&mArmorDial, &mShieldDial, &mBossDial}) {
        d->resolved = false;
    }
}

void SkillHoldView::resolve(Dial& dial, int64_t skillId, const PassClock& clock) {
    dial.skillId = skillId;
    dial.record = clock.record(skillId);
    // The reciprocal is computed once so that each frame only multiplies: a coolTime of 8000 ms
    // stores 0.000125. A value of 0 means that the record is missing or has no length.
    dial.invCoolTime = dial.record && dial.record->coolTime > 0 ? 1.0 / double(dial.record->coolTime) : 0;
    // No real duration is -1, so passGod works out the recharge factor afresh for this record.
    dial.rechargeFor = -1;
    dial.resolved = true;
}

// Draws one dial and returns whether it is still cooling. With a coolTime of 8000 and 2001 ms left
// the dial stands just under 0.75 and the label reads 3; at exactly 2000 ms it reads 2.
bool SkillHoldView::passSlot(Dial& dial, const PassClock& clock) {
    CoolEntry* record = dial.record;
    if (clock.cooling(record)) {
        // Above 0 while it cools; the label's whole seconds are rounded up.
        const int64_t r = record->endTime - clock.now;
        // A record without length has nothing to fill: it shows complete.
        setFraction(dial.cd, dial.invCoolTime > 0 ? 1.0 - double(r) * dial.invCoolTime : 1.0);
        showLabel(dial, (r + 999) / 1000);
        return true;
    }
    setFraction(dial.cd, 1);
    hideLabel(dial);
    // isEnd sits in the service's record and not in the dial, so the ready effect plays once per
    // cooldown even when the dial is resolved again in between.
    if (record != nullptr && !record->isEnd) {
        record->isEnd = true;
        playReady(dial.button, dial.button);
    }
    return false;
}

// A god skill's cooldown has two phases: first the bar drains over the skill's duration, then the
// dial fills over the rest. With a coolTime of 60000 and a duration of 10 s, 55000 ms left means
// 5000 passed, so the bar stands at 0.5 and the label reads 5. At 25000 left the dial shows 1 -
// 25000 / 50000 = 0.5 and the label reads 25.
bool SkillHoldView::passGod(Dial& dial, double lastSeconds, void (SkillHoldView::*glow)(), const PassClock& clock) {
    CoolEntry* record = dial.record;
    if (clock.cooling(record)) {
        const int64_t r = record->endTime - clock.now;
        const double d = lastSeconds * 1000.0;
        const double passed = double(record->coolTime - r);
        // Without a duration there is no duration phase to divide by.
        if (d > 0 && passed < d) {
            setVisibleIfChanged(dial.cd, false);
            setVisibleIfChanged(dial.bar, true);
            setFraction(dial.bar, 1.0 - passed / d);
            showLabel(dial, int64_t(std::ceil((d - passed) / 1000.0)));
        } else {
            setVisibleIfChanged(dial.cd, true);
            // The duration is read anew for each pass and may differ from the last one, so the
            // recharge factor is recomputed only when it does.
            if (dial.rechargeFor != d) {
                const double recharge = double(record->coolTime) - d;
                // A cooldown no longer than the duration has no recharge to show.
                dial.invRecharge = recharge > 0 ? 1.0 / recharge : 0;
                dial.rechargeFor = d;
            }
            setFraction(dial.cd, dial.invRecharge > 0 ? 1.0 - double(r) * dial.invRecharge : 1.0);
            setVisibleIfChanged(dial.bar, false);
            showLabel(dial, (r + 999) / 1000);
        }
        return true;
    }
    // When nothing cools the dial is put back and the bar hidden, whichever phase was drawn last.
    setVisibleIfChanged(dial.cd, true);
    setFraction(dial.cd, 1);
    hideLabel(dial);
    setVisibleIfChanged(dial.bar, false);
    if (record != nullptr && !record->isEnd) {
        record->isEnd = true;
        // Reached once per record, on the pass that first sees it ended. The glow that follows
        // checks its own conditions before it plays.
        playReady(child<engine::Widget>(dial.button, "conEffect"), dial.button);
        (this->*glow)();
    }
    return false;
}

void SkillHoldView::onTimerCallBackHandler() {
    // With nothing left cooling the frame timer is dropped; the next cooldown start brings it back
    // through onSkillCoolHandler.
    if (!dialPass()) {
        killSkillTimer();
    }
}

bool SkillHoldView::dialPass() {
    const PassClock clock = passClock();
    bool busy = false;
    for (Dial& dial : mSlotDials) {
        // Lookups happen only after forgetDialRecords; in other frames the cached pointer is used
        // directly.
        if (!dial.resolved) {
            resolve(dial, service<SkillManager>().getSkillIdByPos(dial.pos), clock);
        }
        // The call stands on the left of || so that it runs for each dial. The other way round,
        // one cooling dial would keep the later ones from being drawn.
        busy = passSlot(dial, clock) || busy;
    }
    // Slots find their skill by position, but these three buttons have fixed skill ids and are
    // resolved apart from them.
    for (auto [dial, id] : {std::pair{&mShieldDial, SkillConst::SKILL_ID_GOD_SHIELD},
                            std::pair{&mArmorDial, SkillConst::SKILL_ID_GOD_ARMOR_TAKE},
                            std::pair{&mBossDial, SkillConst::SKILL_ID_CALL_BOSS}}) {
        if (!dial->resolved) {
            resolve(*dial, id, clock);
        }
    }
    busy = passGod(mShieldDial, clock.shieldLast, &SkillHoldView::playCanUseShieldEffect, clock) || busy;
    busy = passGod(mArmorDial, clock.armorLast, &SkillHoldView::playCanUseArmorEffect, clock) || busy;
    // Summoning the boss has no duration phase, so it is drawn like an ordinary slot.
    busy = passSlot(mBossDial, clock) || busy;
    return busy;
}

void SkillHoldView::killSkillTimer() {
    if (mSkillTimer != 0) {
        app().game().timer().killFrameTimer(mSkillTimer);
        mSkillTimer = 0;
    }
}

void SkillHoldView::onSkillCoolHandler() {
    // The pass first: a timer made only to die in the same pass would outlive it by a frame.
    if (!dialPass()) {
        killSkillTimer();
    } else if (mSkillTimer == 0) {
        // Added only when none is running, so several skills cooling together share one frame
        // timer.
        mSkillTimer = app().game().timer().addFrameTimer<&SkillHoldView::onFrame>(this);
    }
}

void SkillHoldView::onSkillCoolStart(const CoolEntry& record, int64_t key) {
    // The dials may still point at an older record or at none, so they must look again before the
    // pass below decides whether a timer is needed.
    forgetDialRecords();
    onSkillCoolHandler();
    if (auto it = mBtnSkillList.find(int(key)); it != mBtnSkillList.end()) {
        cleartActiveSKillEffect(it->second);
    }
    checkArmorShieldEffect(record.skillId);
}

void SkillHoldView::onSkillCoolEndHandler(int64_t key) {
    // The record may be gone already (a cleared cooldown), or go right after this event.
    forgetDialRecords();
    // Draws the finished state at once, without waiting for the next frame, and stops the timer if
    // this was the last cooldown.
    onTimerCallBackHandler();
    // The pass just cached the pointers again. They are dropped a second time so that the next
    // frame does not read a record removed in the meantime.
    forgetDialRecords();
    checkArmorShieldEffect(key);
}

namespace {
GrowShieldManager& shields() { return app().modules().get<GrowShieldManager>(); }
bool skillHoldViewIsOpen(int64_t functionId) { return service<ModuleOpenManager>().getIsModuleOpenByTid(functionId); }

void useOnlyId(int64_t skillId) {
    // The god and boss buttons send a bare skill id without a slot position, so the lock and
    // make-up checks of onUseSkillHandler are not applied to them here.
    app().globalEvents().dispatchEvent(Event::SEND_USE_SKILL_ONLY_SKILL_ID, Event::UseSkillOnlyIdRecord{skillId, {}});
}

// A god button's icon and its two areas.
void showGod(const engine::Widget::Ptr& button, int64_t skillId) {
    button->setVisible(true);
    child<engine::Widget>(button, "hasArea")->setVisible(true);
    child<engine::Widget>(button, "noArea")->setVisible(false);
    // The skill id serves as the icon's name.
    auto icon = child<engine::Picture>(button, "imgSkillIcon");
    icon->loadTexture(URLManager::getSkillIconURL(std::to_string(skillId)));
    icon->fitToStyleSize();
}
} // namespace

// Brings both god buttons in line with what is open, then arranges them. The background comes last
// because it depends on how many of the two are open.
void SkillHoldView::updateGrowArmorAndShieldSkill() {
    if (skillHoldViewIsOpen(ModuleOpenConst::FunctionId::GrowArmor)) {
        showArmorSkill();
        // The armour glow has to be asked for here; showShieldSkill starts the shield's glow
        // itself.
        playCanUseArmorEffect();
    } else {
        mBtnSkill5->setVisible(false);
    }
    if (skillHoldViewIsOpen(ModuleOpenConst::FunctionId::GrowShield)) {
        showShieldSkill();
    } else {
        mBtnSkill6->setVisible(false);
    }
    showGrowArmorAndShieldSkillBg();
}

void SkillHoldView::onModuleOpenHandler(const std::vector<int64_t>& list) {
    // Only the ids in the list are looked at, and others than these two are passed over. The
    // background is redone after each match, because a second open function changes both the
    // picture and the armour's place.
    for (int64_t id : list) {
        if (id == ModuleOpenConst::FunctionId::GrowArmor) {
            showArmorSkill();
            showGrowArmorAndShieldSkillBg();
        } else if (id == ModuleOpenConst::FunctionId::GrowShield) {
            showShieldSkill();
            showGrowArmorAndShieldSkillBg();
        }
    }
}

void SkillHoldView::showArmorSkill() { showGod(mBtnSkill5, SkillConst::SKILL_ID_GOD_ARMOR_TAKE); }

void SkillHoldView::showShieldSkill() {
    showGod(mBtnSkill6, SkillConst::SKILL_ID_GOD_SHIELD);
    // The button can be open while no shield has been activated yet; the lock picture marks that
    // state, and a click then gets a text in place of the skill.
    child<engine::Widget>(mBtnSkill6, "imgSkillLock2")->setVisible(shields().getActivedShieldCount() == 0);
    playCanUseShieldEffect();
}

void SkillHoldView::showGrowArmorAndShieldSkillBg() {
    // Counts the open functions: 2 shows the wide arrangement, 1 the single background and 0
    // neither. With the shield alone n is also 1 and button 5 is moved too, which has no visible
    // effect while that button is hidden.
    const int n = int(skillHoldViewIsOpen(ModuleOpenConst::FunctionId::GrowArmor)) + int(skillHoldViewIsOpen(ModuleOpenConst::FunctionId::GrowShield));
    mImgGodBg2->setVisible(n == 2);
    mImgGodBg1->setVisible(n == 1);
    // With the armour alone it stands where the shield stands beside it.
    setX(mBtnSkill5, n == 1 ? mBtnSkillPoX6 : mBtnSkillPoX5);
}

// held refers to the member that owns the glow. The old glow is disposed before the new one is
// stored, so repeated calls leave a single glow on the button.
void SkillHoldView::playGlow(engine::Widget::Ptr& held, int64_t effectId, const engine::Widget::Ptr& button) {
    UIEffectManager::disposeIfLive(held);
    held = service<UIEffectManager>().play(effectId, child<engine::Widget>(button, "conEffect"));
    centre(held, button);
}

// Serves as a general refresh: it removes the glow while the skill cools and otherwise plays it
// anew. passGod also calls it when the armour's cooldown ends.
void SkillHoldView::playCanUseArmorEffect() {
    if (coolingRecord(SkillConst::SKILL_ID_GOD_ARMOR_TAKE) != nullptr) {
        killCanUseArmorEffect();
        return;
    }
    playGlow(mCanUseArmorEffect, kArmorGlowEffect, mBtnSkill5);
}

void SkillHoldView::killCanUseArmorEffect() { UIEffectManager::disposeIfLive(mCanUseArmorEffect); }

void SkillHoldView::playCanUseShieldEffect() {
    // The shield needs one condition more than the armour: without an activated shield there is
    // nothing to use, so there is no glow even when nothing cools.
    if (shields().getActivedShieldCount() == 0 || coolingRecord(SkillConst::SKILL_ID_GOD_SHIELD) != nullptr) {
        killCanUseShieldEffect();
        return;
    }
    playGlow(mCanUseShieldEffect, kShieldGlowEffect, mBtnSkill6);
}

void SkillHoldView::killCanUseShieldEffect() { UIEffectManager::disposeIfLive(mCanUseShieldEffect); }

// Both the start and the end of a cooldown lead here, so the current record decides and not the
// event. Ids other than the two god skills are ignored.
void SkillHoldView::checkArmorShieldEffect(int64_t id) {
    if (id == SkillConst::SKILL_ID_GOD_SHIELD) {
        if (coolingRecord(id) != nullptr) {
            killCanUseShieldEffect();
        } else {
            playCanUseShieldEffect();
        }
    } else if (id == SkillConst::SKILL_ID_GOD_ARMOR_TAKE) {
        if (coolingRecord(id) != nullptr) {
            killCanUseArmorEffect();
        } else {
            playCanUseArmorEffect();
        }
    }
}

void SkillHoldView::showNotOpen(int64_t functionId, int64_t text) {
    const ModuleOpenVo* row = service<ModuleOpenManager>().getModuleOpenTidCfgDic(functionId);
    // A function without a configuration row is reported with level 0.
    const int64_t level = row ? row->getOpenLevel() : 0;
    app().modules().get<Message>().show(LanguageUtil::getLanguage(text) +
                                        LanguageUtil::getLanguage(kUnlockLevelText, level));
}

void SkillHoldView::onClickedGodArmorTakeHandler() {
    // Only the first click after the guide pointed here moves it to step two. This comes before
    // the check for an open function, so the guide advances even when the click is then refused.
    if (mGuideGrowArmor) {
        mGuideGrowArmor = false;
        app().globalEvents().dispatchEvent(Event::GUIDE_MODULE_START, GuideConst::GuideType::GrowArmor,
                                           std::optional<int64_t>(GuideConst::GuideStep::Two));
    }
    if (!skillHoldViewIsOpen(ModuleOpenConst::FunctionId::GrowArmor)) {
        showNotOpen(ModuleOpenConst::FunctionId::GrowArmor, kArmorNotOpenText);
        return;
    }
    useOnlyId(SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
}

void SkillHoldView::onClickedGodShieldHandler() {
    if (!skillHoldViewIsOpen(ModuleOpenConst::FunctionId::GrowShield)) {
        showNotOpen(ModuleOpenConst::FunctionId::GrowShield, kShieldNotOpenText);
        return;
    }
    // Tested after the open check, so a player without the function is told about the unlock level
    // and not about a missing shield.
    if (shields().getActivedShieldCount() == 0) {
        app().modules().get<Message>().show(kNoShieldText);
        return;
    }
    useOnlyId(SkillConst::SKILL_ID_GOD_SHIELD);
}

void SkillHoldView::onClickSummonBossHandler() {
    // A click during the cooldown is dropped without a message.
    if (service<CoolManager>().isCoolSkill(SkillConst::SKILL_ID_CALL_BOSS)) {
        return;
    }
    useOnlyId(SkillConst::SKILL_ID_CALL_BOSS);
}

void SkillHoldView::onShowOrHideCallBtnHandler() {
    mBtnSkill7->setVisible(app().modules().get<SouldCardManager>().isShowBossBtn());
}

void SkillHoldView::onGuideGrowArmorHandler() {
    // While the armour cools the guide is not shown and the flag stays unset, so a later click
    // does not advance it.
    if (coolingRecord(SkillConst::SKILL_ID_GOD_ARMOR_TAKE) != nullptr) {
        return;
    }
    mGuideGrowArmor = true;
    app().modules().get<Guide>().showGuideView(mBtnSkill5, GuideConst::DirectionType::Right, false, true);
}

namespace {
GuideManager& guides() { return app().modules().get<GuideManager>(); }

void pointGuide(const engine::Widget::Ptr& at) {
    app().modules().get<Guide>().showGuideView(at, GuideConst::DirectionType::Right, false, true);
}

// The sprint bar's colour by its fill; the first row that holds.
const char* sprintColour(double p, double pmin) {
    // Tested first because pmin can lie above the fixed rows. With a pmin of 0.2 a fill of 0.18
    // takes this colour, although it would otherwise fall in the 0.25 row.
    if (p <= pmin) {
        return "#c7463f";
    }
    if (p <= 0.166) {
        return "#ff7e6b";
    }
    if (p <= 0.25) {
        return "#ffad6b";
    }
    if (p <= 0.35) {
        return "#ffdc6b";
    }
    if (p <= 0.85) {
        return "#97d4d3";
    }
    return "#6bd0ff";
}
} // namespace

// Swaps the skill buttons for the dance camera buttons and back. Running tweens are killed first,
// since they would overwrite the positions set here. Both areas are then put in the state without
// a dance, and the rest of the method changes only what differs.
void SkillHoldView::checkShowCameraOpt(bool animate) {
    const double w = mCampFireCameraArea->getSize().width;
    TweenLite::killTweenOf(mSkillArea);
    TweenLite::killTweenOf(mCampFireCameraArea);
    mCampFireCameraArea->setVisible(false);
    // The camera area is in place at x = -7. This parks it one full width to the left of that.
    setX(mCampFireCameraArea, -7 - w);
    mSkillArea->setVisible(true);
    mSkillArea->setOpacity(1);
    const auto& dance = app().modules().get<CampfireDanceManager>();
    const bool dancing = dance.getRoleIsDanceing() || dance.getRoleIsWaitingDance();
    // Only the dance needs work here; the state without one was already set above.
    if (!animate) {
        if (dancing) {
            mCampFireCameraArea->setVisible(true);
            setX(mCampFireCameraArea, -7);
            mSkillArea->setVisible(false);
            mSkillArea->setOpacity(0);
        }
        return;
    }
    mCampFireCameraArea->setVisible(true);
    TweenOptions slide;
    slide.ease = Ease::ExponentialOut;
    TweenOptions fade;
    if (dancing) {
        // Starts one width to the right of its place and slides in: with a width of 200 it goes
        // from 193 to -7. On the way out it goes from -7 to 257.
        setX(mCampFireCameraArea, -7 + w);
        slide.x = -7;
        fade.alpha = 0;
        // The area must stay visible while it fades, so it is hidden on completion. The weak
        // pointer keeps the callback from extending the widget's life and makes it do nothing once
        // the widget is gone.
        fade.onComplete = [area = std::weak_ptr<engine::Widget>(mSkillArea)](const std::vector<std::any>&) {
            if (auto a = area.lock()) {
                a->setVisible(false);
            }
        };
    } else {
        setX(mCampFireCameraArea, -7);
        slide.x = 57 + w;
        slide.onComplete = [area = std::weak_ptr<engine::Widget>(mCampFireCameraArea)](const std::vector<std::any>&) {
            if (auto a = area.lock()) {
                a->setVisible(false);
            }
        };
        // The reset above made the skill area opaque; it starts from 0 again so that there is
        // something to fade in.
        mSkillArea->setOpacity(0);
        fade.alpha = 1;
    }
    TweenLite::to(mCampFireCameraArea, 0.4, std::move(slide));
    TweenLite::to(mSkillArea, 0.2, std::move(fade));
}

void SkillHoldView::onClickCameraOptBtnHandler(const engine::WidgetEvent& e) {
    if (!e.sender) {
        return;
    }
    // The camera's index follows the "_" of the button's name.
    const std::string& name = e.sender->getName();
    const auto at = name.rfind('_');
    int index = 0;
    // A name without "_" or without a number right after it raises no event, so a renamed button
    // does not fall back to camera 0. "campFireCameraBtn_2" gives 2.
    if (at == std::string::npos ||
        std::from_chars(name.data() + at + 1, name.data() + name.size(), index).ec != std::errc{}) {
        return;
    }
    app().globalEvents().dispatchEvent(Event::CAMP_FIRE_DANCE_CHANGE_CAMERA, index);
}

void SkillHoldView::checkJumpAndMoveVisible() {
    mQuickMoveBtn->setVisible(skillHoldViewIsOpen(ModuleOpenConst::FunctionId::Sprint));
    updateJumpBtnShowState();
}

void SkillHoldView::onModuleListAddHandler(const std::vector<int64_t>& /*list*/) {
    const ModuleOpenVo* sprint = service<ModuleOpenManager>().getModuleOpenTidCfgDic(ModuleOpenConst::FunctionId::Sprint);
    // A newly opened sprint function shows its button at once only if its row says so. Otherwise
    // the button waits until checkJumpAndMoveVisible runs, as it does on activation.
    if (sprint != nullptr && sprint->getRightNowShow()) {
        mQuickMoveBtn->setVisible(skillHoldViewIsOpen(ModuleOpenConst::FunctionId::Sprint));
    }
    updateJumpBtnShowState();
    checkPetModuleBtnShowState();
}

void SkillHoldView::updateJumpBtnShowState() {
    // Jumping is not offered in flight, so this must also run when the flying state changes and
    // not only when functions open.
    mBtnJump->setVisible(skillHoldViewIsOpen(ModuleOpenConst::FunctionId::Jump) && !service<RoleManager>().getRoleBaseVo().getIsFlying());
}

void SkillHoldView::checkPetModuleBtnShowState() {
    // The mount button, the fly button and their background depend on one function and appear
    // together.
    const bool open = skillHoldViewIsOpen(ModuleOpenConst::FunctionId::RidePet);
    mBtnHorse->setVisible(open);
    mBtnFlyBtn->setVisible(open);
    mImgPetBtnBg->setVisible(open);
}

void SkillHoldView::setHorseState() {
    const bool up = service<RoleManager>().getRoleBaseVo().getHorseState() == SkillConst::HorseState::Up;
    child<engine::Picture>(mBtnHorse, "imgIcon")->loadTexture(up ? kHorseUpIcon : kHorseDownIcon);
}

void SkillHoldView::onFlyAreaStateChangeHandler() {
    // A change of the flying state touches three things: the place of the skill area, the fly icon
    // and the jump button.
    setIsExtend(service<RoleManager>().getRoleBaseVo().getIsFlying());
    showFlyBtnState();
    updateJumpBtnShowState();
}

void SkillHoldView::onFlyBtnClickHandler() {
    // Any saved vertical direction is cleared before the request, both for taking off and for
    // landing.
    app().modules().get<RoleMoveOperateManager>().saveYMoveDirection(0);
    Event::FlyStateRequest request;
    request.checkCd = true;
    if (service<RoleManager>().getRoleBaseVo().getIsFlying()) {
        request.state = LivethingConst::FlyState::Exit;
    } else {
        request.state = LivethingConst::FlyState::Enter;
        // Set only on the way in; a request to leave flight keeps the field's default.
        request.isClick = true;
    }
    app().globalEvents().dispatchEvent(Event::REQUEST_CHANGE_FLY_STATE, request);
}

void SkillHoldView::showFlyBtnState() {
    // Flying alone does not give the up icon; FlyController must also allow the fly view.
    const bool up = app().modules().get<FlyController>().canShowFlyView() && service<RoleManager>().getRoleBaseVo().getIsFlying();
    child<engine::Picture>(mBtnFlyBtn, "imgIcon")->loadTexture(up ? kFlyUpIcon : kFlyIcon);
}

void SkillHoldView::showFlyState() { setIsExtend(service<RoleManager>().getRoleBaseVo().getIsFlying()); }

void SkillHoldView::setIsExtend(bool flying) {
    // A slide still running from an earlier change would pull toward the other end, so it is
    // stopped first.
    TweenLite::killTweenOf(mSkillArea);
    const double h = mSkillArea->getSize().height;
    TweenOptions move;
    // With a height of 300 the area goes to y = 300 in flight and to 7 - 150 = -143 on the ground.
    move.y = flying ? h : 7 - h / 2;
    TweenLite::to(mSkillArea, 0.2, std::move(move));
}

void SkillHoldView::onClickedCameraUpHandler() {
    app().modules().get<CameraController>().updateCameraHeight(kCameraHeightStep);
}

void SkillHoldView::onClickedCameraDownHandler() {
    app().modules().get<CameraController>().updateCameraHeight(-kCameraHeightStep);
}

void SkillHoldView::onClickedHorseBtnHandler() {
    // The effect doubles as the sign that the ride guide is on. This press ends the guide, so the
    // flag behind it is cleared as well; checkGuide would otherwise start it again at the next
    // activation.
    if (mRidePetEffect) {
        guides().setShowRidePetGuide(false);
        UIEffectManager::disposeIfLive(mRidePetEffect);
        app().modules().get<TaskManager>().setPassivityInterruptGuide(true);
    }
    // Mounting and dismounting are one request; the mount service decides by the state.
    if (service<RoleManager>().getRoleBaseVo().getHorseId() > 0) {
        app().globalEvents().dispatchEvent(Event::PET_REQUEST_RIDE, std::optional<Event::RideRequest>{});
    } else {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoHorseText));
    }
    // Runs after a refusal too, so a press ends the mount guide whether or not there is a mount.
    deleteHorseGuideEffect();
    updateGuide();
}

void SkillHoldView::onClickExchangeTargetBtnHandler() {
    app().globalEvents().dispatchEvent(Event::RANDOM_SELECT_NEW_TARGET);
}

void SkillHoldView::onClickJumpBtnHandler() {
    // Presses during a jump are dropped without a message.
    if (service<RoleManager>().getRoleBaseVo().getIsJumpIng()) {
        return;
    }
    app().globalEvents().dispatchEvent(Event::REQUEST_ENTER_JUMP);
}

void SkillHoldView::onQuickMoveBtnClickHandler() {
    UIEffectManager::disposeIfLive(mQuickMoveEffect);
    const RoleVo& vo = service<RoleManager>().getRoleVo();
    const int64_t c = vo.getEndurance();
    // Both bounds must hold. With a limit of 20 an endurance of 10 is refused, and with a limit of
    // 3 an endurance of 4 is refused because it is below 5.
    if (c >= vo.getEnduranceLimit() && c >= kLeastSprintEndurance) {
        app().globalEvents().dispatchEvent(Event::REQUEST_ENTER_OR_EXIT_SPRINT_MOVE, Event::SprintMove::Enter);
    } else {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoEnduranceText));
    }
    // Must come before updateGuide, which clears mGuideFirst.
    if (mGuideFirst) {
        app().modules().get<Guide>().closeGuideView();
    }
    updateGuide();
}

void SkillHoldView::killJumpReady() {
    if (mDelayTimer != 0) {
        app().game().timer().stopDelayCallback(mDelayTimer);
        mDelayTimer = 0;
    }
}

// Turns the raw energy into whole jumps: v now, m at most, l before the last change. At a cost of
// 50 per jump, 120 of 150 with 90 before gives v = 2, m = 3 and l = 1. Pips 1 and 2 are charged,
// pip 2 plays its effect because it is new, and pip 3 is empty.
void SkillHoldView::showJumpBtnState(bool first) {
    const RoleVo& vo = service<RoleManager>().getRoleVo();
    const double e = double(SkillConst::USE_JUMP_CONSUME_ENERGY);
    const int64_t v = int64_t(std::floor(double(vo.getJumpDodge()) / e));
    const int64_t m = int64_t(std::floor(double(vo.getMaxJumpDodge()) / e));
    const int64_t l = int64_t(std::floor(double(vo.getLastJumpDodge()) / e));
    static constexpr double kOne[] = {0};
    static constexpr double kTwo[] = {-14, 14};
    static constexpr double kThree[] = {-14, 0, 14};
    // The offsets keep one, two or three pips centred. kThree also stands in for 0, when no pip is
    // drawn, and for more than 3, when only three are.
    const double* xs = m == 1 ? kOne : m == 2 ? kTwo : kThree;
    for (int64_t i = 1; i <= 3; ++i) {
        auto pip = child<engine::Picture>(mBtnJump, "imgjumpEnergy" + std::to_string(i));
        if (m < i) {
            pip->setVisible(false);
            continue;
        }
        pip->setVisible(true);
        setX(pip, xs[i - 1]);
        if (v >= i) {
            // Only pips gained since the last value play the effect; those already charged are
            // just redrawn.
            if (!first && l < i) {
                centre(service<UIEffectManager>().play(kJumpPipEffect, pip), pip);
            }
            pip->loadTexture(kPipCharged);
        } else {
            pip->loadTexture(kPipEmpty);
        }
    }
    // A ready effect still waiting belongs to an older value, so it is cancelled even if this
    // change gains no jump.
    killJumpReady();
    // True when at least one whole jump was gained. The effect waits half a second, which lets the
    // pip effects start first.
    if (!first && l + 1 <= v) {
        mDelayTimer = app().game().timer().delayCallback(
            0.5,
            [this] {
                // The delay has fired, so killJumpReady must not try to stop it later.
                mDelayTimer = 0;
                centre(service<UIEffectManager>().play(kJumpReadyEffect, mBtnJump), mBtnJump);
            },
            this);
    }
}

void SkillHoldView::onMoveModeChangeHandler() {
    if (service<RoleManager>().getRoleBaseVo().getMoveMode() == MoveConst::MoveModeType::Sprint) {
        // The time marks are kept while sprinting, so a repeated call continues the same drain.
        showQuickMoveBtnAnim();
        return;
    }
    showQuickMoveBtnState();
    // Clearing the marks makes the next sprint start from the endurance the role has then, not
    // from where the last drain was heading.
    mAnimTime.reset();
    mStartTime.reset();
}

void SkillHoldView::showQuickMoveBtnState() {
    const RoleVo& vo = service<RoleManager>().getRoleVo();
    // Animation goes off first so that the bar takes the new value directly. Value and target are
    // set alike, which leaves the bar nothing to run toward.
    mQuickMoveBar->setAnimationEnabled(false);
    mQuickMoveBar->setMaxValue(double(vo.getMaxEndurance()));
    mQuickMoveBar->setValue(double(vo.getEndurance()));
    mQuickMoveBar->setTargetValue(double(vo.getEndurance()));
}

void SkillHoldView::showQuickMoveBtnAnim() {
    const RoleVo& vo = service<RoleManager>().getRoleVo();
    const double M = double(vo.getMaxEndurance());
    const double q = double(vo.getEnduranceDecValue());
    const double t = double(vo.getEnduranceDecInterVal());
    // Without a drain step, an interval or a maximum there is no drain rate: the bar rests.
    if (M <= 0 || q <= 0 || t <= 0) {
        showQuickMoveBtnState();
        return;
    }
    // T is the time in ms to drain a full bar and S the drain in units per second. With M = 100, q
    // = 2 and t = 500, T is 25000 ms and S is 4.
    const double T = M / q * t;
    const double S = M / (T / 1000);
    const int64_t now = app().game().getTimer();
    // The first call of a sprint notes the moment and how many seconds the endurance will last: 60
    // units at 4 per second give 15.
    if (!mAnimTime && !mStartTime) {
        mAnimTime = double(vo.getEndurance()) / S;
        mStartTime = now;
        mQuickMoveBar->setValue(double(vo.getEndurance()));
    } else {
        // Later calls place the bar by elapsed time. Five seconds into those 15, 10 are left and
        // the bar is set to 40, so it does not jump back to its starting point.
        const double left = mAnimTime.value_or(0) - double(now - mStartTime.value_or(now)) / 1000;
        // Once the time is used up the value is left alone, and the run toward 0 below finishes
        // the bar.
        if (left > 0) {
            mQuickMoveBar->setValue(left * S);
        }
    }
    mQuickMoveBar->setAnimationSpeed(S);
    mQuickMoveBar->setAnimationEnabled(true);
    // From here the bar moves by itself toward empty, and each step comes back through
    // onMoveBarTimeChangeHandler for its colour.
    mQuickMoveBar->setTargetValue(0);
}

void SkillHoldView::onMoveBarTimeChangeHandler() {
    const double max = mQuickMoveBar->getMaxValue();
    // A bar without a maximum counts as empty, which avoids a division by zero and gives it the
    // first colour.
    const double p = max > 0 ? mQuickMoveBar->getValue() / max : 0;
    const double M = double(service<RoleManager>().getRoleVo().getMaxEndurance());
    // Without a maximum only an empty bar takes the first row.
    const double pmin = M > 0 ? 10 / M : 0;
    mQuickMoveBar->setColor(Color::convertToColor(sprintColour(p, pmin)));
}

void SkillHoldView::onClickJoyStickHandler() {
    auto& autoFight = app().modules().get<AutoFightManager>();
    if (autoFight.getIsAutoFight()) {
        app().globalEvents().dispatchEvent(Event::STOP_AUTO_FIGHT);
    } else {
        SkillBarParts::startAutoFight();
    }
    onAutoFightStateChangeHandler();
}

void SkillHoldView::onAutoFightStateChangeHandler() {
    // The helper is handed the effect's member, and deleteAutoFightEffectGuide later disposes
    // whatever that member holds.
    SkillBarParts::showAutoFight(mImgAutoFight, mBtnAutoFight, mImgAutoFightEffect);
}

void SkillHoldView::deleteAutoFightEffectGuide() { UIEffectManager::disposeIfLive(mImgAutoFightEffect); }

void SkillHoldView::onGuideQuickMoveHandler() {
    const double max = mQuickMoveBar->getMaxValue();
    // The guide points at sprint only when the bar is completely full and the guide stands at its
    // first step. A bar without a maximum would otherwise pass as full with 0 equal to 0.
    if (max <= 0 || mQuickMoveBar->getValue() != max || guides().getCurrentGuideStepId() != GuideConst::GuideStep::One) {
        return;
    }
    const int64_t tid = guides().getCurrentGuideTid();
    if (tid == GuideConst::GuideType::QuickMove2 || tid == GuideConst::GuideType::QuickMove3) {
        // The repeat guides keep an effect that is already playing; the first guide below replaces
        // it with its own.
        if (!mQuickMoveEffect) {
            mQuickMoveEffect = service<UIEffectManager>().play(kQuickMoveEffect, mQuickMoveBtn);
            centre(mQuickMoveEffect, mQuickMoveBtn);
        }
    } else if (tid == GuideConst::GuideType::QuickMove) {
        // Tells the next press on the sprint button to close the guide view and move on to step
        // two.
        mGuideFirst = true;
        UIEffectManager::disposeIfLive(mQuickMoveEffect);
        mQuickMoveEffect = service<UIEffectManager>().play(kQuickMoveFirstEffect, mQuickMoveBtn);
        mQuickMoveEffect->setPosition(30, 40);
        pointGuide(mQuickMoveBtn);
    }
}

// Moves a first guide on to step two. Sprint and mount share mGuideFirst, so a press on either
// button ends whichever of the two guides is waiting.
void SkillHoldView::updateGuide() {
    if (!mGuideFirst) {
        return;
    }
    // Cleared before the event goes out, so that anything the event sets off cannot advance the
    // guide a second time.
    mGuideFirst = false;
    app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, GuideConst::GuideStep::Two,
                                       std::optional<bool>(true), std::optional<bool>(false),
                                       std::optional<bool>{});
}

void SkillHoldView::onGuideRidingHorseHandler() {
    // Lets updateGuide advance the guide when the mount button is pressed.
    mGuideFirst = true;
    // The event may come again while the ring is still playing, so the old one goes first.
    deleteHorseGuideEffect();
    mHorseEffect = service<UIEffectManager>().play(kAutoFightEffect, mBtnHorse);
    mHorseEffect->setPosition(30, 28);
    pointGuide(mBtnHorse);
}

void SkillHoldView::deleteHorseGuideEffect() { UIEffectManager::disposeIfLive(mHorseEffect); }

void SkillHoldView::checkShowRuneBagItem() {
    mBtnRuneBag->setVisible(app().modules().get<SceneTypeManager>().isGrowTitanDupScene());
}

void SkillHoldView::onRunBagBtnClickHandler() { app().globalEvents().dispatchEvent(Event::OPEN_RUNE_BAG_VIEW); }

// A guide may have begun while this view was closed and its event gone unheard, so the guide's
// state is asked for on activation.
void SkillHoldView::checkGuide() {
    if (guides().getShowRidePetGuide()) {
        onStartRidePetGuidetHandler();
    }
    if (guides().getCurrentGuideTid() == GuideConst::GuideType::GrowArmor) {
        onGuideGrowArmorHandler();
    }
}

void SkillHoldView::onGuideEndHandler(const std::optional<bool>& isNew) {
    // A missing value counts as false, and the sprint highlight then stays.
    if (isNew.value_or(false)) {
        UIEffectManager::disposeIfLive(mQuickMoveEffect);
    }
}

void SkillHoldView::onStartRidePetGuidetHandler() {
    // A repeated start event or a later checkGuide keeps the effect that is already playing.
    if (mRidePetEffect) {
        return;
    }
    auto holder = child<engine::Widget>(mBtnHorse, "imgEffect");
    mRidePetEffect = service<UIEffectManager>().play(kRidePetGuideEffect, holder);
    centre(mRidePetEffect, holder);
}

// Shared by deactive and dtor. An effect added to the movement buttons and held in a member needs
// its disposal here to be covered on both paths.
void SkillHoldView::disposeMovementEffects() {
    deleteAutoFightEffectGuide();
    deleteHorseGuideEffect();
    UIEffectManager::disposeIfLive(mRidePetEffect);
    // A looping guide ring would outlive the closed panel in the cache.
    UIEffectManager::disposeIfLive(mQuickMoveEffect);
}
