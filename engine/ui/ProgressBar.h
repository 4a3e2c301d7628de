#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// A bar filled to value / maximum. Changing the value sends ValueChanged.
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
    void setValue(double v);
    // 0 to 100.
    double getPercent() const;
    void setPercent(double p) { setValue(p / 100 * mMax); }
    const std::string& getTexture() const { return mTexture; }
    void loadTexture(std::string t) { mTexture = std::move(t); }

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit ProgressBar(std::string name) : Widget(std::move(name)) {}
    ProgressBar(const ProgressBar&) = default;
    Ptr cloneSelf() const override { return Ptr(new ProgressBar(*this)); }

private:
    double mMax = 100;
    double mValue = 0;
    std::string mTexture;
};

} // namespace engine
