#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/View3D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A window whose stage shows a scene over the whole screen, with a button of its own under a
// canvas that floats 500 in front of the camera with a card on it; the clicks written down.
struct CanvasStage {
    EngineFixture f;
    std::shared_ptr<Scene> scene = f.engine().scenes().createScene();
    Widget::Ptr window = Widget::create("window");
    std::shared_ptr<View3D> stage = View3D::create("stage");
    std::shared_ptr<Button> own = Button::create("own");
    Node::Ptr holder = Node::create("holder");
    FaceCameraCanvas::Ptr canvas = FaceCameraCanvas::create("canvas");
    std::shared_ptr<Button> card = Button::create("card");
    std::vector<std::string> clicks;
    std::vector<Connection> keep;

    CanvasStage() {
        UISystem& ui = f.uiSystem();
        const Size screen = ui.getScreenSize();
        window->setSize(screen);
        ui.getRoot()->addChild(window);
        stage->setSize(screen);
        stage->setScreenSize(screen);
        window->addChild(stage);
        stage->setScene(scene, scene->getMainCamera());
        own->setSize(screen);
        window->addChild(own);
        holder->setPosition({40, -20, 500});
        scene->getRoot()->addChild(holder);
        holder->addChild(canvas);
        canvas->setSize(200, 100);
        canvas->anchor = {0.5, 0.5};
        canvas->touchEnabled = true;
        card->setSize({100, 50});
        card->setPosition({50, 25});
        canvas->getWidgetRoot()->addChild(card);
        ui.joinCanvas(*canvas);
        for (const Widget::Ptr& w : {Widget::Ptr(own), Widget::Ptr(card)}) {
            keep.push_back(w->connect(WidgetEvents::Clicked, [this, name = w->getName()](const WidgetEvent&) {
                clicks.push_back(name);
            }));
        }
    }
    Vector2 cardCentre() { return *f.uiSystem().screenPointOf(*card, {50, 25}); }
    void tap(Vector2 p) {
        f.uiSystem().touchBegan(1, p);
        f.uiSystem().touchEnded(1, p);
    }
    std::vector<std::string> tapped(Vector2 p) {
        clicks.clear();
        tap(p);
        return clicks;
    }
};

using Clicks = std::vector<std::string>;

} // namespace

// The card takes a tap where the camera draws it, above the window's own widgets; what takes
// the touch when the canvas, its node or its stage stops showing it, or another window covers it.
TEST(CanvasTouch, ACardTakesATapWhereTheStageDrawsItAboveItsWindowsOwnWidgets) {
    CanvasStage s;
    const Vector2 at = s.cardCentre();
    EXPECT_NEAR(s.stage->screenToCanvas(*s.canvas, at).value().x, 100, 1e-9);
    EXPECT_EQ(s.tapped(at), (Clicks{"card"}));
    EXPECT_EQ(s.f.uiSystem().topWidgetAt(at), s.card.get());
    EXPECT_TRUE(s.f.uiSystem().isInTouchOrder(*s.card));
    // Beside the card the window's own widget takes it.
    EXPECT_EQ(s.tapped({at.x + 200, at.y}), (Clicks{"own"}));

    struct Case {
        const char* what;
        std::function<void(CanvasStage&)> change;
    };
    for (const Case& c : {Case{"the canvas takes no touches", [](CanvasStage& s) { s.canvas->touchEnabled = false; }},
                          Case{"its node is disabled", [](CanvasStage& s) { s.holder->setEnabled(false); }},
                          Case{"it left the scene", [](CanvasStage& s) { s.holder->removeChild(s.canvas); }},
                          Case{"the stage shows nothing", [](CanvasStage& s) { s.stage->setScene(nullptr, nullptr); }},
                          Case{"the stage is hidden", [](CanvasStage& s) { s.stage->setVisible(false); }}}) {
        SCOPED_TRACE(c.what);
        CanvasStage t;
        const Vector2 p = t.cardCentre();
        c.change(t);
        EXPECT_EQ(t.tapped(p), (Clicks{"own"}));
        EXPECT_FALSE(t.f.uiSystem().isInTouchOrder(*t.card));
    }

    // A window opened above the stage's covers the card.
    auto above = Button::create("above");
    above->setSize(s.f.uiSystem().getScreenSize());
    s.f.uiSystem().getRoot()->addChild(above);
    EXPECT_EQ(s.f.uiSystem().topWidgetAt(at), above.get());
    EXPECT_EQ(s.tapped(at), Clicks{});
}

// The card is found where the camera moves it, and a touch that begins on it and is lifted off
// it, through the canvas's own plane, is no click.
TEST(CanvasTouch, TheCardFollowsTheCameraAndALiftOffItIsNoClick) {
    CanvasStage s;
    const Vector2 before = s.cardCentre();
    s.scene->getMainCamera()->setPosition({100, 0, 0});
    const Vector2 after = s.cardCentre();
    EXPECT_LT(after.x, before.x) << "the camera moved right: the card went left";
    EXPECT_EQ(s.tapped(after), (Clicks{"card"}));
    EXPECT_EQ(s.tapped(before), (Clicks{"own"}));

    // Turned and further away, a point of the canvas and the screen point drawn map both ways.
    s.holder->setBearing(30);
    s.holder->setPosition({0, 0, 900});
    for (Vector2 p : {Vector2{0, 0}, Vector2{200, 100}, Vector2{37, 81}}) {
        const std::optional<Vector2> screen = s.stage->canvasToScreen(*s.canvas, p);
        ASSERT_TRUE(screen);
        const std::optional<Vector2> back = s.stage->screenToCanvas(*s.canvas, *screen);
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x, p.x, 1e-6);
        EXPECT_NEAR(back->y, p.y, 1e-6);
    }

    UISystem& ui = s.f.uiSystem();
    const Vector2 on = s.cardCentre();
    int ended = 0;
    s.keep.push_back(s.card->connect(WidgetEvents::TouchEnded, [&ended](const WidgetEvent&) { ++ended; }));
    s.clicks.clear();
    ui.touchBegan(1, on);
    const Vector2 off = *ui.screenPointOf(*s.card, {150, 25});
    ui.touchMoved(1, off);
    ui.touchEnded(1, off);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(s.clicks, Clicks{});
}

// A canvas that keeps its size on screen is drawn at its own size in the stage's units around
// where its anchor is seen, however far off it lies, and takes its taps there.
TEST(CanvasTouch, ACanvasOfFixedSizeTakesTapsAtItsOwnSizeAroundItsAnchor) {
    CanvasStage s;
    s.canvas->fixedScreenSize = true;
    for (double z : {500.0, 2000.0}) {
        SCOPED_TRACE(z);
        s.holder->setPosition({40, -20, z});
        UISystem& ui = s.f.uiSystem();
        const Vector2 anchor = *s.stage->projectToRect(s.holder->getWorldPosition(), nullptr);
        const Vector2 topLeft = *ui.screenPointOf(*s.card, {0, 0});
        const Vector2 bottomRight = *ui.screenPointOf(*s.card, {100, 50});
        // The card spans 50..150 by 25..75 of the 200 by 100 canvas anchored at its middle.
        EXPECT_NEAR(topLeft.x, anchor.x - 50, 1e-9);
        EXPECT_NEAR(topLeft.y, anchor.y - 25, 1e-9);
        EXPECT_NEAR(bottomRight.x - topLeft.x, 100, 1e-9);
        EXPECT_NEAR(bottomRight.y - topLeft.y, 50, 1e-9);
        EXPECT_EQ(s.tapped(s.cardCentre()), (Clicks{"card"}));
        EXPECT_EQ(s.tapped({topLeft.x - 5, topLeft.y}), (Clicks{"own"}));
    }
}
