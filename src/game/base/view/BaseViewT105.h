#pragma once
#include <memory>
#include <string>

#include "core/framework/View.h"

// The base of the success pop-ups: a title picture that glows on every opening and a body
// whose height the derived window sets. It has no close button of its own.
class BaseViewT105 : public View {
public:
    GAME_VIEW_BASE(BaseViewT105, View);
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT105.ui";
    static constexpr int64_t kTitleEffect = 7305;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return View::deactive(); }

    // The title picture "image/baseViewTTitle/<name>.png"; the picture keeps its size.
    void setTitle(const std::string& name);
    void setBgHeight(double height);
    // A fresh glow at the title picture's centre.
    void playTitleEffect();

protected:
    std::shared_ptr<engine::Widget> mBaseArea;
    std::shared_ptr<engine::Picture> mImgBaseBg;
    std::shared_ptr<engine::Picture> mImgBaseTitle;
};
