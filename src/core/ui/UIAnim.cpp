/*
 * Turns animation ids into tweens and action sequences on widgets. Opening animates only for the
 * slide-in ids and closing only for the black screen; with other ids the callback is called
 * straight away. playFlash and playBreathing only build a looping action, while playNodeAnim also
 * runs it on the node and wraps the action id in a handle that can stop it. No state is held here:
 * it lives in the tween, the running action or the returned handle.
 */
#include "core/ui/UIAnim.h"

#include "core/common/TweenLite.h"
#include "core/ui/UIDefine.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"

// Resetting both fields makes the handle test false and a second call do nothing.
void UIAnimAction::stop() {
    if (auto t = mTarget.lock()) {
        t->stopAction(mId);
    }
    mTarget.reset();
    mId = 0;
}

bool UIAnim::isMoveInAnim(std::optional<int> animType) {
    return animType == UIDefine::ANIM_TOP_TO_BOTTOM || animType == UIDefine::ANIM_LEFT_TO_RIGHT ||
           animType == UIDefine::ANIM_RIGHT_TO_LEFT;
}

void UIAnim::playOpenAnim(std::optional<int> animType, const std::shared_ptr<engine::Widget>& ui,
                          std::function<void()> callback, const std::shared_ptr<engine::Widget>& widget) {
    if (isMoveInAnim(animType)) {
        playMoveInAnim(*animType, ui, std::move(callback), widget);
    } else if (callback) {
        callback();
    }
}

void UIAnim::playCloseAnim(std::optional<int> animType, const std::shared_ptr<engine::Widget>& ui,
                           std::function<void()> callback) {
    if (animType == UIDefine::ANIM_BLACK_SCREEN) {
        playBlackScreenAnim(ui, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void UIAnim::playMoveInAnim(int animType, const std::shared_ptr<engine::Widget>& ui, std::function<void()> callback,
                            const std::shared_ptr<engine::Widget>& widget) {
    if (!ui) {
        // Without a ui nothing plays and the callback is not run, even when a widget was given.
        return;
    }
    const std::shared_ptr<engine::Widget>& moving = widget ? widget : ui;
    // The current position becomes the end of the slide, so the layout must already have placed
    // the widget.
    engine::Vector2 rest = moving->getPosition();
    engine::Size size = moving->getSize();
    // With rest (100, 50) and size 300 x 200 the slide starts at (100, -150) from the top, (-200,
    // 50) from the left and (400, 50) from the right.
    engine::Vector2 start = rest;
    if (animType == UIDefine::ANIM_TOP_TO_BOTTOM) {
        start.y -= size.height;
    } else if (animType == UIDefine::ANIM_LEFT_TO_RIGHT) {
        start.x -= size.width;
    } else if (animType == UIDefine::ANIM_RIGHT_TO_LEFT) {
        start.x += size.width;
    }
    TweenLite::killTweenOf(moving);
    moving->setPosition(start);
    moving->setOpacity(0);
    TweenOptions o;
    o.x = rest.x;
    o.y = rest.y;
    o.alpha = 1;
    // Calling an empty std::function throws, so the completion hook is set only when there is
    // something to call.
    if (callback) {
        o.onComplete = [cb = std::move(callback)](const std::vector<std::any>&) { cb(); };
    }
    TweenLite::to(moving, kMoveInTime, o);
}

void UIAnim::playBlackScreenAnim(const std::shared_ptr<engine::Widget>& ui, std::function<void()> callback) {
    if (!ui) {
        return;
    }
    engine::Color4F saved = ui->getColor();
    ui->setColor(kBlack);
    // The closure is held by an action on this widget; a shared pointer in it would let the widget
    // keep itself alive.
    std::weak_ptr<engine::Widget> weak = ui;
    ui->runAction(engine::act::sequence(engine::act::delay(kBlackScreenTime),
                                        engine::act::call([weak, saved, cb = std::move(callback)] {
                                            // The colour comes back before the callback, which
                                            // therefore finds the widget as it was. The callback
                                            // runs even when the widget has gone.
                                            if (auto w = weak.lock()) {
                                                w->setColor(saved);
                                            }
                                            if (cb) {
                                                cb();
                                            }
                                        })));
}

std::unique_ptr<engine::Action> UIAnim::playFlash(double time) {
    return engine::act::repeatForever(
        engine::act::sequence(engine::act::fadeTo(time / 2, 0), engine::act::fadeTo(time / 2, 1)));
}

std::unique_ptr<engine::Action> UIAnim::playBreathing(double time, engine::Vector2 basePos) {
    // Both targets are absolute, so the loop does not drift: from (10, 20) it moves to (10, 25)
    // and back, each way taking half the period.
    engine::Vector2 down{basePos.x, basePos.y + kBreathingOffset};
    return engine::act::repeatForever(
        engine::act::sequence(engine::act::moveTo(time / 2, down), engine::act::moveTo(time / 2, basePos)));
}

UIAnimAction UIAnim::playNodeAnim(int animType, const std::shared_ptr<engine::ActionTarget>& node,
                                  NodeAnimParam param) {
    if (!node) {
        return {};
    }
    std::unique_ptr<engine::Action> action;
    if (animType == UIDefine::NODE_ANIM_FLASH) {
        action = playFlash(param.time);
    } else if (animType == UIDefine::NODE_ANIM_BREATHING) {
        action = playBreathing(param.time, node->getPosition2D());
    } else {
        // An unknown id starts nothing, and the empty handle tests false.
        return {};
    }
    return UIAnimAction(node, node->runAction(std::move(action)));
}
