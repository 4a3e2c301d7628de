/*
 * Declares a window that brings its own tab list and tab style and leaves opening and closing to
 * BaseViewT101. The list is filled in the constructor, and getTabBtnList hands out a reference to
 * it that lives as long as the window.
 */
#pragma once
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT101.h"

// The faction intelligence window: the land and strength tabs hung on its left edge.
class CampLandInformationView : public BaseViewT101 {
public:
    GAME_VIEW(CampLandInformationView, BaseViewT101);
    static constexpr std::string_view kModuleName = "CampLandInformationView";
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT101.ui";

    explicit CampLandInformationView(const ViewInit& init);
    void configUI() override;
    void active(const ViewArgs& args) override { BaseViewT101::active(args); }
    bool deactive() override { return BaseViewT101::deactive(); }

    const std::vector<TabEntry>& getTabBtnList() override { return mTabs; }
    int getTabStyle() override { return TabStyle::Style_2; }

private:
    std::vector<TabEntry> mTabs;
};
