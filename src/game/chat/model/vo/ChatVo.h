#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/chat/model/vo/ChatParam.h"

// One chat message: a channel message, a system notice, a loudspeaker message, a private
// message or the greeting of a new friend. The chat model fills it once and owns it; readers
// get it as const, and its two marks change only through the model.
class ChatVo {
public:
    int channel = 0;
    bool isVoice = false;
    // As received: face codes and "{0}", "{1}", ... for the parameters.
    std::string content;
    // 0 for a system notice; `SAY_HELLO_ID` for the greeting.
    int64_t playerId = 0;
    std::string playerName;
    std::string playerCareer;
    int64_t playerLv = 0;
    int playerSex = 0;
    int64_t playerHeadId = 0;
    // The receiver of a private message; the new friend for the greeting.
    int64_t targetId = 0;
    int bubbleId = 0;
    // Epoch seconds.
    int64_t sendTime = 0;
    // 0 for none.
    int64_t campKnighthood = 0;
    int64_t camp = 0;
    // A voice message not yet played.
    bool isUnread = true;
    // Where a system notice shows (`ChatLocation`).
    int location = 0;
    ChatParamList params;
    // The private chat tab has shown it.
    bool wasShow = false;

    // The rich text to show, rendered on first use and kept: a record does not change once
    // stored. The HUD form (isMain) draws item links in label colours and icons smaller.
    const std::string& getContent(bool isMain) const;
    // Rendered as a system message: on System, or without a sender.
    bool isSystemMessage() const;

private:
    mutable std::optional<std::string> mRendered[2];
};
