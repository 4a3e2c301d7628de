#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionTarget.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveAction.h"
#include "engine/actions/RotateAction.h"
#include "engine/actions/ScaleTo.h"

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
    // Entries lie side by side. An action of a kind known here is held in its entry and
    // stepped without a virtual call; any other is its own object, which never moves.
    using Known = std::variant<std::monostate, MoveAction, RotateAction, ScaleTo, FadeTo>;
    // The target's class where it is exactly one whose setters a step may call directly.
    enum class TargetClass : uint8_t { Any, Node, Widget };
    struct Entry {
        std::weak_ptr<ActionTarget> target;
        ActionTarget* key;
        // The target's cell and serial: it lives while they match.
        const std::atomic<uint64_t>* alive;
        uint64_t serial;
        ActionId id;
        TargetClass targetClass;
        bool dead = false;
        std::unique_ptr<Action> action; // when `known` holds none
        Known known;
        Action& get() {
            return action ? *action
                          : *std::visit(
                                [](auto& a) -> Action* {
                                    if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) {
                                        return nullptr;
                                    } else {
                                        return &a;
                                    }
                                },
                                known);
        }
    };
    void kill(Entry& e, ActionTarget* alive);
    // Steps the action held in the entry; answers whether it is done.
    template <class T>
    bool stepKnown(Entry& e, double dt);
    void sweep();

    std::vector<Entry> mEntries;
    size_t mDeadCount = 0;
    ActionId mNextId = 1;
    bool mUpdating = false;
};

} // namespace engine
