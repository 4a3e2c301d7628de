/*
 * Checks the chat strip of the main screen: its lines, the channel menu, the loudspeaker banner,
 * the assist button and the folding. Messages go into the chat manager, and the view is read back
 * as plain text, so the tests see what a player would read. Some messages are saved before the
 * view opens and some after, which covers both the first fill and the live update. The banner
 * tests depend on the order of send time, opening and advance().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/ChatManager.h"
#include "game/mainui/view/MainChatView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "support/client/ClientFixture.h"
#include "support/client/ScreenPlace.h"

namespace {

using ChatConsts::Channels;
using ChatEntry = ChatManager::RecentEntry;
namespace Fn = ModuleOpenConst::FunctionId;

// Builds a message with the fields the strip reads but leaves the send time alone; laba() sets it
// because the banner depends on a message's age.
std::shared_ptr<ChatVo> message(Channels channel, int64_t player, std::string name, std::string text,
                                int location = 0) {
    auto m = std::make_shared<ChatVo>();
    m->channel = ChatConsts::id(channel);
    m->playerId = player;
    m->playerName = std::move(name);
    m->content = std::move(text);
    m->location = location;
    // Every message has a faction, so when a line hides its faction picture the cause is the
    // channel or the missing player id, not an empty field.
    m->camp = 1;
    return m;
}

struct MainChatViewTest : ::testing::Test {
    // Declared before chat, which refers to a module of this client.
    ClientFixture t{Start::NoWindows};
    ChatManager& chat = t.module<ChatManager>();
    MainChatView* view = nullptr;
    // Lifted onto the mask's layer while the menu shows.
    engine::Widget::Ptr channelArea;

    void open() {
        view = t.ui().open<MainChatView>();
        // Fetched while the menu is still in its place in the view. The tests then keep using this
        // pointer after the menu has moved to another layer.
        channelArea = view->getWidget("channelArea");
    }
    engine::Widget& w(const std::string& name) { return *view->getWidget(name); }
    // The lines shown, top to bottom, as plain text.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (const auto& item : view->getWidget<engine::ListView>("lvChat")->getItems()) {
            // Hidden rows are skipped, so the size of the result is the number of lines a player
            // sees.
            if (item->isVisible()) {
                out.push_back(item->seek<engine::RichLabel>("labContent")->getPlainText());
            }
        }
        return out;
    }
    void say(Channels channel, int64_t player, const std::string& name, const std::string& text, int location = 0) {
        chat.saveNewMessage(message(channel, player, name, text, location), false);
    }
    // Saves a loudspeaker message dated sentAgo seconds before the client's present time, so a
    // test can make a banner that is already old when the view opens.
    void laba(const std::string& text, int64_t sentAgo = 0) {
        auto m = message(Channels::Laba, 9, "喇叭", text);
        m->sendTime = t.ctx().gameManager().getClientTime() - sentAgo;
        chat.saveNewMessage(m, false);
    }
    size_t labaEffects() {
        size_t n = 0;
        for (const auto& c : w("labaArea").getChildren()) {
            auto* e = dynamic_cast<engine::EffectView*>(c.get());
            // Adds 1 for a matching effect and 0 otherwise; for a child that isn't an effect the
            // test stops at the null pointer.
            n += e && e->getEffectFile().find("main/ui_laba_banner") != std::string::npos;
        }
        return n;
    }
    std::vector<int64_t> menuChannels() {
        std::vector<int64_t> out;
        for (const auto& item : channelArea->getChildren()) {
            // Only children with a type stand for a channel. The check comes before the read, so
            // other children of the menu are passed over.
            if (item->isVisible() && item->hasParam("type")) {
                out.push_back(item->getParamInt("type"));
            }
        }
        return out;
    }
};

TEST(MainChatViewRules, TheStripTakesTheTwentyNewestLinesThatAreNotForTheNoticeBarOnly) {
    std::vector<ChatEntry> recent;
    for (int i = 0; i < 25; ++i) {
        // The number beside the message matches the id of its channel, 1 for World here and 6 for
        // System below.
        recent.push_back({message(Channels::World, 5, "p", std::to_string(i)), 1});
    }
    auto picked = MainChatView::pickLines(recent);
    ASSERT_EQ(picked.size(), 20u);
    // Of the messages 0 to 24 the five oldest are dropped, so the result runs from 5 to 24 and
    // keeps its order, oldest first.
    EXPECT_EQ(picked.front().message->content, "5");
    EXPECT_EQ(picked.back().message->content, "24");

    const int systemBox = ChatConsts::id(ChatConsts::ChatLocation::SystemBox);
    const int allBox = ChatConsts::id(ChatConsts::ChatLocation::AllBox);
    // Two messages alike but for their location: the one meant only for the system box is left
    // out, while the one for all boxes stays.
    recent = {{message(Channels::System, 0, "", "bar only", systemBox), 6},
              {message(Channels::System, 0, "", "both", allBox), 6}};
    picked = MainChatView::pickLines(recent);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].message->content, "both");
}

TEST_F(MainChatViewTest, TheNewestLinesShowOldestOnTopScrolledToTheBottom) {
    for (int i = 0; i < 25; ++i) {
        // Saved before the view opens, so the first fill has to take them from the manager's
        // history.
        say(Channels::World, 5, "p", "m" + std::to_string(i));
    }
    open();
    const auto shown = lines();
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_NE(shown.front().find("m5"), std::string::npos);
    EXPECT_NE(shown.back().find("m24"), std::string::npos);
    auto list = view->getWidget<engine::ListView>("lvChat");
    // The offset must equal its maximum, which means that the newest line at the bottom is in
    // sight.
    EXPECT_DOUBLE_EQ(list->getScrollOffset().y, list->getMaxScrollOffset().y);
    // A new message rebuilds the lines.
    say(Channels::World, 5, "p", "m25");
    EXPECT_NE(lines().back().find("m25"), std::string::npos);
}

TEST_F(MainChatViewTest, SystemMessagesAndSendersWithoutIdShowNeitherFactionNorName) {
    // Clears what start-up may have put into the chat. The checks below still count from the end,
    // so further lines above these three wouldn't disturb them.
    chat.clearMessageByChannel(std::nullopt);
    say(Channels::System, 5, "系统", "notice", ChatConsts::id(ChatConsts::ChatLocation::AllBox));
    say(Channels::World, 0, "nobody", "anon");
    say(Channels::World, 7, "甲", "hello");
    open();
    const auto shown = lines();
    ASSERT_GE(shown.size(), 3u);
    const auto& items = view->getWidget<engine::ListView>("lvChat")->getItems();
    std::vector<bool> camps;
    for (const auto& item : items) {
        if (item->isVisible()) {
            // Filled under the same visibility test as lines(), so an index means the same row in
            // both vectors.
            camps.push_back(item->seek<engine::Widget>("imgCamp")->isVisible());
        }
    }
    // The third line from the end is the system notice: it has a player id and a name, yet shows
    // neither name nor faction. The second from the end is a World message whose id of 0 hides
    // both. Only the last, with id 7, shows them.
    EXPECT_EQ(shown[shown.size() - 3].find("系统"), std::string::npos);
    EXPECT_EQ(shown[shown.size() - 2].find("nobody"), std::string::npos);
    EXPECT_NE(shown.back().find("[甲]"), std::string::npos);
    EXPECT_FALSE(camps[camps.size() - 3]);
    EXPECT_FALSE(camps[camps.size() - 2]);
    EXPECT_TRUE(camps.back());
}

// A sender's name is shown as the text it is, never read as markup.
TEST_F(MainChatViewTest, ANameWithMarkupCharactersShowsAsText) {
    const std::string name = "<font color='#ff0000'>x</font>&rb;<a href='evil'>";
    say(Channels::World, 7, name, "hi");
    open();
    const std::string shown = lines().back();
    // Looks for the whole name inside its brackets in the plain text. Had any tag in it been taken
    // as markup, it would be missing from that text and the search would fail.
    EXPECT_NE(shown.find("[" + name + "]"), std::string::npos) << shown;
}

TEST_F(MainChatViewTest, ChoosingAChannelShowsOnlyItsEntries) {
    // With both functions open the menu offers Team as well as Camp. That makes five entries:
    // System, Near, Camp, World and Team, without the selected All.
    t.module<ModuleOpenManager>().setModuleOpenList({Fn::Forces, Fn::Team});
    say(Channels::Camp, 7, "甲", "camp line");
    say(Channels::World, 7, "甲", "world line");
    laba("loud");
    open();
    EXPECT_EQ(view->getSelectChannel(), ChatConsts::id(Channels::All));
    // At least three, because lines from start-up may stand beside the ones saved here. The Camp
    // channel below must show exactly one.
    EXPECT_GE(lines().size(), 3u);

    t.tap(w("btnNowChannel"));
    const auto menu = menuChannels();
    EXPECT_EQ(menu.size(), 5u);
    for (const auto& item : channelArea->getChildren()) {
        if (item->isVisible() && item->hasParam("type") &&
            item->getParamInt("type") == ChatConsts::id(Channels::Camp)) {
            // The loop ends right after the tap, as choosing a channel may change the children it
            // is walking over.
            t.tap(*item);
            break;
        }
    }
    EXPECT_EQ(view->getSelectChannel(), ChatConsts::id(Channels::Camp));
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_NE(lines()[0].find("camp line"), std::string::npos);
    // 4 is the id of the Camp channel, so the button must now carry that channel's name.
    EXPECT_EQ(view->getWidget<engine::Label>("btnLab")->getText(), *ChatConsts::getChannelName(4));
    EXPECT_FALSE(channelArea->isVisible());
}

TEST_F(MainChatViewTest, TheMenuListsNeitherTheSelectedChannelNorALockedTeam) {
    // Team is left out of the open functions, while All is missing from the menu for another
    // reason: it is the channel selected on opening.
    t.module<ModuleOpenManager>().setModuleOpenList({Fn::Forces});
    open();
    t.tap(w("btnNowChannel"));
    const auto menu = menuChannels();
    EXPECT_EQ(menu, (std::vector<int64_t>{6, 2, 4, 1})) << "System, Near, Camp, World; no Team, no All";
}

TEST_F(MainChatViewTest, TheBannerShowsEightSecondsFromItsStart) {
    laba("first", 5);
    open();
    EXPECT_TRUE(w("labaArea").isVisible()) << "5 s after it was sent";
    EXPECT_EQ(labaEffects(), 1u);
    // The eight seconds run from the moment the banner starts, not from when it was sent. Sent 5 s
    // before, it would otherwise be gone after 3 s; it is still there at 7.9 s and gone at 8.1 s.
    t.advance(7.9);
    EXPECT_TRUE(w("labaArea").isVisible());
    t.advance(0.2);
    EXPECT_FALSE(w("labaArea").isVisible());
    EXPECT_EQ(labaEffects(), 0u);

    t.ui().close(MainChatView::kModuleName);
    // Saved while the view is closed and already 8 s old, so opening must judge its age and not
    // show it. The 5 s old message above was still young enough.
    laba("old", 8);
    open();
    EXPECT_FALSE(w("labaArea").isVisible()) << "8 s or more after it was sent";
}

TEST_F(MainChatViewTest, ASecondBannerRestartsTheFirst) {
    open();
    laba("first one");
    // Short of the half second after which a banner starts to scroll, so the second one arrives
    // while the first still has its scroll start pending.
    t.advance(0.3);
    laba("second one");
    auto label = view->getWidget<engine::RichLabel>("labLabaContent");
    EXPECT_NE(label->getPlainText().find("second one"), std::string::npos);
    const double start = label->getPositionX();
    // The text waits just past the right edge of the clipped area, so it is out of sight until the
    // scrolling begins. The second banner must start from there as well.
    EXPECT_DOUBLE_EQ(start, w("labaClipArea").getSize().width);
    t.advance(1.0);
    EXPECT_LT(label->getPositionX(), start) << "scrolling 0.5 s after the start";
    // Together with the second before, this makes 8.75 s since the second banner, past its eight
    // seconds.
    t.advance(7.75);
    EXPECT_FALSE(w("labaArea").isVisible()) << "8 s after the second";
}

TEST_F(MainChatViewTest, DeactivationStopsTheBanner) {
    open();
    laba("loud");
    EXPECT_EQ(view->timerCount(), 2u) << "the hide timer and the scroll start";
    // Long enough for the scroll start to have fired, so the close has to stop a banner that is
    // already moving as well as its hide timer.
    t.advance(0.6);
    t.ui().close(MainChatView::kModuleName);
    EXPECT_EQ(view->timerCount(), 0u);
    EXPECT_EQ(labaEffects(), 0u);
}

TEST_F(MainChatViewTest, TheAssistButtonFollowsItsFunctionAndItsBadges) {
    auto& unlock = t.module<ModuleOpenManager>();
    open();
    EXPECT_FALSE(w("btnAssist").isVisible());
    unlock.setModuleOpen(Fn::ForcesAssist, true);
    EXPECT_TRUE(w("btnAssist").isVisible());
    // Replacing the open functions with an empty list must hide the button again, even though no
    // single function is closed by name.
    unlock.setModuleOpenList({});
    EXPECT_FALSE(w("btnAssist").isVisible());

    auto& assist = t.module<CampAssistManager>();
    assist.setRedPointState(CampAssistManager::RedPointType::HasData, true);
    EXPECT_TRUE(w("imgHelp").isVisible());
    // The red dot is recognised as one more child of the button. Counting before and after avoids
    // relying on its name and also shows that it is taken away again.
    const size_t kids = w("btnAssist").getChildren().size();
    assist.setRedPointState(CampAssistManager::RedPointType::Award, true);
    EXPECT_EQ(w("btnAssist").getChildren().size(), kids + 1) << "a red dot";
    assist.setRedPointState(CampAssistManager::RedPointType::Award, false);
    EXPECT_EQ(w("btnAssist").getChildren().size(), kids);
}

// The HUD's strip and the two that derive from it: the fold button mirrors about its middle,
// so it stays where it stood, on the screen, to unfold the strip again.
TEST_F(MainChatViewTest, EachStripFoldsAndUnfoldsByItsButtonWhichStaysOnTheScreen) {
    for (const char* name : {"MainChatView", "CampHallChatView", "CampLandChatView"}) {
        t.ui().open(name);
        // Opened by name and fetched as the base type, so the same checks run on all three strips.
        view = t.ui().getView<MainChatView>(name);
        ASSERT_NE(view, nullptr) << name;
        engine::Widget& button = w("btnExtend");
        // These two points are the button's left and right ends on the screen before folding.
        // Comparing them later shows whether the button has moved.
        const engine::Vector2 left = button.convertToScreen({0, 0});
        const engine::Vector2 right = button.convertToScreen({button.getSize().width, 0});
        EXPECT_TRUE(view->getIsExtend()) << name;
        t.tap(button);
        EXPECT_FALSE(view->getIsExtend()) << name;
        t.advance(0.5);
        // Folded, the background stands exactly its own width to the left, which takes it out of
        // its place entirely. The half second before lets the movement finish.
        EXPECT_DOUBLE_EQ(w("imgChatBg").getPositionX(), -w("imgChatBg").getSize().width) << name;
        EXPECT_LT(button.getScale().x, 0) << name << ": mirrored while folded";
        EXPECT_TRUE(liesOnScreen(t, button)) << name;
        // Mirrored, its corners trade places.
        EXPECT_EQ(button.convertToScreen({0, 0}), right) << name;
        EXPECT_EQ(button.convertToScreen({button.getSize().width, 0}), left) << name;
        t.tap(button);
        t.advance(0.5);
        EXPECT_TRUE(view->getIsExtend()) << name;
        EXPECT_DOUBLE_EQ(w("imgChatBg").getPositionX(), MainChatView::kExpandedBgX) << name;
        // After unfolding, the button's own left end is back at the left point, so the mirroring
        // has been undone.
        EXPECT_EQ(button.convertToScreen({0, 0}), left) << name;
        t.ui().close(name);
        // Lets the closing settle before the next strip opens in the same client.
        t.advance(0.5);
    }
}

} // namespace
