#pragma once
#include <string>

#include "core/common/EventName.h"

// A line for the chat's system channel.
struct ChatFakeMsgRecord {
    int channel = 0;
    std::string msg;
};

// The web requests' events.
namespace Event {

// Heard by the chat, which shows the text as a line of the channel.
inline constexpr EventName<ChatFakeMsgRecord> CHAT_FAKE_MSG{"CHAT_FAKE_MSG"};

} // namespace Event
