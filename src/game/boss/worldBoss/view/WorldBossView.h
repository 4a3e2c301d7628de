#pragma once
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "game/boss/view/IBossPage.h"

// The world boss's page of the boss hub, at its least: it sets the hub's background and
// showcase from the selected boss, and its buttons enter the boss's map, open the boss's
// drops and ask for its drop records.
class WorldBossView : public View, public IBossPage {
public:
    GAME_VIEW(WorldBossView, View);
    static constexpr std::string_view kModuleName = "WorldBossView";
    static constexpr const char* UI_FILENAME = "ui/boss/world_boss.ui";

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    void showQs(const std::shared_ptr<engine::Widget>& button) override;

private:
    void showSelectedModel();
    void onEnterClick();
    void onDropClick();
    void onKillLogClick();
};
