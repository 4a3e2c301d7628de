#pragma once
#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Connection.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetEvent.h"
#include "support/client/ClientFixture.h"

// A finger of the id on the widget that hosts a stage, at the widget's own point, sent through
// the screen as a player's: it begins there (failing the test where another widget takes the
// touch first), moves or ends there, or taps there. A leave slides it to the point when that
// lies off the widget, else straight down off the widget, so that it moves no sideways.
inline void stageFinger(engine::UISystem& screen, const engine::Widget& w, std::string_view phase, int id,
                        engine::Vector2 local) {
    const engine::Vector2 at = w.convertToScreen(local);
    if (phase == engine::WidgetEvents::TouchBegan || phase == engine::WidgetEvents::Clicked) {
        const engine::Widget* top = screen.topWidgetAt(at);
        EXPECT_EQ(top, &w) << "a touch at " << local.x << ", " << local.y << " of " << ClientFixture::widgetPath(w)
                           << " lands on " << (top ? ClientFixture::widgetPath(*top) : "nothing");
        screen.touchBegan(id, at);
        if (phase == engine::WidgetEvents::Clicked) {
            screen.touchEnded(id, at);
        }
    } else if (phase == engine::WidgetEvents::TouchMoved) {
        screen.touchMoved(id, at);
    } else if (phase == engine::WidgetEvents::TouchEnded) {
        screen.touchEnded(id, at);
    } else if (phase == engine::WidgetEvents::TouchLeaved) {
        screen.touchMoved(id, w.containsScreenPoint(at) ? w.convertToScreen({local.x, w.getSize().height + 10}) : at);
    } else {
        ADD_FAILURE() << "no finger does " << phase;
    }
}

// A tap at a screen point where a stage draws its scene: it lands on the widget that hosts the
// stage (failing the test where another widget takes it), which hands the click into the scene
// as a window's model area does (pick distance 10000, touch kind 2).
inline void tapIntoScene(ClientFixture& app, engine::Widget& host, const engine::Scene::Ptr& scene,
                         engine::Vector2 at) {
    ASSERT_NE(scene, nullptr);
    const engine::Widget* top = app.uiSystem().topWidgetAt(at);
    EXPECT_EQ(top, &host) << "a tap at " << at.x << ", " << at.y << " lands on "
                          << (top ? ClientFixture::widgetPath(*top) : "nothing");
    std::weak_ptr<engine::Scene> into = scene;
    engine::ScopedConnection handOver = host.connect(engine::WidgetEvents::Clicked, [into](const engine::WidgetEvent& e) {
        if (auto s = into.lock()) {
            s->injectTouch(e.point, 10000, 2);
        }
    });
    app.tap(at.x, at.y);
}
