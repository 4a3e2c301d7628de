/*
 * Drives the armour carousel from the loading of pieces, through a tap that enlarges one of them,
 * to stepping sideways and the way back into the ring. The fixture activates the stage, completes
 * the loads by hand and turns a node's place in the scene into a tap on the screen. Tweens run on
 * the client's clock, so a test advances time to just before or just after their end. A piece is
 * loaded before it is tapped, and an enlarged one is sent back before another is tapped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/StageScene.h"
#include "engine/resource/Avatar.h"
#include "engine/scene/TouchShape.h"
#include "game/common/view3D/View3DMultiArmorComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "view3d/View3DRes.h"

namespace {

using Armor = View3DMultiArmorComponent;
using Record = Armor::ModelRecord;

struct ArmorEars : Lifetime {
    // All three events go into one list, so a comparison checks their order as well as their
    // slots.
    std::vector<std::string> heard;
    void click(int index) { heard.push_back("click " + std::to_string(index)); }
    void end() { heard.push_back("end"); }
    void shield(int index) { heard.push_back("shield " + std::to_string(index)); }
};

// The armour scene: root "Node" at (0, 0, 50) with the slot nodes, the point root at the same
// place with PointNode{s} at (5 (s - 1), 0, 0); no entry node.
struct ArmorSetRig : StageRig {
    ArmorEars owner;
    // The carousel turns under drags across the screen: its area covers the screen.
    ArmorSetRig() { parent->setSize(app.uiSystem().getScreenSize()); }
    framework::Owned<Armor> stage() {
        auto s = make<Armor>({.scene = "scene/armor_multi.scene"});
        // The listeners are in place before the activation, so no event sent from then on is
        // missed.
        s->addEventListener<&ArmorEars::click>(Armor::EventName::CLICK_MODEL_BEGIN, &owner);
        s->addEventListener<&ArmorEars::end>(Armor::EventName::DO_TWEEN_MODEL_END, &owner);
        s->addEventListener<&ArmorEars::shield>(Armor::EventName::SHOW_SHIELD_INFO, &owner);
        s->active();
        return s;
    }
    // Loads the pieces of the given slots, one after another.
    void fill(Armor& s, std::vector<int> slots) {
        std::vector<Record> records;
        for (int i : slots) {
            records.push_back({.res = "shield", .index = i, ._picRes = "p"});
        }
        s.updateAll(std::move(records));
        // Pieces load in sequence, so it takes one completed load per slot until the last one is
        // there.
        for (size_t i = 0; i < slots.size(); ++i) {
            loads();
        }
    }
    // A tap where the stage draws the piece's point node, a little above its foot.
    void touchPiece(Armor& s, int index) {
        engine::Node::Ptr point = s.getScene()->findNode("PointNode" + std::to_string(index));
        // A failed assertion leaves this helper but not the calling test, which goes on and fails
        // at its next check.
        ASSERT_NE(point, nullptr);
        const engine::Vector2 at = s.getView3D()->projectToRect(point->localToWorld({0, 10, 0}), nullptr).value();
        tapIntoScene(app, *parent, s.getScene()->getScene(), at);
    }
};

engine::Node::Ptr slot(const Armor& s, int index) { return s.slotNode(index); }

double distance(engine::Vector3 a, engine::Vector3 b) { return (a - b).length(); }

} // namespace

TEST(View3DMultiArmor, ATouchedPieceGoesToTheDestinationShiftedByItsPointOffset) {
    ArmorSetRig r;
    auto s = r.stage();
    r.fill(*s, {1, 3});
    // The tap hides the other pieces and reports the click at once; the shield information follows
    // when the move has ended.
    r.touchPiece(*s, 3);
    EXPECT_EQ(r.owner.heard, (std::vector<std::string>{"click 3"}));
    EXPECT_FALSE(slot(*s, 1)->isEnabled());
    r.app.advance(0.8);
    // (−150, −400, 300) in the root's space is (−150, −400, 250); PointNode3 is 10 from PointNode1.
    EXPECT_LT(distance(slot(*s, 3)->getPosition(), {-175, -400, 250}), 1e-6);
    EXPECT_EQ(r.owner.heard, (std::vector<std::string>{"click 3", "shield 3"}));
    EXPECT_FALSE(s->getMainCamera()->isOrthographic()) << "the touch keeps the projection";
}

TEST(View3DMultiArmor, WithoutAnEntryNodePieceOneGoesToTheFixedPointAndGrowsThreefoldInThreeQuartersOfASecond) {
    ArmorSetRig r;
    auto s = r.stage();
    r.fill(*s, {1});
    engine::Vector3 place = slot(*s, 1)->getPosition();
    r.touchPiece(*s, 1);
    // Half a second is inside the tween of 0.75 seconds, so the scale is still below 3; the
    // further 0.3 seconds go past its end.
    r.app.advance(0.5);
    EXPECT_LT(slot(*s, 1)->getScale().x, 3);
    r.app.advance(0.3);
    // Piece one has a point offset of zero, so it reaches the fixed point without any shift.
    EXPECT_LT(distance(slot(*s, 1)->getWorldPosition(), {-150, -400, 300}), 1e-6);
    EXPECT_NEAR(slot(*s, 1)->getScale().x, 3, 1e-9);
    // And back: the tween of 1.1 seconds ends in the ring with the end event.
    s->moveModelInitPosition();
    r.app.advance(1.0);
    EXPECT_TRUE(r.owner.heard.back() != "end");
    r.app.advance(0.2);
    EXPECT_EQ(r.owner.heard.back(), "end");
    EXPECT_LT(distance(slot(*s, 1)->getPosition(), place), 1e-6);
    EXPECT_TRUE(s->getIsMoveAll());
}

TEST(View3DMultiArmor, ShowRightModelFromSlotTwoEnlargesSlotThreeAndPutsSlotTwoBack) {
    ArmorSetRig r;
    auto s = r.stage();
    r.fill(*s, {2, 3});
    engine::Vector3 place = slot(*s, 2)->getPosition();
    r.touchPiece(*s, 2);
    r.app.advance(0.8);
    // Gives slot 2 a rotation, so that the later check for a zero rotation proves the step clears
    // it.
    s->turnLeft(); // the enlarged piece turns
    EXPECT_NE(slot(*s, 2)->getRotation().y, 0);
    // No time passes after this call: both pieces must already have their final place and scale,
    // unlike after a tap.
    s->showRightModel();
    EXPECT_EQ(s->getClickIndex(), 3);
    EXPECT_NEAR(slot(*s, 3)->getScale().x, 3, 1e-9);
    EXPECT_TRUE(slot(*s, 3)->isEnabled());
    EXPECT_LT(distance(slot(*s, 3)->getPosition(), s->enlargedPosition(3)), 1e-6);
    EXPECT_NEAR(slot(*s, 2)->getScale().x, 1, 1e-9);
    EXPECT_LT(distance(slot(*s, 2)->getPosition(), place), 1e-6);
    EXPECT_EQ(slot(*s, 2)->getRotation(), (engine::Vector3{}));
    // The view stays on a single piece, so slot 2 is back in its ring place but hidden.
    EXPECT_FALSE(slot(*s, 2)->isEnabled());
}

TEST(View3DMultiArmor, SteppingBeyondTheLastOrBeforeTheFirstSlotDoesNothing) {
    ArmorSetRig r;
    auto s = r.stage();
    // Both ends are loaded, so a step that wrapped round from 8 to 1 or from 1 to 8 would find a
    // piece and change the click index.
    r.fill(*s, {1, 8});
    for (auto [piece, right] : std::vector<std::pair<int, bool>>{{8, true}, {1, false}}) {
        r.touchPiece(*s, piece);
        r.app.advance(0.8);
        engine::Vector3 at = slot(*s, piece)->getPosition();
        right ? s->showRightModel() : s->showLeftModel();
        EXPECT_EQ(s->getClickIndex(), piece);
        EXPECT_LT(distance(slot(*s, piece)->getPosition(), at), 1e-9);
        // Sends the piece back and waits out the 1.1 second tween, as the next round has to tap
        // its piece in the carousel.
        s->moveModelInitPosition();
        r.app.advance(1.2);
    }
}

TEST(View3DMultiArmor, GreyOnThenOffLeavesNoGreyDefine) {
    ArmorSetRig r;
    auto s = r.stage();
    s->setArmorGrey(4, true); // not loaded: nothing
    r.fill(*s, {4});
    // Looked up once after the load and used for both checks, so the define must come and go on
    // the same material.
    engine::Avatar::Material* m = s->getModel(4).getAvatar()->getMaterial(0);
    ASSERT_NE(m, nullptr);
    s->setArmorGrey(4, true);
    EXPECT_TRUE(m->hasPixelShaderDefine("GREYON"));
    s->setArmorGrey(4, false);
    EXPECT_FALSE(m->hasPixelShaderDefine("GREYON"));
}

TEST(View3DMultiArmor, AReloadedSlotCarriesOneTouchShape) {
    ArmorSetRig r;
    auto s = r.stage();
    r.fill(*s, {2});
    // Loads slot 2 a second time; a shape added on top of the first would make two and the tap
    // target would be doubled.
    s->updateSingle({.res = "shield", .index = 2, ._picRes = "p"});
    r.loads();
    std::vector<engine::Node::Ptr> shaped = s->getScene()->findNodesWith(engine::TouchShape::kComponentName);
    ASSERT_EQ(shaped.size(), 1u);
    EXPECT_EQ(shaped[0]->getName(), "PointNode2");
    auto shape = shaped[0]->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    EXPECT_EQ(shape->params.at("Index"), 2);
    EXPECT_EQ(shape->depth, 20);
}

TEST(View3DMultiArmor, ACarouselTurnTurnsThePointRootWithTheRoot) {
    ArmorSetRig r;
    auto s = r.stage();
    r.fill(*s, {1});
    r.touch(engine::WidgetEvents::TouchBegan, 0, 600);
    // A drag of 128 to the left turns by +36 degrees, a tenth of a circle. Both roots must turn
    // alike, or the tap points would drift away from the pieces they stand for.
    r.touch(engine::WidgetEvents::TouchMoved, 0, 600 - 128);
    EXPECT_NEAR(s->getSceneRoot()->getBearing(), 36, 1e-6);
    EXPECT_NEAR(s->getScenePointRoot()->getBearing(), 36, 1e-6);
    // The release comes at x 0, far from the last move, and must not count as a further turn.
    // Since 36 is no multiple of 45, a snap onto such a step would show.
    r.touch(engine::WidgetEvents::TouchEnded, 0, 0);
    r.app.advance(0.6);
    EXPECT_NEAR(s->getSceneRoot()->getBearing(), 36, 1e-6) << "no snap";
}
