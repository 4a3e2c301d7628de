#pragma once
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "support/client/ClientFixture.h"

// Whether the widget lies wholly on the screen: a touch reaches it only there, while the hit
// test alone also finds a widget beyond the screen's edge.
inline bool liesOnScreen(ClientFixture& t, const engine::Widget& w) {
    const engine::Vector2 a = w.convertToScreen({0, 0});
    const engine::Vector2 b = w.convertToScreen({w.getSize().width, w.getSize().height});
    const engine::Size screen = t.uiSystem().getScreenSize();
    return a.x >= 0 && a.y >= 0 && b.x <= screen.width && b.y <= screen.height;
}
