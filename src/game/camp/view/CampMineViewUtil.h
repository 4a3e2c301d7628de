#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Widget;
}
class AppContext;
class CampMineManager;
class ModulesDefine;

// What the mine's two windows share: their colours, the count line, the help tip and the
// services they reach.
namespace CampMineViewUtil {

inline constexpr const char* kGrey = "#b3b2bf";
inline constexpr const char* kGreen = "#74fd54";
inline constexpr const char* kRed = "#ff3333";

CampMineManager& mine();

// The caption of the language id in grey, then "left/max" in green, or in red when none is
// left and `redWhenNone`.
std::string countText(int64_t textId, int64_t left, int64_t max, bool redWhenNone = true);
// The help tip with the one text of the language id, at the anchor.
void showHelp(int64_t textId, const std::shared_ptr<engine::Widget>& anchor);

} // namespace CampMineViewUtil
