#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes small Ogg files for the sound tests: real page framing and checksums, a Vorbis or
// Opus identification header, and audio pages that only carry granule positions.
namespace oggfile {

// One Ogg page; `flags` 2 opens the stream, 4 ends it.
std::string page(unsigned char flags, uint64_t granule, uint32_t serial, uint32_t sequence, const std::string& body);

std::string vorbisIdHeader(uint32_t rate);
std::string opusIdHeader(uint16_t preSkip);

// A whole stream: the identification page, a comment page, then `audioPages` pages of
// `pageBytes` bytes each whose granules rise evenly to `lastGranule`.
std::string stream(const std::string& idHeader, uint64_t lastGranule, int audioPages = 3, size_t pageBytes = 64);

// A Vorbis file of that many seconds at 44100 Hz.
std::string vorbisSeconds(double seconds);

} // namespace oggfile
