#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/framework/TwoPhase.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/common/view3D/View3DMapComponent.h"
#include "stage/StageFinger.h"
#include "stage_showcase/ShowcaseRes.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace maptest {

using Map = framework::Owned<View3DMapComponent>;
using Lines = std::vector<std::string>;
using RT = View3DMapComponent::RETURN_TYPE;

// What the expedition window hears from the map.
struct Window : Lifetime {
    Lines heard;
};

// A started client with the map's host widget; the screen is set before the map is made, since
// the map fixes its close offset at construction.
struct MapRig {
    ClientFixture app{showcaseRes(), Start::Loaded};
    engine::Widget::Ptr parent = engine::Widget::create("mapArea");
    BusRecorder rec{app.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};
    Window window;

    MapRig() {
        // Touchable, as the stage area of a window's layout is.
        parent->setSize({1280, 720});
        parent->setTouchEnabled(true);
        app.uiSystem().getRoot()->addChild(parent);
    }
    void screen(engine::Size s) { app.engine().app().setScreenSize(s); }
    Map map(bool touch = true, std::string scene = "scene/place_boss_map.scene") {
        Map m = framework::make<View3DMapComponent>(app.ctx(), View3DMapComponent::Params{.parent = parent,
                                                                                          .scene = std::move(scene),
                                                                                          .touch = touch});
        Window* w = &window;
        m->setClickItemCallBack(
            [w](const std::string& key, RT r) {
                w->heard.push_back("click " + key + (r == RT::SUCCESS ? " SUCCESS" : " FAIL"));
            },
            &window);
        m->setClickItemFlashCallBack([w](const std::string& key) { w->heard.push_back("flash " + key); }, &window);
        return m;
    }
    // A fort widget of 100 by 60 with its left marker at the middle of its left edge.
    static engine::Widget::Ptr fortWidget() {
        auto w = engine::Widget::create("fortItem");
        w->setSize({100, 60});
        auto left = engine::Widget::create("leftNode");
        left->setPosition(0, 30);
        w->addChild(left);
        return w;
    }
    // Active, with the forts 1 to 4 added in order and open but 3 locked and 4 without a state.
    Map shown(bool touch = true) {
        Map m = map(touch);
        m->active();
        addForts(*m);
        return m;
    }
    static void addForts(View3DMapComponent& m) {
        for (int i = 1; i <= 4; ++i) {
            m.addFortItem(fortWidget(), "point" + std::to_string(i), i);
        }
        m.setFortEnable("point1", true);
        m.setFortEnable("point2", true);
        m.setFortEnable("point3", false);
    }
    // A tap where the map draws the fort's node, a little above it, on the map's host widget,
    // which hands it into the map's scene as the expedition window does.
    void tapFort(View3DMapComponent& m, const std::string& key) {
        engine::Node::Ptr fort = m.getScene()->findNode(key);
        ASSERT_NE(fort, nullptr);
        const std::optional<engine::Vector2> at = m.getView3D()->projectToRect(fort->localToWorld({0, 5, 0}), nullptr);
        ASSERT_TRUE(at) << key << " lies behind the camera";
        tapIntoScene(app, *parent, m.getScene()->getScene(), *at);
    }
    void touch(const char* phase, int id, double x, double y) { stageFinger(app.uiSystem(), *parent, phase, id, {x, y}); }
    engine::Camera::Ptr uiCamera() { return app.engine().renderer().getUICamera(); }
};

inline bool playing(const NormalEffectHandle& h) {
    std::shared_ptr<engine::Effect> e = h.getEffect();
    return e && (e->isPlaying() || e->isPlayPending());
}

} // namespace maptest
