#pragma once
#include <string_view>

#include "game/miniMap/view/MiniMapSceneInfoBaseView.h"

// The scene map window's page: the map can be dragged, and a tap on it walks there.
class MiniMapSceneInfoSceneView : public MiniMapSceneInfoBaseView {
public:
    GAME_VIEW(MiniMapSceneInfoSceneView, MiniMapSceneInfoBaseView);
    static constexpr std::string_view kModuleName = "MiniMapSceneInfoSceneView";
    static constexpr const char* UI_FILENAME = "ui/miniMap/miniMapSceneInfo.ui";

    using MiniMapSceneInfoBaseView::MiniMapSceneInfoBaseView;
    void active(const ViewArgs& args) override { MiniMapSceneInfoBaseView::active(args); }
    bool deactive() override { return MiniMapSceneInfoBaseView::deactive(); }
    bool isCanMove() const override { return true; }
};
