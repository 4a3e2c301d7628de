#include "core/global/FeatureRegistry.h"
#include "game/friend/FriendController.h"
#include "game/friend/model/FriendManager.h"
#include "game/friend/view/FriendAddView.h"
#include "game/friend/view/tab/FriendMailTab.h"

void registerFriend(FeatureRegistry& r) {
    r.model<FriendManager>();
    r.controller<FriendController>();
    r.protocol("FriendProtocol");
    r.view<FriendAddView>(UIRow::of("game/friend/view/FriendAddView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<FriendMailTab>(UIRow::of("game/friend/view/tab/FriendMailTab", UIDefine::TAB, std::nullopt));
}
