#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/OwnerCallBack.h"
#include "engine/math/Vector3.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Connection.h"
#include "engine/ui/View3D.h"
#include "engine/ui/Widget.h"
#include "game/effect/NormalEffect.h"

class AppContext;
class AttachPartModelComponent;
class PlayerLivethingVo;
struct ShowModelAppearance;
class ModelComponent;

// The steps that every stage with a scene of its own shares: the stage widget,
// the pieces of the scene build, the release of the scene, and the render-quality raise and
// restore. The stage base and the avatar stage run them in their own orders.
namespace engine {
class FaceCameraCanvas;
class ReflectionPlane;
} // namespace engine

namespace View3DStage {

inline constexpr std::string_view kWidgetName = "View3D";
inline constexpr int kWidgetOrder = 9999;
inline constexpr double kSectorRadius = 5000;
inline constexpr int kQualityOffset = 1000;
inline constexpr std::string_view kCameraNode = "Camera";
inline constexpr std::string_view kReflectNode = "ReflectNode";
inline constexpr std::string_view kReflectionPlane = "ReflectionPlane";
inline constexpr engine::Vector3 kReflectionFallback{0, -7, 0};

// Construction steps 2 and 3: the child "View3D" of the parent, taken over when the parent has
// one of that kind, else made and added; draw order 9999, the game window's size, anchored at
// the parent's bottom centre, the alpha support given; the render path and its two shader
// parameters.
std::shared_ptr<engine::View3D> makeStageWidget(AppContext& ctx, const engine::Widget::Ptr& parent,
                                                const std::string& vpRender, bool alphaSupport);

// A paged scene named after the stage's class.
engine::StageScene::Ptr createScene(AppContext& ctx, std::string className);
// Loads the resource and its area (0, 0); false, with the error logged, when it cannot.
bool loadScene(engine::StageScene& scene, const std::string& path);
// The nodes a stage cannot do without (design note 1): false, with an error naming the
// resource and the missing node, when the scene lacks the camera or the model root.
bool findStageNodes(engine::StageScene& scene, const std::string& path, const std::string& rootName,
                    engine::Node::Ptr& root, engine::Camera::Ptr& camera);
// Lightmaps and fog colour (0, 0, 0, 0).
void setLightsAndFog(engine::StageScene& scene, bool lightmaps);
// Step 3: the widget's viewport is the scene's main viewport with the scene's post effects;
// the two anti-aliasing passes, the noise pass and the glow pass on.
void applyPostEffects(engine::StageScene& scene, engine::View3D& widget);
// Step 5: an agent on the model root (once; its radius set at every build) that plays the
// effect of every effect sector entered, looping on the sector's node, while `current` holds.
void watchSectors(AppContext& ctx, const engine::Node::Ptr& root, std::function<bool()> current);
// Step 6: the main camera node takes the authored camera's world position and rotation, the
// main camera its clip distances.
void copyCamera(engine::StageScene& scene, const engine::Camera& authored, bool clips = true);
// Step 8: the zoom r_design / r_screen set on the main camera when the window is taller in
// proportion than the UI design; 1.0 (the camera untouched) otherwise. Answers the zoom.
double applyAspectZoom(AppContext& ctx, engine::Camera& camera);
// Step 9: the reflection panel node "ReflectionPlane" with its component; without a zoom its
// texture keeps the component's own.
engine::Node::Ptr addReflectionPanel(engine::StageScene& scene, const std::string& model, const std::string& texture,
                                     std::optional<double> zoom);
// The panel of a stage drawn at screen size: placed as above, facing the way "ReflectNode"
// points, its texture following the main camera's projection.
std::shared_ptr<engine::ReflectionPlane> addScreenReflectionPanel(engine::StageScene& scene, const std::string& model,
                                                                  const std::string& texture, double zoom,
                                                                  double screenWidth, double screenHeight);
// Step 8 against a given ratio (height over width) instead of the UI design's.
double applyAspectZoom(AppContext& ctx, engine::Camera& camera, double ratio);

// How one stage's scene build differs from another's.
struct SceneOptions {
    bool lightmaps = false;
    bool bloom = false;
    // Height over width the screen is fitted against; none: the UI design size's.
    std::optional<double> fitRatio{};
    // Whether entering an effect sector starts its effect (the agent is there either way).
    bool sectorEffects = true;
    // The reflection panel: built at all, right after the area loads (else last, after the
    // fit) and with the fit's zoom on its texture.
    bool reflection = true;
    bool reflectionAfterLoad = false;
    bool reflectionZoom = true;
    std::string rpModel{};
    std::string rpTexture{};
    // Whether the main camera takes the authored camera's clip distances.
    bool copyClips = true;
};
// A scene named `className` loaded from `path` over the stage terrain's details, with its model
// root and its authored "Camera" found. None, released with the error logged, when refused.
struct LoadedScene {
    engine::StageScene::Ptr scene;
    engine::Node::Ptr root;
    engine::Camera::Ptr camera;
};
inline constexpr std::string_view kTerrainDetails = "scene/terraintextures/dets.xml";
std::optional<LoadedScene> loadDetailedScene(AppContext& ctx, std::string className, const std::string& path,
                                             const std::string& rootName);
// What a scene build made.
struct BuiltScene {
    engine::StageScene::Ptr scene;
    engine::Node::Ptr root;
    // The authored "Camera" node.
    engine::Camera::Ptr camera;
    // The fit's zoom; 1 when the camera was left alone.
    double zoom = 1.0;
    engine::Node::Ptr reflection;
};
// The whole build of a single-model stage: the scene named `className` loaded with its area
// (0, 0), lights and fog, post effects, the model root, the sector agent, the main camera, the
// widget showing the scene, the fit and the reflection panel. Sector effects play while
// `current` holds. None, with the error logged, for a resource that lacks the camera or the
// root.
std::optional<BuiltScene> buildScene(AppContext& ctx, std::string className, const std::string& path,
                                     const std::string& rootName, engine::View3D& widget, const SceneOptions& options,
                                     std::function<bool()> current);

// The 3D canvas right under the node; made and added under that name when there is none, its
// widgets then joining the UI system (so that they run actions) when asked.
std::shared_ptr<engine::FaceCameraCanvas> canvasUnder(AppContext& ctx, const engine::Node::Ptr& node,
                                                      const std::string& name, bool joinUI);
// A sign's canvas: of the sign's size, anchored at its centre, facing the camera at a size that
// follows its distance, taking touches and drawn over the scene at the order.
void setSignCanvas(engine::FaceCameraCanvas& canvas, engine::Size size, int order);

// The widget shows the scene through its main camera, under the parent when there is one.
void showScene(const std::shared_ptr<engine::View3D>& widget, engine::StageScene& scene,
               const engine::Widget::Ptr& parent);

// Unloads all areas, clears them, unloads and detaches the scene, and lets it go.
void releaseScene(engine::StageScene::Ptr& scene);
// The widget's screen size: its size on screen.
engine::Size screenSizeOf(const engine::Widget& w);

// The player's quality level + 1000, and the restore.
void sendQualityRaise(AppContext& ctx);
void sendQualityRestore(AppContext& ctx);

// The boss showcases' scene build: the scene named `className` loaded with its area (0, 0),
// lightmaps off, fog, post effects, the model root "Node" (its absence logged: nothing can be
// hung), per-vertex directional lights, the sector agent, the main camera at the authored
// "Camera" with "show_back03" following it, the widget's fit. None when the file cannot load.
struct ShowcaseScene {
    engine::StageScene::Ptr scene;
    engine::Node::Ptr root;
    engine::Camera::Ptr camera;
    double zoom = 1.0;
};
std::optional<ShowcaseScene> buildShowcaseScene(AppContext& ctx, std::string className, const std::string& path,
                                                engine::View3D& widget, std::function<bool()> current);

// A boss body with a weapon part for each hand, taken from the object pool.
struct BossParts {
    ModelComponent* born = nullptr;
    AttachPartModelComponent* left = nullptr;
    AttachPartModelComponent* right = nullptr;
};
BossParts takeBossParts(AppContext& ctx);
// Gives them back when the pool is still there (at shutdown it may have gone with them).
void freeBossParts(AppContext& ctx, const BossParts& parts);
// The body live with the UI actors' view mask and shadows, each weapon live on its hand.
void activateBossParts(const BossParts& parts);
void deactivateBossParts(const BossParts& parts);
// The weapon record's view model, or "" for an id without a record (no weapon).
std::string bossWeaponPath(int64_t weaponId);
// The body record's animation for the generic name, played at once on the base layer; a body
// without a record fails. Answers the name played.
std::string playBossAction(ModelComponent& born, int64_t body, const std::string& action, bool loop,
                           OwnerCallBack callback = {});
// The body effect: on the body's "Effect_Node" (none without it) or in the scene following the
// body's avatar. An empty handle for effect 0.
NormalEffectHandle playBossEffect(AppContext& ctx, int64_t effectId, bool onEffectNode, ModelComponent& born,
                                  engine::StageScene* scene);
// The main camera at "CameraNode" + the body record's camera type, with the authored camera's
// clips; false, with the error logged and the camera left, when the scene has no such node.
bool placeBossCamera(engine::StageScene& scene, const engine::Camera* authored, int64_t body);

// The record of a player actor standing on a stage place: a UI model with the UI actors' view
// mask at no position of its own, id `id`, hp 1 of 1, and the appearance's sex, career, parts
// and wing.
std::shared_ptr<PlayerLivethingVo> makeUIPlayerVo(int id, const ShowModelAppearance& appearance);

// Subscribes a stage's touch handlers on its parent widget: a leave ends a touch as a lift does.
// The parent takes touches from then on, or the handlers would never hear one.
template <class Stage>
void connectTouches(engine::Widget& parent, engine::ScopedConnection (&out)[4], Stage* stage,
                    void (Stage::*began)(const engine::WidgetEvent&), void (Stage::*ended)(const engine::WidgetEvent&),
                    void (Stage::*moved)(const engine::WidgetEvent&)) {
    auto on = [stage](void (Stage::*fn)(const engine::WidgetEvent&)) {
        return [stage, fn](const engine::WidgetEvent& e) { (stage->*fn)(e); };
    };
    parent.setTouchEnabled(true);
    out[0] = parent.connect(engine::WidgetEvents::TouchBegan, on(began));
    out[1] = parent.connect(engine::WidgetEvents::TouchEnded, on(ended));
    out[2] = parent.connect(engine::WidgetEvents::TouchLeaved, on(ended));
    out[3] = parent.connect(engine::WidgetEvents::TouchMoved, on(moved));
}

} // namespace View3DStage
