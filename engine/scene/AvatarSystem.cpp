#include "engine/scene/AvatarSystem.h"

#include <algorithm>

#include "engine/resource/Avatar.h"

namespace engine {

void AvatarSystem::track(const std::shared_ptr<Avatar>& avatar) { mAvatars.push_back(avatar); }

void AvatarSystem::queueLoad(const std::shared_ptr<Avatar>& avatar) { mLoads.push_back(avatar); }

void AvatarSystem::frameStart() {
    std::vector<std::weak_ptr<Avatar>> loads;
    loads.swap(mLoads);
    for (const auto& w : loads) {
        if (auto a = w.lock()) {
            a->completePendingLoad();
        }
    }
}

void AvatarSystem::update(double dt) {
    std::erase_if(mAvatars, [](const std::weak_ptr<Avatar>& w) { return w.expired(); });
    // A callback may make avatars; walk a copy, whose room is kept between frames (taken out
    // while it runs, so a nested update makes its own).
    thread_local std::vector<std::weak_ptr<Avatar>> room;
    std::vector<std::weak_ptr<Avatar>> avatars;
    avatars.swap(room);
    avatars.assign(mAvatars.begin(), mAvatars.end());
    for (const auto& w : avatars) {
        if (auto a = w.lock()) {
            a->animations().update(dt);
        }
    }
    avatars.clear();
    room.swap(avatars);
}

} // namespace engine
