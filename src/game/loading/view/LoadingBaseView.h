#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"

// The loading screens' common part, over the shared layout "ui/loading.ui": the bar with its
// percentage and the glow riding on its front edge, the tip line and the background picture.
class LoadingBaseView : public View {
public:
    GAME_VIEW_BASE(LoadingBaseView, View);
    static constexpr int64_t kGlowEffect = 2023;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    // Disposes the glow.
    bool deactive() override;
    // Puts the picture chosen at activation on the background.
    void onShow(const ViewArgs& args) override;

    // The bar's maximum; the shown value follows it.
    void setMaximumValue(double max);
    // The bar's value, the glow at the fill's front edge and the fill as a whole percentage.
    void setValue(double value);
    void setTips(const std::string& text);
    void setBackgroundImage(const std::string& path);

    // The glow while the screen is active.
    const std::shared_ptr<engine::Widget>& glow() const { return mGlow; }
    const std::string& picture() const { return mPicture; }

protected:
    // The common activation: the maximum, the tip, the glow under the bar's parent just below
    // the bar's left end and drawn above it, then the bar's first value.
    void startBar(double max, const std::string& tip, double value);
    // The tip of the current scene.
    static std::string sceneTip(bool create = false);
    // What a screen makes of a value before the bar takes it.
    virtual double limitValue(double value) { return value; }
    // Called by every setValue that leaves the bar exactly full.
    virtual void onBarFull() {}

    std::shared_ptr<engine::ProgressBar> mBar;
    std::shared_ptr<engine::Label> mRate;
    std::shared_ptr<engine::Label> mTips;
    std::shared_ptr<engine::Picture> mBg;
    std::shared_ptr<engine::Widget> mGlow;
    std::string mPicture;

private:
    // The bar's fill as the rate label and the glow show it.
    void showFill();
};
