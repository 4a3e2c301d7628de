/*
 * Runs a dressed model through its life by stepping a client's frames: a rig hangs the assembly
 * under a slot node, an update on an active assembly loads the born, and a later ready step hangs
 * the parts and starts the idle. Many assertions depend on where in that chain the frames have
 * stopped, so the frame counts are part of what is tested. A synchronous update has the born
 * loaded on return but still leaves the ready step to a later frame. Each test builds its own rig,
 * so no state passes between them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Node.h"
#include "engine/scene/TouchShape.h"
#include "game/common/view3D/ShowModelComponent.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/BornNodeConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "game/scene/components/renderer/model/WingModelComponent.h"
#include "stage/StageRes.h"
#include "support/client/ClientFixture.h"

namespace {

using Appearance = ShowModelComponent::Appearance;
constexpr int kBase = ActionConst::AnimationProprity::BASE;

// An assembly under a podium slot of the owner's scene, standing 1000 units from the origin.
struct ShowModelComponentTestRig {
    // The order of the members matters: the scene is made from the client's engine, and
    // destruction in reverse order takes the assembly down while its slot, scene and client still
    // live.
    ClientFixture app;
    std::shared_ptr<engine::Scene> scene = app.engine().scenes().createScene();
    engine::Node::Ptr slot = engine::Node::create("slot");
    std::unique_ptr<ShowModelComponent> show;

    explicit ShowModelComponentTestRig(bool transformWeapon = false) : ShowModelComponentTestRig(stageRes(), transformWeapon) {}
    // Takes the resources by value so that a test can add tables of its own. The slot joins the
    // scene before the assembly is built on it.
    ShowModelComponentTestRig(FixtureOptions res, bool transformWeapon) : app{std::move(res), Start::Loaded} {
        slot->setPosition({1000, 0, 0});
        scene->getRoot()->addChild(slot);
        show = std::make_unique<ShowModelComponent>(app.ctx(), ShowModelComponent::Param{slot, transformWeapon});
    }
};

// The ids must have records in stageRes, except wing 5, which has no row there and so stands for
// model 5. Sex and career are left out, which is why the tests expect the warrior's actions.
Appearance dressed() {
    return {.head = 11, .hair = 21, .body = 1, .leg = 41, .wing = 5, .leftWeapon = 1002, .rightWeapon = 1001};
}

// Gives null when nothing plays at the base priority. The model must have an avatar already, as
// the chain is followed without a check.
const engine::AnimationPlayer::Play* playing(ModelComponent& c) { return c.getAvatar()->animations().current(kBase); }

engine::Node* parentOf(ModelComponent& c) { return c.getAvatar()->getNode()->getParent(); }

} // namespace

TEST(RoleModel, UpdateLoadsAsynchronouslyUnlessToldAndTheReadyStepAssemblesTheNextFrame) {
    ShowModelComponentTestRig r;
    r.show->active();
    r.show->update(dressed());
    EXPECT_TRUE(r.show->isAsync());
    EXPECT_FALSE(r.show->getBorn().getIsLoaded()) << "asynchronous by default";
    r.app.frames(1);
    ASSERT_TRUE(r.show->getBorn().getIsLoaded());
    EXPECT_EQ(parentOf(r.show->getBorn()), r.slot.get());
    EXPECT_FALSE(r.show->getHeadModel().getIsLoaded()) << "the parts follow the ready step";
    // The head hangs on a node of the born's own skeleton, so it can only be placed once the born
    // is there; these frames cover the ready step and the loading of the parts.
    r.app.frames(3);
    EXPECT_EQ(parentOf(r.show->getHeadModel()), r.show->getBorn().getAttachNode(BornNodeConst::HEAD_NODE).get());
    EXPECT_EQ(r.show->getWingModel().getWingId(), 5);
    ASSERT_NE(playing(r.show->getBorn()), nullptr);
    // Body 1's record maps idle_warrior to idle_b1, and that body is worn here, yet the born plays
    // the unmapped name.
    EXPECT_EQ(playing(r.show->getBorn())->name, "idle_warrior") << "no per-model mapping here";
    EXPECT_EQ(r.show->getAction(), std::optional<std::string>("idle_warrior"));
    EXPECT_EQ(r.show->getActionLoop(), std::optional<bool>(true));
    // Hair and head run actions of their own and do not copy the born's idle, whereas the weapon
    // below does.
    EXPECT_EQ(playing(r.show->getHairModel())->name, "show01");
    EXPECT_EQ(playing(r.show->getHeadModel())->name, "idle");
    ASSERT_TRUE(r.show->getWeaponGlow(true));
    EXPECT_EQ(r.show->getWeaponGlow(true).getEffect()->getParent(),
              r.show->getWeaponModel(true).getAttachNode(BornNodeConst::WEAPON_EFFECT_NODE).get());
    EXPECT_FALSE(r.show->getWeaponGlow(false)) << "1002 has no glow";
    EXPECT_EQ(playing(r.show->getWeaponModel(true))->name, "idle_warrior")
        << "a weapon hung plays the current looping action";

    // The second slot is in no scene, which a load does not need.
    auto otherSlot = engine::Node::create("other");
    ShowModelComponent sync(r.app.ctx(), {otherSlot, false});
    sync.active();
    sync.update(dressed(), false);
    EXPECT_FALSE(sync.isAsync());
    EXPECT_TRUE(sync.getBorn().getIsLoaded()) << "loaded before update returns";
}

TEST(RoleModel, AMapWithoutSexAndCareerIsAMaleWarriorWithNoParts) {
    ShowModelComponentTestRig r;
    r.show->active();
    r.show->update({}, false);
    r.app.frames(3);
    EXPECT_EQ(r.show->getBorn().getAvatar()->getPath(), ViewModelConst::getPlayerBorn(LivethingConst::Sex::Man));
    EXPECT_EQ(r.show->getAction(),
              std::optional<std::string>(ViewModelConst::getPlayerModelIdleAction(LivethingConst::Career::Warrior)));
    // The casts bring the different component types to one pointer type, without which the braced
    // list has no single element type.
    for (ModelComponent* c :
         {static_cast<ModelComponent*>(&r.show->getHeadModel()), static_cast<ModelComponent*>(&r.show->getBodyModel()),
          static_cast<ModelComponent*>(&r.show->getWeaponModel(true)),
          static_cast<ModelComponent*>(&r.show->getWingModel())}) {
        EXPECT_FALSE(c->getIsLoaded());
    }
    EXPECT_EQ(r.show->getAppearance().body, 0) << "body 0 by default here";
}

TEST(RoleModel, ADeactivationBeforeTheReadyStepLeavesWingAndPartsUntouched) {
    ShowModelComponentTestRig r;
    r.show->active();
    r.show->update(dressed(), false);
    // The born has loaded by now, but its ready step waits for a frame. Deactivating in between
    // has to cancel that step, so even the loaded born plays nothing.
    r.show->deactive();
    r.app.frames(3);
    EXPECT_FALSE(r.show->getWingModel().isActive());
    EXPECT_FALSE(r.show->getHeadModel().getIsLoaded());
    EXPECT_EQ(playing(r.show->getBorn()), nullptr);
    EXPECT_FALSE(r.show->getAction().has_value());

    // An update before the activation: the assembly follows once it is active.
    r.show->update(dressed(), false);
    // Activation flips before any frame passes, so the outcome hangs on the last call: the
    // assembly ends up active and gets its parts, wing and idle, although the update came while it
    // was inactive.
    r.show->active();
    r.show->deactive();
    r.show->active();
    r.app.frames(3);
    EXPECT_TRUE(r.show->getHeadModel().getIsLoaded());
    EXPECT_TRUE(r.show->getWingModel().isActive());
    EXPECT_EQ(r.show->getAction(), std::optional<std::string>("idle_warrior"));
}

TEST(RoleModel, HiddenAndShownBeforeTheBornLoadsTheWingStaysEmptyUntilTheReadyStep) {
    ShowModelComponentTestRig r;
    r.show->active();
    r.show->update(dressed());
    // Showing puts the wing back on, which must not happen while there is no loaded born to carry
    // it. The view mask, in contrast, is set at once on the node that exists before the load.
    r.show->setVisible(false);
    r.show->setVisible(true);
    EXPECT_EQ(r.show->getWingModel().getWingId(), 0);
    EXPECT_EQ(r.show->getBorn().getAvatar()->getNode()->getViewMask(),
              static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething));
    r.app.frames(1);
    EXPECT_EQ(r.show->getWingModel().getWingId(), 0) << "the born has loaded, the ready step is still to come";
    r.app.frames(2);
    EXPECT_EQ(r.show->getWingModel().getWingId(), 5);
    // Hiding works in two ways: the wing is taken off, its id going to 0, while the head keeps its
    // avatar and only has its view mask cleared. Showing must then bring wing 5 back without
    // another update.
    r.show->setVisible(false);
    EXPECT_EQ(r.show->getWingModel().getWingId(), 0);
    EXPECT_EQ(r.show->getHeadModel().getAvatar()->getNode()->getViewMask(), 0u);
    r.show->setVisible(true);
    EXPECT_EQ(r.show->getWingModel().getWingId(), 5);
}

TEST(RoleModel, TheSizeIsTheModelsOwnAwayFromTheOriginAndZeroBeforeALoad) {
    ShowModelComponentTestRig r;
    EXPECT_EQ(r.show->getShowModelSize(), (engine::Vector3{}));
    r.show->active();
    r.show->update(dressed(), false);
    r.app.frames(3);
    // The box is in scene coordinates, around the slot's x of 1000. Had an empty box at the origin
    // been merged in, its minimum would be 0 or less and the bound of 900 would fail.
    engine::Box3 box = r.show->getBoundingBox();
    EXPECT_FALSE(box.empty);
    EXPECT_GT(box.min.x, 900) << "the origin is not merged in";
    EXPECT_EQ(r.show->getShowModelSize(), (engine::Vector3{50, 180, 40})) << "born and body together";
    // The scale counts in the size without a new load: 50, 180, 40 times 2 gives 100, 360, 80.
    r.show->setScale(2);
    EXPECT_EQ(r.show->getShowModelSize(), (engine::Vector3{100, 360, 80}));
}

TEST(RoleModel, WeaponsTakeTheirRecordsTransformOnlyWhenAsked) {
    for (bool transform : {false, true}) {
        SCOPED_TRACE(transform);
        // The choice is a constructor parameter, so each mode needs a fresh rig.
        ShowModelComponentTestRig r(transform);
        r.show->active();
        r.show->update(dressed(), false);
        r.app.frames(3);
        engine::Node& right = *r.show->getWeaponModel(true).getAvatar()->getNode();
        EXPECT_EQ(right.getParent(),
                  r.show->getBorn().getAttachNode(ViewModelConst::getWeaponHangNodeName(true)).get());
        // The numbers are the right-hand ones of record 1001. The left-hand ones differ in sign,
        // with x -1 and a turn of -90, so a mix-up of hands would fail here. When not asked for,
        // the weapon sits at zero on its hang node.
        EXPECT_EQ(right.getPosition(), transform ? (engine::Vector3{1, 2, 3}) : (engine::Vector3{}));
        EXPECT_EQ(right.getRotation(), transform ? (engine::Vector3{0, 90, 0}) : (engine::Vector3{}));
    }
}

TEST(RoleModel, WeaponsHungAfterTheSheathedIdleOnAFreshAssemblyPlayNothing) {
    ShowModelComponentTestRig r;
    r.show->active();
    r.show->update(dressed(), true, true);
    // Asked for before the born has loaded, the action is kept and reaches it later: after four
    // frames the born plays idle_1v_warrior.
    r.show->playModelOneVNIdleActionLoop();
    r.app.frames(4);
    EXPECT_EQ(playing(r.show->getBorn())->name, "idle_1v_warrior");
    EXPECT_FALSE(r.show->getActionLoop().has_value()) << "the sheathed idle leaves the loop flag";
    // Being laid out is checked first, so that the null below cannot come from a weapon not yet
    // hung. A weapon takes up the current action on hanging only when that action is flagged as
    // looping, and here no flag is set.
    ASSERT_TRUE(r.show->getWeaponModel(true).isLaidOut());
    EXPECT_EQ(playing(r.show->getWeaponModel(true)), nullptr);
}

TEST(RoleModel, AShowActionFirstWhenAutoPlayingThenTheIdleLoop) {
    ShowModelComponentTestRig r;
    // Set before the ready step, which picks the first action by it.
    r.show->autoPlayAni = true;
    r.show->active();
    r.show->update(dressed(), false);
    r.app.frames(2);
    EXPECT_EQ(playing(r.show->getBorn())->name, "show_warrior");
    EXPECT_EQ(r.show->getActionLoop(), std::optional<bool>(false));
    // The show action ends within this 0.6, and its end starts the idle and turns the loop flag to
    // true with no further call.
    r.app.advance(0.6);
    EXPECT_EQ(playing(r.show->getBorn())->name, "idle_warrior");
    EXPECT_EQ(r.show->getActionLoop(), std::optional<bool>(true));
}

TEST(RoleModel, ActivatingTwiceRegistersOnceAndRunsTheReadyStepAgain) {
    ShowModelComponentTestRig r;
    r.show->active();
    r.show->update(dressed(), false);
    r.app.frames(3);
    // Counts taken before the second activation reveal a double registration, which would make one
    // load or layout event run its handler twice.
    size_t bornListeners = r.show->getBorn().listenerCount(Event::ANIMATION_LOAD_COMPLETE);
    size_t layoutListeners =
        r.show->getWeaponModel(true).listenerCount(AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT);
    // Replaces the idle first; otherwise the idle found at the end could be the one left from the
    // first ready step.
    r.show->playModelShowActionOnce({});
    r.show->active();
    EXPECT_EQ(r.show->getBorn().listenerCount(Event::ANIMATION_LOAD_COMPLETE), bornListeners);
    EXPECT_EQ(r.show->getWeaponModel(true).listenerCount(AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT),
              layoutListeners);
    r.app.frames(2);
    EXPECT_EQ(playing(r.show->getBorn())->name, "idle_warrior") << "the ready step ran again";
}

TEST(RoleModel, TheTouchShapeCarriesTheIndexOnceAnythingHasLoaded) {
    ShowModelComponentTestRig r;
    // The index comes before there is a shape to hold it, so it has to be kept until a load puts
    // the TouchShape on the slot.
    r.show->setTouchParam(2);
    r.show->active();
    EXPECT_EQ(r.slot->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName), nullptr);
    r.show->update(dressed(), false);
    auto shape = r.slot->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    r.app.frames(3);
    shape = r.slot->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->params.at("Index"), 2);
    // The width agrees with the 50 of the size test, while the height of 250 is more than the
    // model's 180.
    EXPECT_EQ(shape->width, 50);
    EXPECT_EQ(shape->height, 250);
}

TEST(RoleModel, CleanEmptiesThePartsAndResetReloadsTheBorn) {
    ShowModelComponentTestRig r;
    r.show->active();
    r.show->update(dressed(), false);
    r.app.frames(3);
    r.show->clean();
    EXPECT_EQ(r.show->getAppearance(), Appearance{});
    EXPECT_FALSE(r.show->getAction().has_value());
    EXPECT_FALSE(r.show->getHeadModel().getIsLoaded());
    EXPECT_FALSE(r.show->getWeaponModel(false).getIsLoaded());
    EXPECT_FALSE(r.show->getWingModel().getIsLoaded());
    // The born outlives clean, so the model stays usable as a base; reset is what loads it afresh.
    EXPECT_TRUE(r.show->getBorn().getIsLoaded());
    r.show->reset();
    EXPECT_FALSE(r.show->getActionLoop().has_value());
    // The appearance is empty by now, so this idle comes from the default career and not from the
    // earlier clothes.
    r.app.frames(3);
    EXPECT_EQ(r.show->getAction(), std::optional<std::string>("idle_warrior")) << "the reload led to a ready step";
}

TEST(RoleModel, EffectsReachTheSevenPartsButNotTheWing) {
    ShowModelComponentTestRig r;
    r.show->active();
    r.show->update(dressed(), false);
    r.app.frames(3);
    // Leg and right weapon are samples of the parts. The wing has an avatar too, so its idle state
    // shows that it was passed over, not that it was missing.
    r.show->runDigitalGlitchAction(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_TRUE(r.show->getLegModel().getAvatar()->isActionRunning());
    EXPECT_TRUE(r.show->getWeaponModel(true).getAvatar()->isActionRunning());
    EXPECT_FALSE(r.show->getWingModel().getAvatar()->isActionRunning());
    r.show->stopDigitalGlitchAction();
    EXPECT_FALSE(r.show->getLegModel().getAvatar()->isActionRunning());
    r.show->setBornEnabled(true);
    EXPECT_TRUE(r.show->getBorn().getAvatar()->getPhysicsBones());
    EXPECT_TRUE(r.show->getHeadModel().getAvatar()->getPhysicsBones());
    auto follow = engine::Node::create("follow");
    r.show->setAdopter(follow);
    EXPECT_EQ(r.show->getHairModel().getAdopter(), follow);
    EXPECT_EQ(r.show->getWingModel().getAdopter(), nullptr);
}

TEST(RoleModel, TenAssembliesMadeAndDestroyedLeaveThePoolAsAfterTheFirst) {
    ShowModelComponentTestRig r;
    ObjectPool& pool = r.app.module<ObjectPool>();
    r.show->active();
    r.show->update(dressed(), false);
    r.app.frames(3);
    // The first assembly fills the pool. With it gone, the created counts are what one assembly
    // needs, and a free count equal to the created one means that its parts all came back.
    r.show.reset();
    size_t parts = pool.createdCount<AttachPartModelComponent>();
    size_t borns = pool.createdCount<ModelComponent>();
    EXPECT_EQ(pool.freeCount<AttachPartModelComponent>(), parts);
    EXPECT_EQ(pool.freeCount<WingModelComponent>(), 1u);
    for (int i = 0; i < 10; ++i) {
        // The assembly dies at the end of each pass, so ten in a row need no more objects than
        // one. A part not given back would force the pool to create another and raise the counts
        // checked below.
        auto s = std::make_unique<ShowModelComponent>(r.app.ctx(), ShowModelComponent::Param{r.slot, false});
        s->active();
        s->update(dressed(), false);
        r.app.frames(2);
        // The parts hang below the born, so the slot itself has a single child.
        EXPECT_EQ(r.slot->getChildren().size(), 1u) << "only the living assembly's born hangs there";
    }
    EXPECT_EQ(pool.createdCount<AttachPartModelComponent>(), parts);
    EXPECT_EQ(pool.createdCount<ModelComponent>(), borns);
    EXPECT_EQ(pool.createdCount<WingModelComponent>(), 1u);
    EXPECT_TRUE(r.slot->getChildren().empty()) << "a destroyed assembly leaves its node";
}

// The wing's model follows the wing table: a row's model id, no model for an effect wing (the
// row's effect kept), and a wing without a row standing for its own model id.
TEST(RoleModel, TheWingsModelFollowsTheWingTable) {
    FixtureOptions res = stageRes();
    // Added before the rig is built, because the rig starts its client already loaded.
    res.files.emplace_back("config/wing.tbl", R"(return {
        [105] = { model = 5 },
        [106] = { model = 0, effect = 72 },
    })");
    ShowModelComponentTestRig r(std::move(res), false);
    r.show->active();
    // An empty optional means that no row gave a value, which differs from a row giving 0. Wing
    // 106 has a row with model 0, while wing 5 has no row and reports no model id although its
    // model loads.
    struct Case {
        int64_t wing;
        bool loaded;
        std::optional<int64_t> model;
        std::optional<int64_t> effect;
    };
    // One assembly goes through the cases in this order, so each also tests the change from the
    // last: 106 must drop the model that 105 loaded, and 5 must forget effect 72.
    for (const Case& c : {Case{105, true, 5, std::nullopt}, Case{106, false, 0, 72}, Case{5, true, std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(c.wing);
        Appearance a = dressed();
        a.wing = c.wing;
        r.show->update(a, false);
        r.app.frames(3);
        const WingModelComponent& wing = r.show->getWingModel();
        EXPECT_EQ(wing.getWingId(), c.wing);
        EXPECT_EQ(wing.getIsLoaded(), c.loaded);
        EXPECT_EQ(wing.getWingModelId(), c.model);
        EXPECT_EQ(wing.getWingEffectId(), c.effect);
        if (c.loaded) {
            // The wing hangs on the born's own node, not on an attach node as the head does.
            EXPECT_EQ(parentOf(r.show->getWingModel()), r.show->getBorn().getAvatar()->getNode().get());
        }
    }
}
