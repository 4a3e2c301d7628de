/*
 * Routes engine input notices to one handler per kind, and the handlers pass them on as events on
 * the global bus. Key, touch, mouse and wheel handlers check mInputEnable first, while background
 * changes go out regardless. Mouse buttons and movement are turned into touch events, using the
 * position and button state kept between notices. Nothing arrives from the engine until
 * attachToScene has subscribed.
 */
#include "core/global/Input.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/input/InputNotice.h"
#include "engine/scene/Node.h"
#include "core/global/CoreEvents.h"

Input::Input(AppContext& ctx) : mCtx(ctx) {}

Input::~Input() {
    // The node is null if attachToScene was never called.
    if (mListenerNode) {
        mListenerNode->removeFromParent();
    }
}

void Input::attachToScene(const std::shared_ptr<engine::Node>& node) {
    mListenerNode = engine::Node::create("InputNode");
    node->addChild(mListenerNode);
    // The callback captures this, so the subscription is kept in a scoped member that ends with
    // the object.
    mListening = mCtx.engine().input().listen(mListenerNode, [this](const engine::InputNotice& n) { onNotice(n); });
}

void Input::onNotice(const engine::InputNotice& n) {
    using T = engine::InputNotice::Type;
    switch (n.type) {
    case T::KeyDown: onKeyDown(n.key); break;
    case T::KeyUp: onKeyUp(n.key); break;
    case T::TouchBegan: onTouchBegin(n.touchId, n.x, n.y); break;
    case T::TouchEnded: onTouchEnd(n.touchId, n.x, n.y); break;
    case T::TouchMoved: onTouchMove(n.touchId, n.x, n.y, n.dx, n.dy); break;
    case T::MouseButtonDown: onMouseButtonDown(n.button); break;
    case T::MouseButtonUp: onMouseButtonUp(n.button); break;
    case T::MouseMove: onMouseMove(n.buttons, n.x, n.y, n.dx, n.dy); break;
    case T::MouseWheel: onMouseWheel(n.buttons, n.wheel); break;
    case T::EnterBackground: onEnterBackground(); break;
    case T::LeaveBackground: onLeaveBackground(); break;
    case T::TouchCancelled:
    case T::TextInput: break;
    }
}

void Input::setEnable(bool enable) {
    // The flag changes before the mask window does, so input arriving while the window opens is
    // already dropped.
    mInputEnable = enable;
    UI& ui = mCtx.game().ui();
    if (enable) {
        ui.close("MaskView");
    } else {
        ui.open("MaskView");
    }
}

void Input::setClipboardText(const std::string& text) { mCtx.engine().input().setClipboardText(text); }
std::string Input::getClipboardText() const { return mCtx.engine().input().getClipboardText(); }
bool Input::hasClipboardText() const { return mCtx.engine().input().hasClipboardText(); }
bool Input::isScreenKeyboardVisible() const { return mCtx.engine().input().isScreenKeyboardVisible(); }

void Input::onKeyDown(int key) {
    if (mInputEnable) {
        mCtx.globalEvents().dispatchEvent(Event::KEY_DOWN, key);
    }
}

void Input::onKeyUp(int key) {
    if (mInputEnable) {
        mCtx.globalEvents().dispatchEvent(Event::KEY_UP, key);
    }
}

void Input::onTouchBegin(int id, int x, int y) {
    if (mInputEnable) {
        mCtx.globalEvents().dispatchEvent(Event::TOUCH_BEGIN, id, x, y);
    }
}

void Input::onTouchEnd(int id, int x, int y) {
    if (mInputEnable) {
        mCtx.globalEvents().dispatchEvent(Event::TOUCH_END, id, x, y);
    }
}

void Input::onTouchMove(int id, int x, int y, int dx, int dy) {
    if (mInputEnable) {
        mCtx.globalEvents().dispatchEvent(Event::TOUCH_MOVE, id, x, y, dx, dy);
    }
}

// The mouse stands for touch 0 at its last position; every button counts.
void Input::onMouseButtonDown(int) {
    if (!mInputEnable) {
        return;
    }
    mLeftButtonDown = true;
    // The button notice is handled without coordinates, so the position comes from the last
    // accepted move. After a move to (120, 80), a press sends TOUCH_BEGIN for touch 0 at 120, 80;
    // before any move it sends 0, 0.
    mCtx.globalEvents().dispatchEvent(Event::TOUCH_BEGIN, 0, mMouseX, mMouseY);
}

void Input::onMouseButtonUp(int) {
    if (!mInputEnable) {
        return;
    }
    mLeftButtonDown = false;
    mCtx.globalEvents().dispatchEvent(Event::TOUCH_END, 0, mMouseX, mMouseY);
}

void Input::onMouseMove(int, int x, int y, int dx, int dy) {
    if (!mInputEnable) {
        return;
    }
    // The position is stored even with no button held, because the next press or release reports
    // it.
    mMouseX = x;
    mMouseY = y;
    // Only a drag counts as a touch move; plain hovering updates the position and sends nothing.
    if (mLeftButtonDown) {
        mCtx.globalEvents().dispatchEvent(Event::TOUCH_MOVE, 0, x, y, dx, dy);
    }
}

void Input::onMouseWheel(int, int wheel) {
    if (mInputEnable) {
        mCtx.globalEvents().dispatchEvent(Event::MOUSE_WHEEL, wheel);
    }
}

void Input::onEnterBackground() {
    log_warn("application entered the background");
    // This is sent even while input is switched off, since it reports the application's state and
    // not a user action.
    mCtx.globalEvents().dispatchEvent(Event::APP_ENTER_BACKGROUND);
}

void Input::onLeaveBackground() {
    log_warn("application left the background");
    mCtx.globalEvents().dispatchEvent(Event::APP_LEAVE_BACKGROUND);
}
