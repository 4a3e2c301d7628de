#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {
class PacketReader;
}

// The frame decoder's fuzz case, shared by the libFuzzer target and the garbage test.
namespace framefuzz {

// Adds the templates of every packet of the client's protocol files.
void addClientTemplates(engine::PacketReader& reader);

struct Outcome {
    int packets = 0;
    bool bad = false;
};

// Cuts the input into chunks whose sizes come from its first bytes, feeds them to a fresh
// stream of the reader and decodes every packet, stopping at the first bad frame as the
// connection does. Nothing of one input is kept for the next.
Outcome runOneInput(engine::PacketReader& reader, const uint8_t* data, size_t size);

} // namespace framefuzz
