#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine {

// Keyed repeating tasks run by the frame driver after the frame callback.
class Scheduler {
public:
    using Task = std::function<void()>;

    // Replaces any task under the same key. The first run is one interval from now.
    void schedule(const std::string& key, double intervalSec, Task task, int64_t nowMicros);
    void unschedule(const std::string& key);
    void clear();
    bool has(const std::string& key) const { return mTasks.count(key) != 0; }
    size_t size() const { return mTasks.size(); }

    // Runs each due task at most once.
    void tick(int64_t nowMicros);

private:
    struct Entry {
        int64_t intervalMicros;
        int64_t dueMicros;
        Task task;
        uint64_t generation;
    };
    std::map<std::string, Entry> mTasks;
    uint64_t mGeneration = 0;
};

} // namespace engine
