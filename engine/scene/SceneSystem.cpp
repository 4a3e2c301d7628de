/*
 * Runs the nodes' begin-frame callbacks and defers node releases. A subscription lasts while its
 * node lives and its slot is connected; dead ones are swept out before each frame's calls and
 * before counting.
 */
#include "engine/scene/SceneSystem.h"

#include "engine/scene/Scene.h"

namespace engine {

std::shared_ptr<Scene> SceneSystem::createScene() { return std::make_shared<Scene>(*this); }

void SceneSystem::addFrameSub(const Node::Ptr& node, std::weak_ptr<detail::SlotState> state,
                              std::function<void(double)> fn) {
    using Fn = const std::function<void(double)>;
    mFrameSubs.push_back({node, std::move(state), std::make_shared<Fn>(std::move(fn))});
}

void SceneSystem::prune() {
    std::erase_if(mFrameSubs, [](const FrameSub& s) {
        auto st = s.state.lock();
        return s.node.expired() || !st || !st->connected;
    });
}

void SceneSystem::beginFrame(double dt) {
    prune();
    const size_t count = mFrameSubs.size();
    // The count is taken before the calls, so additions wait a frame; the second test covers a
    // list that a callback shortened through frameSubscriptionCount.
    for (size_t i = 0; i < count && i < mFrameSubs.size(); ++i) {
        std::shared_ptr<Node> node = mFrameSubs[i].node.lock();
        std::shared_ptr<detail::SlotState> st = mFrameSubs[i].state.lock();
        // Checked again after pruning, since an earlier callback this frame may have disconnected
        // it.
        if (!node || !st || !st->connected) {
            continue;
        }
        const auto fn = mFrameSubs[i].fn; // the list may grow meanwhile
        (*fn)(dt);
    }
}

size_t SceneSystem::frameSubscriptionCount() {
    prune();
    return mFrameSubs.size();
}

void SceneSystem::releaseLater(const Node::Ptr& node) { mPendingRelease.push(node); }

void SceneSystem::flushReleases() { mPendingRelease.flush(); }

} // namespace engine
