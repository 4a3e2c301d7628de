/*
 * Shows the text through the Message module and quietly drops it when none is found.
 */
#include "game/debugTools/view/DebugViewUtil.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/message/Message.h"

void DebugViewUtil::toast(AppContext& ctx, const std::string& text) {
    if (Message* m = ctx.modules().find<Message>()) {
        m->show(text);
    }
}
