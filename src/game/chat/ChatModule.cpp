#include <memory>

#include "core/global/FeatureRegistry.h"
#include "game/chat/ChatController.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/model/LinkHelp.h"
#include "game/chat/ChatLinkActions.h"

void registerChat(FeatureRegistry& r) {
    r.model<ChatManager>();
    r.controller<ChatController>();
    r.protocol("ChatProtocol");
    LinkHandlers& links = r.publish(std::make_unique<LinkHandlers>());
    enterChatLinkActions(links);
}
