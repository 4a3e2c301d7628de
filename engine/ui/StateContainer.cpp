/*
 * Shows the child whose index equals the state and hides the others, again after each state change
 * or addition.
 */
#include "engine/ui/StateContainer.h"

namespace engine {

void StateContainer::setState(int state) {
    mState = state;
    apply();
}

void StateContainer::addChild(const Ptr& child) {
    Widget::addChild(child);
    apply();
}

void StateContainer::addChildren(const std::vector<Ptr>& children) {
    for (const Ptr& c : children) {
        Widget::addChild(c);
    }
    apply();
}

// A state without a child, such as -1, hides them all.
void StateContainer::apply() {
    const auto& kids = getChildren();
    for (size_t i = 0; i < kids.size(); ++i) {
        kids[i]->setVisible(static_cast<int>(i) == mState);
    }
}

} // namespace engine
