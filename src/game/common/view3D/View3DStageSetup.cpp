/*
 * Supplies the building blocks from which 3D stages inside the UI are assembled: widget, scene,
 * camera, reflection panel, sector effects and boss parts. The functions keep no state of their
 * own; scenes, nodes and parts pass through arguments and result structs, and the caller holds
 * them. buildScene and buildShowcaseScene chain the smaller steps, loading first, since the nodes
 * and cameras used later come from the loaded file. A failed load ends in releaseScene and an
 * empty result. The boss functions run in the order take, activate, play, deactivate, free.
 */
#include "game/common/view3D/View3DStageSetup.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "core/common/ScriptError.h"
#include "engine/scene/Effect.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/Light.h"
#include "engine/scene/ReflectionPlane.h"
#include "engine/scene/SectorAgent.h"
#include "engine/ui/UISystem.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/effect/EffectManager.h"
#include "game/effect/NormalEffect.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/model/ShowModelAppearance.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "game/setting/SettingsManager.h"

namespace View3DStage {

// Safe to call again for the same parent: a widget already there is reused, and its order, size,
// position and render path are written anew.
std::shared_ptr<engine::View3D> makeStageWidget(AppContext& ctx, const engine::Widget::Ptr& parent,
                                                const std::string& vpRender, bool alphaSupport) {
    std::shared_ptr<engine::View3D> w;
    if (parent) {
        // The cast gives null for a child of this name but another type. Such a child is left in
        // place and a new widget is added beside it.
        w = std::dynamic_pointer_cast<engine::View3D>(parent->getChildByName(kWidgetName));
    }
    if (!w) {
        w = engine::View3D::create(std::string(kWidgetName));
        if (parent) {
            parent->addChild(w);
        }
    }
    w->setOrder(kWidgetOrder);
    w->setScreenSize(ctx.game().getScreenSize());
    w->setAnchorPoint({0.5, 1});
    if (parent) {
        engine::Size p = parent->getSize();
        // With the anchor at (0.5, 1), a parent of 800 by 600 puts the widget's bottom centre at
        // (400, 600). The size is read once, so a later resize of the parent needs the position
        // set again.
        w->setPosition(p.width / 2, p.height);
    }
    w->setAlphaSupport(alphaSupport);
    engine::Viewport& vp = *w->getViewport();
    // The path goes in first because the two parameters below are set on the viewport's current
    // render path.
    vp.setRenderPath(vpRender);
    vp.getRenderPath().setShaderParameter("BloomHDRThreshold", "0.925");
    vp.getRenderPath().setShaderParameter("BloomHDRBlurRadius", "1");
    return w;
}

engine::StageScene::Ptr createScene(AppContext& ctx, std::string className) {
    engine::Engine& eng = ctx.engine();
    return engine::StageScene::create(eng.scenes(), eng.files(), std::move(className));
}

// On false the scene object still exists and stays with the caller, which is expected to pass it
// to releaseScene as the builders below do. The area is requested only after the resource itself
// has loaded.
bool loadScene(engine::StageScene& scene, const std::string& path) {
    std::string why;
    if (!scene.load(path, &why)) {
        log_error("界面3D场景无法加载：", why);
        return false;
    }
    scene.loadArea(0, 0);
    return true;
}

// The camera is looked up first, so a scene lacking both nodes logs only the camera. If just the
// root is missing, the camera output is already set when false comes back; use the outputs only on
// true.
bool findStageNodes(engine::StageScene& scene, const std::string& path, const std::string& rootName,
                    engine::Node::Ptr& root, engine::Camera::Ptr& camera) {
    // A node with the right name that is not a Camera also counts as missing, because the cast
    // yields null.
    camera = std::dynamic_pointer_cast<engine::Camera>(scene.findNode(kCameraNode));
    if (!camera) {
        log_error("界面3D场景缺少节点：", path, kCameraNode);
        return false;
    }
    root = scene.findNode(rootName);
    if (!root) {
        log_error("界面3D场景缺少节点：", path, rootName);
        return false;
    }
    return true;
}

void setLightsAndFog(engine::StageScene& scene, bool lightmaps) {
    scene.setLightmapsEnabled(lightmaps);
    scene.setFogColor({0, 0, 0, 0});
}

// Main and post-effect passes share the widget's one viewport. Bloom is not touched here;
// buildScene switches it on afterwards when its options ask for it.
void applyPostEffects(engine::StageScene& scene, engine::View3D& widget) {
    engine::SceneRenderSettings& render = scene.getRenderSettings();
    render.mainViewport = widget.getViewport();
    render.postEffectViewport = widget.getViewport();
    engine::PostEffectSettings& fx = render.postEffects;
    fx.fxaa2 = true;
    fx.fxaa3 = true;
    fx.noise = true;
    fx.glow = true;
}

void watchSectors(AppContext& ctx, const engine::Node::Ptr& root, std::function<bool()> current) {
    // Guards against subscribing twice, which would start each sector's effect twice. When the
    // root already has an agent, the new predicate is dropped and the first one stays in force;
    // only the radius below is set again.
    if (!root->hasComponent(engine::SectorAgent::kComponentName)) {
        auto agent = engine::SectorAgent::attach(root);
        // The handler keeps a bare pointer to the context, so the context must outlive the agent
        // on this node.
        AppContext* app = &ctx;
        agent->onSectorEnter(
            [app, current = std::move(current)](int type, const engine::Node::Ptr& sector,
                                                const std::map<std::string, std::string, std::less<>>& params) {
                // The predicate is asked at every sector entry rather than once at subscription,
                // so a stage can silence the effects later without removing the agent.
                if (!current() || type != LivethingConst::SectorType::EffectComponent) {
                    return;
                }
                auto name = params.find("EffectName");
                if (name == params.end() || name->second.empty()) {
                    return;
                }
                auto effect = app->modules().get<EffectManager>().createEffect(name->second, sector, false);
                effect->play();
            });
    }
    engine::SectorAgent::attach(root)->setRadius(kSectorRadius);
}

// World values are copied, so the authored camera may sit under any parent. Zoom is not copied;
// applyAspectZoom sets it separately.
void copyCamera(engine::StageScene& scene, const engine::Camera& authored, bool clips) {
    const engine::Camera::Ptr& main = scene.getMainCamera();
    main->setWorldPosition(authored.getWorldPosition());
    main->setWorldRotation(authored.getWorldRotation());
    if (clips) {
        main->setNearClip(authored.getNearClip());
        main->setFarClip(authored.getFarClip());
    }
}

double applyAspectZoom(AppContext& ctx, engine::Camera& camera) {
    engine::Size design = ctx.engine().uiSystem().getDesignSize();
    // Keeps the division below from running on a zero width; the answer 1.0 then means no fit was
    // made.
    if (design.width <= 0) {
        return 1.0;
    }
    return applyAspectZoom(ctx, camera, design.height / design.width);
}

double applyAspectZoom(AppContext& ctx, engine::Camera& camera, double ratio) {
    engine::Size screen = ctx.game().getScreenSize();
    if (screen.width <= 0) {
        return 1.0;
    }
    double rScreen = screen.height / screen.width;
    // Example: a design of 1280 by 720 gives ratio 0.5625 and a screen of 1024 by 768 gives 0.75,
    // so the zoom is 0.5625 / 0.75 = 0.75. On a screen of equal or wider proportion nothing is
    // written, so a zoom set earlier on this camera stays.
    if (rScreen > ratio) {
        double zoom = ratio / rScreen;
        camera.setZoom(zoom);
        return zoom;
    }
    return 1.0;
}

void showScene(const std::shared_ptr<engine::View3D>& widget, engine::StageScene& scene,
               const engine::Widget::Ptr& parent) {
    widget->setScene(scene.getScene(), scene.getMainCamera());
    // The widget is added only when it hangs elsewhere, so repeated calls do not add it to the
    // same parent again. Without a parent it stays where it is.
    if (parent && widget->getParent() != parent.get()) {
        parent->addChild(widget);
    }
}

// Stops once the nodes are found: lights, post effects, the main camera and the widget are left to
// the caller, unlike in buildScene.
std::optional<LoadedScene> loadDetailedScene(AppContext& ctx, std::string className, const std::string& path,
                                             const std::string& rootName) {
    LoadedScene l;
    l.scene = createScene(ctx, std::move(className));
    // The detail definitions are swapped before loadScene, so that the area it loads finds the new
    // set in place.
    l.scene->getTerrainGroup().unloadDetailDefinitions();
    l.scene->getTerrainGroup().loadDetailDefinitions(std::string(kTerrainDetails));
    if (!loadScene(*l.scene, path) || !findStageNodes(*l.scene, path, rootName, l.root, l.camera)) {
        releaseScene(l.scene);
        return std::nullopt;
    }
    return l;
}

std::optional<BuiltScene> buildScene(AppContext& ctx, std::string className, const std::string& path,
                                     const std::string& rootName, engine::View3D& widget, const SceneOptions& options,
                                     std::function<bool()> current) {
    BuiltScene b;
    b.scene = createScene(ctx, std::move(className));
    // Both checks come before any other step because the code below dereferences the root and the
    // camera without testing them.
    if (!loadScene(*b.scene, path) || !findStageNodes(*b.scene, path, rootName, b.root, b.camera)) {
        releaseScene(b.scene);
        return std::nullopt;
    }
    // The panel needs the option and both resource names; if either name is empty, the result's
    // reflection stays null.
    bool withPanel = options.reflection && !options.rpModel.empty() && !options.rpTexture.empty();
    if (withPanel && options.reflectionAfterLoad) {
        // The fit has not run yet, so there is no zoom to pass; reflectionZoom has no effect on
        // this path.
        b.reflection = addReflectionPanel(*b.scene, options.rpModel, options.rpTexture, std::nullopt);
    }
    setLightsAndFog(*b.scene, options.lightmaps);
    applyPostEffects(*b.scene, widget);
    if (options.bloom) {
        b.scene->getPostEffects().bloom = true;
    }
    if (options.sectorEffects) {
        watchSectors(ctx, b.root, std::move(current));
    } else {
        // The agent is still attached and given its radius, but its predicate is constantly false,
        // so no sector effect starts.
        watchSectors(ctx, b.root, [] { return false; });
    }
    copyCamera(*b.scene, *b.camera, options.copyClips);
    widget.setScene(b.scene->getScene(), b.scene->getMainCamera());
    engine::Camera& main = *b.scene->getMainCamera();
    b.zoom = options.fitRatio ? applyAspectZoom(ctx, main, *options.fitRatio) : applyAspectZoom(ctx, main);
    if (withPanel && !options.reflectionAfterLoad) {
        // This branch must follow the fit above, since b.zoom still holds its default of 1 until
        // then.
        b.reflection = addReflectionPanel(*b.scene, options.rpModel, options.rpTexture,
                                          options.reflectionZoom ? std::optional<double>(b.zoom) : std::nullopt);
    }
    return b;
}

// Creates a new panel at every call without looking for an earlier one, so one call per scene is
// the rule. Only position and scale come from the marker node; its direction is handled by
// addScreenReflectionPanel.
engine::Node::Ptr addReflectionPanel(engine::StageScene& scene, const std::string& model, const std::string& texture,
                                     std::optional<double> zoom) {
    auto panel = engine::Node::create(std::string(kReflectionPlane));
    scene.getRoot()->addChild(panel);
    if (engine::Node::Ptr at = scene.findNode(kReflectNode)) {
        panel->setPosition(at->getPosition());
        panel->setScale(at->getScale());
    } else {
        panel->setPosition(kReflectionFallback);
    }
    auto rp = panel->createComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName);
    rp->fresnelPower = 1.0;
    rp->waterTint = {1.0, 1.0, 1.0};
    rp->model = model;
    rp->noiseTexture = texture;
    rp->castShadows = false;
    if (zoom) {
        rp->textureZoom = *zoom;
    }
    return panel;
}

std::shared_ptr<engine::ReflectionPlane> addScreenReflectionPanel(engine::StageScene& scene, const std::string& model,
                                                                  const std::string& texture, double zoom,
                                                                  double screenWidth, double screenHeight) {
    engine::Node::Ptr panel = addReflectionPanel(scene, model, texture, std::optional<double>(zoom));
    if (engine::Node::Ptr at = scene.findNode(kReflectNode)) {
        engine::Vector3 dir = at->getDirection();
        double len = dir.length();
        // Scales the direction to length 1 and skips a zero vector, which would divide by zero.
        // For example (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
        if (len > 0) {
            panel->setDirection(dir * (1 / len));
        }
    }
    auto rp = panel->getComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName);
    // The projection is read once here, so the main camera's mode must be settled before this
    // call.
    rp->textureOrthographic = scene.getMainCamera()->isOrthographic();
    rp->textureOrthoSize = {screenWidth, screenHeight};
    return rp;
}

// Takes the caller's pointer by reference and empties it, so a second call returns at the null
// check. Other holders of the scene keep an unloaded, detached object.
void releaseScene(engine::StageScene::Ptr& scene) {
    if (!scene) {
        return;
    }
    scene->unloadAllAreas();
    scene->clearAllAreas();
    scene->unload();
    scene->detach();
    scene.reset();
}

std::shared_ptr<engine::FaceCameraCanvas> canvasUnder(AppContext& ctx, const engine::Node::Ptr& node,
                                                      const std::string& name, bool joinUI) {
    for (const engine::Node::Ptr& child : node->getChildren()) {
        // Matches by type among direct children only. The name is not compared, so an existing
        // canvas is returned even if it was made under another name, and joinUI is then ignored.
        if (auto canvas = std::dynamic_pointer_cast<engine::FaceCameraCanvas>(child)) {
            return canvas;
        }
    }
    engine::FaceCameraCanvas::Ptr canvas = engine::FaceCameraCanvas::create(name);
    node->addChild(canvas);
    if (joinUI) {
        ctx.engine().uiSystem().joinCanvas(*canvas);
    }
    return canvas;
}

void setSignCanvas(engine::FaceCameraCanvas& canvas, engine::Size size, int order) {
    canvas.touchEnabled = true;
    canvas.faceCameraMode = 1;
    canvas.fixedScreenSize = false;
    canvas.anchor = {0.5, 0.5};
    canvas.setSize(size.width, size.height);
    canvas.depthTest = false;
    canvas.renderOrder = order;
}

// Scales each axis on its own: a widget of 200 by 100 at a screen scale of 1.5 and 2 answers 300
// by 200.
engine::Size screenSizeOf(const engine::Widget& w) {
    engine::Vector2 scale = w.getScreenScale();
    return {w.getSize().width * scale.x, w.getSize().height * scale.y};
}

void sendQualityRaise(AppContext& ctx) {
    int q = ctx.modules().get<SettingsManager>().getQualityLevel();
    // The offset travels inside the number: quality level 2 is sent as 1002. The restore event
    // below carries no level, so its receiver has to know what to return to.
    ctx.globalEvents().dispatchEvent(Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY, q + kQualityOffset);
}

void sendQualityRestore(AppContext& ctx) {
    ctx.globalEvents().dispatchEvent(Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY);
}

namespace {
constexpr const char* kBossRoot = "Node";
constexpr const char* kBackPanel = "show_back03";
constexpr const char* kVertexLightMarker = "vertex";
constexpr const char* kEffectNode = "Effect_Node";
constexpr uint32_t kUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
} // namespace

// More lenient than buildScene: only a failed load gives an empty result. A missing root or camera
// is logged and left null in the result, so callers must test both. The widget lends only its
// viewport here; showing the scene takes a separate showScene call.
std::optional<ShowcaseScene> buildShowcaseScene(AppContext& ctx, std::string className, const std::string& path,
                                                engine::View3D& widget, std::function<bool()> current) {
    ShowcaseScene b;
    b.scene = createScene(ctx, std::move(className));
    if (!loadScene(*b.scene, path)) {
        releaseScene(b.scene);
        return std::nullopt;
    }
    setLightsAndFog(*b.scene, false);
    applyPostEffects(*b.scene, widget);
    b.root = b.scene->findNode(kBossRoot);
    if (!b.root) {
        log_error("View3DMonsterModelComponent 的模型节点为空拉！！");
    }
    for (const engine::Node::Ptr& n : b.scene->findNodesWith(engine::Light::kComponentName)) {
        auto light = n->getComponent<engine::Light>(engine::Light::kComponentName);
        // The marker is matched anywhere in the node's name and by case: "vertex_sun" qualifies,
        // "Vertex_sun" does not. Lights that are not directional are left alone whatever their
        // name.
        if (light->directional && n->getName().find(kVertexLightMarker) != std::string::npos) {
            light->perVertex = true;
        }
    }
    if (b.root) {
        watchSectors(ctx, b.root, std::move(current));
    }
    b.camera = std::dynamic_pointer_cast<engine::Camera>(b.scene->findNode(kCameraNode));
    if (b.camera) {
        copyCamera(*b.scene, *b.camera);
        if (engine::Node::Ptr back = b.camera->getChild(kBackPanel, true)) {
            // The view is drawn through the main camera, not the authored one, so the back panel
            // has to follow the main camera to stay behind the model.
            back->setAdopter(b.scene->getMainCamera());
        }
    } else {
        log_error("界面3D场景缺少节点：", path, kCameraNode);
    }
    b.zoom = applyAspectZoom(ctx, *b.scene->getMainCamera());
    return b;
}

// Each part is initialised here but not yet live; activateBossParts must run before the parts are
// shown. The caller keeps the pointers until freeBossParts.
BossParts takeBossParts(AppContext& ctx) {
    ObjectPool& pool = ctx.modules().get<ObjectPool>();
    engine::AvatarSystem& avatars = ctx.engine().avatars();
    BossParts parts{&pool.getObject<ModelComponent>(), &pool.getObject<AttachPartModelComponent>(),
                    &pool.getObject<AttachPartModelComponent>()};
    parts.born->init(avatars);
    parts.left->init(avatars);
    parts.right->init(avatars);
    return parts;
}

void freeBossParts(AppContext& ctx, const BossParts& parts) {
    // Both the modules and the pool are looked up in forms that may answer null, so a late call
    // does nothing instead of failing. The struct is not cleared, so its pointers must not be used
    // afterwards.
    ModulesDefine* modules = ctx.modulesOrNull();
    if (ObjectPool* pool = modules ? modules->find<ObjectPool>() : nullptr) {
        pool->freeObject(*parts.right);
        pool->freeObject(*parts.left);
        pool->freeObject(*parts.born);
    }
}

void activateBossParts(const BossParts& parts) {
    // The body goes live first because each weapon is activated against it and a named hang node,
    // false naming the left hand and true the right.
    parts.born->active();
    parts.born->setViewMask(kUIActor);
    parts.born->setCastShadows(true);
    parts.left->active(*parts.born, std::string(ViewModelConst::getWeaponHangNodeName(false)));
    parts.left->setViewMask(kUIActor);
    parts.right->active(*parts.born, std::string(ViewModelConst::getWeaponHangNodeName(true)));
    parts.right->setViewMask(kUIActor);
}

void deactivateBossParts(const BossParts& parts) {
    parts.born->deactive();
    parts.left->deactive();
    parts.right->deactive();
}

std::string bossWeaponPath(int64_t weaponId) {
    auto vo = ModelManager::getWeaponModelVo(weaponId);
    return vo ? URLManager::getViewModelURL(vo->getRes()) : std::string();
}

std::string playBossAction(ModelComponent& born, int64_t body, const std::string& action, bool loop,
                           OwnerCallBack callback) {
    auto vo = ModelManager::getBodyModelVo(body);
    GAME_ASSERT(vo.has_value(), "无法找到模型配置：" + std::to_string(body));
    // The mapped name is copied into a string of its own, so it can be returned after the local
    // record is gone.
    std::string name(vo->getMappingAction(action));
    born.playAnimation({.animation = name,
                        .priority = ActionConst::AnimationProprity::BASE,
                        .loop = loop,
                        .sync = true,
                        .callBack = std::move(callback)});
    return name;
}

NormalEffectHandle playBossEffect(AppContext& ctx, int64_t effectId, bool onEffectNode, ModelComponent& born,
                                  engine::StageScene* scene) {
    if (effectId == 0) {
        return {};
    }
    EffectManager& effects = ctx.modules().get<EffectManager>();
    if (onEffectNode) {
        engine::Node::Ptr at = born.getAttachNode(kEffectNode);
        // On this path the scene argument is not used, so it may be null. A body without the node
        // gives an empty handle and does not fall back to the scene root.
        return at ? effects.play(effectId, at) : NormalEffectHandle{};
    }
    if (!scene) {
        return {};
    }
    NormalEffectHandle effect = effects.play(effectId, scene->getRoot());
    // The effect hangs on the scene root and is tied to the avatar's node; while the body has no
    // avatar, null is passed.
    effect.setCharacterNode(born.getAvatar() ? born.getAvatar()->getNode() : nullptr);
    return effect;
}

bool placeBossCamera(engine::StageScene& scene, const engine::Camera* authored, int64_t body) {
    auto vo = ModelManager::getBodyModelVo(body);
    // A body without a record counts as type 0 and looks for "CameraNode0"; a record with type 2
    // looks for "CameraNode2".
    const int64_t type = vo ? vo->getUICameraType() : 0;
    engine::Node::Ptr preset = scene.findNode("CameraNode" + std::to_string(type));
    if (!preset) {
        log_error("怪物展示模型使用了错误的摄像机类型 怪物模型id为:" + std::to_string(body) + "  摄像机类型为：" +
                  std::to_string(type));
        return false;
    }
    const engine::Camera::Ptr& main = scene.getMainCamera();
    // The preset supplies only the placement, as it need not be a camera itself; the clip
    // distances come from the authored camera, and without one the main camera keeps its own.
    main->setWorldPosition(preset->getWorldPosition());
    main->setWorldRotation(preset->getWorldRotation());
    if (authored) {
        main->setNearClip(authored->getNearClip());
        main->setFarClip(authored->getFarClip());
    }
    return true;
}

// Makes a new record at each call and passes the id and appearance values on unchecked. Keeping
// ids distinct between actors is the caller's job.
std::shared_ptr<PlayerLivethingVo> makeUIPlayerVo(int id, const ShowModelAppearance& appearance) {
    auto vo = std::make_shared<PlayerLivethingVo>();
    vo->setIsUIModel(true);
    vo->setViewMask(LivethingConst::ViewMask::UIActorLivething);
    vo->setForbidPos(true);
    vo->setType(LivethingConst::Player);
    vo->setID(id);
    vo->setSex(appearance.sex);
    vo->setCareer(appearance.career);
    vo->setHp(1);
    vo->setMaxHp(1);
    vo->setHeadModelId(appearance.head);
    vo->setHairModelId(appearance.hair);
    vo->setBodyModelId(appearance.body);
    vo->setLegModelId(appearance.leg);
    vo->setLeftWeaponModelId(appearance.leftWeapon);
    vo->setRightWeaponModelId(appearance.rightWeapon);
    vo->setGrowWingId(appearance.wing);
    return vo;
}

} // namespace View3DStage
