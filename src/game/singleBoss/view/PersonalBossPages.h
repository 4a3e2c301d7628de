#pragma once
#include <string_view>

#include "core/framework/View.h"

// The ancient prison's page of the boss hub, at its least: it sets the hub's background when
// it opens and takes down the stage it fills when it closes.
class SingleBossView : public View {
public:
    GAME_VIEW(SingleBossView, View);
    static constexpr std::string_view kModuleName = "SingleBossView";
    static constexpr const char* UI_FILENAME = "ui/boss/single_boss.ui";
    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
};
