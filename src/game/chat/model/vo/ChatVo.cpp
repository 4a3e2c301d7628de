#include "game/chat/model/vo/ChatVo.h"

#include "core/utils/HtmlUtil.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/LinkHelp.h"

bool ChatVo::isSystemMessage() const { return channel == ChatConsts::Channels::System || playerId == 0; }

const std::string& ChatVo::getContent(bool isMain) const {
    std::optional<std::string>& slot = mRendered[isMain ? 1 : 0];
    if (!slot) {
        // A player's text shows as typed; a notice keeps the markup the server wrote.
        const std::string text = playerId != 0 ? HtmlUtil::escape(content) : content;
        slot = LinkHelp::parseParam(text, params ? *params : std::vector<ChatParam>{}, isSystemMessage(), isMain);
    }
    return *slot;
}
