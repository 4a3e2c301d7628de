/*
 * Passes a dump to the voice upload call and, when the answer comes, builds one text that goes to
 * the log, the message display and the chat alike.
 */
#include "game/chat/DebugDumpUpload.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/chat/ChatEvents.h"
#include "game/message/Message.h"
#include "game/web/WebUtil.h"

void uploadDebugDump(const std::string& path, const std::string& fileName, const std::string& kind) {
    WebUtil::uploadVoice(
        path,
        [kind](bool ok, const std::string& url, const std::string&) {
            // The context is looked up when the callback runs; the lambda holds nothing but its
            // own copy of `kind`.
            AppContext& ctx = AppContext::current();
            std::string text = "上传" + kind + "信息文件: 结果:【" + (ok ? "true" : "false") + "】 url:" + url;
            log_error(text);
            ctx.modules().get<Message>().show(text);
            ChatFakeMsg line;
            // The number of `ChatConsts::Channels::System`.
            line.channel = 6;
            line.msg = text;
            ctx.globalEvents().dispatchEvent(Event::CHAT_FAKE_MSG, line);
        },
        fileName);
}
