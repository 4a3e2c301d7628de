#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Cells that tell whether their owner still lives: a cell holds its owner's serial while the
// owner lives and 0 after. Cells are never freed, so a check can read one however long it
// outlives the owner; a freed cell goes to a later owner with a new serial.
class AliveCells {
public:
    std::atomic<uint64_t>* take(uint64_t& serial);
    // 0 is no serial: every check of the cell fails from here on.
    void give(std::atomic<uint64_t>* cell);

private:
    static constexpr size_t kChunk = 1024;
    std::mutex mMutex;
    std::vector<std::unique_ptr<std::atomic<uint64_t>[]>> mChunks;
    size_t mUsedInChunk = kChunk;
    std::vector<std::atomic<uint64_t>*> mFree;
    uint64_t mNextSerial = 1;
};

} // namespace engine
