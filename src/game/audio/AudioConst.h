#pragma once

// The sound-name constants, as far as they are used so far.
namespace AudioConst {

// The common UI sounds, by their ids in the `audio` table.
namespace UIAudioConst {
inline constexpr const char* Normal_Button = "ui_button";
} // namespace UIAudioConst

} // namespace AudioConst
