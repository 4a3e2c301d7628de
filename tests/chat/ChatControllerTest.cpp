/*
 * Tests the chat controller between its two ends: bus events on the client side and protocol
 * packets exchanged with a fake game server over loopback. A test dispatches an event and inspects
 * the packet the server got, or sends a packet and waits until the chat manager holds its result.
 * The voice tests follow a recording from its translated text through the upload report to the
 * sent message, and a played voice from request to download. Traffic needs frames to travel, so
 * checks on packets go through pump, settle or sent and are not made right after a send.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChatProtocol.pb.h"
#include "core/common/Network.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "core/framework/View.h"
#include "core/global/Audio.h"
#include "game/chat/view/ChatWindow.h"
#include "core/utils/LanguageUtil.h"
#include "game/camp/CampEvents.h"
#include "game/chat/ChatController.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/guide/GuideEvents.h"
#include "game/mainui/MainuiEvents.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/queryInfo/QueryInfoConst.h"
#include "game/queryInfo/model/QueryInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/setting/SettingsManager.h"
#include "game/tip/TipsHelper.h"
#include "support/BusRecorder.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"
#include "chat/ChatTestSupport.h"

// Text that follows the event name in a recorder line: channel, quoted content and, for a private
// recording, the partner. Channel 7 to player 123 gives 7 "你好" to 123.
std::string busText(const BusRecorder&, const ChatVoiceArgs& v) {
    std::string out = std::to_string(v.channel) + " \"" + v.content + "\"";
    if (v.playerId) {
        out += " to " + std::to_string(*v.playerId);
    }
    return out;
}
// Thing type and thing id, so a bubble over player 77 is recorded as 1 77.
std::string busText(const BusRecorder&, const TalkBubbleArgs& b) {
    return std::to_string(b.thingType) + " " + std::to_string(b.thingId);
}

// The chat window as far as the controller drives it: what it was activated with, the links
// put into it and the tutorial checks.
class TestChatView : public View, public ChatWindow {
public:
    GAME_VIEW(TestChatView, View);
    using View::View;
    // Two levels can be empty here: the argument may not be found, or it may be an optional
    // without a value. Both are noted as nil, while a given channel is noted by its number.
    void active(const ViewArgs& args) override {
        View::active(args);
        const std::optional<int>* channel = args.find<std::optional<int>>(0);
        calls.push_back("active " + (channel && *channel ? std::to_string(**channel) : std::string("nil")));
    }
    bool deactive() override { return View::deactive(); }
    void addLink(int type, const ShareData&) override { calls.push_back("addLink " + std::to_string(type)); }
    void checkGuide() override { calls.push_back("checkGuide"); }
    std::vector<std::string> calls;
};

namespace {

using namespace chattest;
namespace P = ChatProtocol;

constexpr int64_t kOwnId = 5000001;
// A fixed server time makes message ages exact: kNow - 5 is five seconds old, whenever the test
// runs.
constexpr int64_t kNow = 1767225600;

std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

std::vector<std::string> texts(const ChatManager::MessageList& list) {
    std::vector<std::string> out;
    for (const auto& m : list) {
        out.push_back(m->content);
    }
    return out;
}

// Renders each parameter as type:value, so a whole list, its order included, is compared in one
// expectation.
template <class Repeated>
std::vector<std::string> values(const Repeated& params) {
    std::vector<std::string> out;
    for (const auto& p : params) {
        out.push_back(std::to_string(p.type()) + ":" + p.value());
    }
    return out;
}

// A started client connected to the fake game server, the own role 5000001 of faction 1 and
// the server clock at kNow.
struct ChatWire : ::testing::Test {
    // The replaced word list makes 坏词 the filtered word, which the tests then expect to be sent as
    // a single asterisk.
    ClientFixture t{FixtureOptions{.files = {{"config/filter_words.tbl", R"(return { "坏词" })"}}}, Start::Loaded};
    BusRecorder bus{t.bus()};

    // Waits for the server to accept the connection before anything is sent, then sets up the role
    // and the clock. The log is cleared last, so that later log checks see only what the test
    // itself caused.
    void SetUp() override {
        t.game().network().connect("127.0.0.1", t.server().port());
        ASSERT_TRUE(pump([&] { return t.server().accepted() == 1; }));
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(kOwnId);
        role.setName("我");
        role.setCampId(1);
        t.ctx().gameManager().setServerTime(kNow);
        t.advance(1.0);
        t.log().clear();
    }
    // Runs frames until the condition holds, at most 600. The condition is tested before the first
    // frame, so one that is already true returns at once without running any.
    bool pump(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            t.frames(1);
        }
        return done();
    }
    ChatManager& chat() { return t.module<ChatManager>(); }
    // Here the name still means the controller class. The alias declared after this fixture gives
    // ChatController to the test suite, so the tests below reach the class as ::ChatController.
    // Moving the alias above this line would change the return type.
    ChatController& controller() { return t.module<ChatController>(); }
    // Frames enough for loopback to carry what was sent.
    void settle() { t.frames(20); }
    // Lets pending traffic arrive, then counts the frames with this id among all the server has
    // received. The count is a running total for the test and not the number since the last call,
    // which is why expectations grow from 2 to 3.
    size_t sent(uint32_t id) {
        settle();
        size_t n = 0;
        for (const FakeGameServer::Frame& f : t.server().received()) {
            n += f.id == id;
        }
        return n;
    }
    template <class Msg>
    size_t sent() {
        return sent(packetIdOf(Msg::descriptor()));
    }
    template <class Msg>
    void receive(const Msg& msg, const std::function<bool()>& arrived) {
        // The condition must be false before the packet is sent, or the wait ends before the
        // packet has arrived. A timeout fails the test but leaves only this helper, because the
        // assertion returns from the function it stands in.
        t.server().send(msg);
        ASSERT_TRUE(pump(arrived));
    }
    // A plain text message with no voice flag or parameters; tests that need those add them to the
    // returned packet. The default time equals the server clock, so the message counts as brand
    // new.
    P::SC_CHAT chatMsg(int channel, int64_t from, std::string text, int64_t time = kNow) {
        P::SC_CHAT m;
        m.set_channel(channel);
        m.set_player_id(from);
        m.set_player_name("某人");
        m.set_msg(std::move(text));
        m.set_time(static_cast<int32_t>(time));
        return m;
    }
};

using ChatController = ChatWire;
using ChatVoice = ChatWire;

TEST_F(ChatController, AChannelMessageSendsItsEquipmentIdsTheFilteredTextAndItsParams) {
    ChatSendArgs send;
    send.channel = ChatConsts::id(Ch::World);
    send.content = "看{0}和{1}坏词{2}";
    // The third field of an equipment value is the item id, so the packet's item list must be 41
    // and 42. The props value between them adds nothing to that list but keeps its place among the
    // parameters.
    send.params = params({param(PT::Equip, "200001#&5000001#&41#&5"), param(PT::Props, "100001#&0#&0"),
                          param(PT::Equip, "200002#&5000001#&42#&4")});
    t.bus().dispatchEvent(Event::CHAT_SEND_MESSAGE, send);
    ASSERT_EQ(sent<P::CS_CHAT>(), 1u);
    const P::CS_CHAT out = *t.server().lastOf<P::CS_CHAT>();
    EXPECT_EQ(out.channel(), 1);
    EXPECT_EQ(out.is_voice(), 0);
    EXPECT_EQ(out.msg(), "看{0}和{1}*{2}");
    EXPECT_EQ(std::vector<int64_t>(out.item_list().begin(), out.item_list().end()), (std::vector<int64_t>{41, 42}));
    EXPECT_EQ(values(out.params()),
              (std::vector<std::string>{"3:200001#&5000001#&41#&5", "2:100001#&0#&0", "3:200002#&5000001#&42#&4"}));
    EXPECT_TRUE(chat().getMessageListByChannel(Ch::World).empty()) << "stored only when the server echoes it";
}

TEST_F(ChatController, BlankTextIsRefusedOnEveryRoad) {
    // The bytes E3 80 80 are the ideographic space in UTF-8, which has to count as blank beside
    // the ASCII space, tab and newline.
    for (const std::string blank : {"   ", "\xE3\x80\x80", " \t\xE3\x80\x80\n", ""}) {
        SCOPED_TRACE(blank);
        ChatSendArgs channel;
        channel.channel = ChatConsts::id(Ch::World);
        channel.content = blank;
        ChatPrivateArgs priv;
        priv.playerId = 123;
        priv.content = blank;
        t.bus().dispatchEvent(Event::CHAT_SEND_MESSAGE, channel);
        t.advance(0.6);
        t.bus().dispatchEvent(Event::CHAT_SEND_PRIVATE_MESSAGE, priv);
        t.advance(0.6);
        t.bus().dispatchEvent(Event::CHAT_SEND_LABA, blank);
        t.advance(0.6);
    }
    EXPECT_EQ(sent<P::CS_CHAT>() + sent<P::CS_CHAT_PRIVATE>() + sent<P::CS_CHAT_BUGLE>(), 0u);
    // Four texts on three roads, channel, private and loudspeaker, make twelve refusals, each with
    // its own toast.
    EXPECT_EQ(t.toasts(), std::vector<std::string>(12, lang(2300)));
    // A space beside a character is no blank text.
    EXPECT_FALSE(::ChatController::isBlank(" a "));
    // The ideographic comma differs from the ideographic space only in its last byte, so the check
    // has to compare whole characters and not lead bytes.
    EXPECT_FALSE(::ChatController::isBlank("\xE3\x80\x81"));
    // The surrounding spaces survive: blankness decides whether the text is sent, but the text is
    // not trimmed, only filtered.
    t.bus().dispatchEvent(Event::CHAT_SEND_LABA, std::string(" 喇叭坏词 "));
    ASSERT_EQ(sent<P::CS_CHAT_BUGLE>(), 1u);
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT_BUGLE>()->type(), 1);
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT_BUGLE>()->msg(), " 喇叭* ");
}

TEST_F(ChatController, AShareOfTwoLinksIsOneWorldMessage) {
    // Builds two pieces of the same kind that differ in id and in the bind flag. The flag becomes
    // the second field of the link value, which tells the two links apart in the packet.
    auto item = [](int bind) {
        auto vo = std::make_shared<PropsVo>();
        PropsProtocol::pt_bag_props r;
        r.set_id(10 + bind);
        r.set_tid(100001);
        r.set_bind(bind);
        vo->setPropsBagMsgData(r, PropsConst::BagType::BAG_TYPE_BAG);
        return std::shared_ptr<const PropsVo>(vo);
    };
    std::vector<ShareEntry> entries{{ChatConsts::id(PT::Props), item(0)}, {ChatConsts::id(PT::Props), item(1)}};
    // The empty optional names no channel, and the share then goes to the world channel. Both
    // entries travel as parameters of one message whose text is language entry 208.
    t.bus().dispatchEvent(Event::CHAT_SHARE_MESSAGE, int64_t(208), entries, std::optional<int>());
    ASSERT_EQ(sent<P::CS_CHAT>(), 1u);
    const P::CS_CHAT out = *t.server().lastOf<P::CS_CHAT>();
    EXPECT_EQ(out.channel(), ChatConsts::id(Ch::World));
    EXPECT_EQ(out.msg(), lang(208));
    EXPECT_EQ(values(out.params()), (std::vector<std::string>{"2:100001#&0#&0", "2:100001#&1#&0"}));
}

TEST_F(ChatController, ReceivedMessagesNoticesAndTheGreetingAreStored) {
    receive(chatMsg(ChatConsts::id(Ch::World), 77, "大家好"),
            [&] { return chat().getMessageListByChannel(Ch::World).size() == 1; });
    EXPECT_EQ(chat().getMessageListByChannel(Ch::World).front()->playerName, "某人");
    P::SC_CHAT_SYSTEM notice;
    notice.set_channel(ChatConsts::id(Ch::System));
    notice.set_msg("公告{0}");
    notice.set_location(1);
    // The level range of 0 to 999 includes the role's level of 10, set below before the notice is
    // sent.
    notice.set_min_lvl(0);
    notice.set_max_lvl(999);
    auto* p = notice.add_params();
    p->set_type(ChatConsts::id(PT::String));
    p->set_value("x");
    t.module<RoleManager>().getRoleBaseVo().setLevel(10);
    // The system channel already holds the welcome line, so the notice makes two. The newest
    // message stands at the front of the list.
    receive(notice, [&] { return chat().getMessageListByChannel(Ch::System).size() == 2; });
    EXPECT_EQ(chat().getMessageListByChannel(Ch::System).front()->content, "公告{0}");
    P::SC_FRIEND_NEW_FRIEND hello;
    hello.set_friend_id(88);
    hello.set_msg_time(kNow);
    // The greeting is filed under the new friend's id 88, but its sender is the special hello id
    // and not the friend.
    receive(hello, [&] { return !chat().getPrivateMessageById(88).empty(); });
    EXPECT_EQ(chat().getPrivateMessageById(88).front()->playerId, ChatConsts::SAY_HELLO_ID);
    P::SC_CHAT_SETTING setting;
    setting.add_ids(1);
    t.server().send(setting);
    // The setting packet leaves nothing to wait for, so the test gives it frames to arrive and
    // then checks that it logged nothing in list 0.
    settle();
    EXPECT_TRUE(t.log().at(0).empty());
}

TEST_F(ChatController, BlockListsAndBlockCommands) {
    P::SC_CHAT_UPDATE_BLACK init;
    init.set_type(ChatConsts::id(ChatConsts::Block_Update_Types::Init));
    init.add_id_list(5);
    init.add_id_list(6);
    receive(init, [&] { return chat().getBlockIdList().size() == 2; });
    P::SC_CHAT_UPDATE_BLACK add;
    add.set_type(ChatConsts::id(ChatConsts::Block_Update_Types::Add));
    add.add_id_list(7);
    t.server().send(add);
    // The list is expected to stay as it was, so there is no change to wait for; running frames
    // makes sure the packet had time to arrive.
    settle();
    EXPECT_EQ(chat().getBlockIdList(), (std::vector<int64_t>{5, 6})) << "a change of the list is not applied";

    t.bus().dispatchEvent(Event::CHAT_BLOCK_PLAYER, int64_t(9));
    // Blocking works on the local list at once and sends a packet of type 1; unblocking sends type
    // 2. The repeat shows that the packet does not depend on whether the list changes.
    t.bus().dispatchEvent(Event::CHAT_BLOCK_PLAYER, int64_t(9));
    ASSERT_EQ(sent<P::CS_CHAT_UPDATE_BLACK>(), 2u) << "sent even when blocked already";
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT_UPDATE_BLACK>()->type(), 1);
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT_UPDATE_BLACK>()->player_id(), 9);
    EXPECT_TRUE(chat().checkIsInBlockList(9));
    t.bus().dispatchEvent(Event::CHAT_UNBLOCK_PLAYER, int64_t(9));
    ASSERT_EQ(sent<P::CS_CHAT_UPDATE_BLACK>(), 3u);
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT_UPDATE_BLACK>()->type(), 2);
    EXPECT_FALSE(chat().checkIsInBlockList(9));

    // A blocked player's record not held is asked for.
    EXPECT_EQ(chat().getBlockPlayerInfo(5), nullptr);
    // The lookup that returned null has also sent the request for player 5, so asking for a record
    // has a side effect.
    ASSERT_EQ(sent<P::CS_CHAT_BLACK_INFO>(), 1u);
    const P::CS_CHAT_BLACK_INFO ask = *t.server().lastOf<P::CS_CHAT_BLACK_INFO>();
    EXPECT_EQ(ask.type(), 0);
    EXPECT_EQ(std::vector<int64_t>(ask.id_list().begin(), ask.id_list().end()), std::vector<int64_t>{5});
    P::SC_CHAT_BLACK_INFO info;
    auto* e = info.add_list();
    e->set_player_id(5);
    e->set_player_name("黑名单");
    receive(info, [&] { return chat().getBlockPlayerInfo(5) != nullptr; });
    EXPECT_EQ(chat().getBlockPlayerInfo(5)->getName(), "黑名单");
}

TEST_F(ChatController, LinkedEquipmentIsAskedForAndItsTipShown) {
    // This event is raised on the chat manager itself and not on the bus. Its arguments are the
    // owner's id and then the item's id.
    chat().dispatchEvent(ChatManager::LocalEvent::GET_LINK_EQUIP_INFO, int64_t(77), int64_t(4242));
    ASSERT_EQ(sent<P::CS_CHAT_ITEM>(), 1u);
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT_ITEM>()->player_id(), 77);
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT_ITEM>()->item_id(), 4242);

    // An answer without any props means that the item was not found: the player gets a toast and
    // no tip.
    P::SC_CHAT_ITEM none;
    none.set_player_id(77);
    t.server().send(none);
    ASSERT_TRUE(pump([&] { return !t.toasts().empty(); }));
    EXPECT_EQ(t.toasts(), std::vector<std::string>{"没有找到该道具信息"});

    P::SC_CHAT_ITEM found;
    found.set_player_id(77);
    auto* item = found.add_props();
    item->set_id(4242);
    item->set_tid(100002);
    // Held by reference, so the condition below sees the request as soon as the handler adds it.
    auto& tips = t.module<TipsHelper::TipsRequestLog>().requests;
    receive(found, [&] { return !tips.empty(); });
    EXPECT_EQ(tips.back().type, TipsConst::TipsType::NormalEquips);
    const auto* data = std::get_if<TipsConst::NormalEquipsData>(&tips.back().data);
    ASSERT_TRUE(data && data->item);
    EXPECT_EQ(data->item->getId(), 4242);
    EXPECT_EQ(data->item->getBagType(), PropsConst::BagType::BAG_TYPE_BAG);
    // The piece is kept under owner id and item id joined by #&, and the tip shares that same
    // object instead of a copy.
    EXPECT_EQ(chat().getLinkEquip("77#&4242"), data->item);
    // Looked at as the owner's piece, beside the own one.
    EXPECT_EQ(data->tipsSource, TipsConst::PropsTipsSource::JustLookHaveCom);
    EXPECT_EQ(data->playerId, 77);
    EXPECT_EQ(data->sourceType, PropsConst::SourceType::Chat);
}

TEST_F(ChatController, AFakeMessageLandsInItsChannelFromTheOwnRole) {
    ChatFakeMsg fake;
    fake.channel = 6;
    fake.msg = "上传结果";
    // Neither a player id nor a name is set, so both are taken from the own role. The message
    // joins the welcome line in the system channel, which gives a size of two.
    t.bus().dispatchEvent(Event::CHAT_FAKE_MSG, fake);
    const auto& system = chat().getMessageListByChannel(Ch::System);
    ASSERT_EQ(system.size(), 2u);
    EXPECT_EQ(system.front()->content, "上传结果");
    EXPECT_EQ(system.front()->playerId, kOwnId);
    EXPECT_EQ(system.front()->playerName, "我");
    EXPECT_EQ(system.front()->bubbleId, 1);
    EXPECT_EQ(system.front()->campKnighthood, 1);
    // The parameter list must exist and be empty, because a null list would fail this check as
    // well.
    EXPECT_TRUE(system.front()->params && system.front()->params->empty());
    fake.channel = ChatConsts::id(Ch::World);
    // A sender given in the event takes the place of the own role.
    fake.player_id = 42;
    fake.player_name = "别人";
    t.bus().dispatchEvent(Event::CHAT_FAKE_MSG, fake);
    ASSERT_EQ(chat().getMessageListByChannel(Ch::World).size(), 1u);
    EXPECT_EQ(chat().getMessageListByChannel(Ch::World).front()->playerName, "别人");
}

TEST_F(ChatController, AReconnectionLeavesTheWelcomeAndKeepsTheBlockList) {
    receive(chatMsg(ChatConsts::id(Ch::World), 77, "大家好"),
            [&] { return !chat().getMessageListByChannel(Ch::World).empty(); });
    t.bus().dispatchEvent(Event::CHAT_BLOCK_PLAYER, int64_t(9));
    // Reconnecting drops the stored messages and leaves only the welcome line in the system
    // channel, but the block made just before has to survive it.
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_TRUE(chat().getMessageListByChannel(Ch::World).empty());
    EXPECT_EQ(texts(chat().getMessageListByChannel(Ch::System)), std::vector<std::string>{lang(208)});
    EXPECT_TRUE(chat().checkIsInBlockList(9));
    // It still hears the role's team: leaving the team clears the team channel.
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    role.setTeamId(3);
    receive(chatMsg(ChatConsts::id(Ch::Team), 77, "队伍"),
            [&] { return !chat().getMessageListByChannel(Ch::Team).empty(); });
    // Going from team 3 to team 0 after the reconnection proves that the listener on the role is
    // still attached.
    role.setTeamId(0);
    EXPECT_TRUE(chat().getMessageListByChannel(Ch::Team).empty());
}

TEST_F(ChatController, AFactionChangeEmptiesTheFactionChannelAndOtherFactionsPartners) {
    receive(chatMsg(ChatConsts::id(Ch::Camp), 77, "盟友"),
            [&] { return !chat().getMessageListByChannel(Ch::Camp).empty(); });
    // The own role is of faction 1, so partner 301 is an ally and 302 is not. The event below is
    // sent without altering the role's faction, hence 301 is the one to remain.
    for (auto [id, camp] : {std::pair{301, 1}, std::pair{302, 2}}) {
        auto partner = std::make_shared<PlayerLivethingVo>();
        partner->setID(id);
        partner->setCampId(camp);
        chat().savePrivatePlayerByVo(partner, true);
    }
    t.bus().dispatchEvent(Event::CAMP_CHANGE_SUCCESS);
    EXPECT_TRUE(chat().getMessageListByChannel(Ch::Camp).empty());
    ASSERT_EQ(chat().getPrivatePlayerList().size(), 1u);
    EXPECT_EQ(chat().getPrivatePlayerList().front()->getID(), 301);
}

TEST_F(ChatController, OnlineStatesOfTheRecentPartnersOnly) {
    auto partner = std::make_shared<PlayerLivethingVo>();
    partner->setID(301);
    chat().savePrivatePlayerByVo(partner, true);
    QueryInfoManager& query = t.module<QueryInfoManager>();
    // The same state for the same player is sent twice, and only the source differs. A teammate
    // query must not touch the partner; the recent-friends query must.
    query.parseOnlineStateMsg(QueryInfoConst::OnlineSouceType::TeammateTotal, {{301, 1}});
    EXPECT_FALSE(partner->getIsOnline());
    query.parseOnlineStateMsg(QueryInfoConst::OnlineSouceType::FriendRecent, {{301, 1}});
    EXPECT_TRUE(partner->getIsOnline());
}

TEST_F(ChatController, FreshFactionAndTeamMessagesRaiseTalkBubbles) {
    bus.listen(Event::SHOW_TALK_BUBBLE);
    receive(chatMsg(ChatConsts::id(Ch::Camp), 77, "新"),
            [&] { return !chat().getMessageListByChannel(Ch::Camp).empty(); });
    // Only the first message meets the conditions for a bubble. This one is five seconds old, the
    // next is in the world channel, and the last arrives after the setting is switched off.
    // Waiting for each to be stored proves that it was handled before the recorder is read.
    receive(chatMsg(ChatConsts::id(Ch::Camp), 78, "旧", kNow - 5),
            [&] { return chat().getMessageListByChannel(Ch::Camp).size() == 2; });
    receive(chatMsg(ChatConsts::id(Ch::World), 79, "世界"),
            [&] { return !chat().getMessageListByChannel(Ch::World).empty(); });
    t.module<SettingsManager>().setIsShowPlayerTalkBubble(false);
    receive(chatMsg(ChatConsts::id(Ch::Camp), 80, "关"),
            [&] { return chat().getMessageListByChannel(Ch::Camp).size() == 3; });
    EXPECT_EQ(bus.lines, std::vector<std::string>{"SHOW_TALK_BUBBLE 1 77"});
}

TEST_F(ChatController, TheChatWindowOpensOnceAndTheHudStripFollowsIt) {
    t.standInView("ChatView");
    bus.listen(Event::HIDE_MAIN_CHAT_VIEW);
    bus.listen(Event::SHOW_MAIN_CHAT_VIEW);
    t.bus().dispatchEvent(Event::OPEN_CHAT_VIEW, OpenChatArgs{});
    ASSERT_NE(controller().getChatView(), nullptr);
    // A second request opens no second window, but it hides the HUD strip again, so two hide
    // events are expected.
    t.bus().dispatchEvent(Event::OPEN_CHAT_VIEW, OpenChatArgs{});
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"HIDE_MAIN_CHAT_VIEW", "HIDE_MAIN_CHAT_VIEW"}));
    t.bus().dispatchEvent(Event::MAIN_HIDE);
    t.advance(1.0);
    EXPECT_EQ(controller().getChatView(), nullptr);
    EXPECT_EQ(bus.lines.back(), "SHOW_MAIN_CHAT_VIEW");
    EXPECT_FALSE(t.ui().isOpened("ChatView"));
}

TEST_F(ChatController, TheOpenWindowIsRetargetedOnlyWithAChannelAndTakesLinks) {
    // The real window is registered: its row takes the recording window's in its place.
    UIList scratch;
    // The scratch list only serves to build a complete row for the recording window, which then
    // overwrites the registered one under the same name. This has to happen before the window is
    // first opened.
    scratch.add<TestChatView>("ChatView", UIRow::of("", 0, std::nullopt));
    *t.uiList().find("ChatView") = *scratch.find("ChatView");
    bus.listen(Event::HIDE_MAIN_CHAT_VIEW);
    // With no window open, the guide event opens it without a channel, which is recorded as active
    // nil. The same event on the open window further down runs the guide check instead.
    t.bus().dispatchEvent(Event::GUIDE_CAMP_CHAT_FACE);
    auto* view = dynamic_cast<TestChatView*>(controller().getChatView());
    ASSERT_NE(view, nullptr);
    OpenChatArgs linkOnly;
    // A link without a channel must not activate the open window again, as that could move the
    // player to another channel; it is only handed over through addLink.
    linkOnly.linkParam = LinkParam{ChatConsts::id(PT::Props), std::monostate{}};
    t.bus().dispatchEvent(Event::OPEN_CHAT_VIEW, linkOnly);
    OpenChatArgs toCamp;
    toCamp.channel = ChatConsts::id(Ch::Camp);
    t.bus().dispatchEvent(Event::OPEN_CHAT_VIEW, toCamp);
    t.bus().dispatchEvent(Event::GUIDE_CAMP_CHAT_FACE);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"active nil", "addLink 2", "active 4", "checkGuide"}));
    EXPECT_EQ(bus.lines, std::vector<std::string>(3, "HIDE_MAIN_CHAT_VIEW"));
}

TEST_F(ChatController, TheLoudspeakerWindowOpensOnce) {
    t.standInView("ChatLabaView");
    t.bus().dispatchEvent(Event::OPEN_CHAT_LABA_VIEW);
    View* first = controller().getLabaView();
    ASSERT_NE(first, nullptr);
    // The pointer staying the same shows that the open window was kept and not replaced. After the
    // close the controller must let go of it.
    t.bus().dispatchEvent(Event::OPEN_CHAT_LABA_VIEW);
    EXPECT_EQ(controller().getLabaView(), first);
    t.ui().close("ChatLabaView");
    t.advance(1.0);
    EXPECT_EQ(controller().getLabaView(), nullptr);
    EXPECT_EQ(t.game().audio().getChatVolume(), 1) << "voice plays at the phone's own volume";
}

// Voice.

ChatVoiceAnnouncement recording(std::string id, std::string text, std::string sign) {
    ChatVoiceAnnouncement r;
    r.id = std::move(id);
    r.msg = std::move(text);
    r.sign = std::move(sign);
    r.time = kNow;
    r.length = 4;
    return r;
}

TEST_F(ChatVoice, APrivateRecordingGoesToThePartnerOfItsSign) {
    bus.listen(Event::CHAT_SEND_VOICE);
    // The translation alone sends nothing yet: the recording waits in the pending list until the
    // upload of its file is reported. The sign 7#123 splits into channel 7 and partner 123.
    t.bus().dispatchEvent(Event::CHAT_VOICE_TRANSLATE_SUCCESS, recording("v1", "你好", "7#123"));
    t.bus().dispatchEvent(Event::CHAT_VOICE_UPLOAD_SUCCESS, std::string("v1.ogg"));
    ASSERT_EQ(sent<P::CS_CHAT_PRIVATE>(), 1u);
    const P::CS_CHAT_PRIVATE out = *t.server().lastOf<P::CS_CHAT_PRIVATE>();
    EXPECT_EQ(out.player_id(), 123);
    EXPECT_EQ(out.is_voice(), 1);
    EXPECT_EQ(out.msg(), "你好");
    // The parameters are voice id, time and length in that order, and the voice id comes first
    // because playback reads it from there.
    EXPECT_EQ(values(out.params()), (std::vector<std::string>{"1:v1", "1:" + std::to_string(kNow), "1:4"}));
    EXPECT_EQ(bus.lines, std::vector<std::string>{"CHAT_SEND_VOICE 7 \"你好\" to 123"});
    EXPECT_TRUE(controller().getPendingUploads().empty());
}

TEST_F(ChatVoice, UploadsAreMatchedByTheirWholeFileName) {
    t.bus().dispatchEvent(Event::CHAT_VOICE_TRANSLATE_SUCCESS, recording("12", "十二", "1"));
    // One id is a prefix of the other, so a match on part of the name could take the wrong
    // recording. The report for 123.ogg must send the text of 123 on channel 4 and leave 12
    // waiting.
    t.bus().dispatchEvent(Event::CHAT_VOICE_TRANSLATE_SUCCESS, recording("123", "一二三", "4"));
    t.bus().dispatchEvent(Event::CHAT_VOICE_UPLOAD_SUCCESS, std::string("123.ogg"));
    ASSERT_EQ(sent<P::CS_CHAT>(), 1u);
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT>()->msg(), "一二三");
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT>()->channel(), 4);
    // Each name resembles 12.ogg without being equal to it: a shorter id, an extra leading letter,
    // a missing extension and a doubled one. None may send the recording or take it off the
    // pending list.
    for (const char* foreign : {"1.ogg", "x12.ogg", "12", "12.ogg.ogg"}) {
        t.bus().dispatchEvent(Event::CHAT_VOICE_UPLOAD_SUCCESS, std::string(foreign));
    }
    ASSERT_EQ(controller().getPendingUploads().size(), 1u);
    t.bus().dispatchEvent(Event::CHAT_VOICE_UPLOAD_SUCCESS, std::string("12.ogg"));
    ASSERT_EQ(sent<P::CS_CHAT>(), 2u);
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT>()->msg(), "十二");
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT>()->channel(), 1);
    EXPECT_TRUE(controller().getPendingUploads().empty());
}

TEST_F(ChatVoice, TwoUploadsReportedOutOfOrderEachSendTheirOwnText) {
    t.bus().dispatchEvent(Event::CHAT_VOICE_TRANSLATE_SUCCESS, recording("a1", "先", "1"));
    t.bus().dispatchEvent(Event::CHAT_VOICE_TRANSLATE_SUCCESS, recording("b2", "后", "1"));
    // The later recording is reported first. Matching by file name, and not by order of arrival,
    // keeps each text with its own voice.
    t.bus().dispatchEvent(Event::CHAT_VOICE_UPLOAD_SUCCESS, std::string("b2.ogg"));
    ASSERT_EQ(sent<P::CS_CHAT>(), 1u);
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT>()->msg(), "后");
    t.bus().dispatchEvent(Event::CHAT_VOICE_UPLOAD_SUCCESS, std::string("a1.ogg"));
    ASSERT_EQ(sent<P::CS_CHAT>(), 2u);
    EXPECT_EQ(t.server().lastOf<P::CS_CHAT>()->msg(), "先");
}

TEST_F(ChatVoice, AVoiceIdThatIsNoFileNameIsNeverAskedFor) {
    // The voice id becomes part of a file name, so ids with a path separator or a leading dot are
    // refused before any request is made.
    for (const char* id : {"../x", "a/b", "", ".hidden"}) {
        // Clearing the log in each pass makes the single entry expected in list 1 belong to the id
        // being tried.
        t.log().clear();
        t.bus().dispatchEvent(Event::CHAT_PLAY_VOICE, params({param(PT::Number, id), param(PT::Number, "1")}));
        EXPECT_EQ(controller().getPendingPlay(), nullptr) << id;
        EXPECT_EQ(t.log().at(1).size(), 1u) << id;
    }
}

TEST_F(ChatVoice, OnlyTheLatestRequestPlays) {
    const ParamsPtr older = params({param(PT::Number, "old")});
    const ParamsPtr newer = params({param(PT::Number, "new")});
    t.bus().dispatchEvent(Event::CHAT_PLAY_VOICE, older);
    t.bus().dispatchEvent(Event::CHAT_PLAY_VOICE, newer);
    EXPECT_EQ(controller().getPendingPlay(), newer);
    // The older file still arrives after it was replaced, and must not start playing over the
    // newer request.
    t.bus().dispatchEvent(Event::CHAT_VOICE_DOWN_LOAD_SUCCESS, std::string("old.ogg"));
    EXPECT_FALSE(chat().getNowPlayVoice().has_value());
    t.bus().dispatchEvent(Event::CHAT_VOICE_DOWN_LOAD_SUCCESS, std::string("new.ogg"));
    ASSERT_TRUE(chat().getNowPlayVoice().has_value());
    EXPECT_EQ(chat().getNowVoiceParam(), newer);
    // The pending request is compared by pointer and stays set after playback has begun.
    EXPECT_EQ(controller().getPendingPlay(), newer) << "asked again, it plays again";
}

TEST_F(ChatVoice, FreshTeamVoiceOfOthersPlaysByItself) {
    struct Case {
        const char* what;
        int64_t from;
        int64_t age;
        bool plays;
    };
    // These cases mark the edge of freshness: an age of 2 seconds still plays and 3 does not. The
    // own message has age 0, so only its sender can be the reason for its silence.
    const Case cases[] = {
        {"two seconds old", 77, 2, true},
        {"three seconds old", 78, 3, false},
        {"the own", kOwnId, 0, false},
    };
    t.module<RoleManager>().getRoleBaseVo().setTeamId(3);
    size_t stored = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server clock reads kNow while the packet arrives: pumping frames moves no clock.
        t.ctx().gameManager().setServerTime(kNow);
        P::SC_CHAT m = chatMsg(ChatConsts::id(Ch::Team), c.from, "语音", kNow - c.age);
        m.set_is_voice(1);
        auto* p = m.add_params();
        p->set_type(ChatConsts::id(PT::Number));
        p->set_value("voice" + std::to_string(c.from));
        // Counts the messages that should be stored by now, so receive waits for this one and does
        // not stop at those of earlier passes.
        ++stored;
        receive(m, [&] { return chat().getMessageListByChannel(Ch::Team).size() == stored; });
        const ParamsPtr pending = controller().getPendingPlay();
        // The first case leaves its request pending, so a null check would not do for the later
        // ones. Comparing with this sender's voice name, such as voice78, tells whether this very
        // message started playing.
        EXPECT_EQ(pending && pending->front().value == "voice" + std::to_string(c.from), c.plays);
        if (c.plays) {
            // The stored message's own list, by which its cell knows it is the one playing.
            EXPECT_EQ(pending, chat().getMessageListByChannel(Ch::Team).front()->params);
        }
    }
}

} // namespace
