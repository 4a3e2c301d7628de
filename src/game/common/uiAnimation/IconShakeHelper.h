#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "engine/Forward.h"

// Two attention animations for widgets: a shake in bursts (six half swings, a settle, a
// 2-second pause, again until stopped) of one widget, and floats back and forth along one axis
// of any number of widgets. Owners that shake make their own instance; the context's shared
// one carries the floats and is stopped by the restart reaction.
class IconShakeHelper : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "IconShakeHelper";
    static constexpr std::array<double, 2> kRotation{-15, 15};
    static constexpr double kDelay = 0.05;
    static constexpr int kHalfSwings = 6;
    static constexpr double kPause = 2;
    static constexpr double kFloatTime = 1;

    // The burst settings while shaking.
    struct PlayParam {
        std::array<double, 2> rotation = kRotation;
        double delay = kDelay;
    };
    struct FloatParam {
        std::shared_ptr<engine::Widget> item;
        double offValue = 0;
        bool offIsY = true;
        double startX = 0;
        double startY = 0;
        double time = kFloatTime;
    };

    IconShakeHelper() = default;
    ~IconShakeHelper();
    IconShakeHelper(const IconShakeHelper&) = delete;
    IconShakeHelper& operator=(const IconShakeHelper&) = delete;

    // The context's shared instance.
    static IconShakeHelper& shared();

    void start(const std::shared_ptr<engine::Widget>& item);
    void stop();
    void floatItem(const std::shared_ptr<engine::Widget>& item, double offValue,
                   std::optional<double> time = std::nullopt, std::optional<bool> offIsY = std::nullopt);
    void stopFloatItem(const std::shared_ptr<engine::Widget>& item);
    void stopAllFloat();

    bool isShaking() const { return mItem != nullptr; }
    size_t floatCount() const { return mFloatItemParams.size(); }

private:
    void swingFirst();
    void swingSecond();
    void pause();
    void floatLeg(engine::Widget* item, double distance);
    void cancelPause();

    std::shared_ptr<engine::Widget> mItem;
    std::optional<PlayParam> mPlayParam;
    int mShakeCount = 0;
    std::optional<int64_t> mDelayTimerId;
    std::map<engine::Widget*, FloatParam> mFloatItemParams;
};
