// libFuzzer target for the frame decoder and the packet templates.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/net/PacketReader.h"
#include "support/FrameFuzz.h"

namespace {
std::unique_ptr<engine::PacketReader> gReader;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gReader = std::make_unique<engine::PacketReader>();
    framefuzz::addClientTemplates(*gReader);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    framefuzz::runOneInput(*gReader, data, size);
    return 0;
}
