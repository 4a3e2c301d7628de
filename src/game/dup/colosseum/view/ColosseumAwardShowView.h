#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT102.h"

// The colosseum's award show window: one tab per star count, all on one content page.
class ColosseumAwardShowView : public BaseViewT102 {
public:
    GAME_VIEW(ColosseumAwardShowView, BaseViewT102);
    static constexpr std::string_view kModuleName = "ColosseumAwardShowView";
    // The medium window base's layout and nothing of its own.
    static constexpr const char* UI_FILENAME = "ui/colosseum/colosseumAwardShowView.ui";

    explicit ColosseumAwardShowView(const ViewInit& init);
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseViewT102::deactive(); }
    const std::vector<TabEntry>& getTabBtnList() override { return mTabs; }
    bool checkTabBtnIsShow(int64_t) override { return true; }

    using BaseViewT102::setTab;
    // The tab of that many stars, showing the award of that floor.
    void setTab(int64_t stars, int64_t dupId);

private:
    std::vector<TabEntry> mTabs;
};
