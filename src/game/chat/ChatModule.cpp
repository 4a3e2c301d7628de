/*
 * Plugs the chat into the application: it fills the tip hooks, registers the model, controller,
 * protocol and windows, publishes the table of link handlers, and routes the chat's function id.
 * Most of what it installs are callbacks that run later, on a player's action, and they look up
 * the application context or the open window at that moment.
 */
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
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipHooks.h"
#include "game/tip/model/vo/RoleMenuTipsVo.h"

void registerChat(FeatureRegistry& r) {
    // What the tips offer through the chat: an item's link from the open picker, and blocking a
    // player from the player menu.
    TipHooks& tips = TipHooks::of(r.modules());
    // With the picker closed the cast yields null and the item is dropped; the picker is not
    // opened for it.
    tips.showInChat = [](const std::shared_ptr<const PropsVo>& item) {
        if (auto* face = dynamic_cast<ChatFaceView*>(AppContext::current().game().ui().getOpenedUI(
                ChatFaceView::kModuleName))) {
            face->reportProps(item);
        }
    };
    // The menu only raises the global event; ChatController does the blocking, so the tips need no
    // knowledge of it.
    tips.roleMenuActions[RoleMenuTipsConst::Action::Black] = [](const RoleMenuTipsVo& vo) {
        AppContext::current().globalEvents().dispatchEvent(Event::CHAT_BLOCK_PLAYER, vo.playerId);
    };
    r.model<ChatManager>();
    r.controller<ChatController>();
    r.protocol("ChatProtocol");
    // The chat window sits in the main layer, the picker and loudspeaker windows in the frame
    // layer; of the three only the loudspeaker window is modal.
    r.view<ChatView>(UIRow::of("game/chat/view/ChatView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<ChatFaceView>(UIRow::of("game/chat/view/ChatFaceView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<ChatLabaView>(UIRow::of("game/chat/view/ChatLabaView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // Ownership passes to the registry, and the returned reference is used to fill the published
    // table in place.
    LinkHandlers& links = r.publish(std::make_unique<LinkHandlers>());
    enterChatLinkActions(links);
    // The result of a debug dump's upload is told to the system channel.
    r.hooks().uploadDebugDump = &uploadDebugDump;
    // The link of its function id.
    r.modules().get<OpenLinkUtil>().route(ModuleOpenConst::FunctionId::Chat,
                                          [](OpenLinkUtil& self, const OpenLinkUtil::Call&) -> std::optional<bool> {
                                              // Empty arguments name neither a channel nor a link,
                                              // and the call's own params are ignored.
                                              self.ctx().globalEvents().dispatchEvent(Event::OPEN_CHAT_VIEW,
                                                                                      OpenChatArgs{});
                                              return true;
                                          });
}
