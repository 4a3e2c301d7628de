#include "core/global/FeatureRegistry.h"
#include "game/friend/FriendController.h"
#include "game/friend/model/FriendManager.h"

void registerFriend(FeatureRegistry& r) {
    r.model<FriendManager>();
    r.controller<FriendController>();
    r.protocol("FriendProtocol");
}
