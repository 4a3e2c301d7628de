/*
 * Opens the friend window on directly filled chat, friend and mail models and checks which tab it
 * shows, when its tab badges appear, and that reopening or closing it leaves no double bindings,
 * timers or listeners. Each test sets the models first, opens the window through the fixture's
 * open(), then taps widgets or changes the models and reads the result back. Client time is
 * advanced after a close before the outcome is checked or the window is opened again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "friend/FriendWindow.h"
#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "game/friend/model/FriendConsts.h"

namespace {

using namespace friendwindow;
using FriendViewTest = FriendWindowFixture;

constexpr int64_t kFriendTab = FriendConsts::TabType::Friend.type;
constexpr int64_t kMailTab = FriendConsts::TabType::Mail.type;

TEST_F(FriendViewTest, TheTabFollowsWhatWaitsAndBothBadgesFollowTheirRules) {
    // The models' state comes first, then the tab asked for, then the tab and badges expected. An
    // empty `asked` leaves the choice of tab to the window.
    struct Case {
        const char* name;
        bool privateUnread;
        int64_t unreadMail;
        int64_t unclaimed;
        size_t requests;
        std::optional<int64_t> asked;
        int64_t shown;
        bool friendBadge;
        bool mailBadge;
    };
    // With two unread mails and one request the window opens on Friend and both badges show. One
    // untaken attachment alone opens Mail, although no mail is unread. A tab asked for wins over
    // unread private messages: Mail opens, and the Friend badge still shows them.
    const std::vector<Case> cases{
        {"nothing waits", false, 0, 0, 0, std::nullopt, kFriendTab, false, false},
        {"mail and a request, no private unread", false, 2, 0, 1, std::nullopt, kFriendTab, true, true},
        {"only an untaken attachment", false, 0, 1, 0, std::nullopt, kMailTab, false, true},
        {"Mail asked while private messages are unread", true, 0, 0, 0, kMailTab, kMailTab, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one client, so messages and requests left by the previous case would
        // otherwise light badges in this one.
        chat().resetAllData();
        friends().resetAllData();
        mail().setUnReadNum(c.unreadMail);
        mail().setUnReceiveNum(c.unclaimed);
        requests(c.requests);
        if (c.privateUnread) {
            say(7);
        }
        FriendView* v = open(c.asked);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getNowTabType(), std::optional<int64_t>(c.shown));
        EXPECT_EQ(tabBadge(*v, kFriendTab), c.friendBadge);
        EXPECT_EQ(tabBadge(*v, kMailTab), c.mailBadge);
        t.ui().close(FriendController::kFriendView);
        t.advance(1.0);
    }
}

TEST_F(FriendViewTest, ARequestKeepsTheFriendBadgeWhateverThePrivateUnreadState) {
    requests(1);
    FriendView* v = open(kMailTab);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(tabBadge(*v, kFriendTab));
    say(7);
    // Reading clears the unread message while the request stays, so the badge may not go out with
    // the message.
    chat().readPrivateMessage(7);
    EXPECT_TRUE(tabBadge(*v, kFriendTab)) << "the request still waits";
    // Emptying the requests removes the last reason for the badge, and the open window has to
    // follow without being reopened.
    requests(0);
    EXPECT_FALSE(tabBadge(*v, kFriendTab));
    mail().setUnReadNum(3);
    EXPECT_TRUE(tabBadge(*v, kMailTab));
    mail().setUnReadNum(0);
    EXPECT_FALSE(tabBadge(*v, kMailTab));
    EXPECT_EQ(v->getDefaultViewTitle(), "friend");
    EXPECT_EQ(chatTab(*v), nullptr) << "the Mail tab is open";
}

TEST_F(FriendViewTest, ASecondRequestReopensTheTabAndItsControlsActOnce) {
    // Makes player 7 the recent partner the tab is expected to select on its activation.
    say(7);
    FriendView* v = open();
    ASSERT_NE(v, nullptr);
    FriendChatTab* tab = chatTab(*v);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getNowPage(), std::optional<int>(FriendConsts::FriendPage::Recent));
    t.tap(*w(*tab, "btnPageContact"));
    EXPECT_EQ(tab->getNowPage(), std::optional<int>(FriendConsts::FriendPage::Contact));
    // With the Contact page open and no chat partner set, the tab differs from its first state in
    // two ways; the second activation must restore both the Recent page and partner 7.
    tab->setChatId(std::nullopt);

    FriendView* again = open(kFriendTab);
    ASSERT_EQ(again, v) << "the open window is activated again";
    tab = chatTab(*v);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getNowPage(), std::optional<int>(FriendConsts::FriendPage::Recent)) << "as at its first activation";
    EXPECT_EQ(tab->getNowChatPlayerId(), std::optional<int64_t>(7));
    // Listening starts only now, after both activations. If the second one had bound the button
    // again, one tap would record two lines.
    bus.listen(Event::OPEN_FRIEND_ADD_VIEW);
    t.tap(*w(*tab, "btnAddFriend"));
    EXPECT_EQ(bus.lines.size(), 1u) << "bound once";
    // The add window lies over this one until its own close button closes it.
    View* add = t.module<FriendController>().getFriendAddView();
    ASSERT_NE(add, nullptr);
    t.tap(*add->getWidget("btnClose"));
    t.advance(1.0);
    EXPECT_EQ(t.module<FriendController>().getFriendAddView(), nullptr);
    // The window's own controls too: one tap on the close button closes once.
    int closes = 0;
    struct Ear : Lifetime {
        int* n = nullptr;
        void on(const ViewTargetRecord&) { ++*n; }
    } ear;
    // The listener counts into the local variable, so `closes` can be read after the window is
    // gone.
    ear.n = &closes;
    v->addEventListener<&Ear::on>(Event::UI_CLOSE, &ear);
    // Earlier taps have played sounds too; just those after this position belong to the close
    // button.
    const size_t sounds = t.soundsPlayed().size();
    // Holds the button by shared pointer while its own tap closes the window it belongs to.
    auto close = w(*v, "btnClose");
    t.tap(*close);
    t.advance(1.0);
    EXPECT_EQ(closes, 1);
    // The click feedback's sound and the close button's own, once each.
    const std::vector<std::string> played = t.soundsPlayed();
    EXPECT_EQ(std::vector<std::string>(played.begin() + std::ptrdiff_t(sounds), played.end()),
              (std::vector<std::string>{"sound/ui/ui_button.ogg", "sound/ui/ui_button.ogg"}))
        << "one button sound besides the click's";
    EXPECT_EQ(t.module<FriendController>().getFriendView(), nullptr);
}

TEST_F(FriendViewTest, ClosingLeavesNoTimersOrListenersBehind) {
    t.standInView("ChatFaceView");
    say(7);
    const LiveCounts before = t.liveCounts();
    FriendView* v = open();
    ASSERT_NE(v, nullptr);
    FriendChatTab* tab = chatTab(*v);
    ASSERT_NE(tab, nullptr);
    // Opens a further view from the tab, which has to disappear together with the window.
    t.tap(*w(*tab, "btnChatFace"));
    EXPECT_TRUE(t.ui().isOpened("ChatFaceView"));
    t.ui().close(FriendController::kFriendView);
    t.advance(1.0);
    // Read through pointers taken before the close, so the closed window must still exist one
    // second later.
    EXPECT_EQ(tab->timerCount(), 0u);
    EXPECT_EQ(v->timerCount(), 0u);
    EXPECT_FALSE(t.ui().isOpened("ChatFaceView"));
    const LiveCounts after = t.liveCounts();
    EXPECT_LE(after.timers, before.timers + 1) << "only the UI cache's sweep timer may be new";
    // Listeners get no allowance, unlike timers: one left on the bus or a model would fail the
    // test.
    EXPECT_EQ(after.listeners, before.listeners);
}

} // namespace
