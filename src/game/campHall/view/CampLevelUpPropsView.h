#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/common/Lifetime.h"
#include "game/base/view/BaseViewT103.h"

class PropsGrid;

// Feeds the own faction's experience with faction level-up items: the faction's emblem, name,
// level and bar, a row for each of up to three item kinds the server lists, with what the
// owned ones would give and a Use or where-to-get button, and the switch of their automatic
// use while that function is unlocked.
class CampLevelUpPropsView : public BaseViewT103 {
public:
    GAME_VIEW(CampLevelUpPropsView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CampLevelUpPropsView";
    static constexpr const char* UI_FILENAME = "ui/campNewHall/campLevelUpProps.ui";
    static constexpr const char* kTitle = "campLevelUp";
    static constexpr int64_t kLevelText = 2031;
    static constexpr int64_t kTotalText = 40068;
    static constexpr int64_t kNoneText = 40089;
    static constexpr int64_t kAccessId = 8001;
    static constexpr int64_t kUseEffect = 101007;
    static constexpr size_t kRows = 3;

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    bool getIsUse() const { return mIsUse; }

private:
    void updateRows();
    void updateCampInfo(bool opening);
    void updateAutoArea();
    void onUse(size_t row);
    void onGo();
    void onAutoChanged();
    void onModuleOpen();

    bool mIsUse = false;
    // The pooled cell bound to each row's slot while the window is open.
    std::array<PropsGrid*, kRows> mCells{};
    std::unique_ptr<Lifetime> mOpening;
};
