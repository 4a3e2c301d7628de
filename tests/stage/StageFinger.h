#pragma once
#include <string_view>

#include <gtest/gtest.h>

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
