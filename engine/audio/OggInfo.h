#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The CRC of Ogg pages: polynomial 0x04C11DB7, no reflection, initial value 0.
uint32_t oggCrc(const unsigned char* data, size_t size, uint32_t crc = 0);

// The play length in seconds of a Vorbis or Opus stream in an Ogg file, from its headers
// alone: the last granule position of the first stream over its sample rate. Nothing when
// the file cannot be read or is not such a stream.
std::optional<double> readOggLength(const std::string& fullPath);

} // namespace engine
