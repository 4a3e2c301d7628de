/*
 * Tests the models behind the forge's red points and tables without opening a window. Worn pieces,
 * records and bag contents are set through the forge helper, a check method works out a tab's
 * state, and EquipBuildManager stores it and announces changes by a local event and on the main
 * menu. The rebirth model keeps its own rows and attribute lists but hands its red point to that
 * same store. Checks have to be run by hand before a stored state is read, while the questions
 * about a position or a tier are answered from the current data. The last test reads the tables
 * without the replaced options.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ForgeTestSupport.h"
#include "pt.pb.h"
#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "game/equip/model/EquipBuildManager.h"
#include "game/equip/model/EquipRebirthManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/props/PropsConst.h"

namespace {

using namespace forgetest;
namespace F = ModuleOpenConst::FunctionId;
namespace Sub = PropsConst::EquipSubType;
using Lines = std::vector<std::string>;
// The keys under which the store keeps each tab's state; they come back as the number in the TIP
// lines.
constexpr int kUpStar = 1, kBlessing = 3, kRebirth = 4;

// The build store's events, the rebirth model's and the build entry's main-menu point, in order.
struct BuildEar : Lifetime {
    // All sources write into one list, so comparing it checks the order between the store's event
    // and the menu's as well as their content. The destructor removes the same four listeners, so
    // the client must outlive this object.
    BuildEar(ClientFixture& app) : app(app) {
        app.module<EquipBuildManager>().addEventListener<&BuildEar::onTip>(
            EquipBuildManager::LocalEvent::THING_TIP_STATE_CHANGE, this);
        app.module<EquipRebirthManager>().addEventListener<&BuildEar::onGet>(
            EquipRebirthManager::LocalEvent::GET_ATT_LIST, this);
        app.module<EquipRebirthManager>().addEventListener<&BuildEar::onBack>(
            EquipRebirthManager::LocalEvent::ATT_LIST_BACK, this);
        app.bus().addEventListener<&BuildEar::onMenu>(Event::MAIN_MENU_REDPOINTS_CHANGE, this);
    }
    ~BuildEar() {
        app.module<EquipBuildManager>().removeEventListener<&BuildEar::onTip>(
            EquipBuildManager::LocalEvent::THING_TIP_STATE_CHANGE, this);
        app.module<EquipRebirthManager>().removeEventListener<&BuildEar::onGet>(
            EquipRebirthManager::LocalEvent::GET_ATT_LIST, this);
        app.module<EquipRebirthManager>().removeEventListener<&BuildEar::onBack>(
            EquipRebirthManager::LocalEvent::ATT_LIST_BACK, this);
        app.bus().removeEventListener<&BuildEar::onMenu>(Event::MAIN_MENU_REDPOINTS_CHANGE, this);
    }
    void onTip(const int& type) { lines.push_back("TIP " + std::to_string(type)); }
    void onGet(const int& zs, const int& pos) {
        lines.push_back("GET " + std::to_string(zs) + " " + std::to_string(pos));
    }
    void onBack(const int& zs, const int& pos) {
        lines.push_back("BACK " + std::to_string(zs) + " " + std::to_string(pos));
    }
    // Points of other functions are dropped, so a test sees no line when just a neighbouring entry
    // changes.
    void onMenu(const int64_t& function, const bool& flag) {
        if (function == F::EquipBuild) {
            lines.push_back(flag ? "MENU on" : "MENU off");
        }
    }
    // Returns the lines and leaves the list empty, so each expectation covers what happened since
    // the last take().
    Lines take() { return std::exchange(lines, {}); }
    ClientFixture& app;
    Lines lines;
};

struct EquipBuildTest : ::testing::Test {
    ClientFixture app{options(), Start::Loaded};
    Forge forge{app};
    EquipBuildManager& build() { return app.module<EquipBuildManager>(); }
    EquipRebirthManager& rebirth() { return app.module<EquipRebirthManager>(); }
    // Writes every flag, the default ones too, so a case that reuses a piece doesn't inherit the
    // blessing or the rebirth count of the case before it.
    void piece(int zs, int pos, bool blessed = false, int rebirths = 0, bool maxed = false) {
        forge.wear(zs, {pos});
        forge.record(zs, pos, [&](auto& m) {
            m.set_was_blessing(blessed ? 1 : 0);
            m.set_rebirth_lv(rebirths);
            m.set_is_max_rebirth_lv(maxed ? 1 : 0);
        });
    }
};

TEST_F(EquipBuildTest, TheBlessingRedPoint) {
    // One stone 1035003 blesses any piece.
    struct Case {
        const char* what;
        bool blessed;
        int64_t stones;
        bool red;
    };
    const Case cases[] = {
        {"one stone short", false, 0, false},
        {"the exact count", false, 1, true},
        {"a blessed piece, however many stones", true, 99, false},
    };
    // Needed for the third check in the loop: while the function is closed the store would be
    // given false whatever the bag holds.
    forge.open(F::EquipBuildBlessing);
    for (const Case& c : cases) {
        piece(0, Sub::Belt, c.blessed);
        forge.bag({{kBlessStone, c.stones}});
        // The same answer is asked for at three levels: the position, its tier and the whole tab.
        // They agree because the belt is the one piece worn so far.
        EXPECT_EQ(build().getBlessingPosIsNeedShowThingTip(0, Sub::Belt), c.red) << c.what;
        EXPECT_EQ(build().getBlessingZsIsNeewShowThingTip(0), c.red) << c.what;
        build().checkBlessingThingTip();
        EXPECT_EQ(build().getThingTipState(kBlessing), c.red) << c.what;
    }
    // The bag still holds 99 stones from the last case, so these two refusals come from the
    // missing record and the missing row.
    forge.wear(0, {Sub::Ring});
    EXPECT_FALSE(build().getBlessingPosIsNeedShowThingTip(0, Sub::Ring)) << "no record";
    EXPECT_FALSE(build().getBlessingPosIsNeedShowThingTip(0, Sub::Defend)) << "no row";
}

TEST_F(EquipBuildTest, TheBlessingTabSearchesTheTiersUpToTheRolesOnly) {
    forge.open(F::EquipBuildBlessing);
    forge.bag({{kBlessStone, 1}});
    piece(2, Sub::Weapon);
    struct Case {
        int64_t roleZs;
        bool red;
    };
    // The piece is at tier 2, so levels 0 and 1 don't reach it. Level 8 lies past the highest
    // tier. The last value is also too big for 32 bits: its low half is zero, so a level cut down
    // to int would become 0 and lose the red point.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{8, true}, Case{int64_t(1) << 40, true}}) {
        forge.setRoleZsLv(c.roleZs);
        build().checkBlessingThingTip();
        EXPECT_EQ(build().getThingTipState(kBlessing), c.red) << "role tier " << c.roleZs;
    }
}

TEST_F(EquipBuildTest, AClosedFunctionStoresFalseAndTheStoreActsOnChangesOnly) {
    // With the forge unlocked the controller's sweep no longer answers unlocks: the store is
    // driven by the test alone.
    forge.open(F::Equip);
    // Piece and stone would be enough for a red point, so the false stored below comes from the
    // closed function alone.
    piece(0, Sub::Weapon);
    forge.bag({{kBlessStone, 1}});
    BuildEar ear(app);
    build().checkBlessingThingTip();
    EXPECT_EQ(ear.take(), (Lines{"TIP 3", "MENU off"})) << "the first false is stored and announced";
    build().checkBlessingThingTip();
    EXPECT_EQ(ear.take(), Lines{}) << "the same state again";
    EXPECT_FALSE(build().getThingTipState(kBlessing));

    // Set directly, past any check of pieces or bag, to show what the store itself does with a
    // true.
    build().setThingTipState(kUpStar, true);
    EXPECT_EQ(ear.take(), (Lines{"TIP 1"})) << "a closed function lights no menu point";
    forge.open(F::EquipBuild);
    forge.open(F::EquipBuildBlessing);
    forge.mark(F::EquipBuildBlessing, true);
    EXPECT_EQ(ear.take(), Lines{}) << "a mark reaches the menu only with a state change";
    // A first false for this tab counts as a change, as it did for the blessing tab. That change
    // makes the menu point be worked out again, now with the functions open and the mark set.
    build().setThingTipState(kRebirth, false);
    EXPECT_EQ(ear.take(), (Lines{"TIP 4", "MENU on"}));

    // The reset drops the stored states, but the mark is kept elsewhere and reading a state takes
    // it into account, so one tab stays lit until the mark is cleared.
    build().resetData();
    EXPECT_TRUE(build().getThingTipState(kBlessing)) << "the mark alone";
    EXPECT_FALSE(build().getThingTipState(kUpStar));
    forge.mark(F::EquipBuildBlessing, false);
    EXPECT_FALSE(build().getThingTipState(kBlessing));
}

TEST_F(EquipBuildTest, TheRebirthRedPoint) {
    // Positions 2 to 8 take 1055000, 4 at tier 0 and 12 at tier 3; the jewels 1055002.
    struct Case {
        const char* what;
        int zs, pos, rebirths;
        bool maxed;
        std::vector<std::pair<int64_t, int64_t>> bag;
        bool red;
    };
    // The row looked up is the one after the rebirths already done: 3 done asks for the fourth,
    // which costs 4 stones, and 4 done asks for a fifth, which doesn't exist.
    const Case cases[] = {
        {"exactly 4 at tier 0", 0, Sub::Glove, 0, false, {{kRebirthStone, 4}}, true},
        {"3 are short", 0, Sub::Glove, 0, false, {{kRebirthStone, 3}}, false},
        {"the fourth rebirth costs the same", 0, Sub::Glove, 3, false, {{kRebirthStone, 4}}, true},
        {"no fifth rebirth row", 0, Sub::Glove, 4, false, {{kRebirthStone, 99}}, false},
        {"at the maximum, whatever the bag", 0, Sub::Glove, 1, true, {{kRebirthStone, 99}}, false},
        {"tier 3 needs 12", 3, Sub::Glove, 0, false, {{kRebirthStone, 11}}, false},
        {"tier 3 with 12", 3, Sub::Glove, 0, false, {{kRebirthStone, 12}}, true},
        {"a jewel takes the other stone", 0, Sub::Ring, 0, false, {{kRebirthStone, 4}}, false},
        {"a jewel with its own", 0, Sub::Ring, 0, false, {{kRebirthJewel, 4}}, true},
    };
    // The order matters for the tier's answer. When the ring's cases come, the glove of tier 0 is
    // still worn but was last recorded as being at the maximum, so the ring alone decides. A glove
    // below the maximum would light the tier with the 4 stones of the first ring case.
    for (const Case& c : cases) {
        piece(c.zs, c.pos, false, c.rebirths, c.maxed);
        forge.bag(c.bag);
        EXPECT_EQ(rebirth().getPosIsNeedShowThingTip(c.zs, c.pos), c.red) << c.what;
        EXPECT_EQ(rebirth().getZsIsNeewShowThingTip(c.zs), c.red) << c.what << ": the only piece of its tier";
    }
    forge.wear(1, {Sub::Shoes});
    // More than enough stones, so the refusal below is due to the missing record.
    forge.bag({{kRebirthStone, 99}});
    EXPECT_FALSE(rebirth().getPosIsNeedShowThingTip(1, Sub::Shoes)) << "no record yet";
    EXPECT_FALSE(rebirth().getZsIsNeewShowThingTip(7)) << "no rows above tier 6";
}

// While the function is locked the check still hands a false to the store, which announces it as a
// first value. Opening the function and checking again with the same piece and stones turns it to
// true.
TEST_F(EquipBuildTest, TheRebirthTabIsStoredAlsoWhenLocked) {
    piece(0, Sub::Clothes);
    forge.bag({{kRebirthStone, 4}});
    BuildEar ear(app);
    rebirth().checkThingTip();
    EXPECT_EQ(ear.take(), (Lines{"TIP 4", "MENU off"})) << "locked: false is handed on";
    forge.open(F::EquipBuildRebirth);
    rebirth().checkThingTip();
    EXPECT_TRUE(build().getThingTipState(kRebirth));
    EXPECT_EQ(ear.take(), (Lines{"TIP 4", "MENU on"}));
    forge.setRoleZsLv(int64_t(1) << 40);
    rebirth().checkThingTip();
    EXPECT_TRUE(build().getThingTipState(kRebirth)) << "a level past the highest tier looks at the seven tiers";
}

// A lookup of an unknown pair returns null and fires a request event, and the answer arrives later
// through saveAttList. Nothing remembers that a request is under way, so callers that look up
// repeatedly ask repeatedly.
TEST_F(EquipBuildTest, AttributeListsAreAskedForUntilTheyCome) {
    BuildEar ear(app);
    EXPECT_EQ(rebirth().getAttListByZsLvAndPos(2, 5), nullptr);
    EXPECT_EQ(rebirth().getAttListByZsLvAndPos(2, 5), nullptr);
    EXPECT_EQ(ear.take(), (Lines{"GET 2 5", "GET 2 5"})) << "every lookup of a missing pair asks";
    // Deliberately unsorted. The expected order is rising key and, for equal keys, falling value:
    // 103 comes as 30 and then 10, then 104. The special keys 220 and 201 end up last in their
    // lists.
    const std::vector<KeyValueVo> attr{{220, 5}, {103, 10}, {103, 30}, {104, 1}}, bonus{{201, 9}, {102, 4}};
    rebirth().saveAttList(2, 5, attr, bonus);
    EXPECT_EQ(ear.take(), (Lines{"BACK 2 5"}));
    // This pointer is read again after another pair has been saved, so stored lists must not move
    // when one is added. It must not be used after resetData.
    const EquipRebirthManager::AttList* list = rebirth().getAttListByZsLvAndPos(2, 5);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->normalList, (std::vector<KeyValueVo>{{103, 30}, {103, 10}, {104, 1}, {220, 5}}));
    EXPECT_EQ(list->maxList, (std::vector<KeyValueVo>{{102, 4}, {201, 9}})) << "201 is special";
    std::vector<KeyValueVo> sorted = attr;
    // The model's ordering is also usable as a plain comparison function, and must give the same
    // result as saving does.
    std::sort(sorted.begin(), sorted.end(), sortRebirthAttList);
    EXPECT_EQ(sorted, list->normalList) << "the free order is the same";
    EXPECT_EQ(ear.take(), Lines{});
    google::protobuf::RepeatedPtrField<pt::pt_kv> field;
    for (const KeyValueVo& kv : attr) {
        // The field owns the record it returns, so nothing is deleted here.
        pt::pt_kv* r = field.Add();
        r->set_key(int32_t(kv.getKey()));
        r->set_value(kv.getValue());
    }
    // Reading through a const reference gives pointers to const records, which is what the span
    // holds. The span only borrows them, so the field has to live until the call is over.
    const auto& records = field;
    using Records = std::span<const pt::pt_kv* const>;
    // The second span is empty, which must store an empty bonus list and not leave the pair
    // missing.
    rebirth().saveAttList(3, 5, Records(records.data(), size_t(records.size())), Records());
    EXPECT_EQ(ear.take(), (Lines{"BACK 3 5"}));
    ASSERT_NE(rebirth().getAttListByZsLvAndPos(3, 5), nullptr);
    EXPECT_EQ(rebirth().getAttListByZsLvAndPos(3, 5)->normalList, list->normalList) << "the packet's records";
    EXPECT_TRUE(rebirth().getAttListByZsLvAndPos(3, 5)->maxList.empty());
    // The reset forgets the lists, so the next lookup is null again and asks anew.
    rebirth().resetData();
    EXPECT_EQ(rebirth().getAttListByZsLvAndPos(2, 5), nullptr);
    EXPECT_EQ(ear.take(), (Lines{"GET 2 5"}));
}

TEST(EquipBuildShippedTest, TheShippedTablesReadBack) {
    // Started without options(), unlike the fixture above, so the values below belong to the
    // default tables and change with them.
    ClientFixture app{Start::Loaded};
    const EquipBuildManager& build = app.module<EquipBuildManager>();
    struct Case {
        int zs, pos;
        std::vector<KeyValueVo> atts;
    };
    // Each entry is tier, position and the attributes in the order the row returns them. Positions
    // 2 and 11 carry 103 and 104, while 4 and 9 carry 102 and 105.
    const Case cases[] = {
        {0, 2, {{103, 368}, {104, 288}}},   {0, 4, {{102, 18400}, {105, 288}}}, {1, 2, {{103, 405}, {104, 317}}},
        {1, 4, {{102, 20240}, {105, 317}}}, {6, 11, {{103, 652}, {104, 510}}},  {3, 9, {{102, 24490}, {105, 383}}},
    };
    for (const Case& c : cases) {
        const EquipBlessingVo* vo = build.getBlessingVo(c.zs, c.pos);
        ASSERT_NE(vo, nullptr) << c.zs << " " << c.pos;
        EXPECT_EQ(vo->getAttList(), c.atts) << c.zs << " " << c.pos;
        EXPECT_EQ(vo->getMaterialList(), (std::vector<KeyValueVo>{{kBlessStone, 1}}));
    }
    // Seven tiers by ten positions make 70 rows, and none may be missing; a worn piece without a
    // row could never show a blessing red point.
    for (int zs = 0; zs <= 6; ++zs) {
        for (int pos = 2; pos <= 11; ++pos) {
            EXPECT_NE(build.getBlessingVo(zs, pos), nullptr) << zs << " " << pos;
        }
    }
    EXPECT_EQ(build.getBlessingVo(0, Sub::Defend), nullptr);
    EXPECT_EQ(build.getBlessingVo(7, 2), nullptr);
    // The largest number of attributes in a row.
    EXPECT_EQ(build.getEquipBlessingAttMaxNum(), 2u);

    const EquipRebirthManager& rebirth = app.module<EquipRebirthManager>();
    struct Row {
        int zs, pos, times;
        int64_t tid, num;
    };
    // The times column runs from 1. Positions 9, 10 and 11 take the jewel stone and the others
    // sampled here the ordinary one; the cost goes with the tier, 4 at tier 0, 6 at tiers 1 and 2,
    // and 12 at tiers 3 and 6.
    for (const Row& r :
         {Row{0, 2, 1, kRebirthStone, 4}, Row{0, 9, 1, kRebirthJewel, 4}, Row{1, 8, 4, kRebirthStone, 6},
          Row{2, 10, 2, kRebirthJewel, 6}, Row{3, 5, 1, kRebirthStone, 12}, Row{6, 11, 4, kRebirthJewel, 12}}) {
        const EquipRebirthVo* vo = rebirth.getConfigDataByPosAndTimes(r.zs, r.pos, r.times);
        ASSERT_NE(vo, nullptr) << r.zs << " " << r.pos << " " << r.times;
        EXPECT_EQ(vo->getMaterialList(), (std::vector<KeyValueVo>{{r.tid, r.num}}));
        EXPECT_TRUE(vo->getAddList().empty());
    }
    // Each of these is one step outside the table: a fifth rebirth, a seventh tier and a position
    // without rows. All must come back as null, which the red point check relies on.
    EXPECT_EQ(rebirth.getConfigDataByPosAndTimes(0, 2, 5), nullptr);
    EXPECT_EQ(rebirth.getConfigDataByPosAndTimes(7, 2, 1), nullptr);
    EXPECT_EQ(rebirth.getConfigDataByPosAndTimes(0, Sub::Defend, 1), nullptr);
    EXPECT_EQ(rebirth.getMaterialMaxNum(), 1u);
    EXPECT_EQ(rebirth.getAttMaxNum(), 4);
    EXPECT_TRUE(rebirth.checkAttIsSpecial(220));
    EXPECT_TRUE(rebirth.checkAttIsSpecial(201));
    EXPECT_FALSE(rebirth.checkAttIsSpecial(112));
    // Being special must not be the answer for just any high number: 999 lies above both special
    // keys and is still refused.
    EXPECT_FALSE(rebirth.checkAttIsSpecial(999));
}

} // namespace
