#pragma once
#include <cstdint>
#include <string>

// The envelope images, by envelope type 1 to 4 (or state, for the tab's lettering).
namespace RedPocketImages {

inline std::string namePlate(int64_t type) { return "camp.redpacketbigname" + std::to_string(type) + ".png"; }
inline std::string body(int64_t type) { return "unpack/camp.redpacketbg" + std::to_string(type) + ".png"; }
inline std::string bigFont(int64_t type) { return "camp.redpacketbigfont" + std::to_string(type) + ".png"; }
// State 0 is an unposted envelope.
inline std::string lettering(int64_t state) { return "camp.redpacketfont" + std::to_string(state) + ".png"; }
inline std::string openedBackground(int64_t type) {
    return type == 4 ? "unpack/camp.redgoldbg.png" : "unpack/camp.redbg.png";
}
inline constexpr const char* kDiamondIcon = "common2.Icon_11.png";

} // namespace RedPocketImages
