/*
 * Registers the friend feature and connects it to the player menu, the chat and the camp feature.
 * Those features reach it through hooks and global events, so they need not know its classes. The
 * hook lambdas look `FriendManager` up at each call instead of keeping a pointer from
 * registration.
 */
#include <memory>

#include "core/global/FeatureRegistry.h"
#include "game/camp/CampFriendHooks.h"
#include "game/chat/ChatHooks.h"
#include "game/chat/view/ChatView.h"
#include "game/friend/FriendController.h"
#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/friend/FriendEvents.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipHooks.h"
#include "game/tip/model/vo/RoleMenuTipsVo.h"
#include "game/friend/model/FriendManager.h"
#include "game/friend/view/FriendAddView.h"
#include "game/friend/view/FriendView.h"
#include "game/friend/view/tab/FriendChatTab.h"
#include "game/friend/view/tab/FriendMailTab.h"

void registerFriend(FeatureRegistry& r) {
    // The player menu's friend request.
    TipHooks::of(r.modules()).roleMenuActions[RoleMenuTipsConst::Action::AddFriend] = [](const RoleMenuTipsVo& vo) {
        // Only raises the event; `FriendController` hears it and makes the request.
        AppContext::current().globalEvents().dispatchEvent(Event::ADD_FRIEND, vo.playerId);
    };
    r.model<FriendManager>();
    r.controller<FriendController>();
    r.protocol("FriendProtocol");
    r.view<FriendAddView>(UIRow::of("game/friend/view/FriendAddView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<FriendView>(UIRow::of("game/friend/view/FriendView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    // Tab rows carry no UI order, unlike the two windows above.
    r.view<FriendChatTab>(UIRow::of("game/friend/view/tab/FriendChatTab", UIDefine::TAB, std::nullopt));
    r.view<FriendMailTab>(UIRow::of("game/friend/view/tab/FriendMailTab", UIDefine::TAB, std::nullopt));
    // The chat sits below the friend lists and asks them through its hooks.
    ModulesDefine& modules = r.modules();
    auto chat = std::make_unique<ChatHooks>();
    // The lambda keeps a reference to `modules`, which must outlive the published hooks.
    chat->friendRecord = [&modules](int64_t playerId) -> std::shared_ptr<PlayerLivethingVo> {
        // Null means either that the player is no friend or that there is no friend manager.
        const FriendManager* friends = modules.find<FriendManager>();
        return friends ? friends->getFriendDataById(playerId) : nullptr;
    };
    chat->isBlackListed = [&modules](int64_t playerId) {
        const FriendManager* friends = modules.find<FriendManager>();
        return friends && friends->checkWasBlack(playerId);
    };
    chat->hearBlackList = [&modules](ChatView& view, bool hear) {
        FriendManager& friends = modules.get<FriendManager>();
        if (hear) {
            // This is the manager's own event, raised when a server update adds a black-list
            // entry, not the global event of the same name that asks for it. `setBlack` raises
            // nothing, so the view does not hear of its changes.
            friends.addEventListener<&ChatView::onBlockPlayer>(FriendManager::LocalEvent::BLACK_PLAYER, &view);
        } else {
            // Event, method and view must match those given when adding, or the listener is not
            // found.
            friends.removeEventListener<&ChatView::onBlockPlayer>(FriendManager::LocalEvent::BLACK_PLAYER, &view);
        }
    };
    // The hooks must be filled before this point, since the move leaves `chat` empty.
    r.publish(std::move(chat));
    // The faction assist's thank window asks the same lists.
    auto camp = std::make_unique<CampFriendHooks>();
    camp->isFriend = [&modules](int64_t playerId) {
        const FriendManager* friends = modules.find<FriendManager>();
        return friends && friends->checkIsFriend(playerId);
    };
    camp->addFriend = [](int64_t playerId) {
        AppContext::current().globalEvents().dispatchEvent(Event::ADD_FRIEND, playerId);
    };
    r.publish(std::move(camp));
}
