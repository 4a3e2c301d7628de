/*
 * Checks what GameScene sets up at start-up and what it hands to the engine: the quality level and
 * resolution, the scene with its camera and viewport, the debug overlay and the view mask. Quality
 * comes either from the user store or, on a first run, from the device memory. Tests of that
 * choice create the client unstarted, prepare the store or the memory, and then start it, because
 * the decision falls during the start. The others look at a started client and compare object
 * identities between the scene and the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/global/ModulesDefine.h"
#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/UserStorage.h"
#include "core/global/GameScene.h"
#include "engine/Engine.h"
#include "engine/audio/AudioController.h"
#include "engine/render/EndlessScene.h"
#include "game/scene/CameraController.h"
#include "support/TempDir.h"
#include "support/client/ClientFixture.h"

namespace {
constexpr uint64_t kGB = 1024ull * 1024 * 1024;

// Rounds to a whole byte. The error is at most half a byte, under 5e-10 GB, which fits the 1e-9
// tolerance used when the value is read back.
uint64_t bytesOf(double gb) { return static_cast<uint64_t>(std::llround(gb * static_cast<double>(kGB))); }

// Writes into the client's store before it starts.
void seed(ClientFixture& app, const std::function<void(UserStorage&)>& fill) {
    // Opens the store file in the client's data directory through a separate object, so the client
    // must not have been started yet. The values are saved before the function returns, and the
    // start then reads them.
    UserStorage s(app.dataDir() + "/UserDefault.sqlite");
    s.initUserDefault();
    fill(s);
    s.saveUserDefault();
}

// The levels announced during start-up, with the resolution in force at each.
struct Announcements {
    // The resolution is empty when the current record has no such sub-level.
    std::vector<std::pair<int, std::optional<int>>> heard;
    explicit Announcements(ClientFixture& app) {
        engine::QualityService& q = app.engine().quality();
        // Reads the resolution inside the callback, because it can change after the announcement.
        // The object has to be created before the client starts, or it misses what the start
        // announces.
        q.addChangeListener([this, &q](int level) {
            heard.emplace_back(level, q.getCurrentLevelRecord()->getSubLevel(GameScene::kResolutionSubLevel));
        });
    }
};

UserStorage& store(ClientFixture& app) { return app.game().userStorage(); }
} // namespace

// On Android and Windows less than 4 GB gives level 1, from 4 GB level 2 and from 6 GB level 3;
// the two Linux rows agree with that. On iOS 3 GB is enough for level 3 and anything less gives 2.
// A reported size of 0 falls into the lowest level of its platform.
TEST(GameScene, AFirstRunDetectsTheQualityFromTheDeviceMemoryAndStoresIt) {
    struct Case {
        const char* platform;
        double gb;
        int level;
    } cases[] = {
        {"Android", 3.7, 1}, {"Android", 4, 2}, {"Android", 5.99, 2}, {"Android", 6, 3},    {"Android", 0, 1},
        {"iOS", 3, 3},       {"iOS", 2.9, 2},   {"iOS", 0, 2},        {"Windows", 3.99, 1}, {"Windows", 4, 2},
        {"Windows", 6, 3},   {"Linux", 6, 3},   {"Linux", 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.gb));
        ClientFixture app({.platform = c.platform}, Start::No);
        // Set between construction and start, since the start is what reads it.
        app.engine().platform().totalMemory = bytesOf(c.gb);
        ASSERT_TRUE(app.start());
        EXPECT_EQ(store(app).getValueBool(GameScene::kQualityInited), true);
        EXPECT_EQ(store(app).getValueNumber(GameScene::kQualityLevel), c.level);
        EXPECT_EQ(app.engine().quality().getLevel(), c.level);
        GameScene::DetectedQuality d = app.game().scene().getDetectedQuality();
        EXPECT_EQ(d.level, c.level);
        EXPECT_NEAR(d.memoryGB, c.gb, 1e-9);
    }
    ClientFixture app({.platform = "Android"}, Start::No);
    app.engine().platform().totalMemory = bytesOf(3.7);
    ASSERT_TRUE(app.start());
    std::vector<std::string> warns = app.log().at(1);
    // Matches the beginning and the end of the line and leaves open how many digits the memory
    // size is printed with.
    auto line = std::find_if(warns.begin(), warns.end(),
                             [](const std::string& w) { return w.starts_with("Auto detect quality : 3.7"); });
    ASSERT_NE(line, warns.end());
    EXPECT_TRUE(line->ends_with("GB -> 1")) << *line;
}

// With 8 GB the first run stores level 3. The second run has 2 GB, which would be detected as
// level 1, so getting 3 again proves that the stored value was used.
TEST(GameScene, TheSecondRunAppliesTheStoredLevelWhateverTheDeviceReports) {
    TempDir data;
    {
        // The block ends the first client before the second one opens the same data directory,
        // which outlives both.
        ClientFixture first({.platform = "Android", .dataDir = &data}, Start::No);
        first.engine().platform().totalMemory = 8 * kGB;
        ASSERT_TRUE(first.start());
        EXPECT_EQ(first.engine().quality().getLevel(), 3);
    }
    ClientFixture second({.platform = "Android", .dataDir = &data}, Start::No);
    second.engine().platform().totalMemory = 2 * kGB;
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.engine().quality().getLevel(), 3);
    EXPECT_TRUE(second.log().contains("Get saved quality : 3"));
    EXPECT_FALSE(second.log().contains("Auto detect quality"));
}

TEST(GameScene, StartUpAnnouncesTheQualityExactlyOnceOnEitherBranch) {
    // Level 1 is the presets' own: the stored resolution is in force before the announcement.
    {
        ClientFixture app{Start::No};
        seed(app, [](UserStorage& s) {
            s.setValueBool(GameScene::kQualityInited, true);
            s.setValueNumber(GameScene::kQualityLevel, 1);
            s.setValueNumber(GameScene::kResolutionLevel, 0);
        });
        Announcements a(app);
        ASSERT_TRUE(app.start());
        // A single pair: level 1, with the stored resolution 0 already in place when it was
        // announced.
        EXPECT_EQ(a.heard, (std::vector<std::pair<int, std::optional<int>>>{{1, 0}}));
    }
    // Another level is set, and announced, before the resolution is applied.
    {
        ClientFixture app{Start::No};
        seed(app, [](UserStorage& s) {
            s.setValueBool(GameScene::kQualityInited, true);
            s.setValueNumber(GameScene::kQualityLevel, 3);
            s.setValueNumber(GameScene::kResolutionLevel, 2);
        });
        Announcements a(app);
        ASSERT_TRUE(app.start());
        // The resolution the preset itself offers, read from the preset and not from the current
        // record, which by now holds the stored one.
        int presetResolution = *app.engine().quality().getPreset(3)->getSubLevel(GameScene::kResolutionSubLevel);
        EXPECT_EQ(a.heard, (std::vector<std::pair<int, std::optional<int>>>{{3, presetResolution}}));
        // The stored resolution 2 is in force after the start, yet the list above has one entry:
        // applying it announced nothing.
        EXPECT_EQ(app.engine().quality().getCurrentLevelRecord()->getSubLevel(GameScene::kResolutionSubLevel), 2);
    }
    // A first run whose detected level is the presets' own, and one whose level differs.
    for (uint64_t gb : {2ull, 8ull}) {
        ClientFixture app{Start::No};
        app.engine().platform().totalMemory = gb * kGB;
        Announcements a(app);
        ASSERT_TRUE(app.start());
        EXPECT_EQ(a.heard.size(), 1u) << gb;
    }
}

// The seeds set the inited flag, so start-up takes the stored branch and does not detect. A bad
// level falls back to 1. A bad resolution leaves the level alone and keeps the preset's own
// resolution. Values that are absent or of the wrong type fall back silently, while numbers that
// are out of range or not whole are warned about.
TEST(GameScene, StoredValuesThatAreNotWholeNumbersInRangeFallBack) {
    struct Case {
        const char* what;
        std::function<void(UserStorage&)> fill;
        int level;
        std::optional<int> resolution; // nothing: the preset's own
        bool warned;
    };
    const std::vector<Case> cases = {
        {"inited without a level", [](UserStorage& s) { s.setValueBool(GameScene::kQualityInited, true); }, 1,
         std::nullopt, false},
        {"a level above 3",
         [](UserStorage& s) {
             s.setValueBool(GameScene::kQualityInited, true);
             s.setValueNumber(GameScene::kQualityLevel, 7);
         },
         1, std::nullopt, true},
        {"a level that is not whole",
         [](UserStorage& s) {
             s.setValueBool(GameScene::kQualityInited, true);
             s.setValueNumber(GameScene::kQualityLevel, 2.5);
         },
         1, std::nullopt, true},
        {"a level stored as text counts as absent",
         [](UserStorage& s) {
             s.setValueBool(GameScene::kQualityInited, true);
             s.setValueStr(GameScene::kQualityLevel, "3");
         },
         1, std::nullopt, false},
        {"a resolution the presets do not offer",
         [](UserStorage& s) {
             s.setValueBool(GameScene::kQualityInited, true);
             s.setValueNumber(GameScene::kQualityLevel, 2);
             s.setValueNumber(GameScene::kResolutionLevel, 9);
         },
         2, std::nullopt, true},
        {"a resolution that is not whole",
         [](UserStorage& s) {
             s.setValueBool(GameScene::kQualityInited, true);
             s.setValueNumber(GameScene::kQualityLevel, 2);
             s.setValueNumber(GameScene::kResolutionLevel, 1.5);
         },
         2, std::nullopt, true},
        {"an offered resolution",
         [](UserStorage& s) {
             s.setValueBool(GameScene::kQualityInited, true);
             s.setValueNumber(GameScene::kQualityLevel, 2);
             s.setValueNumber(GameScene::kResolutionLevel, 3);
         },
         2, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientFixture app{Start::No};
        seed(app, c.fill);
        ASSERT_TRUE(app.start());
        engine::QualityService& q = app.engine().quality();
        EXPECT_EQ(q.getLevel(), c.level);
        if (c.resolution) {
            EXPECT_EQ(q.getCurrentLevelRecord()->getSubLevel(GameScene::kResolutionSubLevel), c.resolution);
        } else {
            // Compares the whole record with the preset, so a change to another sub-level would be
            // noticed as well.
            EXPECT_EQ(*q.getCurrentLevelRecord(), *q.getPreset(c.level)) << "the record is left untouched";
        }
        // Either message counts as a warning, and the comparison also fails when one appears in a
        // case that expects none.
        EXPECT_EQ(app.log().contains("stored quality level out of range") ||
                      app.log().contains("stored resolution level not offered"),
                  c.warned);
    }
    // A flag of the wrong type counts as absent: the quality is detected again.
    ClientFixture app{Start::No};
    // The flag is stored as text here. Detection runs in spite of the stored level and writes the
    // flag back as a real boolean.
    seed(app, [](UserStorage& s) {
        s.setValueStr(GameScene::kQualityInited, "true");
        s.setValueNumber(GameScene::kQualityLevel, 0);
    });
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(app.log().contains("Auto detect quality"));
    EXPECT_EQ(store(app).getValueBool(GameScene::kQualityInited), true);
}

// Uses the default settings, so the overlay is hidden and the batch display is not scheduled. Most
// checks compare pointers: the renderer, the UI and the overlay must work on the very scene,
// camera and viewport that GameScene returns, not on equal copies.
TEST(GameScene, InitBuildsTheSceneViewportPostEffectsAndUpdateNode) {
    ClientFixture app;
    engine::Engine& eng = app.engine();
    GameScene& gs = app.game().scene();

    const auto& scene = gs.getScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(gs.getMainCamera(), scene->getMainCamera());
    EXPECT_EQ(gs.getAlwaysLiveNode(), scene->getAlwaysLiveNode());
    EXPECT_TRUE(engine::EndlessScene::renderSettings(*scene)->lightmaps);
    EXPECT_TRUE(gs.getSceneLoader()->pagingByAreas);
    EXPECT_FALSE(gs.isPerVertexLight());

    EXPECT_EQ(eng.renderer().getViewport(0), gs.getViewport());
    EXPECT_EQ(gs.getViewport()->getScene(), scene);
    EXPECT_EQ(gs.getViewport()->getCamera(), gs.getMainCamera());
    EXPECT_EQ(eng.renderer().getOccluderTriangleBudget(), 0);
    // The scene's settings refer to the viewport weakly, so it is locked for the comparison.
    EXPECT_EQ(engine::EndlessScene::renderSettings(*scene)->mainViewport.lock(), gs.getViewport());
    EXPECT_EQ(eng.renderer().getUIScene(), scene);
    EXPECT_EQ(eng.renderer().getUICamera(), gs.getMainCamera());
    EXPECT_EQ(eng.renderer().getUIViewport(), gs.getViewport());

    const engine::PostEffectSettings& fx = *gs.getSceneEffect();
    EXPECT_TRUE(fx.fxaa2 && fx.fxaa3 && fx.bloom && fx.hdr && fx.noise && fx.glow && fx.xray);
    EXPECT_DOUBLE_EQ(fx.bloomThreshold, 0.83);
    EXPECT_DOUBLE_EQ(fx.bloomMix1, 1.0);
    EXPECT_DOUBLE_EQ(fx.bloomMix2, 2.0);
    EXPECT_DOUBLE_EQ(fx.hdrBlurRadius, 2.0);

    EXPECT_EQ(eng.debugOverlay().getScene(), scene);
    EXPECT_FALSE(eng.debugOverlay().isRuntimeVisible());
    EXPECT_EQ(eng.debugOverlay().getFontSize(), engine::DebugOverlay::kDefaultFontSize);

    ASSERT_NE(gs.getUpdateNode(), nullptr);
    EXPECT_EQ(gs.getUpdateNode()->getName(), "UpdateNode");
    // The update node hangs under the always-live node, and looking it up by name there must give
    // the same object.
    EXPECT_EQ(gs.getAlwaysLiveNode()->getChild("UpdateNode"), gs.getUpdateNode());
    EXPECT_FALSE(eng.app().scheduler().has(GameScene::kBatchesInfo));
    EXPECT_EQ(eng.audio().getSourceParent(), gs.getAlwaysLiveNode());
}

TEST(GameScene, DebugOverlayFollowsTheSettingsAndTheBatchDisplayWritesItsRows) {
    ClientFixture app({.platform = "Android"}, Start::No);
    // The camera rows come from the scene folder.
    app.loadModules();
    // Creates the game without initialising it. The settings below have to be in place before
    // init(), which reads them when it sets up the overlay and the batch display.
    Game& game = app.ctx().createGame();
    GameConfig& cfg = app.ctx().config();
    cfg.DebugHud = true;
    cfg.DebugStats = false;
    cfg.DebugShowDetailBatch = true;
    game.init();
    engine::DebugOverlay& hud = app.engine().debugOverlay();
    EXPECT_TRUE(hud.isRuntimeVisible());
    EXPECT_FALSE(hud.isStatsVisible());
    EXPECT_EQ(hud.getFontSize(), 24);
    // The toggle flips each part by itself: the runtime display goes from on to off while the
    // statistics go from off to on.
    game.scene().toggleDebugHud();
    EXPECT_FALSE(hud.isRuntimeVisible());
    EXPECT_TRUE(hud.isStatsVisible());

    EXPECT_TRUE(app.engine().app().scheduler().has(GameScene::kBatchesInfo));
    // The display is scheduled but its interval has not passed, so no rows exist yet.
    EXPECT_EQ(hud.rowCount(), 0u);
    app.frames(35); // over 0.5 s at the default 60 frames per second
    for (const char* row :
         {"UI B/T", "Terrain B/T", "Water B/T", "Grass B/T", "BakeModel B/T", "Avatar B/T", "Other B/T"}) {
        EXPECT_EQ(hud.getRow(row), "0/0") << row;
    }
    EXPECT_FALSE(hud.getRow("Camera O").has_value()) << "not in a scene yet";

    // The camera rows appear once this stage is reached, so the next batch of frames has to write
    // them.
    app.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    app.ctx().modules().get<CameraController>().setOffset(12.2);
    app.ctx().modules().get<CameraController>().setOffsetHeight(-3.5);
    app.frames(35);
    // Both values are rounded up to whole numbers: 12.2 becomes 13 and -3.5 becomes -3.
    EXPECT_EQ(hud.getRow("Camera O"), "13");
    EXPECT_EQ(hud.getRow("Camera H"), "-3");
}

// The viewport's camera and the UI's camera are set separately, each through the game.
TEST(GameScene, CamerasAndViewportsHandedToTheViewportAndTheUI) {
    ClientFixture app;
    GameScene& gs = app.game().scene();
    engine::Renderer& r = app.engine().renderer();
    auto other = engine::Camera::create("Other");
    auto otherViewport = engine::Viewport::create(gs.getScene(), other);

    app.game().setViewportCamera(other);
    EXPECT_EQ(gs.getViewport()->getCamera(), other);
    app.game().setUISystemCamera(other);
    EXPECT_EQ(r.getUICamera(), other);

    gs.setUISystemViewport(otherViewport);
    EXPECT_EQ(r.getUIViewport(), otherViewport);
    // Without an argument the UI goes back to the scene's own viewport, which undoes the call
    // above.
    gs.setUISystemViewport();
    EXPECT_EQ(r.getUIViewport(), gs.getViewport());
}

// The answer is whether the camera's mask shares a bit with the one asked for. Mask 0 shares none
// and gives false. After 0x4 is cleared the two lowest bits are still set, so 0x3 gives true.
// Setting the bit again restores the full 32-bit mask.
TEST(GameScene, GameAnswersTheViewMaskFromTheMainCamera) {
    ClientFixture app;
    Game& game = app.game();
    EXPECT_FALSE(game.getViewMask(0));
    game.setViewMask(0x4, false);
    EXPECT_FALSE(game.getViewMask(0x4));
    EXPECT_TRUE(game.getViewMask(0x3));
    game.setViewMask(0x4, true);
    EXPECT_TRUE(game.getViewMask(0x4));
    EXPECT_EQ(game.getMainCamera()->getViewMask(), 0xffffffffu);
    EXPECT_EQ(game.getScene(), game.scene().getScene());
    EXPECT_EQ(game.getViewport(), game.scene().getViewport());
}

// A weak pointer watches the scene without keeping it alive. Once the context is reset it must
// have expired, which shows that no owner is left, the engine included. The engine itself lives on
// in the fixture, so its renderer can still be asked and must have let go of the viewport.
TEST(GameScene, DestructionLetsTheSceneGo) {
    ClientFixture app;
    std::weak_ptr<engine::Scene> scene = app.game().getScene();
    app.resetContext();
    EXPECT_TRUE(scene.expired());
    EXPECT_EQ(app.engine().renderer().getViewport(0), nullptr);
}
