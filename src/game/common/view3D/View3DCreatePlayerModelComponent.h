#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/common/Lifetime.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/View3D.h"
#include "engine/ui/Widget.h"
#include "game/common/view3D/CommonSceneData.h"
#include "game/common/view3D/ShowModelComponent.h"

class AppContext;
namespace engine {
class StageScene;
class SceneRenderSettings;
struct WidgetEvent;
} // namespace engine

// The role screens' preview stage: one character in the showcase scene, shown in a 3D view
// under the screen's model area, turned by dragging across that area, with the camera and the
// model gliding between named spots of the scene. The scene is the shared one of the record
// it is given (it outlives the stage when `delayReleaseScene` is set) or a private one.
class View3DCreatePlayerModelComponent : public Lifetime {
public:
    struct Param {
        // Receives the 3D view and is the touch area; required.
        engine::Widget::Ptr parent{};
        std::string scene{};
        std::string rpModel = "model/reflect/show_back02.mdl";
        std::string rpTexture = "model/reflect/texture/login_bg01.jpg";
        std::string vpRender = "RenderPaths/Toon.rp";
        bool touch = true;
        bool showRP = true;
        // The shared scene record to take the scene from; it outlives the stage.
        ::CommonSceneData* sceneData = nullptr;
        bool delayReleaseScene = false;
    };
    using Appearance = ShowModelComponent::Appearance;

    static constexpr double kTurnStep = 10;
    static constexpr double kResetRotationSeconds = 0.5;
    static constexpr double kCascadeMargin = 70;
    static constexpr const char* kSceneName = "View3DCreatePlayerModelComponent";
    static constexpr const char* kRootNode = "Node";
    static constexpr const char* kManSpot = "Node_1";
    static constexpr const char* kOtherSpot = "Node_2";

    View3DCreatePlayerModelComponent(AppContext& ctx, Param param);
    ~View3DCreatePlayerModelComponent();
    View3DCreatePlayerModelComponent(const View3DCreatePlayerModelComponent&) = delete;
    View3DCreatePlayerModelComponent& operator=(const View3DCreatePlayerModelComponent&) = delete;

    // Builds the shared scene into the record once; nothing while it holds a scene.
    static void initCommonScene(AppContext& ctx, ::CommonSceneData& sceneData, const Param& param);

    void enterWeather(const std::string& name);
    void leaveWeather();
    void setLightShadowCascade(const std::string& nodeName, bool canSeeTheFloor);
    void makeDirectionalLightPerVertex();
    void setVisible(bool visible);
    void addToParent(const engine::Widget::Ptr& widget);

    void active();
    void deactive();
    bool isActived() const { return mIsActived; }

    void turnLeft() { turnByAngle(kTurnStep); }
    void turnRight() { turnByAngle(-kTurnStep); }
    void turnByAngle(double degrees);
    void dirRevert();
    void updateModel() {}
    void adjustLayout() {}
    void setScale(double s);
    void setModelPosition(engine::Vector3 pos);
    void modelToPosX(double x);
    void modelToPosY(double y);

    void onHandleTouchBegan(const engine::WidgetEvent& e);
    void onHandleTouchEnded(const engine::WidgetEvent& e);
    void onHandleTouchMoved(const engine::WidgetEvent& e);
    void initListener();
    // Every subscription of the parent widget goes, its owner's included.
    void removeListener();

    // A missing node logs and does nothing else: the completion never runs.
    void tweenCameraToNode(const std::string& nodeName, double seconds, std::function<void()> onComplete = {});
    void tweenAvatarToNode(const std::string& nodeName, double seconds, std::function<void()> onComplete = {});
    void resetCameraPos();
    void resetRotation();

    void deactiveModel();
    void addShowModel(std::optional<int> sex, int64_t index, const Appearance& param);
    void updateShowModel(std::optional<int> sex, int64_t index, const Appearance& param);
    ShowModelComponent* getShowModel() const { return mShowModel.get(); }
    void cleanShowModels() {}

    // What the stage holds, for its owners and tests.
    const Param& getParam() const { return mParam; }
    const std::shared_ptr<engine::View3D>& getView3D() const { return mView3D; }
    const std::shared_ptr<engine::Scene>& getScene() const { return mScene; }
    const engine::Node::Ptr& getSceneRoot() const { return mSceneRoot; }
    engine::Vector3 getCameraStartPos() const { return mCameraStartPos; }
    double getInitCascade() const { return mInitCascade; }

private:
    engine::Node::Ptr findNode(const std::string& name) const;
    engine::Node::Ptr findNodeOrLog(const std::string& name) const;
    void initView3D();
    void initScene();
    bool buildPrivateScene();
    static const char* spotOf(std::optional<int> sex);

    AppContext& mCtx;
    Param mParam;
    std::shared_ptr<engine::View3D> mView3D;
    std::shared_ptr<engine::Scene> mScene;
    // Set only for a private scene: the resource it was loaded from.
    std::shared_ptr<engine::StageScene> mPrivateScene;
    std::weak_ptr<engine::SceneRenderSettings> mSceneEffect;
    engine::Node::Ptr mSceneRoot;
    engine::Camera::Ptr mCamera;
    double mInitCascade = 0;
    engine::Vector3 mCameraStartPos;
    bool mIsActived = false;
    bool mTouchBegan = false;
    engine::Vector2 mLastTouchPos;
    std::unique_ptr<ShowModelComponent> mShowModel;
};
