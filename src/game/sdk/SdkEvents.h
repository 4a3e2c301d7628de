#pragma once
#include <cstdint>
#include <string>

#include "core/common/EventName.h"

// The phone bridges' events: host notifications turned into global events.

// The network type the account SDK reported (above 0).
struct NetWorkTypeRecord {
    int64_t networkType = 0;
};

// A finished recording, converted and ready for upload.
struct ChatVoiceAnnouncement {
    std::string msg;      // the recognised text
    std::string filePath; // the OGG file
    std::string id;       // the file id the recogniser reported
    int64_t time = 0;     // epoch seconds of the engine clock at the conversion
    int64_t length = 0;   // seconds
    std::string sign;     // the destination tag of the recording
};

namespace Event {

inline constexpr EventName<> PHONE_BRIGHTNESS_CHANGE{"PHONE_BRIGHTNESS_CHANGE"};
// True when the soft keyboard came up.
inline constexpr EventName<bool> PHONE_KEYBORAD_CHANGE{"PHONE_KEYBORAD_CHANGE"};
// The account SDK asks for the busy indicator to be shown or hidden.
inline constexpr EventName<> SDK_LOGIN_OPEN_CHRYSANTHEMUM{"SDK_LOGIN_OPEN_CHRYSANTHEMUM"};
inline constexpr EventName<> SDK_LOGIN_CLOSE_CHRYSANTHEMUM{"SDK_LOGIN_CLOSE_CHRYSANTHEMUM"};
inline constexpr EventName<NetWorkTypeRecord> NetWorkTypeChange{"NetWorkTypeChange"};
// The account SDK's login succeeded and its authorisation is in the SDK record: the login
// feature goes on with the account backend's login.
inline constexpr EventName<> SDK_LOGIN_SUCCESS{"SDK_LOGIN_SUCCESS"};
// The account SDK switched or logged the account out: the login feature goes back to login.
inline constexpr EventName<> SDK_BACK_TO_LOGIN{"SDK_BACK_TO_LOGIN"};

// The chat's voice messages: a recording converted, and a voice file (its name, the file id
// followed by ".ogg") uploaded or present in the voice folder.
inline constexpr EventName<ChatVoiceAnnouncement> CHAT_VOICE_TRANSLATE_SUCCESS{"CHAT_VOICE_TRANSLATE_SUCCESS"};
inline constexpr EventName<std::string> CHAT_VOICE_UPLOAD_SUCCESS{"CHAT_VOICE_UPLOAD_SUCCESS"};
inline constexpr EventName<std::string> CHAT_VOICE_DOWN_LOAD_SUCCESS{"CHAT_VOICE_DOWN_LOAD_SUCCESS"};

} // namespace Event
