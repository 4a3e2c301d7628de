#pragma once
#include <string_view>

#include "core/framework/View.h"

// The personal boss modes' pages of the boss hub, at their least: each sets the hub's
// background when it opens and takes down the stage it fills when it closes. The heart
// demon's page is its own folder's.
class SingleBossView : public View {
public:
    GAME_VIEW(SingleBossView, View);
    static constexpr std::string_view kModuleName = "SingleBossView";
    static constexpr const char* UI_FILENAME = "ui/boss/single_boss.ui";
    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
};

class TreasureBossView : public View {
public:
    GAME_VIEW(TreasureBossView, View);
    static constexpr std::string_view kModuleName = "TreasureBossView";
    static constexpr const char* UI_FILENAME = "ui/boss/treasure_boss.ui";
    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override { return View::deactive(); }
};
