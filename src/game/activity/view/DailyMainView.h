#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT101.h"

// The daily hub: one tab per daily feature, in the order of the activity constants, each with
// the red point the daily model keeps for its type. The tabs' pages are the features' own.
class DailyMainView : public BaseViewT101 {
public:
    GAME_VIEW(DailyMainView, BaseViewT101);
    static constexpr std::string_view kModuleName = "DailyMainView";
    static constexpr const char* UI_FILENAME = "ui/activity/dailyMain.ui";
    struct Args {};

    using BaseViewT101::BaseViewT101;
    const std::vector<TabEntry>& getTabBtnList() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

private:
    void onRedPointChange(const int64_t& key, const bool& flag);
    void showRedPoint(int64_t key, bool flag);

    std::vector<TabEntry> mTabs;
};
