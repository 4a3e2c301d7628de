#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

class AudioVo;

// The shared background-music stack: entries of the `audio` table, highest priority first,
// no id twice. The top entry is the one that should sound; a forced entry sounds at once
// whatever is on top. It decides what plays; `SceneBGMController` plays it.
class SceneBGMManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SceneBGMManager";
    struct LocalEvent {
        // The entry to play and whether it was forced. Sent before the entry is recorded as
        // playing, so that a listener still reads the one that played before.
        static constexpr EventName<const AudioVo&, bool> PLAY_BGM{"PLAY_BGM"};
    };

    explicit SceneBGMManager(AppContext& ctx) : Model(ctx) {}

    // An id the table lacks is an error log line and changes nothing. A number is taken as
    // its decimal text.
    void insertBGM(std::string_view audioId, bool force = false);
    void insertBGM(int64_t audioId, bool force = false);
    // The last entry never leaves. The id is compared as it stands.
    void removeBGM(std::string_view audioId);
    // Anywhere on the stack, not only the one sounding.
    bool isPlaying(std::string_view audioId) const;
    // The entry last handed out to be played, or null.
    const AudioVo* getPlayingBGM() const { return mCurAudioVo; }
    // The top entry, or null.
    const AudioVo* getCusBGM() const;
    // Empties the stack and forgets the playing entry; what sounds goes on sounding.
    void reset() override;

    // The stack, top first, for tests.
    const std::vector<const AudioVo*>& entries() const { return mFileArr; }

private:
    // Entries of `AudioManager`, which keeps them for the whole run.
    std::vector<const AudioVo*> mFileArr;
    const AudioVo* mCurAudioVo = nullptr;
};
