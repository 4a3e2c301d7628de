/*
 * Builds a hall stage inside a test client and drives it with touches at screen points, which a
 * parent widget forwards to the stage's pick and drag handlers. The stage answers through
 * callbacks that record what it reports, and the tests compare those records with model scales,
 * outlines, scan heights and camera values. open() activates the stage and runs one frame, after
 * which the six init reports have arrived, so tests that touch a building call it first. Flights
 * and scans are carried on with advance and read between the steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/framework/TwoPhase.h"
#include "core/global/Game.h"
#include "engine/Engine.h"
#include "engine/resource/Avatar.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Effect.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/view/View3DCampHallComponent.h"
#include "game/common/ThingTipIcon.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "camp_hall/CampHallStageRes.h"
#include "support/client/ClientFixture.h"

namespace {

using Stage = View3DCampHallComponent;
namespace State = CampHallConst::BuildingState;


// The hall stage on the shipped scene, with what it reports recorded. Its parent takes the
// touches and hands them to the stage as the hall window's background does.
struct CampHallStage : ::testing::Test {
    ClientFixture t{halltest::hallStageRes(), Start::NoWindows};
    engine::Widget::Ptr parent = engine::Widget::create("imgFsBg");
    // Members are destroyed in reverse order, so the stage goes before the parent and the client
    // it was made with.
    framework::Owned<Stage> stage;
    std::vector<std::string> clicks;
    std::vector<std::string> inits;
    int finished = 0;
    // What the window answers to init: the state it keeps per building.
    std::map<std::string, int> states;
    // Whether the parent hands its clicks to the pick too.
    bool forwardClicks = false;
    // Declared last and so destroyed first: the connected lambdas dereference the stage, which
    // must still exist while a touch can reach them.
    std::vector<engine::ScopedConnection> forwards;

    void SetUp() override {
        parent->setSize({1280, 720});
        parent->setTouchEnabled(true);
        t.uiSystem().getRoot()->addChild(parent);
        stage = make();
        // The parent forwards its touches as the hall window's background does; the tests
        // touch the screen and these carry the touches to the stage.
        namespace WE = engine::WidgetEvents;
        // The pick runs before the drag handler, so the pressed building is known by the time a
        // drag can start.
        forwards.emplace_back(parent->connect(WE::TouchBegan, [this](const engine::WidgetEvent& e) {
            stage->onRayCastSingleAlliance(e.point.x, e.point.y, "start");
            stage->onHandleTouchBegan(e.point);
        }));
        // A move reaches the drag handler without a pick, so buildings passed on the way are told
        // nothing.
        forwards.emplace_back(parent->connect(WE::TouchMoved, [this](const engine::WidgetEvent& e) {
            stage->onHandleTouchMoved(e.point);
        }));
        // The release picks again at the point where the finger lifts. The stage can thus compare
        // the building under it with the one from the "start" phase.
        forwards.emplace_back(parent->connect(WE::TouchEnded, [this](const engine::WidgetEvent& e) {
            stage->onRayCastSingleAlliance(e.point.x, e.point.y, "finish");
            stage->onHandleTouchEnd(e.point);
        }));
        // Off by default, so that the press tests see the "start" and "finish" phases alone. A
        // third pick would add reports of its own.
        forwards.emplace_back(parent->connect(WE::Clicked, [this](const engine::WidgetEvent& e) {
            if (forwardClicks) {
                stage->onRayCastSingleAlliance(e.point.x, e.point.y, "click");
            }
        }));
    }
    // The init callback answers through the stage member, so init must not fire before make() has
    // returned and its result is stored. Buildings without an entry in states get no answer and
    // keep the look their load gave them.
    framework::Owned<Stage> make() {
        StageParams p;
        p.parent = parent;
        p.scene = URLManager::getMapResURL("my_alliance");
        Stage::Callbacks cb;
        cb.clickEvent = [this](const std::string& key) { clicks.push_back(key); };
        cb.initEvent = [this](const std::string& key) {
            inits.push_back(key);
            if (auto it = states.find(key); it != states.end()) {
                stage->setBuildingState(key, it->second);
            }
        };
        cb.moveFinishEvent = [this] { ++finished; };
        return framework::make<Stage>(t.ctx(), std::move(p), std::move(cb));
    }
    // Dereferences the model and its avatar directly, so call it after open() has let the models
    // load.
    engine::Avatar& avatar(const std::string& key) { return *stage->getModel(key)->getAvatar(); }
    double scale(const std::string& key) { return avatar(key).getNode()->getScale().x; }
    // The building's screen point, a little above its foot.
    engine::Vector2 at(const std::string& key) {
        // Screen y grows downward, so subtracting 10 moves up: a foot at (640, 400) gives (640,
        // 390). A building without a screen position gives (-1, -1), a point off the screen.
        auto p = stage->getBuildingScreenPosition(key);
        return p ? engine::Vector2{p->first.x, p->first.y - 10} : engine::Vector2{-1, -1};
    }
    // A point where no building stands.
    static constexpr engine::Vector2 kEmpty{2, 2};
    // A finger put down at the point, moved, and lifted, through the UI system's touches.
    void down(engine::Vector2 p) { t.uiSystem().touchBegan(1, p); }
    // Touch id 1 is the same in down, move and up, which makes the three calls one finger's
    // gesture.
    void move(engine::Vector2 p) { t.uiSystem().touchMoved(1, p); }
    void up(engine::Vector2 p) { t.uiSystem().touchEnded(1, p); }
    // The move comes first, so the finger has travelled to the point before it lifts there.
    void slideUp(engine::Vector2 p) {
        move(p);
        up(p);
    }
    double fov() { return stage->getScene()->getMainCamera()->getFov(); }
    // The frame after active() is needed: the models load and report init in it, and the model and
    // scale helpers read those models.
    void open() {
        stage->active();
        t.frames(1);
    }
};

// The clicks add up over the four gestures, so an unchanged count shows that a gesture reported
// nothing.
TEST_F(CampHallStage, PressAndReleaseReportOnlyTheBuildingPressed) {
    open();
    ASSERT_EQ(inits.size(), 6u);
    down(at("shop"));
    // Read between down and up, as the enlarged scale lasts only while the building is held.
    EXPECT_DOUBLE_EQ(scale("shop"), 1.1);
    up(at("shop"));
    EXPECT_DOUBLE_EQ(scale("shop"), 1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"shop"}));

    // Released on another: both restored, nothing reported.
    down(at("training"));
    slideUp(at("manor"));
    EXPECT_DOUBLE_EQ(scale("training"), 1);
    EXPECT_DOUBLE_EQ(scale("manor"), 1);
    EXPECT_EQ(clicks.size(), 1u);

    // Released on empty space: every building restored.
    down(at("challenge"));
    slideUp(kEmpty);
    for (const auto& b : CampHallConst::Map3dModelKey) {
        EXPECT_DOUBLE_EQ(scale(std::string(b.key)), 1) << b.key;
    }
    // Nothing is reported, yet the challenge stays remembered as the last building pressed. The
    // next gesture relies on that, so the two can't be swapped.
    EXPECT_EQ(clicks.size(), 1u);

    // Begun on empty space, ended on the last "start" building: that one is reported.
    down(kEmpty);
    slideUp(at("challenge"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"shop", "challenge"}));
}

// Both points lie on the one parent widget, so the slide still counts as a click on it. The
// release compares training with the lobby and drops the press, while the click phase looks only
// at the point it is given.
TEST_F(CampHallStage, AClickReportsTheBuildingUnderItWhereverThePressBegan) {
    forwardClicks = true;
    open();
    down(at("training"));
    slideUp(at("lobby"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"lobby"})) << "the release reports nothing, the click the lobby";
}

// Clicks are forwarded on purpose: if the tap also reached the parent below the label, training
// would be listed twice.
TEST_F(CampHallStage, ALabelTakesItsTapAndReportsItsBuildingOnce) {
    forwardClicks = true;
    open();
    engine::Widget::Ptr label = engine::Widget::create("wtStudyClone");
    label->setSize({140, 50});
    label->setTouchEnabled(true);
    stage->addWidght("training", label);
    EXPECT_EQ(t.touchTakerAt(*label), label.get()) << "the label, not its parent below, takes the touch";
    t.tap(*label);
    EXPECT_EQ(clicks, (std::vector<std::string>{"training"}));
}

TEST_F(CampHallStage, FlightIgnoresDragsAndSettlesTheFieldOfView) {
    open();
    const double template_ = fov();
    // The move state is false from here until the flight ends, and drags are ignored for that
    // time.
    stage->moveCamera();
    EXPECT_FALSE(stage->getMoveState());
    const engine::Vector3 before = stage->getPivot()->getRotation();
    t.drag(engine::Vector2{100, 100}, engine::Vector2{640, 360});
    EXPECT_EQ(stage->getPivot()->getRotation(), before);
    // One frame into the flight the field of view is wider than the template's. The 1.1 seconds
    // that follow outlast the flight and bring it back exactly.
    t.frames(1);
    EXPECT_GT(fov(), template_);
    t.advance(1.1);
    EXPECT_DOUBLE_EQ(fov(), template_);
    EXPECT_TRUE(stage->getMoveState());
    EXPECT_EQ(finished, 1);
    // After the flight a drag across the whole width turns the pivot by 3 degrees, and the
    // release turns it back.
    down({0, 360});
    // The drag comes in two halves of 640, so the 3 degrees must come from the whole path and not
    // from the last move alone.
    move({640, 360});
    move({1280, 360});
    EXPECT_NEAR(stage->getPivot()->getRotation().y - before.y, 3, 1e-9);
    up({1280, 360});
    t.advance(0.6);
    EXPECT_NEAR(stage->getPivot()->getRotation().y, before.y, 1e-6);
}

TEST_F(CampHallStage, ZoomFitsOnlyScreensTallerThanTheDesign) {
    struct Case {
        engine::Size screen;
        double zoom;
    };
    // Against a 1280 by 720 design the ratio is 1.778. A 2340 by 1080 screen is wider at 2.167 and
    // keeps zoom 1, while 1024 by 768 has 1.333, and 1.333 / 1.778 gives 0.75.
    for (const Case& c : {Case{{2340, 1080}, 1.0}, Case{{1024, 768}, 0.75}}) {
        t.ctx().engine().app().setScreenSize(c.screen);
        // The zoom is fitted on activation, so the screen size is set before it, and deactive()
        // ends each round to let the next one fit afresh.
        stage->active();
        EXPECT_NEAR(stage->getScene()->getMainCamera()->getZoom(), c.zoom, 1e-9) << c.screen.width;
        stage->deactive();
    }
}

TEST_F(CampHallStage, RedBeforeTheModelShowsAtOnceAndTheWindowReappliesIt) {
    stage->active();
    engine::Widget::Ptr label = engine::Widget::create("wtShopClone");
    label->setSize({120, 40});
    stage->addWidght("shop", label);
    // This is the answer the init callback will give once the shop's model has loaded. The direct
    // call below sets the state while there is no model yet.
    states["shop"] = State::Red;
    stage->setBuildingState("shop", State::Red);
    // No frame has run, so the flag, the label's badge and the scan switch don't wait for the
    // model.
    EXPECT_NE(stage->getFlagEffect("shop"), nullptr);
    EXPECT_NE(label->seekByName(ThingTipIcon::kAreaName), nullptr);
    EXPECT_TRUE(stage->getScanOn("shop"));
    t.frames(1);
    // The load applied the normal outline, then the init callback the state again.
    EXPECT_EQ(inits.size(), 6u);
    EXPECT_DOUBLE_EQ(stage->getLook("shop")->outlineWidth, 2);
    EXPECT_DOUBLE_EQ(stage->getLook("lobby")->outlineWidth, 0);

    // One call greys the model and takes away both the flag and the badge that red had put there.
    stage->setBuildingState("shop", State::Forbid);
    EXPECT_TRUE(stage->getLook("shop")->grey);
    EXPECT_EQ(stage->getFlagEffect("shop"), nullptr);
    EXPECT_EQ(label->seekByName(ThingTipIcon::kAreaName), nullptr);
    stage->setBuildingState("shop", State::Normal);
    EXPECT_FALSE(stage->getLook("shop")->grey);
}

// The scan height climbs, holds at the top and starts over. Leaving red doesn't cut a running
// round short, it only prevents the next rise.
TEST_F(CampHallStage, LeavingRedDuringTheHoldKeepsTheScanUntilTheNextRise) {
    open();
    stage->setBuildingState("lobby", State::Red);
    t.advance(1.7);
    const double top = stage->getLook("lobby")->scanHeight;
    EXPECT_GE(top, 400);
    EXPECT_DOUBLE_EQ(stage->getLook("training")->scanHeight, 0);
    stage->setBuildingState("lobby", State::Normal);
    // At 2.2 seconds the scan still holds its top height although the state is normal. By 4.2
    // seconds the hold is over and the height has dropped to 0.
    t.advance(0.5);
    EXPECT_DOUBLE_EQ(stage->getLook("lobby")->scanHeight, top);
    t.advance(2);
    EXPECT_DOUBLE_EQ(stage->getLook("lobby")->scanHeight, 0);
}

TEST_F(CampHallStage, LabelsGoWithTheActivationAndAMissingNodeIsLogged) {
    open();
    engine::Widget::Ptr label = engine::Widget::create("wtHallClone");
    label->setSize({100, 40});
    stage->addWidght("lobby", label);
    ASSERT_EQ(stage->getCanvasList().size(), 1u);
    // The canvas is twice as wide as its label of 100.
    EXPECT_EQ(stage->getCanvasList()[0]->getWidth(), 200);
    // Deactivating drops the label and its canvas, so whoever activates the stage again has to add
    // the labels anew.
    stage->deactive();
    stage->active();
    EXPECT_EQ(stage->getLabel("lobby"), nullptr);
    EXPECT_TRUE(stage->getCanvasList().empty());

    stage->addWidght("nowhere", engine::Widget::create("x"));
    EXPECT_TRUE(t.log().contains("节点名字异常：nowhere"));
}

} // namespace
