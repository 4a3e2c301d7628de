/*
 * Drives the add-friend window from both ends: it is opened by its bus event and tapped like a
 * player would, while the packets it sends are counted and the server's answers are fed in by
 * hand. A reply comes only when a test calls recommend, found or applyList, so the state between a
 * request and its answer can be checked too. AddWindow adds the reading side, turning grid rows,
 * cell parts and the badge into plain values. Tests call open() first and check its result before
 * they use the view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "friend/FriendWire.h"
#include "game/common/ThingTipIcon.h"
#include "game/friend/FriendController.h"
#include "game/friend/FriendEvents.h"
#include "game/friend/model/FriendConsts.h"
#include "game/friend/view/FriendAddView.h"

namespace {

using namespace friendtest;
namespace AddPage = FriendConsts::FriendAddPage;

std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

struct AddWindow : FriendWire {
    // Goes through the bus as the game does, runs one frame, then asks the controller for the view
    // it holds. The result is null when there is no view or one of another class, so callers
    // assert before using it.
    FriendAddView* open() {
        t.bus().dispatchEvent(Event::OPEN_FRIEND_ADD_VIEW);
        t.frames(1);
        return dynamic_cast<FriendAddView*>(t.module<FriendController>().getFriendAddView());
    }
    template <class T = engine::Widget>
    std::shared_ptr<T> w(FriendAddView& v, std::string_view name) {
        return v.getWidget<T>(name);
    }
    // The names the grid's rows in view show, in order.
    std::vector<std::string> names(FriendAddView& v, std::string_view grid) {
        std::vector<std::string> out;
        auto g = w<engine::GridView>(v, grid);
        for (size_t i : g->getVisibleIndices()) {
            out.push_back(g->getCell(i)->seek<engine::Label>("labName")->getText());
        }
        return out;
    }
    // The cell is looked up anew on each call, so after a refill the result belongs to the cell as
    // it is then. The index counts from 0 in the grid's own order.
    engine::Widget::Ptr cellPart(FriendAddView& v, std::string_view grid, size_t index, std::string_view name) {
        return w<engine::GridView>(v, grid)->getCell(index)->seek<engine::Widget>(name);
    }
    // The number the badge of the requests page button shows; none when it has none.
    std::optional<std::string> badge(FriendAddView& v) {
        auto area = w(v, "btnPageBeAdd")->seek<engine::Widget>(ThingTipIcon::kAreaName);
        // An area that was made once but has been taken off its parent counts as no badge, the
        // same as one never made.
        if (!area || !area->getParentPtr()) {
            return std::nullopt;
        }
        auto label = area->seek<engine::Label>(ThingTipIcon::kLabelName);
        // A badge whose label is missing or hidden gives an empty string, which keeps it apart
        // from nullopt, no badge at all.
        return label && label->isVisible() ? label->getText() : std::string();
    }
    void type(FriendAddView& v, const std::string& text) {
        auto box = w<engine::EditBox>(v, "editBoxSearch");
        // The text goes in through an input session instead of being set, and erase() takes it out
        // step by step, so the window sees the box change as it does under a player's typing.
        box->beginInput();
        box->insertText(text);
    }
    void erase(FriendAddView& v) {
        auto box = w<engine::EditBox>(v, "editBoxSearch");
        while (!box->getText().empty()) {
            box->deleteBackward();
        }
    }
};

TEST_F(AddWindow, PendingRequestsOpenTheirPageWithTheBadgeCount) {
    FriendAddView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getPage(), AddPage::Add);
    EXPECT_EQ(badge(*v), std::nullopt);
    t.ui().close(FriendController::kFriendAddView);
    // The second lets the close finish, so that the next open() chooses its page again from the
    // requests then held.
    t.advance(1.0);
    // An entry reads id, online flag, faction and name; one that stops early, as in the Delete
    // below, leaves the rest at its default.
    applyList(FriendConsts::MsgUpdateType::Add, {{1, false, 1, "甲"}, {2, false, 1, "乙"}});
    v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getPage(), AddPage::BeAdd);
    EXPECT_EQ(badge(*v), "2");
    EXPECT_EQ(names(*v, "gvBeAdd"), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_TRUE(w(*v, "beAddArea")->isVisible());
    EXPECT_FALSE(w(*v, "addArea")->isVisible());
    EXPECT_FALSE(w(*v, "btnYes")->isVisible());
    // The requests go while the window is open, so badge and buttons have to follow the list
    // without a reopening.
    applyList(FriendConsts::MsgUpdateType::Delete, {{1}, {2}});
    EXPECT_EQ(badge(*v), std::nullopt);
    EXPECT_TRUE(w(*v, "btnYes")->isVisible()) << "an empty request page";
    EXPECT_FALSE(w(*v, "btnAllConfirm")->isVisible());
}

TEST_F(AddWindow, RefreshRightAfterOpeningIsAcceptedButNotAgainWithinThreeSeconds) {
    FriendAddView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(sent<P::CS_FRIEND_RECOMMEND>(), 1u) << "the opening asks";
    t.tap(*w(*v, "btnRefreshRecommend"));
    EXPECT_EQ(sent<P::CS_FRIEND_RECOMMEND>(), 2u);
    // The wait counts from the last accepted tap. This one, 2 seconds after it, is refused with a
    // toast; the next, at 3.5 seconds, is accepted, which also shows that a refused tap does not
    // start the wait again.
    t.advance(2.0);
    t.tap(*w(*v, "btnRefreshRecommend"));
    EXPECT_EQ(sent<P::CS_FRIEND_RECOMMEND>(), 2u);
    EXPECT_EQ(t.toasts(), std::vector<std::string>{lang(60115)});
    t.advance(1.5);
    t.tap(*w(*v, "btnRefreshRecommend"));
    EXPECT_EQ(sent<P::CS_FRIEND_RECOMMEND>(), 3u);
}

TEST_F(AddWindow, SearchingShowsResultsAndEmptyingTheBoxReturnsToTheRecommendations) {
    FriendAddView* v = open();
    ASSERT_NE(v, nullptr);
    recommend({{1, false, 1, "荐一"}, {2, false, 1, "荐二"}});
    EXPECT_EQ(names(*v, "gvAdd"), (std::vector<std::string>{"荐一", "荐二"}));
    // An empty box is searched too; finding nobody shows the picture.
    t.tap(*w(*v, "btnSearch"));
    ASSERT_EQ(sent<P::CS_FIND_PLAYER>(), 1u);
    EXPECT_EQ(t.server().lastOf<P::CS_FIND_PLAYER>()->name(), "");
    EXPECT_EQ(names(*v, "gvAdd").size(), 2u) << "the rows stay until the results";
    found({});
    EXPECT_TRUE(w(*v, "imgAddCantFind")->isVisible());
    EXPECT_TRUE(names(*v, "gvAdd").empty());
    type(*v, "某");
    t.tap(*w(*v, "btnSearch"));
    ASSERT_EQ(sent<P::CS_FIND_PLAYER>(), 2u);
    EXPECT_EQ(t.server().lastOf<P::CS_FIND_PLAYER>()->name(), "某");
    found({{9, false, 1, "某人"}});
    EXPECT_EQ(names(*v, "gvAdd"), std::vector<std::string>{"某人"});
    EXPECT_FALSE(w(*v, "imgAddCantFind")->isVisible());
    // Recommendations during the search wait for its end.
    recommend({{3, false, 1, "荐三"}});
    EXPECT_EQ(names(*v, "gvAdd"), std::vector<std::string>{"某人"});
    // Counted before the box is emptied, so the check below proves that the recommendations come
    // from what arrived during the search.
    const size_t asked = sent<P::CS_FRIEND_RECOMMEND>();
    erase(*v);
    EXPECT_FALSE(v->getIsSearch());
    EXPECT_EQ(names(*v, "gvAdd"), std::vector<std::string>{"荐三"});
    EXPECT_EQ(sent<P::CS_FRIEND_RECOMMEND>(), asked) << "no new request";
    // A refresh leaves the search at once and shows its reply when it comes.
    type(*v, "某");
    t.tap(*w(*v, "btnSearch"));
    found({{9, false, 1, "某人"}});
    t.advance(3.5);
    t.tap(*w(*v, "btnRefreshRecommend"));
    EXPECT_FALSE(v->getIsSearch());
    EXPECT_EQ(w<engine::EditBox>(*v, "editBoxSearch")->getText(), "");
    // Only the search mode and the text are gone at this point; the found row stays until the
    // refresh is answered.
    EXPECT_EQ(names(*v, "gvAdd"), std::vector<std::string>{"某人"});
    recommend({{4, false, 1, "荐四"}});
    EXPECT_EQ(names(*v, "gvAdd"), std::vector<std::string>{"荐四"});
}

TEST_F(AddWindow, OnlyPlayersOfTheOwnFactionCanBeAsked) {
    FriendAddView* v = open();
    ASSERT_NE(v, nullptr);
    // Row 0 is of faction 2 and row 1 of faction 1, the player's own here.
    recommend({{5, false, 2, "他阵营"}, {6, false, 1, "同阵营"}});
    t.tap(*cellPart(*v, "gvAdd", 0, "btnAdd"));
    EXPECT_EQ(t.toasts(), std::vector<std::string>{lang(10519)});
    EXPECT_TRUE(cellPart(*v, "gvAdd", 0, "btnAdd")->isVisible());
    t.tap(*cellPart(*v, "gvAdd", 1, "btnAdd"));
    // The row changes on the tap itself; no answer from the server has been fed in.
    EXPECT_FALSE(cellPart(*v, "gvAdd", 1, "btnAdd")->isVisible());
    EXPECT_TRUE(cellPart(*v, "gvAdd", 1, "labWasAdd")->isVisible());
    // One packet after two taps: the refused one sent nothing.
    ASSERT_EQ(sent<P::CS_FRIEND_APPLY>(), 1u);
    EXPECT_EQ(t.server().lastOf<P::CS_FRIEND_APPLY>()->player_id(), 6);
    // A refill shows the add button again.
    recommend({{5, false, 2, "他阵营"}, {6, false, 1, "同阵营"}});
    // The same two ids came again, so the mark belongs to the filled cell and is not remembered
    // for the player.
    EXPECT_TRUE(cellPart(*v, "gvAdd", 1, "btnAdd")->isVisible());
    EXPECT_FALSE(cellPart(*v, "gvAdd", 1, "labWasAdd")->isVisible());
}

TEST_F(AddWindow, AnswersGoOutForOneRowOrAllInListOrder) {
    // The ids are out of order on purpose: sorted they would read 10, 20, 30, and a reply that
    // sorted them would fail below.
    applyList(FriendConsts::MsgUpdateType::Add, {{30}, {10}, {20}});
    FriendAddView* v = open();
    ASSERT_NE(v, nullptr);
    t.tap(*w(*v, "btnAllConfirm"));
    ASSERT_EQ(sent<P::CS_FRIEND_APPLY_REPLY>(), 1u);
    // Copied, so that these checks do not hang on the packet the next tap sends.
    P::CS_FRIEND_APPLY_REPLY all = *t.server().lastOf<P::CS_FRIEND_APPLY_REPLY>();
    EXPECT_EQ(std::vector<int64_t>(all.player_ids().begin(), all.player_ids().end()),
              (std::vector<int64_t>{30, 10, 20}));
    EXPECT_EQ(all.reply_type(), FriendConsts::FriendReplyType::Confirm);
    // Index 1 is still player 10, because confirming all took no row away.
    t.tap(*cellPart(*v, "gvBeAdd", 1, "btnRefuse"));
    ASSERT_EQ(sent<P::CS_FRIEND_APPLY_REPLY>(), 2u);
    P::CS_FRIEND_APPLY_REPLY one = *t.server().lastOf<P::CS_FRIEND_APPLY_REPLY>();
    EXPECT_EQ(std::vector<int64_t>(one.player_ids().begin(), one.player_ids().end()), std::vector<int64_t>{10});
    EXPECT_EQ(one.reply_type(), FriendConsts::FriendReplyType::Refuse);
    EXPECT_EQ(friends().getApplyList().size(), 3u) << "the rows stay until the server's update";
    // Closing clears the search and the page; the window reopens on its choice again.
    type(*v, "x");
    t.ui().close(FriendController::kFriendAddView);
    t.advance(1.0);
    EXPECT_EQ(v->getPage(), 0);
    EXPECT_EQ(w<engine::EditBox>(*v, "editBoxSearch")->getText(), "");
}

} // namespace
