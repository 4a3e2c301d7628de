#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/actions/ActionTarget.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/ui/Connection.h"

namespace engine {

// A scene node. Scene coordinates: y is up, the ground plane is x-z. The rotation is kept as
// angles in degrees: y is the bearing (0 along +z, 90 along +x; a positive turn takes +z
// toward +x), x the pitch (positive tips the nose down, +z toward -y) and z the roll; they
// apply roll first, then pitch, then bearing. The direction is +z turned by the rotation.
// A parent owns its children; scale and rotation pass down to them. State only: nothing is
// drawn. The 2D rotation of a node, as actions see it, is its bearing.
class Node : public ActionTarget {
public:
    using Ptr = std::shared_ptr<Node>;

    static Ptr create(std::string name = {}) { return Ptr(new Node(std::move(name))); }
    ~Node() override;

    const std::string& getName() const { return mName; }
    void setName(std::string n) { mName = std::move(n); }
    Node* getParent() const { return mParent; }
    Ptr getParentPtr() const;
    void addChild(const Ptr& child);
    void removeChild(const Ptr& child);
    void removeAllChildren();
    void removeFromParent();
    const std::vector<Ptr>& getChildren() const { return mChildren; }
    // A child by name, or anywhere below when recursive (depth first).
    Ptr getChild(std::string_view name, bool recursive = false) const;
    bool isAncestorOf(const Node* n) const;
    // The root of a scene; a scene's nodes are those whose chain of parents ends at one.
    bool isSceneRoot() const { return mSceneRoot; }
    bool isInScene() const;

    Vector3 getPosition() const { return mPosition; }
    void setPosition(Vector3 p) { mPosition = p; }
    Vector3 getRotation() const { return mRotation; }
    void setRotation(Vector3 degrees) { mRotation = degrees; }
    double getBearing() const { return mRotation.y; }
    void setBearing(double degrees) { mRotation.y = degrees; }
    Vector3 getScale() const { return mScale; }
    void setScale(Vector3 s) { mScale = s; }
    void setScale(double s) { mScale = {s, s, s}; }
    // In the parent's space.
    Vector3 getDirection() const;
    // Turns the node so that +z points along the direction (roll 0); a zero vector is ignored.
    void setDirection(Vector3 direction);

    Vector3 getWorldPosition() const;
    void setWorldPosition(Vector3 p);
    Vector3 getWorldDirection() const;
    // The rotation in world space, as angles in the node's order (the parents' turns taken
    // together with its own; their scales left out); setting it turns the node so.
    Vector3 getWorldRotation() const;
    void setWorldRotation(Vector3 degrees);
    Vector3 getWorldScale() const;
    // From this node's space to world space, and back.
    Vector3 localToWorld(Vector3 p) const;
    Vector3 worldToLocal(Vector3 p) const;
    // A ray from this node's space to world space and back (directions not normalised), the
    // chain walked once.
    Ray localToWorld(const Ray& ray) const;
    Ray worldToLocal(const Ray& ray) const;

    uint32_t getViewMask() const { return mViewMask; }
    void setViewMask(uint32_t m) { mViewMask = m; }
    // A disabled node and what lies below it are left out of drawing and touches; state only.
    // With descendants, every node below takes the same state as well.
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on, bool withDescendants = false);
    // The node this one follows (keeps its place relative to); held weakly. From the next
    // frame on, each frame's node stage puts this node where its position at the adoption
    // stands in the adopter's space; once either node is gone the following ends and the node
    // stays where it was. Null ends the following.
    std::shared_ptr<Node> getAdopter() const { return mAdopter.lock(); }
    void setAdopter(const std::shared_ptr<Node>& node);

    // Named components; a second one under a name replaces the first.
    void addComponent(const std::string& name, std::shared_ptr<Component> c);
    template <class T, class... A>
    std::shared_ptr<T> createComponent(const std::string& name, A&&... args) {
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        addComponent(name, c);
        return c;
    }
    template <class T>
    std::shared_ptr<T> getComponent(std::string_view name) const {
        for (const auto& [n, c] : mComponents) {
            if (n == name) {
                return std::dynamic_pointer_cast<T>(c);
            }
        }
        return nullptr;
    }
    bool hasComponent(std::string_view name) const { return getComponent<Component>(name) != nullptr; }
    void removeComponent(std::string_view name);

    // Called with the frame time at the beginning of every frame while the node lives, from
    // the first frame after the node joins a scene.
    Connection subscribeBeginFrame(std::function<void(double dt)> fn);

    SceneSystem* sceneSystem() const { return mSystem; }
    // A subscription state owned by the node, for registries that serve it (input, frames):
    // its connection ends with the node.
    std::shared_ptr<detail::SlotState> makeSlot();

    // ActionTarget.
    Kind targetKind() const override { return Kind::Node; }
    Vector2 getPosition2D() const override { return {mPosition.x, mPosition.y}; }
    void setPosition2D(Vector2 p) override {
        mPosition.x = p.x;
        mPosition.y = p.y;
    }
    Vector3 getPosition3D() const override { return mPosition; }
    void setPosition3D(Vector3 p) override { mPosition = p; }
    double getRotation2D() const override { return mRotation.y; }
    void setRotation2D(double d) override { mRotation.y = d; }
    Vector3 getRotation3D() const override { return mRotation; }
    void setRotation3D(Vector3 d) override { mRotation = d; }
    Vector3 getScale3D() const override { return mScale; }
    void setScale3D(Vector3 s) override { mScale = s; }

protected:
    explicit Node(std::string name) : mName(std::move(name)) {}

private:
    friend class SceneSystem;
    friend class Scene;
    void joinSystem(SceneSystem* system, ActionManager* actions);
    void followAdopter();

    std::string mName;
    Node* mParent = nullptr;
    std::vector<Ptr> mChildren;
    Vector3 mPosition;
    Vector3 mRotation;
    Vector3 mScale{1, 1, 1};
    uint32_t mViewMask = 0xffffffffu;
    bool mEnabled = true;
    std::weak_ptr<Node> mAdopter;
    Vector3 mAdoptedAt;
    Connection mFollow;
    std::vector<std::pair<std::string, std::shared_ptr<Component>>> mComponents;
    // The node owns the state of the subscriptions made on it, so they end with it.
    std::vector<std::shared_ptr<detail::SlotState>> mSlots;
    // Subscriptions made before the node joined a scene.
    std::vector<std::pair<std::weak_ptr<detail::SlotState>, std::function<void(double)>>> mPendingFrame;
    SceneSystem* mSystem = nullptr;
    bool mSceneRoot = false;
};

} // namespace engine
