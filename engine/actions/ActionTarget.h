#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/Forward.h"
#include "engine/scene/Geometry.h"

namespace engine {

// Names one running action, to stop it alone; 0 names none.
using ActionId = uint64_t;

// What actions move. Widgets and scene nodes implement it; a target that lacks a property
// (a node has no size) ignores changes to it. Targets live in shared ownership: actions keep
// only weak references and are dropped, without their callbacks, once the target is gone.
class ActionTarget : public std::enable_shared_from_this<ActionTarget> {
public:
    enum class Kind { Widget, Node, Effect };

    ActionTarget();
    ActionTarget(const ActionTarget&);
    ActionTarget& operator=(const ActionTarget&) = delete;
    virtual ~ActionTarget();

    virtual Kind targetKind() const = 0;
    // Widgets: y grows downward, so a jump rises toward smaller y.
    virtual bool yGrowsDown() const { return false; }

    virtual Vector2 getPosition2D() const = 0;
    virtual void setPosition2D(Vector2 p) = 0;
    virtual Vector3 getPosition3D() const = 0;
    virtual void setPosition3D(Vector3 p) = 0;
    virtual Size getSize2D() const { return {}; }
    virtual void setSize2D(Size) {}
    virtual double getRotation2D() const = 0;
    virtual void setRotation2D(double degrees) = 0;
    virtual Vector3 getRotation3D() const = 0;
    virtual void setRotation3D(Vector3 degrees) = 0;
    virtual Vector3 getScale3D() const = 0;
    virtual void setScale3D(Vector3 s) = 0;
    virtual double getOpacity() const { return 1; }
    virtual void setOpacity(double) {}

    // The fade this kind of target knows, or none when it has no opacity to fade.
    virtual std::unique_ptr<IntervalAction> createFade(double duration, double opacity);

    // Running actions. Without a manager (a target not yet in an engine tree) runAction is an
    // error and the others do nothing.
    ActionId runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    bool stopAction(ActionId id);
    size_t getNumberOfRunningActions() const { return mRunningActions; }

    ActionManager* actionManager() const { return mActionManager; }
    void setActionManager(ActionManager* m) { mActionManager = m; }

private:
    friend class ActionManager;
    ActionManager* mActionManager = nullptr;
    size_t mRunningActions = 0;
    // Holds mSerial while the target lives, another serial or none once it is gone: the
    // manager checks a target with one read of a cell that lies beside those of the targets
    // made around it.
    std::atomic<uint64_t>* mAliveCell;
    uint64_t mSerial;
};

} // namespace engine
