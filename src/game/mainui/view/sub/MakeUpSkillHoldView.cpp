#include "game/mainui/view/sub/MakeUpSkillHoldView.h"

#include <array>
#include <optional>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/StatePicture.h"
#include "game/base/view/SkillBarParts.h"
#include "game/campWar/CampWarConst.h"
#include "game/cool/CoolEntry.h"
#include "game/cool/CoolManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/fight/FightEvents.h"
#include "game/fight/TargetController.h"
#include "game/mainui/MainuiEvents.h"
#include "game/message/Message.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/AutoFightManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/skill/SkillConst.h"
#include "game/skill/SkillEvents.h"
#include "game/skill/model/SkillManager.h"
#include "game/tip/Alert.h"

namespace {
void toast(int64_t text) { app().modules().get<Message>().show(LanguageUtil::getLanguage(text)); }

constexpr double kDialMax = 600;
constexpr int64_t kCannotUseText = 24008;
constexpr int64_t kAutoFightStopText = 20084;
constexpr int64_t kAutoFightStartText = 20082;
constexpr int64_t kLeaveContentText = 20085;
constexpr int64_t kKeepDrivingText = 20081;
constexpr int64_t kLeaveText = 20083;
constexpr int64_t kNoMechText = 20087;
constexpr int64_t kNoTowerText = 20088;

using SkillBarParts::child;

int buttonSlot(const engine::WidgetEvent& e) { return int(e.sender ? e.sender->getParamInt("index") : 0); }
} // namespace

void MakeUpSkillHoldView::configUI() {
    mBtnGeneralAttack = getWidget("btnGeneralAttack");
    mBtnAutoFight = getWidget("btnAutoFight");
    mImgAutoFight = getWidget("imgAutoFight");
    mBtnCancel = getWidget("btnCancel");
    mBtnTarget1 = getWidget("btnTarget1");
    mBtnTarget2 = getWidget("btnTarget2");
    mBtnGeneralAttack->setParam("index", int64_t(SkillConst::SkillPos::Normal));
    mBtnGeneralAttack->setParam("audio_enable", int64_t(0));
    auto skill = getWidget("btnSkill1");
    skill->setParam("index", int64_t(kSkillSlot));
    skill->setParam("audio_enable", int64_t(0));
    mCdIcon = child<engine::ProgressBar>(skill, "imgCdIcon");
    mCdIcon->setMaxValue(kDialMax);
    mCdIcon->setValue(kDialMax);
    mCdBg = child<engine::Widget>(skill, "imgCdBg");
    mBtnSkillList[kSkillSlot] = skill;
}

void MakeUpSkillHoldView::active(const ViewArgs& args) {
    View::active(args);
    addViewEventListener();
    addServiceListeners();
    setSkillData();
    onSkillCoolHandler();
    // The defenders have nothing to aim at.
    const bool attacker = service<RoleManager>().getRoleBaseVo().getBattleCamp() != CampWarConst::WarCamp::Camp_4;
    mBtnTarget1->setVisible(attacker);
    mBtnTarget2->setVisible(attacker);
}

bool MakeUpSkillHoldView::deactive() {
    const bool done = View::deactive();
    removeViewEventListener();
    removeServiceListeners();
    killSkillTimer();
    deleteAutoFightEffectGuide();
    return done;
}

void MakeUpSkillHoldView::dtor() {
    removeServiceListeners();
    killSkillTimer();
    deleteAutoFightEffectGuide();
    View::dtor();
}

void MakeUpSkillHoldView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&MakeUpSkillHoldView::onSkillShortcutUpdateHandler>(Event::SKILL_SHORTCUT_UPDATE);
    addGlobalEventHandler<&MakeUpSkillHoldView::onSkillShortcutUpdateHandler>(Event::SKILL_LIST_UPDATE);
    addGlobalEventHandler<&MakeUpSkillHoldView::onSkillShortcutItemUpdateHandler>(Event::SKILL_SHORTCUT_ITEM_UPDATE);
}

void MakeUpSkillHoldView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&MakeUpSkillHoldView::onTouchEndGeneralAttack>(mBtnGeneralAttack, "TouchEnded");
    bindEvent<&MakeUpSkillHoldView::onTouchEndGeneralAttack>(mBtnGeneralAttack, "TouchLeaved");
    for (const auto& [slot, button] : mBtnSkillList) {
        bindEvent<&MakeUpSkillHoldView::onTouchEndSkillHandler>(button, "TouchEnded");
        bindEvent<&MakeUpSkillHoldView::onTouchEndSkillHandler>(button, "TouchLeaved");
    }
    bindEvent<&MakeUpSkillHoldView::onClickJoyStickHandler>(mBtnAutoFight, "Clicked");
    bindEvent<&MakeUpSkillHoldView::onClickCancelBtnClickHandler>(mBtnCancel, "Clicked");
    bindEvent<&MakeUpSkillHoldView::onTargetBtn1ClickHandler>(mBtnTarget1, "Clicked");
    bindEvent<&MakeUpSkillHoldView::onTargetBtn2ClickHandler>(mBtnTarget2, "Clicked");
}

void MakeUpSkillHoldView::addViewEventListener() {
    addEventListener<&MakeUpSkillHoldView::onUseSkillHandler>(SkillHoldManager::LocalEvent::USE_SKILL, this);
}

void MakeUpSkillHoldView::removeViewEventListener() {
    removeEventListener<&MakeUpSkillHoldView::onUseSkillHandler>(SkillHoldManager::LocalEvent::USE_SKILL, this);
}

void MakeUpSkillHoldView::addServiceListeners() {
    if (mServiceListening) {
        return;
    }
    service<CoolManager>().addEventListener<&MakeUpSkillHoldView::onSkillCoolStart>(CoolManager::LocalEvent::COOL_SKILL_START, this);
    service<CoolManager>().addEventListener<&MakeUpSkillHoldView::onSkillCoolEndHandler>(CoolManager::LocalEvent::COOL_SKILL_END,
                                                                          this);
    app().modules().get<AutoFightManager>().addEventListener<&MakeUpSkillHoldView::onAutoFightChange>(
        AutoFightManager::LocalEvent::AUTO_FIGHT_STATE_CHANGE, this);
    mServiceListening = true;
}

void MakeUpSkillHoldView::removeServiceListeners() {
    if (!mServiceListening) {
        return;
    }
    // At shutdown the services may already be gone; their listeners went with them.
    auto& m = app().modules();
    if (auto* cool = m.find<CoolManager>()) {
        cool->removeEventListener<&MakeUpSkillHoldView::onSkillCoolStart>(CoolManager::LocalEvent::COOL_SKILL_START,
                                                                          this);
        cool->removeEventListener<&MakeUpSkillHoldView::onSkillCoolEndHandler>(CoolManager::LocalEvent::COOL_SKILL_END,
                                                                               this);
    }
    if (auto* autoFight = m.find<AutoFightManager>()) {
        autoFight->removeEventListener<&MakeUpSkillHoldView::onAutoFightChange>(
            AutoFightManager::LocalEvent::AUTO_FIGHT_STATE_CHANGE, this);
    }
    mServiceListening = false;
}

void MakeUpSkillHoldView::setSkillData() {
    auto& sm = service<SkillManager>();
    // A slot without a shortcut keeps its picture.
    if (const ShortCutVo* normal = sm.getShortCutVoByPos(int(SkillConst::SkillPos::Normal))) {
        child<engine::Picture>(mBtnGeneralAttack, "imgSkillIcon")
            ->loadTexture(URLManager::getSkillIconURL(normal->getIcon()));
    }
    const auto& list = sm.getShortCutList();
    for (const auto& [slot, button] : mBtnSkillList) {
        if (auto it = list.find(slot); it != list.end()) {
            child<engine::Picture>(button, "imgSkillIcon")
                ->loadTexture(URLManager::getSkillIconURL(it->second.getIcon()));
        }
    }
}

void MakeUpSkillHoldView::updateShortcutItem(int slot) {
    engine::Widget::Ptr button;
    if (slot == int(SkillConst::SkillPos::Normal)) {
        button = mBtnGeneralAttack;
    } else if (auto it = mBtnSkillList.find(slot); it != mBtnSkillList.end()) {
        button = it->second;
    } else {
        return;
    }
    const ShortCutVo* s = service<SkillManager>().getShortCutVoByPos(slot);
    child<engine::Picture>(button, "imgSkillIcon")->loadTexture(s ? URLManager::getSkillIconURL(s->getIcon()) : "");
}

void MakeUpSkillHoldView::onTouchEndGeneralAttack(const engine::WidgetEvent& e) {
    dispatchEvent(SkillHoldManager::LocalEvent::USE_SKILL, SkillHoldManager::SkillIndex{buttonSlot(e)});
}

void MakeUpSkillHoldView::onTouchEndSkillHandler(const engine::WidgetEvent& e) {
    const int slot = buttonSlot(e);
    if (SkillBarParts::coolingRecord(service<SkillManager>().getSkillIdByPos(slot)) != nullptr) {
        return;
    }
    dispatchEvent(SkillHoldManager::LocalEvent::USE_SKILL, SkillHoldManager::SkillIndex{slot});
}

void MakeUpSkillHoldView::onUseSkillHandler(const SkillHoldManager::SkillIndex& param) {
    const int slot = int(param.index);
    const ShortCutVo* s = service<SkillManager>().getShortCutVoByPos(slot);
    if (s == nullptr) {
        return;
    }
    if (!service<RoleManager>().getCanUseSkill(s->getTid())) {
        toast(kCannotUseText);
        return;
    }
    app().globalEvents().dispatchEvent(Event::USE_SKILL,
                                       std::optional<Event::UseSkillRecord>(Event::UseSkillRecord{s->getTid(), slot}));
}

bool MakeUpSkillHoldView::dialPass() {
    const CoolEntry* record = SkillBarParts::coolingRecord(service<SkillManager>().getSkillIdByPos(kSkillSlot));
    if (record == nullptr) {
        mCdIcon->setFraction(1);
        mCdBg->setVisible(false);
        return false;
    }
    const double r = double(record->endTime - app().game().getTimer());
    // A record without length has nothing to fill: it shows complete.
    mCdIcon->setFraction(record->coolTime > 0 ? 1.0 - r / double(record->coolTime) : 1.0);
    mCdBg->setVisible(true);
    return true;
}

void MakeUpSkillHoldView::onTimerCallBackHandler() {
    if (!dialPass()) {
        killSkillTimer();
    }
}

void MakeUpSkillHoldView::onSkillCoolHandler() {
    if (!dialPass()) {
        killSkillTimer();
    } else if (mSkillTimer == 0) {
        mSkillTimer = app().game().timer().addFrameTimer<&MakeUpSkillHoldView::onFrame>(this);
    }
}

void MakeUpSkillHoldView::onSkillCoolEndHandler(int64_t /*key*/) { onTimerCallBackHandler(); }

void MakeUpSkillHoldView::killSkillTimer() {
    if (mSkillTimer != 0) {
        app().game().timer().killFrameTimer(mSkillTimer);
        mSkillTimer = 0;
    }
}

void MakeUpSkillHoldView::onClickJoyStickHandler() {
    auto& autoFight = app().modules().get<AutoFightManager>();
    if (autoFight.getIsAutoFight()) {
        toast(kAutoFightStopText);
        app().globalEvents().dispatchEvent(Event::STOP_AUTO_FIGHT);
    } else if (SkillBarParts::startAutoFight()) {
        toast(kAutoFightStartText);
    }
    onAutoFightStateChangeHandler();
}

void MakeUpSkillHoldView::onAutoFightStateChangeHandler() {
    SkillBarParts::showAutoFight(mImgAutoFight, mBtnAutoFight, mImgAutoFightEffect);
}

void MakeUpSkillHoldView::deleteAutoFightEffectGuide() { UIEffectManager::disposeIfLive(mImgAutoFightEffect); }

void MakeUpSkillHoldView::onClickCancelBtnClickHandler() {
    if (service<RoleManager>().getRoleBaseVo().getMakeUpID() <= 0) {
        return;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(kLeaveContentText);
    data.yesLabel = LanguageUtil::getLanguage(kKeepDrivingText);
    data.noLabel = LanguageUtil::getLanguage(kLeaveText);
    data.sender = this;
    data.noCallback = [] { app().globalEvents().dispatchEvent(Event::CANCEL_MAKE_UP); };
    app().modules().get<Alert>().show(std::move(data));
}

void MakeUpSkillHoldView::selectTarget(Livething* target, int64_t noneText) {
    if (target == nullptr) {
        toast(noneText);
        return;
    }
    auto& scene = app().modules().get<SceneManager>();
    if (scene.getSelectTarget() == target) {
        return;
    }
    const RoleBaseVo& role = service<RoleManager>().getRoleBaseVo();
    if (role.isSinging()) {
        app().globalEvents().dispatchEvent(Event::CANCEL_SINGLE_SKILL, role.getSingSkillId());
    }
    scene.setSelectTarget(target);
}

void MakeUpSkillHoldView::onTargetBtn1ClickHandler() {
    selectTarget(app().modules().get<TargetController>().getNearestLivething(SkillConst::FindTargetType::Player, true),
                 kNoMechText);
}

void MakeUpSkillHoldView::onTargetBtn2ClickHandler() {
    static constexpr std::array kDefences{LivethingConst::MonsterType::Normal_Tower,
                                          LivethingConst::MonsterType::Speical_Tower,
                                          LivethingConst::MonsterType::Door};
    selectTarget(app().modules().get<TargetController>().getNearestMonsterBySubType(kDefences), kNoTowerText);
}
