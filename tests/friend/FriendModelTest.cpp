/*
 * Sends friend, black-list and request packets to a client over the fake server and compares the
 * resulting lists with the events FriendManager raises. A test fills a list through the FriendWire
 * helpers, usually clears `ear`, sends a further packet, then checks the ids in order and the
 * recorded lines. An event line is the event's name followed by what the busText overloads make of
 * its argument, so "FRIEND_INFO_CHANGE 2" means a record with id 2. The events and their order are
 * checked as strictly as the data, so a change in the manager that raises one more or one fewer
 * event fails here. Chat is filled directly where the friend model reaches into private
 * conversations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/global/CoreEvents.h"
#include "core/utils/LanguageUtil.h"
#include "friend/FriendWire.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/ChatManager.h"
#include "game/friend/FriendEvents.h"
#include "game/friend/model/FriendConsts.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/tip/Alert.h"

// Gives the record's id as text, or "nil" for a null pointer, so an event without a record still
// yields a readable line.
std::string busText(const BusRecorder&, const std::shared_ptr<FriendVo>& vo) {
    return vo ? std::to_string(vo->getID()) : "nil";
}
// Renders a list as its ids between brackets, keeping their order.
std::string busText(const BusRecorder&, const FriendManager::List& list) {
    std::string out = "[";
    for (const auto& vo : list) {
        // The string starts as "[", so its size exceeds 1 only after the first id: ids 3, 1, 2
        // become "[3 1 2]" and an empty list becomes "[]".
        out += (out.size() > 1 ? " " : "") + std::to_string(vo->getID());
    }
    return out + "]";
}

namespace {

using namespace friendtest;
using Ev = FriendManager::LocalEvent;
namespace Upd = FriendConsts::MsgUpdateType;

// The fixture of these tests. `ear` is initialised through friends(), which needs the client `t`;
// that works because the members of the base class are built first. It records from before SetUp
// on, so a test that does not clear it also sees what setting up raised.
struct FriendModel : FriendWire {
    BusRecorder ear{friends(),
                    Ev::FRIEND_LIST_INIT,
                    Ev::FRIEND_LIST_CHANGE,
                    Ev::BLACK_LIST_INIT,
                    Ev::BLACK_LIST_CHANGE,
                    Ev::APPLY_LIST_CHANGE,
                    Ev::FRIEND_ONLINE_CHANGE,
                    Ev::FIND_PLAYER_BACK,
                    Ev::BLACK_PLAYER,
                    Ev::UNBLACK_PLAYER,
                    Ev::FRIEND_INFO_CHANGE,
                    Ev::RECOMMEND_LIST_BACK,
                    Ev::FRIEND_TEAM_STATE_CHANGE,
                    Ev::FRIEND_ATT_CHANGE};
    ChatManager& chat() { return t.module<ChatManager>(); }
    // Puts a message from `id` to the own role straight into the chat model, without a packet.
    // That makes `id` a private partner, which the removal and black-list tests need as a starting
    // point.
    void privateMessageFrom(int64_t id) {
        auto vo = std::make_shared<ChatVo>();
        vo->channel = ChatConsts::id(ChatConsts::Channels::Private);
        vo->playerId = id;
        vo->targetId = kOwnId;
        vo->content = "hi";
        chat().saveNewMessage(vo);
    }
};

TEST_F(FriendModel, AFullListPutsOnlineFriendsFirstKeepingTheServersOrderWithinEachState) {
    // The ids alternate between offline and online, so a plain sort by id or an unstable sort by
    // state would not give 2, 4, 1, 3, 5.
    friendList({{1}, {2, true}, {3}, {4, true}, {5}});
    EXPECT_EQ(ids(friends().getFriendList()), (std::vector<int64_t>{2, 4, 1, 3, 5}));
    // `ear` was not cleared before, so this also shows that connecting and setting the role raised
    // none of the recorded events.
    EXPECT_EQ(ear.lines, std::vector<std::string>{"FRIEND_LIST_INIT"});
    EXPECT_EQ(friends().getTotalOnlineFriend(), 2);
    EXPECT_TRUE(friends().checkFriendIsOnline(4));
    EXPECT_FALSE(friends().checkFriendIsOnline(3));
    EXPECT_FALSE(friends().checkFriendIsOnline(99)) << "not a friend";
    EXPECT_EQ(friends().getFriendDataById(3)->getPlayerName(), "p3");
    EXPECT_EQ(friends().getFriendDataById(3)->getCampId(), 1);
    // An empty list empties it and still announces itself.
    ear.clear();
    friendList({});
    EXPECT_TRUE(friends().getFriendList().empty());
    EXPECT_FALSE(friends().checkIsFriend(2));
    EXPECT_EQ(ear.lines, std::vector<std::string>{"FRIEND_LIST_INIT"});
}

TEST_F(FriendModel, AnAddOfAHeldIdRefreshesTheOneRecord) {
    friendList({{1}, {2}});
    // Keeps the pointer to the old record, so the later comparison tells a refreshed object from a
    // new one with the same id.
    const std::shared_ptr<FriendVo> held = friends().getFriendDataById(2);
    ear.clear();
    // Friend 2 comes back online and renamed, friend 3 is new and offline. From the held order 1,
    // 2 the list becomes 2, 1, 3: the online one moves to the front, the offline ones keep their
    // order.
    updateFriend(Upd::Add, {{2, true, 1, "新名"}, {3}});
    EXPECT_EQ(ids(friends().getFriendList()), (std::vector<int64_t>{2, 1, 3}));
    EXPECT_EQ(friends().getFriendDataById(2), held) << "the same record, refreshed";
    EXPECT_EQ(held->getName(), "新名");
    // One info event for each entry of the packet, in packet order, and a single list event at the
    // end of the batch.
    EXPECT_EQ(ear.lines,
              (std::vector<std::string>{"FRIEND_INFO_CHANGE 2", "FRIEND_INFO_CHANGE 3", "FRIEND_LIST_CHANGE"}));
    // Removed once, the friend is gone from the list and the index alike.
    updateFriend(Upd::Delete, {{2}});
    EXPECT_EQ(ids(friends().getFriendList()), (std::vector<int64_t>{1, 3}));
    EXPECT_FALSE(friends().checkIsFriend(2));
}

TEST_F(FriendModel, EveryTypeButAddRemovesAndDropsThePrivateConversation) {
    // Besides All and Delete a bare 7 is tried, because the rule is "not Add" and not a list of
    // known removal types. All does not replace the list here either: friend 1 stays although the
    // packet leaves it out.
    for (int type : {Upd::All, Upd::Delete, 7}) {
        SCOPED_TRACE(type);
        friendList({{1}, {2}});
        privateMessageFrom(2);
        // Without this check the null expected after the removal could also mean that the
        // conversation never existed.
        ASSERT_NE(chat().getPrivatePlayerById(2), nullptr);
        ear.clear();
        updateFriend(type, {{2}, {99}});
        EXPECT_EQ(ids(friends().getFriendList()), std::vector<int64_t>{1});
        EXPECT_EQ(chat().getPrivatePlayerById(2), nullptr);
        EXPECT_TRUE(chat().getPrivateMessageById(2).empty());
        EXPECT_EQ(ear.lines,
                  (std::vector<std::string>{"FRIEND_INFO_CHANGE 2", "FRIEND_INFO_CHANGE 99", "FRIEND_LIST_CHANGE"}))
            << "an id not held changes nothing but is announced";
    }
    ear.clear();
    // No entries, so no info event, yet the list event still comes once.
    updateFriend(Upd::Add, {});
    EXPECT_EQ(ear.lines, std::vector<std::string>{"FRIEND_LIST_CHANGE"}) << "an empty batch";
}

TEST_F(FriendModel, OnlineChangesStampTheClientClockAndSameStateRaisesNothing) {
    friendList({{1}, {2, true}, {3}});
    // Moves the client's clock on before the packet, so the stamp is taken at a time later than
    // the one SetUp left.
    t.advance(10.0);
    P::SC_FRIEND_ON_OFF off;
    off.set_player_id(2);
    off.set_online(0);
    receive(off);
    const std::shared_ptr<FriendVo> two = friends().getFriendDataById(2);
    EXPECT_FALSE(two->getIsOnline());
    EXPECT_EQ(two->getOfflineTime(), t.ctx().gameManager().getClientTime());
    EXPECT_NE(two->getOfflineTime(), 1000) << "the client's clock, not the record's time";
    // The list stood as 2, 1, 3 while friend 2 was online. With all three offline a stable sort
    // leaves it so; sorting from the server's order would give 1, 2, 3.
    EXPECT_EQ(ids(friends().getFriendList()), (std::vector<int64_t>{2, 1, 3})) << "sorted from the order held";
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"FRIEND_LIST_INIT", "FRIEND_ONLINE_CHANGE 2"}));
    ear.clear();
    const int64_t stamped = two->getOfflineTime();
    // With the clock five seconds further, a repeated stamp would differ from `stamped` and show
    // up below.
    t.advance(5.0);
    receive(off);
    // A player who is no friend must neither raise an event nor enter the list.
    P::SC_FRIEND_ON_OFF stranger;
    stranger.set_player_id(99);
    stranger.set_online(1);
    receive(stranger);
    EXPECT_TRUE(ear.lines.empty());
    EXPECT_EQ(two->getOfflineTime(), stamped);
    P::SC_FRIEND_ON_OFF on;
    on.set_player_id(3);
    on.set_online(1);
    receive(on);
    // Friend 3 moves to the front of 2, 1, 3 and the two offline friends keep their order.
    EXPECT_EQ(ids(friends().getFriendList()), (std::vector<int64_t>{3, 2, 1}));
    EXPECT_EQ(ear.lines, std::vector<std::string>{"FRIEND_ONLINE_CHANGE 3"});
}

TEST_F(FriendModel, AttributeChanges) {
    // One change and the full record expected after it. Checking the untouched attributes too
    // catches a key that is written to the wrong one. `warned` tells whether the value must be
    // reported as not being a number.
    struct Case {
        int key;
        std::string value;
        std::string name;
        int64_t level;
        int64_t camp;
        int64_t noble;
        int64_t head;
        bool warned;
    };
    // The unchanged values are those the list packet gives friend 7: name "p7", level 30, camp 1,
    // head icon 11. "45" sets the level to 45, while "4x", "" and "1.5" are refused whole, leave
    // the old number and log a warning. An empty name is accepted as a name. The unknown key 99
    // changes nothing and logs no warning.
    const std::vector<Case> cases{
        {FriendConsts::AttConts::Name, "新名字", "新名字", 30, 1, 0, 11, false},
        {FriendConsts::AttConts::Name, "", "", 30, 1, 0, 11, false},
        {FriendConsts::AttConts::Level, "45", "p7", 45, 1, 0, 11, false},
        {FriendConsts::AttConts::Camp, "2", "p7", 30, 2, 0, 11, false},
        {FriendConsts::AttConts::CampNoble, "3", "p7", 30, 1, 3, 11, false},
        {FriendConsts::AttConts::HeadIcon, "12", "p7", 30, 1, 0, 12, false},
        {99, "45", "p7", 30, 1, 0, 11, false},
        {FriendConsts::AttConts::Level, "4x", "p7", 30, 1, 0, 11, true},
        {FriendConsts::AttConts::Level, "", "p7", 30, 1, 0, 11, true},
        {FriendConsts::AttConts::HeadIcon, "1.5", "p7", 30, 1, 0, 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " \"" + c.value + "\"");
        // A new full list brings the record back to its starting values, so a level of 45 from one
        // case does not leak into the next.
        friendList({{7}});
        ear.clear();
        t.log().clear();
        P::SC_FRIEND_DATA_CHG m;
        m.set_friend_id(7);
        m.set_key(c.key);
        m.set_value(c.value);
        receive(m);
        const std::shared_ptr<FriendVo> vo = friends().getFriendDataById(7);
        EXPECT_EQ(vo->getName(), c.name);
        EXPECT_EQ(vo->getLevel(), c.level);
        EXPECT_EQ(vo->getCamp(), c.camp);
        // A camp change has to reach both getters: "2" must give 2 from getCamp and from
        // getCampId.
        EXPECT_EQ(vo->getCampId(), c.camp);
        EXPECT_EQ(vo->getCampNoble(), c.noble);
        EXPECT_EQ(vo->getHeadIcon(), c.head);
        // The event comes in each case, also when the key is unknown or the value was refused.
        EXPECT_EQ(ear.lines, std::vector<std::string>{"FRIEND_ATT_CHANGE 7"});
        const std::vector<std::string> warnings = t.log().at(1);
        // Counts just the lines with this wording, so an unrelated warning does not disturb the
        // result. Exactly one is expected for a refused value.
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [](const std::string& l) { return l.find("not a number") != std::string::npos; }),
                  c.warned ? 1 : 0);
    }
    // Not a friend: nothing at all.
    ear.clear();
    // Friend 7 is the one held, so the change for 8 finds no record and must stay silent, unlike
    // an unknown key for a held friend.
    P::SC_FRIEND_DATA_CHG m;
    m.set_friend_id(8);
    m.set_key(FriendConsts::AttConts::Level);
    m.set_value("9");
    receive(m);
    EXPECT_TRUE(ear.lines.empty());
}

TEST_F(FriendModel, TeamIdsGoToHeldFriendsOnly) {
    friendList({{1}, {2}});
    ear.clear();
    P::SC_FRIEND_EX_INFO m;
    // The packet names held friend 2 and stranger 9. The stranger is passed over without an event,
    // and the one for friend 2 is still raised.
    auto* a = m.add_list();
    a->set_player_id(2);
    a->set_team_id(77);
    auto* b = m.add_list();
    b->set_player_id(9);
    b->set_team_id(78);
    receive(m);
    EXPECT_EQ(friends().getFriendDataById(2)->getTeamId(), 77);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"FRIEND_TEAM_STATE_CHANGE 2"});
}

TEST_F(FriendModel, TheBlackListIsOfflineAndItsRemovalPutsThePlayerFirstAmongPrivatePartners) {
    // Both players are sent as online, so the offline state read below comes from the model and
    // not from the packet.
    blackList({{4, true}, {5, true}});
    EXPECT_EQ(ids(friends().getBlackList()), (std::vector<int64_t>{4, 5}));
    EXPECT_FALSE(friends().getBlackList()[0]->getIsOnline());
    EXPECT_TRUE(friends().checkWasBlack(5));
    // The later sender stands first among the partners: after 8 and 9 the order is 9, 8.
    privateMessageFrom(8);
    privateMessageFrom(9);
    ear.clear();
    updateBlack(Upd::Add, {{6, true}});
    EXPECT_FALSE(friends().getBlackList().back()->getIsOnline());
    // All works as a removal here too. Player 5 leaves the black list and goes in front of 9 and 8
    // as a private partner. Player 42 was not held, so no UNBLACK_PLAYER is raised for it and it
    // becomes no partner; friend removals differ, since they announce unknown ids as well.
    updateBlack(Upd::All, {{5}, {42}});
    EXPECT_EQ(ids(friends().getBlackList()), (std::vector<int64_t>{4, 6}));
    EXPECT_EQ(ids(chat().getPrivatePlayerList()), (std::vector<int64_t>{5, 9, 8}));
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"BLACK_PLAYER 6", "BLACK_LIST_CHANGE", "UNBLACK_PLAYER 5",
                                                   "BLACK_LIST_CHANGE"}));
    EXPECT_TRUE(friends().getFriendList().empty()) << "black-listing leaves the friend list to its own packets";
    // Players 4 and 6 are left in the black group. The recent-teammate group and the group number
    // 0 give empty lists.
    EXPECT_EQ(friends().getListByGroup(FriendConsts::FriendGroup::Black).size(), 2u);
    EXPECT_TRUE(friends().getListByGroup(FriendConsts::FriendGroup::RecentTeammate).empty());
    EXPECT_TRUE(friends().getListByGroup(0).empty());
}

TEST_F(FriendModel, RequestsMergeWhateverTheTypeButDelete) {
    applyList(Upd::All, {{1}, {2}});
    // A second All packet does not replace the first. Request 1 is refreshed in its place, and 3
    // is appended although the packet names it first, which gives 1, 2, 3.
    applyList(Upd::All, {{3}, {1, false, 1, "改名"}});
    EXPECT_EQ(ids(friends().getApplyList()), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(friends().getApplyList()[0]->getName(), "改名");
    // Delete takes out 2 and passes over 50, which was never requested.
    applyList(Upd::Delete, {{2}, {50}});
    EXPECT_EQ(ids(friends().getApplyList()), (std::vector<int64_t>{1, 3}));
    applyList(Upd::Add, {});
    // Four packets were sent: two of type All, one Delete and one empty Add.
    EXPECT_EQ(ear.only("APPLY_LIST_CHANGE").size(), 4u) << "once per packet, also an empty one";
}

TEST_F(FriendModel, RecommendationsAndSearchResultsAreHandedOnNotKept) {
    // The ids are unsorted on purpose: the event has to carry 3, 1, 2 in the order sent.
    recommend({{3}, {1}, {2}});
    found({});
    found({{8}});
    EXPECT_EQ(ear.lines,
              (std::vector<std::string>{"RECOMMEND_LIST_BACK [3 1 2]", "FIND_PLAYER_BACK []", "FIND_PLAYER_BACK [8]"}));
    EXPECT_TRUE(friends().getFriendList().empty());
}

TEST_F(FriendModel, AReconnectionEmptiesTheThreeListsWithoutEvents) {
    friendList({{1}});
    blackList({{2}});
    applyList(Upd::Add, {{3}});
    // The flag is set so that its reset can be seen; the reconnection clears it together with the
    // lists.
    friends().setNoRemindClear(true);
    ear.clear();
    // The event is dispatched on the client's bus directly, so the connection itself stays up and
    // no new lists arrive to refill the model.
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_TRUE(friends().getFriendList().empty());
    EXPECT_FALSE(friends().checkIsFriend(1));
    EXPECT_TRUE(friends().getBlackList().empty());
    EXPECT_TRUE(friends().getApplyList().empty());
    EXPECT_FALSE(friends().getNoRemindClear());
    EXPECT_TRUE(ear.lines.empty());
}

TEST_F(FriendModel, RecordsEnteredDirectlyStandAsFriends) {
    // A record of the more general type, not made as a FriendVo, must be accepted and found under
    // its id.
    auto plain = std::make_shared<PlayerLivethingVo>();
    plain->setID(12);
    plain->setName("直接");
    friends().setFriendData(plain);
    ASSERT_TRUE(friends().checkIsFriend(12));
    EXPECT_EQ(friends().getFriendDataById(12)->getName(), "直接");
    auto vo = std::make_shared<FriendVo>();
    vo->setID(12);
    // The id is held already. Unlike an Add packet, which refreshes the held object, this puts the
    // given object in its place, so the pointer must be the same and the list must not grow to
    // two.
    friends().setFriendData(vo);
    EXPECT_EQ(friends().getFriendDataById(12), vo);
    EXPECT_EQ(friends().getFriendList().size(), 1u);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"FRIEND_LIST_CHANGE", "FRIEND_LIST_CHANGE"}));
}

} // namespace
