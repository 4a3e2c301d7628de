#pragma once
#include <string_view>
#include <memory>
#include <string>

#include "core/framework/View.h"
#include "engine/Forward.h"

// The start-up loading screen: a bar of finished loading steps with its percentage, over a
// background picture.
class LoadingView : public View {
public:
    GAME_VIEW(LoadingView, View);
    static constexpr std::string_view kModuleName = "LoadingView";
    static constexpr const char* UI_FILENAME = "ui/loading.ui";
    static constexpr const char* kPictures[] = {"image/loading/default.jpg"};

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void onShow(const ViewArgs& args) override;

    void setMaximumValue(double max);
    // The bar's value, and its fill as a whole percentage on the rate label.
    void setValue(double value);
    void setTips(const std::string& text);
    void setBackgroundImage(const std::string& path);

private:
    std::shared_ptr<engine::ProgressBar> mBar;
    std::shared_ptr<engine::Label> mRate;
    std::shared_ptr<engine::Label> mTips;
    std::shared_ptr<engine::Picture> mBg;
    std::string mPicture;
};
