#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/OwnerCallBack.h"
#include "core/framework/View.h"

namespace engine {
class Label;
}
class DupPlotVo;

// A dungeon plot's lines in the lower middle of the screen. A tap, or the plot's display time,
// ends them: `done` runs once and the window closes.
class MiddleDialogView : public View {
public:
    GAME_VIEW(MiddleDialogView, View);
    static constexpr std::string_view kModuleName = "MiddleDialogView";
    static constexpr const char* UI_FILENAME = "ui/plot/middleDialog.ui";
    // The time of a plot that gives none.
    static constexpr double kDefaultSeconds = 3;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // The text lines of the plot, one per line; image lines are not shown here.
    void showDialogList(const DupPlotVo& dupPlotVo, OwnerCallBack done);

    const std::string& shownText() const { return mText; }

private:
    void finish();

    std::shared_ptr<engine::Label> mTxtDialog;
    engine::Widget::Ptr mBtnNext;
    std::string mText;
    std::optional<int64_t> mTimerId;
    OwnerCallBack mDone;
};
