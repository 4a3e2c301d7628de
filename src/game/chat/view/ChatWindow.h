#pragma once
#include "game/chat/ChatEvents.h"

// What the chat controller asks of the chat window beyond a view's own calls: a link put into
// its input, and the tutorial step on its face button.
class ChatWindow {
public:
    virtual ~ChatWindow() = default;
    virtual void addLink(int type, const ShareData& data) = 0;
    virtual void checkGuide() = 0;
};
