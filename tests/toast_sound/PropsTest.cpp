/*
 * Checks item templates, the toast lines for gained items and the developer panel that reports on
 * the pool of item cells. PropsTest starts a loaded client with a few language rows, and its tests
 * go from a template's icon through the role's sex to the finished toast markup. PropsLabTest
 * builds on it: cells are taken from and given back to the PropsGrid pool, and MessageView turns
 * the pool's counts into rich text. The panel refreshes on a timer, so these tests move the
 * client's clock themselves and compare timer counts with a baseline taken earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/message/Message.h"
#include "game/message/view/MessageView.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/PropsGridPool.h"
#include "support/client/ClientFixture.h"

namespace {

using Lines = std::vector<std::string>;

// The shipped item templates with the language rows of the item-gain lines.
struct PropsTest : ::testing::Test {
    // Row 202104 is the word a gain line opens with; 82022 and 82023 are the labels printed before
    // the Knighthood and Buff percentages.
    ClientFixture app{FixtureOptions{.files = {{"config/language.tbl", R"(
local language = {
    [202104] = { show = 1, string = "获得" },
    [82022] = { show = 1, string = "爵位加成" },
    [82023] = { show = 1, string = "祝福加成" },
}
return language
)"}}},
                      Start::Loaded};
    PropsManager& props() { return app.module<PropsManager>(); }
    // Writes to the role's live record, which is where the templates and items below look up the
    // player's sex.
    void setSex(int sex) { app.module<RoleManager>().getRoleBaseVo().setSex(sex); }
};

// Covers an item with one icon for both sexes (100001) and one with an icon per sex (100002). The
// pointers come from the manager, and the ASSERT lines end the test on null before anything is
// read through them.
TEST_F(PropsTest, AnItemTemplateGivesItsNameQualityAndTheIconOfASex) {
    using LivethingConst::Sex::Man;
    using LivethingConst::Sex::Woman;
    const PropsBaseVo* potion = props().getPropsBaseVoByTid(100001);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->getTid(), 100001);
    EXPECT_EQ(potion->getName(), "经验药水");
    EXPECT_EQ(potion->getColor(), PropsConst::ColorType::GREEN);
    EXPECT_EQ(potion->getIcon(Man), 100001);
    EXPECT_EQ(potion->getIcon(Woman), 100001) << "one icon serves both";
    const PropsBaseVo* cloak = props().getPropsBaseVoByTid(100002);
    ASSERT_NE(cloak, nullptr);
    EXPECT_EQ(cloak->getIcon(Man), 100021);
    EXPECT_EQ(cloak->getIcon(Woman), 100022);
    EXPECT_EQ(cloak->getIcon(0), 100021) << "before the role's data, the first";
    // Compares pointers, not contents: asking twice must not build a second template.
    EXPECT_EQ(props().getPropsBaseVoByTid(100002), cloak) << "one template object per id";
    // An unknown id gives null, so callers have to check before using the result.
    EXPECT_EQ(props().getPropsBaseVoByTid(999), nullptr);
}

// The template answers the own character's sex, and its icon for it is the one of that sex.
TEST_F(PropsTest, AnItemTemplateAnswersThePlayersSexForItsIcon) {
    using LivethingConst::Sex::Man;
    using LivethingConst::Sex::Woman;
    const PropsBaseVo* cloak = props().getPropsBaseVoByTid(100002);
    ASSERT_NE(cloak, nullptr);
    struct Case {
        int sex;
        int64_t icon;
    };
    // Both rounds use the one cloak pointer fetched before any sex was set, so they pass only if
    // the sex is looked up at the time of the call and not stored in the template.
    for (const Case c : {Case{Woman, 100022}, Case{Man, 100021}}) {
        setSex(c.sex);
        EXPECT_EQ(cloak->getPlayerSex(), c.sex);
        EXPECT_EQ(cloak->getIcon(cloak->getPlayerSex()), c.icon) << c.sex;
        PropsVo item;
        // The item is given no sex of its own; it answers with the role's sex once it has its
        // template.
        item.setBaseData(*cloak);
        EXPECT_EQ(item.getPlayerSex(), c.sex);
        EXPECT_EQ(item.getIcon(), c.icon) << "the item's own icon is that of the same sex";
    }
}

// Follows three gain records to the toast text. The sex is set first because the picture depends
// on it: the cloak 100002 is drawn with 100022, the woman's icon, while the potion keeps 100001.
TEST_F(PropsTest, ItemGainLinesShowThePictureTheColouredNameTheCountAndTheBonuses) {
    using PropsConst::Addition::Buff;
    using PropsConst::Addition::Knighthood;
    setSex(LivethingConst::Sex::Woman);
    // The values are the template id, the quality that colours the name, the count printed after
    // the asterisk, and the bonuses, here none, so the line ends at *20.
    const PropsGainRecord potion{100001, PropsConst::ColorType::GREEN, 20, {}};
    // Of the cloak's five bonuses only the first two reach the line, as 10% and 5.5%. The zero,
    // the negative value and the unknown kind 99 are left out.
    app.module<Message>().showPropsList({
        {100002,
         PropsConst::ColorType::PURPLE,
         1,
         {{Knighthood, 10}, {Buff, 5.5}, {Knighthood, 0}, {Buff, -3}, {99, 7}}},
        potion,
        potion,
    });
    // The toasts are read only after the clock has moved on, by which time all three lines are up.
    app.advance(0.9);
    const std::string potionLine =
        "获得<img src = 'image/props/100001.png' width = '35' height = '35' "
        "color = '#ffffff'/><font color = '#74fd54'>经验药水</font>*20";
    EXPECT_EQ(app.toasts(), (Lines{"获得<img src = 'image/props/100022.png' width = '35' height = '35' color = "
                                   "'#ffffff'/><font color = '#f372ff'>勇者披风</font>*1,爵位加成10%,祝福加成5.5%",
                                   potionLine, potionLine}))
        << "the repeat is shown: the lines skip the duplicate test";
    // The 22 characters are exactly the length of the opening font tag, so this checks that the
    // whole line is wrapped in white, outside the colours set within it.
    EXPECT_EQ(app.toastMarkup().front().substr(0, 22), "<font color='#FFFFFF'>");
}

// The developer panel's text, from the pool's statistics.
struct PropsLabTest : PropsTest {
    // Start-up's own delayed calls have run: the timers counted below are the panel's.
    void SetUp() override { app.advance(1); }
    MessageView& view() { return *app.ui().open<MessageView>(); }
    // Reads what the label holds now and triggers no refresh, so it can show that the text is
    // still the old one.
    std::string panel() { return view().getWidget<engine::RichLabel>("labPropsGrid")->getText(); }
    // A window's root, as the UI manager marks it.
    static engine::Widget::Ptr window(const std::string& name) {
        // The pool finds a cell's window by the "View" parameter on an ancestor, so a bare widget
        // with that parameter is enough to stand for a window.
        engine::Widget::Ptr root = engine::Widget::create(name);
        root->setParam("View", name);
        return root;
    }
};

std::string green(const std::string& t) { return "<font color = '#74fd54'>" + t + "</font>"; }
std::string blue(const std::string& t) { return "<font color = '#64c8ff'>" + t + "</font>"; }

// All four cells are taken before one is given back, so the cached count of 1 is the shop's cell
// alone. The test then follows the panel through being switched on, one refresh and being switched
// off.
TEST_F(PropsLabTest, ThePanelCountsTheCellsInUsePerWindowAndJudgesWhatEachGaveBack) {
    engine::Widget::Ptr bag = window("BagView");
    engine::Widget::Ptr shop = window("ShopView");
    engine::Widget::Ptr cell = engine::Widget::create("cell");
    bag->addChild(cell);
    PropsGrid& a = PropsGrid::getItem(app.ctx(), cell);
    // The parent is the window's root itself, and it counts for that window too: BagView now has 2
    // cells in use.
    PropsGrid::getItem(app.ctx(), bag);
    PropsGrid& c = PropsGrid::getItem(app.ctx(), shop);
    // This cell has no window above it, and the expected text below has no entry for it.
    engine::Widget::Ptr loose = engine::Widget::create("loose");
    PropsGrid::getItem(app.ctx(), loose);
    EXPECT_EQ(a.getIconArea()->getParamString("parentUIName"), "BagView") << "found up the parent chain";
    // Giving a cell back clears its window name and detaches its widget from the parent.
    c.cache();
    EXPECT_FALSE(c.getIconArea()->hasParam("parentUIName"));
    EXPECT_EQ(c.getUI()->getParent(), nullptr);

    MessageView& v = view();
    EXPECT_FALSE(v.getWidget("svPg")->isVisible());
    // Taken after the view is open, so the difference of 1 below is the refresh timer alone.
    size_t timers = app.game().timer().intervalTimerCount();
    v.setIsShowPropsLab(true);
    EXPECT_TRUE(v.getIsShowPropsLab());
    EXPECT_TRUE(v.getWidget("svPg")->isVisible());
    EXPECT_EQ(app.game().timer().intervalTimerCount(), timers + 1);
    // ShopView is missing from the list in use because its only cell went back, but it stays in
    // the usage record with 1 taken and 1 returned. BagView has 2 taken and none returned.
    const std::string before = green("缓存列表数量 ") + "1<br/>" + green("正在使用列表：") + "<br/>" + blue("BagView") +
                               " 2<br/><br/>" + green("模块使用记录：") + "<br/>" + blue("BagView") +
                               " <br/>getTimes 2   cacheTimes 0(auto 0)<font color = '#ffff00'>（一个都没还）</font>" +
                               "<br/>" + blue("ShopView") + " <br/>getTimes 1   cacheTimes 1(auto 0)" +
                               green("（完美）") + "<br/>";
    EXPECT_EQ(panel(), before);
    auto label = v.getWidget<engine::RichLabel>("labPropsGrid");
    // The label grows to its content and the scroll area to the label, so a long report can be
    // scrolled to its end.
    EXPECT_EQ(label->getSize().height, label->getContentSize().height);
    EXPECT_EQ(v.getWidget<engine::ScrollView>("svPg")->getInnerContainerSize().height, label->getSize().height);

    // The panel follows the pool once a second.
    a.cache();
    EXPECT_EQ(panel(), before);
    // 1.1 seconds passes the one-second refresh once. BagView now has 1 cell in use, and 2 taken
    // less 1 returned leaves 1 missing.
    app.advance(1.1);
    EXPECT_NE(panel().find(blue("BagView") + " 1<br/>"), std::string::npos) << panel();
    EXPECT_NE(panel().find("getTimes 2   cacheTimes 1(auto 0)<font color = '#ffff00'>（还差1）</font>"),
              std::string::npos)
        << panel();

    v.setIsShowPropsLab(false);
    EXPECT_FALSE(v.getWidget("svPg")->isVisible());
    // The timer count is compared one frame after switching off, not in the same call.
    app.frames(1);
    EXPECT_EQ(app.game().timer().intervalTimerCount(), timers);
}

// The verdict compares cells returned with cells taken: more is an excess, equal is perfect, none
// is its own case, and otherwise the difference is named, as 5 - 2 = 3. The automatic returns are
// printed but do not change the verdict.
TEST_F(PropsLabTest, EveryVerdictOfAWindowsCounts) {
    struct Case {
        // In the order taken, returned, returned automatically. An empty value counts as 0, so
        // three empty values give 0 of 0, which is perfect.
        PropsGrid::UseCounts counts;
        std::string line;
    };
    const Case cases[] = {
        {{2, 3, 1}, "getTimes 2   cacheTimes 3(auto 1)<font color = '#ff3333'>（超出!!!）</font>"},
        {{3, 3, std::nullopt}, "getTimes 3   cacheTimes 3(auto 0)" + green("（完美）")},
        {{std::nullopt, std::nullopt, std::nullopt}, "getTimes 0   cacheTimes 0(auto 0)" + green("（完美）")},
        {{4, std::nullopt, std::nullopt},
         "getTimes 4   cacheTimes 0(auto 0)<font color = '#ffff00'>（一个都没还）</font>"},
        {{5, 2, 2}, "getTimes 5   cacheTimes 2(auto 2)<font color = '#ffff00'>（还差3）</font>"},
    };
    for (const Case& c : cases) {
        // Nothing is cached or in use in this list, so the text has a 0 and an empty section
        // before the usage record.
        PropsGrid::List list;
        list.modules["RankView"] = c.counts;
        EXPECT_EQ(MessageView::getPropsLabText(list), green("缓存列表数量 ") + "0<br/>" + green("正在使用列表：") +
                                                          "<br/><br/>" + green("模块使用记录：") + "<br/>" +
                                                          blue("RankView") + " <br/>" + c.line + "<br/>");
    }
}

// Switching the panel on twice must not start a second timer, and closing the window must stop the
// one there is.
TEST_F(PropsLabTest, DeactivationStopsTheRefresh) {
    MessageView& v = view();
    size_t timers = app.game().timer().intervalTimerCount();
    v.setIsShowPropsLab(true);
    v.setIsShowPropsLab(true);
    EXPECT_EQ(app.game().timer().intervalTimerCount(), timers + 1) << "one refresh timer";
    auto label = v.getWidget<engine::RichLabel>("labPropsGrid");
    const std::string shown = label->getText();
    app.ui().close("MessageView");
    app.advance(0.5);
    ASSERT_FALSE(app.ui().isOpened("MessageView"));
    // Changes the pool's counts while the window is closed. Without it the text would stay the
    // same even if the refresh were still running.
    PropsGrid::getItem(app.ctx(), window("BagView"));
    // Two seconds is longer than the refresh period, so a timer still alive would have rewritten
    // the label.
    app.advance(2);
    EXPECT_EQ(label->getText(), shown) << "no refresh while closed";
}

} // namespace
