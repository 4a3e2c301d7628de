#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/ActionTarget.h"
#include "engine/math/Box3.h"
#include "engine/math/Color4F.h"
#include "engine/resource/AvatarDescription.h"
#include "engine/resource/ResourceCache.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Node.h"

namespace engine {

class Action;
class AvatarSystem;

// An avatar object: loads an avatar file through the resource cache, which keeps it loaded
// while the avatar holds it, and can preload its animations. One made on the avatar system
// also has a node with the file's attach nodes below it, an animation player, the model's
// bounding box and one action channel on its node; its background loads complete at the start
// of the next frame (one made on the cache alone loads at once either way).
class Avatar : public std::enable_shared_from_this<Avatar> {
public:
    using Ptr = std::shared_ptr<Avatar>;
    static Ptr create(ResourceCache& cache) { return std::make_shared<Avatar>(cache, nullptr); }
    static Ptr create(AvatarSystem& system);
    Avatar(ResourceCache& cache, AvatarSystem* system);
    ~Avatar();
    Avatar(const Avatar&) = delete;
    Avatar& operator=(const Avatar&) = delete;

    void setMipmapping(bool on) { mMipmapping = on; }
    bool getMipmapping() const { return mMipmapping; }
    // In the foreground the load completes before the call returns. A load asked for while
    // another waits takes its place.
    void load(const std::string& path, bool foreground);
    void preloadAnimations();
    bool animationsPreloaded() const { return mAnimations; }
    // Also cancels a waiting load.
    void unload();

    bool isLoaded() const { return mResource != nullptr; }
    bool isLoading() const { return !mPendingPath.empty(); }
    const std::string& getPath() const { return mPath; }
    // Called after every completed load, a reload of the same file included.
    void setOnLoaded(std::function<void()> fn) { mOnLoaded = std::move(fn); }

    // The avatar node; the attach nodes hang below it. A load of another file makes new
    // attach nodes.
    const Node::Ptr& getNode() const { return mNode; }
    Node::Ptr getAttachNode(std::string_view name) const;
    // The loaded file's description; none before a load or for a file that is not one.
    const AvatarDescription* description() const;
    // The file's local box in world space (the box of its eight corners); empty when nothing
    // is loaded.
    Box3 getWorldBoundingBox() const;

    AnimationPlayer& animations() { return mPlayer; }
    // Plays a named animation of the file (an unknown one lasts no time).
    void playAnimation(const std::string& name, int priority, bool loop, std::function<void()> onEnd = {});
    void playAnimation(const std::string& name, int priority, bool loop, std::function<void()> onEnd,
                       AnimationPlayer::Blend blend);
    // The speed every animation of the model plays at; -1 plays them backwards.
    double getAnimationSpeed() const { return mAnimationSpeed; }
    void setAnimationSpeed(double speed) { mAnimationSpeed = speed; }
    void stopAnimation(int priority) { mPlayer.stop(priority); }

    bool getPhysicsBones() const { return mPhysicsBones; }
    void setPhysicsBones(bool on) { mPhysicsBones = on; }
    bool getCastShadows() const { return mCastShadows; }
    void setCastShadows(bool on) { mCastShadows = on; }
    // The rim-colour highlight of the materials; none switches it off.
    const std::optional<Color4F>& getRimColor() const { return mRim; }
    void setRimColor(std::optional<Color4F> c) { mRim = c; }

    // The pixel-shader defines of one material; a loaded avatar has one material, each load
    // starts it without defines.
    struct Material {
        std::vector<std::string> pixelShaderDefines;
        Color4F diffuseColor{1, 1, 1, 1};
        void appendPixelShaderDefine(const std::string& d);
        void removePixelShaderDefine(const std::string& d);
        bool hasPixelShaderDefine(std::string_view d) const;
    };
    // None while nothing is loaded, or past the last material.
    Material* getMaterial(size_t index);

    // One action channel on the avatar node: a new action stops the one running.
    void runAction(std::unique_ptr<Action> action);
    void stopAction();
    bool isActionRunning() const;

private:
    friend class AvatarSystem;
    void completePendingLoad();
    void finishLoad(const std::string& path, bool foreground);
    void rebuildAttachNodes();

    ResourceCache& mCache;
    AvatarSystem* mSystem;
    std::shared_ptr<const Resource> mResource;
    std::string mPath;
    std::string mPendingPath;
    std::string mBuiltFor;
    bool mMipmapping = false;
    bool mAnimations = false;
    bool mPhysicsBones = false;
    bool mCastShadows = false;
    std::optional<Color4F> mRim;
    double mAnimationSpeed = 1;
    std::vector<Material> mMaterials;
    Node::Ptr mNode;
    AnimationPlayer mPlayer;
    std::function<void()> mOnLoaded;
    std::optional<ActionId> mAction;
};

} // namespace engine
