#pragma once
#include <string_view>

#include "game/message/Message.h"

// The demon-devour experience texts of the heart-demon boss: toasts in every respect, with a
// queue of their own and their own window, "DemonsMessageView".
class DemonsMessage : public Message {
public:
    static constexpr std::string_view kModuleName = "DemonsMessage";
    explicit DemonsMessage(AppContext& ctx) : Message(ctx) {}

protected:
    void initMessageView() override;
};
