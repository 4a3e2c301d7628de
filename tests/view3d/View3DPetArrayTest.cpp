/*
 * Checks a stage with one pet per slot: when a pet is replaced or kept, which effect accompanies a
 * change, and when the entry hop plays. Tests put pets in through updateSiglePet(), whose flag
 * asks for the effects, or through updateAllPet(), which does without them. A hop is only noted at
 * the update and is played once the model has loaded, so a frame has to pass between the update
 * and the checks on actions. The last tests cover the quality events and the projection of the
 * slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global/Game.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Effect.h"
#include "engine/scene/ReflectionPlane.h"
#include "game/common/view3D/View3DPetArrayModelView.h"
#include "game/pet/PetConst.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "view3d/View3DRes.h"

namespace {

using Pets = View3DPetArrayModelView;

// A minimal pet record: the stage sees just an identity and a body model, and the tests vary the
// two independently.
struct Pet : Pets::PetVo {
    int64_t tid;
    int64_t model;
    Pet(int64_t t, int64_t m) : tid(t), model(m) {}
    int64_t getTid() const override { return tid; }
    int64_t getModel() const override { return model; }
};
Pets::PetPtr pet(int64_t tid, int64_t model = 601) { return std::make_shared<Pet>(tid, model); }

// The stage resources with the pet's body row (its idle mapped to "pet_idle") and the entry
// and leave effects.
FixtureOptions petRes() {
    FixtureOptions o = view3dRes();
    o.files.push_back({"effect/bin/test/enter.effect", R"({"duration": 1})"});
    o.files.push_back({"effect/bin/test/leave.effect", R"({"duration": 1})"});
    // This table and the body table below also come with view3dRes() under the same paths. The
    // tests need effects 3028 and 3029 and bodies 601 and 602, so the entries added here have to
    // be the ones the client reads.
    o.files.push_back({"config/effect.tbl", R"(return { [3028] = { resource = "test/enter" },
                                                     [3029] = { resource = "test/leave" } })"});
    o.files.push_back({"config/body_model.tbl", R"(return {
        [601] = { res = "pet", view_res = "pet", mapping_action = { idle = "pet_idle" } },
        [602] = { res = "pet", view_res = "pet" } })"});
    return o;
}

// The formation scene: slots Node1 to Node4 at the origin, each with "petnode",
// "flyeffectnode" and "Effect{s}" below it.
struct PetRig {
    ClientFixture app{petRes(), Start::Loaded};
    engine::Widget::Ptr parent = engine::Widget::create("petArea");
    BusRecorder rec{app.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};
    PetRig() {
        parent->setSize({600, 400});
        app.uiSystem().getRoot()->addChild(parent);
    }
    // Hands out a stage that is already active, so its first quality request is already recorded.
    // Declare the result after the rig, so that it is destroyed while the client still exists.
    framework::Owned<Pets> stage() {
        auto s = framework::make<Pets>(app.ctx(), StageParams{.parent = parent, .scene = "scene/pets.scene"});
        s->active();
        return s;
    }
};

// Call it only for a slot whose handle holds an effect; callers go on to use the effect's parent
// node.
std::shared_ptr<engine::Effect> effectAt(const Pets& s, int pos) { return s.getEffect(pos).getEffect(); }

} // namespace

TEST(View3DPetArray, TheSamePetAgainChangesNothingAlsoWithTheEffectFlag) {
    PetRig r;
    auto s = r.stage();
    s->updateAllPet({{.pos = 2, .petVo = pet(7)}});
    r.app.frames(1);
    for (bool flag : {false, true}) {
        // Same tid 7 but another body: a pet is the same by its tid alone, so the slot ignores the
        // new record and model 601 remains.
        s->updateSiglePet(2, pet(7, 602), flag);
        EXPECT_FALSE(s->getEffect(2)) << flag;
        EXPECT_EQ(s->getPet(2)->getModel(), 601) << "the slot keeps its record";
        EXPECT_FALSE(s->getNeedPlayJumpAction());
    }
}

TEST(View3DPetArray, APetWithTheFlagOnAnEmptySlotComesInWithTheEffectAndAHopThenIdles) {
    PetRig r;
    auto s = r.stage();
    s->updateSiglePet(1, pet(7), true);
    ASSERT_TRUE(s->getEffect(1));
    EXPECT_EQ(s->getEffect(1).getId(), 3028);
    EXPECT_EQ(effectAt(*s, 1)->getParent()->getName(), "petnode");
    // The hop is owed from the update until the model is in. The frame below completes the load,
    // which starts the hop and clears the flag.
    EXPECT_TRUE(s->getNeedPlayJumpAction());
    r.app.frames(1);
    ModelComponent& m = s->getModel(1);
    ASSERT_TRUE(m.getIsLoaded());
    EXPECT_EQ(m.getAvatar()->getNode()->getParent()->getName(), "petnode");
    EXPECT_EQ(s->getAction(), "up_winkhop");
    EXPECT_FALSE(s->getActionLoop());
    EXPECT_FALSE(s->getNeedPlayJumpAction());
    // The hop of 1 second starts 0.3 seconds in.
    r.app.advance(0.8);
    // Of the hop, 0.7 seconds were left, so 0.8 seconds carry past its end. The idle then takes
    // over under the name that body 601 maps it to, and loops.
    EXPECT_EQ(s->getAction(), "pet_idle");
    EXPECT_TRUE(s->getActionLoop());
}

TEST(View3DPetArray, NoPetWithTheFlagPlaysTheLeaveEffectOnlyWhereAPetStood) {
    PetRig r;
    auto s = r.stage();
    // The slot is empty, so there is nobody to see off and no effect may appear, even with the
    // flag set.
    s->updateSiglePet(3, nullptr, true);
    EXPECT_FALSE(s->getEffect(3));
    s->updateAllPet({{.pos = 3, .petVo = pet(9)}});
    r.app.frames(1);
    ASSERT_TRUE(s->getModel(3).getIsLoaded());
    s->updateSiglePet(3, nullptr, true);
    EXPECT_EQ(s->getEffect(3).getId(), 3029);
    // No frame has passed since the update: the model is dropped at once and does not wait for the
    // leave effect to finish.
    EXPECT_FALSE(s->getModel(3).getIsLoaded());
    EXPECT_EQ(s->getPet(3), nullptr);
}

TEST(View3DPetArray, TheFlyingPetsSlotPlaysItsEffectsOnTheFlyEffectNode) {
    PetRig r;
    auto s = r.stage();
    for (int pos = 1; pos <= Pets::kSlotCount; ++pos) {
        s->updateSiglePet(pos, pet(pos), true);
        // Exactly one position uses the separate effect node; all the others play theirs on the
        // node that holds the pet.
        EXPECT_EQ(effectAt(*s, pos)->getParent()->getName(), pos == PetConst::FLY_PET_POS ? "flyeffectnode" : "petnode")
            << pos;
    }
}

TEST(View3DPetArray, UpdateAllPetFillsOnlyTheListedSlotsWithoutAHop) {
    PetRig r;
    auto s = r.stage();
    s->updateSiglePet(2, pet(5), false);
    r.app.frames(1);
    s->updateSiglePet(4, pet(6), true); // the hop is owed to the next load
    s->updateAllPet({{.pos = 1, .petVo = pet(1)}, {.pos = 3, .petVo = pet(3)}});
    // The bulk update cancels the hop still owed from slot 4. Otherwise the next model to load
    // would hop, and the action read below would be "up_winkhop".
    EXPECT_FALSE(s->getNeedPlayJumpAction());
    r.app.frames(1);
    // Slots 2 and 4 are not in the list. Being left out means keep, not clear.
    EXPECT_EQ(s->getPet(2)->getTid(), 5);
    EXPECT_EQ(s->getPet(4)->getTid(), 6);
    EXPECT_TRUE(s->getModel(1).getIsLoaded() && s->getModel(3).getIsLoaded());
    EXPECT_EQ(s->getAction(), "pet_idle");
}

TEST(View3DPetArray, ASecondActivationRaisesTheQualityOnce) {
    PetRig r;
    auto s = r.stage();
    // stage() has activated it once already, so this is the repeated call and must not send a
    // second request. The second deactive() below is the same check for the closing event.
    s->active();
    EXPECT_EQ(r.rec.only("REQUEST_UIVIEW3D_OPEN").size(), 1u);
    s->deactive();
    s->deactive();
    EXPECT_EQ(r.rec.only("REQUEST_UIVIEW3D_CLOSE").size(), 1u);
}

TEST(View3DPetArray, TheSceneIsOrthographicAndTheSlotsProjectInPixels) {
    PetRig r;
    auto s = r.stage();
    const engine::Camera::Ptr& main = s->getScene()->getMainCamera();
    EXPECT_TRUE(main->isOrthographic());
    engine::Size screen = r.app.ctx().game().getScreenSize();
    // The orthographic view is as wide as the screen has pixels, so its size has to follow the
    // screen.
    EXPECT_EQ(main->getOrthoSize().x, screen.width);
    auto plane = s->getScene()->findNode("ReflectionPlane");
    ASSERT_NE(plane, nullptr);
    EXPECT_TRUE(plane->getComponent<engine::ReflectionPlane>("ReflectionPlane")->textureOrthographic);
    EXPECT_NEAR(plane->getBearing(), 90, 1e-6);
    // Slots left to right on screen, the anchors above the pets.
    for (int i = 1; i < Pets::kSlotCount; ++i) {
        // The list counts from 0, so this compares slot i with slot i + 1.
        EXPECT_LT(s->getNodeScreenPos()[i - 1].x, s->getNodeScreenPos()[i].x) << i;
    }
    // Screen y grows downwards, so the smaller value is the higher point.
    EXPECT_LT(s->getNodeScreenPosByIndex(2).y, s->getPositionByIndex(2).y);
    EXPECT_GT(s->getPositionByIndex(2).x, 0);
    EXPECT_LT(s->getPositionByIndex(2).x, screen.width);
}
