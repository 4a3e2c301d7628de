#pragma once
#include <memory>
#include <string_view>

#include "core/framework/View.h"

// A plain settlement twin with a layout of its own: a success and a fail panel whose three
// become-stronger pictures do nothing when touched.
class DupMisstionCompleteView : public View {
public:
    GAME_VIEW(DupMisstionCompleteView, View);
    static constexpr std::string_view kModuleName = "DupMisstionCompleteView";
    static constexpr const char* UI_FILENAME = "ui/dup/dupMisstionComplete.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    void showFail();
    void showSuccess();
    virtual void successAmimationFinish() {}

private:
    engine::Widget::Ptr mSuccessPanel;
    engine::Widget::Ptr mFailPanel;
};
