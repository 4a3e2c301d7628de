#include "game/friend/model/FriendManager.h"

#include "game/scene/vo/PlayerLivethingVo.h"

void FriendManager::setFriendData(std::shared_ptr<PlayerLivethingVo> record) {
    if (record) {
        mFriends[record->getID()] = std::move(record);
    }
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
