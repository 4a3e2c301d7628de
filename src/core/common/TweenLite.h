#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Geometry.h"

// The ease ids of the option `ease`.
struct Ease {
    static constexpr int In = 1;
    static constexpr int Out = 2;
    static constexpr int InOut = 3;
    static constexpr int ExponentialIn = 4;
    static constexpr int ExponentialOut = 5;
    static constexpr int ExponentialInOut = 6;
    static constexpr int SineIn = 7;
    static constexpr int SineOut = 8;
    static constexpr int SineInOut = 9;
    static constexpr int ElasticIn = 10;
    static constexpr int ElasticOut = 11;
    static constexpr int ElasticInOut = 12;
    static constexpr int BounceIn = 13;
    static constexpr int BounceOut = 14;
    static constexpr int BounceInOut = 15;
    static constexpr int BackIn = 16;
    static constexpr int BackOut = 17;
    static constexpr int BackInOut = 18;
};

// One step of a scale chain.
struct TweenScaleStep {
    double time = 0;
    double x = 0;
    double y = 0;
    double z = 0;
};

// The options of a tween; every one may be left out. Times in seconds, angles in degrees.
struct TweenOptions {
    std::optional<double> delay{};
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> z{};
    std::optional<double> offX{};
    std::optional<double> offY{};
    std::optional<double> offZ{};
    std::optional<double> width{};
    std::optional<double> height{};
    std::optional<double> rotation{};
    std::optional<double> rotationX{};
    std::optional<double> rotationY{};
    std::optional<double> rotationZ{};
    std::optional<double> offRotation{};
    std::optional<double> offRotation3DX{};
    std::optional<double> offRotation3DY{};
    std::optional<double> offRotation3DZ{};
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    std::optional<double> scaleZ{};
    std::optional<std::vector<TweenScaleStep>> scales{};
    std::optional<engine::Vector3> offJump{};
    std::optional<engine::Vector3> jump{};
    std::optional<double> jumpHeight{};
    std::optional<int> jumpTims{};
    std::optional<double> alpha{};
    std::optional<int> ease{};
    // Called at the end with the listener first when one is given, then the parameters when
    // they are given.
    std::function<void(const std::vector<std::any>& args)> onComplete{};
    std::any listener{};
    std::any onCompleteParams{};
};

// Tweens of widget and node properties, each one sequence of engine actions on its target:
// an optional wait, the property actions together, then the completion step, which stops
// every action of the target before it calls back.
class TweenLite {
public:
    // Nothing happens without a target or without options.
    static void to(const std::shared_ptr<engine::ActionTarget>& target, double duration,
                   const std::optional<TweenOptions>& options);
    // The same with options handed over: their callback and its arguments move into the
    // tween instead of being copied.
    static void to(const std::shared_ptr<engine::ActionTarget>& target, double duration, TweenOptions&& options);
    // Stops every action of the target at once; no completion callback runs.
    static void killTweenOf(const std::shared_ptr<engine::ActionTarget>& target);
};
