#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/Forward.h"
#include "engine/actions/ActionTarget.h"
#include "engine/scene/Geometry.h"

// A looping node animation that was started; stopping it after its node is gone is harmless.
class UIAnimAction {
public:
    UIAnimAction() = default;
    UIAnimAction(const std::shared_ptr<engine::ActionTarget>& target, engine::ActionId id) : mTarget(target), mId(id) {}
    explicit operator bool() const { return mId != 0; }
    void stop();

private:
    std::weak_ptr<engine::ActionTarget> mTarget;
    engine::ActionId mId = 0;
};

// The parameters of a node animation: its period in seconds.
struct NodeAnimParam {
    double time = 1.0;
};

// The window animations of the UI manager and the looping attention effects on widgets.
// It keeps no state.
class UIAnim {
public:
    static constexpr double kMoveInTime = 0.2;
    static constexpr double kBlackScreenTime = 0.25;
    static constexpr engine::Color4F kBlack{0, 0, 0, 1};
    static constexpr double kDefaultPeriod = 1.0;
    static constexpr double kBreathingOffset = 5;

    // Whether the id moves the window in: only then does its opening end after the opening call.
    static bool isMoveInAnim(std::optional<int> animType);
    // `callback` runs once the animation ends; at once when the id has none.
    static void playOpenAnim(std::optional<int> animType, const std::shared_ptr<engine::Widget>& ui,
                             std::function<void()> callback, const std::shared_ptr<engine::Widget>& widget = nullptr);
    static void playCloseAnim(std::optional<int> animType, const std::shared_ptr<engine::Widget>& ui,
                              std::function<void()> callback);
    static UIAnimAction playNodeAnim(int animType, const std::shared_ptr<engine::ActionTarget>& node,
                                     NodeAnimParam param = {});

    static void playMoveInAnim(int animType, const std::shared_ptr<engine::Widget>& ui, std::function<void()> callback,
                               const std::shared_ptr<engine::Widget>& widget = nullptr);
    static void playBlackScreenAnim(const std::shared_ptr<engine::Widget>& ui, std::function<void()> callback);
    static std::unique_ptr<engine::Action> playFlash(double time = kDefaultPeriod);
    static std::unique_ptr<engine::Action> playBreathing(double time, engine::Vector2 basePos);
};
