#pragma once
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT102.h"

class EquipDataVo;

// The breakthrough window: one tab per group, a red point on a group that can break through.
class EquipEvolutionBreakView : public BaseViewT102 {
public:
    GAME_VIEW(EquipEvolutionBreakView, BaseViewT102);
    static constexpr std::string_view kModuleName = "EquipEvolutionBreakView";
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT102.ui";

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseViewT102::deactive(); }
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    const std::vector<TabEntry>& getTabBtnList() override;

    void checkThingTip();

private:
    void onEquipDataBackHandler(const EquipDataVo& vo);
    void onBagUpdateHandler() { checkThingTip(); }

    std::vector<TabEntry> mTabs;
};
