#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionTarget.h"

namespace engine {

// Runs every action of every target, advanced once per frame by the frame time.
// An action started during an update begins in the next update. Stopping never frees an
// action while it is being stepped: stopped entries are swept after the loop.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // The target must be held by a shared_ptr.
    ActionId run(ActionTarget& target, std::unique_ptr<Action> action);
    // Stops every action the target runs now, without callbacks; later ones are untouched.
    void stopAll(ActionTarget& target);
    bool stop(ActionId id);
    size_t runningCount(const ActionTarget& target) const { return target.mRunningActions; }
    // Entries that still run (stopped ones awaiting the sweep do not count).
    size_t size() const { return mEntries.size() - mDeadCount; }

    void update(double dt);
    void clear();

private:
    struct Entry {
        std::weak_ptr<ActionTarget> target;
        const ActionTarget* key;
        std::unique_ptr<Action> action;
        ActionId id;
        bool dead = false;
        // Set from inside the action's own step when it is stopped there.
        std::unique_ptr<bool> stopped;
    };
    void kill(Entry& e, ActionTarget* alive);
    void sweep();

    std::vector<Entry> mEntries;
    size_t mDeadCount = 0;
    ActionId mNextId = 1;
    bool mUpdating = false;
};

} // namespace engine
