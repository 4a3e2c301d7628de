#include "game/mainui/view/sub/SkillHoldView.h"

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
#include "game/common/URLManager.h"
#include "game/cool/CoolEntry.h"
#include "game/cool/CoolManager.h"
#include "game/debug/model/DebugManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/fight/FightEvents.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/growShield/GrowShieldManager.h"
#include "game/makeUp/model/MakeUpManager.h"
#include "game/makeUp/model/vo/MakeUpBaseVo.h"
#include "game/message/Message.h"
#include "game/role/model/RoleManager.h"
#include "core/utils/LanguageUtil.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/model/MainUIManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/skill/SkillConst.h"
#include "game/skill/SkillEvents.h"
#include "game/skill/model/SkillManager.h"

namespace {
AppContext& app() { return AppContext::current(); }
SkillManager& skills() { return app().modules().get<SkillManager>(); }
CoolManager& cools() { return app().modules().get<CoolManager>(); }
UIEffectManager& effects() { return app().modules().get<UIEffectManager>(); }

constexpr double kSlotDialMax = 600;
// The refusals of a slot's request.
constexpr int64_t kLockedActiveText = 3013;
constexpr int64_t kLockedText = 223;
constexpr int64_t kCannotUseText = 24008;
constexpr int64_t kMakeUpText = 255;

template <class T>
std::shared_ptr<T> child(const engine::Widget::Ptr& w, std::string_view name) {
    auto found = std::dynamic_pointer_cast<T>(w->seekByName(name));
    GAME_ASSERT(found != nullptr, "the widget is nil!");
    return found;
}

void setVisibleIfChanged(const engine::Widget::Ptr& w, bool visible) {
    if (w && w->isVisible() != visible) {
        w->setVisible(visible);
    }
}

// Fill fractions 0 to 1 of a dial or bar; a fraction outside them (a record that is not yet
// or no longer current) stands at its edge.
void setFraction(const std::shared_ptr<engine::ProgressBar>& bar, double f) {
    if (!(f >= 0)) {
        f = f < 0 ? 0 : 1;
    }
    f = std::min(f, 1.0);
    const double value = f * bar->getMaxValue();
    if (bar->getValue() != value) {
        bar->setValue(value);
    }
}

// Centres an effect on its holder.
void centre(const engine::Widget::Ptr& effect, const engine::Widget::Ptr& holder) {
    const auto size = holder->getSize();
    effect->setPosition(size.width / 2, size.height / 2);
}
} // namespace

void SkillHoldView::configUI() {
    mShowArea = getWidget("showArea");
    mSkillArea = getWidget("skillArea");
    mBtnGeneralAttack = getWidget("btnGeneralAttack");
    mBtnHorse = getWidget("btnHorse");
    mBtnSkill5 = getWidget("btnSkill5");
    mBtnSkill6 = getWidget("btnSkill6");
    mBtnSkill7 = getWidget("btnSkill7");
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
        button->setParam("index", int64_t(i + 1));
        auto cd = child<engine::ProgressBar>(button, "imgCdIcon");
        cd->setMaxValue(kSlotDialMax);
        cd->setValue(kSlotDialMax);
        auto label = child<engine::Label>(button, "labCdTime");
        label->setVisible(false);
        button->setParam("audio_enable", int64_t(0));
        button->setParam("effect_enable", int64_t(0));
        mBtnSkillList[i + 1] = button;
        mSlotDials[size_t(i - 1)] = Dial{button, cd, nullptr, label};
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
    mBossDial = godDial(mBtnSkill7, false);
    for (Dial* d : {&mArmorDial, &mShieldDial, &mBossDial}) {
        d->labelShown = d->label->isVisible();
    }
    mBtnSkillPoX5 = mBtnSkill5->getPositionX();
    mBtnSkillPoX6 = mBtnSkill6->getPositionX();
    mBtnSkill7->setVisible(false);
    mImgCancel->setVisible(false);

    mBtnJump->setParam("index", int64_t(SkillConst::SkillPos::Skill_6));
    auto& hud = app().modules().get<MainUIManager>();
    hud.registerMainUIItem(ModuleOpenConst::FunctionId::Jump, mBtnJump);
    hud.registerMainUIItem(ModuleOpenConst::FunctionId::Sprint, mQuickMoveBtn);

    const bool win32 = PlatformUtil::isWin32();
    getWidget("btnUp")->setVisible(win32);
    getWidget("btnDown")->setVisible(win32);

    auto* parent = mBtnHorse->getParent();
    hud.setHorseIconGemPos(parent ? parent->convertToScreen(mBtnHorse->getPosition()) : mBtnHorse->getPosition());
}

void SkillHoldView::active(const ViewArgs& args) {
    View::active(args);
    addViewEventListener();
    addCoolListeners();
    getWidget("btnGm")->setVisible(gmAllowed());
    setSkillData();
    onSkillCoolHandler();
}

bool SkillHoldView::deactive() {
    const bool done = View::deactive();
    removeViewEventListener();
    clearDelayShowSkillRangleCallBack();
    removeCoolListeners();
    disposeActiveEffects();
    killSkillTimer();
    return done;
}

void SkillHoldView::dtor() {
    clearDelayShowSkillRangleCallBack();
    removeCoolListeners();
    disposeActiveEffects();
    killSkillTimer();
    View::dtor();
}

void SkillHoldView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&SkillHoldView::onSkillShortcutUpdateHandler>(Event::SKILL_SHORTCUT_UPDATE);
    addGlobalEventHandler<&SkillHoldView::onSkillShortcutUpdateHandler>(Event::SKILL_LIST_UPDATE);
    addGlobalEventHandler<&SkillHoldView::onSkillShortcutItemUpdateHandler>(Event::SKILL_SHORTCUT_ITEM_UPDATE);
    addGlobalEventHandler<&SkillHoldView::onShowFirstActiveSkillEffectHandler>(Event::ACTIVE_NEW_SKILL_EFFECT);
    addGlobalEventHandler<&SkillHoldView::onPlayMainUISkillEffectHandler>(Event::PLAY_MAIN_UI_SKILL_EFFECT);
}

void SkillHoldView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&SkillHoldView::onTouchBeganGeneralAttack>(mBtnGeneralAttack, "TouchBegan");
    bindEvent<&SkillHoldView::onTouchEndGeneralAttack>(mBtnGeneralAttack, "TouchEnded");
    bindEvent<&SkillHoldView::onTouchEndGeneralAttack>(mBtnGeneralAttack, "TouchLeaved");
    for (const auto& [pos, button] : mBtnSkillList) {
        bindEvent<&SkillHoldView::onTouchBeganSkillHandler>(button, "TouchBegan");
        bindEvent<&SkillHoldView::onTouchMoveSkillHandler>(button, "TouchMoved");
        bindEvent<&SkillHoldView::onTouchEndSkillHandler>(button, "TouchEnded");
        bindEvent<&SkillHoldView::onTouchEndSkillHandler>(button, "TouchLeaved");
    }
    bindEvent<&SkillHoldView::onClickedGMHandler>(getWidget("btnGm"), "Clicked");
}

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

void SkillHoldView::clearDelayShowSkillRangleCallBack() {
    if (mDelayShowSkillRangleIndex != 0) {
        app().game().timer().stopDelayCallback(mDelayShowSkillRangleIndex);
        mDelayShowSkillRangleIndex = 0;
    }
}

void SkillHoldView::showSkillRangle(int index) {
    mDelayShowSkillRangleIndex = 0;
    dispatchEvent(SkillHoldManager::LocalEvent::SHOW_SKILL_CALC_AREA, SkillHoldManager::SkillIndex{index});
}

void SkillHoldView::pressed(const engine::WidgetEvent& e) {
    clearDelayShowSkillRangleCallBack();
    const int index = int(e.sender ? e.sender->getParamInt("index") : 0);
    mDelayShowSkillRangleIndex = app().game().timer().delayCallback(
        0.5, [this, index] { showSkillRangle(index); }, this);
}

void SkillHoldView::onTouchBeganGeneralAttack(const engine::WidgetEvent& e) { pressed(e); }

void SkillHoldView::onTouchBeganSkillHandler(const engine::WidgetEvent& e) { pressed(e); }

void SkillHoldView::onTouchEndGeneralAttack(const engine::WidgetEvent& e) {
    const int index = int(e.sender ? e.sender->getParamInt("index") : 0);
    // The normal attack is asked for on every release, cooling or not.
    dispatchEvent(SkillHoldManager::LocalEvent::USE_SKILL, SkillHoldManager::SkillIndex{index});
    clearDelayShowSkillRangleCallBack();
    dispatchEvent(SkillHoldManager::LocalEvent::HIDE_SKILL_CALC_AREA);
}

void SkillHoldView::onTouchEndSkillHandler(const engine::WidgetEvent& e) {
    clearDelayShowSkillRangleCallBack();
    dispatchEvent(SkillHoldManager::LocalEvent::HIDE_SKILL_CALC_AREA);
    if (!e.sender) {
        return;
    }
    cleartActiveSKillEffect(e.sender);
    const int index = int(e.sender->getParamInt("index"));
    if (coolingRecord(skills().getSkillIdByPos(index)) != nullptr) {
        return;
    }
    dispatchEvent(SkillHoldManager::LocalEvent::USE_SKILL, SkillHoldManager::SkillIndex{index});
}

void SkillHoldView::onUseSkillHandler(const SkillHoldManager::SkillIndex& param) {
    const int index = int(param.index);
    const ShortCutVo* s = skills().getShortCutVoByPos(index);
    if (s == nullptr) {
        return;
    }
    auto& message = app().modules().get<Message>();
    if (s->getIsLock()) {
        const SkillVo* skill = skills().getSkillVoById(s->getTid());
        message.show(LanguageUtil::getLanguage(skill && skill->getActive() ? kLockedActiveText : kLockedText));
        return;
    }
    auto& roles = app().modules().get<RoleManager>();
    if (!roles.getCanUseSkill(s->getTid())) {
        message.show(LanguageUtil::getLanguage(kCannotUseText));
        return;
    }
    const int64_t makeUp = roles.getRoleBaseVo().getMakeUpID();
    if (makeUp != 0) {
        const MakeUpBaseVo* row = app().modules().get<MakeUpManager>().getMakeUpBaseVo(makeUp);
        if (row != nullptr && !row->getGatherAble()) {
            message.show(LanguageUtil::getLanguage(kMakeUpText));
            return;
        }
    }
    app().globalEvents().dispatchEvent(Event::USE_SKILL,
                                       std::optional<Event::UseSkillRecord>(Event::UseSkillRecord{s->getTid(), index}));
}

void SkillHoldView::onShowSkillAreaHandler(const SkillHoldManager::SkillIndex& param) {
    const int index = int(param.index);
    app().globalEvents().dispatchEvent(Event::SHOW_SKILL_CALC_AREA,
                                       Event::SkillCalcAreaRecord{skills().getSkillIdByPos(index), index});
}

void SkillHoldView::onHideSkillAreaHandler() { app().globalEvents().dispatchEvent(Event::HIDE_SKILL_CALC_AREA); }

void SkillHoldView::addCoolListeners() {
    if (mCoolListening) {
        return;
    }
    cools().addEventListener<&SkillHoldView::onSkillCoolStart>(CoolManager::LocalEvent::COOL_SKILL_START, this);
    cools().addEventListener<&SkillHoldView::onSkillCoolEndHandler>(CoolManager::LocalEvent::COOL_SKILL_END, this);
    mCoolListening = true;
}

void SkillHoldView::removeCoolListeners() {
    if (!mCoolListening) {
        return;
    }
    // At shutdown the services may already be gone; their listeners went with them.
    if (auto* cool = app().modules().find<CoolManager>()) {
        cool->removeEventListener<&SkillHoldView::onSkillCoolStart>(CoolManager::LocalEvent::COOL_SKILL_START, this);
        cool->removeEventListener<&SkillHoldView::onSkillCoolEndHandler>(CoolManager::LocalEvent::COOL_SKILL_END, this);
    }
    mCoolListening = false;
}

void SkillHoldView::setSkillData() {
    auto& sm = skills();
    const auto& list = sm.getShortCutList();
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
    if (boss != nullptr && bossBase != nullptr) {
        child<engine::Picture>(mBtnSkill7, "imgSkillIcon")
            ->loadTexture(URLManager::getSkillIconURL(bossBase->getIcon()));
    }
}

void SkillHoldView::updateShortcutItem(int pos) {
    if (pos == int(SkillConst::SkillPos::Skill_6) || pos == int(SkillConst::SkillPos::Normal)) {
        return;
    }
    auto it = mBtnSkillList.find(pos);
    if (it == mBtnSkillList.end()) {
        return;
    }
    auto icon = child<engine::Picture>(it->second, "imgSkillIcon");
    const ShortCutVo* s = skills().getShortCutVoByPos(pos);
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
        auto effect = effects().play(kActiveSkillEffect, it->second);
        effect->setPosition(35, 35);
        effect->setScale(1.25, 1.25);
        it->second->setParamObject(kEffectParam, effect);
    }
}

void SkillHoldView::cleartActiveSKillEffect(const engine::Widget::Ptr& button) {
    auto effect = button->getParamObject<engine::Widget>(kEffectParam);
    if (effect == nullptr) {
        return;
    }
    UIEffectManager::disposeIfLive(effect);
    button->removeParam(kEffectParam);
}

void SkillHoldView::disposeActiveEffects() {
    for (const auto& [pos, button] : mBtnSkillList) {
        cleartActiveSKillEffect(button);
    }
}

void SkillHoldView::onPlayMainUISkillEffectHandler(int64_t skillId) {
    const auto& list = skills().getShortCutList();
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
        auto effect = effects().play(kCastEffect, button->second);
        centre(effect, button->second);
        return;
    }
}

CoolEntry* SkillHoldView::coolingRecord(int64_t skillId) {
    if (skillId == 0 || !cools().isCoolSkill(skillId)) {
        return nullptr;
    }
    return cools().getCoolData(skillId);
}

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
        dial.label->setVisible(false);
        dial.labelShown = false;
    }
}

void SkillHoldView::playReady(const engine::Widget::Ptr& on, const engine::Widget::Ptr& button) {
    auto effect = effects().play(kReadyEffect, on);
    centre(effect, button);
}

bool SkillHoldView::passSlot(Dial& dial, int64_t skillId) {
    if (CoolEntry* record = coolingRecord(skillId)) {
        const int64_t r = record->endTime - app().game().getTimer();
        // A record without length has nothing to fill: it shows complete.
        setFraction(dial.cd, record->coolTime > 0 ? 1.0 - double(r) / double(record->coolTime) : 1.0);
        showLabel(dial, int64_t(std::ceil(double(r) / 1000.0)));
        return true;
    }
    setFraction(dial.cd, 1);
    hideLabel(dial);
    if (skillId != 0) {
        if (CoolEntry* record = cools().getCoolData(skillId); record && !record->isEnd) {
            record->isEnd = true;
            playReady(dial.button, dial.button);
        }
    }
    return false;
}

bool SkillHoldView::passGod(Dial& dial, int64_t skillId, double lastSeconds) {
    if (CoolEntry* record = coolingRecord(skillId)) {
        const int64_t r = record->endTime - app().game().getTimer();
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
            const double recharge = double(record->coolTime) - d;
            // A cooldown no longer than the duration has no recharge to show.
            setFraction(dial.cd, recharge > 0 ? 1.0 - double(r) / recharge : 1.0);
            setVisibleIfChanged(dial.bar, false);
            showLabel(dial, int64_t(std::ceil(double(r) / 1000.0)));
        }
        return true;
    }
    setVisibleIfChanged(dial.cd, true);
    setFraction(dial.cd, 1);
    hideLabel(dial);
    setVisibleIfChanged(dial.bar, false);
    if (CoolEntry* record = cools().getCoolData(skillId); record && !record->isEnd) {
        record->isEnd = true;
        playReady(child<engine::Widget>(dial.button, "conEffect"), dial.button);
    }
    return false;
}

void SkillHoldView::onTimerCallBackHandler() {
    if (!dialPass()) {
        killSkillTimer();
    }
}

bool SkillHoldView::dialPass() {
    auto& sm = skills();
    bool busy = false;
    size_t i = 0;
    for (const auto& [pos, button] : mBtnSkillList) {
        busy = passSlot(mSlotDials[i++], sm.getSkillIdByPos(pos)) || busy;
    }
    busy =
        passGod(mShieldDial, SkillConst::SKILL_ID_GOD_SHIELD, app().modules().get<GrowShieldManager>().getLastTime()) ||
        busy;
    busy = passGod(mArmorDial, SkillConst::SKILL_ID_GOD_ARMOR_TAKE,
                   app().modules().get<GrowArmorManager>().getLastTime()) ||
           busy;
    busy = passSlot(mBossDial, SkillConst::SKILL_ID_CALL_BOSS) || busy;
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
        mSkillTimer = app().game().timer().addFrameTimer<&SkillHoldView::onFrame>(this);
    }
}

void SkillHoldView::onSkillCoolStart(const CoolEntry& /*record*/, int64_t key) {
    onSkillCoolHandler();
    if (auto it = mBtnSkillList.find(int(key)); it != mBtnSkillList.end()) {
        cleartActiveSKillEffect(it->second);
    }
}

void SkillHoldView::onSkillCoolEndHandler(int64_t /*key*/) { onTimerCallBackHandler(); }
