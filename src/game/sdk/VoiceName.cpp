/*
 * Vets a voice file's name by length, dot placement and an ASCII allow-list.
 */
#include "game/sdk/VoiceName.h"

#include <algorithm>

namespace WebUtil {

bool isValidVoiceName(std::string_view name) {
    // The empty test comes first because front() on an empty view is undefined.
    if (name.empty() || name.size() > 128 || name.front() == '.' || name.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

} // namespace WebUtil
