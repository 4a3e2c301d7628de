#pragma once
#include "core/Forward.h"

// The first code the engine runs: registers the global hooks by their names and runs
// `main` through the protected call.
namespace Entry {

// Answers whether start-up ran to its end.
bool load(AppContext& ctx);

// Start-up in its fixed order.
void main();

// The hooks the engine calls by name.
void gameStop();
void gameOrientationChanged(double notchLeftHeight, double notchRightHeight);

} // namespace Entry
