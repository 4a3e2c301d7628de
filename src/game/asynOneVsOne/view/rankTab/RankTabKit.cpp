/*
 * Supplies the shared mechanics of a ranking list: a pool clones or reuses rows, which slide in
 * one after another and can be scrolled to, while a one-second timer rewrites a label with the
 * time left. The pool and the animation work on the same widgets, so a row's tween is killed
 * before the row is animated anew or put away. The template has to be set before the first row is
 * taken.
 */
#include "game/asynOneVsOne/view/rankTab/RankTabKit.h"

#include <algorithm>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichLabel.h"

namespace RankTabKit {

std::string medalOf(int64_t rank) { return "common2.Icon_" + std::to_string(61 + rank) + ".png"; }

void entryTween(const engine::Widget::Ptr& row, size_t position) {
    TweenLite::killTweenOf(row);
    row->setPosition({row->getSize().width / 2, row->getPositionY()});
    row->setOpacity(0);
    TweenOptions o;
    o.x = 0;
    o.alpha = 1;
    o.delay = kTweenStep * double(position);
    o.ease = Ease::In;
    TweenLite::to(row, kTweenTime, std::move(o));
}

std::string countdownText(int64_t left, int64_t textId) {
    return HtmlUtil::color(TimeUtil::secondChineseTime2(left), "#74fd54") +
           HtmlUtil::color(LanguageUtil::getLanguage(textId), "#a7a5a5");
}

void scrollToItem(engine::ListView& list, size_t position, bool animated) {
    // The item position and the scroll range are read below, so the layout is brought up to date
    // first.
    list.doLayout();
    engine::Widget::Ptr item = list.getItem(position);
    if (!item) {
        list.jumpToTop();
        return;
    }
    const double y = std::clamp(item->getPositionY(), 0.0, list.getMaxScrollOffset().y);
    list.scrollTo({list.getScrollOffset().x, y}, animated);
}

void Countdown::start(std::shared_ptr<engine::RichLabel> label, int64_t target, int64_t textId) {
    mTimer.reset();
    mLabel = std::move(label);
    mTarget = target;
    mTextId = textId;
    Timer& timer = AppContext::current().game().timer();
    mTimer = TimerHandle(timer, timer.addTimer(1.0, [](Countdown& c) { c.update(); }, this));
    // Shows the time at once instead of a second later. It runs after the timer is stored, so a
    // target already past stops that timer here.
    update();
}

void Countdown::update() {
    const int64_t left = mTarget - AppContext::current().gameManager().getClientTime();
    // Zero is still written to the label; only a time past the target stops the timer.
    if (left < 0) {
        mTimer.reset();
        return;
    }
    mLabel->setText(countdownText(left, mTextId));
}

void RowPool::setTemplate(engine::Widget::Ptr row) {
    mTemplate = std::move(row);
    mTemplate->setVisible(false);
}

engine::Widget::Ptr RowPool::take() {
    engine::Widget::Ptr row;
    if (!mSpare.empty()) {
        row = std::move(mSpare.back());
        mSpare.pop_back();
    } else {
        row = mTemplate->clone();
    }
    row->setVisible(true);
    // A reused row may have been put away in mid-tween, shifted and half faded, so its resting
    // state is restored.
    row->setPosition({0, row->getPositionY()});
    row->setOpacity(1);
    mShown.push_back(row);
    return row;
}

void RowPool::giveBackAll() {
    for (engine::Widget::Ptr& row : mShown) {
        TweenLite::killTweenOf(row);
        row->removeFromParent();
        mSpare.push_back(std::move(row));
    }
    mShown.clear();
}

void RowPool::clear() {
    giveBackAll();
    mSpare.clear();
}

} // namespace RankTabKit
