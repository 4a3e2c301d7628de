/*
 * Declares the level-up variant of the dungeon result window, which overrides the progress line
 * and otherwise passes its calls on to the attack version.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/campLand/view/dup/CampLandAtkDupCompleteView.h"

// The level-up dungeon's result: the attack window with its own title and progress line.
class CampLandLvUpDupCompleteView : public CampLandAtkDupCompleteView {
public:
    GAME_VIEW(CampLandLvUpDupCompleteView, CampLandAtkDupCompleteView);
    static constexpr std::string_view kModuleName = "CampLandLvUpDupCompleteView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandDupComplete.ui";
    static constexpr std::string_view kTitleStyle = "campLandDup_LvUpTitle.png";
    static constexpr int64_t kLvUpProgressText = 70031;

    using CampLandAtkDupCompleteView::CampLandAtkDupCompleteView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    // Takes the raw progress value; CampLandDupManager::progressText formats it before it goes
    // into text 70031.
    void setProgressText(int64_t progress) override;
};
