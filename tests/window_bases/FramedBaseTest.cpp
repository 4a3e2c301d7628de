/*
 * Compares the two framed window bases, the large one behind the T101 windows and the medium one
 * behind T102, where they agree and where they differ. Each test first adjusts a window's
 * WindowSetup, looked up by name, then opens the window, switches tabs and reads the results from
 * its widgets and from a shared log of page calls. That log is emptied by reading it, so many bare
 * log() calls just discard what an earlier step wrote. T101b and T101c are further windows of the
 * large base, which lets one test show several tab looks side by side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowBases.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "game/common/model/MainUIManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"

namespace {

using Lines = std::vector<std::string>;
using ShopConst::CurrencyType;
using TabStyle = BaseViewT101::TabStyle;

// The label colours of a selected and an unselected tab. Colour parts run from 0 to 1, so the
// bytes are divided by 255: 0xb3 is 179, about 0.70.
const engine::Color4F kWhite{1, 1, 1, 1};
const engine::Color4F kGrey{0xb3 / 255.f, 0xb2 / 255.f, 0xbf / 255.f, 1};

// Four tabs of types 1 to 4 sharing one label. The third has no page, for the case of a tab that
// can be selected but opens nothing.
std::vector<TabEntry> fourTabs() {
    return {TabEntry{1, "PageA", {}, {}, "lab"}, TabEntry{2, "PageB", {}, {}, "lab"},
            TabEntry{3, std::nullopt, {}, {}, "lab"}, TabEntry{4, "PageD", {}, {}, "lab"}};
}

struct Framed : ::testing::Test {
    ClientFixture t{windowBasesRes(), Start::NoWindows};
    void SetUp() override {
        addWindowBaseViews(t);
        // The setups are filled before any window opens; a test that needs other looks or hidden
        // tabs changes them before its own open call.
        for (const char* name : {"T101", "T101b", "T101c", "T102"}) {
            windowSetups().setup(name).tabs = fourTabs();
        }
    }
    WindowSetup& setup(const char* name) { return windowSetups().setup(name); }
    T101Window* open101(const char* name = "T101") { return dynamic_cast<T101Window*>(t.ui().open(name)); }
    T102Window* open102() { return dynamic_cast<T102Window*>(t.ui().open("T102")); }
    // Taking the lines also empties the log, so the next check starts from nothing.
    Lines log() { return windowSetups().take(); }
    // Gives -1 for a hidden button, so one vector shows both which tabs are visible and where they
    // stand.
    static std::vector<double> ys(const std::vector<std::shared_ptr<engine::Button>>& buttons) {
        std::vector<double> out;
        for (const auto& b : buttons) {
            out.push_back(b->isVisible() ? b->getPositionY() : -1);
        }
        return out;
    }
};

TEST_F(Framed, TheMediumBaseHandsNoArgumentToTheOpenPageTheLargeOneDoesWithoutClosingIt) {
    T102Window* medium = open102();
    ASSERT_NE(medium, nullptr);
    medium->setTab(1);
    EXPECT_EQ(log(), (Lines{"PageA active", "PageA setParam none", "PageA setShowType 1", "PageA setShowSubType nil"}))
        << "setParam comes after every opening, with or without an argument";
    // The medium base drops the argument when its tab is already open: no call reaches the page,
    // not even setParam.
    medium->setTab(1, ViewArgs::of(int64_t(7)));
    EXPECT_TRUE(log().empty());
    medium->close();
    // Discards what closing the medium window wrote, so that it does not mix with the large
    // window's lines.
    log();

    T101Window* large = open101();
    ASSERT_NE(large, nullptr);
    large->setTab(1);
    log();
    // The large base passes the 7 to the page that is already open and repeats both type calls; no
    // hide line appears, so the page was not closed in between.
    large->setTab(1, ViewArgs::of(int64_t(7)));
    EXPECT_EQ(log(), (Lines{"PageA setParam 7", "PageA setShowType 1", "PageA setShowSubType nil"}));
}

TEST_F(Framed, TheLargeBaseAsksBeforeEverySwitchAndARefusalKeepsThePage) {
    T101Window* large = open101();
    ASSERT_NE(large, nullptr);
    // Taken after the opening, so that questions asked while opening do not count. The two setTab
    // calls below must then add exactly 2, although the second changes nothing.
    const int opening = setup("T101").beforeSetTabs;
    large->setTab(1);
    large->setTab(1);
    EXPECT_EQ(setup("T101").beforeSetTabs, opening + 2) << "also a switch to the current tab";
    log();
    // A refusal must leave both the selection and the page alone: the tab stays 1 and no page is
    // hidden or opened.
    setup("T101").refuseTabs = true;
    large->setTab(2);
    EXPECT_EQ(large->getNowTabType(), 1);
    EXPECT_TRUE(log().empty()) << "the open page stays, no other opens";
    setup("T101").refuseTabs = false;
    // The same switch succeeds once it is allowed, so the refusal left nothing behind that blocks
    // the tab.
    large->setTab(2);
    EXPECT_EQ(large->getNowTabType(), 2);
}

TEST_F(Framed, TheMediumBaseReopensWithoutATabTheLargeOneOnItsLastTab) {
    T102Window* medium = open102();
    medium->setTab(2);
    medium->close();
    log();
    // Reopening gives the same window object, so a selection could survive in it. The medium base
    // forgets its tab, while the large one keeps it and opens the page again by itself.
    ASSERT_EQ(open102(), medium);
    EXPECT_EQ(medium->getNowTabType(), std::nullopt);
    EXPECT_TRUE(log().empty()) << "no page until setTab";
    medium->close();

    T101Window* large = open101();
    large->setTab(2);
    large->close();
    log();
    ASSERT_EQ(open101(), large);
    EXPECT_EQ(large->getNowTabType(), 2);
    EXPECT_EQ(log(), (Lines{"PageB active", "PageB setParam none", "PageB setShowType 2", "PageB setShowSubType nil"}));
}

TEST_F(Framed, ShownTabsTakeTheirPlacesFromTheStartInSteps) {
    setup("T101b").tabStyle = TabStyle::Style_2;
    setup("T101c").tabStyle = TabStyle::Style_3;
    struct Case {
        const char* window;
        std::vector<double> ys;
        double x;
    };
    // The places are a start plus a fixed step: 10 + 67 * i for the first and third look, 72 + 111
    // * i for the second, so its fourth tab is at 72 + 333 = 405.
    const Case cases[] = {
        {"T101", {10, 77, 144, 211}, 1},
        {"T101b", {72, 183, 294, 405}, -65},
        {"T101c", {10, 77, 144, 211}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        T101Window* w = open101(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(ys(w->getTabButtons()), c.ys);
        EXPECT_EQ(w->getTabButtons()[0]->getPositionX(), c.x);
    }
    EXPECT_EQ(ys(open102()->getTabButtons()), (std::vector<double>{10, 77, 144, 211}));
}

TEST_F(Framed, AHiddenTabClosesUpAndComesBackOnUnlockInTheLargeBaseOnRefreshInTheMediumOne) {
    // With tab 2 hidden the later tabs move up one place: tab 3 takes 77 instead of 144, and tab 4
    // takes 144 instead of 211.
    setup("T101").hiddenTabs = {2};
    setup("T102").hiddenTabs = {2};
    T101Window* large = open101();
    T102Window* medium = open102();
    EXPECT_EQ(ys(large->getTabButtons()), (std::vector<double>{10, -1, 77, 144}));
    EXPECT_EQ(ys(medium->getTabButtons()), (std::vector<double>{10, -1, 77, 144}));
    setup("T101").hiddenTabs.clear();
    setup("T102").hiddenTabs.clear();
    // Clearing the lists above does not move a button by itself. This unlock makes the large base
    // ask again which tabs are shown; the medium base needs the explicit updateTabBtnShowState
    // below.
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Bag, true);
    EXPECT_EQ(ys(large->getTabButtons()), (std::vector<double>{10, 77, 144, 211}));
    EXPECT_EQ(ys(medium->getTabButtons()), (std::vector<double>{10, -1, 77, 144})) << "the medium base does not listen";
    medium->updateTabBtnShowState();
    EXPECT_EQ(ys(medium->getTabButtons()), (std::vector<double>{10, 77, 144, 211}));
}

TEST_F(Framed, TheLargeBaseBarIsAsWideAsItsItemsAndAnEmptyBarIsHidden) {
    setup("T101").currencies = {CurrencyType::Gold, CurrencyType::TavrinCoin, CurrencyType::Reputation};
    // Set before the opening, so that the bar has to read the amount when it is built; the later
    // change to 78 has to reach it while it is open.
    t.module<RoleManager>().getRoleVo().setAmount(CurrencyType::Reputation, 77);
    T101Window* w = open101();
    auto bar = w->getWidget<engine::ListView>("listCurrency");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->getItemCount(), 3u);
    EXPECT_EQ(bar->getSize().width, 529);
    auto reputation = w->getCurrencyItems().at(CurrencyType::Reputation);
    EXPECT_EQ(reputation->seek<engine::Label>("txtMoney")->getText(), "77");
    t.module<RoleManager>().getRoleVo().setAmount(CurrencyType::Reputation, 78);
    EXPECT_EQ(reputation->seek<engine::Label>("txtMoney")->getText(), "78");
    auto coin = w->getCurrencyItems().at(CurrencyType::TavrinCoin)->seekByName("btnCurrency");
    // The place published for the gem is that of the coin's button on the screen. It belongs to
    // the open window and is withdrawn on closing.
    EXPECT_EQ(t.module<MainUIManager>().getGemPos(), coin->getScreenPosition());
    w->close();
    EXPECT_EQ(t.module<MainUIManager>().getGemPos(), std::nullopt);

    // T101b was given no currencies, so its bar has nothing to show.
    EXPECT_FALSE(open101("T101b")->getWidget("listCurrency")->isVisible());
}

TEST_F(Framed, ATabWithoutAPageIsSelectedAndOpensNothingALockedOneFallsBack) {
    T101Window* w = open101();
    w->setTab(1);
    log();
    // Button 2 belongs to tab 3, the one without a page: the old page is hidden, the selection
    // moves, and no page takes its place.
    t.tap(*w->getTabButtons()[2]);
    EXPECT_EQ(w->getNowTabType(), 3);
    EXPECT_EQ(w->getNowTabShowView(), nullptr);
    EXPECT_EQ(log(), (Lines{"PageA hide"}));

    setup("T101").hiddenTabs = {1};
    // Emptied so that the line found below must come from the setTab that follows.
    t.log().clear();
    // Tab 1 is now locked, so the first shown tab, 2, is taken instead.
    w->setTab(1);
    EXPECT_EQ(w->getNowTabType(), 2);
    EXPECT_TRUE(t.log().contains("请求显示一个未开启的标签"));
    // No tab at all is a valid request: it clears the selection and closes the page the fallback
    // opened.
    w->setTab(std::nullopt);
    EXPECT_EQ(w->getNowTabType(), std::nullopt);
    EXPECT_FALSE(t.ui().isOpened("PageB"));
}

// Each window selects one tab and is then checked on a selected and an unselected button. The
// first look and the medium base tell them apart by texture and label colour, the second by
// texture and picture opacity, the third by a different picture file and size.
TEST_F(Framed, TheThreeTabLooksAndTheMediumBaseLook) {
    setup("T101b").tabStyle = TabStyle::Style_2;
    setup("T101c").tabStyle = TabStyle::Style_3;
    T101Window* text = open101("T101");
    text->setTab(1);
    auto label = [](const std::shared_ptr<engine::Button>& b) { return b->seek<engine::Label>("labTxt"); };
    EXPECT_EQ(text->getTabButtons()[0]->getTextureNormal(), "component2.Btn_60.png");
    EXPECT_EQ(label(text->getTabButtons()[0])->getTextColor(), kWhite);
    EXPECT_EQ(label(text->getTabButtons()[0])->getText(), "lab");
    EXPECT_EQ(text->getTabButtons()[1]->getTextureNormal(), "");
    EXPECT_EQ(label(text->getTabButtons()[1])->getTextColor(), kGrey);

    T101Window* hung = open101("T101b");
    hung->setTab(1);
    auto picture = [](const std::shared_ptr<engine::Button>& b) { return b->seek<engine::Picture>("imgLabel"); };
    EXPECT_EQ(hung->getTabButtons()[0]->getTextureNormal(), "component2.Btn_66.png");
    EXPECT_EQ(picture(hung->getTabButtons()[0])->getOpacity(), 1);
    EXPECT_EQ(picture(hung->getTabButtons()[0])->getTexture(), "image/tabBarLabel/lab.png");
    EXPECT_EQ(hung->getTabButtons()[1]->getTextureNormal(), "component2.Btn_67.png");
    EXPECT_FLOAT_EQ(picture(hung->getTabButtons()[1])->getOpacity(), 0.6f);

    T101Window* right = open101("T101c");
    right->setTab(1);
    // In the third look the selected picture ends in _2 and measures 64 by 34, the unselected one
    // ends in _1 and measures 60 by 30.
    EXPECT_EQ(right->getTabButtons()[0]->getTextureNormal(), "component2.Btn_72.png");
    EXPECT_EQ(picture(right->getTabButtons()[0])->getTexture(), "image/tabBarLabel/lab_2.png");
    EXPECT_EQ(picture(right->getTabButtons()[0])->getSize(), (engine::Size{64, 34}));
    EXPECT_EQ(right->getTabButtons()[1]->getTextureNormal(), "");
    EXPECT_EQ(picture(right->getTabButtons()[1])->getTexture(), "image/tabBarLabel/lab_1.png");
    EXPECT_EQ(picture(right->getTabButtons()[1])->getSize(), (engine::Size{60, 30}));
    // The button keeps the plain label, without the suffix its picture file carries.
    EXPECT_EQ(right->getTabButtons()[1]->getParamString("tabLabel"), "lab");

    T102Window* medium = open102();
    // Selects the second tab, so here index 1 is the selected button and index 0 the plain one.
    medium->setTab(2);
    EXPECT_EQ(medium->getTabButtons()[1]->getTextureNormal(), "component2.Btn_60.png");
    EXPECT_EQ(label(medium->getTabButtons()[1])->getTextColor(), kWhite);
    EXPECT_EQ(medium->getTabButtons()[0]->getTextureNormal(), "");
    EXPECT_EQ(label(medium->getTabButtons()[0])->getTextColor(), kGrey);
}

TEST_F(Framed, EachTabLookPutsItsRedPointAtItsOwnOffset) {
    setup("T101b").tabStyle = TabStyle::Style_2;
    setup("T101c").tabStyle = TabStyle::Style_3;
    // A missing badge is reported with EXPECT, because gtest's ASSERT macros cannot be used in a
    // function that returns a value. The (-1, -1) given back then fails the comparison instead of
    // a null pointer being read.
    auto badgeAt = [](const std::shared_ptr<engine::Button>& b) {
        auto area = b->getChildByName("thingTipIconArea");
        EXPECT_NE(area, nullptr);
        return area ? area->getPosition() : engine::Vector2{-1, -1};
    };
    T101Window* text = open101("T101");
    T101Window* hung = open101("T101b");
    T101Window* right = open101("T101c");
    T102Window* medium = open102();
    // The badge gets no content, a number or a text in turn; its place is checked for each look.
    text->showTabThingTip(1);
    hung->showTabThingTip(1, int64_t(2));
    right->showTabThingTip(1, std::string("新"));
    medium->showTabThingTip(1);
    EXPECT_EQ(badgeAt(text->getTabButtons()[0]), (engine::Vector2{130, 12}));
    EXPECT_EQ(badgeAt(hung->getTabButtons()[0]), (engine::Vector2{8, 5}));
    // This look measures from the right edge, 10 inside the button's width, while the first two
    // use fixed offsets.
    EXPECT_EQ(badgeAt(right->getTabButtons()[0]),
              (engine::Vector2{right->getTabButtons()[0]->getSize().width - 10, 10}));
    EXPECT_EQ(badgeAt(medium->getTabButtons()[0]), (engine::Vector2{150 - 2, 12}));
    medium->hideTabThingTip(1);
    EXPECT_EQ(medium->getTabButtons()[0]->getChildByName("thingTipIconArea"), nullptr);
    // The 3 children include the badge set for tab 1 above, which must be neither doubled nor
    // removed by a call for a type that does not exist.
    text->showTabThingTip(9);
    EXPECT_EQ(text->getTabButtons()[0]->getChildrenCount(), 3u) << "no tab of that type: nothing";
}

TEST_F(Framed, TitlesFramesAndTheWindowBackground) {
    // The second title style swaps the two frame areas: the one without a title is shown and the
    // titled one hidden.
    setup("T101b").titleStyle = BaseViewT101::TitleStyle::Style_2;
    T101Window* titled = open101("T101");
    // The title is given as a bare name; the window adds the folder and the extension. The
    // background below comes with its extension and gets just the folder.
    titled->setTitle("award");
    auto title = titled->getWidget<engine::Picture>("imgTitle");
    EXPECT_EQ(title->getTexture(), "image/baseViewTTitle/award.png");
    EXPECT_EQ(title->getSize(), (engine::Size{300, 70}));
    titled->setImgViewBg("bg_1.jpg");
    EXPECT_EQ(titled->getWidget<engine::Picture>("imgViewBg")->getTexture(), "unpack/bg_1.jpg");
    EXPECT_TRUE(titled->getWidget("wtTitleArea")->isVisible());
    EXPECT_FALSE(titled->getWidget("wtNoTitleArea")->isVisible());
    T101Window* bare = open101("T101b");
    EXPECT_FALSE(bare->getWidget("wtTitleArea")->isVisible());
    EXPECT_TRUE(bare->getWidget("wtNoTitleArea")->isVisible());

    T102Window* medium = open102();
    medium->setTitle("wide");
    EXPECT_EQ(medium->getWidget<engine::Picture>("imgTitle")->getSize(), (engine::Size{500, 90}));
    t.tap(*medium->getWidget("btnClose"));
    EXPECT_FALSE(t.ui().isOpened("T102"));
}

} // namespace
