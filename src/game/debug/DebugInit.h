#pragma once

class UIList;

// The debug tools' folder: its views enter the registry.
namespace DebugInit {
void registerViews(UIList& list);
}
