/*
 * Plays a cascade of text lines cloned from one template widget. Each line passes through a chain
 * of timers and actions: a start delay, fadeIn, a hold, then fadeOut, with the last line closing
 * the window. Lines move between two lists, mList for the current cascade and mCachePool for
 * reuse, and cacheList is the one way back into the pool.
 */
#include "game/message/view/AttFlyUpView.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"
#include "game/att/AttConst.h"

namespace {
Timer& timerOf() { return AppContext::current().game().timer(); }
} // namespace

void AttFlyUpView::configUI() { mTemplateItem = getWidget("templateItem"); }

void AttFlyUpView::active(const ViewArgs& args) { View::active(args); }

bool AttFlyUpView::deactive() {
    // Lines are stopped before the base class deactivates, so no pending delay or fade can call
    // back afterwards.
    cacheList();
    return View::deactive();
}

// The lines' timers and actions call back into the window: they stop with it.
void AttFlyUpView::dtor() {
    cacheList();
    View::dtor();
}

// Includes lines that have already faded out, since a line leaves mList only through cacheList.
std::vector<engine::Widget::Ptr> AttFlyUpView::lines() const {
    std::vector<engine::Widget::Ptr> out;
    for (const auto& line : mList) {
        out.push_back(line->item);
    }
    return out;
}

// Replaces the current cascade; an empty list just clears it. With the template at y 100, the
// third line rests at 100 + 2 * 28 = 156, starts 90 lower at 246 and begins after 0.16 s.
void AttFlyUpView::flyList(const std::vector<AttKeyValue>& list) {
    cacheList();
    const double x = mTemplateItem->getPositionX();
    const double top = mTemplateItem->getPositionY();
    for (size_t i = 0; i < list.size(); ++i) {
        std::unique_ptr<Line> line;
        if (!mCachePool.empty()) {
            line = std::move(mCachePool.back());
            mCachePool.pop_back();
        } else {
            line = std::make_unique<Line>();
            line->item = mTemplateItem->clone();
            mTemplateItem->getParentPtr()->addChild(line->item);
        }
        const double restY = top + static_cast<double>(i) * kLineGap;
        line->item->setPosition(x, restY + kStartBelow);
        line->item->setOpacity(0);
        line->item->setVisible(true);
        const AttKeyValue& entry = list[i];
        line->item->seek<engine::Label>("labAtt")->setText(AttConst::getAttStr(entry.key) + "  " +
                                                           AttConst::autoConvertAttValueStr(entry.key, entry.value));
        // The raw pointer stays valid when the owning unique_ptr moves between the lists, because
        // the Line itself stays put on the heap.
        Line* at = line.get();
        const bool last = i + 1 == list.size();
        Timer& timer = timerOf();
        at->timer = TimerHandle(timer, timer.delayCallback(
                                           kStagger * static_cast<double>(i),
                                           [this, at, restY, last] { fadeIn(*at, restY, last); }, this));
        mList.push_back(std::move(line));
    }
}

void AttFlyUpView::fadeIn(Line& line, double restY, bool last) {
    using namespace engine::act;
    line.timer = TimerHandle();
    Line* at = &line;
    line.item->runAction(
        sequence(spawn(moveTo(kFadeInTime, {line.item->getPositionX(), restY}), fadeTo(kFadeInTime, 1)),
                 call([this, at, restY, last] {
                     Timer& timer = timerOf();
                     at->timer = TimerHandle(timer, timer.delayCallback(
                                                        kHoldTime,
                                                        [this, at, restY, last] { fadeOut(*at, restY, last); }, this));
                 })));
}

void AttFlyUpView::fadeOut(Line& line, double restY, bool last) {
    using namespace engine::act;
    line.timer = TimerHandle();
    line.item->runAction(
        sequence(spawn(moveTo(kFadeOutTime, {line.item->getPositionX(), restY - kRiseOut}), fadeTo(kFadeOutTime, 0)),
                 call([this, last] {
                     // Every line runs for the same time and later ones start later, so the last
                     // line is also the last to fade.
                     if (last) {
                         close();
                     }
                 })));
}

void AttFlyUpView::cacheList() {
    // Taking lines from the back reverses them in the pool, and flyList also takes from the back,
    // so the first line of the next cascade reuses the first widget of this one.
    while (!mList.empty()) {
        std::unique_ptr<Line> line = std::move(mList.back());
        mList.pop_back();
        // Both the timer and the actions must stop, as either one could carry the line on to its
        // next phase.
        line->timer.reset();
        line->item->stopAllActions();
        line->item->setOpacity(0);
        mCachePool.push_back(std::move(line));
    }
}
