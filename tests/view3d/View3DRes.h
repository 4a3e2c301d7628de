#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/framework/TwoPhase.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/StageParams.h"
#include "game/common/view3D/View3DEvents.h"
#include "stage/StageFinger.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

// The single-model stages' resources: the stage scene (model root "Node" with "hand_node"
// below it, "outside_node" beside it, a reflection node and a fire sector), a bare scene
// without a reflection node, the boss (body 501 names its own show and idle, 502 does not),
// the weapon with its node "Dummy001", the armour piece before and after activation, and the
// effects 9 (glow) and 72 (fire); the start-up cover's UI effect 2023.
inline FixtureOptions view3dRes() {
    return {.folders = {{"avatar", CLIENT_TESTS_DIR "/view3d/res/avatar"},
                        {"scene", CLIENT_TESTS_DIR "/view3d/res/scene"}},
            .files = {{"effect/bin/test/fire.effect", R"({"duration": 1})"},
                      {"effect/bin/test/glow.effect", R"({"duration": 1})"},
                      {"config/uieffect.tbl", R"(return {
                          [2023] = { type = 1, resource = "common/ui_loading_glow", circulation = 1, width = 100, height = 100 },
                      })"},
                      {"config/effect.tbl", R"(return { [9] = { resource = "test/glow", loop = 1 },
                                                       [72] = { resource = "test/fire", loop = 1 } })"},
                      {"config/body_model.tbl", R"(return {
                          [501] = { res = "m_501", view_res = "boss", mapping_action = { show = "boss_show", idle = "boss_idle" } },
                          [502] = { res = "m_502", view_res = "boss" },
                          [503] = { res = "m_503", view_res = "boss", ui_effect = 9, ui_camera_type = 2 },
                      })"}}};
}

// What an owner hears of a stage: its touch events and numbered events, in order.
struct StageEars : Lifetime {
    std::vector<std::string> heard;
    void begin(const engine::WidgetEvent& e) { heard.push_back("begin " + std::to_string(e.touchId)); }
    void move(const engine::WidgetEvent& e) { heard.push_back("move " + std::to_string(e.touchId)); }
    void end(const engine::WidgetEvent& e) { heard.push_back("end " + std::to_string(e.touchId)); }
    void numbered() { heard.push_back("event"); }
};

// A loaded client with a window widget to hold stages and the quality events recorded.
struct StageRig {
    ClientFixture app{view3dRes(), Start::Loaded};
    engine::Widget::Ptr parent = engine::Widget::create("modelArea");
    BusRecorder rec{app.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};
    StageEars ears;

    StageRig() {
        // Touchable, as the stage area of a window's layout is.
        parent->setSize({600, 400});
        parent->setTouchEnabled(true);
        app.uiSystem().getRoot()->addChild(parent);
    }
    template <class T>
    framework::Owned<T> make(StageParams p = {}) {
        p.parent = parent;
        if (p.scene.empty()) {
            p.scene = "scene/simple.scene";
        }
        auto s = framework::make<T>(app.ctx(), std::move(p));
        s->template addEventListener<&StageEars::begin>(StageEvent::LocalEvent::TOUCH_BEGIN, &ears);
        s->template addEventListener<&StageEars::move>(StageEvent::LocalEvent::TOUCH_MOVE, &ears);
        s->template addEventListener<&StageEars::end>(StageEvent::LocalEvent::TOUCH_END, &ears);
        return s;
    }
    void touch(const char* phase, int id, double x) { stageFinger(app.uiSystem(), *parent, phase, id, {x, 100}); }
    // Lets the resource layer finish the loads asked for.
    void loads() { app.frames(1); }
};
