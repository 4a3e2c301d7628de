#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/audio/model/vo/AudioVo.h"

// The sound table and the volumes set through the game: the rows of `audio` by their text
// id, read whole on the first lookup; the music volume (the `BGM` channel), the effect
// volume (the `Effect` channel) and the channel volumes applied here. A setter given the
// value it already holds does nothing, so that a fade step that changes nothing costs
// nothing.
class AudioManager : public Model {
public:
    static constexpr std::string_view kModuleName = "AudioManager";
    struct LocalEvent {
        static constexpr EventName<> SOUND_VOLUME_CHANGE{"SOUND_VOLUME_CHANGE"};
        static constexpr EventName<> AUDIO_VOLUME_CHANGE{"AUDIO_VOLUME_CHANGE"};
        // The channel key.
        static constexpr EventName<std::string> CHANEL_VOLUME_CHANGE{"CHANEL_VOLUME_CHANGE"};
    };

    explicit AudioManager(AppContext& ctx) : Model(ctx) {}
    // Null for an id the table lacks. A number is looked up by its decimal text. The entries
    // stay where they are for the rest of the run.
    const AudioVo* getAudio(std::string_view id);
    const AudioVo* getAudio(int64_t id);

    // The music volume: the value set here, else the player's music setting.
    void setSoundVolume(double v);
    double getSoundVolume() const;
    // The effect volume: the value set here, else the player's effect setting.
    void setAudioVolume(double v);
    double getAudioVolume() const;
    // One channel of the sound service by its key; 1 until something is applied here.
    void setChannelVolume(const std::string& channel, double v);
    double getChannelVolume(std::string_view channel) const;

private:
    void parseAudio();

    std::optional<std::map<std::string, AudioVo, std::less<>>> mAudioDic;
    std::optional<double> mSoundVolume;
    std::optional<double> mAudioVolume;
    std::map<std::string, double, std::less<>> mVolumes;
};
