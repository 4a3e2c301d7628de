#include "game/chat/model/vo/ChatVo.h"

#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/LinkHelp.h"

bool ChatVo::isSystemMessage() const { return channel == ChatConsts::Channels::System || playerId == 0; }

const std::string& ChatVo::getContent(bool isMain) const {
    std::optional<std::string>& slot = mRendered[isMain ? 1 : 0];
    if (!slot) {
        // A player's text shows as typed; a notice keeps the markup the server wrote.
        static const std::vector<ChatParam> none;
        const std::vector<ChatParam>& list = params ? *params : none;
        slot = playerId != 0 ? LinkHelp::parsePlayerText(content, list, isSystemMessage(), isMain)
                             : LinkHelp::parseParam(content, list, isSystemMessage(), isMain);
    }
    return *slot;
}
