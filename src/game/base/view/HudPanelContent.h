#pragma once
#include <memory>

#include "engine/ui/Widget.h"

namespace HudPanelContent {

// Moves a subclass's content from wherever it stands into the panel's holder, at its origin,
// and sizes the holder to it. The holder itself, or a widget that holds the panel, stays.
inline void moveInto(engine::Widget& content, const engine::Widget::Ptr& holder, const engine::Widget::Ptr& frame) {
    // The parent owns its children, so the content is held here while it moves.
    auto held = std::static_pointer_cast<engine::Widget>(content.shared_from_this());
    if (held.get() == holder.get() || held->isAncestorOf(frame.get())) {
        return;
    }
    held->removeFromParent();
    held->setPosition(0, 0);
    holder->addChild(held);
    holder->setSize(held->getSize());
}

} // namespace HudPanelContent
