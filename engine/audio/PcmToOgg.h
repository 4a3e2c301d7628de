#pragma once
#include <string>

namespace engine {

// The sample format of the recordings handed to `pcmToOgg`: raw 16-bit little-endian mono.
inline constexpr int kPcmSampleRate = 16000;

// Encodes a raw PCM recording as an Ogg Vorbis file. `samplesPerBlock` is how many samples
// go to the encoder at a time; `quality` is the VBR quality on the encoder's scale (-0.1 to
// 1.0). The file is written beside the target and moved into place, so the target is never a
// partial file. Answers false, leaving no file, when the input cannot be read or holds no
// sample, a value is out of range or the output cannot be written.
bool pcmToOgg(const std::string& pcmPath, const std::string& oggPath, int samplesPerBlock, double quality);

} // namespace engine
