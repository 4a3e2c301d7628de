#include "engine/actions/ActionTarget.h"

#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/actions/ActionManager.h"

namespace engine {

namespace {

// The cells are never freed, so a check can read one after its target is gone; a freed cell
// goes to a later target with a new serial.
class AliveCells {
public:
    std::atomic<uint64_t>* take(uint64_t& serial) {
        std::lock_guard<std::mutex> lock(mMutex);
        serial = mNextSerial++;
        if (mFree.empty()) {
            if (mUsed == kChunk) {
                mChunks.push_back(std::make_unique<std::atomic<uint64_t>[]>(kChunk));
                mUsed = 0;
            }
            mFree.push_back(&mChunks.back()[mUsed++]);
        }
        std::atomic<uint64_t>* cell = mFree.back();
        mFree.pop_back();
        cell->store(serial, std::memory_order_relaxed);
        return cell;
    }
    void give(std::atomic<uint64_t>* cell) {
        cell->store(0, std::memory_order_relaxed);
        std::lock_guard<std::mutex> lock(mMutex);
        mFree.push_back(cell);
    }

private:
    static constexpr size_t kChunk = 1024;
    std::mutex mMutex;
    std::vector<std::unique_ptr<std::atomic<uint64_t>[]>> mChunks;
    size_t mUsed = kChunk;
    std::vector<std::atomic<uint64_t>*> mFree;
    uint64_t mNextSerial = 1;
};

// Never destroyed: targets with static storage may go after any other static.
AliveCells& aliveCells() {
    static AliveCells* cells = new AliveCells;
    return *cells;
}

} // namespace

ActionTarget::ActionTarget() { mAliveCell = aliveCells().take(mSerial); }

ActionTarget::ActionTarget(const ActionTarget&) : std::enable_shared_from_this<ActionTarget>() {
    mAliveCell = aliveCells().take(mSerial);
}

ActionTarget::~ActionTarget() { aliveCells().give(mAliveCell); }

std::unique_ptr<IntervalAction> ActionTarget::createFade(double, double) { return nullptr; }

ActionId ActionTarget::runAction(std::unique_ptr<Action> action) {
    if (!mActionManager) {
        throw std::logic_error("runAction on an object outside every engine tree");
    }
    return mActionManager->run(*this, std::move(action));
}

void ActionTarget::stopAllActions() {
    if (mActionManager) {
        mActionManager->stopAll(*this);
    }
}

bool ActionTarget::stopAction(ActionId id) { return mActionManager && mActionManager->stop(id); }

} // namespace engine
