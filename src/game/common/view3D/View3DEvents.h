#pragma once
#include "core/common/EventName.h"
#include "engine/ui/WidgetEvent.h"
#include "game/setting/SettingEvents.h"

// The stages' global events; the render-quality requests are the settings' (SettingEvents.h).
namespace Event {

// The ring carousel's move has ended; carries the selected ring's tid. Each move sends it once
// per ring node, all with the same tid, so a listener must take a repeat as no change.
inline constexpr EventName<int64_t> SELECTED_RING_CHANGE{"SELECTED_RING_CHANGE"};

} // namespace Event

// The stages' own event table: sent on a stage itself, with the touch record of the widget
// event (touch id and point). The bus's Event::TOUCH_* are the input service's, with other
// arguments.
namespace StageEvent {
struct LocalEvent {
    // A drag with touch id 0 began.
    static constexpr EventName<engine::WidgetEvent> TOUCH_BEGIN{"TOUCH_BEGIN"};
    // That drag moved (after the stage turned its model).
    static constexpr EventName<engine::WidgetEvent> TOUCH_MOVE{"TOUCH_MOVE"};
    // A touch ended or left the widget (any touch id).
    static constexpr EventName<engine::WidgetEvent> TOUCH_END{"TOUCH_END"};
};
} // namespace StageEvent
