#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/mainui/model/SkillHoldManager.h"

struct CoolEntry;
class CoolManager;
class DebugManager;
class Game;
class GrowArmorManager;
class GrowShieldManager;
namespace engine {
class Label;
class ProgressBar;
} // namespace engine

// The role's combat controls on the HUD: the normal attack, four shortcut slots with their
// lock overlays, the god buttons, and one cooldown dial per skill button, all driven by a
// single frame timer that runs only while something cools.
class SkillHoldView : public View {
public:
    GAME_VIEW(SkillHoldView, View);
    static constexpr std::string_view kModuleName = "SkillHoldView";
    static constexpr const char* UI_FILENAME = "ui/main/skillHold.ui";
    // The activation effect of a slot, held on its button.
    static constexpr const char* kEffectParam = "effect";
    static constexpr int64_t kActiveSkillEffect = 8002;
    static constexpr int64_t kCastEffect = 2003;
    static constexpr int64_t kReadyEffect = 5026;
    // The can-use glows of the armour and shield buttons.
    static constexpr int64_t kArmorGlowEffect = 8404;
    static constexpr int64_t kShieldGlowEffect = 8405;
    // The mount and sprint guides' effects, a charged jump pip and the ready jump button.
    static constexpr int64_t kRidePetGuideEffect = 2024;
    static constexpr int64_t kQuickMoveFirstEffect = 3000;
    static constexpr int64_t kQuickMoveEffect = 3013;
    static constexpr int64_t kAutoFightEffect = 8002;
    static constexpr int64_t kJumpPipEffect = 5201;
    static constexpr int64_t kJumpReadyEffect = 5200;
    // Shown by the shield button while no shield is activated.
    static constexpr const char* kNoShieldText = "未激活任何护盾";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void bindAllEvents() override;

    void setSkillData();
    void updateShortcutItem(int pos);
    void onShowFirstActiveSkillEffectHandler(const std::vector<int>& positions);
    void cleartActiveSKillEffect(const engine::Widget::Ptr& button);
    void onPlayMainUISkillEffectHandler(int64_t skillId);
    void onSkillCoolHandler();
    void onSkillCoolStart(const CoolEntry& record, int64_t key);
    void onSkillCoolEndHandler(int64_t key);
    // One pass over every dial.
    void onTimerCallBackHandler();

    // Presses and releases of the normal attack and the slots, and the requests they lead to.
    void clearDelayShowSkillRangleCallBack();
    void showSkillRangle(int index);
    void onTouchBeganGeneralAttack(const engine::WidgetEvent& e);
    void onTouchEndGeneralAttack(const engine::WidgetEvent& e);
    void onTouchBeganSkillHandler(const engine::WidgetEvent& e);
    void onTouchMoveSkillHandler(const engine::WidgetEvent&) {}
    void onTouchEndSkillHandler(const engine::WidgetEvent& e);
    void onUseSkillHandler(const SkillHoldManager::SkillIndex& param);
    void onShowSkillAreaHandler(const SkillHoldManager::SkillIndex& param);
    void onHideSkillAreaHandler();
    // Shown, and acting, only for a GM or on a build that shows the GM tools.
    void onClickedGMHandler();
    static bool gmAllowed();

    // The god armour, god shield and summoned boss buttons.
    void updateGrowArmorAndShieldSkill();
    void onModuleOpenHandler(const std::vector<int64_t>& list);
    void onUpdateStepHandler() { showShieldSkill(); }
    void showArmorSkill();
    void showShieldSkill();
    void showGrowArmorAndShieldSkillBg();
    void checkArmorShieldEffect(int64_t id);
    void playCanUseArmorEffect();
    void killCanUseArmorEffect();
    void playCanUseShieldEffect();
    void killCanUseShieldEffect();
    void onClickedGodArmorTakeHandler();
    void onClickedGodShieldHandler();
    void onClickSummonBossHandler();
    void onShowOrHideCallBtnHandler();
    void onGuideGrowArmorHandler();
    bool isGuidingGrowArmor() const { return mGuideGrowArmor; }
    const engine::Widget::Ptr& armorGlow() const { return mCanUseArmorEffect; }
    const engine::Widget::Ptr& shieldGlow() const { return mCanUseShieldEffect; }

    // Jump, sprint, mount, target switch, auto-battle, rune bag, camera and campfire buttons.
    void onEnterDanceHandler() { checkShowCameraOpt(true); }
    void onExitDanceHandler() { checkShowCameraOpt(true); }
    void checkShowCameraOpt(bool animate);
    void onClickCameraOptBtnHandler(const engine::WidgetEvent& e);
    void onModuleListUpdateHandler() { checkJumpAndMoveVisible(); }
    void checkJumpAndMoveVisible();
    void onModuleListAddHandler(const std::vector<int64_t>& list);
    void updateJumpBtnShowState();
    void onHorseStateChangeHandler() { setHorseState(); }
    void setHorseState();
    void onFlyAreaStateChangeHandler();
    void onStateChangeHandler() { showFlyBtnState(); }
    void onLevelChangeHandler() { showFlyBtnState(); }
    void onFlyBtnClickHandler();
    void showFlyBtnState();
    void showFlyState();
    void setIsExtend(bool flying);
    void onClickedCameraUpHandler();
    void onClickedCameraDownHandler();
    void onClickedHorseBtnHandler();
    void onClickExchangeTargetBtnHandler();
    void onClickJumpBtnHandler();
    void onQuickMoveBtnClickHandler();
    void showJumpBtnState(bool first);
    void onJumpDodgeValueHandler() { showJumpBtnState(false); }
    void onMaxJumpDodgeValueHandler() { showJumpBtnState(false); }
    void onEnduranceValueHandler() { showQuickMoveBtnState(); }
    void onMaxEnduranceValueHandler() { showQuickMoveBtnState(); }
    void onMoveModeChangeHandler();
    void onMoveBarTimeChangeHandler();
    void showQuickMoveBtnAnim();
    void showQuickMoveBtnState();
    void onClickJoyStickHandler();
    void onAutoFightStateChangeHandler();
    void deleteAutoFightEffectGuide();
    void onGuideQuickMoveHandler();
    void updateGuide();
    void onGuideRidingHorseHandler();
    void deleteHorseGuideEffect();
    void checkShowRuneBagItem();
    void onRunBagBtnClickHandler();
    void checkPetModuleBtnShowState();
    void checkGuide();
    void onGuideEndHandler(const std::optional<bool>& isNew);
    void onStartRidePetGuidetHandler();
    bool hasJumpReadyPending() const { return mDelayTimer != 0; }
    bool isGuideFirst() const { return mGuideFirst; }
    const engine::Widget::Ptr& ridePetEffect() const { return mRidePetEffect; }
    const engine::Widget::Ptr& quickMoveEffect() const { return mQuickMoveEffect; }
    bool hasPendingRangle() const { return mDelayShowSkillRangleIndex != 0; }

    bool hasSkillTimer() const { return mSkillTimer != 0; }
    const std::map<int, engine::Widget::Ptr>& slotButtons() const { return mBtnSkillList; }
    double skillPoX5() const { return mBtnSkillPoX5; }
    double skillPoX6() const { return mBtnSkillPoX6; }

protected:
    void dtor() override;

private:
    // What a dial shows, remembered so that a pass writes a widget only when it changes.
    struct Dial {
        engine::Widget::Ptr button;
        std::shared_ptr<engine::ProgressBar> cd;
        std::shared_ptr<engine::ProgressBar> bar;
        std::shared_ptr<engine::Label> label;
        int64_t shownSeconds = -1;
        bool labelShown = false;
        // The skill and its cooldown record as last looked up. Records change only with a
        // cooldown's start or end and the skills with the shortcut and skill events, which
        // drop these; the service ends every record with COOL_SKILL_END.
        bool resolved = false;
        // The slot position of a slot dial.
        int pos = 0;
        int64_t skillId = 0;
        CoolEntry* record = nullptr;
        // 1 / the record's cool time, 0 when it has none; the cool time changes only with a
        // new start.
        double invCoolTime = 0;
        // A god button's duration (ms) as last seen, and 1 / its recharge time then (0: none).
        double rechargeFor = -1;
        double invRecharge = 0;
    };
    // Drops what the dials looked up.
    void forgetDialRecords();

    void onSkillShortcutUpdateHandler() { setSkillData(); }
    void onSkillShortcutItemUpdateHandler(int pos) { updateShortcutItem(pos); }
    void onFrame(double) { onTimerCallBackHandler(); }
    void addViewEventListener();
    void removeViewEventListener();
    void pressed(const engine::WidgetEvent& e);
    void addServiceListeners();
    void removeServiceListeners();
    void onModuleListUpdate();
    void onModuleListAdd(const std::vector<int64_t>& list);
    void onAutoFightChange() { onAutoFightStateChangeHandler(); }
    void killJumpReady();
    void disposeMovementEffects();
    void killSkillTimer();
    // Every dial once; true while any of them cools.
    bool dialPass();
    // The record of a cooling skill, or null when the skill does not cool.
    CoolEntry* coolingRecord(int64_t skillId);
    // What a pass reads once: the cooldowns, the time, and whether cooldowns count at all.
    struct PassClock {
        CoolManager& cool;
        int64_t now;
        bool checkCd;
        // The god shield's and armour's durations, seconds.
        double shieldLast;
        double armorLast;
        // The skill's record, cooling or at rest; null for no skill.
        CoolEntry* record(int64_t skillId) const;
        // What the cooldown service's isCoolSkill answers, for the record of that skill.
        bool cooling(const CoolEntry* record) const;
    };
    PassClock passClock();
    // The services a pass reads, taken again at each activation; a pass runs only while the
    // panel is active.
    struct PassServices {
        CoolManager* cool = nullptr;
        const DebugManager* debug = nullptr;
        const GrowShieldManager* shield = nullptr;
        const GrowArmorManager* armor = nullptr;
        const Game* game = nullptr;
    } mPass;
    // The dial's skill and record, looked up again after they were dropped.
    void resolve(Dial& dial, int64_t skillId, const PassClock& clock);
    // A plain dial; true while it cools.
    bool passSlot(Dial& dial, const PassClock& clock);
    // A god button with a duration phase before the recharge.
    bool passGod(Dial& dial, double lastSeconds, void (SkillHoldView::*glow)(), const PassClock& clock);
    void showLabel(Dial& dial, int64_t seconds);
    void hideLabel(Dial& dial);
    void playReady(const engine::Widget::Ptr& on, const engine::Widget::Ptr& button);
    void disposeActiveEffects();
    // The text of a god button pressed before its function opens: its own text, then the
    // unlock level.
    void showNotOpen(int64_t functionId, int64_t text);
    void playGlow(engine::Widget::Ptr& held, int64_t effectId, const engine::Widget::Ptr& button);

    engine::Widget::Ptr mImgGodBg1, mImgGodBg2, mCanUseArmorEffect, mCanUseShieldEffect;
    bool mGuideGrowArmor = false;
    engine::Widget::Ptr mBtnRuneBag, mBtnFlyBtn, mImgPetBtnBg, mCampFireCameraArea;
    std::shared_ptr<engine::ProgressBar> mQuickMoveBar;
    engine::Widget::Ptr mImgAutoFightEffect, mRidePetEffect, mHorseEffect, mQuickMoveEffect;
    bool mGuideFirst = false;
    int64_t mDelayTimer = 0;
    // The sprint drain under way: seconds to empty from its start, and its start (ms).
    std::optional<double> mAnimTime;
    std::optional<int64_t> mStartTime;
    engine::Widget::Ptr mShowArea, mSkillArea, mBtnGeneralAttack, mBtnHorse, mBtnSkill5, mBtnSkill6, mBtnSkill7,
        mQuickMoveBtn, mImgCancel, mBtnExchangeTarget, mBtnJump, mImgAutoFight, mBtnAutoFight;
    std::map<int, engine::Widget::Ptr> mBtnSkillList;
    double mBtnSkillPoX5 = 0;
    double mBtnSkillPoX6 = 0;
    int64_t mSkillTimer = 0;
    // The four slots by position 2 to 5, then the armour, shield and summon buttons.
    std::array<Dial, 4> mSlotDials;
    Dial mArmorDial, mShieldDial, mBossDial;
    bool mServiceListening = false;
    int64_t mDelayShowSkillRangleIndex = 0;
};
