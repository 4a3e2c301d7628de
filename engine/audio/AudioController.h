#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/audio/SoundHandle.h"
#include "engine/scene/Geometry.h"

namespace engine {

enum class SoundState { Stopped, Playing, Paused };

struct PlayOptions {
    int loops = 1;    // how many times the sound plays; 0 or less plays it without end
    int priority = 1; // kept with the sound; it decides nothing
    std::optional<double> frequency;
};

// One play request as the controller saw it.
struct PlayRecord {
    uint64_t order = 0; // start order, shared with the sounds
    std::string type;
    std::string path;
    PlayOptions options;
    bool is3D = false;
    bool played = false; // false when the file was missing or unreadable
    double length = 0;
    SoundHandle handle;
};

// The sound layer without an output device. Sounds belong to named types; a type has a
// volume and a limit of sounds at once, beyond which a new sound replaces the oldest of
// its type by start order (paused sounds keep their slots). Sound sources in the scene
// (3D) count against the mixer's limits instead. Time passes only through `update`.
class AudioController {
public:
    static constexpr size_t kDefaultHistory = 256;

    AudioController(const FileSystem& files, Logger& logger);
    ~AudioController();
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    // The node to which scene sources are attached.
    void init(const std::shared_ptr<Node>& sourceParent) { mSourceParent = sourceParent; }
    std::shared_ptr<Node> getSourceParent() const { return mSourceParent.lock(); }

    // A limit below 1 removes the type's limit.
    void setTypeLimit(std::string_view type, int limit);
    std::optional<int> getTypeLimit(std::string_view type) const;
    void setMixerTypeLimit(std::string_view type, int limit);
    std::optional<int> getMixerTypeLimit(std::string_view type) const;
    // A type never set plays at full volume, 1.
    void setTypeVolume(std::string_view type, double volume);
    double getTypeVolume(std::string_view type) const;

    // Pause and resume act on the sounds there are now.
    void pauseType(std::string_view type);
    void resumeType(std::string_view type);
    void pauseAll();
    void resumeAll();
    void stopAll();

    // A missing or unreadable file still gives a handle, of a sound that is not playing.
    SoundHandle play(std::string_view type, std::string_view path, const PlayOptions& options = {});
    SoundHandle play3D(std::string_view type, std::string_view path, Vector3 at, const PlayOptions& options = {});

    void stop(SoundHandle h);
    bool isPlaying(SoundHandle h) const { return getState(h) == SoundState::Playing; }
    SoundState getState(SoundHandle h) const;
    // Seconds of one play through; 0 for a handle that names nothing.
    double getLength(SoundHandle h) const;
    // Seconds into the current play through.
    double getPosition(SoundHandle h) const;
    // Clamped to the sound's length.
    void setPosition(SoundHandle h, double seconds);
    std::optional<std::string> getType(SoundHandle h) const;
    std::optional<std::string> getPath(SoundHandle h) const;

    // State of scene sources; no effect on anything else.
    void setSourcePosition(SoundHandle h, Vector3 at);
    std::optional<Vector3> getSourcePosition(SoundHandle h) const;
    void setSourceDistances(SoundHandle h, double nearDistance, double farDistance);
    std::optional<std::pair<double, double>> getSourceDistances(SoundHandle h) const;

    // Moves every playing sound on; a sound ends after its length times its loop count.
    void update(double dt);

    // Sounds of the type that play or are paused.
    size_t countOf(std::string_view type) const;
    size_t soundCount() const { return mLive; }

    // The last play requests, oldest first.
    const std::deque<PlayRecord>& history() const { return mHistory; }
    void setHistoryCapacity(size_t capacity);
    void clearHistory() { mHistory.clear(); }

private:
    struct Sound {
        std::string type;
        std::string path;
        PlayOptions options;
        SoundState state = SoundState::Playing;
        uint64_t order = 0;
        double length = 0;
        double position = 0;
        int loopsDone = 0;
        bool is3D = false;
        Vector3 at;
        double nearDistance = 0;
        double farDistance = 0;
    };
    struct Slot {
        uint32_t generation = 1;
        std::optional<Sound> sound;
    };
    struct TypeState {
        std::optional<int> limit;
        std::optional<int> mixerLimit;
        double volume = 1;
    };

    SoundHandle start(std::string_view type, std::string_view path, const PlayOptions& options, bool is3D, Vector3 at);
    // Seconds of the file, or 0 after warning once for that path.
    double lengthOf(const std::string& path);
    void makeRoom(const std::string& type, bool is3D);
    SoundHandle allocate(Sound sound);
    void release(uint32_t slot);
    Sound* find(SoundHandle h);
    const Sound* find(SoundHandle h) const;
    const TypeState* typeState(std::string_view type) const;
    void record(PlayRecord r);
    template <class F>
    void forEachSound(F f);

    const FileSystem& mFiles;
    Logger& mLogger;
    std::weak_ptr<Node> mSourceParent;
    std::vector<Slot> mSlots;
    std::vector<uint32_t> mFree;
    size_t mLive = 0;
    uint64_t mOrder = 0;
    std::map<std::string, TypeState, std::less<>> mTypes;
    std::map<std::string, double, std::less<>> mLengths;
    std::set<std::string, std::less<>> mWarned;
    std::deque<PlayRecord> mHistory;
    size_t mHistoryCapacity = kDefaultHistory;
};

} // namespace engine
