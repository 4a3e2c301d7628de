/*
 * Keeps repeating tasks by key and runs the due ones in two passes, with a generation number to
 * notice tasks changed in between.
 */
#include "engine/app/Scheduler.h"

#include <vector>

namespace engine {

void Scheduler::schedule(const std::string& key, double intervalSec, Task task, int64_t nowMicros) {
    int64_t interval = intervalSec > 0 ? static_cast<int64_t>(intervalSec * 1e6) : 0;
    mTasks[key] = Entry{interval, nowMicros + interval, std::move(task), ++mGeneration};
}

void Scheduler::unschedule(const std::string& key) { mTasks.erase(key); }

void Scheduler::clear() { mTasks.clear(); }

void Scheduler::tick(int64_t nowMicros) {
    // Collect first: a task may schedule or unschedule others.
    std::vector<std::pair<std::string, uint64_t>> due;
    for (auto& [key, e] : mTasks) {
        if (e.dueMicros <= nowMicros) {
            due.emplace_back(key, e.generation);
        }
    }
    for (auto& [key, generation] : due) {
        auto it = mTasks.find(key);
        // An earlier task in this pass may have removed or replaced this one; a replacement waits
        // for a later tick.
        if (it == mTasks.end() || it->second.generation != generation) {
            continue;
        }
        // Counts from now, so a 1 s task that is 5 s late runs once. Setting it before the call
        // keeps a reschedule made by the task itself.
        it->second.dueMicros = nowMicros + it->second.intervalMicros;
        Task task = it->second.task; // the task may unschedule itself
        task();
    }
}

} // namespace engine
