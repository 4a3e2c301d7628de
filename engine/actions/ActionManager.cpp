#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

ActionId ActionManager::run(ActionTarget& target, std::unique_ptr<Action> action) {
    if (!action) {
        return 0;
    }
    std::weak_ptr<ActionTarget> weak = target.weak_from_this();
    if (weak.expired()) {
        throw std::logic_error("an action target must be held by a shared_ptr");
    }
    ActionId id = mNextId++;
    mEntries.push_back(Entry{std::move(weak), &target, std::move(action), id, false, std::make_unique<bool>(false)});
    ++target.mRunningActions;
    return id;
}

void ActionManager::kill(Entry& e, ActionTarget* alive) {
    if (e.dead) {
        return;
    }
    e.dead = true;
    *e.stopped = true;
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
    struct Guard {
        ActionManager& m;
        ~Guard() {
            m.mUpdating = false;
            m.sweep();
        }
    };
    mUpdating = true;
    Guard guard{*this};
    const size_t count = mEntries.size();
    for (size_t i = 0; i < count; ++i) {
        if (mEntries[i].dead) {
            continue;
        }
        std::shared_ptr<ActionTarget> target = mEntries[i].target.lock();
        if (!target) {
            kill(mEntries[i], nullptr);
            continue;
        }
        // The vector may grow while the action runs; the action and its flag do not move.
        Action* action = mEntries[i].action.get();
        const bool& stopped = *mEntries[i].stopped;
        action->step(ActionRun{*target, stopped}, dt);
        if (action->done() && !mEntries[i].dead) {
            kill(mEntries[i], target.get());
        }
    }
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
    if (!mUpdating) {
        sweep();
    }
}

} // namespace engine
