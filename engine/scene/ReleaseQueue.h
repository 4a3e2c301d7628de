#pragma once
#include <memory>
#include <vector>

namespace engine {

// Objects whose release waits for the end of an event or a frame: out of their tree at once,
// alive until the flush.
template <class T>
class ReleaseQueue {
public:
    void push(std::shared_ptr<T> object) {
        if (!object) {
            return;
        }
        object->removeFromParent();
        mPending.push_back(std::move(object));
    }
    // Letting go may free objects whose destructors ask for more releases: loop until none.
    void flush() {
        while (!mPending.empty()) {
            std::vector<std::shared_ptr<T>> gone;
            gone.swap(mPending);
        }
    }
    void clear() { mPending.clear(); }
    size_t size() const { return mPending.size(); }

private:
    std::vector<std::shared_ptr<T>> mPending;
};

} // namespace engine
