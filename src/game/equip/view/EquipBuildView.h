#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/view/BaseFullScreenViewT.h"

// The build window: the up-star, up-quality, blessing and rebirth tabs of the unlocked
// functions with their red points. It has no help.
class EquipBuildView : public BaseFullScreenViewT {
public:
    GAME_VIEW(EquipBuildView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "EquipBuildView";
    static constexpr const char* UI_FILENAME = "ui/base/baseFullScreenViewT.ui";

    using BaseFullScreenViewT::BaseFullScreenViewT;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    std::optional<int> getFightUpType() override;

    const std::vector<TabEntry>& getTabBtnList() override;
    bool checkTabBtnIsShow(int64_t type) override;

    void checkThingTip();
    void checkTabThingTip(int64_t type);

private:
    void onTabThingTipChangeHandler(const int& type);
};
