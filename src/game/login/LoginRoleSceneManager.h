#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "core/Forward.h"
#include "engine/Forward.h"
#include "game/common/view3D/CommonSceneData.h"
#include "game/common/view3D/View3DCreatePlayerModelComponent.h"

// The one holder of the role screens' shared preview scene and of their shared preview
// stage, which the screens take and give back by a count of holders.
class LoginRoleSceneManager {
public:
    static constexpr std::string_view kModuleName = "LoginRoleSceneManager";
    using Param = View3DCreatePlayerModelComponent::Param;

    explicit LoginRoleSceneManager(AppContext& ctx) : mCtx(ctx) {}
    ~LoginRoleSceneManager();

    // Builds the shared scene into the record once.
    void initCommonScene(::CommonSceneData& sceneData, const Param& param);
    // Makes the stage only when there is none (the parameters are ignored otherwise); one
    // hold more.
    View3DCreatePlayerModelComponent& createShowPlayerComponent(const Param& param);
    // What both role screens do to show the stage under `parent`: the shared scene built
    // once, one hold of the stage, the stage active and placed there.
    View3DCreatePlayerModelComponent& showRoleStage(const engine::Widget::Ptr& parent);
    // One hold less, never below 0; at 0 the stage is deactivated and dropped.
    void destroyShowPlayerComponent();

    // Releases the shared scene: its areas unloaded and cleared, the scene unloaded and
    // detached, the record's hold dropped. Nothing while the record holds no scene.
    void clearCommonScene();

    int getCount() const { return mCount; }
    View3DCreatePlayerModelComponent* getShowPlayerComponent() const { return mStage.get(); }

    // Absent until a role screen builds the scene.
    std::optional<::CommonSceneData> CommonSceneData;

private:
    AppContext& mCtx;
    int mCount = 0;
    std::unique_ptr<View3DCreatePlayerModelComponent> mStage;
};
