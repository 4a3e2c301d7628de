#pragma once
#include <optional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// A bar filled to value / maximum. Changing the value sends ValueChanged.
// It can also move towards a target value at a set speed (value units per second), advanced
// on the frame time while the bar is in an engine tree; every step sends ValueChanged.
class ProgressBar : public Widget {
public:
    static std::shared_ptr<ProgressBar> create(std::string name = {}) {
        return std::shared_ptr<ProgressBar>(new ProgressBar(std::move(name)));
    }
    std::string_view kind() const override { return "ProgressBar"; }

    double getMaxValue() const { return mMax; }
    // A maximum of 0 or less reads as an empty bar.
    void setMaxValue(double m) { mMax = m; }
    double getValue() const { return mValue; }
    // At once; a running animation stops.
    void setValue(double v);
    // 0 to 100.
    double getPercent() const;
    void setPercent(double p) { setValue(p / 100 * mMax); }
    // The filled share, 0 to 1 (0 for a maximum of 0 or less); a share outside is held to it.
    double getFraction() const { return getPercent() / 100; }
    void setFraction(double f);

    // How the fill is drawn: along the bar, or round the middle as a dial (layout "barType":
    // "radial"). Reversed, it fills from the other end, or the other way round.
    enum class BarType { Linear, Radial };
    BarType getBarType() const { return mBarType; }
    void setBarType(BarType t) { mBarType = t; }
    bool isReverse() const { return mReverse; }
    void setReverse(bool on) { mReverse = on; }
    const std::string& getTexture() const { return mTexture; }
    void loadTexture(std::string t) { mTexture = std::move(t); }

    // The animation switch: while off (or at a speed of 0, or outside an engine tree) a target
    // is set at once. Switching it off stops a running animation where it stands.
    void setAnimationEnabled(bool on);
    bool isAnimationEnabled() const { return mAnimated; }
    void setAnimationSpeed(double unitsPerSecond) { mSpeed = unitsPerSecond; }
    double getAnimationSpeed() const { return mSpeed; }
    void setTargetValue(double v);
    // The target of a running animation.
    std::optional<double> getTargetValue() const { return mTarget; }
    bool isAnimating() const { return mTarget.has_value(); }

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit ProgressBar(std::string name) : Widget(std::move(name)) {}
    ProgressBar(const ProgressBar&) = default;
    Ptr cloneSelf() const override;

private:
    friend class ProgressBarAnimation;
    void changeValue(double v);
    void stopAnimation();
    // One frame of the animation; true once the target is reached.
    bool advanceAnimation(double dt);

    double mMax = 100;
    double mValue = 0;
    std::string mTexture;
    bool mAnimated = true;
    double mSpeed = 0;
    BarType mBarType = BarType::Linear;
    bool mReverse = false;
    std::optional<double> mTarget;
    std::optional<ActionId> mAnimation;
};

} // namespace engine
