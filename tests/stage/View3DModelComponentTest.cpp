/*
 * Drives the character stage, which adds a dressed avatar, titles, touch turning and camera moves
 * to the base stage. An update loads the born model at once if it has to change, and queues the
 * assembly of parts, action and title for the next frame; weapons load in the background and glow
 * when they arrive. Tests therefore check once right after update and again after a few frames.
 * Deactivation voids queued steps, takes the parts off and cuts the parent's event handlers. The
 * models come from the object pool and go back to it when the stage is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "core/framework/TwoPhase.h"
#include "core/framework/View.h"
#include "engine/Engine.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Light.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/common/view3D/View3DModelComponent.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/BornNodeConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "game/scene/components/renderer/model/WingModelComponent.h"
#include "game/setting/SettingsManager.h"
#include "game/title/TitleManager.h"
#include "stage/StageFinger.h"
#include "stage/StageRes.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

using Lines = std::vector<std::string>;
using Stage = framework::Owned<View3DModelComponent>;

constexpr const char* kRaise = "REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY";
constexpr const char* kView3DModelComponentTestRestore = "REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY";
// The animation priority at which the tests look up what a model is playing.
constexpr int kView3DModelComponentTestBase = ActionConst::AnimationProprity::BASE;

// The stage's own touch events and the born's loads, as a host hears them.
struct Ears : Lifetime {
    std::vector<std::string> touches;
    int bornLoads = 0;
    void begin(const engine::WidgetEvent& e) { touches.push_back("begin " + std::to_string(e.touchId)); }
    void move(const engine::WidgetEvent& e) { touches.push_back("move " + std::to_string(e.touchId)); }
    void end(const engine::WidgetEvent& e) { touches.push_back("end " + std::to_string(e.touchId)); }
    // Counts born loads only, so a test can tell a kept born (still 1) from one loaded again.
    void born(const AnimationLoadRecord&) { ++bornLoads; }
};

// Owns the client, the parent widget, the recorder and the listener. Tests declare the rig before
// the stage, so the stage is destroyed first, while all of these still exist.
struct View3DModelComponentTestRig {
    ClientFixture app{stageRes(), Start::Loaded};
    engine::Widget::Ptr parent = engine::Widget::create("modelArea");
    BusRecorder rec{app.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};
    Ears ears;

    View3DModelComponentTestRig() {
        // Touchable, as the stage area of a window's layout is.
        parent->setSize({600, 400});
        // The stage listens for touches on the parent, not on a widget of its own, so the parent
        // has to accept them.
        parent->setTouchEnabled(true);
        app.uiSystem().getRoot()->addChild(parent);
        TitleManager& titles = app.module<TitleManager>();
        // One title for each way of showing it: id 1 by its name as text, id 2 by its icon as a
        // picture, id 3 by its icon as an effect. No record is given for id 0, which stands for no
        // title.
        titles.setBaseVo({.id = 1, .assetsType = TitleConst::AssetsType::Text, .icon = "", .name = "勇者"});
        titles.setBaseVo({.id = 2, .assetsType = TitleConst::AssetsType::Image, .icon = "t2", .name = "王者"});
        titles.setBaseVo({.id = 3, .assetsType = TitleConst::AssetsType::Effect, .icon = "6001", .name = "霸者"});
    }
    // Makes a stage that is not yet active, with the listener attached to its touch events and to
    // its born. The born can be reached already here, before any update has loaded it.
    Stage stage(StageParams p = {}) {
        p.parent = parent;
        if (p.scene.empty()) {
            p.scene = "scene/role_simple.scene";
        }
        Stage s = framework::make<View3DModelComponent>(app.ctx(), std::move(p));
        s->addEventListener<&Ears::begin>(View3DModelComponent::LocalEvent::TOUCH_BEGIN, &ears);
        s->addEventListener<&Ears::move>(View3DModelComponent::LocalEvent::TOUCH_MOVE, &ears);
        s->addEventListener<&Ears::end>(View3DModelComponent::LocalEvent::TOUCH_END, &ears);
        s->getBorn().addEventListener<&Ears::born>(Event::ANIMATION_LOAD_COMPLETE, &ears);
        return s;
    }
    // Activated, updated and assembled (the next-frame queue has run, late loads are in).
    Stage shown(AvatarAppearance a = {}, StageParams p = {}) {
        Stage s = stage(std::move(p));
        s->active();
        s->update(a);
        // The first two frames cover the queued assembly; the third lets the weapons' background
        // loads arrive.
        app.frames(3);
        return s;
    }
    // Sends one finger phase to the parent at a fixed y of 100, so the tests vary x alone.
    void touch(const char* phase, int id, double x) { stageFinger(app.uiSystem(), *parent, phase, id, {x, 100}); }
};

// Gives null when nothing plays at that priority, so tests check for null before they read the
// name or the loop flag.
const engine::AnimationPlayer::Play* view3DModelComponentTestPlaying(ModelComponent& c) { return c.getAvatar()->animations().current(kView3DModelComponentTestBase); }

// Null means the avatar hangs nowhere, which is how tests recognise a part taken off.
engine::Node* view3DModelComponentTestParentOf(ModelComponent& c) { return c.getAvatar()->getNode()->getParent(); }

// A full outfit. The weapons differ on purpose: 1001 on the right has a glow and 1002 on the left
// has none.
AvatarAppearance view3DModelComponentTestDressed() {
    return {.head = 11, .hair = 21, .body = 1, .leg = 41, .leftWeapon = 1002, .rightWeapon = 1001, .wing = 5};
}

} // namespace

TEST(AvatarStage, WithoutABodyTheDefaultBodyOneIsShownAndItsRecordDrivesTheIdleLoop) {
    View3DModelComponentTestRig r;
    Stage s = r.shown();
    // The appearance itself is changed to body 1, not just the model shown, so a caller reading it
    // back sees the default.
    EXPECT_EQ(s->getAppearance().body, 1);
    EXPECT_EQ(s->getBorn().getAvatar()->getPath(), "avatar/born_man.avatar");
    EXPECT_EQ(view3DModelComponentTestParentOf(s->getBorn()), s->getSceneRoot().get());
    EXPECT_EQ(s->getBorn().getViewMask(), static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething));
    EXPECT_EQ(s->getBodyModel().getAvatar()->getPath(), "avatar/body_1.avatar");
    EXPECT_EQ(view3DModelComponentTestParentOf(s->getBodyModel()), s->getBorn().getAvatar()->getNode().get()) << "skinned to the born";
    // The idle name comes from the body's record and is played on the born, whose skeleton the
    // body follows as its child.
    ASSERT_NE(view3DModelComponentTestPlaying(s->getBorn()), nullptr);
    EXPECT_EQ(view3DModelComponentTestPlaying(s->getBorn())->name, "idle_b1") << "the body's own name for the warrior's idle";
    EXPECT_TRUE(view3DModelComponentTestPlaying(s->getBorn())->loop);
    EXPECT_FALSE(s->getHeadModel().getIsLoaded()) << "head 0 has no record";
    EXPECT_FALSE(s->getWeaponModel(true).getIsLoaded());
}

TEST(AvatarStage, TheSceneBuildOfTheAvatarStage) {
    View3DModelComponentTestRig r;
    Stage s = r.stage();
    EXPECT_FALSE(s->getView3D()->getAlphaSupport()) << "off until the scene shows through";
    s->active();
    engine::StageScene& scene = *s->getScene();
    EXPECT_EQ(scene.getName(), "View3DModelComponent");
    EXPECT_TRUE(scene.getLightmapsEnabled());
    EXPECT_EQ(scene.getTerrainGroup().getDetailDefinitions(), "scene/terraintextures/dets.xml");
    EXPECT_EQ(scene.getTerrainGroup().detailUnloads(), 1);
    EXPECT_EQ(scene.getLoader().eyeNode.lock(), s->getSceneRoot());
    EXPECT_EQ(scene.getLoader().startPosition, s->getSceneRoot()->getWorldPosition());
    // Looks the light up by node name on each call. It dereferences the node directly, so the name
    // must exist in the scene.
    auto light = [&](const char* name) {
        return scene.findNode(name)->getComponent<engine::Light>(engine::Light::kComponentName);
    };
    EXPECT_TRUE(light("sun_vertex")->perVertex);
    EXPECT_FALSE(light("fill_vertex")->perVertex) << "not directional";
    EXPECT_FALSE(light("rim")->perVertex) << "no marker in its name";
    engine::Node::Ptr sky = scene.findNode("sky_01");
    r.app.advance(2);
    // Two seconds at half a degree each make 1.0; the tolerance of 0.1 leaves room for the steps
    // in which the time is advanced.
    EXPECT_NEAR(sky->getRotation().y, 1.0, 0.1) << "half a degree a second";
    EXPECT_NEAR(s->getInitialYaw(), 30, 1e-9);
    EXPECT_EQ(s->getView3D()->getScene(), scene.getScene());
    EXPECT_EQ(r.rec.lines.size(), 1u);
    s->makeSceneThrough();
    EXPECT_TRUE(s->getView3D()->getAlphaSupport());
}

TEST(AvatarStage, TwoUpdatesWithTheSameSexKeepTheBornAndAssembleTheNextFrame) {
    View3DModelComponentTestRig r;
    Stage s = r.shown({.head = 11, .title = 1});
    ASSERT_EQ(r.ears.bornLoads, 1);
    // Kept to compare identity later: the label is made anew for each update, while the canvas has
    // to stay the same object.
    auto canvas = s->getTitleCanvas();
    auto label = s->getTextTitle();
    ASSERT_NE(label, nullptr);

    // Same sex, so the same born file: only the parts and the title are done again. The checks
    // before and after the frames separate what update does itself from what it queues.
    s->update({.head = 11, .hair = 21, .title = 1});
    EXPECT_EQ(r.ears.bornLoads, 1) << "the born is not reloaded";
    EXPECT_EQ(s->getTextTitle(), nullptr) << "the title is removed at once";
    EXPECT_FALSE(s->getHairModel().getIsLoaded()) << "the parts wait for the next frame";
    r.app.frames(2);
    EXPECT_TRUE(s->getHairModel().isLaidOut());
    EXPECT_EQ(view3DModelComponentTestParentOf(s->getHairModel()), s->getBorn().getAttachNode(BornNodeConst::HEAD_NODE).get());
    ASSERT_NE(s->getTextTitle(), nullptr) << "and shown again";
    EXPECT_EQ(s->getTitleCanvas(), canvas);
    EXPECT_EQ(s->getTextTitle()->getText(), "勇者");
}

TEST(AvatarStage, ASexChangeDeactivatesThePartsLoadsTheOtherBornAndHangsThemOnIt) {
    View3DModelComponentTestRig r;
    Stage s = r.shown(view3DModelComponentTestDressed());
    ASSERT_TRUE(s->getHeadModel().isActive());
    // The head node of the man's skeleton, kept so that the test can prove the head later hangs on
    // another node, not on the old one.
    auto manHead = s->getBorn().getAttachNode(BornNodeConst::HEAD_NODE);

    // A new sex means another born file. The parts are taken off before it loads, because the
    // nodes they hang on belong to the old skeleton; the assembly in the next frames hangs them on
    // the new one.
    s->update({.sex = LivethingConst::Sex::Woman, .head = 11, .hair = 21, .wing = 5});
    EXPECT_EQ(s->getBorn().getAvatar()->getPath(), "avatar/born_woman.avatar") << "loaded at once";
    EXPECT_FALSE(s->getHeadModel().isActive());
    EXPECT_FALSE(s->getWingModel().isActive());
    EXPECT_EQ(view3DModelComponentTestParentOf(s->getHeadModel()), nullptr);
    r.app.frames(3);
    auto womanHead = s->getBorn().getAttachNode(BornNodeConst::HEAD_NODE);
    EXPECT_NE(womanHead, manHead);
    EXPECT_EQ(view3DModelComponentTestParentOf(s->getHeadModel()), womanHead.get());
    EXPECT_TRUE(s->getWingModel().isActive());
    EXPECT_EQ(s->getWingModel().getWingId(), 5);
    EXPECT_EQ(view3DModelComponentTestParentOf(s->getWingModel()), s->getBorn().getAvatar()->getNode().get());
    // The wing's zone mask must be right after the change as well, since the wing is activated
    // again and not carried over.
    EXPECT_EQ(s->getWingModel().getZoneMask(), static_cast<uint32_t>(LivethingConst::ZoneMask::Dark));
}

TEST(AvatarStage, ATextTitleReplacedByAnImageShowsOneTitleAndTitleZeroMakesNoCanvas) {
    View3DModelComponentTestRig r;
    Stage s = r.shown({.title = 0});
    EXPECT_EQ(s->getTitleCanvas(), nullptr) << "title 0 makes no canvas";

    // The first title that needs showing creates the canvas, on the top node of the born.
    s->update({.title = 1});
    r.app.frames(2);
    auto canvas = s->getTitleCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getParent(), s->getBorn().getTopNode().get());
    EXPECT_EQ(canvas->faceCameraMode, 1);
    EXPECT_TRUE(canvas->fixedScreenSize);
    EXPECT_EQ(canvas->anchor, (engine::Vector2{0.5, 1}));
    EXPECT_EQ(canvas->getWidth(), 1280);
    EXPECT_EQ(canvas->getHeight(), 720);
    const auto& root = canvas->getWidgetRoot();
    ASSERT_EQ(root->getChildrenCount(), 1u);
    auto label = std::dynamic_pointer_cast<engine::RichLabel>(root->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getName(), "TitleText");
    EXPECT_EQ(label->getFontSize(), 18);
    EXPECT_EQ(label->getSize(), (engine::Size{250, 50}));

    // Changing the kind of title empties the old widget at once and fills the new one a frame
    // later. The root's child count stays at most 1, so two titles are never seen together.
    s->update({.title = 2});
    EXPECT_EQ(label->getParent(), nullptr) << "the text goes before the picture comes";
    EXPECT_EQ(label->getText(), "");
    r.app.frames(2);
    EXPECT_EQ(s->getTitleCanvas(), canvas) << "one canvas, reused";
    ASSERT_EQ(root->getChildrenCount(), 1u);
    auto picture = std::dynamic_pointer_cast<engine::Picture>(root->getChildren()[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getName(), "ImageTitle");
    // The icon t2 of record 2 with the title folder before it and .png after it.
    EXPECT_EQ(picture->getTexture(), "image/title/t2.png");
    EXPECT_EQ(picture->getAnchorPoint(), (engine::Vector2{0.5, 1}));

    // An effect title takes the picture's place and is disposed of at the next update.
    s->update({.title = 3});
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_EQ(picture->getTexture(), "");
    r.app.frames(2);
    ASSERT_NE(s->getEffectTitle(), nullptr);
    EXPECT_EQ(s->getEffectTitle()->getParent(), root.get());
    ASSERT_EQ(root->getChildrenCount(), 1u);
    // Watched weakly, because the stage lets go of the effect title at the next update and a
    // strong reference here would keep it alive.
    std::weak_ptr<engine::Widget> effect = s->getEffectTitle();
    s->update({.title = 0});
    EXPECT_EQ(s->getEffectTitle(), nullptr);
    r.app.frames(1);
    // Either outcome counts as disposed: the widget is destroyed, or it still exists but hangs
    // nowhere. expired() is tested first, so lock() is not dereferenced once the widget has gone.
    EXPECT_TRUE(effect.expired() || effect.lock()->getParent() == nullptr) << "disposed";
    EXPECT_EQ(root->getChildrenCount(), 0u);

    // A born of another file has another top node: the canvas is made again on it.
    s->update({.sex = LivethingConst::Sex::Woman, .title = 2});
    r.app.frames(2);
    ASSERT_NE(s->getTitleCanvas(), nullptr);
    EXPECT_NE(s->getTitleCanvas(), canvas);
    EXPECT_EQ(s->getTitleCanvas()->getParent(), s->getBorn().getTopNode().get());
}

// A drag belongs to touch 0. Each of its moves turns the model one step of ten degrees, against
// the finger's direction in x: to the right lowers the bearing, to the left raises it. The
// distance moved plays no part, only whether x grew, shrank or stayed.
TEST(AvatarStage, TouchesTurnByTenDegreesPerMoveOfTouchZero) {
    View3DModelComponentTestRig r;
    Stage s = r.shown();
    const double yaw = s->getSceneRoot()->getBearing();
    using namespace engine::WidgetEvents;

    r.touch(TouchBegan, 1, 100);
    r.touch(TouchMoved, 1, 150);
    EXPECT_TRUE(r.ears.touches.empty()) << "touch 1 neither begins a drag nor turns";

    r.touch(TouchBegan, 0, 100);
    // Moves to 140, 180, 220, 260 and 300: five moves to the right, five steps of -10. The last x,
    // 300, is the one repeated below.
    for (int i = 1; i <= 5; ++i) {
        r.touch(TouchMoved, 0, 100 + 40 * i);
    }
    EXPECT_NEAR(s->getSceneRoot()->getBearing(), yaw - 50, 1e-9) << "five turns of -10";
    r.touch(TouchMoved, 0, 300);
    EXPECT_NEAR(s->getSceneRoot()->getBearing(), yaw - 50, 1e-9) << "the same x turns nothing";
    // From 300 back to 250 is a move to the left, so one step of +10 takes the bearing from yaw -
    // 50 to yaw - 40.
    r.touch(TouchMoved, 0, 250);
    EXPECT_NEAR(s->getSceneRoot()->getBearing(), yaw - 40, 1e-9) << "one step however far";

    // An end is not filtered by touch id: it is reported for touch 1 as well and closes the drag
    // of touch 0, so the next move neither turns the model nor is reported.
    r.touch(TouchEnded, 1, 250);
    r.touch(TouchMoved, 0, 100);
    EXPECT_NEAR(s->getSceneRoot()->getBearing(), yaw - 40, 1e-9) << "touch 1 ending ended the drag";
    r.touch(TouchLeaved, 0, 100);
    // Seven moves: the five to the right, the one at the same x, which is reported though it turns
    // nothing, and the one to the left. The move after the drag ended is absent, and leaving the
    // widget is reported as an end.
    EXPECT_EQ(r.ears.touches, (Lines{"begin 0", "move 0", "move 0", "move 0", "move 0", "move 0", "move 0", "move 0",
                                     "end 1", "end 0"}));
}

TEST(AvatarStage, ADirectionRevertWithTweenTakesSixTenthsOfASecondAndWithoutIsAtOnce) {
    View3DModelComponentTestRig r;
    Stage s = r.shown();
    // Any angle away from the initial yaw of 30 would do; the way back has to be long enough to be
    // caught halfway.
    s->turnByAngle(-70);
    s->dirRevert(true);
    // The tween lasts 0.6 s, so 0.3 s is in the middle of it, and the further 0.4 s brings the
    // total to 0.7 s, just past its end.
    r.app.advance(0.3);
    EXPECT_GT(std::abs(s->getSceneRoot()->getBearing() - 30), 1) << "still turning";
    r.app.advance(0.4);
    EXPECT_NEAR(s->getSceneRoot()->getBearing(), 30, 1e-6);
    EXPECT_NEAR(s->getSceneRoot()->getRotation().x, 0, 1e-9);

    s->turnLeft();
    // One left turn adds ten degrees: 30 becomes 40, and the revert without a tween is back at 30
    // with no time advanced.
    EXPECT_NEAR(s->getSceneRoot()->getBearing(), 40, 1e-9);
    s->dirRevert(false);
    EXPECT_NEAR(s->getSceneRoot()->getBearing(), 30, 1e-9);
}

TEST(AvatarStage, TwoActivationsRaiseOnceAndSubscribeTheTouchesOnce) {
    View3DModelComponentTestRig r;
    Stage s = r.stage();
    s->active();
    s->active();
    EXPECT_EQ(r.rec.lines, (Lines{kRaise + std::string(" ") +
                                  std::to_string(r.app.module<SettingsManager>().getQualityLevel() + 1000)}));
    // If the second active had subscribed again, this single touch would be heard twice.
    r.touch(engine::WidgetEvents::TouchBegan, 0, 10);
    EXPECT_EQ(r.ears.touches, (Lines{"begin 0"}));
    s->deactive();
    s->deactive();
    ASSERT_EQ(r.rec.lines.size(), 2u);
    EXPECT_EQ(r.rec.lines[1], kView3DModelComponentTestRestore) << "one restore for the one raise";
    EXPECT_TRUE(r.app.log().contains(">>>>>>>>>>界面模型deactive"));
}

TEST(AvatarStage, ADeactivationInTheFrameOfTheBornsLoadLeavesThePartsAlone) {
    View3DModelComponentTestRig r;
    Stage s = r.stage();
    s->active();
    // The update queues its assembly for the next frame and the deactivation comes before that
    // frame. The queued step still gets its turn, but has to notice that its activation is over.
    s->update(view3DModelComponentTestDressed());
    s->deactive();
    r.app.frames(3);
    EXPECT_FALSE(s->getHeadModel().isActive());
    EXPECT_FALSE(s->getWingModel().isActive());
    EXPECT_FALSE(s->getHeadModel().getIsLoaded());
    EXPECT_EQ(view3DModelComponentTestPlaying(s->getBorn()), nullptr) << "no action started";
    EXPECT_EQ(s->getTitleCanvas(), nullptr);

    // Nor in a later activation: the step queued in the first one stays void.
    s->active();
    s->update(view3DModelComponentTestDressed());
    // Being active is not enough to let a queued step run: when the frames come the stage is
    // active again, yet the step belongs to the activation before. A check of the active flag
    // alone would dress the model here.
    s->deactive();
    s->active();
    r.app.frames(3);
    EXPECT_FALSE(s->getHeadModel().isActive());
    // The last born is forgotten with the deactivation, so the next update loads the born again
    // instead of taking it as unchanged.
    EXPECT_EQ(s->getLastBorn(), std::nullopt) << "empty until the next update";
}

TEST(AvatarStage, TheShowActionPlaysOnceThenTheIdleLoopWithHeadAndHairRestarting) {
    View3DModelComponentTestRig r;
    // With the show action asked for, the born starts with a clip that does not loop. It is still
    // playing after the first 0.3 s below and has given way to the idle loop after the second.
    Stage s = r.shown(view3DModelComponentTestDressed(), {.isPlayShowAction = true});
    ASSERT_NE(view3DModelComponentTestPlaying(s->getBorn()), nullptr);
    EXPECT_EQ(view3DModelComponentTestPlaying(s->getBorn())->name, "show_warrior");
    EXPECT_FALSE(view3DModelComponentTestPlaying(s->getBorn())->loop);
    ASSERT_NE(view3DModelComponentTestPlaying(s->getHairModel()), nullptr);
    EXPECT_EQ(view3DModelComponentTestPlaying(s->getHairModel())->name, "show01") << "the hair plays its own loop";
    EXPECT_EQ(view3DModelComponentTestPlaying(s->getHeadModel())->name, "idle");
    r.app.advance(0.3);
    ASSERT_NE(view3DModelComponentTestPlaying(s->getBorn()), nullptr);
    EXPECT_EQ(view3DModelComponentTestPlaying(s->getBorn())->name, "show_warrior");
    r.app.advance(0.3);
    ASSERT_NE(view3DModelComponentTestPlaying(s->getBorn()), nullptr);
    EXPECT_EQ(view3DModelComponentTestPlaying(s->getBorn())->name, "idle_b1");
    EXPECT_TRUE(view3DModelComponentTestPlaying(s->getBorn())->loop);
    ASSERT_NE(view3DModelComponentTestPlaying(s->getHairModel()), nullptr);
    // The loop has the same name before and after a restart, so a small elapsed time is what tells
    // the fresh start.
    EXPECT_LT(view3DModelComponentTestPlaying(s->getHairModel())->elapsed, 0.2) << "restarted with the idle loop";
}

// The glow hangs on a node of the weapon's own avatar, so it cannot be made during the assembly,
// when the weapon is still loading. The weapon's load has to trigger it.
TEST(AvatarStage, AWeaponThatLoadsAfterTheAssemblyGlowsWhenItsLoadArrives) {
    View3DModelComponentTestRig r;
    Stage s = r.stage();
    s->active();
    s->update(view3DModelComponentTestDressed());
    r.app.frames(2); // the assembly has run; the weapons load in the background
    EXPECT_TRUE(s->getHeadModel().getIsLoaded()) << "parts load at once";
    EXPECT_FALSE(s->getWeaponModel(true).getIsLoaded());
    EXPECT_FALSE(s->getWeaponGlow(true)) << "no glow while the weapon loads";
    r.app.frames(1);
    AttachPartModelComponent& right = s->getWeaponModel(true);
    ASSERT_TRUE(right.getIsLoaded());
    EXPECT_EQ(view3DModelComponentTestParentOf(right), s->getBorn().getAttachNode(ViewModelConst::getWeaponHangNodeName(true)).get());
    ASSERT_TRUE(s->getWeaponGlow(true));
    EXPECT_EQ(s->getWeaponGlow(true).getEffect()->getParent(),
              right.getAttachNode(BornNodeConst::WEAPON_EFFECT_NODE).get());
    EXPECT_TRUE(s->getWeaponModel(false).getIsLoaded());
    EXPECT_FALSE(s->getWeaponGlow(false)) << "weapon 1002 has no glow";

    s->deactive();
    EXPECT_FALSE(s->getWeaponGlow(true)) << "the glow goes with the deactivation";
}

// Differs from the base stage, which takes both sizes from the parent: here the height becomes the
// parent's 400 and the width stays at the window's 1024. The zoom goes from 0.75 back to 1 in
// both.
TEST(AvatarStage, AdaptingToASmallWindowTakesTheParentsHeightAndKeepsTheWindowsWidth) {
    View3DModelComponentTestRig r;
    r.app.engine().app().setScreenSize({1024, 768});
    Stage s = r.shown();
    EXPECT_DOUBLE_EQ(s->getScene()->getMainCamera()->getZoom(), 0.75);
    s->adaptView3DToSamllWindow();
    EXPECT_EQ(s->getScene()->getMainCamera()->getZoom(), 1.0);
    EXPECT_EQ(s->getView3D()->getScreenHeight(), 400);
    EXPECT_EQ(s->getView3D()->getScreenWidth(), 1024);
}

// By the rule in the test's name, the expected 100 is a ground distance of 30 plus 70. It goes
// into the first cascade of the lights that cast shadows, with the other three at 0; a light
// without shadows keeps its array of zeros.
TEST(AvatarStage, TheShadowCascadeIsTheGroundDistanceToTheNodePlusSeventy) {
    View3DModelComponentTestRig r;
    Stage s = r.shown();
    s->setLightShadowCascade("far_node", true);
    auto light = [&](const char* name) {
        return s->getScene()->findNode(name)->getComponent<engine::Light>(engine::Light::kComponentName);
    };
    EXPECT_EQ(light("sun_vertex")->shadowCascade, (std::array<double, 4>{100, 0, 0, 0}));
    EXPECT_EQ(light("fill_vertex")->shadowCascade, (std::array<double, 4>{100, 0, 0, 0}));
    EXPECT_EQ(light("rim")->shadowCascade, (std::array<double, 4>{})) << "casts no shadows";
}

TEST(AvatarStage, AMissingNodeIsLoggedAndChangesNothing) {
    View3DModelComponentTestRig r;
    Stage s = r.shown();
    // Moving to a node that exists first gives the root a position of its own. A failed call that
    // reset it to the origin would then be noticed.
    s->setModelToNode("Node_wing");
    EXPECT_EQ(s->getSceneRoot()->getPosition(), (engine::Vector3{10, 20, 30}));
    engine::Vector3 camera = s->getScene()->getMainCamera()->getPosition();
    // The three calls that look a node up by name must each log one error and return without
    // moving the root or the camera.
    for (const auto& call : {std::function<void()>([&] { s->setModelToNode("nope"); }),
                             std::function<void()>([&] { s->tweenCameraToNode("nope", 1); }),
                             std::function<void()>([&] { s->setLightShadowCascade("nope"); })}) {
        call();
    }
    const std::vector<std::string> errors = r.app.log().at(0);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("没有名字为") != std::string::npos; }),
              3)
        << ::testing::PrintToString(errors);
    EXPECT_TRUE(r.app.log().contains("没有名字为nope 的node"));
    EXPECT_EQ(s->getSceneRoot()->getPosition(), (engine::Vector3{10, 20, 30}));
    // Longer than the 1 s given to the tween for the missing node, so a tween started in spite of
    // the error would have moved the camera by now.
    r.app.advance(1.1);
    EXPECT_EQ(s->getScene()->getMainCamera()->getPosition(), camera);

    bool done = false;
    // The same call with a node that exists: the callback has run once the 0.5 s are over, and
    // resetCameraPos returns to the position from before the tween.
    s->tweenCameraToNode("show_node", 0.5, [&] { done = true; });
    r.app.advance(0.6);
    EXPECT_TRUE(done);
    EXPECT_EQ(s->getScene()->getMainCamera()->getPosition(), (engine::Vector3{-40, 0, 60}));
    s->resetCameraPos();
    EXPECT_EQ(s->getScene()->getMainCamera()->getPosition(), camera);
}

TEST(AvatarStage, TheModelRootMovesUnderAScreenPointAtItsDepth) {
    View3DModelComponentTestRig r;
    Stage s = r.shown();
    // The target is given as fractions of the screen, a quarter across and three quarters along y.
    // Projecting the root's new world position back through the view's camera must give the same
    // fractions.
    s->setFashionPosAdaptToScreen(0.25, 0.75, 0);
    const engine::Camera& camera = *s->getView3D()->getCamera();
    engine::Vector2 seen = camera.worldToScreen(s->getSceneRoot()->getWorldPosition());
    EXPECT_NEAR(seen.x, 0.25, 1e-9);
    EXPECT_NEAR(seen.y, 0.75, 1e-9);
}

// The stage subscribes on a widget that belongs to its host and clears that widget's handlers when
// it stops. A host that has bound the parent itself loses its binding then and has to bind again
// before the next activation.
TEST(AvatarStage, TheDeactivationCutsTheHostViewsBindingOnTheParentWhichBindsAgainLater) {
    View3DModelComponentTestRig r;
    ViewInit init;
    init.name = "HostView";
    View host(init);
    int hostTouches = 0;
    host.bindEvent(r.parent, engine::WidgetEvents::Clicked, [&](const engine::WidgetEvent&) { ++hostTouches; });
    Stage s = r.shown();
    r.touch(engine::WidgetEvents::Clicked, 0, 10);
    EXPECT_EQ(hostTouches, 1);

    s->deactive();
    EXPECT_FALSE(r.parent->hasHandlers(engine::WidgetEvents::Clicked)) << "every subscription of the parent goes";
    EXPECT_FALSE(r.parent->hasHandlers(engine::WidgetEvents::TouchBegan));
    r.touch(engine::WidgetEvents::Clicked, 0, 10);
    EXPECT_EQ(hostTouches, 1);
    // The view keeps its own record of bindings and is not told when the widget drops them. This
    // call compares the two and discards the stale entries, which takes the count to 0.
    host.clearInvalidEvents();
    EXPECT_EQ(host.eventConnectCount(), 0u) << "the view's record says its binding no longer holds";
    host.unbindEvent(r.parent, engine::WidgetEvents::Clicked); // harmless

    // Bound before the activation, to show that active adds its own handlers without removing
    // those already on the parent. The total of 2 also proves that the old binding has not come
    // back.
    host.bindEvent(r.parent, engine::WidgetEvents::Clicked, [&](const engine::WidgetEvent&) { ++hostTouches; });
    s->active();
    r.touch(engine::WidgetEvents::Clicked, 0, 10);
    EXPECT_EQ(hostTouches, 2);
}

TEST(AvatarStage, CleanEmptiesTheCharacterButKeepsTheBorn) {
    View3DModelComponentTestRig r;
    // The outfit helper sets no title, so a lambda called on the spot adds title 1 before the
    // stage is shown.
    Stage s = r.shown([] {
        AvatarAppearance a = view3DModelComponentTestDressed();
        a.title = 1;
        return a;
    }());
    // Body and parts are unloaded and their ids set to 0. The title id stays in the appearance
    // although its label is removed, so the two have to be read separately.
    s->clean();
    EXPECT_EQ(s->getAppearance().body, 0);
    EXPECT_EQ(s->getAppearance().head, 0);
    EXPECT_EQ(s->getAppearance().title, std::optional<int64_t>(1));
    EXPECT_TRUE(s->getBorn().getIsLoaded());
    EXPECT_FALSE(s->getHeadModel().getIsLoaded());
    EXPECT_FALSE(s->getWeaponModel(true).getIsLoaded());
    EXPECT_FALSE(s->getWingModel().getIsLoaded());
    EXPECT_EQ(s->getTextTitle(), nullptr);
}

TEST(AvatarStage, EffectsOnTheCharacterReachTheSevenModelsButNotTheWing) {
    View3DModelComponentTestRig r;
    Stage s = r.shown(view3DModelComponentTestDressed());
    // Nine distinct numbers as plain arguments; the checks depend only on whether an action runs.
    // Born, head and left weapon stand in for the seven models: born, body, head, hair, leg and
    // the two weapons.
    s->runDigitalGlitchAction(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_TRUE(s->getBorn().getAvatar()->isActionRunning());
    EXPECT_TRUE(s->getHeadModel().getAvatar()->isActionRunning());
    EXPECT_TRUE(s->getWeaponModel(false).getAvatar()->isActionRunning());
    EXPECT_FALSE(s->getWingModel().getAvatar()->isActionRunning());
    s->stopDigitalGlitchAction();
    EXPECT_FALSE(s->getBorn().getAvatar()->isActionRunning());
    s->setTimeRimColor({1, 0.5f, 0, 1});
    EXPECT_EQ(s->getBorn().getAvatar()->getRimColor(), (engine::Color4F{1, 0.5f, 0, 1}));
    s->resetCastShadows(false);
    EXPECT_FALSE(s->getLegModel().getAvatar()->getCastShadows());
}

TEST(AvatarStage, AResourceWithoutCameraIsRefused) {
    View3DModelComponentTestRig r;
    Stage s = r.stage({.scene = "scene/no_camera.scene"});
    s->active();
    EXPECT_FALSE(s->isActived());
    EXPECT_TRUE(r.rec.lines.empty());
    // The stage subscribes its touches only once the activation has succeeded, so a refused one
    // leaves nothing on the parent to clean up.
    EXPECT_FALSE(r.parent->hasHandlers(engine::WidgetEvents::TouchBegan));
}

TEST(AvatarStage, TenStagesMadeAndDestroyedLeaveThePoolAsAfterTheFirst) {
    View3DModelComponentTestRig r;
    ObjectPool& pool = r.app.module<ObjectPool>();
    // The stage is destroyed while still active, without a call to deactive, so the destruction
    // itself must return the models. This first round also fills the pool with what one stage
    // needs.
    r.shown(view3DModelComponentTestDressed()).reset();
    size_t parts = pool.createdCount<AttachPartModelComponent>();
    size_t borns = pool.createdCount<ModelComponent>();
    size_t wings = pool.createdCount<WingModelComponent>();
    // As many free as were ever created: no part is still held by the stage that has gone.
    EXPECT_EQ(pool.freeCount<AttachPartModelComponent>(), parts);
    // Each round must be served from the models already made. A part that was not returned would
    // force the pool to create another, and the created counts below would grow.
    for (int i = 0; i < 10; ++i) {
        r.shown(view3DModelComponentTestDressed()).reset();
    }
    EXPECT_EQ(pool.createdCount<AttachPartModelComponent>(), parts);
    EXPECT_EQ(pool.createdCount<ModelComponent>(), borns);
    EXPECT_EQ(pool.createdCount<WingModelComponent>(), wings);
    EXPECT_EQ(pool.freeCount<WingModelComponent>(), wings);
}
