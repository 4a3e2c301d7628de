/*
 * Tracks sounds by type, state and position, with time supplied by `update`. Each sound sits in a
 * slot, and its handle pairs the slot's index with a generation that `release` changes, so old
 * handles stop matching. `play` and `play3D` meet in `start`, which finds the length, makes room
 * under the type's limit, fills a slot and records the play. `update` then moves each playing
 * sound along and releases it when its loops are done.
 */
#include "engine/audio/AudioController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/OggInfo.h"
#include "engine/log/Logger.h"
#include "engine/storage/FileSystem.h"

namespace engine {

AudioController::AudioController(const FileSystem& files, Logger& logger) : mFiles(files), mLogger(logger) {}

AudioController::~AudioController() = default;

const AudioController::TypeState* AudioController::typeState(std::string_view type) const {
    auto it = mTypes.find(type);
    return it == mTypes.end() ? nullptr : &it->second;
}

namespace {
// Finds the type's state or creates it with defaults. Setters come through here, while getters use
// `typeState`, so asking about an unknown type adds nothing.
template <class Map>
auto& entry(Map& m, std::string_view key) {
    auto it = m.find(key);
    if (it == m.end()) {
        it = m.emplace(std::string(key), typename Map::mapped_type{}).first;
    }
    return it->second;
}
// Zero and negative numbers mean no limit, so a stored limit is at least 1; `makeRoom` relies on
// that.
std::optional<int> asLimit(int limit) { return limit >= 1 ? std::optional<int>(limit) : std::nullopt; }
} // namespace

void AudioController::setTypeLimit(std::string_view type, int limit) { entry(mTypes, type).limit = asLimit(limit); }

std::optional<int> AudioController::getTypeLimit(std::string_view type) const {
    const TypeState* t = typeState(type);
    return t ? t->limit : std::nullopt;
}

void AudioController::setMixerTypeLimit(std::string_view type, int limit) {
    entry(mTypes, type).mixerLimit = asLimit(limit);
}

std::optional<int> AudioController::getMixerTypeLimit(std::string_view type) const {
    const TypeState* t = typeState(type);
    return t ? t->mixerLimit : std::nullopt;
}

void AudioController::setTypeVolume(std::string_view type, double volume) { entry(mTypes, type).volume = volume; }

double AudioController::getTypeVolume(std::string_view type) const {
    const TypeState* t = typeState(type);
    return t ? t->volume : 1.0;
}

template <class F>
void AudioController::forEachSound(F f) {
    // The callback may release the slot it is given, since that empties the slot without resizing
    // `mSlots`. It must not touch its `Sound` afterwards.
    for (uint32_t i = 0; i < mSlots.size(); ++i) {
        if (mSlots[i].sound) {
            f(i, *mSlots[i].sound);
        }
    }
}

void AudioController::pauseType(std::string_view type) {
    forEachSound([&](uint32_t, Sound& s) {
        if (s.type == type && s.state == SoundState::Playing) {
            s.state = SoundState::Paused;
        }
    });
}

void AudioController::resumeType(std::string_view type) {
    forEachSound([&](uint32_t, Sound& s) {
        if (s.type == type && s.state == SoundState::Paused) {
            s.state = SoundState::Playing;
        }
    });
}

void AudioController::pauseAll() {
    forEachSound([](uint32_t, Sound& s) {
        if (s.state == SoundState::Playing) {
            s.state = SoundState::Paused;
        }
    });
}

void AudioController::resumeAll() {
    forEachSound([](uint32_t, Sound& s) {
        // The state does not tell who paused a sound, so those paused by `pauseType` resume here
        // too.
        if (s.state == SoundState::Paused) {
            s.state = SoundState::Playing;
        }
    });
}

void AudioController::stopAll() {
    forEachSound([this](uint32_t slot, Sound&) { release(slot); });
}

SoundHandle AudioController::play(std::string_view type, std::string_view path, const PlayOptions& options) {
    return start(type, path, options, false, {});
}

SoundHandle AudioController::play3D(std::string_view type, std::string_view path, Vector3 at,
                                    const PlayOptions& options) {
    return start(type, path, options, true, at);
}

SoundHandle AudioController::start(std::string_view type, std::string_view path, const PlayOptions& options, bool is3D,
                                   Vector3 at) {
    Sound s;
    s.type = std::string(type);
    s.path = std::string(path);
    s.options = options;
    // The rising number shows age: `makeRoom` evicts the lowest one first.
    s.order = ++mOrder;
    s.length = lengthOf(s.path);
    s.is3D = is3D;
    s.at = at;

    // Copies the type and path before `s` is moved into its slot; the handle is filled in below.
    PlayRecord r{s.order, s.type, s.path, options, is3D, s.length > 0, s.length, {}};
    // A sound without a length skips `makeRoom`, so a missing file never pushes out one that is
    // playing.
    if (s.length > 0) {
        // Room is made before the new sound has a slot, so it can neither count against the limit
        // nor be evicted itself.
        makeRoom(s.type, is3D);
        r.handle = allocate(std::move(s));
    } else {
        // Nothing to play: the handle names a sound that has already ended.
        r.handle = allocate(std::move(s));
        release(r.handle.mSlot);
    }
    SoundHandle h = r.handle;
    record(std::move(r));
    return h;
}

double AudioController::lengthOf(const std::string& path) {
    if (auto it = mLengths.find(path); it != mLengths.end()) {
        return it->second;
    }
    // A missing file stays missing for the session: without this every play of it would walk
    // the folders again to resolve its real path.
    if (mWarned.contains(path)) {
        return 0;
    }
    std::string full = mFiles.resolveRes(path);
    // A file that is not found, one that cannot be read and one with no positive length all end
    // the same way: a single warning and length 0.
    std::optional<double> len = full.empty() ? std::nullopt : readOggLength(full);
    if (len && *len > 0) {
        mLengths.emplace(path, *len);
        return *len;
    }
    // The entry also makes later calls for this path return 0 early, without another warning.
    if (mWarned.insert(path).second) {
        std::string text = mFiles.isResFile(path) ? "sound file unreadable: " : "sound file missing: ";
        text += path;
        mLogger.write(1, text);
    }
    return 0;
}

// Releases the oldest sounds of the type until one more fits. Flat and 3D sounds have separate
// limits and counts, and paused ones count too. If the limit is lowered to 2 while orders 3, 5 and
// 9 live, 3 and 5 are released and 9 stays.
void AudioController::makeRoom(const std::string& type, bool is3D) {
    const TypeState* t = typeState(type);
    std::optional<int> limit = t ? (is3D ? t->mixerLimit : t->limit) : std::nullopt;
    if (!limit) {
        return;
    }
    for (;;) {
        size_t count = 0;
        uint32_t oldest = 0;
        uint64_t oldestOrder = std::numeric_limits<uint64_t>::max();
        forEachSound([&](uint32_t slot, Sound& s) {
            if (s.type == type && s.is3D == is3D) {
                ++count;
                if (s.order < oldestOrder) {
                    oldestOrder = s.order;
                    oldest = slot;
                }
            }
        });
        if (count < static_cast<size_t>(*limit)) {
            return;
        }
        // Reached with a count of at least 1, because the limit is never below 1, so `oldest`
        // names a real match.
        release(oldest);
    }
}

SoundHandle AudioController::allocate(Sound sound) {
    uint32_t slot;
    if (!mFree.empty()) {
        // The reused slot got a new generation when it was released, so handles to its former
        // sound do not match the new one.
        slot = mFree.back();
        mFree.pop_back();
    } else {
        slot = static_cast<uint32_t>(mSlots.size());
        mSlots.emplace_back();
    }
    mSlots[slot].sound = std::move(sound);
    ++mLive;
    return SoundHandle(slot, mSlots[slot].generation);
}

// The slot must hold a sound. Releasing it twice would list it twice in `mFree`, and two later
// sounds would then share it.
void AudioController::release(uint32_t slot) {
    Slot& s = mSlots[slot];
    s.sound.reset();
    // When the counter wraps it skips 0, so no released slot is left with generation 0.
    if (++s.generation == 0) {
        s.generation = 1;
    }
    mFree.push_back(slot);
    --mLive;
}

AudioController::Sound* AudioController::find(SoundHandle h) {
    if (!h || h.mSlot >= mSlots.size()) {
        return nullptr;
    }
    Slot& s = mSlots[h.mSlot];
    // Both checks are needed: the generation rejects handles from an earlier use of the slot, and
    // the second rejects an empty slot.
    return s.generation == h.mGeneration && s.sound ? &*s.sound : nullptr;
}

const AudioController::Sound* AudioController::find(SoundHandle h) const {
    return const_cast<AudioController*>(this)->find(h);
}

void AudioController::stop(SoundHandle h) {
    if (find(h)) {
        release(h.mSlot);
    }
}

SoundState AudioController::getState(SoundHandle h) const {
    const Sound* s = find(h);
    // Finished, stopped and evicted sounds have all left their slots, so their handles read alike.
    return s ? s->state : SoundState::Stopped;
}

double AudioController::getLength(SoundHandle h) const {
    const Sound* s = find(h);
    return s ? s->length : 0;
}

double AudioController::getPosition(SoundHandle h) const {
    const Sound* s = find(h);
    return s ? s->position : 0;
}

void AudioController::setPosition(SoundHandle h, double seconds) {
    if (Sound* s = find(h)) {
        // Seeking to the very end is allowed; the next `update` of a playing sound then counts the
        // round as finished.
        s->position = std::clamp(seconds, 0.0, s->length);
    }
}

std::optional<std::string> AudioController::getType(SoundHandle h) const {
    const Sound* s = find(h);
    return s ? std::optional<std::string>(s->type) : std::nullopt;
}

std::optional<std::string> AudioController::getPath(SoundHandle h) const {
    const Sound* s = find(h);
    return s ? std::optional<std::string>(s->path) : std::nullopt;
}

void AudioController::setSourcePosition(SoundHandle h, Vector3 at) {
    // A flat sound has no place, so the call leaves it alone.
    if (Sound* s = find(h); s && s->is3D) {
        s->at = at;
    }
}

std::optional<Vector3> AudioController::getSourcePosition(SoundHandle h) const {
    const Sound* s = find(h);
    return s && s->is3D ? std::optional<Vector3>(s->at) : std::nullopt;
}

void AudioController::setSourceDistances(SoundHandle h, double nearDistance, double farDistance) {
    if (Sound* s = find(h); s && s->is3D) {
        s->nearDistance = nearDistance;
        s->farDistance = farDistance;
    }
}

std::optional<std::pair<double, double>> AudioController::getSourceDistances(SoundHandle h) const {
    const Sound* s = find(h);
    if (!s || !s->is3D) {
        return std::nullopt;
    }
    return std::pair{s->nearDistance, s->farDistance};
}

void AudioController::update(double dt) {
    if (dt <= 0) {
        return;
    }
    forEachSound([&](uint32_t slot, Sound& s) {
        if (s.state != SoundState::Playing) {
            return;
        }
        s.position += dt;
        if (s.position < s.length) {
            return;
        }
        // One step can cover several rounds: at 1.5 s of a 2 s sound, a step of 5 s gives 6.5,
        // which is 3 rounds and a new position of 0.5.
        double rounds = std::floor(s.position / s.length);
        // With 3 loops and 1 done, 2 more rounds end the sound. A count of 0 or less repeats until
        // something stops it.
        if (s.options.loops > 0 && s.loopsDone + rounds >= s.options.loops) {
            release(slot);
            // `release` has destroyed the sound behind `s`, so nothing below may run.
            return;
        }
        // Rounding in the division can leave a tiny negative remainder, which is raised to 0.
        s.position = std::max(0.0, s.position - rounds * s.length);
        if (s.options.loops > 0) {
            s.loopsDone += static_cast<int>(rounds);
        }
    });
}

size_t AudioController::countOf(std::string_view type) const {
    size_t n = 0;
    for (const Slot& s : mSlots) {
        // Counts flat and 3D sounds together, unlike `makeRoom`.
        if (s.sound && s.sound->type == type) {
            ++n;
        }
    }
    return n;
}

void AudioController::setHistoryCapacity(size_t capacity) {
    mHistoryCapacity = capacity;
    while (mHistory.size() > mHistoryCapacity) {
        mHistory.pop_front();
    }
}

void AudioController::record(PlayRecord r) {
    // Without this exit, an empty history would equal the capacity of 0 and the code below would
    // pop from an empty queue.
    if (mHistoryCapacity == 0) {
        return;
    }
    // `setHistoryCapacity` trims at once, so the size never exceeds the capacity and dropping one
    // record is enough.
    if (mHistory.size() == mHistoryCapacity) {
        mHistory.pop_front();
    }
    mHistory.push_back(std::move(r));
}

} // namespace engine
