#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"

class TaskVo;

// Opens the scene map and the world map on their events, hands the pending task path to the
// model and turns task changes into the model's task-icon event.
class MiniMapController : public Controller {
public:
    static constexpr std::string_view kModuleName = "MiniMapController";
    static constexpr const char* kSceneView = "MiniMapSceneView";
    static constexpr const char* kWorldView = "MiniMapWorldView";

    explicit MiniMapController(AppContext& ctx) : Controller(ctx) {}
    void listNotification() override;

    void onEnterSceneSuccessHandler();
    // None: the player's current scene.
    void onOpenSceneMapViewHandler(const std::optional<int64_t>& sceneId);
    void onOpenWorldMapViewHandler();
    void onUpdateTaskPathHandler(const TaskVo& task);
    void onUpdateTaskHanlder();
};
