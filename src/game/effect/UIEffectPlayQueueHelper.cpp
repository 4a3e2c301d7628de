/*
 * Plays queued announcements one at a time, taking each from its start to its end signal. addQueue
 * sorts an item in and runs checkPlay, which moves the front item out of mList, stores a fresh
 * token in mPlaying and starts the item through play. A closed window or an elapsed delay later
 * calls end with that token, and checkPlay goes on to the next item. The poll repeats the check
 * and also ends items whose window vanished. These paths share mPlaying as their one gate, so it
 * has to be set before an item's own code runs.
 */
#include "game/effect/UIEffectPlayQueueHelper.h"

#include <algorithm>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "game/effect/EffectManager.h"
#include "game/effect/NormalEffect.h"
#include "game/effect/UIEffectManager.h"
#include "game/event/Event.h"

// The close listener of one View item: two items on one window are two registrations.
class UIEffectPlayQueueHelper::ViewWatch : public Lifetime {
public:
    ViewWatch(UIEffectPlayQueueHelper& queue, View& window, uint64_t token)
        : mQueue(queue), mWindow(&window), mWindowToken(window.lifetimeToken()), mToken(token) {}

    void onClose(const ViewTargetRecord&) { mQueue.onViewCloseHandler(*this); }

    // The lifetime token guards the raw pointer: once the window is destroyed this gives null,
    // which the callers take as nothing left to unregister and endOrphanViews takes as an item to
    // end.
    View* window() const { return mWindowToken.expired() ? nullptr : mWindow; }
    UIEffectPlayQueueHelper& queueOf() const { return mQueue; }
    uint64_t token() const { return mToken; }
    bool closed = false;

private:
    UIEffectPlayQueueHelper& mQueue;
    View* mWindow;
    LifetimeToken mWindowToken;
    uint64_t mToken;
};

UIEffectPlayQueueHelper::UIEffectPlayQueueHelper(AppContext& ctx) : mCtx(ctx) {}

UIEffectPlayQueueHelper::~UIEffectPlayQueueHelper() {
    // The listeners were registered with raw watch pointers, so they have to come off before
    // mViewWatches frees the watches.
    for (auto& w : mViewWatches) {
        if (View* window = w->window()) {
            window->removeEventListener<&ViewWatch::onClose>(Event::UI_CLOSE, w.get());
        }
    }
}

void UIEffectPlayQueueHelper::addQueue(QueueItem item) {
    // The equal waiting items go before the push; afterwards the new item would match itself and
    // be removed too. An item that already plays has left mList and is not touched.
    if (item.onlyOne) {
        checkTidyQueueOnlyOne(item);
    }
    mList.push_back(std::move(item));
    if (mList.size() > 1) {
        sortByPriority();
    }
    // The poll starts also when the item fails as it starts, so what waits still moves on.
    try {
        checkPlay();
    } catch (...) {
        startCheckTimer();
        throw;
    }
    startCheckTimer();
}

void UIEffectPlayQueueHelper::startCheckTimer() {
    // At most one poll runs: checkPlay stops it when nothing waits, and the next addQueue starts
    // it again.
    if (mCheckTimerId) {
        return;
    }
    auto poll = [](UIEffectPlayQueueHelper& self) {
        // Orphans end first, so the check right after can start the next item instead of losing
        // another interval.
        self.endOrphanViews();
        self.checkPlay();
    };
    Timer& timer = mCtx.game().timer();
    mCheckTimerId = TimerHandle(timer, timer.addTimer(kCheckInterval, poll, this));
}

bool UIEffectPlayQueueHelper::checkIsInQueue(std::string_view view, ActionType action,
                                             std::optional<double> priority) const {
    // Searches only what waits; an item that is already playing is not found.
    return std::any_of(mList.begin(), mList.end(), [&](const QueueItem& i) {
        return i.view == view && i.action == action && i.playPriority.value_or(0) == priority.value_or(0);
    });
}

// mTokens is not reset, so a signal of an item started before the clear cannot match one started
// after it.
void UIEffectPlayQueueHelper::clear() {
    stopCheckTimer();
    mDelayTimerIds.clear();
    while (!mViewWatches.empty()) {
        // dropWatch erases the element, which is what brings this loop to its end.
        dropWatch(*mViewWatches.back());
    }
    mList.clear();
    mPlaying.reset();
}

void UIEffectPlayQueueHelper::stopCheckTimer() { mCheckTimerId.reset(); }

// Equal priorities keep their order of arrival.
void UIEffectPlayQueueHelper::sortByPriority() {
    // Absent priorities become 0 first, because the comparison dereferences them. With 25000 and
    // 29000 waiting, a new 25000 lands between the two.
    for (QueueItem& i : mList) {
        i.playPriority = i.playPriority.value_or(0);
    }
    std::stable_sort(mList.begin(), mList.end(),
                     [](const QueueItem& a, const QueueItem& b) { return *a.playPriority < *b.playPriority; });
}

void UIEffectPlayQueueHelper::checkTidyQueueOnlyOne(const QueueItem& item) {
    std::erase_if(mList, [&](const QueueItem& waiting) { return comparePlayParam(waiting, item); });
}

// Compares only what identifies an item, such as the window name of a View or the type and id of
// an Effect. Priority, parameters, parent and position do not count, so a new onlyOne item also
// replaces a waiting one that differs in those.
bool UIEffectPlayQueueHelper::comparePlayParam(const QueueItem& a, const QueueItem& b) {
    if (a.action != b.action) {
        return false;
    }
    switch (a.action) {
    case ActionType::View: return a.view == b.view;
    case ActionType::Effect: return a.effectType == b.effectType && a.effectId == b.effectId;
    case ActionType::CallBack: return a.callBack && b.callBack && *a.callBack == *b.callBack;
    case ActionType::Queue:
        // Every sub-item of the one against every sub-item of the other.
        for (const QueueItem& x : a.queue) {
            for (const QueueItem& y : b.queue) {
                if (!comparePlayParam(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }
    return false;
}

// Nothing waiting clears the mark: an item holds back only the items behind it. An item that
// ends while it starts lets the next one start in the same check.
void UIEffectPlayQueueHelper::checkPlay() {
    if (mList.empty()) {
        mPlaying.reset();
        stopCheckTimer();
        return;
    }
    while (!mPlaying && !mList.empty()) {
        // The item leaves the list before it starts, because code run by play may call addQueue or
        // clear and change mList.
        QueueItem item = std::move(mList.front());
        mList.erase(mList.begin());
        uint64_t token = ++mTokens;
        // Taken before play, so an addQueue from inside the starting item only queues its own
        // item, unless the running item has released the mark as a callback does.
        mPlaying = token;
        bool signals = false;
        try {
            signals = play(item, token);
        } catch (...) {
            // A failing item ends: the queue goes on with the next.
            dropWatchesOf(token);
            end(token);
            throw;
        }
        // With no end signal to come, the item ends here and the loop takes the next one.
        if (!signals) {
            end(token);
        }
    }
}

bool UIEffectPlayQueueHelper::play(const QueueItem& item, uint64_t token) {
    switch (item.action) {
    case ActionType::View: return openView(item, token);
    case ActionType::Effect: return playEffect(item, token);
    case ActionType::Queue: {
        bool any = false;
        for (const QueueItem& sub : item.queue) {
            if (sub.action == ActionType::View) {
                // The call stands left of the ||, so it runs even when an earlier sub-item already
                // signals; with the operands swapped the later ones would be skipped.
                any = openView(sub, token) || any;
            } else if (sub.action == ActionType::Effect) {
                any = playEffect(sub, token) || any;
            }
            // The first sub-item to end ends the whole item.
            if (mPlaying != token) {
                return true;
            }
        }
        return any;
    }
    case ActionType::CallBack: playCallBack(item, token); return true;
    }
    return false;
}

bool UIEffectPlayQueueHelper::openView(const QueueItem& item, uint64_t token) {
    View* window = mCtx.game().ui().open(item.view);
    if (!window) {
        return false;
    }
    // The watch is registered and stored before updateFunc runs, so a window closed by its own
    // update still ends the item, and a throwing update leaves a watch that dropWatchesOf can
    // find.
    auto watch = std::make_unique<ViewWatch>(*this, *window, token);
    window->addEventListener<&ViewWatch::onClose>(Event::UI_CLOSE, watch.get());
    mViewWatches.push_back(std::move(watch));
    if (item.updateFunc) {
        item.updateFunc(*window, item.updateFuncParams);
    }
    return true;
}

bool UIEffectPlayQueueHelper::playEffect(const QueueItem& item, uint64_t token) {
    if (item.effectType == EffectType::UIEffect) {
        // A UI effect needs a Widget parent and the other kind a Node. An unset, different or
        // expired parent gives null, and nothing is played.
        const auto* weak = std::get_if<std::weak_ptr<engine::Widget>>(&item.parent);
        auto parent = weak ? weak->lock() : nullptr;
        if (!parent) {
            return false;
        }
        auto effect = mCtx.modules().get<UIEffectManager>().play(item.effectId, parent);
        if (item.pos) {
            effect->setPosition(*item.pos);
        }
    } else {
        const auto* weak = std::get_if<std::weak_ptr<engine::Node>>(&item.parent);
        auto parent = weak ? weak->lock() : nullptr;
        if (!parent) {
            return false;
        }
        NormalEffectHandle effect = mCtx.modules().get<EffectManager>().play(item.effectId, parent, false);
        if (item.pos) {
            effect.setPosition(item.pos->x, item.pos->y, 0);
        }
    }
    // The effect has started by now, but without a time it gives no end signal and the queue does
    // not wait for it.
    if (!item.delayTime) {
        return false;
    }
    // The timer id is known only once delayCallback returns, so the lambda shares a cell that is
    // filled then and read when the time is up.
    auto id = std::make_shared<int64_t>(0);
    Timer& timer = mCtx.game().timer();
    *id = timer.delayCallback(
        *item.delayTime, [id, token](UIEffectPlayQueueHelper& self) { self.onEffectDelay(*id, token); }, this);
    mDelayTimerIds.emplace_back(timer, *id);
    return true;
}

// The mark goes before the call, so a check run from inside the callback starts the next
// item at once.
void UIEffectPlayQueueHelper::playCallBack(const QueueItem& item, uint64_t token) {
    end(token);
    if (item.callBack) {
        (*item.callBack)();
    }
}

void UIEffectPlayQueueHelper::onViewCloseHandler(ViewWatch& watch) {
    if (watch.closed) {
        return;
    }
    // The watch has to outlive this call, which runs through its own listener, so it is dropped a
    // frame later. Until then the flag swallows further close events and keeps endOrphanViews away
    // from it.
    watch.closed = true;
    if (View* window = watch.window()) {
        window->removeEventListener<&ViewWatch::onClose>(Event::UI_CLOSE, &watch);
    }
    mCtx.game().timer().delayToNextFrame(
        [](ViewWatch& w, double) {
            UIEffectPlayQueueHelper& self = w.queueOf();
            // Copied out first, since dropWatch destroys the watch that w refers to.
            uint64_t token = w.token();
            self.dropWatch(w);
            if (self.end(token)) {
                self.checkPlay();
            }
        },
        &watch);
}

void UIEffectPlayQueueHelper::onEffectDelay(int64_t timerId, uint64_t token) {
    // The handle of the fired timer goes whether or not its item still plays; only a matching
    // token moves the queue on.
    std::erase_if(mDelayTimerIds, [timerId](const TimerHandle& h) { return h.id() == timerId; });
    if (end(token)) {
        checkPlay();
    }
}

bool UIEffectPlayQueueHelper::end(uint64_t token) {
    // An empty mPlaying equals no token, so a second signal for the same item returns false and
    // starts nothing.
    if (mPlaying != token) {
        return false;
    }
    mPlaying.reset();
    return true;
}

void UIEffectPlayQueueHelper::dropWatch(ViewWatch& watch) {
    if (View* window = watch.window()) {
        window->removeEventListener<&ViewWatch::onClose>(Event::UI_CLOSE, &watch);
    }
    // This destroys the watch, so the caller's reference must not be used afterwards.
    std::erase_if(mViewWatches, [&](const auto& w) { return w.get() == &watch; });
}

void UIEffectPlayQueueHelper::dropWatchesOf(uint64_t token) {
    // Counts down because dropWatch erases the entry at i: the entries still to be visited keep
    // their indexes.
    for (size_t i = mViewWatches.size(); i-- > 0;) {
        if (mViewWatches[i]->token() == token) {
            dropWatch(*mViewWatches[i]);
        }
    }
}

void UIEffectPlayQueueHelper::endOrphanViews() {
    for (size_t i = mViewWatches.size(); i-- > 0;) {
        ViewWatch& w = *mViewWatches[i];
        // A closed watch is left to its next-frame callback, which ends the item itself.
        if (!w.closed && !w.window()) {
            uint64_t token = w.token();
            dropWatch(w);
            end(token);
        }
    }
}

UIEffectPlayQueueHelper& UIEffectPlayQueueHelper::load(AppContext& ctx) {
    return ctx.modules().publish(std::make_unique<UIEffectPlayQueueHelper>(ctx));
}
