/*
 * Repeats a button's click during a long press by running timed actions on the button itself.
 * setEnabled stores a State as a parameter of the button and connects handlers to its touch
 * events: a touch that begins calls start, one that leaves or ends calls stop. start runs a single
 * delay, whose callback clicks once and then starts the endless repeat. Held for 0.65 seconds, a
 * button repeats its click at about 0.4, 0.5 and 0.6 seconds.
 */
#include "engine/ui/ButtonRepeat.h"

#include <functional>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Connection.h"
#include "engine/ui/WidgetEvent.h"

namespace engine::ButtonRepeat {

namespace {

// One button's repeat between events. Destroying it disconnects its links; action is 0 while no
// delay or repeat is running.
struct State {
    std::vector<ScopedConnection> links;
    ActionId action = 0;
    Vector2 point;
    int touchId = 0;
};

// The wait comes before the call, so under RepeatForever the first call also comes a full period
// late.
std::unique_ptr<IntervalAction> delayThen(double seconds, std::function<void()> fn) {
    std::vector<std::unique_ptr<IntervalAction>> steps;
    steps.push_back(std::make_unique<DelayTime>(seconds));
    steps.push_back(std::make_unique<CallFunc>(std::move(fn)));
    return std::make_unique<Sequence>(std::move(steps));
}

void stop(Button& b, State& s) {
    if (s.action != 0) {
        b.stopAction(s.action);
        s.action = 0;
    }
}

// One more click while the button is held inside and enabled; else the hold ends.
void fire(Button& b, State& s) {
    if (!b.isPressed() || !b.isEnabled()) {
        stop(b, s);
        return;
    }
    b.emit({.name = WidgetEvents::Clicked, .point = s.point, .touchId = s.touchId});
}

void start(const std::weak_ptr<Button>& weak, State& s, const WidgetEvent& e) {
    auto b = weak.lock();
    if (!b || !b->actionManager()) {
        return;
    }
    // A touch that begins during a hold replaces it, so two delays never run side by side for one
    // state.
    stop(*b, s);
    // Every repeated click carries the point where the touch began; later moves don't update it.
    s.point = e.point;
    s.touchId = e.touchId;
    auto* state = &s;
    s.action = b->runAction(delayThen(kDelay, [weak, state] {
        auto held = weak.lock();
        if (!held) {
            return;
        }
        state->action = 0;
        fire(*held, *state);
        // The click's handlers may have ended the press, and then no repeat is started.
        if (!held->isPressed()) {
            return;
        }
        state->action = held->runAction(std::make_unique<RepeatForever>(delayThen(kPeriod, [weak, state] {
            if (auto again = weak.lock()) {
                fire(*again, *state);
            }
        })));
    }));
}

} // namespace

void setEnabled(const std::shared_ptr<Button>& button, bool enabled) {
    if (!button) {
        return;
    }
    auto state = button->getParamObject<State>(kParam);
    if (!enabled) {
        if (state) {
            // The action and the handlers hold a bare pointer to the state, so both are ended
            // before the parameter that keeps it is removed.
            stop(*button, *state);
            state->links.clear();
            button->removeParam(kParam);
        }
        return;
    }
    // A second set of handlers would start the hold twice for each touch.
    if (state) {
        return;
    }
    state = std::make_shared<State>();
    std::weak_ptr<Button> weak = button;
    State* s = state.get();
    auto end = [weak, s](const WidgetEvent&) {
        if (auto b = weak.lock()) {
            stop(*b, *s);
        }
    };
    state->links.emplace_back(button->connect(WidgetEvents::TouchBegan, [weak, s](const WidgetEvent& e) { start(weak, *s, e); }));
    // Sliding off ends the hold; sliding back in does not resume it, since only TouchBegan calls
    // start.
    state->links.emplace_back(button->connect(WidgetEvents::TouchMoved, [weak, s](const WidgetEvent&) {
        if (auto b = weak.lock(); b && !b->isPressed()) {
            stop(*b, *s);
        }
    }));
    for (const char* name : {WidgetEvents::TouchEnded, WidgetEvents::TouchLeaved, WidgetEvents::TouchCancelled}) {
        state->links.emplace_back(button->connect(name, end));
    }
    button->setParamObject<State>(kParam, state);
}

bool isEnabled(const Button& button) { return button.getParamObject<State>(kParam) != nullptr; }

bool isHolding(const Button& button) {
    auto state = button.getParamObject<State>(kParam);
    return state && state->action != 0;
}

} // namespace engine::ButtonRepeat
