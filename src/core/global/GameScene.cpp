/*
 * Brings up the game's endless scene and connects it to the renderer, the UI and the debug
 * overlay. The init call settles the quality level first, then creates the scene, its viewport and
 * its effects, and finally subscribes the frame callback and the features' touch handlers. The
 * quality and resolution choices live in user storage and pass through a strict whole-number check
 * before use. Most accessors return null or false until init has created mScene, whereas
 * setViewportCamera needs init to have run.
 */
#include "core/global/GameScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/UserStorage.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/PlatformUtil.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "engine/render/EndlessScene.h"

namespace {

// A stored number that is a whole number from lo to hi.
std::optional<int> wholeIn(std::optional<double> v, int lo, int hi) {
    // NaN, infinities, fractions and out-of-range values are rejected before the cast, because
    // converting a double that does not fit an int is undefined. With lo 0 and hi 3, a stored 2.0
    // gives 2, while 2.5 and 4.0 give nothing.
    if (!v || !std::isfinite(*v) || std::floor(*v) != *v || *v < lo || *v > hi) {
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

std::string batchText(engine::BatchStats s) {
    std::string t = numberToText(static_cast<int64_t>(s.batches));
    t += '/';
    t += numberToText(static_cast<int64_t>(s.primitives));
    return t;
}

} // namespace

GameScene::GameScene(AppContext& ctx) : mCtx(ctx) {}

GameScene::~GameScene() {
    engine::Renderer& renderer = mCtx.engine().renderer();
    // Slot 0 is cleared only while it still holds this object's viewport, so a viewport installed
    // there by someone else stays.
    if (mViewport && renderer.getViewport(0) == mViewport) {
        renderer.setViewport(0, nullptr);
    }
    if (mScene) {
        // Resetting mScene only gives up this object's reference, and others may hold the scene
        // too, so its root is detached first.
        mScene->getRoot()->removeFromParent();
        mScene.reset();
    }
}

void GameScene::init(std::function<void(double dt)> frameCallback) {
    engine::Engine& eng = mCtx.engine();
    const GameConfig& cfg = mCtx.config();

    // Quality listeners that run during this call find no scene here yet: on the first init
    // getSceneEffect and getSceneLoader still return null.
    initRenderQuality();

    mScene = engine::EndlessScene::create(eng.scenes());
    std::shared_ptr<engine::SceneRenderSettings> render = engine::EndlessScene::renderSettings(*mScene);
    render->lightmaps = true;
    // This has to follow the assignment of mScene, since getSceneLoader returns null without it.
    getSceneLoader()->pagingByAreas = true;

    mMainCamera = mScene->getMainCamera();

    mViewport = engine::Viewport::create(mScene, mMainCamera);
    eng.renderer().setViewport(0, mViewport);
    eng.renderer().setOccluderTriangleBudget(0);
    render->mainViewport = mViewport;

    // These are the starting values for the UI; setUISystemCamera and setUISystemViewport replace
    // the last two later.
    eng.renderer().setUIScene(mScene);
    eng.renderer().setUICamera(mMainCamera);
    eng.renderer().setUIViewport(mViewport);

    engine::PostEffectSettings& fx = render->postEffects;
    fx.fxaa2 = true;
    fx.fxaa3 = true;
    fx.bloom = true;
    fx.hdr = true;
    fx.noise = true;
    fx.glow = true;
    fx.xray = true;
    fx.bloomThreshold = 0.83;
    fx.bloomMix1 = 1.0;
    fx.bloomMix2 = 2.0;
    fx.hdrBlurRadius = 2.0;

    engine::DebugOverlay& hud = eng.debugOverlay();
    hud.attach(mScene);
    hud.setRuntimeVisible(cfg.DebugHud);
    hud.setStatsVisible(cfg.DebugStats);
    if (!PlatformUtil::isWin32()) {
        hud.setFontSize(24);
    }

    if (cfg.DebugShowDetailBatch) {
        startShowDetailBatch();
    }

    mUpdateNode = engine::Node::create("UpdateNode");
    mScene->getAlwaysLiveNode()->addChild(mUpdateNode);
    mFrame = mUpdateNode->subscribeBeginFrame(std::move(frameCallback));
    // The touch handlers are optional: without a module registry or an installed hook, the scene
    // simply starts without them.
    if (mCtx.modulesOrNull()) {
        if (const auto& install = mCtx.modules().hooks().sceneTouchHandlers) {
            std::array<engine::Connection, 4> handlers = install(eng.uiSystem());
            // The hook returns plain connections; moving them into the scoped members ties them to
            // the lifetime of this object.
            std::move(handlers.begin(), handlers.end(), mTouchHandlers.begin());
        }
    }
}

void GameScene::initRenderQuality() {
    engine::QualityService& quality = mCtx.engine().quality();
    UserStorage& store = mCtx.game().userStorage();

    std::string why;
    // A failed load is only logged, and start-up goes on with whatever the quality service already
    // has.
    if (!quality.loadPresets(kPresetsFile, &why)) {
        log_error(why);
    }
    std::optional<int> oldLevel = quality.getLevel();

    int level;
    // Detection runs once per user storage. The flag is saved together with the level, so later
    // starts take the stored level and do not overwrite it with a newly detected one.
    if (!store.getValueBool(kQualityInited).value_or(false)) {
        DetectedQuality d = getDetectedQuality();
        level = d.level;
        store.setValueBool(kQualityInited, true);
        store.setValueNumber(kQualityLevel, level);
        store.saveUserDefault();
        std::string line = "Auto detect quality : ";
        line += numberToText(d.memoryGB);
        line += "GB -> ";
        line += numberToText(level);
        log_warn(line);
    } else {
        level = storedQualityLevel();
        std::string line = "Get saved quality : ";
        line += numberToText(level);
        log_warn(line);
    }

    // An empty oldLevel compares unequal to any int, so a service with no level yet takes this
    // branch. The resolution comes after setLevel because it is applied on top of the current
    // level's record.
    if (oldLevel != level) {
        quality.setLevel(level);
        applyResolution();
    } else {
        // Listeners hear one change at start on this branch too.
        applyResolution();
        quality.announceLevelChanged();
    }
}

// A missing value falls back to QualityLevel_1 silently, while a fractional or out-of-range one is
// logged first. The stored value itself is not corrected here.
int GameScene::storedQualityLevel() const {
    const GameConfig& cfg = mCtx.config();
    std::optional<double> stored = mCtx.game().userStorage().getValueNumber(kQualityLevel);
    std::optional<int> level = wholeIn(stored, cfg.QualityLevel_0, cfg.QualityLevel_3);
    if (stored && !level) {
        std::string line = "stored quality level out of range: ";
        line += numberToText(*stored);
        log_warn(line);
    }
    return level.value_or(cfg.QualityLevel_1);
}

GameScene::DetectedQuality GameScene::getDetectedQuality() const {
    const GameConfig& cfg = mCtx.config();
    // The division turns bytes into units of 2^30 and the result is compared unrounded, with
    // inclusive thresholds. For example, 4294967296 bytes give 4.0, which means QualityLevel_3 on
    // iOS but QualityLevel_2 elsewhere, and 3.8 elsewhere gives QualityLevel_1. QualityLevel_0 is
    // never detected.
    double gb = static_cast<double>(PlatformUtil::getTotalMemory()) / (1024.0 * 1024.0 * 1024.0);
    int level;
    if (PlatformUtil::isIos()) {
        level = gb >= 3 ? cfg.QualityLevel_3 : cfg.QualityLevel_2;
    } else if (gb >= 6) {
        level = cfg.QualityLevel_3;
    } else if (gb >= 4) {
        level = cfg.QualityLevel_2;
    } else {
        level = cfg.QualityLevel_1;
    }
    return {level, gb};
}

void GameScene::applyResolution() {
    engine::QualityService& quality = mCtx.engine().quality();
    std::optional<double> stored = mCtx.game().userStorage().getValueNumber(kResolutionLevel);
    const engine::QualityRecord* current = quality.getCurrentLevelRecord();
    // With no stored choice, or no current record to modify, the level's own resolution stays.
    if (!stored || !current) {
        return;
    }
    // The change is made on a copy, so a value that setSubLevel refuses leaves the service's
    // current record untouched.
    engine::QualityRecord record = *current;
    // The bounds are those of int itself, so this only filters out values that cannot be converted
    // exactly; whether the level offers the number is for setSubLevel to decide.
    std::optional<int> value = wholeIn(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!value || !record.setSubLevel(kResolutionSubLevel, *value)) {
        std::string line = "stored resolution level not offered: ";
        line += numberToText(*stored);
        log_warn(line);
        return;
    }
    quality.applyRecord(std::move(record));
}

void GameScene::startShowDetailBatch() {
    engine::App& app = mCtx.engine().app();
    app.scheduler().schedule(
        kBatchesInfo, 0.5, [this] { showDetailBatch(); }, app.clock().uptimeMicros());
}

void GameScene::showDetailBatch() {
    engine::Engine& eng = mCtx.engine();
    const engine::Renderer& r = eng.renderer();
    engine::DebugOverlay& hud = eng.debugOverlay();
    struct Row {
        const char* name;
        engine::BatchCategory category;
    };
    static constexpr Row kRows[] = {
        {"UI B/T", engine::BatchCategory::UI},
        {"Terrain B/T", engine::BatchCategory::Terrain},
        {"Water B/T", engine::BatchCategory::Water},
        {"Grass B/T", engine::BatchCategory::Grass},
        {"BakeModel B/T", engine::BatchCategory::BakeModel},
        {"Avatar B/T", engine::BatchCategory::Avatar},
    };
    // Starts as the whole frame's total, and each listed category is subtracted in the loop, so
    // the rest ends up in the "Other" row. With 100 batches in total and 94 across the six
    // categories, that row shows 6. A category added to kRows leaves "Other" automatically.
    engine::BatchStats other = r.getFrameBatchStats();
    for (const Row& row : kRows) {
        engine::BatchStats s = r.getBatchStats(row.category);
        hud.setRow(row.name, batchText(s));
        other.batches -= s.batches;
        other.primitives -= s.primitives;
    }
    hud.setRow("Other B/T", batchText(other));
    // Feature rows are added only once the scene has been entered successfully, and only if a
    // feature installed the hook.
    if (mCtx.gameManager().getGameState() == GameState::ENTER_SCENE_SUCCESS && mCtx.modulesOrNull()) {
        if (const auto& rows = mCtx.modules().hooks().sceneDebugRows) {
            rows(hud);
        }
    }
}

engine::PostEffectSettings* GameScene::getSceneEffect() const {
    // The raw pointer does not keep the settings alive, so callers should fetch it again rather
    // than store it beyond the scene.
    return mScene ? &engine::EndlessScene::renderSettings(*mScene)->postEffects : nullptr;
}

std::shared_ptr<engine::Node> GameScene::getAlwaysLiveNode() const {
    return mScene ? mScene->getAlwaysLiveNode() : nullptr;
}

std::shared_ptr<engine::EndlessSceneLoader> GameScene::getSceneLoader() const {
    return mScene ? engine::EndlessScene::loader(*mScene) : nullptr;
}

// Call this only after init, which creates mViewport.
void GameScene::setViewportCamera(const std::shared_ptr<engine::Camera>& camera) { mViewport->setCamera(camera); }

void GameScene::setUISystemCamera(const std::shared_ptr<engine::Camera>& camera) {
    mCtx.engine().renderer().setUICamera(camera);
}

void GameScene::setUISystemViewport(const std::shared_ptr<engine::Viewport>& viewport) {
    mCtx.engine().renderer().setUIViewport(viewport ? viewport : mViewport);
}

bool GameScene::isPerVertexLight() const {
    return mScene && engine::EndlessScene::renderSettings(*mScene)->mainLightPerVertex;
}

void GameScene::toggleDebugHud() {
    engine::DebugOverlay& hud = mCtx.engine().debugOverlay();
    // The two displays flip independently: if one is on and the other off, a toggle swaps them
    // rather than aligning them.
    hud.setRuntimeVisible(!hud.isRuntimeVisible());
    hud.setStatsVisible(!hud.isStatsVisible());
}
