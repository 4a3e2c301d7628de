#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT101.h"
#include "game/campWar/CampWarController.h"

namespace CampConst {
enum class FlagKey;
}

// The war's statistics window: the statistics tab, and the award tab for a participant once
// the war has ended. A refused tab changes nothing (no fallback to another tab).
class CampWarStatisticView : public BaseViewT101, public CampWarStatisticTabs {
public:
    GAME_VIEW(CampWarStatisticView, BaseViewT101);
    static constexpr std::string_view kModuleName = "CampWarStatisticView";
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT101.ui";

    explicit CampWarStatisticView(const ViewInit& init);

    const std::vector<TabEntry>& getTabBtnList() override;
    int getTabStyle() override { return TabStyle::Style_2; }
    bool checkTabBtnIsShow(int64_t type) override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void setTab(int tab) override;

    // The title picture of a tab.
    static const char* titleOf(int64_t tab);

protected:
    bool beforeSetTab(std::optional<int64_t> type) override;
    void onBtnCloseClickedHandler() override;

private:
    void onFlagValueHandler(const std::optional<CampConst::FlagKey>& key);
    void updateAwardDot();

    std::vector<TabEntry> mTabs;
};
