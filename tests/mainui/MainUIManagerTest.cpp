/*
 * Tests the models behind the HUD without entering a scene: a setter is called, then the stored
 * state and the announcements are compared. The HUD manager announces on its own dispatcher, which
 * Ear hears, while events on the global bus are caught by a BusRecorder. Slots come from the area
 * sort of an unlock record, so tests store that record before they register a button or show an
 * icon. The later tests cover the main menu, the joystick, the harbor limits and the list of
 * unlocked HUD icons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global/ConfigManager.h"
#include "core/global/GlobalEventSet.h"
#include "engine/ui/Widget.h"
#include "game/common/model/MainUIManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/model/JoystickManager.h"
#include "game/mainui/model/vo/HarborConfigVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

using Mode = MainUIConst::ShowMode;
using Tip = MainUIConst::MianTipIconType;

// Hears the manager's private events.
struct Ear : Lifetime {
    std::vector<std::string> lines;
    // Overwritten by each icon event, so after several changes it holds the lists of the latest
    // one.
    MainUIManager::IconLines lastIcons;
    // Writes the previous mode first and the new one second, so a line reads in the direction of
    // the change.
    void mode(const Mode& from, const Mode& to) {
        lines.push_back("MODE_CHANGE " + std::string(MainUIConst::modeName(from)) + " " +
                        std::string(MainUIConst::modeName(to)));
    }
    void tip() { lines.push_back("MAIN_TIP_ICON_SHOW_CHANGE"); }
    void icons(const MainUIManager::IconLines& l) {
        lines.push_back("MAIN_ICON_SHOW_CHANGE");
        lastIcons = l;
    }
};

// The order of the members matters: the manager is a reference into the client and needs it built
// first, and the ear, declared after both, is destroyed before the manager it listens to.
struct MainUIManagerTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    MainUIManager& hud = t.module<MainUIManager>();
    Ear ear;
    void SetUp() override {
        hud.addEventListener<&Ear::mode>(MainUIManager::LocalEvent::MODE_CHANGE, &ear);
        hud.addEventListener<&Ear::tip>(MainUIManager::LocalEvent::MAIN_TIP_ICON_SHOW_CHANGE, &ear);
        hud.addEventListener<&Ear::icons>(MainUIManager::LocalEvent::MAIN_ICON_SHOW_CHANGE, &ear);
    }
    void unlockRecord(int64_t functionId, int64_t areaSort) {
        ModuleOpenVo::HudFields hud;
        hud.areaSort = areaSort;
        ModuleOpenVo::Fields f;
        f.tid = functionId;
        t.module<ModuleOpenManager>().setModuleOpenCfg(ModuleOpenVo(f, hud));
    }
    // A button at (x, y) in a parent placed at (100, 50) on screen.
    engine::Widget::Ptr button(double x, double y) {
        auto parent = engine::Widget::create("parent");
        parent->setPosition(100, 50);
        auto b = engine::Widget::create("btn");
        b->setPosition(x, y);
        parent->addChild(b);
        // Keeps the parent, and through it the button, alive until the test ends. The manager does
        // not keep a registered button alive, so without this list it would read as none at once.
        mParents.push_back(parent);
        return b;
    }
    std::vector<engine::Widget::Ptr> mParents;
};

TEST_F(MainUIManagerTest, TheModeChangesAnnounceThePreviousAndTheNewMode) {
    // Normal is already the starting mode, so setting it announces nothing and leaves the last
    // mode at Empty.
    hud.setMode(Mode::Normal);
    EXPECT_TRUE(ear.lines.empty());
    EXPECT_EQ(hud.getLastMode(), Mode::Empty);
    hud.setMode(Mode::Tower);
    hud.setMode(Mode::Normal);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"MODE_CHANGE Normal Tower", "MODE_CHANGE Tower Normal"}));
    EXPECT_EQ(hud.getLastMode(), Mode::Tower);
    EXPECT_EQ(hud.getMode(), Mode::Normal);
}

TEST_F(MainUIManagerTest, SlotPositionsOfTheFourLines) {
    struct Case {
        int line;
        std::vector<double> xs;
    };
    const std::vector<Case> cases{{1, {263, 72, 148, 224, 300}},
                                  {2, {72, 148, 224, 300, 376}},
                                  {3, {0, -2, -75, -148, -221}},
                                  {4, {102, 192, 282, 372, 462}}};
    for (const Case& c : cases) {
        // Slots count from 1 while the expected values are indexed from 0, hence the shift by one
        // below.
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(MainUIManager::slotX(c.line, i), c.xs[static_cast<size_t>(i - 1)]) << c.line << "/" << i;
        }
    }
    // There is no fifth line, and an unknown line gives no value instead of a default position.
    EXPECT_EQ(MainUIManager::slotX(5, 1), std::nullopt);
    EXPECT_EQ(MainUIManager::splitAreaSort(0), (std::pair<int, std::optional<int>>{1, std::nullopt}));
    EXPECT_EQ(MainUIManager::splitAreaSort(33), (std::pair<int, std::optional<int>>{3, 3}));
}

TEST_F(MainUIManagerTest, ARegisteredButtonStoresItsSlotAndScreenPoint) {
    unlockRecord(ModuleOpenConst::FunctionId::Welfare, 14);
    unlockRecord(ModuleOpenConst::FunctionId::Shop, 33);
    unlockRecord(ModuleOpenConst::FunctionId::Vip, 0);
    auto a = button(5, 6);
    hud.registerMainUIItem(ModuleOpenConst::FunctionId::Welfare, a);
    hud.registerMainUIItem(ModuleOpenConst::FunctionId::Shop, button(0, 0));
    hud.registerMainUIItem(ModuleOpenConst::FunctionId::Vip, button(1, 1));
    ASSERT_TRUE(hud.getMainIconPosByLineAndIndex(1, 4));
    EXPECT_EQ(hud.getMainIconPosByLineAndIndex(1, 4)->X, 224);
    EXPECT_EQ(hud.getMainIconPosByLineAndIndex(3, 3)->X, -75);
    // No slot for an area sort of 0, but the point is kept.
    EXPECT_EQ(hud.getMainUIItemPos(ModuleOpenConst::FunctionId::Vip), (engine::Vector2{101, 51}));
    // The stored point is on screen and not relative to the parent: 100 + 5 and 50 + 6.
    EXPECT_EQ(hud.getMainUIItemPos(ModuleOpenConst::FunctionId::Welfare), (engine::Vector2{105, 56}));
    EXPECT_EQ(hud.getMainUIItemByModuleID(ModuleOpenConst::FunctionId::Welfare), a);
}

TEST_F(MainUIManagerTest, AButtonOfAViewThatWentReadsAsNone) {
    {
        // The button has no parent here, so this local pointer is its owner and the end of the
        // block destroys it. The manager must then answer null instead of handing out a dead
        // widget.
        auto b = engine::Widget::create("btn");
        hud.registerMainUIItem(ModuleOpenConst::FunctionId::Bag, b);
        EXPECT_EQ(hud.getMainUIItemByModuleID(ModuleOpenConst::FunctionId::Bag), b);
    }
    EXPECT_EQ(hud.getMainUIItemByModuleID(ModuleOpenConst::FunctionId::Bag), nullptr);
}

// With neither Shop nor Menu registered there is no point at all. Once Menu is known, Shop answers
// with the screen point of Menu: 100 + 10 and 50 + 20.
TEST_F(MainUIManagerTest, AnUnregisteredFunctionFallsBackToTheMenuButtonThenNone) {
    EXPECT_EQ(hud.getMainUIItemPos(ModuleOpenConst::FunctionId::Shop), std::nullopt);
    hud.registerMainUIItem(ModuleOpenConst::FunctionId::Menu, button(10, 20));
    EXPECT_EQ(hud.getMainUIItemPos(ModuleOpenConst::FunctionId::Shop), (engine::Vector2{110, 70}));
}

// Mail is the exception among the kinds. Setting it to true is announced each time, even when
// nothing changed, so three calls give three lines, and setting it to false gives two lines for
// one call. Other kinds are announced once per change.
TEST_F(MainUIManagerTest, TipIconStatesAreAnnouncedAsTheMailIconNeeds) {
    for (int i = 0; i < 3; ++i) {
        hud.setMainTipIconState(Tip::Mail, true);
    }
    EXPECT_EQ(ear.lines.size(), 3u);
    ear.lines.clear();
    hud.setMainTipIconState(Tip::Mail, false);
    EXPECT_EQ(ear.lines.size(), 2u);
    ear.lines.clear();
    // Auction had no state before, so a first false still counts as a change and is announced.
    hud.setMainTipIconState(Tip::Auction, false);
    EXPECT_EQ(ear.lines.size(), 1u);
    ear.lines.clear();
    // Another kind at true, told again the same: nothing more.
    hud.setMainTipIconState(Tip::FriendAdd, true);
    hud.setMainTipIconState(Tip::FriendAdd, true);
    EXPECT_EQ(ear.lines.size(), 1u);
    EXPECT_EQ(MainUIConst::tipIconPicture(Tip::TitleExpire), "main.IconItem12.png");
}

TEST_F(MainUIManagerTest, PlacesInTheRightTopRowCountShownEntriesBySlot) {
    namespace F = ModuleOpenConst::FunctionId;
    unlockRecord(F::Shop, 31);
    unlockRecord(F::Vip, 33);
    unlockRecord(F::Welfare, 34);
    unlockRecord(F::Rank, 32);
    unlockRecord(F::Bag, 12);
    // Announced out of slot order; the hidden one and the left-column one do not count.
    hud.setMainIconShowState(F::Welfare, true);
    hud.setMainIconShowState(F::Shop, true);
    // The third argument marks the entry as a priority one; entries set without it read back as
    // false below.
    hud.setMainIconShowState(F::Vip, true, true);
    hud.setMainIconShowState(F::Rank, false);
    hud.setMainIconShowState(F::Bag, true);
    struct Case {
        int64_t id;
        int place;
    };
    for (const Case& c : std::vector<Case>{{F::Shop, 0}, {F::Vip, 1}, {F::Welfare, 2}, {F::Rank, 1}, {F::Bag, 1}}) {
        EXPECT_EQ(hud.getRightMenuIndexByModuleId(c.id), c.place) << c.id;
    }
    // One list per line with entries, each with all of that line's entries.
    ASSERT_EQ(ear.lastIcons.size(), 2u);
    // The sizes are added up because the order of the two lists is not part of the test. The sum
    // of 5 includes the hidden Rank, so the event carries the hidden entries too.
    size_t total = ear.lastIcons[0].size() + ear.lastIcons[1].size();
    EXPECT_EQ(total, 5u);
    EXPECT_TRUE(hud.getMainIconShowStateByModuleId(F::Vip));
    EXPECT_FALSE(hud.getMainIconShowStateByModuleId(F::Rank));
    EXPECT_TRUE(hud.getMainIconShowInfoList().at(3).at(F::Vip).isPriorityFly);
    EXPECT_FALSE(hud.getMainIconShowInfoList().at(3).at(F::Shop).isPriorityFly);
}

// The log is cleared before each read, so a message found afterwards comes from that read and not
// from the setup.
TEST_F(MainUIManagerTest, TheTempBagPointLogsAnErrorWhileUnset) {
    t.log().clear();
    EXPECT_EQ(hud.getTempBagPos(), std::nullopt);
    EXPECT_TRUE(t.log().contains("请正确设置临时背包的位置 -_-!"));
    t.log().clear();
    hud.setTempBagPos(engine::Vector2{3, 4});
    EXPECT_EQ(hud.getTempBagPos(), (engine::Vector2{3, 4}));
    EXPECT_TRUE(t.log().at(0).empty());
}

// Gives each field a value other than its default before clearing, because a field left at its
// default would pass whether or not it is cleared.
TEST_F(MainUIManagerTest, ClearDataKeepsTheSlotTableAndTheKeptPositions) {
    unlockRecord(ModuleOpenConst::FunctionId::Welfare, 14);
    hud.registerMainUIItem(ModuleOpenConst::FunctionId::Welfare, button(0, 0));
    hud.setMode(Mode::Tower);
    hud.setMainTipIconState(Tip::Mail, true);
    hud.setMainIconShowState(ModuleOpenConst::FunctionId::Welfare, true);
    hud.setRightTopMenuIsSimpleMode(true);
    hud.setLeftMainIconShrinkState(MainUIConst::MainIconShrinkState::Shrink);
    hud.setDownSubPackageState(true);
    hud.setRightTraceIsExtend(true);
    // One point serves all positions; what matters below is whether a position is still set, not
    // which value it has.
    const engine::Vector2 p{1, 2};
    hud.setBagBtnPosition(p);
    hud.setPropsScreenPosition(p);
    hud.setGemPos(p);
    hud.setHeadIconPos(p);
    hud.setVipIconGemPos(p);
    hud.setHorseIconGemPos(p);
    hud.setTempBagPos(p);
    hud.clearData();
    EXPECT_EQ(hud.getMode(), Mode::Normal);
    EXPECT_EQ(hud.getLastMode(), Mode::Empty);
    EXPECT_EQ(hud.getMainUIItemByModuleID(ModuleOpenConst::FunctionId::Welfare), nullptr);
    // No Menu button was registered in this test, so the fallback cannot supply a point and the
    // empty result shows that the Welfare point itself is gone.
    EXPECT_EQ(hud.getMainUIItemPos(ModuleOpenConst::FunctionId::Welfare), std::nullopt);
    EXPECT_TRUE(hud.getMainIconShowInfoList().empty());
    EXPECT_FALSE(hud.getMainIconShowStateByModuleId(ModuleOpenConst::FunctionId::Welfare));
    EXPECT_TRUE(hud.getMainTipIconStateList().empty());
    EXPECT_FALSE(hud.getRightTopMenuIsSimpleMode());
    EXPECT_EQ(hud.getLeftMainIconShrinkState(), MainUIConst::MainIconShrinkState::Extend);
    EXPECT_FALSE(hud.getDownSubPackageState());
    EXPECT_EQ(hud.getBagBtnPosition(), std::nullopt);
    EXPECT_EQ(hud.getPropsScreenPosition(), std::nullopt);
    // Kept.
    EXPECT_TRUE(hud.getMainIconPosByLineAndIndex(1, 4));
    // Of the switches set above this one outlives the clearing; simple mode, shrink state and the
    // sub-package state go back to their defaults.
    EXPECT_TRUE(hud.getRightTraceIsExtend());
    EXPECT_EQ(hud.getGemPos(), p);
    EXPECT_EQ(hud.getHeadIconPos(), p);
    EXPECT_EQ(hud.getVipIconGemPos(), p);
    EXPECT_EQ(hud.getHorseIconGemPos(), p);
    EXPECT_EQ(hud.getTempBagPos(), p);
}

// Extend is the starting state, so the first call is silent; the second changes it and is
// announced, and the third repeats it and is silent again.
TEST_F(MainUIManagerTest, TheShrinkStateIsAnnouncedOnChangeOnly) {
    BusRecorder bus{t.bus(), Event::MAIN_SHRINK_STATE_CHANGE};
    hud.setLeftMainIconShrinkState(MainUIConst::MainIconShrinkState::Extend);
    hud.setLeftMainIconShrinkState(MainUIConst::MainIconShrinkState::Shrink);
    hud.setLeftMainIconShrinkState(MainUIConst::MainIconShrinkState::Shrink);
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"MAIN_SHRINK_STATE_CHANGE"}));
}

struct MainMenuManagerTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    MainMenuManager& menu = t.module<MainMenuManager>();
};

TEST_F(MainMenuManagerTest, TheListsOfTheShippedTable) {
    std::vector<int64_t> top;
    for (const auto* vo : menu.getConfigTopDataList()) {
        top.push_back(vo->getFunctionId());
    }
    // The order is part of the check and is not the order of the ids: 2040 comes before 2030, and
    // 2080 before 2070.
    EXPECT_EQ(top,
              (std::vector<int64_t>{2010, 2020, 2040, 2030, 2051, 2052, 2080, 2070, 2090, 2110, 2210, 6000, 6101}));
    std::vector<int64_t> bottom;
    for (const auto* vo : menu.getConfigBottomDataList()) {
        bottom.push_back(vo->getFunctionId());
    }
    EXPECT_EQ(bottom, (std::vector<int64_t>{2130, 2140, 2150, 2160, 1042}));
    // Stops the test on another size, because the lines below index entries 15 and 21 directly.
    // The full list is longer than the two above together, 22 entries against 13 and 5.
    ASSERT_EQ(menu.getConfigAllDataList().size(), 22u);
    EXPECT_EQ(menu.getConfigAllDataList()[15].getTitle(), "社交");
    EXPECT_EQ(menu.getConfigAllDataList()[15].getIcon(), 97);
    EXPECT_EQ(menu.getConfigAllDataList()[21].getTitle(), "魔戒");
    EXPECT_EQ(menu.getConfigTopDataList().back()->getPos(), 13);
}

// The first false is announced because the function had no state yet; the repeated one is silent.
// A flag in the new-open manager makes the red point read as true although false is stored for it.
// Clearing then removes the stored true of 2020.
TEST_F(MainMenuManagerTest, RedPointsAreAnnouncedOnChangeAndTheNewFlagWins) {
    BusRecorder bus{t.bus(), Event::MAIN_MENU_REDPOINTS_CHANGE};
    menu.setMainMenuRedPointState(2010, false);
    menu.setMainMenuRedPointState(2010, false);
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"MAIN_MENU_REDPOINTS_CHANGE 2010 false"}));
    EXPECT_FALSE(menu.getMainMenuRedPointState(2010));
    t.module<NewOpenTipManager>().setFlagValue(2010, true);
    EXPECT_TRUE(menu.getMainMenuRedPointState(2010));
    menu.setMainMenuRedPointState(2020, true);
    menu.clearRedPointData();
    EXPECT_FALSE(menu.getMainMenuRedPointState(2020));
}

// Mouse switches are announced even when the value stays the same, so two equal calls give two
// stops. The keyboard switch adds none, which is why the count is taken after it.
TEST(JoystickManagerTest, EveryMouseSwitchStopsTheFollow) {
    ClientFixture t{Start::NoWindows};
    BusRecorder bus{t.bus(), Event::FOLLOW_STOP};
    auto& joy = t.module<JoystickManager>();
    joy.setIsUsingMouse(false);
    joy.setIsUsingMouse(false);
    joy.setIsUsingKeyBoard(true);
    EXPECT_EQ(bus.lines.size(), 2u);
    EXPECT_TRUE(joy.getIsUsingKeyBoard());
}

// The table gives distances from the current value, and the getters return absolute limits. With a
// pitch of 30, a minimum of 10 and a maximum of 5 become 30 - 10 = 20 and 30 + 5 = 35. The maximum
// offset is smaller than the minimum one here, so a getter that returned the raw numbers would be
// noticed. The same holds for yaw, 70 to 130, and distance, 10 to 20.
TEST(HarborConfigVoTest, TheLimitsAreOffsetsFromTheValues) {
    ClientFixture t{{.files = {{"config/harbor_test.tbl", R"(return {
        [7] = { ownerSceneId = 1001, pitch = 30, minPitch = 10, maxPitch = 5, yaw = 90, minYaw = 20, maxYaw = 40,
                distance = 12.5, minDistance = 2.5, maxDistance = 7.5, height = 3 },
    })"}}},
                    Start::NoWindows};
    HarborConfigVo vo(7, ConfigManager::getConfig("harbor_test", 7));
    EXPECT_EQ(vo.getHarborId(), 7);
    EXPECT_EQ(vo.getOwnSceneId(), 1001);
    EXPECT_EQ(vo.getPitch(), 30);
    EXPECT_EQ(vo.getMinPitch(), 20);
    EXPECT_EQ(vo.getMaxPitch(), 35);
    EXPECT_EQ(vo.getMinYaw(), 70);
    EXPECT_EQ(vo.getMaxYaw(), 130);
    EXPECT_EQ(vo.getMinDistance(), 10);
    EXPECT_EQ(vo.getMaxDistance(), 20);
    EXPECT_EQ(vo.getHeight(), 3);
}

} // namespace

namespace {

// The records go in as 30, 10, 20 and come out by ascending id. Record 10 has an area sort of 0,
// so it is missing from the list and its lookup gives null. The guide id is set to the id plus
// one, so 21 proves that record 20 was returned with its own HUD fields.
TEST(ModuleOpenManagerTest, TheHudIconsAreTheRecordsWithAnAreaSort) {
    ClientFixture t{Start::NoWindows};
    auto& unlock = t.module<ModuleOpenManager>();
    for (auto [id, sort] : std::vector<std::pair<int64_t, int64_t>>{{30, 14}, {10, 0}, {20, 33}}) {
        ModuleOpenVo::Fields f;
        f.tid = id;
        ModuleOpenVo::HudFields hud;
        hud.areaSort = sort;
        hud.guideTid = id + 1;
        unlock.setModuleOpenCfg(ModuleOpenVo(f, hud));
    }
    std::vector<int64_t> ids;
    for (const ModuleOpenVo* vo : unlock.getShowMainUIModuleList()) {
        ids.push_back(vo->getTid());
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{20, 30}));
    EXPECT_EQ(unlock.getShowMainUIModuleByModuleId(10), nullptr);
    ASSERT_NE(unlock.getShowMainUIModuleByModuleId(20), nullptr);
    EXPECT_EQ(unlock.getShowMainUIModuleByModuleId(20)->getGuideTid(), 21);
}

} // namespace
