#include "core/common/Lifetime.h"

#include <atomic>

namespace {
// Serials only name owners in debug records; their values carry no behaviour.
std::atomic<uint64_t> gNextSerial{1};

std::shared_ptr<const uint64_t> newToken() {
    return std::make_shared<const uint64_t>(gNextSerial.fetch_add(1, std::memory_order_relaxed));
}
} // namespace

Lifetime::Lifetime() : mToken(newToken()) {}

Lifetime::Lifetime(const Lifetime&) : mToken(newToken()) {}
