#pragma once

class UIList;

// The toast folder: its views enter the registry.
namespace MessageInit {
void registerViews(UIList& list);
}
