#pragma once
#include <optional>

#include "core/common/EventName.h"

// The tutorial's global events.
namespace Event {

// The tutorial asks for the exit button to be highlighted.
inline constexpr EventName<> GUIDE_EVENT_DUP_CLOSE{"GUIDE_EVENT_DUP_CLOSE"};
// Closes the highlight the tutorial opened.
inline constexpr EventName<> CLOSE_GUIDE_EFFECT{"CLOSE_GUIDE_EFFECT"};
// The running guide moved to a step; true when a successor guide has just taken over.
inline constexpr EventName<std::optional<bool>> GUIDE_EVENT_GUIDE_UPDATE{"GUIDE_EVENT_GUIDE_UPDATE"};
// The running guide finished.
inline constexpr EventName<std::optional<bool>> GUIDE_MODULE_END{"GUIDE_MODULE_END"};
// A feature moved the running guide on to the step (`GuideConst::GuideStep`).
inline constexpr EventName<int64_t, bool, std::optional<bool>> GUIDE_EVENT_GUIDE_STEP_CHANGE{
    "GUIDE_EVENT_GUIDE_STEP_CHANGE"};

} // namespace Event
