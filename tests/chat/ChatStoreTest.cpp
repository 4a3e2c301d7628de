/*
 * Feeds hand-made messages and server updates to a ChatManager and checks what it stores, in which
 * order, and which events it raises. The ChatStore fixture sets up the own role and connects an
 * Ear, which writes events as text lines into one list, so a test can compare their order across
 * kinds. Messages mostly enter through saveNewMessage and are read back from the channel lists,
 * the private conversations and the recent list, which keep different limits and orders. Blocking,
 * unread counts, the partner list and voice state are checked on the same manager. Tests clear the
 * Ear's lines before a step whose events they compare in full.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/utils/LanguageUtil.h"
#include "core/global/Game.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/friend/model/FriendManager.h"
#include "game/friend/model/vo/FriendVo.h"
#include "game/role/model/RoleManager.h"
#include "game/sdk/Sdk.h"
#include "game/sdk/XunfeiUtil.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "chat/ChatTestSupport.h"

namespace {

using namespace chattest;
using Ev = ChatEvents::LocalEvent;
// The own role's id decides the direction of a private message: as target the message was
// received, as sender it was sent.
constexpr int64_t kOwn = 100;

// The model's events in order, with the channel and text of a message.
struct Ear : Lifetime {
    // All handlers append to this one list, which is what makes the order between different events
    // testable.
    std::vector<std::string> lines;
    static std::string text(const Ev::Record& m) { return m ? m->content : "nil"; }
    // The channel is the one the message is stored under, which can differ from the record's own:
    // a loudspeaker message arrives here with 1, the World id.
    void onMessage(const Ev::Record& m, const int64_t& channel) {
        lines.push_back("NEW_MESSAGE " + text(m) + " " + std::to_string(channel));
    }
    void onLaba() { lines.push_back("NEW_LABA"); }
    void onSystem(const Ev::Record& m) { lines.push_back("NEW_SYSTEM_NOTICE " + text(m)); }
    void onTeam(const Ev::Record& m) { lines.push_back("NEW_TEAM_MESSAGE " + text(m)); }
    void onPrivate(const Ev::Record& m) { lines.push_back("NEW_PRIVATE_MESSAGE " + text(m)); }
    void onUnread() { lines.push_back("PRIVATE_UNREAD_CHANGE"); }
    void onPartners() { lines.push_back("PRIVATE_PLAYER_LIST_CHANGE"); }
    void onBlock(const int64_t& id) { lines.push_back("BLOCK_PLAYER " + std::to_string(id)); }
    void onBlockList() { lines.push_back("BLOCK_LIST_CHANGE"); }
    void onClear(const int64_t& channel) { lines.push_back("CLEAR_CHANNEL_MESSAGE " + std::to_string(channel)); }
};

struct ChatStore : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    // This reference points into t, so t has to be declared first. Members are destroyed in
    // reverse order, which means ear goes before the client.
    ChatManager& chat = t.module<ChatManager>();
    Ear ear;
    void SetUp() override {
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        // Id, level and camp are all used later: the id for private messages, the level for the
        // notice filter, and the camp for clearing partners of other camps.
        role.setID(kOwn);
        role.setLevel(50);
        role.setCampId(1);
        // The welcome notice is already stored when a test body starts, but it leaves no line in
        // ear.
        chat.addEventListener<&Ear::onMessage>(Ev::NEW_MESSAGE, &ear);
        chat.addEventListener<&Ear::onLaba>(Ev::NEW_LABA, &ear);
        chat.addEventListener<&Ear::onSystem>(Ev::NEW_SYSTEM_NOTICE, &ear);
        chat.addEventListener<&Ear::onTeam>(Ev::NEW_TEAM_MESSAGE, &ear);
        chat.addEventListener<&Ear::onPrivate>(Ev::NEW_PRIVATE_MESSAGE, &ear);
        chat.addEventListener<&Ear::onUnread>(Ev::PRIVATE_UNREAD_CHANGE, &ear);
        chat.addEventListener<&Ear::onPartners>(Ev::PRIVATE_PLAYER_LIST_CHANGE, &ear);
        chat.addEventListener<&Ear::onBlock>(Ev::BLOCK_PLAYER, &ear);
        chat.addEventListener<&Ear::onBlockList>(Ev::BLOCK_LIST_CHANGE, &ear);
        chat.addEventListener<&Ear::onClear>(Ev::CLEAR_CHANNEL_MESSAGE, &ear);
    }
    // Runs while ear and the manager both still exist, so the listeners are gone before ear is
    // destroyed.
    void TearDown() override { chat.removeAllEventListener(); }
    // The sender's name is derived from the id, so 300 becomes p300. Fields without an argument,
    // such as camp or isVoice, keep ChatVo's defaults and are set by the tests that need them.
    std::shared_ptr<ChatVo> msg(Ch channel, int64_t sender, std::string text, int64_t target = 0, int64_t time = 0) {
        auto vo = std::make_shared<ChatVo>();
        vo->channel = ChatConsts::id(channel);
        vo->playerId = sender;
        vo->playerName = "p" + std::to_string(sender);
        vo->targetId = target;
        vo->content = std::move(text);
        vo->sendTime = time;
        return vo;
    }
    // Keeps the list's order, which is newest first for channels and conversations.
    std::vector<std::string> contents(const ChatManager::MessageList& list) {
        std::vector<std::string> out;
        for (const auto& m : list) {
            out.push_back(m->content);
        }
        return out;
    }
    // The recent list runs the other way, oldest first. Without a channel it returns the entries
    // of all channels.
    std::vector<std::string> recent(std::optional<int64_t> channel = std::nullopt) {
        std::vector<std::string> out;
        for (const auto& e : chat.getRecentMessageList(channel)) {
            out.push_back(e.message->content);
        }
        return out;
    }
    int64_t id(Ch c) { return ChatConsts::id(c); }
};

TEST_F(ChatStore, ChannelAndPrivateListsDropTheirOldest) {
    // One message more than the limit: of w1 to w201 only w1 is dropped, leaving 200 with the
    // newest in front.
    for (int i = 1; i <= 201; ++i) {
        chat.saveNewMessage(msg(Ch::World, 7, "w" + std::to_string(i)));
    }
    const auto& world = chat.getMessageListByChannel(Ch::World);
    ASSERT_EQ(world.size(), 200u);
    EXPECT_EQ(world.front()->content, "w201");
    EXPECT_EQ(world.back()->content, "w2");
    // Conversations hold 100, so p1 is dropped from the 101 received.
    for (int i = 1; i <= 101; ++i) {
        chat.saveNewMessage(msg(Ch::Private, 77, "p" + std::to_string(i), kOwn));
    }
    const auto& conversation = chat.getPrivateMessageById(77);
    ASSERT_EQ(conversation.size(), 100u);
    EXPECT_EQ(conversation.front()->content, "p101");
    EXPECT_EQ(conversation.back()->content, "p2");
    // The unread count is not cut with the list: it stays 101 while only 100 messages can still be
    // read.
    EXPECT_EQ(chat.getPrivateUnreadNum(77), 101);
    EXPECT_TRUE(chat.getMessageListByChannel(Ch::Near).empty());
}

TEST_F(ChatStore, TheLoudspeakerIsStoredUnderWorld) {
    chat.saveNewMessage(msg(Ch::Laba, 7, "喇叭"));
    // The loudspeaker event comes before the general one. The message is kept as the current
    // loudspeaker message and also in the World list, while the Laba list stays empty.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"NEW_LABA", "NEW_MESSAGE 喇叭 1"}));
    EXPECT_EQ(chat.getLabaMessage()->content, "喇叭");
    EXPECT_EQ(contents(chat.getMessageListByChannel(Ch::World)), std::vector<std::string>{"喇叭"});
    EXPECT_TRUE(chat.getMessageListByChannel(Ch::Laba).empty());
    EXPECT_EQ(recent(id(Ch::World)), std::vector<std::string>{"喇叭"});
}

TEST_F(ChatStore, EventsOfNoticesAndTeamMessages) {
    chat.saveNewMessage(msg(Ch::System, 0, "公告"));
    chat.saveNewMessage(msg(Ch::Team, 7, "组队"));
    // The event for the special kind is raised before NEW_MESSAGE, which ends with the channel id,
    // 6 for System and 3 for Team.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"NEW_SYSTEM_NOTICE 公告", "NEW_MESSAGE 公告 6",
                                                   "NEW_TEAM_MESSAGE 组队", "NEW_MESSAGE 组队 3"}));
}

TEST_F(ChatStore, BlockedSenders) {
    chat.saveNewMessage(msg(Ch::World, 9, "before"));
    chat.updateBlockState(ChatConsts::id(ChatConsts::Block_Cmd_Types::Block), 9);
    EXPECT_EQ(ear.lines.back(), "BLOCK_LIST_CHANGE");
    // Blocking also acts on messages that were stored earlier: the World list no longer shows this
    // sender's message.
    EXPECT_TRUE(chat.getMessageListByChannel(Ch::World).empty());
    EXPECT_EQ(recent(id(Ch::World)), std::vector<std::string>{"before"}) << "the recent list keeps it";
    // Cleared so that the check below covers only the repeated block and the dropped message.
    ear.lines.clear();
    chat.updateBlockState(ChatConsts::id(ChatConsts::Block_Cmd_Types::Block), 9);
    chat.saveNewMessage(msg(Ch::World, 9, "dropped"));
    EXPECT_TRUE(ear.lines.empty()) << "blocking twice and a blocked World message raise nothing";
    EXPECT_TRUE(chat.checkIsBlockMessage(*msg(Ch::Near, 9, "")));
    // Private and loudspeaker messages get past the block, although the same sender has just been
    // refused on World.
    chat.saveNewMessage(msg(Ch::Private, 9, "私聊", kOwn));
    chat.saveNewMessage(msg(Ch::Laba, 9, "喇叭"));
    EXPECT_EQ(contents(chat.getPrivateMessageById(9)), std::vector<std::string>{"私聊"});
    EXPECT_EQ(chat.getLabaMessage()->content, "喇叭");
    // The friend model's black list blocks too.
    t.module<FriendManager>().setBlack(11, true);
    chat.saveNewMessage(msg(Ch::Camp, 11, "black"));
    EXPECT_TRUE(chat.getMessageListByChannel(Ch::Camp).empty());
    // Passing false skips the block check, so the message is stored although 11 is still on the
    // black list.
    chat.saveNewMessage(msg(Ch::Camp, 11, "unchecked"), false);
    EXPECT_EQ(chat.getMessageListByChannel(Ch::Camp).size(), 1u);
    ear.lines.clear();
    chat.updateBlockState(ChatConsts::id(ChatConsts::Block_Cmd_Types::Unblock), 9);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"BLOCK_LIST_CHANGE"});
    EXPECT_FALSE(chat.checkIsInBlockList(9));
}

TEST_F(ChatStore, TheServersBlockList) {
    chat.parseBlockListMsg(ChatConsts::id(ChatConsts::Block_Update_Types::Init), {3, 4});
    EXPECT_EQ(chat.getBlockIdList(), (std::vector<int64_t>{3, 4}));
    t.log().clear();
    // Only Init fills the list here. An Add update writes a log line and leaves 3 and 4 as they
    // were, so 5 does not appear.
    chat.parseBlockListMsg(ChatConsts::id(ChatConsts::Block_Update_Types::Add), {5});
    EXPECT_EQ(chat.getBlockIdList(), (std::vector<int64_t>{3, 4}));
    EXPECT_EQ(t.log().at(0), std::vector<std::string>{"后端更新屏蔽列表啦！！！"});
    // The block list itself brings only ids. Details of a player are null until a block info
    // message delivers them.
    EXPECT_EQ(chat.getBlockPlayerInfo(3), nullptr);
    chat.parseBlockInfoMsg(0, {ChatManager::BlockInfo{3, "丙", 20, 8, 2}});
    ASSERT_NE(chat.getBlockPlayerInfo(3), nullptr);
    EXPECT_EQ(chat.getBlockPlayerInfo(3)->getName(), "丙");
}

TEST_F(ChatStore, TheRecentListWalk) {
    // The welcome notice is in the recent list too. Clearing System removes it, so the counts
    // below cover only this test's messages.
    chat.clearMessageByChannel(id(Ch::System));
    chat.saveNewMessage(msg(Ch::Near, 7, "B1"));
    for (int i = 1; i <= 20; ++i) {
        chat.saveNewMessage(msg(Ch::World, 7, "A" + std::to_string(i)));
    }
    // B1 and twenty World messages make 21 entries and nothing is cut yet.
    EXPECT_EQ(recent().size(), 21u);
    // This save brings the list down to 20, so two entries leave from the old end. B1 goes as
    // well, although it belongs to another channel.
    chat.saveNewMessage(msg(Ch::World, 7, "A21"));
    const std::vector<std::string> left = recent();
    ASSERT_EQ(left.size(), 20u);
    EXPECT_EQ(left.front(), "A2") << "B1 and A1 are gone";
    EXPECT_EQ(left.back(), "A21");
    // Asking for All is the same as giving no channel.
    EXPECT_EQ(recent(id(Ch::All)), recent());
}

TEST_F(ChatStore, TheLevelFilterOfNotices) {
    struct Case {
        int64_t level;
        int64_t rebirth;
        int64_t min;
        int64_t max;
        int64_t zs;
        bool stored;
    };
    // Both level limits are inclusive: 1 and 999 pass for 1..999, and 1000 does not. A maximum of
    // 0 is a real limit, so level 1 fails 1..0. The rebirth level must reach zs: 0 fails against
    // 1, and 2 passes.
    const std::vector<Case> cases = {
        {1, 0, 1, 999, 0, true}, {999, 0, 1, 999, 0, true}, {500, 0, 1, 999, 0, true}, {1000, 0, 1, 999, 0, false},
        {1, 0, 1, 0, 0, false},  {50, 0, 1, 999, 1, false}, {50, 2, 1, 999, 1, true},  {9, 0, 10, 999, 0, false},
    };
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    for (const Case& c : cases) {
        role.setLevel(c.level);
        role.setZhuanShengLevel(c.rebirth);
        // The list already holds the welcome and grows from case to case, so each case is measured
        // against its own starting size.
        const size_t before = chat.getMessageListByChannel(Ch::System).size();
        chat.parseSystemMsg(id(Ch::System), "n", ChatConsts::id(ChatConsts::ChatLocation::AllBox), false, c.min, c.max,
                            c.zs, {});
        EXPECT_EQ(chat.getMessageListByChannel(Ch::System).size(), before + (c.stored ? 1 : 0))
            << "level " << c.level << " rebirth " << c.rebirth << " in " << c.min << ".." << c.max << " zs " << c.zs;
    }
    const auto& notice = chat.getMessageListByChannel(Ch::System).front();
    EXPECT_EQ(notice->playerId, 0);
    EXPECT_EQ(notice->location, ChatConsts::id(ChatConsts::ChatLocation::AllBox));
    // With role id 0 the notice is dropped although level 9 lies within 0..999, so the newest
    // entry is still the n from the table.
    role.setID(0);
    chat.parseSystemMsg(id(Ch::System), "no role", 1, false, 0, 999, 0, {});
    EXPECT_EQ(chat.getMessageListByChannel(Ch::System).front()->content, "n");
}

TEST_F(ChatStore, ResetKeepsTheBlockListAndStoresTheWelcome) {
    const std::string welcome = LanguageUtil::getLanguage(208);
    // The welcome is there before anything is saved, and the reset below has to store it again.
    EXPECT_EQ(contents(chat.getMessageListByChannel(Ch::System)), std::vector<std::string>{welcome});
    chat.updateBlockState(ChatConsts::id(ChatConsts::Block_Cmd_Types::Block), 9);
    chat.saveNewMessage(msg(Ch::System, 0, "公告"));
    chat.saveNewMessage(msg(Ch::Private, 7, "私聊", kOwn));
    // Removes messages, partners and unread counts, while the block on 9 outlives the reset.
    chat.resetAllData();
    EXPECT_EQ(contents(chat.getMessageListByChannel(Ch::System)), std::vector<std::string>{welcome});
    EXPECT_EQ(recent(), std::vector<std::string>{welcome});
    EXPECT_EQ(chat.getBlockIdList(), std::vector<int64_t>{9});
    EXPECT_TRUE(chat.getPrivatePlayerList().empty());
    EXPECT_FALSE(chat.checkPrivateHasUnread());
}

TEST_F(ChatStore, TheOwnPrivateMessageMovesThePartnerToTheFrontAsTheFriendRecord) {
    auto friendVo = std::make_shared<FriendVo>();
    friendVo->setID(200);
    friendVo->setName("好友");
    t.module<FriendManager>().setFriendData(friendVo);
    // The partner list puts the latest conversation first, so 300 ends up ahead of 200.
    chat.saveNewMessage(msg(Ch::Private, 200, "你好", kOwn));
    chat.saveNewMessage(msg(Ch::Private, 300, "路人", kOwn));
    ASSERT_EQ(chat.getPrivatePlayerList().size(), 2u);
    EXPECT_EQ(chat.getPrivatePlayerList().front()->getID(), 300);
    EXPECT_NE(chat.getPrivatePlayerList().back(), friendVo) << "a received message makes a fresh record";
    ear.lines.clear();
    // The conversation belongs to the other side: for an own message that is the target, 200, not
    // the sender. Unread count and partner list are updated before the message event, so a
    // listener to that event finds them current.
    chat.saveNewMessage(msg(Ch::Private, kOwn, "回复", 200));
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"PRIVATE_UNREAD_CHANGE", "PRIVATE_PLAYER_LIST_CHANGE",
                                                   "NEW_PRIVATE_MESSAGE 回复"}));
    // The entry made from the received message has been replaced by the friend model's own object,
    // hence the pointer comparison.
    EXPECT_EQ(chat.getPrivatePlayerList().front(), friendVo);
    EXPECT_EQ(chat.getPrivateUnreadNum(200), 2) << "the own message counts";
    // Without a friend or teammate record an existing entry stays as it was.
    const auto stranger = chat.getPrivatePlayerById(300);
    chat.saveNewMessage(msg(Ch::Private, kOwn, "再见", 300));
    EXPECT_EQ(chat.getPrivatePlayerList().front(), stranger);
    EXPECT_EQ(stranger->getName(), "p300");
    chat.readPrivateMessage(200);
    EXPECT_EQ(chat.getPrivateUnreadNum(200), 0);
    // Deleting a partner removes the conversation too. The lookup by id then gives null, while the
    // message list is simply empty.
    chat.deletePrivatePlayer(200);
    EXPECT_EQ(chat.getPrivatePlayerById(200), nullptr);
    EXPECT_TRUE(chat.getPrivateMessageById(200).empty());
}

TEST_F(ChatStore, TheGreetingCountsAsUnread) {
    auto friendVo = std::make_shared<FriendVo>();
    friendVo->setID(200);
    friendVo->setName("好友");
    // The friend has to be known before the greeting arrives, because the greeting text contains
    // the name. 201 has no record, so its id is used as the name.
    t.module<FriendManager>().setFriendData(friendVo);
    chat.parseSayHelloMsg(200, 1700000000);
    chat.parseSayHelloMsg(201, 1700000001);
    EXPECT_EQ(chat.getPrivateUnreadNum(200), 1);
    EXPECT_EQ(chat.getPrivateMessageById(200).front()->content, LanguageUtil::getLanguage(2224, "好友"));
    EXPECT_EQ(chat.getPrivateMessageById(201).front()->content, LanguageUtil::getLanguage(2224, "201"));
    // The greeting is counted for the player who sent it and not under SAY_HELLO_ID.
    EXPECT_EQ(chat.getPrivateUnreadNum(ChatConsts::SAY_HELLO_ID), 0);
    EXPECT_TRUE(chat.checkPrivateHasUnread());
}

TEST_F(ChatStore, TheMergedViewIsNewestFirst) {
    chat.saveNewMessage(msg(Ch::World, 7, "w", 0, 30));
    chat.saveNewMessage(msg(Ch::Near, 7, "n", 0, 50));
    chat.saveNewMessage(msg(Ch::Laba, 7, "l", 0, 40));
    chat.saveNewMessage(msg(Ch::Camp, 7, "c", 0, 40));
    // By time the order is n at 50, l and c at 40, w at 30 and then the welcome. Positions 1 and 2
    // are not checked because l and c tie.
    const std::vector<std::string> all = contents(chat.getMessageListByChannel(Ch::All));
    ASSERT_EQ(all.size(), 5u) << "the welcome, and the loudspeaker once";
    EXPECT_EQ(all.front(), "n");
    EXPECT_EQ(all[3], "w");
    EXPECT_EQ(all.back(), LanguageUtil::getLanguage(208));
    // A message whose time is older than one that came before it still sorts by time.
    chat.saveNewMessage(msg(Ch::World, 7, "late", 0, 20));
    const std::vector<std::string> sorted = contents(chat.getMessageListByChannel(Ch::All));
    ASSERT_EQ(sorted.size(), 6u);
    EXPECT_EQ(sorted[0], "n");
    EXPECT_EQ(sorted[3], "w");
    EXPECT_EQ(sorted[4], "late");
    // Clearing World takes w, late and the loudspeaker message stored there, which leaves n, c and
    // the welcome.
    chat.clearMessageByChannel(id(Ch::World));
    EXPECT_EQ(ear.lines.back(), "CLEAR_CHANNEL_MESSAGE 1");
    EXPECT_EQ(chat.getMessageListByChannel(Ch::All).size(), 3u);
    // A clear without a channel adds no different event, so the last line is still the one for
    // World.
    chat.clearMessageByChannel(std::nullopt);
    EXPECT_EQ(ear.lines.back(), "CLEAR_CHANNEL_MESSAGE 1");
}

TEST_F(ChatStore, MarksVoiceAndWindowState) {
    auto vo = msg(Ch::Team, 7, "voice");
    vo->isVoice = true;
    vo->params = params({param(PT::Number, "3")});
    chat.saveNewMessage(vo);
    // The marks below are made through this pointer and read back from it, so they change the
    // stored record itself.
    const ChatManager::Record held = chat.getMessageListByChannel(Ch::Team).front();
    chat.markPlayed(held);
    chat.markShown(held);
    EXPECT_FALSE(held->isUnread);
    EXPECT_TRUE(held->wasShow);
    EXPECT_FALSE(chat.getNowPlayVoice());
    chat.setNowPlayVoice(t.game().audio().playChatVoice("speech/a.ogg", 1.0), held->params);
    // The playing voice is recognised by its parameter list object, so the very same list must be
    // passed, not an equal copy.
    EXPECT_EQ(chat.getNowVoiceParam(), held->params) << "found by the list's identity";
    chat.setNowPlayVoice();
    EXPECT_EQ(chat.getNowVoiceParam(), nullptr);
    BusRecorder bus(t.bus(), Event::CHAT_KEYBOARD_CHNAGE);
    EXPECT_FALSE(chat.getKeyboardState());
    chat.setKeyboardUp(true);
    // Only a change is announced: the second call with the same value raises no event, which
    // leaves a single line.
    chat.setKeyboardUp(true);
    EXPECT_EQ(bus.lines, std::vector<std::string>{"CHAT_KEYBOARD_CHNAGE"});
    t.log().clear();
    // The byte 0xff cannot occur in UTF-8. The message is refused with one log line and does not
    // reach the World list.
    auto broken = msg(Ch::World, 7, std::string("bad\xff"));
    chat.saveNewMessage(broken);
    EXPECT_EQ(t.log().at(0).size(), 1u);
    EXPECT_EQ(chat.getMessageListByChannel(Ch::World).size(), 0u);
}

} // namespace

namespace {

TEST_F(ChatStore, PartnersOfOtherFactionsOnlineStatesAndTheVoiceSign) {
    // The loop's id hides the fixture's id() helper inside the body. The own role is in camp 1, so
    // only 201 shares its camp.
    for (auto [id, camp] : {std::pair{201, 1}, std::pair{202, 2}, std::pair{203, 3}}) {
        auto vo = msg(Ch::Private, id, "hi", kOwn);
        vo->camp = camp;
        chat.saveNewMessage(vo);
    }
    // Each pair is a player id and an online state. 999 is not a partner, and its entry has no
    // effect on the others.
    chat.parsePrivatePlayerOnlineState({{201, 0}, {203, 1}, {999, 1}});
    EXPECT_FALSE(chat.getPrivatePlayerById(201)->getIsOnline());
    EXPECT_TRUE(chat.getPrivatePlayerById(203)->getIsOnline());
    ear.lines.clear();
    // Drops 202 and 203, whose camps 2 and 3 differ from the own camp 1, with their conversations
    // and unread counts. The list event comes twice for the two partners removed.
    chat.clearCampPrivate();
    ASSERT_EQ(chat.getPrivatePlayerList().size(), 1u);
    EXPECT_EQ(chat.getPrivatePlayerList().front()->getID(), 201);
    EXPECT_TRUE(chat.getPrivateMessageById(202).empty());
    EXPECT_EQ(chat.getPrivateUnreadNum(203), 0);
    EXPECT_EQ(std::count(ear.lines.begin(), ear.lines.end(), "PRIVATE_PLAYER_LIST_CHANGE"), 2);

    ChatManager::RecordingParam toFriend;
    toFriend.channel = id(Ch::Private);
    toFriend.friendId = 201;
    // The sign tells where the recognised speech belongs: the channel id, and for a private chat
    // also # and the friend's id. Private is 7, so friend 201 gives 7#201, while camp chat gives
    // just 4.
    chat.setIsRecording(true, toFriend);
    EXPECT_TRUE(chat.getIsRecording());
    EXPECT_EQ(Sdk::xunfeiUtil().getSign(), "7#201");
    chat.setIsRecording(false);
    EXPECT_EQ(Sdk::xunfeiUtil().getSign(), "7#201") << "kept for the coming result";
    ChatManager::RecordingParam camp;
    camp.channel = id(Ch::Camp);
    chat.setIsRecording(true, camp);
    EXPECT_EQ(Sdk::xunfeiUtil().getSign(), "4");
    // Unlike a normal stop, cancelling also empties the sign, because no result is wanted any
    // more.
    chat.cancelRecording();
    EXPECT_FALSE(chat.getIsRecording());
    EXPECT_EQ(Sdk::xunfeiUtil().getSign(), "");
}

} // namespace
