#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/EventSet.h"
#include "engine/resource/Avatar.h"
#include "engine/scene/Node.h"
#include "game/scene/components/renderer/model/AnimationRequest.h"

namespace engine {
class Action;
class AvatarSystem;
} // namespace engine

// A renderer component that shows the born (the skeleton) or one whole model on an engine
// avatar. Made by the object pool and reused across activations: `init` ties it to the engine
// once. After every load, a reload of the same file included, it sends
// ANIMATION_LOAD_COMPLETE on itself.
class ModelComponent : public EventSet {
public:
    ModelComponent() = default;
    ~ModelComponent() override;

    // Once per instance; a pooled instance handed out again keeps its avatar.
    void init(engine::AvatarSystem& avatars);
    void active();
    // Out of service: the model leaves its parent node and stops its animations and action;
    // it stays loaded, so that a later activation can show it again.
    virtual void deactive();
    bool isActive() const { return mActive; }

    // An empty path shows nothing. Without the flag the load is asynchronous.
    void load(const std::string& path, std::optional<bool> async = std::nullopt);
    bool getIsLoaded() const;
    virtual void unload();
    void addToParent(const engine::Node::Ptr& node);

    engine::Avatar* getAvatar() const { return mAvatar.get(); }
    engine::Node::Ptr getTopNode() const;
    engine::Node::Ptr getAttachNode(std::string_view name) const;

    void playAnimation(const AnimationRequest& request);
    void stopAnimation(int priority);
    // The speed of every animation of the model: 1 forwards, -1 backwards.
    void setAnimationSpeed(double speed);
    double getAnimationSpeed() const;
    void runDigitalGlitchAction(std::unique_ptr<engine::Action> action);
    void stopDigitalGlitchAction();

    void setViewMask(uint32_t mask);
    uint32_t getViewMask() const { return mViewMask; }
    void setCastShadows(bool on);
    void setMinmapEnabled(bool on);
    // Hidden, the model's node takes the empty view mask.
    void setVisible(bool visible);
    bool getVisible() const { return mVisible; }
    // The node the model follows; held weakly.
    void setAdopter(const engine::Node::Ptr& node) { mAdopter = node; }
    engine::Node::Ptr getAdopter() const { return mAdopter.lock(); }
    void setPositionXYZ(double x, double y, double z);

protected:
    // After a completed load, while active.
    virtual void onLoaded();

    engine::Avatar::Ptr mAvatar;

private:
    void applyViewMask();

    bool mActive = false;
    bool mVisible = true;
    uint32_t mViewMask = 0xffffffffu;
    std::weak_ptr<engine::Node> mAdopter;
};
