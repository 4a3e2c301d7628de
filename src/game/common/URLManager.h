#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The asset paths, built from the names that configuration rows and records carry.
namespace URLManager {

// "effect/bin/{res}.effect"
std::string getEffectURL(std::string_view res);
// "avatar/{res}.avatar"; nothing without a name.
std::optional<std::string> getModelURL(const std::optional<std::string>& res);

// "ui/interface/{res}.effect": a UI effect made with the effect editor.
std::string getUIEffectURLByEditor(std::string_view res);
// "uieffect/{res}": the folder of a skeletal-animation UI effect.
std::string getUIEffectURLBySpines(std::string_view res);
// "sound/{file}.ogg" of the `audio` row of the id; empty for none, "0" or the empty text.
// An id without a row is an error.
std::string getAudioURL(std::optional<std::string_view> audioId);
std::string getAudioURL(int64_t audioId);
// "image/mainMenu/{icon}.png"
std::string getMainMenuIconURL(std::string_view icon);

} // namespace URLManager
