#include "engine/actions/ActionTarget.h"

#include <stdexcept>

#include "engine/actions/ActionManager.h"

namespace engine {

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
