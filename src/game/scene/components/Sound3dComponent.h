#pragma once
#include <string>
#include <vector>

#include "core/Forward.h"
#include "engine/audio/SoundHandle.h"
#include "engine/math/Vector3.h"

// An actor's sounds in the scene: each plays as a 3D source of the fight-effect channel at
// the actor's position (while the 3D effect sounds are switched on); `stop` ends those still
// playing.
class Sound3dComponent {
public:
    explicit Sound3dComponent(AppContext& ctx) : mCtx(ctx) {}

    // The sound file "sound/{name}.ogg".
    void play(const std::string& name, const engine::Vector3& at);
    void stop();
    size_t playingCount() const;

private:
    AppContext& mCtx;
    std::vector<engine::SoundHandle> mSounds;
};
