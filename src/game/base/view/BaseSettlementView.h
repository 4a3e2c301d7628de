#pragma once
#include <memory>

#include "core/framework/View.h"

// The base of the settlement panels: a modal panel that a tap outside it closes.
class BaseSettlementView : public View {
public:
    GAME_VIEW_BASE(BaseSettlementView, View);
    static constexpr const char* UI_FILENAME = "ui/base/baseSettlementView.ui";

    using View::View;
    // The layout, then the modal background that closes the panel on a tap.
    void load() override;
    void configUI() override;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }

    // Closes the panel; a derived panel binds its own close button to it.
    void onBtnCloseClicked() { close(); }

protected:
    std::shared_ptr<engine::Widget> mBg;
};
