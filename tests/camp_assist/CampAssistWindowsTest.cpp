/*
 * Drives the camp assist windows from outside: server messages are fed in through the wire
 * helpers, windows are opened by module name, time is stepped by hand, and the widgets, toasts,
 * sent messages and bus events are then checked. The first test differs, calling static rules of
 * the assist view with hand-built lists. The windows read what the managers took from earlier
 * messages, so the order of feeding and opening matters: list tests mostly open first and then
 * send a panel, while award, thank and letter tests send the data first. A short step of time
 * follows a message or tap before its effect is checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "camp_assist/CampAssistWire.h"
#include "support/BusRecorder.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampTaskManager.h"
#include "game/camp/view/assist/CampAssistAwardView.h"
#include "game/camp/view/assist/CampAssistSmallViews.h"
#include "game/camp/view/assist/CampAssistView.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/PropsGrid.h"
#include "engine/ui/Picture.h"
#include "game/common/CommonEvents.h"
#include "game/common/ThingTipIcon.h"
#include "game/friend/FriendEvents.h"
#include "game/friend/model/FriendManager.h"
#include "game/subpackage/SubPackageManager.h"
#include "game/task/TaskEvents.h"
#include "game/team/TeamConsts.h"
#include "game/team/model/TeamManager.h"
#include "game/task/model/vo/TaskVo.h"

// Reduces a task record to its id, so a recorded event reads as "DO_TASK 880" in the dungeon tip
// test.
inline std::string busText(const BusRecorder&, const Event::DoTaskRecord& r) { return std::to_string(r.taskId); }
// An assist type is written as its number, so expected lines compare with integers and not with
// enumerator names.
inline std::string busText(const BusRecorder&, CampConst::AssistPlayType t) { return std::to_string(int(t)); }

namespace {

using namespace assisttest;
using E = CampAssistManager::LocalEvent;

// Two conditions have to hold: the red point area exists under the widget and it is visible. A
// widget without such an area counts as not badged instead of failing the lookup.
bool badged(const engine::Widget& w) {
    auto area = w.seekByName(ThingTipIcon::kAreaName);
    return area && area->isVisible();
}

// Tries a plain label first and falls back to a rich label, so callers need not know which kind
// the layout uses. The name must exist as one of the two, because the second lookup is
// dereferenced unchecked.
std::string labelText(const engine::Widget& w, std::string_view name) {
    if (auto l = w.seek<engine::Label>(name)) {
        return l->getText();
    }
    return w.seek<engine::RichLabel>(name)->getText();
}

// Builds the value object by parsing a wire request, so the rule test works on objects filled by
// the same parser that reads server data.
CampAssistVo vo(AppContext& ctx, int64_t helpId, Type type, int64_t inviter) {
    CampAssistVo v;
    v.parseServierMsg(ctx, request(helpId, type, inviter));
    return v;
}

struct CampAssistWindows : AssistWire {
    void SetUp() override {
        AssistWire::SetUp();
        t.standInView("SubPackageView");
        t.standInView("CampMainView");
    }
    // Opens the window and steps 0.1 s before handing out the view, so that opening has taken
    // effect. That 0.1 s counts towards the window's own timers: the finish window has already run
    // 0.1 s when its test begins. The pointer can be null, which is why several tests assert it
    // first.
    template <class V>
    V* open() {
        t.ui().open(V::kModuleName);
        t.advance(0.1);
        return t.ui().getView<V>(V::kModuleName);
    }
    bool isOpen(std::string_view name) { return t.ui().isOpened(std::string(name)); }
    // Finds a tab by its "type" parameter and not by position, so the tests do not depend on tab
    // order. A type without a tab gives null.
    std::shared_ptr<engine::Button> tab(CampAssistView& v, Type type) {
        for (const auto& b : v.getTabButtons()) {
            if (b->getParamInt("type") == int(type)) {
                return b;
            }
        }
        return nullptr;
    }
    // Fetches the cell from the grid on each call, so a test that needs the current widget after a
    // redraw should call it again.
    engine::Widget::Ptr row(CampAssistView& v, size_t i) {
        return v.getWidget<engine::GridView>("gvList")->getCell(i);
    }
};

TEST(CampAssistWindowRules, TheDefaultTypePrefersUnreadThenOthersThenTheOwn) {
    struct Case {
        const char* what;
        std::vector<std::pair<Type, int64_t>> requests; // type and inviter; help ids count from 1
        std::set<int64_t> read;
        Type expected;
    };
    // The cases go down the priority list. In the second, id 1 is read and id 2 is the player's
    // own unread request, so TaskDup wins although it sorts after SingleBoss_CD. In the third all
    // are read, so the own SingleBoss_CD request is passed over, and Mine beats TaskDup among
    // those of other players.
    const std::vector<Case> cases{
        {"unread in two types: the smaller sort", {{Type::Mine, 20}, {Type::WorldBoss, 21}}, {}, Type::WorldBoss},
        {"an unread own request beats read ones of others", {{Type::SingleBoss_CD, 20}, {Type::TaskDup, kOwnId}}, {1},
         Type::TaskDup},
        {"all read: the smallest sort with another player's", {{Type::SingleBoss_CD, kOwnId}, {Type::TaskDup, 20},
                                                               {Type::Mine, 21}}, {1, 2, 3}, Type::Mine},
        {"only own requests, all read: the smaller sort", {{Type::TaskDup, kOwnId}, {Type::SingleBoss, kOwnId}}, {1, 2},
         Type::SingleBoss},
        {"no request", {}, {}, Type::Default},
    };
    // Just the context for parsing is used here; no window is opened.
    ClientFixture t{Start::No};
    for (const Case& c : cases) {
        CampAssistView::Lists lists;
        int64_t id = 0;
        for (const auto& [type, inviter] : c.requests) {
            // Ids follow the order in which a case lists its requests, so the numbers in its read
            // set are positions counted from 1. Requests of one type share a list.
            lists[int(type)].push_back(vo(t.ctx(), ++id, type, inviter));
        }
        const auto read = [&c](int64_t helpId) { return c.read.count(helpId) != 0; };
        EXPECT_EQ(CampAssistView::defaultType(lists, kOwnId, read), int(c.expected)) << c.what;
    }
    // Id 1 is the player's own and id 2 comes from player 20. Marking id 2 as read leaves the own
    // request as the sole unread one, which must not light the tab; with nothing read, id 2 lights
    // it.
    const std::vector<CampAssistVo> mixed{vo(t.ctx(), 1, Type::Mine, kOwnId), vo(t.ctx(), 2, Type::Mine, 20)};
    EXPECT_FALSE(CampAssistView::tabRedPoint(mixed, kOwnId, [](int64_t id) { return id == 2; }))
        << "the own unread request carries no red point";
    EXPECT_TRUE(CampAssistView::tabRedPoint(mixed, kOwnId, [](int64_t) { return false; }));
}

TEST_F(CampAssistWindows, APanelWithOnlyTheOwnRequestSelectsItsTypeWithoutRedPointOrButtons) {
    auto* v = open<CampAssistView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_PANEL>(), 1u) << "asked for on opening";
    // Type 0 means nothing is selected yet. The choice waits for the server's panel, since the
    // rules need the list of requests.
    EXPECT_EQ(v->getShowType(), 0);
    // An own request takes part in choosing the tab, yet gives no red point and offers neither
    // button, since players do not assist themselves. The row shows a state text in their place.
    panel({request(1, Type::Mine, kOwnId)});
    t.advance(0.05);
    EXPECT_EQ(v->getShowType(), int(Type::Mine));
    EXPECT_FALSE(badged(*tab(*v, Type::Mine)));
    auto r = row(*v, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(labelText(*r, "labState"), lang(70125));
    EXPECT_TRUE(r->seekByName("labState")->isVisible());
    EXPECT_FALSE(r->seekByName("btnAssist")->isVisible());
    EXPECT_FALSE(r->seekByName("btnAddTime")->isVisible());
    EXPECT_EQ(r->seek<engine::Label>("labName")->getTextColor(), Color::convertToColor("#74fd54"));
    EXPECT_FALSE(v->getWidget("noArea")->isVisible());
}

TEST_F(CampAssistWindows, UnreadRequestsSelectTheSmallerSortAndRedPointTheOtherTab) {
    auto* v = open<CampAssistView>();
    // The third request is already assisted but still unread, so it takes part in the selection
    // like the other two. The assisted state affects its row, not the choice of tab.
    panel({request(1, Type::Mine, 20), request(2, Type::WorldBoss, 21), request(3, Type::SingleBoss_CD, 22, 0, {},
                                                                              CampConst::AssistState::HadAssist)});
    t.advance(0.05);
    // The relive-cut request is unread too and has the smallest sort.
    EXPECT_EQ(v->getShowType(), int(Type::SingleBoss_CD));
    auto r = row(*v, 0);
    EXPECT_EQ(labelText(*r, "labState"), lang(70122)) << "an assisted request";
    EXPECT_FALSE(r->seekByName("btnAddTime")->isVisible());
    EXPECT_FALSE(badged(*tab(*v, Type::SingleBoss_CD))) << "shown, so read";
    EXPECT_FALSE(badged(*tab(*v, Type::WorldBoss))) << "a rebuilt list re-evaluates only the shown tab";
    // The timer's next panel keeps the count: every tab is re-evaluated.
    t.advance(5.0);
    // The same three requests come again, so the count stays at three and the path for an
    // unchanged count is taken. This is what brings up the red points of the two tabs not yet
    // visited.
    panel({request(1, Type::Mine, 20), request(2, Type::WorldBoss, 21), request(3, Type::SingleBoss_CD, 22, 0, {},
                                                                              CampConst::AssistState::HadAssist)});
    t.advance(0.05);
    EXPECT_FALSE(badged(*tab(*v, Type::SingleBoss_CD)));
    EXPECT_TRUE(badged(*tab(*v, Type::WorldBoss)));
    EXPECT_TRUE(badged(*tab(*v, Type::Mine)));

    // Showing a tab marks its requests as read, so the WorldBoss point goes out while the one on
    // Mine, still unvisited, stays.
    t.tap(*tab(*v, Type::WorldBoss));
    t.advance(0.05);
    EXPECT_EQ(v->getShowType(), int(Type::WorldBoss));
    r = row(*v, 0);
    EXPECT_TRUE(r->seekByName("btnAssist")->isVisible());
    EXPECT_FALSE(badged(*tab(*v, Type::WorldBoss)));
    EXPECT_TRUE(badged(*tab(*v, Type::Mine)));
}

TEST_F(CampAssistWindows, ReopeningOnAnEmptyDefaultShowsTheHintAndTheTimerAsksEveryFiveSeconds) {
    auto* v = open<CampAssistView>();
    // An empty panel still leads to a selected tab. The hint then takes the place of the grid, so
    // exactly one of the two is visible.
    panel({});
    t.advance(0.05);
    EXPECT_EQ(v->getShowType(), int(Type::SingleBoss_CD)) << "the first tab";
    EXPECT_TRUE(v->getWidget("noArea")->isVisible());
    EXPECT_FALSE(v->getWidget("gvList")->isVisible());
    // Opening sent the first request. Some 5.15 s have passed in all after this step, which covers
    // one five-second tick and makes the total two.
    t.advance(5.0);
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_PANEL>(), 2u);
    t.ui().close(std::string(CampAssistView::kModuleName));
    t.advance(0.1);
    EXPECT_FALSE(v->isRefreshRunning());
    // Eleven seconds would hold two more ticks, so an unchanged count shows that closing really
    // stopped the timer.
    t.advance(11.0);
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_PANEL>(), 2u) << "no request once closed";

    // This panel arrives while the window is closed, so the manager has data before the reopening.
    // The view must still start at type 0 and not keep the tab of its last opening.
    panel({request(1, Type::Mine, 20)});
    v = open<CampAssistView>();
    EXPECT_EQ(v->getShowType(), 0) << "every opening starts without a type";
    // With request 1 read and then gone from the list, nothing is left to choose from, and the
    // hint has to come back.
    assist().readAssistMsg(1);
    panel({});
    t.advance(0.05);
    EXPECT_TRUE(v->getWidget("noArea")->isVisible());
}

TEST_F(CampAssistWindows, APanelOfTheSameCountRedrawsTheRowsInPlace) {
    auto* v = open<CampAssistView>();
    panel({request(1, Type::WorldBoss, 20)});
    t.advance(0.05);
    // Holding on to the row across the second panel is what tells an in-place redraw from a
    // rebuilt grid: the pointer must be equal while the button and state text inside it change.
    auto before = row(*v, 0);
    EXPECT_TRUE(before->seekByName("btnAssist")->isVisible());
    panel({request(1, Type::WorldBoss, 20, 0, {}, CampConst::AssistState::HadAssist)});
    t.advance(0.05);
    EXPECT_EQ(row(*v, 0), before) << "the same row widget";
    EXPECT_FALSE(before->seekByName("btnAssist")->isVisible());
    EXPECT_EQ(labelText(*before, "labState"), lang(70122));
}

TEST_F(CampAssistWindows, AnInviterWithoutARankRowShowsAnEmptyRankAndTheRestOfTheRow) {
    // Rank 1 has a configuration row and rank 86 has none. The missing row may blank the title
    // alone; name, level and button of that request must still be filled in.
    auto known = request(1, Type::WorldBoss, 20);
    known.mutable_inviter_info()->set_camp_noble(1);
    auto unknown = request(2, Type::WorldBoss, 21);
    unknown.mutable_inviter_info()->set_camp_noble(86);
    auto* v = open<CampAssistView>();
    panel({known, unknown});
    t.advance(0.05);
    EXPECT_EQ(labelText(*row(*v, 0), "labTitle"), "勇者一级");
    auto r = row(*v, 1);
    EXPECT_EQ(labelText(*r, "labTitle"), "");
    EXPECT_EQ(labelText(*r, "labName"), "p21");
    EXPECT_EQ(labelText(*r, "lablev"), "50" + lang(2031));
    EXPECT_TRUE(r->seekByName("btnAssist")->isVisible());
}

TEST_F(CampAssistWindows, AcceptChecksTheSceneThenTheTeamBeforeSelecting) {
    const std::string taskScene = "maps/" + std::to_string(SceneConst::CampTaskSceneTid);
    // Resources are looked up by the key "maps/" plus the scene id. Marking this one missing makes
    // the scene check refuse first, with a toast and the sub-package window.
    t.module<SubPackageManager>().setResMissing(taskScene, true);
    auto* v = open<CampAssistView>();
    panel({request(1, Type::TaskDup, 20)});
    t.advance(0.05);
    // The selection event is dispatched by the assist manager itself, so the recorder listens
    // there and not on the common bus.
    BusRecorder rec(assist(), E::ASSIST_SELECT);
    t.tap(*row(*v, 0)->seekByName("btnAssist"));
    t.advance(0.05);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(191008)}));
    EXPECT_TRUE(isOpen("SubPackageView"));
    t.ui().close("SubPackageView");
    t.advance(0.1);

    t.module<SubPackageManager>().setResMissing(taskScene, false);
    // A non-zero team id means the player is in a team, which refuses the accept even with the
    // scene present. The mission of that team just picks the text: 17175 in general, 17179 when it
    // is on the faction task.
    t.module<RoleManager>().getRoleBaseVo().setTeamId(5);
    t.tap(*row(*v, 0)->seekByName("btnAssist"));
    t.advance(0.5);
    EXPECT_EQ(t.toasts().back(), lang(17175));
    t.module<TeamManager>().setMission(TeamConsts::MissionType::CampTask);
    t.tap(*row(*v, 0)->seekByName("btnAssist"));
    t.advance(0.5);
    EXPECT_EQ(t.toasts().back(), lang(17179)) << "a team already on the faction task";
    // After three refused taps there is neither a selection event nor an accept message, so a
    // refusal leaves no trace on the manager or the server.
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_ACCEPT>(), 0u);

    // Just the team id is reset; the mission stays on CampTask. The tap now goes through, which
    // shows that the mission counts only for a player in a team.
    t.module<RoleManager>().getRoleBaseVo().setTeamId(0);
    t.tap(*row(*v, 0)->seekByName("btnAssist"));
    t.advance(0.05);
    EXPECT_EQ(rec.lines.size(), 1u);
    ASSERT_TRUE(assist().getCusAssistVo());
    EXPECT_EQ(assist().getCusAssistVo()->getHelpId(), 1);
}

TEST_F(CampAssistWindows, TheAwardWindowScrollsToTheFirstUnclaimedStepAndRefusesUnreachedOnes) {
    // No requests, a score of 700 and steps 1 to 3 claimed. That leaves step 4 reached but
    // unclaimed, and step 5, at 750, not reached.
    panel({}, 700, {1, 2, 3});
    auto* v = open<CampAssistAwardView>();
    ASSERT_NE(v, nullptr);
    auto sv = v->getWidget<engine::GridView>("sv");
    // One row takes its own height plus the vertical spacing. Step 4 is at index 3, so three such
    // rows lie above it.
    const double pitch = sv->getItemModel()->getSize().height + sv->getSpacing().y;
    EXPECT_DOUBLE_EQ(sv->getScrollOffset().y, 3 * pitch) << "step 4 at the top";
    EXPECT_EQ(v->getWidget<engine::Label>("lblScore")->getText(), "700/750");
    auto step4 = sv->getCell(3);
    auto step5 = sv->getCell(4);
    ASSERT_NE(step5, nullptr);
    EXPECT_FALSE(step4->seekByName("btnGet")->isGrey());
    EXPECT_TRUE(step5->seekByName("btnGet")->isGrey());
    // The grey button still reacts to taps: it tells how much is missing, 750 - 700 = 50, and
    // sends nothing to the server.
    t.tap(*step5->seekByName("btnGet"));
    t.advance(0.05);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(10940, 50)}));
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_GET_GIFT>(), 0u);
    t.tap(*step4->seekByName("btnGet"));
    t.advance(0.05);
    const auto claims = wire.sentOf<A::CS_CAMP_HELP_GET_GIFT>();
    ASSERT_EQ(claims.size(), 1u);
    // The claim carries the step number, which starts at 1, while the grid cell for it has index
    // 3.
    EXPECT_EQ(claims[0].index(), 4);

    // The row changes on the server's reply, not on the tap. Step 5 is then the first unclaimed
    // one, so the list moves to index 4, or to its largest offset if four rows would scroll past
    // the end.
    A::SC_CAMP_HELP_GET_GIFT_STATE reply;
    reply.set_awardid(4);
    wire.receive(reply);
    t.advance(1.0);
    EXPECT_DOUBLE_EQ(sv->getScrollOffset().y, 4 * pitch > sv->getMaxScrollOffset().y ? sv->getMaxScrollOffset().y
                                                                                      : 4 * pitch);
    EXPECT_TRUE(sv->getCell(3)->seekByName("imgGot")->isVisible());
    EXPECT_FALSE(sv->getCell(3)->seekByName("btnGet")->isVisible());
}

TEST_F(CampAssistWindows, ACountAboveTheMaximumShowsTheBarFull) {
    // A score of 900 is cut to the maximum of 750 for both the bar and the text, so the label
    // never reads "900/750".
    panel({}, 900, {1, 2, 3, 4, 5});
    auto* v = open<CampAssistAwardView>();
    auto pb = v->getWidget<engine::ProgressBar>("pb");
    EXPECT_DOUBLE_EQ(pb->getValue(), 750);
    EXPECT_DOUBLE_EQ(pb->getMaxValue(), 750);
    EXPECT_EQ(v->getWidget<engine::Label>("lblScore")->getText(), "750/750");
    auto sv = v->getWidget<engine::GridView>("sv");
    EXPECT_DOUBLE_EQ(sv->getScrollOffset().y, sv->getMaxScrollOffset().y) << "all claimed: the bottom";
}

struct ThankWindow : CampAssistWindows {
    // Delivers the list of helpers as the server does. Call it before opening the window; type and
    // gift id are fixed, and the gift test looks up the same id 10013.
    void thankPanel(std::vector<int64_t> helpers) {
        A::SC_CAMP_HELP_THANK_PANEL m;
        for (int64_t id : helpers) {
            *m.add_player_info() = player(id);
        }
        m.set_type(int(Type::WorldBoss));
        m.set_tid(10013);
        wire.receive(m);
    }
};

TEST_F(ThankWindow, ThanksGoOncePerOpeningAndFriendRequestsSkipFriends) {
    // Player 22 is made a friend before the window opens, so one of the three helpers must be
    // skipped by friend requests.
    FriendManager::Records friends;
    friends.Add()->set_player_id(22);
    t.module<FriendManager>().parseFriendList(friends);
    BusRecorder rec(t.bus(), Event::DUP_EXIT_PROPS_GET_STATE_CHANGE, Event::ADD_FRIEND);
    thankPanel({20, 21, 22});
    auto* v = open<CampAssistThankView>();
    ASSERT_NE(v, nullptr);
    // Opening sends false to hold back the item pop-ups, and leaving sends true. The two must stay
    // paired, or the pop-ups would remain held.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"DUP_EXIT_PROPS_GET_STATE_CHANGE false"}));
    auto grid = v->getWidget<engine::GridView>("gvHelp");
    const double cell = grid->getItemModel()->getSize().width;
    // Three helpers take three cells, each with 13 added. For five the expected width is the fixed
    // 626, not a multiple of the cell.
    EXPECT_DOUBLE_EQ(grid->getSize().width, 3 * (cell + 13));
    EXPECT_DOUBLE_EQ(CampAssistThankView::stripWidth(5, cell), 626);

    auto first = grid->getCell(0);
    ASSERT_NE(first, nullptr);
    t.tap(*first->seekByName("btnAddFriend"));
    t.advance(0.05);
    EXPECT_FALSE(first->seekByName("btnAddFriend")->isVisible());
    EXPECT_EQ(labelText(*first, "labAddFriend"), lang(70128));
    t.tap(*v->getWidget("btnAddAll"));
    t.advance(0.05);
    EXPECT_EQ(labelText(*grid->getCell(2), "labAddFriend"), lang(70127)) << "already a friend";
    EXPECT_FALSE(grid->getCell(2)->seekByName("btnAddFriend")->isVisible());
    // Player 20 was asked by the single button and is asked again by the add-all, which looks at
    // friendship and not at earlier requests. Hence 20 appears twice, 21 once and 22 not at all.
    EXPECT_EQ(rec.only("ADD_FRIEND"), (std::vector<std::string>{"ADD_FRIEND 20", "ADD_FRIEND 20", "ADD_FRIEND 21"}))
        << "the add-all asks every helper who is not a friend";
    EXPECT_EQ(labelText(*grid->getCell(1), "labAddFriend"), lang(70128));
    EXPECT_FALSE(v->getWidget("btnAddAll")->isVisible());
    EXPECT_TRUE(v->getWidget("wtAddFriend")->isVisible());

    // The second tap must not send another letter. The one letter names all three helpers, friends
    // included, since friendship matters just for friend requests.
    t.tap(*v->getWidget("btnThank"));
    t.advance(0.05);
    t.tap(*v->getWidget("btnThank"));
    t.advance(0.05);
    const auto thanks = wire.sentOf<A::CS_CAMP_HELP_THANK_LETTER>();
    ASSERT_EQ(thanks.size(), 1u);
    EXPECT_EQ(std::vector<int64_t>(thanks[0].player_ids().begin(), thanks[0].player_ids().end()),
              (std::vector<int64_t>{20, 21, 22}));
    EXPECT_TRUE(v->getWidget("wtThank")->isVisible());

    t.tap(*v->getWidget("btnExit"));
    t.advance(0.1);
    EXPECT_FALSE(isOpen(CampAssistThankView::kModuleName));
    EXPECT_EQ(rec.only("DUP_EXIT").back(), "DUP_EXIT_PROPS_GET_STATE_CHANGE true");

    // No new panel is sent, so the window opens on the same helpers. What must be gone is the
    // memory of having thanked them, and the thank button is back.
    v = open<CampAssistThankView>();
    EXPECT_TRUE(v->getSentIds().empty()) << "the sent set lives for one opening";
    EXPECT_TRUE(v->getWidget("btnThank")->isVisible());
}

// The gift cells of the thank window and of the thank letter show the item in the gem hole's
// frame (style 2) without a count; the letter's at scale 0.8.
TEST_F(ThankWindow, TheGiftCellsShowTheGemHolesFrameWithoutACount) {
    const PropsBaseVo* gift = t.module<PropsManager>().getPropsBaseVoByTid(10013);
    ASSERT_NE(gift, nullptr);
    // The frame texture is derived from the gift's quality colour, with the suffix 2 for the
    // style, so the test follows the item configuration instead of fixing a colour.
    const std::string frame = "common2.PropQualityBg" + std::to_string(gift->getColor()) + "_2.png";
    thankPanel({20});
    auto* thank = open<CampAssistThankView>();
    ASSERT_NE(thank, nullptr);
    const PropsGrid* cell = PropsGrid::findItem(*thank->getWidget("itemPanel"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getBgStyle(), 2);
    EXPECT_EQ(cell->getImgQuality()->getTexture(), frame);
    EXPECT_FALSE(cell->getLblNum()->isVisible());
    t.tap(*thank->getWidget("btnExit"));
    t.advance(0.1);

    letter(31, "谢谢");
    auto* letterView = open<CampAssistThankLetterView>();
    ASSERT_NE(letterView, nullptr);
    cell = PropsGrid::findItem(*letterView->getWidget("wtitem"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getImgQuality()->getTexture(), frame);
    EXPECT_FALSE(cell->getLblNum()->isVisible());
    EXPECT_DOUBLE_EQ(cell->getUI()->getScale().x, 0.8);
}

TEST_F(CampAssistWindows, AGiftGoneLetterIsShownTakenAndDroppedThenTheGiftLetterIsTaken) {
    A::SC_CAMP_HELP_THANK_LETTER gone;
    *gone.mutable_player() = player(30, "甲");
    gone.set_tid(10013);
    gone.set_state(CampConst::LetterBoxState::NotCan);
    // Letters are shown in order of arrival, so this one, whose gift can no longer be taken, comes
    // up before the letter of player 31.
    wire.receive(gone);
    letter(31, "谢谢");

    auto* v = open<CampAssistThankLetterView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget<engine::Label>("labName")->getText(), "甲");
    EXPECT_TRUE(v->getWidget("wtHadGet")->isVisible());
    EXPECT_FALSE(v->getWidget("wtCanGet")->isVisible());
    // Closing the window is enough to drop the spent letter. No claim is sent for it, as the count
    // of one at the end confirms.
    t.ui().close(std::string(CampAssistThankLetterView::kModuleName));
    t.advance(0.1);

    v = open<CampAssistThankLetterView>();
    EXPECT_EQ(v->getWidget<engine::Label>("labName")->getText(), "p31");
    EXPECT_FALSE(v->getWidget("wtHadGet")->isVisible());
    EXPECT_TRUE(v->getWidget("wtCanGet")->isVisible());
    // Taking the gift sends one claim, shows a toast and closes the window, because this was the
    // last letter.
    t.tap(*v->getWidget("btnGet"));
    t.advance(0.1);
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_GET_THANK_LETTER>(), 1u);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(10942)}));
    EXPECT_FALSE(isOpen(CampAssistThankLetterView::kModuleName)) << "no letter left";
}

// Opened with no letter, the window closes as it opens and gives the item pop-ups back.
TEST_F(CampAssistWindows, TheLetterWindowWithoutALetterClosesAsItOpens) {
    const std::string name(CampAssistThankLetterView::kModuleName);
    BusRecorder held(t.bus(), Event::DUP_EXIT_PROPS_GET_STATE_CHANGE);
    // Opens the window through the bus event instead of by name, so the listener for that event is
    // covered too.
    t.bus().dispatchEvent(Event::OPEN_CAMP_ASSIST_TANKS);
    t.advance(0.1);
    EXPECT_FALSE(isOpen(name));
    // The order matters: the hold comes first and the release last. A window that closed early
    // without the second event would leave the pop-ups blocked.
    EXPECT_EQ(held.lines, (std::vector<std::string>{"DUP_EXIT_PROPS_GET_STATE_CHANGE false",
                                                    "DUP_EXIT_PROPS_GET_STATE_CHANGE true"}));
    // The early close must not spoil later openings: once a letter exists, the window stays open
    // and shows it.
    letter(31, "谢谢");
    auto* v = open<CampAssistThankLetterView>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(isOpen(name));
    EXPECT_EQ(v->getWidget<engine::Label>("labName")->getText(), "p31");
}

TEST_F(CampAssistWindows, TheFinishWindowCountsTenDownAndClosesItself) {
    auto* v = open<CampAssistFinishView>();
    ASSERT_NE(v, nullptr);
    auto label = v->getWidget<engine::Label>("labBtn2");
    // The countdown starts at 10. After nine more seconds, 9.1 s in all, the label shows 1 and the
    // window is still open; at 10.1 s the count has run out and it closes.
    EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(70129, 10));
    t.advance(9.0);
    EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(70129, 1));
    EXPECT_TRUE(isOpen(CampAssistFinishView::kModuleName));
    t.advance(1.0);
    EXPECT_FALSE(isOpen(CampAssistFinishView::kModuleName));
}

TEST_F(CampAssistWindows, TheDifferentDungeonTipPlaysAloneOrAsksForHelp) {
    BusRecorder rec(t.bus(), Event::DO_TASK, Event::CAMP_ASSIST_REQUEST);
    // The request to close the task view goes out from the task manager, so it needs a recorder of
    // its own. This one is never cleared, and its count runs on through the test.
    BusRecorder closes(t.module<CampTaskManager>(), CampTaskManager::LocalEvent::CLOSE_TASK_VIEW);

    auto* v = open<CampAssistDiffDupTipView>();
    t.tap(*v->getWidget("btnTeam"));
    t.advance(0.05);
    EXPECT_TRUE(isOpen(CampAssistDiffDupTipView::kModuleName)) << "no task: the team button does nothing";
    EXPECT_TRUE(rec.lines.empty());

    // The scene that gets checked comes from the sub-task, here 4001, and so the resource key
    // below is "maps/4001".
    std::vector<SubTaskVo> subs{SubTaskVo(1)};
    subs[0].setSceneId(4001);
    t.module<CampTaskManager>().setAssistDupTaskVo(std::make_shared<TaskVo>(880, TaskConst::TaskState::Revice, subs));
    t.module<SubPackageManager>().setResMissing("maps/4001", true);
    t.tap(*v->getWidget("btnTeam"));
    t.advance(0.05);
    // With the scene missing, the team button stops before asking for help: a toast appears and
    // neither bus event is sent.
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(191008)}));
    EXPECT_TRUE(rec.lines.empty());
    t.ui().close("SubPackageView");
    t.advance(0.1);

    t.module<SubPackageManager>().setResMissing("maps/4001", false);
    t.ui().close(std::string(CampAssistDiffDupTipView::kModuleName));
    // The main camp window is opened on purpose, so that finding it closed afterwards proves the
    // help request closed it.
    t.ui().open("CampMainView");
    v = open<CampAssistDiffDupTipView>();
    t.tap(*v->getWidget("btnTeam"));
    t.advance(0.5);
    EXPECT_EQ(t.toasts().back(), lang(16015));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"CAMP_ASSIST_REQUEST 4 0"}));
    EXPECT_EQ(closes.lines.size(), 1u);
    EXPECT_FALSE(isOpen(CampAssistDiffDupTipView::kModuleName));
    EXPECT_FALSE(isOpen("CampMainView"));

    rec.clear();
    // The task set earlier is still held by the manager after the help request, so playing alone
    // can start task 880 without setting it again. The close count reaches 2, one for each path.
    v = open<CampAssistDiffDupTipView>();
    t.tap(*v->getWidget("btnSingle"));
    t.advance(0.1);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"DO_TASK 880"}));
    EXPECT_EQ(closes.lines.size(), 2u);
    EXPECT_FALSE(isOpen(CampAssistDiffDupTipView::kModuleName));
}

} // namespace
