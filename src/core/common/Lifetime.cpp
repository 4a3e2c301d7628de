#include "core/common/Lifetime.h"

#include "engine/app/AliveCells.h"

namespace {

// A token reads its owner's cell (see AliveCells); serials only name owners in debug
// records. Never destroyed: owners with static storage may go after any other static.
engine::AliveCells& pool() {
    static engine::AliveCells* p = new engine::AliveCells;
    return *p;
}

} // namespace

const std::atomic<uint64_t> LifetimeToken::kNoOwner{~uint64_t(0)};

Lifetime::Lifetime() { mCell = pool().take(mSerial); }

Lifetime::Lifetime(const Lifetime&) { mCell = pool().take(mSerial); }

Lifetime::~Lifetime() { pool().give(mCell); }
