#pragma once
#include <cstdint>
#include <string>

// Writes small PNG files for the picture-size tests: the signature, an IHDR chunk with the
// size and a real checksum, and an empty IEND chunk (no image data is read headless).
namespace pngfile {

std::string png(uint32_t width, uint32_t height);

} // namespace pngfile
