/*
 * Hands out atomic cells stamped with a fresh serial and takes them back zeroed, reusing returned
 * cells before carving new ones from chunks.
 */
#include "engine/app/AliveCells.h"

namespace engine {

std::atomic<uint64_t>* AliveCells::take(uint64_t& serial) {
    std::lock_guard<std::mutex> lock(mMutex);
    serial = mNextSerial++;
    if (mFree.empty()) {
        if (mUsedInChunk == kChunk) {
            // Adding a chunk leaves the earlier arrays in place, so cell pointers already handed
            // out stay valid.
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

void AliveCells::give(std::atomic<uint64_t>* cell) {
    cell->store(0, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(mMutex);
    mFree.push_back(cell);
}

} // namespace engine
