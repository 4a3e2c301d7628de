#pragma once
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Button;
}

// What the bag page and the warehouse page show alike on their shared buttons.
namespace BagPageButtons {

// The filter buttons' looks, the one of `type` selected (none when empty).
void showTypeSelection(const std::vector<std::shared_ptr<engine::Button>>& buttons, std::optional<int> type);
// The exchange button's red point: its function is open and the bag holds the coin gem.
void checkExchangeCoinTip(const std::shared_ptr<engine::Button>& exchange);
// Each button shows while its function is open.
void checkShow(engine::Button& devour, engine::Button& exchange);
// Devour opens the heart boss's level-up, or says it is locked.
void clickDevour();

} // namespace BagPageButtons
