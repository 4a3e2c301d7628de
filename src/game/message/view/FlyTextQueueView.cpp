/*
 * Runs a pooled queue of entries cloned from a hidden template. A derived window calls takeEntry,
 * fills the widget and passes it to flyEntry; when the sequence ends, finish returns the entry to
 * the pool. mCacheItem holds the running entries and mMoves their current vertical move, and the
 * two must change together.
 */
#include "game/message/view/FlyTextQueueView.h"

#include <algorithm>

#include "engine/actions/Actions.h"

void FlyTextQueueView::configUI() { mShowArea = getWidget("showArea"); }

void FlyTextQueueView::active(const ViewArgs& args) {
    View::active(args);
    mOrder = -1;
    mAreaY = mShowArea->getPositionY();
    mShowArea->setVisible(false);
}

bool FlyTextQueueView::deactive() { return View::deactive(); }

// The entries' sequences call back into the window: they stop with it.
void FlyTextQueueView::dtor() {
    for (const engine::Widget::Ptr& item : mMade) {
        item->stopAllActions();
    }
    View::dtor();
}

engine::Widget::Ptr FlyTextQueueView::takeEntry() {
    ++mOrder;
    engine::Widget::Ptr item;
    if (!mCacheLabel.empty()) {
        item = mCacheLabel.front();
        mCacheLabel.pop_front();
    } else {
        item = mShowArea->clone();
        mMade.push_back(item);
        mShowArea->getParentPtr()->addChild(item);
    }
    item->setVisible(true);
    item->setOpacity(1);
    return item;
}

void FlyTextQueueView::flyEntry(const engine::Widget::Ptr& item) {
    using namespace engine::act;
    item->setPosition(mShowArea->getPositionX(), mAreaY);
    item->setVisible(false);
    item->setOrder(mOrder);
    item->stopAllActions();
    // The action belongs to the widget, so a strong capture would let the widget keep itself
    // alive.
    std::weak_ptr<engine::Widget> weak = item;
    item->runAction(sequence(call([weak] {
                                 if (auto w = weak.lock()) {
                                     w->setVisible(true);
                                 }
                             }),
                             fadeTo(mLook.fadeIn, 1), delay(mLook.hold), fadeTo(mLook.fadeOut, 0), call([this, weak] {
                                 if (auto w = weak.lock()) {
                                     finish(w);
                                 }
                             })));
    // The rise runs on its own, so that a slide that begins while the entry still rises takes
    // its place instead of being undone by it.
    mMoves[item.get()] = item->runAction(moveBy(mLook.fadeIn, {0, -mLook.rise}));
    mCacheItem.push_back(item);
    const size_t n = mCacheItem.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const engine::Widget::Ptr& older = mCacheItem[i];
        // With mAreaY 300, rise 80, gap 48 and three entries, the oldest slides to 300 - 80 - 96 =
        // 124 and the middle one to 172, while the newest rises to 220.
        const double y = mAreaY - mLook.rise - static_cast<double>(n - 1 - i) * mLook.gap;
        engine::ActionId& move = mMoves[older.get()];
        older->stopAction(move);
        move = older->runAction(moveTo(kSlideTime, {older->getPositionX(), y}));
    }
}

void FlyTextQueueView::finish(const engine::Widget::Ptr& item) {
    // After orders 0, 1 and 2, stepping down brings the counter back to -1 once all three finish;
    // otherwise the newest entry's finish sets it to 0 and the next entry gets 1.
    if (mLook.stepDownOrder) {
        --mOrder;
    } else if (item->getOrder() == mOrder) {
        mOrder = 0;
    }
    std::erase(mCacheItem, item);
    if (auto it = mMoves.find(item.get()); it != mMoves.end()) {
        item->stopAction(it->second);
        mMoves.erase(it);
    }
    item->setVisible(false);
    mCacheLabel.push_back(item);
}
