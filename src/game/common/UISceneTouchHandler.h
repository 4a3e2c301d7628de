#pragma once
#include <array>
#include <string_view>

#include "core/Forward.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"

// The touch feedback of every widget, heard from the UI system's global widget events: a
// button swells while pressed and settles back when released, and a click on one of the
// clickable kinds shows the click effect at the touch point and plays the click sound.
// Layouts switch parts off per widget with the parameters below.
namespace UISceneTouchHandler {

inline constexpr const char* kScaleDisabled = "scale_disabled";
inline constexpr const char* kDefaultScale = "defaultScale";
inline constexpr const char* kEffectEnable = "effect_enable";
inline constexpr const char* kAudioEnable = "audio_enable";
inline constexpr const char* kAudioName = "audio_name";

inline constexpr double kPressScale = 1.05;
inline constexpr double kScaleTime = 0.1;
inline constexpr int64_t kClickEffect = 2003;
inline constexpr int kClickEffectOrder = 99999999;

// The four subscriptions: touch began, clicked, touch ended and touch left. They hold while
// the connections are kept.
std::array<engine::Connection, 4> registerTouchHandlers(engine::UISystem& ui);
// Loads the touch feedback at its place in the core load: the scene subscribes it when it is made.
void load(ModulesDefine& modules);
// Buttons, check boxes, radio buttons, state containers and state pictures.
bool checkTouchFeedback(std::string_view kind);
void onWidgetTouchBegan(const engine::WidgetEvent& e);
void onWidgetClicked(const engine::WidgetEvent& e);
void onWidgetTouchEnded(const engine::WidgetEvent& e);

} // namespace UISceneTouchHandler
