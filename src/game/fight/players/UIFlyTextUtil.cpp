/*
 * Shows combat words one after another. `fly` queues a hurt type and makes sure a frame timer
 * runs; `step` takes the oldest type off the queue when enough time has passed and hands it to
 * `tryFlyText`. That builds the label, places it relative to the word started last and begins the
 * tween, whose end leads to `onFlyEnd`, where the item goes back to `FlyTextLayer`.
 */
#include "game/fight/players/UIFlyTextUtil.h"

#include <algorithm>
#include <optional>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "engine/ui/Label.h"
#include "game/base/FlyTextUtil.h"
#include "game/base/view/FlyText.h"
#include "game/base/view/FlyTextLayer.h"
#include "game/fight/consts/FightConsts.h"
#include "game/role/RoleProxy.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneUtil.h"

using engine::Vector2;

// The timer service drops the frame timer of an owner that is gone.
UIFlyTextUtil::UIFlyTextUtil(AppContext& ctx) : mCtx(ctx), mLastFlyTime(ctx.hasGame() ? ctx.game().getTimer() : 0) {}

UIFlyTextUtil::~UIFlyTextUtil() = default;

void UIFlyTextUtil::fly(int hurtType) {
    // Trimmed before the push: with the limit at 10, eleven waiting entries become ten and the new
    // one joins, so at most 11 wait.
    while (mWaitList.size() > mWaitFlyCount) {
        mWaitList.pop_front();
    }
    mWaitList.push_back(hurtType);
    if (mStepTimerId == 0) {
        mStepTimerId = mCtx.game().timer().addFrameTimer<&UIFlyTextUtil::step>(this);
    }
}

void UIFlyTextUtil::step(double /*frameTime*/) {
    const size_t waiting = mWaitList.size();
    const int64_t now = mCtx.game().getTimer();
    // The gap must exceed the interval: at exactly 100 ms the word waits for another frame.
    if (waiting > 0 && now - mLastFlyTime > kInterval) {
        const int hurtType = mWaitList.front();
        mWaitList.pop_front();
        tryFlyText(hurtType);
        mLastFlyTime = now;
    }
    // `waiting` was counted before the pop, so the timer lives on for a frame after the last word
    // and is killed when the queue was already empty. The id goes back to 0 because `fly` starts a
    // new timer only then.
    if (waiting == 0) {
        mCtx.game().timer().killFrameTimer(mStepTimerId);
        mStepTimerId = 0;
    }
}

std::shared_ptr<FlyText> UIFlyTextUtil::createTextWidget(int hurtType) {
    std::shared_ptr<FlyText> item = FlyTextLayer::getItem();
    const std::shared_ptr<engine::Label>& label = item->getText();
    label->setUseDefaultFont(false);
    label->setFontName(FightConsts::getFontName(false, LivethingConst::Player, hurtType, 0));
    label->setText(FightConsts::getHurtText(false, LivethingConst::Player, hurtType, 0));
    label->setOrder(1 + UIDefine::UI_BOTTOM_FLY_TEXT);
    label->setWordSpacing(-6);
    label->setAnchorPoint({0, 0});
    label->setTextHorizontalAlignment(engine::Label::HAlign::Left);
    label->setTextVerticalAlignment(engine::Label::VAlign::Top);
    label->setScale(1);
    return item;
}

void UIFlyTextUtil::tryFlyText(int hurtType) {
    std::shared_ptr<FlyText> item = createTextWidget(hurtType);
    const std::shared_ptr<engine::Label>& label = item->getText();
    label->setAdapToStyleSize(true);
    label->adjustLayout();
    // Measured only after font, text and layout are set, since the width and height decide both
    // positions below.
    const engine::Size size = label->getStyleSourceSize();
    label->setSize(size);
    label->setOpacity(1);
    label->setOrder(200 + UIDefine::UI_BOTTOM_FLY_TEXT);

    const std::shared_ptr<engine::Widget> layer = FlyTextLayer::getLayer();
    // A role the camera does not show has no screen x; the words then end at the left edge.
    const std::optional<Vector2> rolePoint =
        SceneUtil::worldToScreenPoint(mCtx, mCtx.modules().get<RoleProxy>().getPosition3D());
    const double roleX = rolePoint ? rolePoint->x : 0;
    // The right edge of the words ends 70 left of the role: with the role at x 600 and a width of
    // 130, they end at 400.
    Vector2 endPos = layer->convertFromScreen({roleX - size.width - 70, kScreenY});
    Vector2 startPos;
    // A new word starts from where the latest one is at this moment, not from where that one
    // began: with it at y 100 and a height of 50, the start is y 130 and the end y 90.
    if (!mFlyList.empty()) {
        startPos = mFlyList.back()->getText()->getPosition();
        startPos.y += size.height - 20;
    } else {
        startPos = layer->convertFromScreen({-size.width, kScreenY});
        startPos.x = endPos.x - 200;
    }
    endPos.y = startPos.y - 40;

    mFlyList.push_back(item);
    // The item is held weakly so that the tween's callback does not keep it alive, and the token
    // stops the callback from touching this object once it is gone.
    std::weak_ptr<FlyText> weak = item;
    LifetimeToken token = lifetimeToken();
    mCtx.modules().get<FlyTextUtil>().uiCombo(label, startPos, endPos, [this, weak, token] {
        std::shared_ptr<FlyText> done = weak.lock();
        if (!done || token.expired()) {
            return;
        }
        onFlyEnd(done);
    });
}

void UIFlyTextUtil::onFlyEnd(const std::shared_ptr<FlyText>& item) {
    // Taken off the list before it is cached, so that no later word takes its start from a label
    // that has been given back.
    auto it = std::find(mFlyList.begin(), mFlyList.end(), item);
    if (it != mFlyList.end()) {
        mFlyList.erase(it);
    }
    TweenLite::killTweenOf(item->getText());
    FlyTextLayer::cache(item);
}
