#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The chat constants.
namespace ChatConsts {

// Recent messages kept per channel for the HUD.
inline constexpr size_t MAIN_SHOW_MAX_NUM = 20;

namespace Channels {
inline constexpr int64_t World = 1;
inline constexpr int64_t Near = 2;
inline constexpr int64_t Team = 3;
inline constexpr int64_t Camp = 4;
inline constexpr int64_t Laba = 5;
inline constexpr int64_t System = 6;
inline constexpr int64_t Private = 7;
inline constexpr int64_t Recruit = 8;
inline constexpr int64_t Room = 9;
inline constexpr int64_t All = 996;
} // namespace Channels

// Where a system message is shown.
namespace ChatLocation {
inline constexpr int64_t ChatBox = 1;
inline constexpr int64_t SystemBox = 2;
inline constexpr int64_t AllBox = 3;
inline constexpr int64_t CenterDown = 4;
} // namespace ChatLocation

// The channels of the chat window's tabs, in order.
inline constexpr std::array<int64_t, 6> getViewShowList() {
    return {Channels::All, Channels::World, Channels::Camp, Channels::Team, Channels::Near, Channels::System};
}

// The language-table id of a channel's name; 0 for a channel without one.
inline constexpr int64_t getChannelNameId(int64_t channel) {
    switch (channel) {
    case Channels::All: return 60045;
    case Channels::System: return 60046;
    case Channels::World: return 60047;
    case Channels::Near: return 60048;
    case Channels::Camp: return 60049;
    case Channels::Team: return 60050;
    case Channels::Laba: return 60051;
    case Channels::Recruit: return 60052;
    case Channels::Room: return 60053;
    default: return 0;
    }
}

} // namespace ChatConsts
