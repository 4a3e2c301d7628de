#pragma once

class UIList;

// The HUD folder's views.
namespace MainUIInit {
void registerViews(UIList& list);
}
