#include "game/friend/model/FriendManager.h"

#include "game/scene/vo/PlayerLivethingVo.h"

void FriendManager::setFriendData(std::shared_ptr<PlayerLivethingVo> record) {
    if (record) {
        mFriends[record->getID()] = std::move(record);
        dispatchEvent(LocalEvent::FRIEND_LIST_CHANGE);
    }
}

void FriendManager::setApplyList(std::vector<std::shared_ptr<PlayerLivethingVo>> list) {
    mApplyList = std::move(list);
    dispatchEvent(LocalEvent::APPLY_LIST_CHANGE);
}

std::shared_ptr<PlayerLivethingVo> FriendManager::getFriendDataById(int64_t playerId) const {
    auto it = mFriends.find(playerId);
    return it == mFriends.end() ? nullptr : it->second;
}

void FriendManager::setBlack(int64_t playerId, bool black) {
    if (black) {
        mBlack.insert(playerId);
    } else {
        mBlack.erase(playerId);
    }
}
