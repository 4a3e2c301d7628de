#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "core/framework/Model.h"

class PlayerLivethingVo;

// The friend service, as far as the chat reads it so far: the friend records and the black
// list, handed in by whoever receives them.
class FriendManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FriendManager";
    explicit FriendManager(AppContext& ctx) : Model(ctx) {}

    // A record of the same id replaces the first.
    void setFriendData(std::shared_ptr<PlayerLivethingVo> record);
    std::shared_ptr<PlayerLivethingVo> getFriendDataById(int64_t playerId) const;

    void setBlack(int64_t playerId, bool black);
    bool checkWasBlack(int64_t playerId) const { return mBlack.count(playerId) != 0; }

    void reset() override {
        mFriends.clear();
        mBlack.clear();
    }

private:
    std::map<int64_t, std::shared_ptr<PlayerLivethingVo>> mFriends;
    std::set<int64_t> mBlack;
};
