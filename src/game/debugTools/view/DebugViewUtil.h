#pragma once
#include <string>

class AppContext;

// What the debug windows share.
namespace DebugViewUtil {
// A toast, when the toast service runs.
void toast(AppContext& ctx, const std::string& text);
} // namespace DebugViewUtil
