/*
 * Drives the red-point and fight state of the equip manager through a loaded client and compares
 * the exact events that follow. HubEar writes the manager's own events and the equip entry's
 * main-menu event into one list, so a test checks their order across both sources as well as their
 * text. The other inputs come from two further managers: open() unlocks a function and mark() sets
 * its new-function flag. State set before an ear exists goes unrecorded, so where the ear is
 * created decides which events a test can see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "game/equip/model/EquipManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/stone/StoneConst.h"
#include "game/stone/model/StoneManager.h"
#include "support/client/ClientFixture.h"

namespace {

namespace F = ModuleOpenConst::FunctionId;
using Lines = std::vector<std::string>;
constexpr int kStrengthen = 1, kEvolution = 2, kEnchant = 4;

// The manager's own events and the forge's main-menu point, in the order they came.
struct HubEar : Lifetime {
    HubEar(ClientFixture& app, EquipManager& equip) : app(app), equip(equip) {
        equip.addEventListener<&HubEar::onTip>(EquipManager::LocalEvent::THING_TIP_STATE_CHANGE, this);
        equip.addEventListener<&HubEar::onFight>(EquipManager::LocalEvent::FIGHT_CHANGE, this);
        app.bus().addEventListener<&HubEar::onMenu>(Event::MAIN_MENU_REDPOINTS_CHANGE, this);
    }
    // Ears are locals of a test body, so they go before the fixture's client, and the manager and
    // bus are still alive when the handlers are removed.
    ~HubEar() {
        equip.removeEventListener<&HubEar::onTip>(EquipManager::LocalEvent::THING_TIP_STATE_CHANGE, this);
        equip.removeEventListener<&HubEar::onFight>(EquipManager::LocalEvent::FIGHT_CHANGE, this);
        app.bus().removeEventListener<&HubEar::onMenu>(Event::MAIN_MENU_REDPOINTS_CHANGE, this);
    }
    void onTip(const int& type) { lines.push_back("TIP " + std::to_string(type)); }
    void onFight(const int& key) { lines.push_back("FIGHT " + std::to_string(key)); }
    // The bus carries this event for other functions too; without the filter their points would
    // mix into the expected lines.
    void onMenu(const int64_t& function, const bool& flag) {
        if (function == F::Equip) {
            lines.push_back(flag ? "MENU on" : "MENU off");
        }
    }
    // Hands over the lines and leaves the list empty, so an expectation covers what came since the
    // previous take.
    Lines take() { return std::exchange(lines, {}); }

    ClientFixture& app;
    EquipManager& equip;
    Lines lines;
};

struct EquipHubTest : ::testing::Test {
    ClientFixture app{Start::Loaded};
    EquipManager& equip() { return app.module<EquipManager>(); }
    void open(int64_t function) { app.module<ModuleOpenManager>().setModuleOpen(function, true); }
    void mark(int64_t function, bool on) { app.module<NewOpenTipManager>().setFlagValue(int(function), on); }
};

TEST_F(EquipHubTest, TheSameValueAgainDispatchesNothing) {
    open(F::EquipStrengthen);
    HubEar ear(app, equip());
    equip().setThingTipState(kStrengthen, true);
    EXPECT_EQ(ear.take(), (Lines{"TIP 1", "MENU on"}));
    equip().setThingTipState(kStrengthen, true);
    equip().setSubThingTipState(kEvolution, 1, true);
    // Throws away what the first, real change of the evolution sub-tab raised; the repeat below
    // must then add nothing.
    ear.take();
    equip().setSubThingTipState(kEvolution, 1, true);
    EXPECT_EQ(ear.take(), Lines{});
}

TEST_F(EquipHubTest, ANewFunctionMarkReadsRedButAClosedFunctionLightsNothing) {
    mark(F::EquipStrengthen, true);
    EXPECT_TRUE(equip().getThingTipState(kStrengthen)) << "nothing stored, the mark counts";
    EXPECT_FALSE(equip().getThingTipState(kEvolution));
    EXPECT_FALSE(equip().getIsNeedShowThingTip()) << "strengthen is not open";
    HubEar ear(app, equip());
    equip().setThingTipState(kStrengthen, false);
    // Storing false where nothing was stored still counts as a change and is announced. The menu
    // reads off because strengthen is not open, although its mark is set.
    EXPECT_EQ(ear.take(), (Lines{"TIP 1", "MENU off"}));
    open(F::EquipStrengthen);
    // The stored flag is false here, so the red comes from the mark alone.
    EXPECT_TRUE(equip().getIsNeedShowThingTip());
    EXPECT_EQ(ear.take(), Lines{}) << "an unlock reaches the menu only with the next state change";
    mark(F::EquipStrengthen, false);
    EXPECT_FALSE(equip().getThingTipState(kStrengthen));
}

TEST_F(EquipHubTest, TheMenuGoesOutOnlyWhenNoOpenTabIsLeftRed) {
    open(F::EquipStrengthen);
    open(F::EquipEvolution);
    HubEar ear(app, equip());
    equip().setThingTipState(kStrengthen, true);
    equip().setThingTipState(kEvolution, true);
    equip().setThingTipState(kEnchant, true);
    // The first point turns the menu on; the next two leave that result unchanged, so they raise a
    // TIP line without a MENU line.
    EXPECT_EQ(ear.take(), (Lines{"TIP 1", "MENU on", "TIP 2", "TIP 4"}));
    equip().setThingTipState(kStrengthen, false);
    // Evolution is still open and red, so the menu stays on and says nothing.
    EXPECT_EQ(ear.take(), (Lines{"TIP 1"}));
    equip().setThingTipState(kEvolution, false);
    EXPECT_EQ(ear.take(), (Lines{"TIP 2", "MENU off"})) << "enchant is red but not open";
}

TEST_F(EquipHubTest, SubTabMapsAndWholeTabFlags) {
    // The map is now {1: false, 2: true}. The whole tab reads red because one entry is true, and
    // sub-tab 3, never set, reads false.
    equip().setSubThingTipState(kEvolution, 1, false);
    equip().setSubThingTipState(kEvolution, 2, true);
    EXPECT_TRUE(equip().getThingTipState(kEvolution));
    EXPECT_TRUE(equip().getSubThingTipState(kEvolution, 2));
    EXPECT_FALSE(equip().getSubThingTipState(kEvolution, 1));
    EXPECT_FALSE(equip().getSubThingTipState(kEvolution, 3));

    equip().setThingTipState(kStrengthen, true);
    EXPECT_FALSE(equip().getSubThingTipState(kStrengthen, 1)) << "a whole-tab flag has no sub-tabs";
    HubEar ear(app, equip());
    equip().setSubThingTipState(kStrengthen, 1, false);
    // No MENU line comes with it: no function is open in this test, so the menu was already off
    // before the ear listened.
    EXPECT_EQ(ear.take(), (Lines{"TIP 1"})) << "the map replaces the flag";
    EXPECT_FALSE(equip().getThingTipState(kStrengthen));
    equip().setThingTipState(kEvolution, false);
    EXPECT_FALSE(equip().getThingTipState(kEvolution)) << "the flag replaces the map";
}

TEST_F(EquipHubTest, FightValuesKeepTheLaterEntryAndSurviveAReset) {
    EXPECT_EQ(equip().getFightByEquipViewType(kStrengthen), 0);
    HubEar ear(app, equip());
    // Key 1 appears twice. Both entries are announced in list order and the later one overwrites
    // the earlier, giving 300, neither 100 nor the sum 400.
    const EquipManager::FightEntry list[] = {{kStrengthen, 100}, {kEvolution, 50}, {kStrengthen, 300}};
    equip().parseFunctionFightMsg(list);
    EXPECT_EQ(ear.take(), (Lines{"FIGHT 1", "FIGHT 2", "FIGHT 1"}));
    EXPECT_EQ(equip().getFightByEquipViewType(kStrengthen), 300);

    open(F::EquipStrengthen);
    // The mark lives in another manager, so the reset below clears the stored flags but leaves
    // evolution red through it.
    mark(F::EquipEvolution, true);
    equip().setThingTipState(kStrengthen, true);
    equip().setThingTipState(kEvolution, false);
    ear.take();
    equip().resetData();
    EXPECT_EQ(ear.take(), Lines{}) << "a reset tells no one";
    EXPECT_FALSE(equip().getThingTipState(kStrengthen));
    EXPECT_TRUE(equip().getThingTipState(kEvolution)) << "only the mark is left";
    EXPECT_EQ(equip().getFightByEquipViewType(kStrengthen), 300);
    EXPECT_EQ(equip().getFightByEquipViewType(kEvolution), 50);
}

// The stone window keeps its gem tab's point for the gem model; a tab never set reads false.
TEST_F(EquipHubTest, TheStoneWindowKeepsOnePointPerTab) {
    StoneManager& stone = app.module<StoneManager>();
    EXPECT_FALSE(stone.getThingTipState(StoneConst::TabType::Gem.type));
    // Setting the gem tab must not leak into the armor tab, which is read right after.
    stone.setThingTipState(StoneConst::TabType::Gem.type, true);
    EXPECT_TRUE(stone.getThingTipState(StoneConst::TabType::Gem.type));
    EXPECT_FALSE(stone.getThingTipState(StoneConst::TabType::Armor.type));
    stone.setThingTipState(StoneConst::TabType::Gem.type, false);
    EXPECT_FALSE(stone.getThingTipState(StoneConst::TabType::Gem.type));
}

} // namespace
