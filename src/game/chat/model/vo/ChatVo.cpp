#include "game/chat/model/vo/ChatVo.h"

#include "core/utils/HtmlUtil.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/LinkHelp.h"

bool ChatVo::isSystemMessage() const { return channel == ChatConsts::Channels::System || playerId == 0; }

const std::string& ChatVo::getContent(bool isMain) const {
    std::optional<std::string>& slot = mRendered[isMain ? 1 : 0];
    if (!slot) {
        // A player's text shows as typed; a notice keeps the markup the server wrote.
        std::string escaped;
        std::string_view text = content;
        if (playerId != 0) {
            escaped = HtmlUtil::escape(content);
            text = escaped;
        }
        static const std::vector<ChatParam> none;
        slot = LinkHelp::parseParam(text, params ? *params : none, isSystemMessage(), isMain);
    }
    return *slot;
}
