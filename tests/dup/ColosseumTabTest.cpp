/*
 * Drives the colosseum page inside the tower hub as a player does, by opening events, taps and
 * swipes, and checks the selected floor, the try count, the stars and what is requested. The panel
 * is put straight into the model, the hub is opened by an event, and the page is then read through
 * pointers that are good only until the hub closes. Listeners on the bus record enter requests and
 * award boxes in place of acting on them. Role level and rebirth decide which tiers are open, so a
 * test sets them before it opens the hub.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/framework/View.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "dup/ColosseumSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/base/view/ITabPage.h"
#include "game/dup/TowerMainController.h"
#include "game/dup/colosseum/ColosseumEvents.h"
#include "game/dup/colosseum/view/ColosseumView.h"
#include "game/dup/view/TowerMainView.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/HelpTipsView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"

namespace {

using namespace colosseumtest;
namespace Fn = ModuleOpenConst::FunctionId;

// The growth tab's stand-in while its page is not there: a page that does nothing.
class OtherPage : public View, public ITabPage {
public:
    GAME_VIEW(OtherPage, View);
    static constexpr const char* UI_FILENAME = "ui/test/otherPage.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};

// A guide table with the colosseum guide's three steps.
std::string colosseumGuideTable() {
    // The steps are all alike, because the test looks only at which step number is current.
    const std::string step = "{ taskword = 8200, open_module = 0, item_id = {} }";
    return "return { [" + std::to_string(GuideConst::GuideType::Colosseum) +
           "] = { id = 0, open_mode = 2, task_state = 2, is_restart = 1, module_id = 90012, next_guide = 0, "
           "guide_step = { " +
           step + ", " + step + ", " + step + " }, view = \"\" } }";
}

// Each test gets its own client, with a role that meets tier 1's conditions (level 120, rebirth 1)
// but not tier 2's (level 160, rebirth 2). Tests that need the second tier raise the role first.
struct ColosseumTab : ::testing::Test {
    ClientFixture t{FixtureOptions{.files = {{"ui/test/otherPage.ui", R"({"name": "otherPage", "size": [10, 10]})"},
                                             {"config/guide.tbl", colosseumGuideTable()}}},
                    Start::NoWindows};
    // Neither pointer owns its view. open sets both and closeHub clears both, so a test that
    // closes the hub in another way must not use them afterwards.
    ColosseumView* page = nullptr;
    TowerMainView* hub = nullptr;
    // Each entry is the floor id and the enter type joined by a colon, as in 6011:2.
    std::vector<std::string> requests;
    std::vector<AwardShowRequest> boxes;
    // Declared after the client and the two lists, so it is destroyed before them and cannot be
    // left pointing at lists that are gone.
    struct Ear : Lifetime {
        ColosseumTab* test;
        void enter(int64_t id, int type) { test->requests.push_back(std::to_string(id) + ":" + std::to_string(type)); }
        void box(const AwardShowRequest& r) { test->boxes.push_back(r); }
    } ear;

    void SetUp() override {
        // A page already registered under this name is kept; the empty one is added only when
        // there is none, so that the tests can switch to another tab and back.
        if (!t.uiList().has("GrowDupTab")) {
            t.uiList().add<OtherPage>("GrowDupTab", UIRow::of("test/GrowDupTab", UIDefine::TAB, std::nullopt));
        }
        // Must be set before the listeners are added, since both handlers write through this
        // pointer.
        ear.test = this;
        t.bus().addEventListener<&Ear::enter>(Event::REQUEST_ENTER_DUP, &ear);
        t.bus().addEventListener<&Ear::box>(Event::OPEN_AWARD_SHOW_VIEW, &ear);
        t.module<ModuleOpenManager>().setModuleOpen(Fn::Colosseum, true);
        t.module<ModuleOpenManager>().setModuleOpen(Fn::GrowDup, true);
        role(120, 1);
    }
    RoleBaseVo& roleVo() { return t.module<RoleManager>().getRoleBaseVo(); }
    // Changes the role record only. A page that is already open is not reopened here, so tests
    // close and open the hub after changing the role.
    void role(int64_t level, int64_t rebirth) {
        roleVo().setLevel(level);
        roleVo().setZhuanShengLevel(rebirth);
    }
    ColosseumManager& colosseum() { return t.module<ColosseumManager>(); }
    // Asks for the hub's colosseum tab, lets one frame pass and then looks up what is shown. The
    // result is null when the hub did not open or shows another page, which is why callers assert
    // on it before using page.
    ColosseumView* open(std::optional<int64_t> floor = std::nullopt) {
        TabRequest r;
        r.tabType = 3;
        // Without a floor the page has to choose one by itself from the recorded stars.
        r.subTabType = floor;
        t.bus().dispatchEvent(Event::OPEN_TOWER_VIEW, std::optional<TabRequest>(r));
        t.frames(1);
        hub = t.module<TowerMainController>().getView();
        page = hub ? dynamic_cast<ColosseumView*>(hub->getNowTabShowView()) : nullptr;
        return page;
    }
    // Does nothing when no hub is known, so it may be called twice. The two frames let the closing
    // finish before the next opening.
    void closeHub() {
        if (hub) {
            hub->close();
            t.frames(2);
            hub = nullptr;
            page = nullptr;
        }
    }
    // Gives 0 when there is no page or no selected floor. No floor in these tests has that id, so
    // 0 cannot be mistaken for a selection.
    int64_t selected() {
        const ColosseumFloorBaseVo* f = page ? page->getSelectFloor() : nullptr;
        return f ? f->getDupID() : 0;
    }
    // Tiers count from 1, which leaves 0 free to mean that none is selected.
    int selectedTier() { return page && page->getSelectLeftItem() ? page->getSelectLeftItem()->index : 0; }
    // Bosses are numbered from 1 here and the items from 0, so boss 5 is item 4. The index is not
    // checked against the list.
    void tapBoss(int index) { t.tap(*page->getBossItems()[size_t(index - 1)].ui->seekByName("clickArea")); }
    // A boss beyond the screen's edge, or under the tab column, is brought in as a player
    // brings it: by tapping the nearest one a finger reaches on its side until it is in.
    void tapBossBroughtIn(int index) {
        // The centre of the click area must lie within the screen and the touch there must not go
        // to another widget. Both are needed: a boss under the tab column is on the screen and
        // still out of reach.
        auto onScreen = [&](int i) {
            const auto area = page->getBossItems()[size_t(i - 1)].ui->seekByName("clickArea");
            const engine::Vector2 c = area->convertToScreen({area->getSize().width / 2, area->getSize().height / 2});
            const engine::Size screen = t.uiSystem().getScreenSize();
            return c.x >= 0 && c.x <= screen.width && c.y >= 0 && c.y <= screen.height &&
                   !ClientFixture::takenByAnother(*area, t.touchTakerAt(*area));
        };
        // Each round walks down from the boss before the wanted one to the first that can be
        // tapped, taps it and waits for the carousel to move. If boss 5 is wanted and only boss 3
        // can be reached, 3 is tapped first, and the next round may reach 4 or 5 itself. The walk
        // ends at boss 1 without testing it, and ten rounds are the limit, so a carousel that does
        // not move cannot hang the test.
        for (int tries = 0; tries < 10 && !onScreen(index); ++tries) {
            int nearest = index - 1;
            while (nearest > 1 && !onScreen(nearest)) {
                --nearest;
            }
            tapBoss(nearest);
            t.advance(0.3);
        }
        // Tapped even if the rounds ran out, so the caller still has to check which floor is
        // selected.
        tapBoss(index);
    }
    // A drag of the finger across the boss area, begun where the area itself takes it.
    void swipe(double dx) {
        // A negative dx moves the finger left and asks for the next boss, a positive one for the
        // previous. The move goes halfway and the end goes the full way, so the distance that
        // counts is the one at the lifting of the finger.
        auto area = page->getWidget("bossItemTouchArea");
        const engine::Vector2 from = area->convertToScreen({320, 20});
        const engine::Widget* taker = t.uiSystem().topWidgetAt(from);
        // If something else lay on top, the swipe would test that widget instead; the message then
        // names what took the touch.
        EXPECT_EQ(taker, area.get()) << (taker ? ClientFixture::widgetPath(*taker) : "nothing");
        t.uiSystem().touchBegan(1, from);
        t.uiSystem().touchMoved(1, {from.x + dx / 2, from.y});
        t.uiSystem().touchEnded(1, {from.x + dx, from.y});
    }
    // The last result and the history get the same stars, for cases where the difference does not
    // matter.
    static FloorStars starred(int64_t floor, std::vector<int64_t> history) { return {floor, history, history}; }
};

// The page picks the first floor without a star, then the first below three stars, and a requested
// floor goes before both. With 6011 and 6012 starred it is 6013; with all five starred and only
// 6011 at three it is 6012. A role of level 100, too low for tier 1, still gets that tier's first
// boss.
TEST_F(ColosseumTab, TheFloorShownOnOpening) {
    const struct {
        const char* name;
        int64_t level, rebirth;
        std::vector<FloorStars> floors;
        std::optional<int64_t> requested;
        int64_t want;
    } cases[] = {
        {"new player", 120, 1, {}, std::nullopt, 6011},
        {"first unstarred after a starred one",
         120,
         1,
         {starred(6011, {1, 2, 3}), starred(6012, {1})},
         std::nullopt,
         6013},
        {"all starred: the first below three",
         120,
         1,
         {starred(6011, {1, 2, 3}), starred(6012, {1}), starred(6013, {1}), starred(6014, {1}), starred(6015, {1})},
         std::nullopt,
         6012},
        {"the requested floor comes first", 120, 1, {starred(6011, {1, 2, 3}), starred(6012, {1})}, 6011, 6011},
        {"no tier open", 100, 1, {}, std::nullopt, 6011},
    };
    for (const auto& c : cases) {
        // The cases share one client, so the role and the panel are set anew each time and nothing
        // is carried over from the case before.
        role(c.level, c.rebirth);
        ColosseumManager::TierMsg t1 = tier(1, 3, 0, 0);
        for (const FloorStars& f : c.floors) {
            ColosseumManager::FloorMsg m;
            m.floor = f.floor;
            m.star_list = f.last;
            m.history_star_list = f.history;
            t1.floor.push_back(m);
        }
        colosseum().setPanelInfo(Panel{{t1}});
        ASSERT_NE(open(c.requested), nullptr) << c.name;
        EXPECT_EQ(selected(), c.want) << c.name;
        EXPECT_EQ(selectedTier(), 1) << c.name;
        // Without closing, the next case would find a page that has already chosen its floor.
        closeHub();
    }
    // All floors of all open tiers at three stars: tier 1, boss 1.
    role(160, 2);
    ColosseumManager::TierMsg t1 = tier(1, 3, 0, 0), t2 = tier(2, 3, 0, 0);
    for (int64_t f = 6011; f <= 6020; ++f) {
        ColosseumManager::FloorMsg m;
        m.floor = f;
        // Floors 6011 to 6015 go into the first tier's record and 6016 to 6020 into the second's,
        // as the catalogue divides them.
        m.history_star_list = {1, 2, 3};
        (f <= 6015 ? t1 : t2).floor.push_back(m);
    }
    colosseum().setPanelInfo(Panel{{t1, t2}});
    open();
    EXPECT_EQ(selected(), 6011);
}

// Goes through the bosses by swipes, taps and arrows, first with one tier open and then with two,
// to check the limits at both ends and the step from one tier to the other.
TEST_F(ColosseumTab, ArrowsAndSwipes) {
    colosseum().setPanelInfo(Panel{{tier(1, 3, 0, 0)}});
    ASSERT_NE(open(), nullptr);
    auto pre = page->getWidget("btnPreArrow");
    auto next = page->getWidget("btnNextArrow");
    EXPECT_EQ(pre->getOpacity(), 0.5) << "first boss of the first tier";
    // Swipes: short ones change nothing, none goes past boss 1.
    swipe(8);
    swipe(-8);
    // Long enough to count, as the same distance to the other side shows below, but there is no
    // boss before the first.
    swipe(11);
    EXPECT_EQ(selected(), 6011);
    swipe(-11);
    EXPECT_EQ(selected(), 6012);
    // Lets the carousel come to rest; before that the position and the scales would be values on
    // the way.
    t.advance(0.3);
    const double mid = page->getWidget("midArea")->getSize().width;
    // The content is shifted so that the selected boss stands in the middle: with an area 600 wide
    // and a boss at 400 the content would lie at -100.
    EXPECT_DOUBLE_EQ(page->getWidget("bossContent")->getPositionX(),
                     mid / 2 - page->getBossItems()[1].ui->getPositionX());
    EXPECT_EQ(page->getBossItems()[1].ui->getScale().x, 1);
    EXPECT_EQ(page->getBossItems()[0].ui->getScale().x, ColosseumView::kOtherScale);

    tapBossBroughtIn(5);
    EXPECT_EQ(selected(), 6015);
    EXPECT_EQ(next->getOpacity(), 0.5) << "rebirth 1: tier 2 closed";
    // The dimmed arrow can still be tapped, so the tap itself must change nothing.
    t.tap(*next);
    EXPECT_EQ(selected(), 6015);
    // Level 160 and rebirth 2 open the second tier. The hub is opened again afterwards so that the
    // page starts with the new role.
    role(160, 2);
    closeHub();
    open();
    tapBossBroughtIn(5);
    EXPECT_EQ(next->getOpacity(), 1);
    t.tap(*next);
    // From the fifth boss the arrow crosses into the second tier and selects its first boss, so
    // the tier selection has to move as well.
    EXPECT_EQ(selected(), 6016);
    EXPECT_EQ(selectedTier(), 2);
    t.tap(*pre);
    EXPECT_EQ(selected(), 6015) << "back to boss 5 of tier 1";
}

// Pressing Enter is checked against the tries first and then against the previous floor; only when
// both pass does a request go out.
TEST_F(ColosseumTab, TriesAndTheEnterChecks) {
    // Three free tries, three used and none bought leave 3 + 0 - 3 = 0, so the count is shown in
    // red and entry is refused.
    colosseum().setPanelInfo(Panel{{tier(1, 3, 3, 0)}});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(page->getWidget<engine::RichLabel>("txtCount")->getText(),
              HtmlUtil::color("0", "#ff3334") + HtmlUtil::color("/3", "#fffcec"));
    EXPECT_EQ(page->getWidget<engine::Label>("labCountDesc")->getText(), LanguageUtil::getLanguage(10912));
    t.tap(*page->getWidget("btnEnter"));
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(10928)}));
    EXPECT_TRUE(requests.empty());

    t.advance(3); // the toast goes
    // A new panel refreshes the count; the previous floor never starred stops the entry.
    colosseum().setPanelInfo(Panel{{tier(1, 3, 1, 0)}});
    EXPECT_EQ(page->getWidget<engine::RichLabel>("txtCount")->getText(),
              HtmlUtil::color("2", "#74fd54") + HtmlUtil::color("/3", "#fffcec"));
    // Two tries are left now, so only the missing star on 6011 can stop the entry to 6012.
    tapBoss(2);
    ASSERT_EQ(selected(), 6012);
    t.tap(*page->getWidget("btnEnter"));
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(80014));
    EXPECT_TRUE(requests.empty());
    // The first boss has no floor before it, so the same tries are now enough.
    tapBoss(1);
    t.tap(*page->getWidget("btnEnter"));
    EXPECT_EQ(requests, (std::vector<std::string>{"6011:2"}));
    t.advance(3);

    // The tier items do not grow while held.
    for (const auto& item : page->getLeftItems()) {
        auto button = std::dynamic_pointer_cast<engine::Button>(item.ui);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isPressedActionEnabled());
    }
    // A closed tier only toasts.
    t.tap(*page->getLeftItems()[1].ui);
    // The text is filled with what the second tier asks for, rebirth 2 and level 160, and the
    // selection stays on the first tier.
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(80010, 2, 160));
    EXPECT_EQ(selectedTier(), 1);
}

// The record makes three readings tell apart: the last result has stars 2 and 3, the history only
// star 3. The boss lights star 3 by its number, the rows count one star in the history, and the
// last result shows two.
TEST_F(ColosseumTab, HistoryLightsTheBossStarByIndexAndTheRowsByCount) {
    colosseum().setPanelInfo(Panel{{tier(1, 3, 0, 0, {{6011, {2, 3}, {3}}})}});
    ASSERT_NE(open(6011), nullptr);
    ASSERT_EQ(selected(), 6011);
    auto starArea = page->getBossItems()[0].ui->seekByName("starArea");
    EXPECT_EQ(starArea->seek<engine::Picture>("imgStar3")->getTexture(), "common2.Icon_55.png");
    EXPECT_EQ(starArea->seek<engine::Picture>("imgStar1")->getTexture(), "common2.Icon_56.png");
    const auto& rows = page->getStarRows();
    ASSERT_EQ(rows.size(), 3u);
    // One star in the history lights the first picture of each row and leaves the second dark,
    // although the star earned was number 3. A third picture is shown only in the last row.
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r]->seek<engine::Picture>("imgStar1")->getTexture(), "common2.Icon_55.png") << r;
        EXPECT_EQ(rows[r]->seek<engine::Picture>("imgStar2")->getTexture(), "common2.Icon_56.png") << r;
        EXPECT_EQ(rows[r]->seek<engine::Picture>("imgStar3")->isVisible(), r == 2) << r;
    }
    // The first row asks for one star and is reached, so it is green; the second asks for two and
    // stays grey.
    EXPECT_EQ(rows[0]->seek<engine::Label>("labDes")->getTextColor(), Color::convertToColor("#74fd54"));
    EXPECT_EQ(rows[1]->seek<engine::Label>("labDes")->getTextColor(), Color::convertToColor("#a7a5a6"));
    // The last result reads star_list.
    EXPECT_FALSE(page->getWidget("labNoStar")->isVisible());
    // Two entries in the last result show two pictures. Read by number, {2, 3} would have shown
    // the third one.
    EXPECT_TRUE(page->getWidget("lastArea")->seekByName("imgStar2")->isVisible());
    EXPECT_FALSE(page->getWidget("lastArea")->seekByName("imgStar3")->isVisible());
    // A star box asks for that floor's award.
    t.tap(*rows[1]->seekByName("btnBox"));
    // The second row's box asks for tab 2, so the tab number is the row's star count and not its
    // index.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].tabType, 2);
    EXPECT_EQ(boxes[0].dupID, 6011);
}

// The page is opened once with step one current and once with step three, and only the second may
// put a mark on the Enter button.
TEST_F(ColosseumTab, GuideStepThreePointsAtTheEnterButtonAndHelpShowsTheRules) {
    auto& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::Colosseum);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::One, true);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(page->hasGuideMark()) << "step one belongs to the HUD";
    // The hub is closed before the step changes, so the page is entered with step three already
    // current.
    closeHub();
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Three, true);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(page->hasGuideMark());

    // The question mark shows the colosseum's rules, text 80007, in the help panel.
    t.tap(*hub->getWidget("btnQs"));
    t.frames(1);
    auto* help = dynamic_cast<HelpTipsView*>(t.ui().getOpenedUI(TipsConst::TipsType::HelpTipsView));
    ASSERT_NE(help, nullptr) << "the help panel";
    EXPECT_EQ(help->getShownTexts(), std::vector<std::string>{LanguageUtil::getLanguage(80007)});
}

// Compares the live object counts around a second full round, and within that round checks what a
// switch of tabs keeps and what it clears.
TEST_F(ColosseumTab, DeactivationKeepsTheBossSelectionAndClosingLeavesNothing) {
    colosseum().setPanelInfo(Panel{{tier(1, 3, 0, 0)}});
    // A first round, so that the views the hub keeps in its cache are there before counting.
    ASSERT_NE(open(), nullptr);
    hub->selectTab(TowerMainView::Args{2, std::nullopt, std::nullopt});
    t.frames(1);
    closeHub();
    t.advance(1);
    // Taken only after the closing has had its frames and a further second, so that nothing still
    // going away is counted as permanent.
    const LiveCounts before = t.liveCounts();

    ASSERT_NE(open(), nullptr);
    // The item's address is kept, not just its floor, so the later comparison also fails if the
    // items were built again.
    const ColosseumView::BossItem* boss = page->getSelectBossItem();
    const double x = page->getWidget("bossContent")->getPositionX();
    hub->selectTab(TowerMainView::Args{2, std::nullopt, std::nullopt});
    t.frames(1);
    // The page can still be read while another tab is shown, since the hub hides it and does not
    // destroy it.
    EXPECT_EQ(page->getSelectLeftItem(), nullptr) << "the tier selection is cleared";
    EXPECT_EQ(page->getSelectBossItem(), boss) << "the boss selection stays";
    hub->selectTab(TowerMainView::Args{3, std::nullopt, std::nullopt});
    t.frames(1);
    // Looked up again through the hub, so that the checks below apply to the page really shown.
    page = dynamic_cast<ColosseumView*>(hub->getNowTabShowView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(selectedTier(), 1);
    EXPECT_EQ(page->getSelectBossItem(), boss);
    EXPECT_EQ(page->getWidget("bossContent")->getPositionX(), x) << "the carousel stays where it was";

    swipe(-20); // a tween under way when the hub closes
    closeHub();
    t.advance(1);
    EXPECT_EQ(t.liveCounts(), before);
}

} // namespace
