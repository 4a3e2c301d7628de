#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"

#include "core/framework/Model.h"

class PlayerLivethingVo;

// The friend service, as far as the chat and the HUD read it so far: the friend records, the
// friend requests and the black list, handed in by whoever receives them.
class FriendManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FriendManager";
    struct LocalEvent {
        static constexpr EventName<> FRIEND_LIST_CHANGE{"FRIEND_LIST_CHANGE"};
        static constexpr EventName<> APPLY_LIST_CHANGE{"APPLY_LIST_CHANGE"};
    };
    explicit FriendManager(AppContext& ctx) : Model(ctx) {}

    // A record of the same id replaces the first; sends FRIEND_LIST_CHANGE.
    void setFriendData(std::shared_ptr<PlayerLivethingVo> record);
    std::shared_ptr<PlayerLivethingVo> getFriendDataById(int64_t playerId) const;

    // The players asking to become friends; replacing the list sends APPLY_LIST_CHANGE.
    const std::vector<std::shared_ptr<PlayerLivethingVo>>& getApplyList() const { return mApplyList; }
    void setApplyList(std::vector<std::shared_ptr<PlayerLivethingVo>> list);

    void setBlack(int64_t playerId, bool black);
    bool checkWasBlack(int64_t playerId) const { return mBlack.count(playerId) != 0; }

    void reset() override {
        mFriends.clear();
        mBlack.clear();
        mApplyList.clear();
    }

private:
    std::map<int64_t, std::shared_ptr<PlayerLivethingVo>> mFriends;
    std::set<int64_t> mBlack;
    std::vector<std::shared_ptr<PlayerLivethingVo>> mApplyList;
};
