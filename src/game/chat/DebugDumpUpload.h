#pragma once
#include <string>

// A debug dump goes to the voice-file server under its own name, without time or sign; the
// result is logged, shown and told to the chat's system channel. The chat installs it as the
// core's dump uploader (`CoreHooks::uploadDebugDump`).
void uploadDebugDump(const std::string& path, const std::string& fileName, const std::string& kind);
