#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "game/mainui/model/SkillHoldManager.h"

class Livething;
struct CoolEntry;
namespace engine {
class ProgressBar;
} // namespace engine

// The small skill bar that stands in for the skill panel while the own role drives a faction-war
// mech: the normal attack, one skill with its cooldown dial, the auto-battle switch, leaving the
// mech and two targeting buttons.
class MakeUpSkillHoldView : public View {
public:
    GAME_VIEW(MakeUpSkillHoldView, View);
    static constexpr std::string_view kModuleName = "MakeUpSkillHoldView";
    static constexpr const char* UI_FILENAME = "ui/main/makeUpSkillHold.ui";
    static constexpr int64_t kAutoFightEffect = 8002;
    // The one skill button stands for the first skill slot.
    static constexpr int kSkillSlot = 2;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void bindAllEvents() override;

    void setSkillData();
    void updateShortcutItem(int slot);
    void onTouchEndGeneralAttack(const engine::WidgetEvent& e);
    void onTouchEndSkillHandler(const engine::WidgetEvent& e);
    void onSkillCoolHandler();
    void onSkillCoolEndHandler(int64_t key);
    void onTimerCallBackHandler();
    void onUseSkillHandler(const SkillHoldManager::SkillIndex& param);
    void onClickJoyStickHandler();
    void onAutoFightStateChangeHandler();
    void deleteAutoFightEffectGuide();
    void onClickCancelBtnClickHandler();
    void onTargetBtn1ClickHandler();
    void onTargetBtn2ClickHandler();

    bool hasSkillTimer() const { return mSkillTimer != 0; }
    const engine::Widget::Ptr& autoFightEffect() const { return mImgAutoFightEffect; }

protected:
    void dtor() override;

private:
    void onSkillShortcutUpdateHandler() { setSkillData(); }
    void onSkillShortcutItemUpdateHandler(int slot) { updateShortcutItem(slot); }
    void onSkillCoolStart(const CoolEntry&, int64_t) { onSkillCoolHandler(); }
    void onAutoFightChange() { onAutoFightStateChangeHandler(); }
    void onFrame(double) { onTimerCallBackHandler(); }
    void addViewEventListener();
    void removeViewEventListener();
    void addServiceListeners();
    void removeServiceListeners();
    void killSkillTimer();
    // One pass over the dial; true while the skill cools.
    bool dialPass();
    // Selects the target unless it is selected already, cancelling a song first.
    void selectTarget(Livething* target, int64_t noneText);

    engine::Widget::Ptr mBtnGeneralAttack, mBtnAutoFight, mImgAutoFight, mBtnCancel, mBtnTarget1, mBtnTarget2;
    std::map<int, engine::Widget::Ptr> mBtnSkillList;
    std::shared_ptr<engine::ProgressBar> mCdIcon;
    engine::Widget::Ptr mCdBg;
    engine::Widget::Ptr mImgAutoFightEffect;
    int64_t mSkillTimer = 0;
    bool mServiceListening = false;
};
