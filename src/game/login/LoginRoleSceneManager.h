#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "core/Forward.h"
#include "engine/Forward.h"

// The role screens' shared preview scene. The scene is held by shared ownership, so that a
// stage or its 3D view still referring to it after its release acts on a live object; the
// other fields belong to the scene and are only looked at through it.
struct CommonSceneData {
    std::shared_ptr<engine::Scene> scene;
    std::weak_ptr<engine::SceneRenderSettings> sceneEffect;
    std::weak_ptr<engine::Node> root;
    std::weak_ptr<engine::Camera> camera;
    double initSplit = 0;
};

// The one holder of the shared preview scene of the role screens.
class LoginRoleSceneManager {
public:
    static constexpr std::string_view kModuleName = "LoginRoleSceneManager";

    explicit LoginRoleSceneManager(AppContext& ctx) : mCtx(ctx) {}

    // Releases the shared scene: its areas unloaded and cleared, the scene unloaded and
    // detached, the record's hold dropped. Nothing while the record holds no scene.
    void clearCommonScene();

    // Absent until a role screen builds the scene.
    std::optional<::CommonSceneData> CommonSceneData;

private:
    AppContext& mCtx;
};
