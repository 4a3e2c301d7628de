#pragma once
#include <string_view>

// The voice files' names, which the recorder and the voice bridges check before the web
// requests carry them; part of the web gateway's names (`WebUtil`).
namespace WebUtil {

// 1 to 128 ASCII letters, digits, "_", "-" and ".", not starting with "." and without "..".
bool isValidVoiceName(std::string_view name);

} // namespace WebUtil
