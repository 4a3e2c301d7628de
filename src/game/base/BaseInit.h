#pragma once

class UIList;

// The window bases' folder: its views enter the registry.
namespace BaseInit {
void registerViews(UIList& list);
}
