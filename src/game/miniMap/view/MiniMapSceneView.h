#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/View.h"

class MiniMapSceneInfoSceneView;

// The scene map window: one scene's map (the scene page, embedded over `mapArea`) with its
// name; a tap on the map walks there. The kind tabs and the marker list are not built yet.
class MiniMapSceneView : public View {
public:
    GAME_VIEW(MiniMapSceneView, View);
    static constexpr std::string_view kModuleName = "MiniMapSceneView";
    static constexpr const char* UI_FILENAME = "ui/miniMap/miniMapScene.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void setMapId(int64_t sceneId);
    // After a scene change a window on the old current scene follows the player.
    void onEnterSceneSuccessHanlder();
    void onClickJumpWorldHandler();

    MiniMapSceneInfoSceneView* getMap() const { return mMap; }
    bool getIsShowCurMap() const { return mIsShowCurMap; }

private:
    MiniMapSceneInfoSceneView* mMap = nullptr;
    std::optional<int64_t> mSceneId;
    bool mIsShowCurMap = true;
};
