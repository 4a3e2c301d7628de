#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/framework/View.h"

// The base of the prompt boxes (notices, exchange and buy-count prompts, confirmations): a close
// button and a title picture. It behaves as the small framed base; they differ in their layout only.
class BaseViewT104 : public View {
public:
    GAME_VIEW_BASE(BaseViewT104, View);
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT104.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void bindAllEvents() override;
    std::optional<int> getFightUpType() override;

    // The title picture "image/baseViewTTitle/<name>.png", sized to its image.
    void setTitle(const std::string& name);

protected:
    // A box may replace what its close button does.
    virtual void onBtnCloseClickedHandler();

private:
    std::shared_ptr<engine::Button> mBtnClose;
    std::shared_ptr<engine::Picture> mImgTitle;
};
