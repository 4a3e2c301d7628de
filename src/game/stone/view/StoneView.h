#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/view/BaseFullScreenViewT.h"

// The stone window. For now it holds the gem tab alone; the base clears the shown page's
// choices when it switches tabs or is closed with its close button.
class StoneView : public BaseFullScreenViewT {
public:
    GAME_VIEW(StoneView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "StoneView";
    static constexpr const char* UI_FILENAME = "ui/base/baseFullScreenViewT.ui";

    using BaseFullScreenViewT::BaseFullScreenViewT;
    void active(const ViewArgs& args) override { BaseFullScreenViewT::active(args); }
    bool deactive() override { return BaseFullScreenViewT::deactive(); }
    const std::vector<TabEntry>& getTabBtnList() override;
    bool checkTabBtnIsShow(int64_t type) override;
};
