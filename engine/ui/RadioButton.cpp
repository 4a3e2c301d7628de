/*
 * Keeps a group exclusive by searching the parent's children for selected buttons with the same
 * group string; no separate group object exists. Buttons with an empty group name therefore
 * exclude each other too.
 */
#include "engine/ui/RadioButton.h"

namespace engine {

std::vector<std::shared_ptr<RadioButton>> RadioButton::deselectOthers() {
    std::vector<std::shared_ptr<RadioButton>> changed;
    Widget* parent = getParent();
    if (!parent) {
        return changed;
    }
    for (const Ptr& c : parent->getChildren()) {
        auto r = std::dynamic_pointer_cast<RadioButton>(c);
        if (r && r.get() != this && r->mGroup == mGroup && r->isSelected()) {
            r->setSelectedState(false);
            changed.push_back(r);
        }
    }
    return changed;
}

void RadioButton::setSelected(bool s) {
    if (s) {
        deselectOthers();
    }
    setSelectedState(s);
}

void RadioButton::onClick(const TouchInfo& t) {
    if (isSelected()) {
        return;
    }
    auto changed = deselectOthers();
    setSelectedState(true);
    // Events wait until all states are settled, so the first handler already sees the final
    // selection. The shared pointers keep the buttons alive if a handler removes them.
    for (const auto& r : changed) {
        r->emit({.name = WidgetEvents::SelectedChanged, .point = t.point, .touchId = t.id});
    }
    emit({.name = WidgetEvents::SelectedChanged, .point = t.point, .touchId = t.id});
}

} // namespace engine
