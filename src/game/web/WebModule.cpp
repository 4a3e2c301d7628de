#include <memory>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/FeatureRegistry.h"
#include "core/global/GlobalEventSet.h"
#include "core/utils/LogUtil.h"
#include "game/chat/ChatEvents.h"
#include "game/message/Message.h"
#include "game/web/WebLifetime.h"
#include "game/web/WebUtil.h"

namespace {

// A dump goes to the voice-file server under its own name, without time or sign; the result
// is logged, shown and told to the chat's system channel.
void uploadDebugDump(const std::string& path, const std::string& fileName, const std::string& kind) {
    WebUtil::uploadVoice(
        path,
        [kind](bool ok, const std::string& url, const std::string&) {
            AppContext& ctx = AppContext::current();
            std::string text = "上传" + kind + "信息文件: 结果:【" + (ok ? "true" : "false") + "】 url:" + url;
            log_error(text);
            ctx.modules().get<Message>().show(text);
            ChatFakeMsg line;
            line.channel = 6;
            line.msg = text;
            ctx.globalEvents().dispatchEvent(Event::CHAT_FAKE_MSG, line);
        },
        fileName);
}

} // namespace

void registerWeb(FeatureRegistry& r) {
    r.publish(std::make_unique<WebLifetime>());
    r.ctx().errors().setReportSink([](const std::string& report) { WebUtil::sendScriptErrorRequest(report); });
    r.hooks().uploadDebugDump = &uploadDebugDump;
}
