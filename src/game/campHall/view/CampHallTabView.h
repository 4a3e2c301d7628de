#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/view/BaseFullScreenViewT.h"

// One faction function page over the faction background: the page of the function type it is
// opened with, or of the type last opened. Only that page's tab shows, so the window offers no
// switching; it takes none of the base's unlock and currency listeners.
class CampHallTabView : public BaseFullScreenViewT {
public:
    GAME_VIEW(CampHallTabView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "CampHallTabView";
    static constexpr const char* UI_FILENAME = "ui/base/baseFullScreenViewT.ui";
    static constexpr const char* kBackground = "unpack/campBg2.jpg";

    using BaseFullScreenViewT::BaseFullScreenViewT;
    void configUI() override;
    // Argument 0: the function type (optional).
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseFullScreenViewT::deactive(); }
    void addAllGlobalEventHandler() override {}
    void removeAllGlobalEventHandler() override {}

    const std::vector<TabEntry>& getTabBtnList() override;
    bool checkTabBtnIsShow(int64_t type) override { return mFuncType == type; }

    std::optional<int64_t> getFuncType() const { return mFuncType; }

private:
    std::optional<int64_t> mFuncType;
};
