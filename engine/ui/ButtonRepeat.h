#pragma once
#include <memory>

namespace engine {

class Button;

// Long-press repeat of a button (layout property "repeat"): held kDelay seconds, the button
// clicks again every kPeriod seconds until the touch ends or leaves it. State only: the
// repeats run as actions of the button, so they follow the engine's clock.
namespace ButtonRepeat {

inline constexpr double kDelay = 0.4;
inline constexpr double kPeriod = 0.1;
inline constexpr const char* kParam = "buttonRepeat";

// Switches repeat on or off; on twice keeps one repeat.
void setEnabled(const std::shared_ptr<Button>& button, bool enabled);
bool isEnabled(const Button& button);
// Whether a hold is repeating (or waiting for its first repeat) now.
bool isHolding(const Button& button);

} // namespace ButtonRepeat

} // namespace engine
