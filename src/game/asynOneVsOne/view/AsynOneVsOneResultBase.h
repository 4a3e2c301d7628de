#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <optional>
#include <string_view>

#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "game/asynOneVsOne/view/AsynOneVsOneAwardCellCache.h"

struct AsynOneVsOneResultVo;
class AsynOneVsOneResultMemberInfoVo;
namespace engine {
class Button;
class Label;
class Widget;
} // namespace engine

// What the win and lose windows share: the opening animation, the sound and the icon effect,
// the ten-second countdown that ends as the exit button does, the exit and continue buttons
// and the award cells. Each opening reads the stored result afresh.
class AsynOneVsOneResultBase : public View {
public:
    GAME_VIEW_BASE(AsynOneVsOneResultBase, View);
    static constexpr int kCountdown = 10;
    static constexpr double kOpenTime = 0.8;
    static constexpr double kIconDelay = 0.3;
    static constexpr double kCellPitch = 125;
    static constexpr double kGridScale = 0.85;
    static constexpr double kExitBesideX = -136;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void clearCache() override;

    int getSecondsLeft() const { return mSecondsLeft; }
    bool hasCountdown() const { return static_cast<bool>(mCountdown); }
    const AsynOneVsOneAwardCellCache& cells() const { return mCells; }

    // The own member and the other one of the result; null when absent.
    static const AsynOneVsOneResultMemberInfoVo* ownOf(const AsynOneVsOneResultVo& r);
    static const AsynOneVsOneResultMemberInfoVo* opponentOf(const AsynOneVsOneResultVo& r);

protected:
    struct Look {
        std::string_view sound;
        int64_t iconEffect;
        std::string_view iconWidget;
        double iconX;
        double iconY;
    };
    virtual Look look() const = 0;
    virtual void fill(const AsynOneVsOneResultVo& result) = 0;
    // After the opening animation, before the countdown.
    virtual void onOpened() {}
    // The effects of this window, disposed at closing.
    virtual void disposeEffects() {}
    // Closes; without panel data nothing more. Answers whether the skip flag is on, or none
    // without panel data.
    std::optional<bool> closeAndReadSkip();

private:
    void onExit();
    void onContinue();
    void startCountdown();
    void step();
    void fillAwards(const AsynOneVsOneResultVo& result);
    void setUpButtons();

    std::shared_ptr<engine::Button> mBtnExit;
    std::shared_ptr<engine::Button> mBtnContinue;
    std::shared_ptr<engine::Label> mLabExit;
    std::shared_ptr<engine::Widget> mAwardsArea;
    std::shared_ptr<engine::Widget> mIcon;
    std::shared_ptr<engine::Widget> mIconEffect;
    AsynOneVsOneAwardCellCache mCells;
    std::string mExitPattern;
    int mSecondsLeft = 0;
    double mScreenScale = 1;
    TimerHandle mCountdown;
    TimerHandle mIconDelay;
};
