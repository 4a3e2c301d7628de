#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"

// Floating tips shown near the widget they explain.
namespace TipsHelper {

// Opens the view of the tip kind (a `TipsConst::TipsType`) with the anchor widget and the
// texts as its arguments, in that order.
void showTips(std::string_view type, const std::shared_ptr<engine::Widget>& anchor,
              const std::vector<std::string>& texts);

} // namespace TipsHelper
