/*
 * Turns resource names into asset paths by adding a fixed folder and extension. Audio takes one
 * step more: its id is looked up in the audio configuration, and the file name comes from the row
 * found.
 */
#include "game/common/URLManager.h"

#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "game/audio/model/AudioManager.h"

namespace URLManager {

namespace {
// Adds no separators: the folder brings its slash and the extension its dot, as in "avatar/" +
// "hero" + ".avatar".
std::string join(std::string_view folder, std::string_view name, std::string_view extension) {
    std::string s(folder);
    s += name;
    s += extension;
    return s;
}
} // namespace

std::string getEffectURL(std::string_view res) { return join("effect/bin/", res, ".effect"); }

std::optional<std::string> getModelURL(const std::optional<std::string>& res) {
    if (!res) {
        return std::nullopt;
    }
    return join("avatar/", *res, ".avatar");
}

std::string getUIEffectURLByEditor(std::string_view res) { return join("ui/interface/", res, ".effect"); }

std::string getUIEffectURLBySpines(std::string_view res) { return join("uieffect/", res, ""); }

namespace {
std::string audioURLOf(std::string_view id) {
    const AudioVo* vo = AppContext::current().modules().get<AudioManager>().getAudio(id);
    // The record is dereferenced after this branch, so error must not return.
    if (!vo) {
        std::string text = "无法找到id为";
        text += id;
        text += "的音效配置 audio";
        error(text);
    }
    return join("sound/", vo->getFileName(), ".ogg");
}
} // namespace

std::string getAudioURL(std::optional<std::string_view> audioId) {
    // These values mean no sound, so they skip the lookup and its error.
    if (!audioId || audioId->empty() || *audioId == "0") {
        return {};
    }
    return audioURLOf(*audioId);
}

// Without that shortcut: 0 is looked up like any other id.
std::string getAudioURL(int64_t audioId) { return audioURLOf(numberToText(audioId)); }

std::string getMainMenuIconURL(std::string_view icon) { return join("image/mainMenu/", icon, ".png"); }

} // namespace URLManager
