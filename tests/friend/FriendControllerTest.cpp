/*
 * Checks the friend controller as the link between the bus, the server and the two friend windows.
 * Events go in on the bus, and the tests look at the packets that leave, the questions asked
 * before some of them, and the toasts and window pointers that result. One rule runs through the
 * request tests: asking for a change leaves the friend, black and request lists as they are, and
 * only a packet from the server alters them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "engine/ui/RichText.h"
#include "core/utils/LanguageUtil.h"
#include "friend/FriendWire.h"
#include "game/friend/FriendController.h"
#include "game/friend/FriendEvents.h"
#include "game/friend/model/FriendConsts.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/tip/Alert.h"

namespace {

using namespace friendtest;

std::string friendControllerTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// Black-listing takes the whole player object where the other requests take an id. Only the id is
// filled in, as the tests look at nothing else of it.
std::shared_ptr<const LivethingVo> player(int64_t id) {
    auto vo = std::make_shared<PlayerLivethingVo>();
    vo->setID(id);
    return vo;
}

using FriendRequests = FriendWire;

TEST_F(FriendRequests, EachEventSendsItsPacket) {
    t.bus().dispatchEvent(Event::ADD_FRIEND, int64_t(31));
    // Neither rising nor falling, so a reply that sorted the ids would fail the comparison below.
    t.bus().dispatchEvent(Event::REPLY_FRIEND_ADD, std::vector<int64_t>{4, 2, 9},
                          FriendConsts::FriendReplyType::Confirm);
    t.bus().dispatchEvent(Event::SEARCH_FRIEND, std::string(""));
    t.bus().dispatchEvent(Event::UNBLACK_PLAYER, int64_t(32));
    t.bus().dispatchEvent(Event::REQUEST_FRIEND_RECOMMEND);
    ASSERT_EQ(sent<P::CS_FRIEND_APPLY>(), 1u);
    EXPECT_EQ(t.server().lastOf<P::CS_FRIEND_APPLY>()->player_id(), 31);
    ASSERT_EQ(sent<P::CS_FRIEND_APPLY_REPLY>(), 1u);
    const P::CS_FRIEND_APPLY_REPLY reply = *t.server().lastOf<P::CS_FRIEND_APPLY_REPLY>();
    EXPECT_EQ(std::vector<int64_t>(reply.player_ids().begin(), reply.player_ids().end()),
              (std::vector<int64_t>{4, 2, 9}));
    // Compared with the bare number to pin what goes over the wire for Confirm.
    EXPECT_EQ(reply.reply_type(), 1);
    ASSERT_EQ(sent<P::CS_FIND_PLAYER>(), 1u) << "an empty text is searched too";
    EXPECT_EQ(t.server().lastOf<P::CS_FIND_PLAYER>()->name(), "");
    EXPECT_EQ(t.server().lastOf<P::CS_BLACK_DEL>()->player_id(), 32);
    // The event carries no number; the controller fills in how many players it wants.
    EXPECT_EQ(t.server().lastOf<P::CS_FRIEND_RECOMMEND>()->num(), FriendConsts::RECOMMEND_MAX_SHOW);
    EXPECT_TRUE(t.alerts().empty());
    EXPECT_TRUE(friends().getApplyList().empty()) << "answering changes no list";
}

TEST_F(FriendRequests, BlackListingAFriendAndDeletingAskFirst) {
    // Player 7 becomes a friend the regular way, by a server packet, while 8 stays a stranger for
    // the first case.
    P::SC_FRIEND_LIST list;
    fillAll(list.mutable_friend_list(), {{7}});
    receive(list);
    struct Case {
        std::string what;
        std::function<void()> raise;
        // The language id of the question expected, or 0 when the packet must go out unasked; yes
        // then has no meaning.
        int64_t ask;
        bool yes;
        // How many packets of each kind this case adds, not the totals.
        size_t black, del;
    };
    const std::vector<Case> cases{
        {"black a stranger", [&] { t.bus().dispatchEvent(Event::BLACK_PLAYER, player(8)); }, 0, false, 1, 0},
        {"black a friend, no", [&] { t.bus().dispatchEvent(Event::BLACK_PLAYER, player(7)); }, 2211, false, 0, 0},
        {"black a friend, yes", [&] { t.bus().dispatchEvent(Event::BLACK_PLAYER, player(7)); }, 2211, true, 1, 0},
        {"delete, no", [&] { t.bus().dispatchEvent(Event::DELETE_FRIEND, int64_t(7)); }, 2210, false, 0, 0},
        {"delete, yes", [&] { t.bus().dispatchEvent(Event::DELETE_FRIEND, int64_t(7)); }, 2210, true, 0, 1},
    };
    // Packets and alerts pile up over the cases, so the totals run along. After the accepted
    // black-listing of 7 they stand at blacks 2, dels 0 and asked 2; asked moves on only in cases
    // with a question.
    size_t blacks = 0, dels = 0, asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.raise();
        Alert& alert = t.module<Alert>();
        if (c.ask) {
            ASSERT_TRUE(alert.isShown());
            EXPECT_EQ(alert.shown()->type, 2);
            EXPECT_FALSE(alert.shown()->showCheckbox);
            EXPECT_EQ(t.alerts().at(asked++), friendControllerTestLang(c.ask));
            // Compared before a button is pressed, while the totals still exclude this case.
            EXPECT_EQ(sent<P::CS_BLACK_ADD>() + sent<P::CS_FRIEND_DEL>(), blacks + dels) << "nothing before the answer";
            c.yes ? alert.pressYes() : alert.pressNo();
        } else {
            EXPECT_FALSE(alert.isShown());
        }
        blacks += c.black;
        dels += c.del;
        EXPECT_EQ(sent<P::CS_BLACK_ADD>(), blacks);
        EXPECT_EQ(sent<P::CS_FRIEND_DEL>(), dels);
    }
    // The stranger's packet for 8 came earlier, so the last one is that of the accepted question
    // about 7.
    EXPECT_EQ(t.server().lastOf<P::CS_BLACK_ADD>()->player_id(), 7);
    EXPECT_EQ(t.server().lastOf<P::CS_FRIEND_DEL>()->player_id(), 7);
    EXPECT_TRUE(friends().checkIsFriend(7)) << "the lists follow the server only";
    EXPECT_FALSE(friends().checkWasBlack(7));
}

TEST_F(FriendRequests, TheResultToastShowsTheNameAsText) {
    P::SC_FRIEND_RESULT m;
    m.set_msg_id(2224);
    // The toast is rich text, so a name with markup would colour it if it went in as it is.
    m.set_name("<font color='#ff0000'>坏</font>");
    m.set_result(1);
    receive(m);
    ASSERT_EQ(t.toasts().size(), 1u);
    std::string shown;
    // Parsing the toast as it would be drawn has to give runs without colour, whose joined text is
    // the message with the name exactly as the server sent it.
    for (const engine::RichRun& run : engine::parseRichText(t.toasts()[0])) {
        EXPECT_FALSE(run.color) << "no colour of the name's";
        shown += run.text;
    }
    EXPECT_EQ(shown, LanguageUtil::getLanguage(2224, "<font color='#ff0000'>坏</font>"));
}

TEST_F(FriendRequests, TheAddWindowIsKeptOnceAndForgottenWhenItCloses) {
    t.standInView(FriendController::kFriendAddView);
    t.standInView(FriendController::kFriendView);
    FriendController& c = t.module<FriendController>();
    t.bus().dispatchEvent(Event::OPEN_FRIEND_ADD_VIEW);
    View* first = c.getFriendAddView();
    ASSERT_NE(first, nullptr);
    t.bus().dispatchEvent(Event::OPEN_FRIEND_ADD_VIEW);
    EXPECT_EQ(c.getFriendAddView(), first);
    t.ui().close(FriendController::kFriendAddView);
    t.advance(1.0);
    // The controller lets go of its pointer once the close is through; a kept one would point to a
    // window that is gone.
    EXPECT_EQ(c.getFriendAddView(), nullptr);
    t.bus().dispatchEvent(Event::OPEN_FRIEND_VIEW, std::optional<int64_t>(1), std::optional<int64_t>());
    View* window = c.getFriendView();
    ASSERT_NE(window, nullptr);
    // Counted before the second request, so that a further window made behind the kept one would
    // show.
    const size_t views = t.liveCounts().views;
    // The second argument differs from the first call, and still the same window has to serve it.
    t.bus().dispatchEvent(Event::OPEN_FRIEND_VIEW, std::optional<int64_t>(1), std::optional<int64_t>(5));
    EXPECT_EQ(c.getFriendView(), window) << "the kept window is activated again";
    EXPECT_EQ(t.liveCounts().views, views);
    t.ui().close(FriendController::kFriendView);
    t.advance(1.0);
    EXPECT_EQ(c.getFriendView(), nullptr);
}

} // namespace
