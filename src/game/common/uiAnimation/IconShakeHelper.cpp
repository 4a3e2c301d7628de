/*
 * Runs two separate tween animations whose steps restart themselves from completion callbacks. A
 * shake keeps its widget, settings, half-swing count and pause timer in members; swingFirst and
 * swingSecond hand over to each other until the burst is done, then pause queues the next one.
 * Floats live in a map keyed by the raw widget pointer, and floatLeg repeats with the opposite
 * sign for as long as the entry exists. The tween callbacks capture this, so the tweens must be
 * killed before the helper goes.
 */
#include "game/common/uiAnimation/IconShakeHelper.h"

#include <any>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Widget.h"

namespace {

// Null when there is no current context or it has no game; cancelPause can be reached from the
// destructor, so it must cope with that.
Timer* liveTimer() {
    AppContext* ctx = AppContext::currentOrNull();
    return ctx && ctx->hasGame() ? &ctx->game().timer() : nullptr;
}

} // namespace

// Ends the shake and each float's tween, but leaves the floated widgets where they are; only
// stopFloatItem puts them back.
IconShakeHelper::~IconShakeHelper() {
    stop();
    for (auto& [key, param] : mFloatItemParams) {
        TweenLite::killTweenOf(param.item);
    }
}

IconShakeHelper& IconShakeHelper::shared() { return AppContext::current().modules().get<IconShakeHelper>(); }

void IconShakeHelper::start(const std::shared_ptr<engine::Widget>& item) {
    // Drops any earlier shake first, since one set of members serves a single widget. The settings
    // must be filled before swingFirst, which reads them unchecked.
    stop();
    mPlayParam = PlayParam{};
    mItem = item;
    mShakeCount = 0;
    swingFirst();
}

void IconShakeHelper::swingFirst() {
    TweenOptions o;
    o.rotation = mPlayParam->rotation[0];
    o.ease = Ease::InOut;
    o.onComplete = [this](const std::vector<std::any>&) { swingSecond(); };
    ++mShakeCount;
    TweenLite::to(mItem, mPlayParam->delay, o);
}

void IconShakeHelper::swingSecond() {
    TweenOptions o;
    o.rotation = mPlayParam->rotation[1];
    o.ease = Ease::InOut;
    o.onComplete = [this](const std::vector<std::any>&) {
        // Each swing counts itself as it starts, so the count here is 2, 4, then 6. At 6 the test
        // fails and the widget settles to rotation 0 in half a swing's time, 0.025 against 0.05.
        if (mShakeCount < kHalfSwings) {
            swingFirst();
            return;
        }
        TweenOptions settle;
        settle.rotation = 0;
        settle.ease = Ease::ElasticInOut;
        settle.onComplete = [this](const std::vector<std::any>&) { pause(); };
        TweenLite::to(mItem, mPlayParam->delay / 2, settle);
    };
    ++mShakeCount;
    TweenLite::to(mItem, mPlayParam->delay, o);
}

void IconShakeHelper::pause() {
    cancelPause();
    if (Timer* timer = liveTimer()) {
        mDelayTimerId = timer->delayCallback(
            kPause,
            [](IconShakeHelper& self) {
                // The timer has fired, so its id is forgotten before swinging; otherwise a later
                // cancelPause would try to stop a spent timer.
                self.mDelayTimerId.reset();
                self.swingFirst();
            },
            this);
    }
    mShakeCount = 0;
}

void IconShakeHelper::cancelPause() {
    if (mDelayTimerId) {
        if (Timer* timer = liveTimer()) {
            timer->stopDelayCallback(*mDelayTimerId);
        }
        mDelayTimerId.reset();
    }
}

void IconShakeHelper::stop() {
    if (!mItem) {
        return;
    }
    // The pause and the tweens go before the settings are cleared, because their callbacks lead to
    // swings that read mPlayParam.
    cancelPause();
    TweenLite::killTweenOf(mItem);
    mItem.reset();
    mPlayParam.reset();
    mShakeCount = 0;
}

void IconShakeHelper::floatItem(const std::shared_ptr<engine::Widget>& item, double offValue,
                                std::optional<double> time, std::optional<bool> offIsY) {
    // Ends an earlier float of the same widget and puts it back, so the start position read below
    // is its resting place and not a point in mid-float.
    stopFloatItem(item);
    mFloatItemParams[item.get()] = FloatParam{
        item, offValue, offIsY.value_or(true), item->getPositionX(), item->getPositionY(), time.value_or(kFloatTime)};
    for (auto& [key, param] : mFloatItemParams) {
        floatLeg(key, param.offValue);
    }
}

// A distance of 10 moves by 10, then -10, then 10 again. The lookup by pointer ends the chain once
// the entry has been erased.
void IconShakeHelper::floatLeg(engine::Widget* item, double distance) {
    auto it = mFloatItemParams.find(item);
    if (it == mFloatItemParams.end()) {
        return;
    }
    const FloatParam& p = it->second;
    TweenLite::killTweenOf(p.item);
    TweenOptions o;
    (p.offIsY ? o.offY : o.offX) = distance;
    o.onComplete = [this, item, distance](const std::vector<std::any>&) { floatLeg(item, -distance); };
    TweenLite::to(p.item, p.time, o);
}

void IconShakeHelper::stopFloatItem(const std::shared_ptr<engine::Widget>& item) {
    TweenLite::killTweenOf(item);
    auto it = mFloatItemParams.find(item.get());
    if (it == mFloatItemParams.end()) {
        return;
    }
    // Done after the tween is killed, so that no running leg moves the widget away from its start
    // again.
    item->setPosition({it->second.startX, it->second.startY});
    mFloatItemParams.erase(it);
}

void IconShakeHelper::stopAllFloat() {
    // stopFloatItem erases from the map, which would break a loop over that map, so the widgets
    // are copied out first.
    std::vector<std::shared_ptr<engine::Widget>> items;
    for (auto& [key, param] : mFloatItemParams) {
        items.push_back(param.item);
    }
    for (const auto& item : items) {
        stopFloatItem(item);
    }
    mFloatItemParams.clear();
}
