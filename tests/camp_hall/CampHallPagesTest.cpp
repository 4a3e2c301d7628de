/*
 * Drives three windows from the outside: the tab container, the level-up items window and the own
 * faction page. A test opens a window by name or through a bus event, feeds server messages in
 * with wire.receive, taps widgets, and then compares widget texts and visibility, requests sent
 * and events fired. Messages come sometimes before the window opens and sometimes while it is
 * open, which separates what a window reads at opening from what it redraws live. The fixture's
 * helpers build the messages, and many expected figures rest on the constants inside them.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "camp_hall/CampHallWire.h"
#include "game/campHall/CampHallEvents.h"
#include "game/event/Event.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "core/common/Lifetime.h"
#include "core/utils/Color.h"
#include "game/camp/CampEvents.h"
#include "game/camp/view/CampSelfInfoView.h"
#include "game/common/ThingTipIcon.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/moduleOpen/model/vo/ModuleOpenVo.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/model/vo/RoleMenuTipsVo.h"
#include "game/tip/view/HelpTipsView.h"
#include "game/campHall/view/CampHallTabView.h"
#include "game/campHall/view/CampLevelUpPropsView.h"
#include "game/props/PropsEvents.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "support/BusRecorder.h"

namespace {

using namespace halltest;

std::string campHallPagesTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The bar's use effect, so that it stays on the bar while it plays.
FixtureOptions pagesRes() {
    FixtureOptions o;
    // Needed by the test that counts the children of pbLev: the effect must still be on the bar
    // when the count is taken after a second faction update.
    o.files.push_back({"ui/interface/campHall/ui_level_up_bar.effect", R"({"duration": 1})"});
    return o;
}

// Its message helpers go through wire.receive or a manager's own parse call, so the windows hear
// of a change by the same route as in play and the tests need not refresh them.
struct CampHallPages : HallWire {
    CampHallPages() : HallWire(pagesRes()) {}
    // Item kinds with their experience per item (type 2: automatic use off), and the bag with
    // counts.
    void items(const std::vector<std::pair<int32_t, int32_t>>& kinds, int type = 2) {
        H::SC_CAMP_ITEM_INFO m;
        m.set_type(type);
        for (const auto& [tid, exp] : kinds) {
            pt::pt_kv* kv = m.add_campitemlist();
            kv->set_key(tid);
            kv->set_value(exp);
        }
        wire.receive(m);
    }
    void owned(const std::vector<std::pair<int64_t, int64_t>>& counts) {
        BagBaseManager::Records records;
        // Record ids are just 1, 2, 3 in list order, to keep them distinct; the item kind travels
        // in tid.
        int64_t id = 1;
        for (const auto& [tid, count] : counts) {
            PropsProtocol::pt_bag_props r;
            r.set_id(id++);
            r.set_tid(tid);
            r.set_count(count);
            records.push_back(r);
        }
        t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, records);
    }
    // Two ways in. With a type the bus event carries it and the container opens from there;
    // without one the window is opened directly, so any page it shows must have been remembered
    // from earlier.
    CampHallTabView* openTabs(std::optional<int64_t> type) {
        if (type) {
            t.bus().dispatchEvent(Event::CAMP_OPEN_FUNC_VIEW, *type);
        } else {
            t.ui().open("CampHallTabView");
        }
        return t.ui().getView<CampHallTabView>("CampHallTabView");
    }
    // The result follows the order of the buttons, not their types: type 3 belongs to the second
    // button and reads as {false, true, false, false}.
    std::vector<bool> shownTabs(CampHallTabView& v) {
        std::vector<bool> out;
        for (const auto& b : v.getTabButtons()) {
            out.push_back(b->isVisible());
        }
        return out;
    }
    CampLevelUpPropsView& openItems() {
        t.ui().open("CampLevelUpPropsView");
        // Past the opening animation, which holds the input.
        t.advance(0.5);
        auto* v = t.ui().getView<CampLevelUpPropsView>("CampLevelUpPropsView");
        EXPECT_NE(v, nullptr);
        return *v;
    }
    engine::Widget::Ptr row(CampLevelUpPropsView& v, int i) { return v.getWidget("wtItem" + std::to_string(i)); }
    std::string total(CampLevelUpPropsView& v, int i) { return row(v, i)->seek<engine::Label>("labTotal")->getText(); }

    // The own faction page.
    using Self = CampSelfInfoView;
    void campInfo(int level, int members) {
        P::SC_CAMP_INFO m;
        m.set_camp(1);
        m.set_level(level);
        // Later expectations such as "100/0" take their left figure from this fixed experience,
        // and the notice text is compared as well, so a change here reaches several tests.
        m.set_cur_exp(100);
        m.set_notice("公告");
        m.set_member_num(members);
        wire.receive(m);
    }
    // A member page of n members, ids from `from` on; the own role is 7001.
    void memberPage(int page, int from, int n) {
        P::SC_CAMP_MEMBER_LIST m;
        m.set_cur_page(page);
        // Ids run upwards without gaps, which lets a test tell a row's place from its id: with
        // pages filled from 1, row 21 is m21. The ranges in use stay far from 7001, so these pages
        // hold other members and not the own role.
        for (int id = from; id < from + n; ++id) {
            pt::pt_camp_member* r = m.add_member_list();
            r->set_player_id(id);
            r->set_name("m" + std::to_string(id));
            r->set_lvl(30);
            r->set_knighthood(3);
            r->set_fight(id);
            r->set_exp(id * 10);
        }
        wire.receive(m);
    }
    Self& openSelf() {
        t.ui().open(std::string(Self::kModuleName));
        t.advance(0.5);
        auto* v = t.ui().getView<Self>(std::string(Self::kModuleName));
        EXPECT_NE(v, nullptr);
        return *v;
    }
    // The member pages asked for: (sort, page).
    std::vector<std::pair<int, int>> asked() {
        // The list covers the whole test and does not start again when the window is reopened, so
        // expected values keep the requests of earlier openings: two openings give {0, 1} twice.
        std::vector<std::pair<int, int>> out;
        for (const auto& m : wire.sentOf<P::CS_CAMP_MEMBER_LIST>()) {
            out.emplace_back(m.sort_status(), m.cur_page());
        }
        return out;
    }
    engine::GridView& members(Self& v) { return *v.getWidget<engine::GridView>("gvMember"); }
    // Brings the row (from 1) to the top of the member grid.
    void scrollTo(Self& v, size_t row) { members(v).jumpToItem(row - 1); }
    std::string cellText(Self& v, size_t row, const char* label) {
        // Rows count from 1 here and cells from 0. A row scrolled out of sight has no cell and
        // gives the marker text, which keeps it apart from an empty string: that means the cell is
        // there but its label is not filled.
        engine::Widget::Ptr cell = members(v).getCell(row - 1);
        return cell ? cell->seek<engine::Label>(label)->getText() : "<not in view>";
    }
    std::string arrow(Self& v, const char* name) { return v.getWidget<engine::Picture>(name)->getTexture(); }
    std::string plain(Self& v, const char* name) { return v.getWidget<engine::RichLabel>(name)->getPlainText(); }
};

TEST_F(CampHallPages, TheContainerShowsOnlyTheRememberedPage) {
    CampHallTabView* v = openTabs(std::nullopt);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->getNowTabType());
    EXPECT_EQ(shownTabs(*v), (std::vector<bool>{false, false, false, false})) << "none stored: the background only";
    t.ui().close("CampHallTabView");

    // Opening with type 3 also stores it, which the reopening without a type below depends on.
    v = openTabs(3);
    EXPECT_EQ(v->getNowTabType(), 3);
    EXPECT_EQ(shownTabs(*v), (std::vector<bool>{false, true, false, false}));
    t.ui().close("CampHallTabView");
    v = openTabs(std::nullopt);
    EXPECT_EQ(v->getNowTabType(), 3) << "reopened without a type";
    t.ui().close("CampHallTabView");

    // A type with no page shows none at all; the 3 stored before is not used in its place.
    v = openTabs(7);
    EXPECT_FALSE(v->getNowTabType());
    EXPECT_EQ(shownTabs(*v), (std::vector<bool>{false, false, false, false}));
}

TEST_F(CampHallPages, TheItemRowsShowWhatTheOwnedItemsGive) {
    info(1, 3);
    // Row 1 gives 3 x 5000 = 15000, shown as 1.5万 since 万 is ten thousand. Nothing of 100003 is
    // owned, so row 2 has the "none" text and btnGo in place of btnUse.
    items({{100002, 5000}, {100003, 12345}});
    owned({{100002, 3}});
    CampLevelUpPropsView& v = openItems();
    EXPECT_TRUE(row(v, 1)->isVisible());
    EXPECT_TRUE(row(v, 2)->isVisible());
    EXPECT_FALSE(row(v, 3)->isVisible()) << "two entries hide the third";
    EXPECT_EQ(total(v, 1), LanguageUtil::getLanguage(CampLevelUpPropsView::kTotalText, std::string("1.5万")));
    EXPECT_EQ(total(v, 2), campHallPagesTestLang(CampLevelUpPropsView::kNoneText));
    EXPECT_TRUE(row(v, 1)->seekByName("btnUse")->isVisible());
    EXPECT_FALSE(row(v, 2)->seekByName("btnUse")->isVisible());
    EXPECT_TRUE(row(v, 2)->seekByName("btnGo")->isVisible());
    t.tap(*row(v, 2)->seekByName("btnGo"));
    const TipsHelper::TipsRequest* tip = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::Access);
    ASSERT_NE(tip, nullptr);
    // Checked first because std::get throws when the variant holds another type, which would end
    // the test without a useful message.
    ASSERT_TRUE(std::holds_alternative<TipsConst::AccessData>(tip->data));
    EXPECT_EQ(std::get<TipsConst::AccessData>(tip->data).accessId, CampLevelUpPropsView::kAccessId);
    // Closes the tip before the test goes on with the items window, which is still open.
    TipsHelper::hideTips(TipsConst::TipsType::Access);

    // The window stays open, so the row has to follow the bag change by itself. One item of 12345
    // is 1.2345万 and shows two decimals, 1.23万.
    owned({{100002, 3}, {100003, 1}});
    EXPECT_EQ(total(v, 2), LanguageUtil::getLanguage(CampLevelUpPropsView::kTotalText, std::string("1.23万")));
    // 9999 lies just under ten thousand and is written out in full. The new list has a single
    // entry, so row 2 goes away.
    items({{100002, 9999}});
    owned({{100002, 1}});
    EXPECT_EQ(total(v, 1), LanguageUtil::getLanguage(CampLevelUpPropsView::kTotalText, std::string("9999")));
    EXPECT_FALSE(row(v, 2)->isVisible());
}

TEST_F(CampHallPages, TickingTheBoxSendsTheSwitchThenOneUsePerOwnedKind) {
    info(1, 3);
    t.module<ModuleOpenManager>().setModuleOpen(F::ForceAutoLevelUp, true);
    // The helper's default type 2 leaves automatic use off, which is why the box starts unticked.
    // Of the three kinds 100003 is not owned, so three entries lead to two uses further down.
    items({{100002, 100}, {100003, 100}, {100004, 100}});
    owned({{100002, 2}, {100004, 5}});
    CampLevelUpPropsView& v = openItems();
    EXPECT_TRUE(v.getWidget("wtAuto")->isVisible());
    EXPECT_FALSE(v.getWidget<engine::CheckBox>("cbAutoUse")->isSelected());
    // Attached after opening and before the tap, so the lines recorded belong to the tap.
    BusRecorder uses(t.bus(), Event::DIRECT_USE_PROPS_BY_TID);
    t.tap(*v.getWidget("cbAutoUse"));
    EXPECT_EQ(wire.sentOf<H::CS_AUTO_USE_CAMP_ITEM>().back().state(), 1);
    // One event for each owned kind, carrying the full count (2 and 5) rather than one event per
    // piece.
    EXPECT_EQ(uses.lines, (std::vector<std::string>{"DIRECT_USE_PROPS_BY_TID 100002 2", "DIRECT_USE_PROPS_BY_TID 100004 5"}));
    EXPECT_TRUE(v.getIsUse());
    // The next faction update plays the effect on the bar, once.
    const size_t before = v.getWidget("pbLev")->getChildren().size();
    // The tap left getIsUse true. This update plays the effect and clears that mark, so the
    // identical update after it adds no second child.
    info(1, 3);
    EXPECT_FALSE(v.getIsUse());
    EXPECT_EQ(v.getWidget("pbLev")->getChildren().size(), before + 1);
    info(1, 3);
    EXPECT_EQ(v.getWidget("pbLev")->getChildren().size(), before + 1);
    t.tap(*v.getWidget("cbAutoUse"));
    EXPECT_EQ(wire.sentOf<H::CS_AUTO_USE_CAMP_ITEM>().back().state(), 0);
    EXPECT_EQ(uses.lines.size(), 2u) << "unticking uses nothing";
    t.ui().close("CampLevelUpPropsView");
    // Sent while the window is closed: type 1 switches automatic use on in the model, and the box
    // has to read it when the window opens again.
    items({{100002, 100}}, 1);
    EXPECT_TRUE(openItems().getWidget<engine::CheckBox>("cbAutoUse")->isSelected()) << "set from the model at opening";
}

TEST_F(CampHallPages, TheAutoAreaFollowsItsUnlockAndALevelWithoutARowShowsTheBarFull) {
    // One level past the highest has no config row, so the experience needed is 0. The figures
    // read 100/0, and the bar is set full instead of being worked out from a need of 0.
    info(1, camp().getCampMaxLevel() + 1);
    CampLevelUpPropsView& v = openItems();
    EXPECT_FALSE(v.getWidget("wtAuto")->isVisible());
    // Unlocked with the window open; the area must appear without a reopening.
    t.module<ModuleOpenManager>().setModuleOpen(F::ForceAutoLevelUp, true);
    EXPECT_TRUE(v.getWidget("wtAuto")->isVisible());
    EXPECT_DOUBLE_EQ(v.getWidget<engine::ProgressBar>("pbLev")->getValue(),
                     v.getWidget<engine::ProgressBar>("pbLev")->getMaxValue());
    EXPECT_EQ(v.getWidget<engine::Label>("labpbLev")->getText(), "100/0");
    // Level 3 has a row again, and its need is above the 100 experience held, so the bar leaves
    // the full state it had.
    info(1, 3);
    EXPECT_LT(v.getWidget<engine::ProgressBar>("pbLev")->getValue(),
              v.getWidget<engine::ProgressBar>("pbLev")->getMaxValue());
}

// --- the own faction page ---

TEST_F(CampHallPages, TheOwnPageAsksPageOneAndTheHeadersToggleTheOrder) {
    campInfo(3, 12);
    // Set up before the window opens, as the request to be counted is fired during opening. In
    // this test the name hides the fixture's info helper.
    BusRecorder info(t.bus(), Event::CAMP_REQ_MEMBER_INFO);
    Self& v = openSelf();
    EXPECT_EQ(info.lines.size(), 1u);
    EXPECT_EQ(asked(), (std::vector<std::pair<int, int>>{{0, 1}}));
    for (const auto& h : Self::kSortHeaders) {
        EXPECT_EQ(arrow(v, h.arrow), Self::kArrowImage) << h.arrow;
    }
    memberPage(1, 1, 12);
    ASSERT_TRUE(v.getShownMembers());

    // Each tap: the header, the order it leaves, and the arrow that shows the second image.
    struct Tap {
        const char* header;
        int sort;
        const char* down;
    };
    // A header owns two orders: 1 and 2 for level, 5 and 6 for power. The first tap on a header
    // takes the odd one and a second tap the even one, so level goes 1, 2, 1. Moving to another
    // header starts at its odd order, here 3 and then 5. An odd order turns that header's arrow
    // down; under an even one no arrow shows the second image.
    const Tap taps[] = {{"btnSortLevel", 1, "imgArrowLevel"},
                        {"btnSortLevel", 2, nullptr},
                        {"btnSortLevel", 1, "imgArrowLevel"},
                        {"btnSortStep", 3, "imgArrowStep"},
                        {"btnSortFight", 5, "imgArrowFight"},
                        {"btnSortFight", 6, nullptr}};
    // Starts with the request made at opening, since asked() includes it.
    std::vector<std::pair<int, int>> want{{0, 1}};
    for (const Tap& tap : taps) {
        t.tap(*v.getWidget(tap.header));
        // Pages are numbered within an order, so a new order begins again from page 1.
        want.emplace_back(tap.sort, 1);
        EXPECT_EQ(v.getSortState(), tap.sort) << tap.header;
        for (const auto& h : Self::kSortHeaders) {
            const bool down = tap.down != nullptr && std::string(tap.down) == h.arrow;
            EXPECT_EQ(arrow(v, h.arrow), down ? Self::kArrowDownImage : Self::kArrowImage) << tap.header << " " << h.arrow;
        }
    }
    EXPECT_EQ(asked(), want);
    // The manager's pages and the window's rows are separate here: the first go at once, while the
    // twelve rows shown stay, so the grid is not blank during the wait.
    EXPECT_EQ(camp().getMemberList(1), nullptr) << "the old order's pages are dropped";
    EXPECT_EQ(v.getShownMembers()->size(), 12u) << "shown until page 1 of the new order comes";
    memberPage(1, 100, 3);
    // Ids 1 to 12 were shown before, so a front id of 100 proves that the new page replaced the
    // old rows instead of being added to them.
    EXPECT_EQ(v.getShownMembers()->front().getPlayerId(), 100);

    t.ui().close(std::string(Self::kModuleName));
    EXPECT_EQ(camp().getMemberList(1), nullptr) << "closing drops the pages";
    // Closed under order 6, the page comes back at order 0 with no members and asks for page 1
    // anew; neither the order nor the rows are carried over.
    Self& again = openSelf();
    EXPECT_EQ(again.getSortState(), 0);
    EXPECT_FALSE(again.getShownMembers());
    EXPECT_EQ(asked().back(), (std::pair<int, int>{0, 1}));
}

TEST_F(CampHallPages, TheMemberGridAsksTheNextPageAheadOfNeed) {
    campInfo(3, 45);
    Self& v = openSelf();
    // With 45 members at 20 to a page, two full pages and one of 5 are needed, so the last page is
    // 3. The grid has all 45 rows from the start, although 20 of them have data.
    memberPage(1, 1, 20);
    EXPECT_EQ(v.getLastPage(), 3);
    EXPECT_EQ(members(v).getItemCount(), 45u) << "one row per member of the total";
    EXPECT_EQ(v.getWidget<engine::Label>("labMemberNum")->getText(), campHallPagesTestLang(Self::kMemberNumText) + "45");
    EXPECT_EQ(cellText(v, 1, "labName"), "m1");
    EXPECT_EQ(asked().size(), 1u) << "row 10 is not in view yet";

    // Reaching row 10 asks for page 2, whose first row is 21, so the reply has ten rows of
    // scrolling in which to arrive. Row 20 does the same for page 3.
    scrollTo(v, 10);
    EXPECT_EQ(asked().back(), (std::pair<int, int>{0, 2}));
    EXPECT_EQ(cellText(v, 10, "labName"), "m10");
    EXPECT_EQ(cellText(v, 11, "labName"), "m11");
    memberPage(2, 21, 20);
    scrollTo(v, 20);
    EXPECT_EQ(asked().back(), (std::pair<int, int>{0, 3}));
    memberPage(3, 41, 5);
    // Rows 30 and 40 would ask for pages 4 and 5 by the same step of ten; the last page of 3 stops
    // both.
    scrollTo(v, 30);
    scrollTo(v, 40);
    EXPECT_EQ(asked(), (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}})) << "none beyond the last page";
    EXPECT_EQ(cellText(v, 45, "labName"), "m45");
    ASSERT_EQ(v.getShownMembers()->size(), 45u);
}

TEST_F(CampHallPages, CrossingMemberRepliesAreShownInPageOrder) {
    campInfo(3, 45);
    Self& v = openSelf();
    memberPage(1, 1, 20);
    // Both further pages are asked for without a reply in between, so their replies may arrive in
    // either order.
    scrollTo(v, 10);
    scrollTo(v, 20);
    ASSERT_EQ(asked(), (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}})) << "asked before page 2 came";
    // Page 3 comes first. Shown at once, its members 41 to 45 would land in rows 21 to 25, so the
    // list stays at 20 until page 2 closes the gap.
    memberPage(3, 41, 5);
    EXPECT_EQ(v.getShownMembers()->size(), 20u) << "page 2 is missing: page 3 waits";
    EXPECT_EQ(cellText(v, 21, "labName"), "") << "its page has not come";
    memberPage(2, 21, 20);
    const auto& shown = *v.getShownMembers();
    ASSERT_EQ(shown.size(), 45u);
    // Index i must hold id i + 1: index 20 is member 21 from page 2 and index 40 is member 41 from
    // page 3, which proves the order and rules out gaps or doubles.
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].getPlayerId(), int64_t(i + 1));
    }
    EXPECT_EQ(cellText(v, 21, "labName"), "m21") << "the rows in view are filled when their page comes";
}

TEST_F(CampHallPages, TheGridFollowsTheMemberCount) {
    // No members means a last page of 0 and no rows. Page 1 is still asked for once, as part of
    // opening.
    campInfo(3, 0);
    Self& v = openSelf();
    memberPage(1, 1, 0);
    EXPECT_EQ(v.getLastPage(), 0);
    EXPECT_EQ(members(v).getItemCount(), 0u);
    EXPECT_EQ(asked().size(), 1u);
    t.ui().close(std::string(Self::kModuleName));

    campInfo(3, 45);
    Self& w = openSelf();
    memberPage(1, 1, 20);
    scrollTo(w, 10);
    // Without a real offset here, the later check that the grid is back at the top would hold even
    // if nothing had moved.
    ASSERT_GT(members(w).getScrollOffset().y, 0);
    // The total rises from 45 to 50 while page 2 is on its way, so the grid is resized with the
    // reader scrolled down.
    campInfo(3, 50);
    memberPage(2, 21, 20);
    EXPECT_EQ(w.getMemberTotal(), 50);
    EXPECT_EQ(members(w).getItemCount(), 50u) << "resized to the new count";
    EXPECT_EQ(members(w).getScrollOffset().y, 0) << "and back at the top";
    EXPECT_EQ(cellText(w, 1, "labName"), "m1");
    // The first {0, 1} comes from the empty faction's opening, the second from this one, and {0,
    // 2} from scrolling to row 10.
    EXPECT_EQ(asked(), (std::vector<std::pair<int, int>>{{0, 1}, {0, 1}, {0, 2}})) << "the resize asks for nothing";
}

TEST_F(CampHallPages, AMemberRowShowsTheMemberAndItsTapOpensTheMenu) {
    campInfo(3, 3);
    Self& v = openSelf();
    P::SC_CAMP_MEMBER_LIST m;
    m.set_cur_page(1);
    const int64_t own = role().getID();
    // The own role comes first, then a rank with no config row, then power past 亿 (a hundred
    // million). The three powers cover the three ways a figure is written.
    const std::tuple<int64_t, int, int64_t> rows[] = {{own, 3, 9999}, {8001, 999, 12345}, {8002, 3, 150000000}};
    for (const auto& [id, rank, fight] : rows) {
        pt::pt_camp_member* r = m.add_member_list();
        r->set_player_id(id);
        r->set_name("p" + std::to_string(id));
        r->set_lvl(42);
        r->set_knighthood(rank);
        r->set_fight(fight);
    }
    wire.receive(m);
    EXPECT_EQ(cellText(v, 1, "labLevel"), "42" + campHallPagesTestLang(Self::kLevelText));
    EXPECT_EQ(cellText(v, 1, "labStep"), hall().getStepName(3));
    EXPECT_FALSE(cellText(v, 1, "labStep").empty());
    EXPECT_EQ(cellText(v, 2, "labStep"), "") << "a rank without a row";
    EXPECT_EQ(cellText(v, 1, "labFight"), "9999");
    // Whole units here, unlike the items window with its decimals, and cut rather than rounded:
    // 12345 gives 1万, and 150000000, which is 1.5亿, gives 1亿.
    EXPECT_EQ(cellText(v, 2, "labFight"), "1万");
    EXPECT_EQ(cellText(v, 3, "labFight"), "1亿");
    EXPECT_TRUE(members(v).getCell(0)->seekByName("imgStripe")->isVisible());
    EXPECT_FALSE(members(v).getCell(1)->seekByName("imgStripe")->isVisible());
    // Puts the hex text through the same colour call on a spare label, so the comparison does not
    // depend on how a label stores its colour.
    auto colour = [](const char* hex) {
        auto l = engine::Label::create();
        Color::setLabelColor(*l, hex);
        return l->getTextColor();
    };
    EXPECT_EQ(members(v).getCell(0)->seek<engine::Label>("labName")->getTextColor(), colour(Self::kOwnColour));
    EXPECT_EQ(members(v).getCell(1)->seek<engine::Label>("labName")->getTextColor(), colour(Self::kOtherColour));

    // The own row answers with a message and no menu.
    t.tap(*members(v).getCell(0));
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{campHallPagesTestLang(Self::kOwnRowText)}));
    EXPECT_EQ(TipsHelper::getOpenedTipsByType(TipsConst::TipsType::RoleMenu), nullptr);
    t.tap(*members(v).getCell(1));
    const TipsHelper::TipsRequest* tip = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::RoleMenu);
    ASSERT_NE(tip, nullptr);
    const auto* vo = std::get_if<RoleMenuTipsVo>(&tip->data);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->playerId, 8001);
    EXPECT_EQ(vo->module, RoleMenuTipsConst::Module::Friend);
    EXPECT_FALSE(vo->isShowSkillArea);
    // The menu hangs on the power label of the tapped row, not on the row itself.
    EXPECT_EQ(tip->anchor, members(v).getCell(1)->seekByName("labFight"));
    // Still the one message from the own row; tapping another member adds none.
    EXPECT_EQ(t.toasts().size(), 1u);
}

TEST_F(CampHallPages, TheFactionBlockAtEachLevel) {
    const int top = int(camp().getCampMaxLevel());
    // Keeps the three cases apart: with a highest level of 3 the first two would ask for opposite
    // button states at one level.
    ASSERT_GT(top, 3);
    // Level, whether the level-up button shows, the figures, whether the bar is full.
    struct Case {
        int level;
        bool button;
        std::string exp;
        bool full;
    };
    const std::string topNeed = std::to_string(camp().getCampUpgradeCfgVo(top)->getUpgradeExp());
    // At the highest level the button is gone, yet its row still names a need and the bar is not
    // full. One level higher there is no row, so the need is 0 and the bar is full.
    const Case cases[] = {{3, true, "100/" + std::to_string(camp().getCampUpgradeCfgVo(3)->getUpgradeExp()), false},
                          {top, false, "100/" + topNeed, false},
                          {top + 1, false, "100/0", true}};
    // Opened before any faction report, so the figures in the loop come from live updates and not
    // from opening.
    Self& v = openSelf();
    for (const Case& c : cases) {
        campInfo(c.level, 5);
        EXPECT_EQ(v.getWidget<engine::Label>("labCampLv")->getText(), std::to_string(c.level) + campHallPagesTestLang(Self::kLevelText));
        EXPECT_EQ(v.getWidget("btnLevelUp")->isVisible(), c.button) << c.level;
        EXPECT_EQ(v.getWidget("imgMaxLevel")->isVisible(), !c.button) << c.level;
        EXPECT_EQ(v.getWidget<engine::Label>("labExp")->getText(), c.exp) << c.level;
        const auto bar = v.getWidget<engine::ProgressBar>("pbExp");
        EXPECT_EQ(bar->getValue() == bar->getMaxValue(), c.full) << c.level;
    }
    EXPECT_EQ(v.getWidget<engine::Label>("labNotice")->getText(), "公告");
    BusRecorder sent(t.bus(), Event::CAMP_OPEN_EDIT_NOTICE_VIEW);
    t.tap(*v.getWidget("btnNotice"));
    EXPECT_EQ(sent.lines.size(), 1u);
}

TEST_F(CampHallPages, LockedFunctionsShowTheirLockedFaces) {
    ModuleOpenVo::Fields armourOpens;
    armourOpens.tid = F::GrowArmor;
    // Gives the armour function a known unlock level, so that the locked text can be compared with
    // 45 filled in.
    armourOpens.openLevel = 45;
    t.module<ModuleOpenManager>().setModuleOpenCfg(ModuleOpenVo(armourOpens));
    campInfo(3, 5);
    // Counted before opening, because the test is about the one request the opening adds, not
    // about the total.
    const size_t summaries = wire.sent<CampLandProtocol::CS_CAMP_LAND_INFOS>();
    Self& v = openSelf();
    EXPECT_EQ(wire.sent<CampLandProtocol::CS_CAMP_LAND_INFOS>(), summaries + 1) << "the built window asks for the summary";
    EXPECT_FALSE(v.getWidget("wtLandCount")->isVisible());
    EXPECT_TRUE(v.getWidget("wtArmor")->isVisible());
    EXPECT_FALSE(v.getWidget("wtArmorInfo")->isVisible());
    // The icon is an image run at the front of the rich text. It adds nothing to the plain text,
    // so the two are checked separately.
    EXPECT_EQ(v.getWidget<engine::RichLabel>("rlblArmorEmpty")->getRuns().front().image, Self::kEmptyIcon);
    EXPECT_EQ(plain(v, "rlblArmorEmpty"), LanguageUtil::getLanguage(Self::kArmorLockedText, 45));
    t.tap(*v.getWidget("cbLand"));
    EXPECT_FALSE(v.getWidget("wtArmor")->isVisible());
    EXPECT_TRUE(v.getWidget("wtLand")->isVisible());
    EXPECT_FALSE(v.getWidget("gvLand")->isVisible());
    EXPECT_EQ(plain(v, "rlblLandEmpty"), campHallPagesTestLang(Self::kLandLockedText));
    t.ui().close(std::string(Self::kModuleName));

    // Unlocked between the two openings. The territory tab was left ticked, so the second opening
    // starts on it, now with the "no privilege" text instead of the locked one.
    t.module<ModuleOpenManager>().setModuleOpen(F::ForceLand, true);
    Self& w = openSelf();
    EXPECT_TRUE(w.getWidget("wtLandCount")->isVisible());
    EXPECT_EQ(w.getWidget<engine::Label>("labLandCount")->getText(), "0") << "no territory reply yet";
    // Arrives with the window open, so the label has to go from 0 to 4 without a reopening.
    CampLandProtocol::SC_CAMP_LAND_INFOS summary;
    summary.set_land_count(4);
    wire.receive(summary);
    EXPECT_EQ(w.getWidget<engine::Label>("labLandCount")->getText(), "4");
    EXPECT_TRUE(w.getWidget("wtLand")->isVisible()) << "the ticked tab shows at opening";
    EXPECT_EQ(plain(w, "rlblLandEmpty"), campHallPagesTestLang(Self::kNoPrivilegeText));
}

TEST_F(CampHallPages, ThePrivilegesAreAskedOncePerOpening) {
    t.module<ModuleOpenManager>().setModuleOpen(F::ForceLand, true);
    campInfo(3, 5);
    Self& v = openSelf();
    EXPECT_EQ(wire.sent<P::CS_CAMP_LAND_PRIVILEGE>(), 0u) << "the armour tab is ticked";
    t.tap(*v.getWidget("cbLand"));
    // Going away and back, then tapping the ticked tab again, must not ask a second time, even
    // though no reply has come yet.
    t.tap(*v.getWidget("cbArmor"));
    t.tap(*v.getWidget("cbLand"));
    t.tap(*v.getWidget("cbLand"));
    EXPECT_EQ(wire.sent<P::CS_CAMP_LAND_PRIVILEGE>(), 1u);
    EXPECT_TRUE(v.getWidget<engine::CheckBox>("cbLand")->isSelected()) << "a tap on the ticked tab keeps it";
    P::SC_CAMP_LAND_PRIVILEGE reply;
    reply.add_privilege_list(103201);
    // An id with no record next to one that has one. It keeps its place in the grid, so the count
    // is 2 and its cell is simply left without an icon.
    reply.add_privilege_list(999999);
    // Emptied just before the reply, so the lines counted below are those the reply caused.
    t.log().clear();
    wire.receive(reply);
    auto& grid = *v.getWidget<engine::GridView>("gvLand");
    EXPECT_TRUE(grid.isVisible());
    EXPECT_EQ(grid.getItemCount(), 2u);
    ASSERT_NE(grid.getCell(0), nullptr);
    EXPECT_TRUE(grid.getCell(0)->seekByName("imgIcon")->isVisible());
    ASSERT_NE(grid.getCell(1), nullptr);
    EXPECT_FALSE(grid.getCell(1)->seekByName("imgIcon")->isVisible()) << "an id without a record stays unfilled";
    size_t lines = 0;
    for (const auto& l : t.log().lines) {
        lines += l.text.find("999999") != std::string::npos;
    }
    // The unknown id is reported in one line.
    EXPECT_EQ(lines, 1u);
    t.ui().close(std::string(Self::kModuleName));
    openSelf();
    EXPECT_EQ(wire.sent<P::CS_CAMP_LAND_PRIVILEGE>(), 2u) << "the ticked territory tab asks again at opening";
}

// The privilege grid starts at the top and runs to the bottom at 7 units a frame, and glides with
// a deceleration of 1.
TEST_F(CampHallPages, ThePrivilegeGridRunsSlowlyFromTheTopToTheBottom) {
    t.module<ModuleOpenManager>().setModuleOpen(F::ForceLand, true);
    campInfo(3, 5);
    Self& v = openSelf();
    t.tap(*v.getWidget("cbLand"));
    auto& grid = *v.getWidget<engine::GridView>("gvLand");
    EXPECT_DOUBLE_EQ(grid.getDecelerationRate(), 1);
    EXPECT_DOUBLE_EQ(grid.getAutoScrollSpeed(), 7);
    P::SC_CAMP_LAND_PRIVILEGE reply;
    // The same id thirty times will do, since the test needs enough rows to overflow the grid and
    // not different ones.
    for (int i = 0; i < 30; ++i) {
        reply.add_privilege_list(103201);
    }
    wire.receive(reply);
    ASSERT_TRUE(grid.isVisible());
    const double bottom = grid.getMaxScrollOffset().y;
    ASSERT_GT(bottom, 0) << "more rows than the grid shows";
    // The reply's frames have run the first steps from the top.
    const double perSecond = 7 * engine::ScrollView::kGlideFrameRate;
    // Read from the grid instead of taken as 0, because handling the reply has already run a few
    // frames. The time left is worked out from this point: (bottom - start) / perSecond.
    const double start = grid.getScrollOffset().y;
    EXPECT_LT(start, perSecond / 2) << "just set off from the top";
    const double seconds = (bottom - start) / perSecond;
    t.advance(seconds / 2);
    // The grid moves in steps of 7, so its place at a given moment can be off by about one step;
    // the margin of 8 allows for that.
    EXPECT_NEAR(grid.getScrollOffset().y, (start + bottom) / 2, 8) << "evenly, half way at half the time";
    // The extra 0.1 seconds makes up for frame rounding. The exact comparison after it also shows
    // that the grid stops at the bottom and does not run past it.
    t.advance(seconds / 2 + 0.1);
    EXPECT_EQ(grid.getScrollOffset().y, bottom);
}

TEST_F(CampHallPages, TheArmourPanelFollowsTheArmourLevel) {
    t.module<ModuleOpenManager>().setModuleOpen(F::GrowArmor, true);
    GrowArmorManager& a = t.module<GrowArmorManager>();
    // The times 30 and 120 go into the skill text together with level 9. The expected text is
    // built by the manager from the same three values, and the search for "30" makes sure that a
    // time really appears in it.
    a.setLastTime(30);
    a.setCdTime(120);
    a.setLvInfo(9, false);
    campInfo(3, 5);
    Self& v = openSelf();
    EXPECT_TRUE(v.getWidget("wtArmorInfo")->isVisible());
    EXPECT_FALSE(v.getWidget("wtArmorEmpty")->isVisible());
    EXPECT_EQ(v.getWidget<engine::RichLabel>("rlblSkill")->getText(), a.getMainSkillDec(9, 30, 120));
    EXPECT_NE(plain(v, "rlblSkill").find("30"), std::string::npos);
    EXPECT_EQ(v.getWidget<engine::Label>("labArmorLv")->getText(), "9" + campHallPagesTestLang(Self::kLevelText));
    EXPECT_EQ(v.getWidget<engine::RichLabel>("rlblNextSkill")->getText(),
              "10" + campHallPagesTestLang(Self::kLevelText) + " " + std::string(a.getLvSkillBaseVoByLv(9)->getNextDec()));
    EXPECT_TRUE(v.getWidget("wtNextSkill")->isVisible());
    // The armour cannot be raised at this point, so the line names the faction level to reach, 4,
    // one above the faction's 3.
    EXPECT_EQ(v.getWidget<engine::Label>("labArmorLimit")->getText(), LanguageUtil::getLanguage(Self::kArmorNeedCampText, 4));

    // Only the second argument changes, and no faction report follows: the open panel has to pick
    // up the armour's own change.
    a.setLvInfo(9, true);
    EXPECT_EQ(v.getWidget<engine::Label>("labArmorLimit")->getText(), campHallPagesTestLang(Self::kArmorCanLvUpText));
    // Level 100 has no next level, so the next-skill area goes away and the limit line changes to
    // its "highest" text.
    a.setLvInfo(a.getMaxLv(), false);
    EXPECT_EQ(a.getMaxLv(), 100);
    campInfo(3, 5);
    EXPECT_FALSE(v.getWidget("wtNextSkill")->isVisible()) << "the faction update redraws the shown panel";
    EXPECT_EQ(v.getWidget<engine::Label>("labArmorLimit")->getText(), campHallPagesTestLang(Self::kArmorMaxText));

    // A small listener of its own, because the event's handler takes an optional TabRequest and
    // the test needs just the number of calls.
    struct Ear : Lifetime {
        int opens = 0;
        void on(const std::optional<TabRequest>&) { ++opens; }
    } ear;
    t.bus().addEventListener<&Ear::on>(Event::OPEN_GROW_ARMOR_VIEW, &ear);
    t.tap(*v.getWidget("btnGoArmor"));
    EXPECT_EQ(ear.opens, 1) << "the armour's link";
    // The listener is local to this test and is taken off the bus before the help button is
    // tapped.
    t.bus().removeEventListener<&Ear::on>(Event::OPEN_GROW_ARMOR_VIEW, &ear);
    t.tap(*v.getWidget("btnArmorHelp"));
    auto* help = t.ui().getView<HelpTipsView>(std::string(TipsConst::TipsType::HelpTipsView));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getShownTexts(), (std::vector<std::string>{campHallPagesTestLang(Self::kArmorHelpText)}));
}

TEST_F(CampHallPages, TheLevelUpButtonCarriesTheHallRedPoint) {
    campInfo(3, 5);
    Self& v = openSelf();
    const auto button = v.getWidget("btnLevelUp");
    // Looks the badge up by name on each call, since it comes and goes as a child of the button.
    auto badge = [&] { return button->seekByName(ThingTipIcon::kAreaName) != nullptr; };
    EXPECT_FALSE(badge());
    camp().setFlagValue(Flag::Hall, true);
    EXPECT_TRUE(badge()) << "at once";
    // Takes the badge off by hand while the Hall flag is still true. If the page redrew on any
    // flag change, setting CampStep would bring it back.
    ThingTipIcon::hide(button);
    camp().setFlagValue(Flag::CampStep, true);
    EXPECT_FALSE(badge()) << "another key leaves it alone";
    camp().setFlagValue(Flag::Hall, false);
    EXPECT_FALSE(badge());
    // Listens on the hall manager itself, as this is one of its local events and not one from the
    // bus.
    BusRecorder opens(hall(), CampHallManager::LocalEvent::OPEN_LEVELUP_PROPS_VIEW);
    t.tap(*button);
    EXPECT_EQ(opens.lines.size(), 1u);
}

} // namespace

