/*
 * Drives the chat window of a started client from outside: messages enter through ChatManager,
 * touches through the client fixture, and the outcome is read back from widgets, toasts, recorded
 * bus lines, volumes and timer counts. One fixture carries the helpers for every case here and is
 * aliased twice, so window behaviour and input behaviour run as separate suites over the same
 * setup. A typical case opens the window on a channel, stores messages or taps a control, then
 * checks what the window shows or raises. Time moves only when a case advances the client or sets
 * the server clock, so checks that depend on a timer need an explicit step first.
 */
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/Audio.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/host/HostBridge.h"
#include "engine/Engine.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/audio/model/AudioManager.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/model/LinkPlaceholders.h"
#include "game/chat/view/ChatView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/setting/SettingsManager.h"
#include "game/sdk/Sdk.h"
#include "game/sdk/XunfeiUtil.h"
#include "pt.pb.h"
#include "support/BusRecorder.h"
#include "support/OggWriter.h"
#include "support/TeamBusText.h"
#include "game/friend/model/FriendConsts.h"
#include "game/friend/model/FriendManager.h"
#include "support/client/ClientFixture.h"
#include "chat/ChatTestSupport.h"

// Gives a sent chat message its text form in the recorder: channel, quoted content, then each
// param as type:value. Null params add nothing, so a plain World message reads 1 "你好".
std::string busText(const BusRecorder&, const ChatSendArgs& s) {
    std::string out = std::to_string(s.channel) + " \"" + s.content + "\"";
    if (s.params) {
        for (const ChatParam& p : *s.params) {
            out += " " + std::to_string(p.type) + ":" + p.value;
        }
    }
    return out;
}

namespace {

using namespace chattest;
using Kind = ChatView::CellKind;

// A stored message counts as the player's own when its sender id equals this, which decides
// whether the list jumps to its end.
constexpr int64_t kChatViewTestOwnId = 5000001;
// A fixed start for the server clock. Messages are stamped with it by default, so their age is
// exactly the seconds a case adds to it, such as 3 or 5 for the banner.
constexpr int64_t kChatViewTestNow = 1767225600;

std::string chatViewTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }
// Window and manager calls take channels as plain ints, so the enum is converted here once.
int ch(Ch c) { return ChatConsts::id(c); }

// A started client with the own role 5000001 of faction 1, the server clock at kChatViewTestNow and a
// ten-second voice file.
struct ChatViewFixture : ::testing::Test {
    // The platform is a parameter because recording asks the host for permission on Android. The
    // ogg is registered under the same path that the voice cases play.
    explicit ChatViewFixture(std::string platform = "Windows")
        : t(FixtureOptions{.platform = std::move(platform), .files = {{"sound/voice.ogg", oggfile::vorbisSeconds(10)}}},
            Start::NoWindows) {}
    // Must stay declared before the recorder: members are built in order and destroyed in reverse,
    // so the recorder gets a live bus and goes away before the client does.
    ClientFixture t;
    BusRecorder bus{t.bus()};

    // Identity and clock are set before any window opens, since the window compares senders and
    // message times with them. The closing step runs the client for a second with these values in
    // place.
    void SetUp() override {
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(kChatViewTestOwnId);
        role.setName("我");
        role.setCampId(1);
        t.ctx().gameManager().setServerTime(kChatViewTestNow);
        t.advance(1.0);
    }
    ChatManager& chat() { return t.module<ChatManager>(); }
    void unlock(int64_t functionId) { t.module<ModuleOpenManager>().setModuleOpen(functionId, true); }
    // An empty channel means that none is requested and the window chooses by itself. The half
    // second lets the opening run before the caller looks at widgets. The cast gives null when the
    // open failed or gave another type, hence the null assertion after each call that goes on to
    // use the result.
    ChatView* open(std::optional<int> channel = std::nullopt) {
        View* v = t.ui().open("ChatView", nullptr, channel);
        t.advance(0.5);
        return dynamic_cast<ChatView*>(v);
    }
    // The default type is enough for visibility and taps. Name a concrete widget type to reach its
    // text, texture or scroll offset.
    template <class T = engine::Widget>
    std::shared_ptr<T> w(ChatView& v, std::string_view name) {
        return v.getWidget<T>(name);
    }
    // Builds a record without storing it, so a case can still add params, a voice flag or another
    // name. The sender's faction is 2 while the own role is in 1.
    std::shared_ptr<ChatVo> msg(Ch channel, int64_t from, std::string text, int64_t time = kChatViewTestNow) {
        auto m = std::make_shared<ChatVo>();
        m->channel = ch(channel);
        m->playerId = from;
        m->playerName = "某人";
        m->content = std::move(text);
        m->sendTime = time;
        m->camp = 2;
        return m;
    }
    // Goes through the manager, not the window, so the open window has to pick the message up by
    // its own listening.
    void store(std::shared_ptr<ChatVo> m) { chat().saveNewMessage(std::move(m)); }
    // On the bubble's margin: the text over it takes its own touches for links.
    void tapBubble(const ChatView& v) {
        // Takes the last shown cell, so at least one must be on show; back() on an empty list is
        // undefined.
        const engine::Vector2 at = v.getShownCells().back()->seekByName("imgBubble")->getScreenPosition();
        t.tap(at.x + 4, at.y + 4);
    }
    // Reads the record attached to each cell, in display order. A cell without a record still
    // yields "?", so the count and the positions stay true.
    std::vector<std::string> shownTexts(const ChatView& v) {
        std::vector<std::string> out;
        for (const auto& cell : v.getShownCells()) {
            auto record = cell->getParamObject<ChatVo>("data");
            out.push_back(record ? record->content : "?");
        }
        return out;
    }
};

using ChatViewTest = ChatViewFixture;
using ChatInput = ChatViewFixture;

TEST_F(ChatViewTest, FirstOpeningShowsAllWithTheWelcomeNotice) {
    ChatView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getNowChannel(), std::optional<int64_t>(ch(Ch::All)));
    // Nothing was stored beforehand, so the single cell can only be the notice the window itself
    // brings.
    ASSERT_EQ(v->getShownCells().size(), 1u);
    EXPECT_EQ(v->getShownCells()[0]->getParamInt("type"), static_cast<int64_t>(Kind::System));
    EXPECT_FALSE(w(*v, "noListArea")->isVisible());
    EXPECT_TRUE(w(*v, "labSystemCantSend")->isVisible()) << "nothing is sent from All";
    EXPECT_FALSE(w(*v, "sendArea")->isVisible());
    EXPECT_FALSE(v->getChannelBtn(ch(Ch::Camp))->isVisible()) << "the faction feature is locked";
}

TEST_F(ChatViewTest, TheRequestedChannelIsTakenWhenItMayShow) {
    struct Case {
        const char* name;
        bool factionOpen;
        std::optional<int> remembered;
        std::optional<int> requested;
        int expected;
    };
    // Each row gives the lock state, the remembered channel, the requested one and the result. In
    // the third row Camp is asked for but locked, so the remembered Near wins; in the fourth
    // nothing is remembered either, which leaves All.
    const std::vector<Case> cases = {
        {"camp requested", true, ch(Ch::World), ch(Ch::Camp), ch(Ch::Camp)},
        {"loudspeaker is World", false, std::nullopt, ch(Ch::Laba), ch(Ch::World)},
        {"locked camp falls back to the remembered", false, ch(Ch::Near), ch(Ch::Camp), ch(Ch::Near)},
        {"locked camp, nothing remembered", false, std::nullopt, ch(Ch::Camp), ch(Ch::All)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one client, so the lock and the remembered channel are written every
        // time, including back to locked and empty. Otherwise the previous row's opening would
        // decide the next one.
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Forces, c.factionOpen);
        chat().setNowSelectChannel(c.remembered ? std::optional<int64_t>(*c.remembered) : std::nullopt);
        ChatView* v = open(c.requested);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getNowChannel(), std::optional<int64_t>(c.expected));
        // The window has to be closed before the next row, because the channel under test is the
        // one chosen on opening.
        t.ui().close("ChatView");
        t.advance(1.0);
    }
}

TEST_F(ChatViewTest, RepeatedActivationSwitchesAndKeepsOneBindingPerControl) {
    unlock(ModuleOpenConst::FunctionId::Forces);
    ChatView* v = open(ch(Ch::World));
    ASSERT_NE(v, nullptr);
    // Activates the window a second time without closing it. Controls bound again here would
    // answer one tap twice, which the count further down would show as 2.
    v->active(ViewArgs::of(std::optional<int>(ch(Ch::Camp))));
    EXPECT_EQ(v->getNowChannel(), std::optional<int64_t>(ch(Ch::Camp)));

    int changes = 0;
    // Lives on the stack of the test body, so it is taken off the manager again before the body
    // ends.
    struct Counter : Lifetime {
        explicit Counter(int* count) : n(count) {}
        int* n;
        void on() { ++*n; }
    } counter{&changes};
    chat().addEventListener<&Counter::on>(ChatManager::LocalEvent::NOW_SHOW_CHANNEL_CHANGE, &counter);
    t.tap(*v->getChannelBtn(ch(Ch::Camp)));
    EXPECT_EQ(changes, 0) << "a tap on the selected tab changes nothing";
    t.tap(*v->getChannelBtn(ch(Ch::World)));
    EXPECT_EQ(changes, 1) << "one tap, one selection, after two activations";
    EXPECT_EQ(v->getNowChannel(), std::optional<int64_t>(ch(Ch::World)));
    chat().removeEventListener<&Counter::on>(ChatManager::LocalEvent::NOW_SHOW_CHANNEL_CHANGE, &counter);
}

// Thirty messages make the content more than three times the visible height, so the top is
// certainly not near the end. From there a message by player 7 must leave the offset alone and
// only show the button, while an own one scrolls to the maximum offset and hides it.
TEST_F(ChatViewTest, NewMessagesFollowOnlyWhenNearTheEndOrOwn) {
    ChatView* v = open(ch(Ch::World));
    ASSERT_NE(v, nullptr);
    for (int i = 0; i < 30; ++i) {
        store(msg(Ch::World, 7, "旧" + std::to_string(i)));
    }
    auto list = w<engine::ListView>(*v, "lvChat");
    // A precondition for the rest: with a short list the top and the end would lie close together
    // and the first check would prove nothing.
    ASSERT_GT(list->getContentHeight(), list->getVisibleHeight() * 3);
    EXPECT_FALSE(w(*v, "btnNewMessage")->isVisible());
    list->jumpToTop();
    const double top = list->getScrollOffset().y;
    store(msg(Ch::World, 7, "别人的"));
    EXPECT_EQ(list->getScrollOffset().y, top) << "scrolled up: the list stays";
    EXPECT_TRUE(w(*v, "btnNewMessage")->isVisible());
    store(msg(Ch::World, kChatViewTestOwnId, "我的"));
    EXPECT_EQ(list->getScrollOffset().y, list->getMaxScrollOffset().y) << "an own message jumps to the end";
    EXPECT_FALSE(w(*v, "btnNewMessage")->isVisible());
}

TEST_F(ChatViewTest, TheVoiceBarGrowsWithTheLengthAndIsHeldInItsBounds) {
    ChatView* v = open(ch(Ch::World));
    ASSERT_NE(v, nullptr);
    // The full width comes from the untouched template, because the cells made from it get their
    // bars resized.
    const double full = v->getWidget("templateChatOtherItem")->seekByName("imgVoice")->getSize().width;
    struct Case {
        std::string seconds;
        double width;
    };
    // The width runs linearly from 70 at 0 seconds to the full width at 60. With a full width of
    // 190, 30 seconds would give 70 + 120 / 2 = 130. Longer recordings stay at the full width; a
    // negative or unreadable length falls back to 70.
    const std::vector<Case> cases = {{"0", 70}, {"30", 70 + (full - 70) / 2}, {"60", full}, {"90", full}, {"abc", 70},
                                     {"-5", 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        auto m = msg(Ch::World, 7, "识别的话");
        m->isVoice = true;
        // The length is the third param, as text. The first two are only there to put it in that
        // place.
        m->params = params({param(PT::String, "v1"), param(PT::String, "x"), param(PT::String, c.seconds)});
        store(m);
        const auto& cell = v->getShownCells().back();
        EXPECT_DOUBLE_EQ(cell->seekByName("imgVoice")->getSize().width, c.width);
        EXPECT_TRUE(cell->seekByName("voiceArea")->isVisible());
        EXPECT_FALSE(cell->seekByName("labContent")->isVisible());
    }
}

TEST_F(ChatViewTest, TheBannerShowsOnWorldOnlyWhileFresh) {
    // The Camp tab has to be unlocked, or the tap that leaves World would have nothing to hit.
    unlock(ModuleOpenConst::FunctionId::Forces);
    ChatView* v = open(ch(Ch::World));
    ASSERT_NE(v, nullptr);
    auto laba = msg(Ch::Laba, 7, "大家好");
    // Markup in a player's name must reach the rich label as plain characters; unescaped, a name
    // could restyle the banner.
    laba->playerName = "<b>坏</b>";
    store(laba);
    auto area = w(*v, "labaArea");
    EXPECT_TRUE(area->isVisible());
    EXPECT_NE(w<engine::RichLabel>(*v, "labLaba")->getText().find("&lt;b&gt;"), std::string::npos)
        << "the sender's name is escaped";
    t.tap(*v->getChannelBtn(ch(Ch::Camp)));
    EXPECT_FALSE(area->isVisible());
    // Three seconds after sending, the banner is still fresh, so going back to World shows it
    // again. Leaving the tab hides it without ending it.
    t.ctx().gameManager().setServerTime(kChatViewTestNow + 3);
    t.tap(*v->getChannelBtn(ch(Ch::World)));
    EXPECT_TRUE(area->isVisible());
    // Setting the clock alone changes nothing on screen. The 1.1 seconds that follow let the
    // once-a-second check run, see the age and remove both the banner and its timer.
    t.ctx().gameManager().setServerTime(kChatViewTestNow + 5);
    t.advance(1.1);
    EXPECT_FALSE(area->isVisible()) << "the second check ends it";
    EXPECT_EQ(v->timerCount(), 0u);
}

// Volumes are saved once, when the first voice or recording mutes them, and come back when the
// last one ends. Saving again at the second voice or at the recording would store 0, and the
// player's 0.8 and 0.6 would be lost.
TEST_F(ChatViewTest, VoicesAndRecordingRestoreTheVolumesFromBeforeTheFirst) {
    AudioManager& audio = t.module<AudioManager>();
    audio.setAudioVolume(0.8);
    audio.setSoundVolume(0.6);
    ChatView* v = open(ch(Ch::World));
    ASSERT_NE(v, nullptr);
    Audio& engineAudio = t.game().audio();
    // Starts a voice and registers its handle with the manager, which is how the window learns
    // what is playing. The handle is returned so that the case can stop the sound at the engine.
    auto play = [&] {
        Audio::Handle h = engineAudio.playChatVoice("sound/voice.ogg", 1.0);
        chat().setNowPlayVoice(h, params({param(PT::String, "v")}));
        return h;
    };
    Audio::Handle first = play();
    EXPECT_EQ(audio.getAudioVolume(), 0);
    // No time passes between this stop and the next start, so the window's playback check gets no
    // turn in between and the mute has to carry over to the second voice.
    engineAudio.stop(first);
    Audio::Handle second = play();
    t.advance(0.6);
    EXPECT_EQ(audio.getSoundVolume(), 0) << "the second voice plays on";
    // A recording during playback.
    t.press(*w(*v, "btnMic"));
    // Pressing and releasing the microphone button switches the bar to voice input, which brings
    // up the talk button used next.
    t.release(*w(*v, "btnMic"));
    auto talk = w(*v, "btnVoice");
    t.press(*talk);
    EXPECT_TRUE(w(*v, "recordingArea")->isVisible());
    // The voice ends while the talk button is still held. The 0.6 seconds give the playback check
    // its turn, and it must not restore the volumes yet.
    engineAudio.stop(second);
    t.advance(0.6);
    EXPECT_EQ(audio.getAudioVolume(), 0) << "the recording still runs";
    t.release(*talk);
    EXPECT_DOUBLE_EQ(audio.getAudioVolume(), 0.8);
    EXPECT_DOUBLE_EQ(audio.getSoundVolume(), 0.6);
    EXPECT_FALSE(w(*v, "recordingArea")->isVisible());
}

TEST_F(ChatViewTest, ClosingWhileAVoicePlaysStopsItAndLeavesNothingBehind) {
    // Taken before the window opens, so that equal listener counts after closing mean that
    // everything it registered is gone.
    const LiveCounts before = t.liveCounts();
    AudioManager& audio = t.module<AudioManager>();
    audio.setAudioVolume(0.5);
    ChatView* v = open(ch(Ch::World));
    ASSERT_NE(v, nullptr);
    // Starts the banner, which brings the first of the two timers expected below.
    store(msg(Ch::Laba, 7, "喇叭"));
    Audio::Handle h = t.game().audio().playChatVoice("sound/voice.ogg", 1.0);
    chat().setNowPlayVoice(h, params({param(PT::String, "v")}));
    EXPECT_EQ(v->timerCount(), 2u) << "the banner's and the playback's";
    t.ui().close("ChatView");
    // The window object outlives its closing, so its timer count and mask can still be read
    // through the same pointer.
    t.advance(1.0);
    EXPECT_FALSE(t.game().audio().isPlaying(h));
    EXPECT_FALSE(chat().getNowPlayVoice().has_value());
    EXPECT_DOUBLE_EQ(audio.getAudioVolume(), 0.5);
    EXPECT_EQ(v->timerCount(), 0u);
    EXPECT_EQ(t.liveCounts().listeners, before.listeners);
    EXPECT_EQ(v->getMaskViewUI(), nullptr);
}

TEST_F(ChatViewTest, ABlockedOrBlackListedSendersCellsGoBackToTheirPool) {
    // Both ways of shutting out player 7 must have the same effect on an open window: one is a
    // local chat event, the other an update of the friend data.
    const std::pair<const char*, std::function<void(ClientFixture&)>> sources[] = {
        {"blocked in the chat", [](ClientFixture& app) {
             app.module<ChatManager>().dispatchEvent(ChatManager::LocalEvent::BLOCK_PLAYER, int64_t{7});
         }},
        {"added to the black list", [](ClientFixture& app) {
             pt::pt_friend record;
             record.set_player_id(7);
             FriendManager::Records records;
             *records.Add() = record;
             app.module<FriendManager>().parseUpdateBlack(FriendConsts::MsgUpdateType::Add, records);
         }},
    };
    for (const auto& [what, block] : sources) {
        SCOPED_TRACE(what);
        ChatView* v = open(ch(Ch::World));
        ASSERT_NE(v, nullptr);
        // Both rounds share the client and its stored messages, so World is emptied first. The
        // event of the first round leaves no lasting block: player 7's messages get cells again in
        // the second.
        chat().clearMessageByChannel(ch(Ch::World));
        store(msg(Ch::World, 7, "a"));
        store(msg(Ch::World, 8, "b"));
        store(msg(Ch::World, 7, "c"));
        // Counted after all three cells are out of the pool, so the rise of 2 stands for exactly
        // the cells of "a" and "c".
        const size_t pooled = v->pooledCount(Kind::Other);
        block(t);
        EXPECT_EQ(shownTexts(*v), std::vector<std::string>{"b"});
        EXPECT_EQ(v->pooledCount(Kind::Other), pooled + 2);
        t.ui().close("ChatView");
    }
}

// The apply param holds two parts joined by "#&", and a tap sends both: "22#&4" raises "22" "4". A
// cell returning from the pool must act on its new record; a handler still holding the first one
// would send 11 and 3.
TEST_F(ChatViewTest, AReusedTeamCellActsOnTheTeamItShows) {
    ChatView* v = open(ch(Ch::World));
    ASSERT_NE(v, nullptr);
    bus.listen(Event::TEAM_APPLY_IN_CHAT);
    auto team = [&](std::string last) {
        auto m = msg(Ch::World, 7, "组队");
        m->bubbleId = ChatConsts::id(ChatConsts::BubblesType::Team);
        m->params = params({param(PT::TeamMission, "3"), param(PT::TeamApply, std::move(last))});
        return m;
    };
    // Only creates the cell. Clearing the channel sends it to the pool, and the next team message
    // takes it out again.
    store(team("11#&3"));
    engine::Widget* firstCell = v->getShownCells().back().get();
    chat().clearMessageByChannel(ch(Ch::World));
    store(team("22#&4"));
    ASSERT_EQ(v->getShownCells().size(), 1u);
    EXPECT_EQ(v->getShownCells().back().get(), firstCell) << "the pooled cell is reused";
    tapBubble(*v);
    // One text lacks the separator, the other has a first part that is no number. Both cells can
    // be tapped, yet the recorder must keep its single line.
    store(team("oops"));
    tapBubble(*v);
    store(team("x#&4"));
    tapBubble(*v);
    EXPECT_EQ(bus.lines, std::vector<std::string>{"TEAM_APPLY_IN_CHAT \"22\" \"4\""}) << "the bad ones raise nothing";
}

TEST_F(ChatInput, AFaceOnAllGoesToWorldWithinTheLengthLimit) {
    ChatView* v = open();
    ASSERT_NE(v, nullptr);
    // Nothing can be sent from All, so adding a face moves to World first. The face number is
    // padded to three digits, 5 becoming "/f005".
    v->addLink(ChatConsts::id(PT::Face), ShareData(int64_t{5}));
    EXPECT_EQ(v->getNowChannel(), std::optional<int64_t>(ch(Ch::World)));
    auto box = w<engine::EditBox>(*v, "editBox");
    EXPECT_EQ(box->getText(), "/f005");
    struct Case {
        size_t typed;
        bool accepted;
    };
    // "/f153" is five characters long: after 25 typed ones the text reaches 30 and is taken, after
    // 26 it would be 31 and is refused whole, leaving the box as it was and raising one toast.
    for (const Case c : {Case{26, false}, Case{25, true}}) {
        SCOPED_TRACE(c.typed);
        std::string typed;
        for (size_t i = 0; i < c.typed; ++i) {
            typed += "字";
        }
        box->setText(typed);
        // Toasts pile up over the whole case, so only the difference is compared.
        const size_t toastsBefore = t.toasts().size();
        v->addLink(ChatConsts::id(PT::Face), ShareData(int64_t{153}));
        EXPECT_EQ(box->getText(), c.accepted ? typed + "/f153" : typed);
        EXPECT_EQ(t.toasts().size() - toastsBefore, c.accepted ? 0u : 1u);
        if (!c.accepted) {
            EXPECT_EQ(t.toasts().back(), chatViewTestLang(2303));
        }
    }
}

TEST_F(ChatInput, LinksBecomeNumberedPlaceholdersWithTheirParamsInOrder) {
    LinkHelp::PackList links;
    links["[剑]"] = param(PT::Equip, "1#&2");
    links["[盾]"] = param(PT::Props, "3#&0#&0");
    const PlaceholderText two = replaceLinksWithPlaceholders("看[盾]和[剑]再[盾]", links);
    ASSERT_EQ(two.params.size(), 2u);
    // The i-th param answers "{i}", whatever order the map walks in.
    for (size_t i = 0; i < two.params.size(); ++i) {
        // The params come back in the map's order, which is not fixed here, so each param is
        // matched to its link by value.
        const std::string linkText = two.params[i] == links["[剑]"] ? "[剑]" : "[盾]";
        SCOPED_TRACE(linkText);
        EXPECT_EQ(two.text.find(linkText), std::string::npos);
    }
    // The expected numbers follow from the params. With the shield first the text is
    // "看{0}和{1}再{0}", otherwise "看{1}和{0}再{1}".
    const std::string shield = two.params[0] == links["[盾]"] ? "{0}" : "{1}";
    const std::string sword = shield == "{0}" ? "{1}" : "{0}";
    EXPECT_EQ(two.text, "看" + shield + "和" + sword + "再" + shield) << "the same item twice: one placeholder";
    // A deleted link text is sent all the same.
    EXPECT_EQ(replaceLinksWithPlaceholders("只有字", links).params.size(), 2u);

    ChatView* v = open(ch(Ch::World));
    ASSERT_NE(v, nullptr);
    bus.listen(Event::CHAT_SEND_MESSAGE);
    auto box = w<engine::EditBox>(*v, "editBox");
    box->setText("你好");
    t.tap(*w(*v, "btnSend"));
    ASSERT_EQ(bus.lines, std::vector<std::string>{"CHAT_SEND_MESSAGE 1 \"你好\""});
    EXPECT_EQ(box->getText(), "");
    // The first send emptied the box, so the second tap has nothing to send and raises a toast
    // instead.
    t.tap(*w(*v, "btnSend"));
    EXPECT_EQ(bus.lines.size(), 1u) << "an empty box sends nothing";
    EXPECT_EQ(t.toasts().back(), chatViewTestLang(2300));
}

// Switching tabs stores the text under the channel being left and loads that of the channel
// entered. Near starts empty because nothing was typed there yet, and neither text may overwrite
// the other.
TEST_F(ChatInput, TextsAreKeptPerChannel) {
    ChatView* v = open(ch(Ch::World));
    ASSERT_NE(v, nullptr);
    auto box = w<engine::EditBox>(*v, "editBox");
    box->setText("世界的话");
    t.tap(*v->getChannelBtn(ch(Ch::Near)));
    EXPECT_EQ(box->getText(), "");
    box->setText("附近的话");
    t.tap(*v->getChannelBtn(ch(Ch::World)));
    EXPECT_EQ(box->getText(), "世界的话");
    t.tap(*v->getChannelBtn(ch(Ch::Near)));
    EXPECT_EQ(box->getText(), "附近的话");
}

TEST_F(ChatInput, SlidingOffCancelsAndLiftingSends) {
    ChatView* v = open(ch(Ch::World));
    ASSERT_NE(v, nullptr);
    t.tap(*w(*v, "btnMic"));
    // Message cells hold a widget of the same name, so the search starts from the bottom area.
    EXPECT_TRUE(w(*v, "bottomArea")->seekByName("voiceArea")->isVisible()) << "the bar's, not a cell's";
    EXPECT_FALSE(w(*v, "sendArea")->isVisible());
    auto talk = w(*v, "btnVoice");
    // The volume is set before the press, so that the level picture already shows it when the
    // recording area appears.
    Sdk::xunfeiUtil().setVolume(30);
    t.press(*talk);
    EXPECT_TRUE(chat().getIsRecording());
    EXPECT_EQ(w<engine::Picture>(*v, "imgVoiceSize")->getTexture(), "chat.VoiceSize6.png");
    // The cancelled recording has to come first: the sign must still be empty here, and the lifted
    // one later fills it.
    t.slideOff(*talk);
    EXPECT_FALSE(chat().getIsRecording());
    EXPECT_EQ(Sdk::xunfeiUtil().getSign(), "") << "a cancelled recording is announced to nobody";
    EXPECT_EQ(v->timerCount(), 0u);
    t.press(*talk);
    t.release(*talk);
    EXPECT_FALSE(chat().getIsRecording());
    EXPECT_NE(Sdk::xunfeiUtil().getSign(), "") << "the lifted recording goes to its channel";
}

// On a phone whose host refuses the microphone.
struct ChatInputOnAndroid : ChatViewFixture {
    ChatInputOnAndroid() : ChatViewFixture("Android") {}
};

TEST_F(ChatInputOnAndroid, ADeniedMicrophoneToastsAndNeitherRecordsNorMutes) {
    // The call to the host succeeds and its answer is "no". The refusal therefore lies in the
    // answer's content, not in a failed call.
    t.engine().host().scriptAnswer("hasRecordPermission", engine::HostResult{true, nlohmann::json("no")});
    AudioManager& audio = t.module<AudioManager>();
    audio.setAudioVolume(0.8);
    ChatView* v = open(ch(Ch::World));
    ASSERT_NE(v, nullptr);
    t.tap(*w(*v, "btnMic"));
    auto talk = w(*v, "btnVoice");
    t.press(*talk);
    EXPECT_EQ(t.toasts().back(), chatViewTestLang(60044));
    EXPECT_FALSE(chat().getIsRecording());
    EXPECT_DOUBLE_EQ(audio.getAudioVolume(), 0.8);
    // Lifting after a refused press must do nothing either, as there is no recording to finish.
    t.release(*talk);
    EXPECT_EQ(Sdk::xunfeiUtil().getSign(), "") << "nothing recorded, nothing sent";
    // Granted, the same press records and mutes.
    t.engine().host().scriptAnswer("hasRecordPermission", engine::HostResult{true, nlohmann::json("yes")});
    t.press(*talk);
    EXPECT_TRUE(chat().getIsRecording());
    EXPECT_EQ(audio.getAudioVolume(), 0);
}

TEST_F(ChatInput, TheTeamTabWithoutATeamOffersTeamCreation) {
    unlock(ModuleOpenConst::FunctionId::Team);
    // Set before opening, because the box is expected to show the stored setting from the start.
    t.module<SettingsManager>().setTeamVoiceAutoPlay(false);
    ChatView* v = open(ch(Ch::Team));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(w(*v, "btnJoin")->isVisible());
    EXPECT_FALSE(w(*v, "sendArea")->isVisible());
    auto box = w<engine::CheckBox>(*v, "cbxPlayVoice");
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isSelected());
    bus.listen(Event::TEAM_CREATE);
    t.tap(*w(*v, "btnJoin"));
    EXPECT_EQ(bus.lines, std::vector<std::string>{"TEAM_CREATE 0 0 0 {station=nil}"}) << "a team of no mission";
    EXPECT_EQ(t.toasts().back(), chatViewTestLang(2302));
    // Joining a team while the tab is open must swap the join button for the send bar by itself;
    // the window is not opened again.
    t.module<RoleManager>().getRoleBaseVo().setTeamId(9);
    EXPECT_FALSE(w(*v, "btnJoin")->isVisible());
    EXPECT_TRUE(w(*v, "sendArea")->isVisible());
}

} // namespace
