#pragma once
#include <cstdint>

namespace engine {

// Names one sound of the audio controller. The slot's generation changes when its sound
// ends, so a handle kept after that names nothing and every query on it is harmless.
class SoundHandle {
public:
    SoundHandle() = default;

    // False only for the handle that was never given out.
    explicit operator bool() const { return mGeneration != 0; }
    bool operator==(const SoundHandle&) const = default;

private:
    friend class AudioController;
    SoundHandle(uint32_t slot, uint32_t generation) : mSlot(slot), mGeneration(generation) {}

    uint32_t mSlot = 0;
    uint32_t mGeneration = 0;
};

} // namespace engine
