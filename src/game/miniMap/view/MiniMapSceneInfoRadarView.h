#pragma once
#include <string_view>

#include "game/miniMap/view/MiniMapSceneInfoBaseView.h"

// The radar's page: a fixed map around the player, its marker layer hidden.
class MiniMapSceneInfoRadarView : public MiniMapSceneInfoBaseView {
public:
    GAME_VIEW(MiniMapSceneInfoRadarView, MiniMapSceneInfoBaseView);
    static constexpr std::string_view kModuleName = "MiniMapSceneInfoRadarView";
    static constexpr const char* UI_FILENAME = "ui/miniMap/miniMapSceneInfo2.ui";

    using MiniMapSceneInfoBaseView::MiniMapSceneInfoBaseView;
    void active(const ViewArgs& args) override;
    bool deactive() override { return MiniMapSceneInfoBaseView::deactive(); }
    double getEffectPointScale() const override { return 0.3; }
};
