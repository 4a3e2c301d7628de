#pragma once

class UIList;

// The loading folder: its views enter the registry.
namespace LoadingInit {
void registerViews(UIList& list);
}
