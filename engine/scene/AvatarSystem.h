#pragma once
#include <memory>
#include <vector>

#include "engine/Forward.h"

namespace engine {

class Avatar;

// The engine's side of the avatars made on it: their asynchronous loads complete at the start
// of the next frame, and their animation clocks advance with the frame.
class AvatarSystem {
public:
    AvatarSystem(ResourceCache& resources, ActionManager& actions) : mResources(resources), mActions(actions) {}
    AvatarSystem(const AvatarSystem&) = delete;
    AvatarSystem& operator=(const AvatarSystem&) = delete;

    ResourceCache& resources() { return mResources; }
    ActionManager& actions() { return mActions; }

    // Completes the loads asked for before this frame, in the order asked.
    void frameStart();
    void update(double dt);

private:
    friend class Avatar;
    void track(const std::shared_ptr<Avatar>& avatar);
    void queueLoad(const std::shared_ptr<Avatar>& avatar);

    ResourceCache& mResources;
    ActionManager& mActions;
    std::vector<std::weak_ptr<Avatar>> mAvatars;
    std::vector<std::weak_ptr<Avatar>> mLoads;
};

} // namespace engine
