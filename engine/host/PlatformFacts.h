#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What the process-information service answers about the machine.
struct PlatformFacts {
    std::string name = "Windows"; // the emulated platform's name
    int physicalCPUs = 0;
    int logicalCPUs = 0;
    uint64_t totalMemory = 0; // bytes; 0 when unknown
    std::string account = "(?)";
    std::string host = "(?)";
    std::string osVersion = "(?)";
};

// Fills everything but the name from the real machine.
PlatformFacts detectHost();

} // namespace engine
