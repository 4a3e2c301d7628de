#include "core/common/Lifetime.h"

#include <memory>
#include <mutex>
#include <vector>

namespace {

// Cells are never freed, so a token can read its cell however long it outlives the owner;
// a cell is reused by a later owner, whose serial differs. There are as many cells as owners
// ever lived at once.
class CellPool {
public:
    std::atomic<uint64_t>* take(uint64_t& serial) {
        std::lock_guard<std::mutex> lock(mMutex);
        serial = mNextSerial++;
        if (mFree.empty()) {
            if (mUsedInChunk == kChunk) {
                mChunks.push_back(std::make_unique<std::atomic<uint64_t>[]>(kChunk));
                mUsedInChunk = 0;
            }
            mFree.push_back(&mChunks.back()[mUsedInChunk++]);
        }
        std::atomic<uint64_t>* cell = mFree.back();
        mFree.pop_back();
        cell->store(serial, std::memory_order_relaxed);
        return cell;
    }

    void give(std::atomic<uint64_t>* cell) {
        // 0 is no serial: every token of the cell has expired from here on.
        cell->store(0, std::memory_order_relaxed);
        std::lock_guard<std::mutex> lock(mMutex);
        mFree.push_back(cell);
    }

private:
    static constexpr size_t kChunk = 1024;
    std::mutex mMutex;
    std::vector<std::unique_ptr<std::atomic<uint64_t>[]>> mChunks;
    size_t mUsedInChunk = kChunk;
    std::vector<std::atomic<uint64_t>*> mFree;
    // Serials only name owners in debug records; their values carry no behaviour.
    uint64_t mNextSerial = 1;
};

// Never destroyed: owners with static storage may go after any other static.
CellPool& pool() {
    static CellPool* p = new CellPool;
    return *p;
}

} // namespace

const std::atomic<uint64_t> LifetimeToken::kNoOwner{~uint64_t(0)};

Lifetime::Lifetime() { mCell = pool().take(mSerial); }

Lifetime::Lifetime(const Lifetime&) { mCell = pool().take(mSerial); }

Lifetime::~Lifetime() { pool().give(mCell); }
