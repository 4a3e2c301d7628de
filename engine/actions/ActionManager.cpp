/*
 * Runs actions on targets, one entry per action, stepped in the order they were added. run() keeps
 * an action inside its entry for four known kinds and behind a pointer otherwise; update() steps
 * the first form directly and the second virtually, holding the target meanwhile. Stopping and
 * finishing both go through kill(), which only marks an entry. sweep() erases the marked ones, and
 * during an update that waits until the loop has ended.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveAction.h"
#include "engine/actions/RotateAction.h"
#include "engine/actions/ScaleTo.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

// The kinds held in the entry: exactly these classes, not kinds made from them. Their steps
// run no code but the target's setters, so neither the target nor the list can change
// during one.
template <class T>
bool takeAs(std::unique_ptr<Action>& action,
            std::variant<std::monostate, MoveAction, RotateAction, ScaleTo, FadeTo>& known) {
    const Action& a = *action;
    // A derived class must not match: the copy below would slice off its own part.
    if (typeid(a) != typeid(T)) {
        return false;
    }
    known.emplace<T>(static_cast<const T&>(a));
    // The empty pointer is what tells update() that the action lives in the entry.
    action.reset();
    return true;
}

} // namespace

// A null action adds nothing and returns 0; a target not owned by a shared_ptr throws before
// anything has changed.
ActionId ActionManager::run(ActionTarget& target, std::unique_ptr<Action> action) {
    if (!action) {
        return 0;
    }
    std::weak_ptr<ActionTarget> weak = target.weak_from_this();
    if (weak.expired()) {
        throw std::logic_error("an action target must be held by a shared_ptr");
    }
    ActionId id = mNextId++;
    Known known;
    // The chain must stop at the first match, because takeAs dereferences the pointer that a match
    // has just emptied.
    takeAs<MoveAction>(action, known) || takeAs<RotateAction>(action, known) || takeAs<ScaleTo>(action, known) ||
        takeAs<FadeTo>(action, known);
    const std::type_info& cls = typeid(target);
    TargetClass targetClass = cls == typeid(Node)     ? TargetClass::Node
                              : cls == typeid(Widget) ? TargetClass::Widget
                                                      : TargetClass::Any;
    mEntries.push_back(Entry{std::move(weak), &target, target.mAliveCell, target.mSerial, id, targetClass, false,
                             std::move(action), std::move(known)});
    // Counts the target's live entries, so that stopAll can return early at 0; kill() takes it
    // down again.
    ++target.mRunningActions;
    return id;
}

// Pass null for `alive` when the target is gone, so that its counter is not touched. A second call
// on the same entry does nothing, which keeps both counts right.
void ActionManager::kill(Entry& e, ActionTarget* alive) {
    if (e.dead) {
        return;
    }
    e.dead = true;
    // A step in progress sees this through ActionRun and can stop early.
    e.get().mStopped = true;
    ++mDeadCount;
    if (alive) {
        --alive->mRunningActions;
    }
}

void ActionManager::stopAll(ActionTarget& target) {
    if (target.mRunningActions == 0) {
        return;
    }
    for (Entry& e : mEntries) {
        if (e.key == &target && !e.dead) {
            kill(e, &target);
        }
    }
    // Erasing during an update would shift the entries under its index and could destroy the
    // action being stepped.
    if (!mUpdating) {
        sweep();
    }
}

bool ActionManager::stop(ActionId id) {
    for (Entry& e : mEntries) {
        if (e.id == id && !e.dead) {
            std::shared_ptr<ActionTarget> t = e.target.lock();
            kill(e, t.get());
            if (!mUpdating) {
                sweep();
            }
            return true;
        }
    }
    return false;
}

void ActionManager::update(double dt) {
    // Being a destructor, this also runs when a step throws, so the flag cannot stay set.
    struct Guard {
        ActionManager& m;
        ~Guard() {
            m.mUpdating = false;
            m.sweep();
        }
    };
    mUpdating = true;
    Guard guard{*this};
    // Actions added during this update wait for the next one: with 3 entries now, a new one gets
    // index 3 and is not reached.
    const size_t count = mEntries.size();
    for (size_t i = 0; i < count; ++i) {
        if (mEntries[i].dead) {
            continue;
        }
        if (!mEntries[i].action) {
            // Nothing runs here that could add an entry or let the target go: the target is
            // checked without taking a hold on it.
            Entry& e = mEntries[i];
            // A serial differing from the one copied in run() means the target is gone.
            if (e.alive->load(std::memory_order_relaxed) != e.serial) {
                kill(e, nullptr);
                continue;
            }
            bool done = false;
            // The cases follow the order of the variant's alternatives; index 0 is the empty
            // state.
            switch (e.known.index()) {
            case 1: done = stepKnown<MoveAction>(e, dt); break;
            case 2: done = stepKnown<RotateAction>(e, dt); break;
            case 3: done = stepKnown<ScaleTo>(e, dt); break;
            case 4: done = stepKnown<FadeTo>(e, dt); break;
            }
            if (done) {
                kill(e, e.key);
            }
            continue;
        }
        // Held through the step, so a callback that drops the last other reference cannot destroy
        // the target midway.
        std::shared_ptr<ActionTarget> target = mEntries[i].target.lock();
        if (!target) {
            kill(mEntries[i], nullptr);
            continue;
        }
        // The vector may grow while the action runs; the action and its flag do not move.
        Action* action = mEntries[i].action.get();
        action->step(ActionRun{*target, action->mStopped}, dt);
        // The entry is looked up again by index, as the step may have added entries and moved the
        // vector's storage.
        if (action->done() && !mEntries[i].dead) {
            kill(mEntries[i], target.get());
        }
    }
}

template <class T>
bool ActionManager::stepKnown(Entry& e, double dt) {
    T& a = *std::get_if<T>(&e.known);
    ActionRun run{*e.key, static_cast<Action&>(a).mStopped};
    if constexpr (std::is_same_v<T, MoveAction>) {
        switch (e.targetClass) {
        case TargetClass::Node: a.stepMove(static_cast<Node&>(*e.key), run, dt); break;
        case TargetClass::Widget: a.stepMove(static_cast<Widget&>(*e.key), run, dt); break;
        case TargetClass::Any: a.stepMove(*e.key, run, dt); break;
        }
    } else if constexpr (std::is_same_v<T, RotateAction>) {
        a.stepRotate(run, dt);
    } else if constexpr (std::is_same_v<T, ScaleTo>) {
        a.stepScale(run, dt);
    } else {
        a.stepFade(run, dt);
    }
    // The qualified name calls done() without virtual dispatch.
    return a.IntervalAction::done();
}

void ActionManager::sweep() {
    if (mDeadCount == 0) {
        return;
    }
    std::erase_if(mEntries, [](const Entry& e) { return e.dead; });
    mDeadCount = 0;
}

void ActionManager::clear() {
    for (Entry& e : mEntries) {
        std::shared_ptr<ActionTarget> t = e.target.lock();
        kill(e, t.get());
    }
    // When called from inside an action, the entries are only marked here and the update's guard
    // erases them.
    if (!mUpdating) {
        sweep();
    }
}

} // namespace engine
