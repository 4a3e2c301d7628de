#include "core/global/FeatureRegistry.h"
#include "game/friend/FriendController.h"
#include "game/friend/model/FriendManager.h"
#include "game/friend/view/FriendAddView.h"
#include "game/friend/view/FriendView.h"
#include "game/friend/view/tab/FriendChatTab.h"
#include "game/friend/view/tab/FriendMailTab.h"

void registerFriend(FeatureRegistry& r) {
    r.model<FriendManager>();
    r.controller<FriendController>();
    r.protocol("FriendProtocol");
    r.view<FriendAddView>(UIRow::of("game/friend/view/FriendAddView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<FriendView>(UIRow::of("game/friend/view/FriendView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    r.view<FriendChatTab>(UIRow::of("game/friend/view/tab/FriendChatTab", UIDefine::TAB, std::nullopt));
    r.view<FriendMailTab>(UIRow::of("game/friend/view/tab/FriendMailTab", UIDefine::TAB, std::nullopt));
}
