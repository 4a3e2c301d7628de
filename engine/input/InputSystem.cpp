/*
 * Turns each platform notice into UI calls first and listener calls second, each half under its
 * own guarded call. Mouse notices become a single touch placed by the last move, since button
 * notices carry no position. Listeners are held weakly and pruned on the next delivery or count.
 */
#include "engine/input/InputSystem.h"

#include "engine/app/App.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// A listener is live while its slot state exists and is connected and its node has not been
// destroyed.
template <class L>
bool live(const L& l) {
    auto st = l.state.lock();
    return st && st->connected && !l.node.expired();
}
} // namespace

Connection InputSystem::listen(const Node::Ptr& node, std::function<void(const InputNotice&)> handler) {
    if (!node) {
        return {};
    }
    auto state = node->makeSlot();
    mListeners.push_back({node, state, std::move(handler)});
    return Connection(state);
}

size_t InputSystem::listenerCount() {
    std::erase_if(mListeners, [](const Listener& l) { return !live(l); });
    return mListeners.size();
}

void InputSystem::deliver(const InputNotice& n) {
    mApp.guarded([&] { toUI(n); });
    mApp.guarded([&] { toListeners(n); });
}

void InputSystem::toUI(const InputNotice& n) {
    using T = InputNotice::Type;
    Vector2 at{double(n.x), double(n.y)};
    switch (n.type) {
    case T::TouchBegan: mUI.touchBegan(n.touchId, at); break;
    case T::TouchMoved: mUI.touchMoved(n.touchId, at); break;
    case T::TouchEnded: mUI.touchEnded(n.touchId, at); break;
    case T::TouchCancelled: mUI.touchCancelled(n.touchId, at); break;
    case T::MouseButtonDown:
        // Another button pressed during a hold starts no second touch, and the first release ends
        // the touch, whichever button it is.
        if (!mMouseHeld) {
            mMouseHeld = true;
            mUI.touchBegan(kMouseTouchId, {double(mMouseX), double(mMouseY)});
        }
        break;
    case T::MouseButtonUp:
        if (mMouseHeld) {
            mMouseHeld = false;
            mUI.touchEnded(kMouseTouchId, {double(mMouseX), double(mMouseY)});
        }
        break;
    case T::MouseMove:
        // Stored even with no button held, so that a later press begins here.
        mMouseX = n.x;
        mMouseY = n.y;
        if (mMouseHeld) {
            mUI.touchMoved(kMouseTouchId, at);
        }
        break;
    case T::TextInput: mUI.typeText(n.text); break;
    case T::KeyDown: mUI.pressKey(n.key); break;
    default: break;
    }
}

void InputSystem::toListeners(const InputNotice& n) {
    std::erase_if(mListeners, [](const Listener& l) { return !live(l); });
    // A listener added meanwhile hears the next notice.
    std::vector<Listener> now = mListeners;
    for (const Listener& l : now) {
        // Checked again because an earlier handler in this pass may have disconnected this one or
        // destroyed its node.
        if (live(l)) {
            l.fn(n);
        }
    }
}

} // namespace engine
