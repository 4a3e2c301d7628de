#include <memory>

#include "core/global/FeatureRegistry.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/chat/ChatController.h"
#include "game/chat/DebugDumpUpload.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/model/LinkHelp.h"
#include "game/chat/ChatLinkActions.h"
#include "game/chat/view/ChatFaceView.h"
#include "game/chat/view/ChatLabaView.h"
#include "game/chat/view/ChatView.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerChat(FeatureRegistry& r) {
    r.model<ChatManager>();
    r.controller<ChatController>();
    r.protocol("ChatProtocol");
    r.view<ChatView>(UIRow::of("game/chat/view/ChatView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<ChatFaceView>(UIRow::of("game/chat/view/ChatFaceView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<ChatLabaView>(UIRow::of("game/chat/view/ChatLabaView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    LinkHandlers& links = r.publish(std::make_unique<LinkHandlers>());
    enterChatLinkActions(links);
    // The result of a debug dump's upload is told to the system channel.
    r.hooks().uploadDebugDump = &uploadDebugDump;
    // The link of its function id.
    r.modules().get<OpenLinkUtil>().route(ModuleOpenConst::FunctionId::Chat,
                                          [](OpenLinkUtil& self, const OpenLinkUtil::Call&) -> std::optional<bool> {
                                              self.ctx().globalEvents().dispatchEvent(Event::OPEN_CHAT_VIEW,
                                                                                      OpenChatArgs{});
                                              return true;
                                          });
}
