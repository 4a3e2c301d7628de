#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "game/scene/vo/SceneBaseVo.h"

class Livething;

// The frame-rate governor. From 3 seconds after every scene entry it samples the frame rate
// once a second; while the rate stays 16 or more below the cap it hides three more of the
// other players (with their pets), switches hit effects off and lowers the detail of others'
// attack effects, and once the rate is smooth again it shows one more player a second and
// restores the effects. It also hides pets in the faction homes while the campfire party runs
// there, and puts 110 motionless fake players around the own character for the debug console.
class FrameOptimizeHelper : public Controller {
public:
    static constexpr std::string_view kModuleName = "FrameOptimizeHelper";
    static constexpr double kDelayStart = 3;
    static constexpr double kSamplePeriod = 1;
    // A drop below this is smooth.
    static constexpr double kSmoothDrop = 10;
    static constexpr size_t kReduceSamples = 8;
    static constexpr int kHideStep = 3;
    static constexpr int64_t kFakeIdBase = 10000000;
    static constexpr int kFakeColumns = 11;
    static constexpr int kFakeRows = 10;

    explicit FrameOptimizeHelper(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;
    void onGameRestartedHandler() override;

    void onEnterSceneHandler();
    void onLeaveSceneHandler();
    void onRequestStartHandler();
    void onRequestStopHandler();
    void onUpdateActivityStateHandler();

    // Debug aids: the crowd of fake players, made afresh, and its removal.
    void createFakeThing();
    void removeFakeThing();

    // State, for tests.
    bool isSampling() const { return mTimerId != 0; }
    bool isWaiting() const { return mDelayTimerId != 0; }
    size_t storedSampleCount() const { return mReduceFrameStaticsList.size(); }
    int getPlayerCount() const { return mPlayerCount; }
    int getShowPlayerCount() const { return mShowPlayerCount; }

private:
    void onStartHandler();
    void onStopHandler();
    void delayStart();
    void startStaticsFrame();
    void reduce();
    void revert();
    void countPlayers();
    void updatePlayerViewMask();
    void checkShowOrHideSomeThing();
    void setPetsVisible(bool visible);

    int64_t mTimerId = 0;
    int64_t mDelayTimerId = 0;
    int64_t mLastFlowTime = 0;
    int64_t mLastReduceTime = 0;
    double mAllowReduceFrame = 16;
    int64_t mAllowReduceTime = 15000;
    int64_t mFlowRevertTime = 5000;
    std::vector<double> mReduceFrameStaticsList;
    // Scratch of updatePlayerViewMask; empty between its calls.
    std::vector<Livething*> mPlayers;
    int mPlayerCount = 0;
    int mShowPlayerCount = 0;
    std::optional<SceneBaseVo> mCurSceneVo;
    std::optional<SceneBaseVo> mLastSceneVo;
};
