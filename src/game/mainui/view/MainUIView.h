#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"

// The HUD's root window: a full-screen touch layer under every HUD view that passes touches on
// and clicks into the 3D scene, a fly layer on which item icons and UI effects fly, and the
// rising experience numbers of the character and of the pet.
class MainUIView : public View {
public:
    GAME_VIEW(MainUIView, View);
    static constexpr std::string_view kModuleName = "MainUIView";
    static constexpr const char* UI_FILENAME = "ui/main/mainUI.ui";
    static constexpr double kFlyIconSize = 40;
    static constexpr double kExpInterval = 0.15;
    static constexpr double kScenePickDistance = 10000;
    static constexpr int kSceneTouchKind = 2;
    static constexpr int64_t kTaskFinishEffect = 3007;
    static constexpr int64_t kCampQuestionEffect = 100901;

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    std::optional<int> getFightUpType() override;

    void flyProps(int64_t tid, engine::Vector2 startPos, engine::Vector2 endPos, double duration);
    void flyEffect(int64_t tid, engine::Vector2 startPos, engine::Vector2 endPos, double duration,
                   std::optional<int64_t> finishTid = std::nullopt);
    void playTaskFinishEffect();
    void playCampQuestionEffect();

    const std::shared_ptr<engine::Widget>& getFlyIconArea() const { return mFlyIconArea; }

    // The experience-number text of a gain.
    static std::string expText(int64_t addExp, int64_t vipAddExp, bool pet);

    // For tests and leak checks.
    size_t flyingIconCount() const { return mFlyingIcons.size(); }
    size_t pooledIconCount() const { return mIconPool.size(); }
    const std::vector<engine::Widget::Ptr>& flyingEffects() const { return mFlyingEffects; }
    size_t risingExpCount(bool pet) const { return (pet ? mPetExp : mRoleExp).rising.size(); }
    size_t queuedExpCount(bool pet) const { return (pet ? mPetExp : mRoleExp).queue.size(); }
    bool expTimerRunning(bool pet) const { return (pet ? mPetExp : mRoleExp).timer.has_value(); }

protected:
    void dtor() override;

private:
    struct Gain {
        int64_t addExp = 0;
        int64_t vipAddExp = 0;
    };
    struct ExpQueue {
        bool pet = false;
        engine::Widget::Ptr area;
        engine::Widget::Ptr templateLabel;
        std::deque<Gain> queue;
        std::vector<engine::Widget::Ptr> pool;
        std::vector<engine::Widget::Ptr> rising;
        std::optional<int64_t> timer;
    };

    void onTouch(const engine::WidgetEvent& e);
    void onClick(const engine::WidgetEvent& e);
    void onExpChange(const int64_t& addExp, const int64_t& vipAddExp);
    void onPetExpChange(const int64_t& addExp, const int64_t& vipAddExp);
    void onFullScreenOpen() { setVisible(false); }
    void onFullScreenClose() { setVisible(true); }
    void queueGain(ExpQueue& q, Gain gain);
    void showNextGain(ExpQueue& q);
    void iconLanded(const engine::Widget::Ptr& icon);
    void labelDone(ExpQueue& q, const engine::Widget::Ptr& label);
    // Stops every flight and rising number: icons and labels back to their pools, effects gone.
    void stopFlights();

    engine::Widget::Ptr mTouchArea;
    std::shared_ptr<engine::Widget> mFlyIconArea;
    engine::Widget::Ptr mTaskFinishArea;
    std::vector<engine::Widget::Ptr> mFlyingIcons;
    std::vector<engine::Widget::Ptr> mIconPool;
    std::vector<engine::Widget::Ptr> mFlyingEffects;
    ExpQueue mRoleExp;
    ExpQueue mPetExp;
};
