#pragma once

class UIList;

// The tips folder: its views enter the registry.
namespace TipInit {
void registerViews(UIList& list);
}
