#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "engine/Forward.h"

// The combat-power change show: a light effect, for a rise also a circle and the word popping
// in, the signed change rolling up in steps every twentieth of a second, then a hold and a
// fade, after which the window closes itself. It sits where the top window that tells a kind
// through `getFightUpType` wants it, and follows the windows as they open and close.
class FightUpView : public View {
public:
    GAME_VIEW(FightUpView, View);
    static constexpr std::string_view kModuleName = "FightUpView";
    static constexpr const char* UI_FILENAME = "ui/fightUp.ui";
    static constexpr int64_t kLightEffect = 7151;
    static constexpr int64_t kCircleEffect = 7150;
    static constexpr double kRollPeriod = 0.05;
    static constexpr double kHoldSeconds = 0.7;
    static constexpr double kFadeSeconds = 0.2;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;

    void onOpenUIListCHangeHandler(const std::string& name);
    // Places the show for the top window that tells a kind; `Normal` when none does.
    void checkPos();
    // Starts a show of the change, which is never 0; a rise while a rise is on show rolls
    // on from the old total.
    void setData(int64_t change);
    void onRollTimerCallBackHandler();
    // Stops the roll, the hold and the fade and drops the effects.
    void resetView();

    // What the show stands at, for the owner and the tests.
    int64_t getTargetValue() const { return mTargetValue; }
    int64_t getShowValue() const { return mShowValue; }
    int64_t getStep() const { return mStep; }
    bool isRolling() const { return mRollTimer != 0; }
    bool isHolding() const { return static_cast<bool>(mCloseTimer); }
    std::shared_ptr<engine::Widget> getLightEffect() const { return mLightEffect.lock(); }
    std::shared_ptr<engine::Widget> getCircleEffect() const { return mCircleEffect.lock(); }

private:
    void startHold();
    void startFade();
    void popWord();
    std::shared_ptr<engine::Widget> playEffect(int64_t effectId);
    static void disposeEffect(std::weak_ptr<engine::Widget>& effect);

    std::shared_ptr<engine::Widget> mShowArea;
    std::shared_ptr<engine::Widget> mFightArea;
    std::shared_ptr<engine::Picture> mImgFight;
    std::shared_ptr<engine::Label> mLabSymbol;
    std::shared_ptr<engine::Label> mLabFight;

    // 0 while nothing has been shown since the window opened.
    int64_t mTargetValue = 0;
    int64_t mShowValue = 0;
    int64_t mStep = 0;
    // The view's own roll timer, and the hold's one-shot call.
    int64_t mRollTimer = 0;
    TimerHandle mCloseTimer;
    // A once-playing effect removes itself: the view only watches it.
    std::weak_ptr<engine::Widget> mLightEffect;
    std::weak_ptr<engine::Widget> mCircleEffect;
    bool mFirstRise = false;
    // Tells a tween's completion whether the show it belongs to is still the one running.
    uint64_t mShowSerial = 0;
};
