#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One chat message. Its text holds placeholders "{1}", "{2}" ... for its parameters.
class ChatVo {
public:
    int64_t channel = 0;
    // Where a system message is shown (`ChatLocation`); none for a player's message.
    std::optional<int64_t> location;
    // 0 for a system message.
    int64_t playerId = 0;
    std::string playerName;
    int64_t camp = 0;
    // Epoch seconds.
    int64_t sendTime = 0;
    std::string content;
    std::vector<std::string> params;

    // The text with every placeholder replaced by its parameter; the HUD form shows each
    // parameter as its plain text.
    std::string getContent(bool hud) const;
};
