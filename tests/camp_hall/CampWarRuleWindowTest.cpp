/*
 * Checks the war rule window, a list of headings that fold out into rows, with a description panel
 * beside it. The window tests replace the rule table with a small one, open the view through the
 * camp's local event, tap headings and rows, and read back the open type, the selected entry, the
 * visible rows and the scroll offset. The last test needs no client: it calls the view's static
 * layout functions with plain numbers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "camp_hall/CampHallWire.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StateContainer.h"
#include "game/camp/view/CampActivityWarRuleView.h"

namespace {

using namespace halltest;
using View_ = CampActivityWarRuleView;

// Rule type 1 with two entries, type 2 with three (only sub types 1 and 2 have picture panels)
// and type 3 with eight, long enough to scroll.
std::string rules() {
    std::string t = "return {\n";
    // The first two entries are stored against their sub type order, so a list sorted by key would
    // show them the wrong way round.
    t += "[1] = { type = 1, name = \"规则\", eml = 2, eml_name = \"胜负\", describe = \"d1\" },\n";
    t += "[2] = { type = 1, name = \"规则\", eml = 1, eml_name = \"条件\", describe = \"d2\" },\n";
    t += "[3] = { type = 2, name = \"战场\", eml = 1, eml_name = \"一\", describe = \"d3\" },\n";
    t += "[4] = { type = 2, name = \"战场\", eml = 2, eml_name = \"二\", describe = \"d4\" },\n";
    t += "[5] = { type = 2, name = \"战场\", eml = 3, eml_name = \"三\", describe = \"d5\" },\n";
    for (int i = 1; i <= 8; ++i) {
        // Keys run from 11 to 18 while sub types run from 1 to 8, so here the entry number and the
        // row's place differ.
        t += "[" + std::to_string(10 + i) + "] = { type = 3, name = \"奖励\", eml = " + std::to_string(i) +
             ", eml_name = \"e" + std::to_string(i) + "\", describe = \"d" + std::to_string(10 + i) + "\" },\n";
    }
    return t + "}\n";
}

struct CampWarRuleWindow : HallWire {
    CampWarRuleWindow() : HallWire(FixtureOptions{.files = {{"config/war_introduce.tbl", rules()}}}) {}

    View_* open() {
        camp().dispatchEvent(CampManager::LocalEvent::OPEN_WAR_RULE_VIEW);
        t.advance(0.1);
        return t.ui().getView<View_>(View_::kModuleName);
    }
    static std::shared_ptr<engine::Widget> w(View_& v, std::string_view name) { return v.getUI()->seekByName(name); }
    static std::string description(View_& v) {
        // Both panels have a child named richSpecial, so the visible panel is found first and the
        // text is read from that one.
        const bool special = w(v, "wtSpecial")->isVisible();
        return w(v, special ? "wtSpecial" : "wtNomal")->seek<engine::RichLabel>("richSpecial")->getText();
    }
    static std::vector<std::string> shownRows(View_& v) {
        std::vector<std::string> out;
        // The view keeps more row widgets than the open type needs, eight here even when two are
        // in use, so hidden ones are skipped. The position in rows() is the place within the open
        // type, not the entry number.
        for (const auto& row : v.rows()) {
            if (row->isVisible()) {
                out.push_back(row->seek<engine::Label>("labActor")->getText());
            }
        }
        return out;
    }
    static int look(const std::shared_ptr<engine::Widget>& heading) {
        return heading->seek<engine::StateContainer>("imgBg")->getState();
    }
    void tap(const std::shared_ptr<engine::Widget>& item) { t.tap(*item); }
    static double scroll(View_& v) { return v.getUI()->seek<engine::ScrollView>("sv")->getScrollOffset().y; }
};

TEST_F(CampWarRuleWindow, OpensOnTheFirstTypeWithItsFirstEntryDescribedAtTheTop) {
    View_* v = open();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->headings().size(), 3u);
    EXPECT_EQ(v->rows().size(), 8u);
    EXPECT_EQ(v->openType(), 1);
    // The smallest sub type comes first: row 2 (eml 1) before row 1 (eml 2).
    EXPECT_EQ(v->selectedEntry(), 2);
    EXPECT_EQ(shownRows(*v), (std::vector<std::string>{"条件", "胜负"}));
    EXPECT_EQ(description(*v), "d2");
    EXPECT_TRUE(w(*v, "wtNomal")->isVisible());
    EXPECT_EQ(scroll(*v), 0);
    EXPECT_EQ(look(v->headings()[0]), 1);
    EXPECT_EQ(look(v->headings()[1]), 0);
    // The rows sit right under the open heading; the next heading follows them.
    const auto& heading = v->headings()[0];
    const double areaY = w(*v, "smallItemArea")->getPosition().y;
    EXPECT_EQ(areaY, heading->getPosition().y + heading->getSize().height + View_::kHeadingGap);
    // Two rows are open, each 62 high and followed by the row gap, so the second heading starts
    // two such pitches below the top of the area.
    EXPECT_EQ(v->headings()[1]->getPosition().y, areaY + 2 * (62 + View_::kRowGap));
}

TEST_F(CampWarRuleWindow, ClosingKeepsTheDescriptionAndReopeningSelectsTheFirstEntryAgain) {
    View_* v = open();
    ASSERT_NE(v, nullptr);
    tap(v->rows()[1]); // "胜负", row 1
    EXPECT_EQ(v->selectedEntry(), 1);
    EXPECT_EQ(description(*v), "d1");

    // A tap on the heading that is already open folds it. The rows go away, but the text of the
    // last chosen entry stays until something else is selected; unfolding selects the first entry
    // anew instead of returning to entry 1.
    tap(v->headings()[0]);
    EXPECT_EQ(v->openType(), std::nullopt);
    EXPECT_FALSE(w(*v, "smallItemArea")->isVisible());
    EXPECT_TRUE(shownRows(*v).empty());
    EXPECT_EQ(look(v->headings()[0]), 0);
    EXPECT_EQ(description(*v), "d1");

    tap(v->headings()[0]);
    EXPECT_EQ(v->openType(), 1);
    EXPECT_EQ(v->selectedEntry(), 2);
    EXPECT_EQ(description(*v), "d2");
}

TEST_F(CampWarRuleWindow, TheSpecialTypeShowsOnlyThePanelOfItsSubType) {
    View_* v = open();
    ASSERT_NE(v, nullptr);
    tap(v->headings()[1]);
    EXPECT_EQ(v->openType(), 2);
    EXPECT_EQ(v->selectedEntry(), 3);
    EXPECT_TRUE(w(*v, "wtSpecial")->isVisible());
    EXPECT_FALSE(w(*v, "wtNomal")->isVisible());
    EXPECT_EQ(description(*v), "d3");
    EXPECT_TRUE(w(*v, "wt1")->isVisible());
    EXPECT_FALSE(w(*v, "wt2")->isVisible());

    tap(v->rows()[2]); // sub type 3: the layout has no panel for it
    EXPECT_EQ(description(*v), "d5");
    EXPECT_FALSE(w(*v, "wt1")->isVisible());
    EXPECT_FALSE(w(*v, "wt2")->isVisible());

    // This heading is tapped while type 2 is still open, so one tap both folds the old type and
    // opens the new one, and the panels swap back.
    tap(v->headings()[0]);
    tap(v->rows()[0]);
    EXPECT_TRUE(w(*v, "wtNomal")->isVisible());
    EXPECT_FALSE(w(*v, "wtSpecial")->isVisible());
}

TEST_F(CampWarRuleWindow, AnEntryLowInALongTypeScrollsJustEnoughAndAHigherOneDoesNotScrollBack) {
    View_* v = open();
    ASSERT_NE(v, nullptr);
    tap(v->headings()[2]);
    ASSERT_EQ(v->openType(), 3);
    ASSERT_EQ(shownRows(*v).size(), 8u);
    EXPECT_EQ(scroll(*v), 0);
    const auto& heading = v->headings()[2];
    const double h = View_::kTopGap + heading->getPosition().y + heading->getSize().height;

    // The player drags the list until the seventh row peeks in at the bottom; its tap moves
    // the list down just far enough.
    v->getUI()->seek<engine::ScrollView>("sv")->setScrollOffset({0, 230});
    tap(v->rows()[6]);
    const double first = scroll(*v);
    // The offset that puts the bottom of the seventh row, plus a gap, on the lower edge of the
    // view: seven row pitches below the open heading, minus the visible height.
    EXPECT_EQ(first, h + 7 * View_::SmallItemHeight + View_::kTopGap - View_::MaxHeight);
    // The second row would need a smaller offset, five pitches less, and the rule only ever
    // scrolls down, so the offset stays.
    tap(v->rows()[1]);
    EXPECT_EQ(scroll(*v), first);
}

TEST(CampWarRuleLayout, BringIntoViewRule) {
    struct Case {
        double openY, openHeight;
        std::optional<size_t> row;
        double offset;
        std::optional<double> want;
    };
    // Rows are counted from 1 with a pitch of 67, and 387 is the visible height. In the second
    // case the rows start at 200 + 56 + 5 = 261 and the fourth ends at 4 * 67 + 5 = 273 below
    // that, so the offset becomes 534 - 387 = 147. The third case is already at 200, beyond 147,
    // and returns nothing.
    const std::vector<Case> cases = {
        {100, 56, 1, 0, std::nullopt},          // 161 + 72 = 233: in view
        {200, 56, 4, 0, 261 + 273 - 387.0},     // below: scroll down by the overflow
        {200, 56, 4, 200, std::nullopt},        // already scrolled past it: never back up
        {300, 56, std::nullopt, 0, 361 + 67 - 387.0}, // no row carries it: one pitch
    };
    for (const Case& c : cases) {
        // Two cases share the same openY, so the offset is printed as well to tell which one
        // failed.
        EXPECT_EQ(View_::bringIntoView(c.openY, c.openHeight, c.row, c.offset), c.want) << c.openY << " " << c.offset;
    }
    // Each heading takes its height plus 3, starting from 5: the second sits at 5 + 56 + 3 = 64
    // and the list ends at 64 + 59 = 123. With the first type open, its area of 134 goes in at 64
    // and pushes the second heading to 198 and the end to 257.
    const auto closed = View_::layoutList({56, 56}, std::nullopt, 134);
    EXPECT_EQ(closed.headingY, (std::vector<double>{5, 64}));
    EXPECT_FALSE(closed.areaY.has_value());
    EXPECT_EQ(closed.height, 123);
    const auto open = View_::layoutList({56, 56}, 0, 134);
    EXPECT_EQ(open.headingY, (std::vector<double>{5, 198}));
    EXPECT_EQ(open.areaY, 64);
    EXPECT_EQ(open.height, 257);
}

} // namespace
