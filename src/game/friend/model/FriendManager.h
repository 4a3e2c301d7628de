#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/framework/Model.h"
#include "game/friend/FriendEvents.h"
// Readers take the records as the player records they are.
#include "game/friend/model/vo/FriendVo.h"

namespace pt {
class pt_friend;
class pt_friend_ex_info;
} // namespace pt
namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}

// The role's friends (online ones first), black list and friend requests as the server sends
// them. Recommendations and search results are not kept: each reply goes to the listeners as a
// fresh list. Clearing raises no event.
class FriendManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FriendManager";
    using LocalEvent = FriendEvents::LocalEvent;
    using List = std::vector<std::shared_ptr<FriendVo>>;
    using Records = google::protobuf::RepeatedPtrField<pt::pt_friend>;

    explicit FriendManager(AppContext& ctx) : Model(ctx) {}

    // From the server.
    void parseFriendList(const Records& records);
    void parseUpdateFriend(int updateType, const Records& records);
    void parseBlackList(const Records& records);
    void parseUpdateBlack(int updateType, const Records& records);
    void parseApplyList(int updateType, const Records& records);
    void parseRecommendList(const Records& records);
    void parseFindPlayerMsg(const Records& records);
    void setFriendIsOnline(int64_t playerId, bool online);
    void parseFriendExInfoMsg(const google::protobuf::RepeatedPtrField<pt::pt_friend_ex_info>& list);
    void parseFriendDataChangeMsg(int64_t friendId, int key, const std::string& value);

    // Records entered directly rather than by a packet. A friend of a held id replaces that
    // one; a record that is not a `FriendVo` is copied into one. Each raises its list's event.
    void setFriendData(std::shared_ptr<PlayerLivethingVo> record);
    void setApplyList(std::vector<std::shared_ptr<PlayerLivethingVo>> list);
    // Puts a bare entry of the id on the black list, or takes the id off it; raises nothing.
    void setBlack(int64_t playerId, bool black);

    const List& getFriendList() const { return mFriendList; }
    std::shared_ptr<FriendVo> getFriendDataById(int64_t playerId) const;
    bool checkIsFriend(int64_t playerId) const { return mFriendIndex.count(playerId) != 0; }
    bool checkFriendIsOnline(int64_t playerId) const;
    int64_t getTotalOnlineFriend() const;
    // Friend: the friend list; RecentTeammate: the team's recent teammates; Black: the black
    // list; none for any other group.
    std::vector<std::shared_ptr<PlayerLivethingVo>> getListByGroup(int group) const;
    const List& getBlackList() const { return mBlackList; }
    bool checkWasBlack(int64_t playerId) const;
    const List& getApplyList() const { return mApplyList; }
    void setNoRemindClear(bool on) { mNoRemindClear = on; }
    bool getNoRemindClear() const { return mNoRemindClear; }

    void resetAllData();
    void reset() override { resetAllData(); }

private:
    static std::shared_ptr<FriendVo> makeVo(const pt::pt_friend& record);
    static List makeList(const Records& records);
    void sortListByOnline();
    void removeFriend(int64_t playerId);

    List mFriendList;
    std::unordered_map<int64_t, std::shared_ptr<FriendVo>> mFriendIndex;
    List mBlackList;
    List mApplyList;
    bool mNoRemindClear = false;
};
