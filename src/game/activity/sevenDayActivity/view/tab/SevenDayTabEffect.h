#pragma once
#include <cstdint>
#include <memory>

#include "engine/ui/Widget.h"

// Plays the UI effect on the widget while `on` holds, started once while it lasts and drawn
// above the widget's own children; disposes it otherwise.
void showSevenDayEffect(std::shared_ptr<engine::Widget>& slot, int64_t effectId,
                        const std::shared_ptr<engine::Widget>& parent, bool on);
