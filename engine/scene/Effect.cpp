#include "engine/scene/Effect.h"

#include "engine/scene/SceneSystem.h"

namespace engine {

Effect::Effect(std::shared_ptr<const Resource> file, int playCount) : Node(file->path), mPlayCount(playCount) {
    mPlayback.setResource(std::move(file));
    mPlayback.setLoop(playCount == 0);
}

void Effect::play() {
    mPlayback.play(*this, [this] { finished(); });
}

void Effect::stop() { mPlayback.stop(*this); }

void Effect::finished() {
    auto self = std::static_pointer_cast<Effect>(shared_from_this());
    mFinished.emit();
    if (sceneSystem()) {
        sceneSystem()->releaseLater(self);
    } else {
        removeFromParent();
    }
}

} // namespace engine
