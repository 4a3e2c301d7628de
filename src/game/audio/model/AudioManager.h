#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/Model.h"
#include "game/audio/model/vo/AudioVo.h"

// The sound table, as far as it is used so far: the rows of `audio` by their text id, read
// whole on the first lookup.
class AudioManager : public Model {
public:
    static constexpr std::string_view kModuleName = "AudioManager";
    explicit AudioManager(AppContext& ctx) : Model(ctx) {}
    // Null for an id the table lacks. A number is looked up by its decimal text.
    const AudioVo* getAudio(std::string_view id);
    const AudioVo* getAudio(int64_t id);

private:
    void parseAudio();

    std::optional<std::map<std::string, AudioVo, std::less<>>> mAudioDic;
};
