#pragma once
#include <string_view>

#include "core/framework/View.h"

// The treasure hunting ground's page of the boss hub.
class TreasureBossView : public View {
public:
    GAME_VIEW(TreasureBossView, View);
    static constexpr std::string_view kModuleName = "TreasureBossView";
    static constexpr const char* UI_FILENAME = "ui/boss/treasure_boss.ui";
    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override { return View::deactive(); }
};
