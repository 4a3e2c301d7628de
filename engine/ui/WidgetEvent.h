#pragma once
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/scene/Geometry.h"

namespace engine {

// The names of the widget events.
namespace WidgetEvents {
inline constexpr const char* TouchBegan = "TouchBegan";
inline constexpr const char* TouchMoved = "TouchMoved";
inline constexpr const char* TouchEnded = "TouchEnded";
// The finger slid off the widget.
inline constexpr const char* TouchLeaved = "TouchLeaved";
inline constexpr const char* TouchCancelled = "TouchCancelled";
inline constexpr const char* Clicked = "Clicked";
// Check box or radio button state changed (by touch or by code).
inline constexpr const char* SelectedChanged = "SelectedChanged";
// Progress bar value changed.
inline constexpr const char* ValueChanged = "ValueChanged";
inline constexpr const char* Scrolling = "Scrolling";
inline constexpr const char* ScrollToBottom = "ScrollToBottom";
// A scroll view's glide after a release came to its end.
inline constexpr const char* AutoScrollEnded = "AutoScrollEnded";
// Grid view cells: index from 0 and the cell's widget.
inline constexpr const char* ItemEnter = "ItemEnter";
inline constexpr const char* ItemLeave = "ItemLeave";
// List view items being filled again: index from 0 and the item.
inline constexpr const char* ItemFilled = "ItemFilled";
inline constexpr const char* PageChanged = "PageChanged";
inline constexpr const char* InputBegan = "InputBegan";
inline constexpr const char* InputEnded = "InputEnded";
inline constexpr const char* TextChanged = "TextChanged";
// A rich-text label's touchable span was tapped; `value` is the span's value.
inline constexpr const char* LinkTouched = "LinkTouched";
// A video player's playback reached its end.
inline constexpr const char* VideoEnded = "VideoEnded";
} // namespace WidgetEvents

// One widget event, also the data of the UI system's global widget events.
struct WidgetEvent {
    std::string name{};
    // The widget that took the touch or reports the change; null for a click made in code.
    std::shared_ptr<Widget> sender{};
    // The touch point in UI root coordinates (screen pixels), for touch events.
    Vector2 point{};
    int touchId = 0;
    // ItemEnter / ItemLeave / ItemFilled: the index from 0 and the widget; PageChanged: the page.
    int index = -1;
    std::shared_ptr<Widget> item{};
    // LinkTouched: the span's value; TextChanged: the text.
    std::string value{};
};

} // namespace engine
