#pragma once
#include "core/Forward.h"
#include "engine/Forward.h"

// The parameter a view writes on its layout root (and master layout): its registered name.
inline constexpr const char* kViewNameParam = "View";

// The loaded view whose layout holds the widget: the nearest layout root up the tree names
// it, since a child view's root hangs under its parent's. Null when none holds it.
View* viewOfWidget(const engine::Widget& widget);
