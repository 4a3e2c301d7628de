/*
 * Ties each target to an alive cell for as long as it lives and forwards its action calls to the
 * manager it was given. Both constructors take a cell and a serial, and the destructor gives the
 * cell back, which is how the manager can tell that a target is gone.
 */
#include "engine/actions/ActionTarget.h"

#include <stdexcept>

#include "engine/actions/ActionManager.h"
#include "engine/app/AliveCells.h"

namespace engine {

namespace {

// Never destroyed: targets with static storage may go after any other static.
AliveCells& aliveCells() {
    static AliveCells* cells = new AliveCells;
    return *cells;
}

} // namespace

ActionTarget::ActionTarget() { mAliveCell = aliveCells().take(mSerial); }

// A copy is a new target: it takes its own cell and serial and starts with no manager and no
// running actions.
ActionTarget::ActionTarget(const ActionTarget&) : std::enable_shared_from_this<ActionTarget>() {
    mAliveCell = aliveCells().take(mSerial);
}

ActionTarget::~ActionTarget() { aliveCells().give(mAliveCell); }

std::unique_ptr<IntervalAction> ActionTarget::createFade(double, double) { return nullptr; }

ActionId ActionTarget::runAction(std::unique_ptr<Action> action) {
    if (!mActionManager) {
        throw std::logic_error("runAction on an object outside every engine tree");
    }
    return mActionManager->run(*this, std::move(action));
}

void ActionTarget::stopAllActions() {
    if (mActionManager) {
        mActionManager->stopAll(*this);
    }
}

bool ActionTarget::stopAction(ActionId id) { return mActionManager && mActionManager->stop(id); }

} // namespace engine
