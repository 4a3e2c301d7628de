#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReleaseQueue.h"
#include "engine/scene/WeatherSystem.h"

namespace engine {

// The engine's side of every scene: begin-frame subscriptions of nodes and the deferred
// release of nodes.
class SceneSystem {
public:
    explicit SceneSystem(ActionManager& actions) : mActions(actions) {}
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    std::shared_ptr<Scene> createScene();
    ActionManager& actions() { return mActions; }

    // Calls the begin-frame subscriptions in the order they were made; those made during
    // the calls start next frame.
    void beginFrame(double dt);
    size_t frameSubscriptionCount();

    // Takes the node out of its parent now and lets go of it at the end of the frame.
    void releaseLater(const Node::Ptr& node);
    void flushReleases();

    // The plot editor's link: the scene it was last handed, held weakly.
    void handToPlotEditor(const std::shared_ptr<Scene>& scene) { mPlotEditorScene = scene; }
    std::shared_ptr<Scene> plotEditorScene() const { return mPlotEditorScene.lock(); }

    WeatherSystem& weather() { return mWeather; }

    // The screen's size in pixels, for the touches of a scene no stage shows; (0, 0) without
    // a source.
    void setScreenSizeSource(std::function<Size()> fn) { mScreenSize = std::move(fn); }
    Size screenSize() const { return mScreenSize ? mScreenSize() : Size{}; }

private:
    friend class Node;
    struct FrameSub {
        std::weak_ptr<Node> node;
        std::weak_ptr<detail::SlotState> state;
        // Shared, so that a call holds the function alive without copying it: a callback
        // larger than the function's own room would be allocated anew on every copy.
        std::shared_ptr<const std::function<void(double)>> fn;
    };
    void prune();
    void addFrameSub(const Node::Ptr& node, std::weak_ptr<detail::SlotState> state, std::function<void(double)> fn);

    ActionManager& mActions;
    std::vector<FrameSub> mFrameSubs;
    ReleaseQueue<Node> mPendingRelease;
    std::weak_ptr<Scene> mPlotEditorScene;
    WeatherSystem mWeather;
    std::function<Size()> mScreenSize;
};

} // namespace engine
