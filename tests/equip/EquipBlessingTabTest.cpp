/*
 * Drives the blessing tab of the forge window through a whole client: role level, worn pieces,
 * their records and the stones in the bag are set first, the window is opened by a bus event, and
 * the widgets are then read by name. The opening chooses a tier and a cell from that state, so
 * most tests prepare everything before open() and assert the selection before they look at a cell.
 * Later record, bag and level changes check how the tab refreshes while it is showing. Taps are
 * judged by what leaves the tab, either a logged tips request or a blessing event on the bus.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ForgeTestSupport.h"
#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "PropsProtocol.pb.h"
#include "game/bag/model/BagManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/view/EquipBuildView.h"
#include "game/equip/view/tab/EquipBuildBlessingTab.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/props/PropsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using namespace forgetest;
namespace Sub = PropsConst::EquipSubType;
namespace F = ModuleOpenConst::FunctionId;

// Counts the widget itself and its whole subtree; the comparison yields 1 or 0 as the starting
// count. A count of 0 proves a name absent, which w() can't do because it reports a missing widget
// as a failure.
size_t countNamed(const engine::Widget& w, const std::string& name) {
    size_t n = w.getName() == name;
    for (const auto& c : w.getChildren()) {
        n += countNamed(*c, name);
    }
    return n;
}

// The red point is a child widget that is there or not, so its presence is tested and not its
// visibility.
bool badged(const engine::Widget& w) { return w.getChildByName(ThingTipIcon::kAreaName) != nullptr; }

// Records the ids sent as blessing requests. It keeps a reference to the bus and unsubscribes in
// its destructor, so it has to be declared after the client that owns the bus and be destroyed
// before it.
struct BlessEar : Lifetime {
    explicit BlessEar(GlobalEventSet& bus) : bus(bus) {
        bus.addEventListener<&BlessEar::on>(Event::EQUIP_BUILD_BLESSING, this);
    }
    ~BlessEar() { bus.removeEventListener<&BlessEar::on>(Event::EQUIP_BUILD_BLESSING, this); }
    void on(const int64_t& id) { sent.push_back(id); }
    GlobalEventSet& bus;
    std::vector<int64_t> sent;
};

// The client with the blessing function open; every piece of the tests has a blessing row.
struct Blessing : ::testing::Test {
    // The forge is built from the client, so the client has to be declared first; members are
    // destroyed in reverse order.
    ClientFixture t{options(), Start::Loaded};
    Forge forge{t};

    Blessing() { forge.open(F::EquipBuildBlessing); }
    // Wears the piece and then gives it a record. The flag is written for both values, so calling
    // it again for the same piece overwrites the earlier state.
    void piece(int zs, int pos, bool blessed = false) {
        forge.wear(zs, {pos});
        forge.record(zs, pos, [&](auto& m) { m.set_was_blessing(blessed ? 1 : 0); });
    }
    // Opens the window by the event, with tab type 3, and returns the page now showing. The result
    // is null when the window isn't open or another kind of page is showing, so callers assert it
    // before use.
    EquipBuildBlessingTab* open() {
        TabRequest r;
        r.tabType = 3;
        t.bus().dispatchEvent(Event::OPEN_EQUIP_BUILD_VIEW, std::optional<TabRequest>(r));
        auto* view = dynamic_cast<EquipBuildView*>(t.ui().getOpenedUI("EquipBuildView"));
        return view ? dynamic_cast<EquipBuildBlessingTab*>(view->getNowTabShowView()) : nullptr;
    }
    void close() { t.ui().close("EquipBuildView"); }
    // A missing widget fails the test with its name but returns the tab's root, so the test runs
    // on without a null reference. Checks that follow such a failure read the root and mean
    // nothing.
    engine::Widget& w(EquipBuildBlessingTab& tab, const std::string& name) {
        auto found = tab.getUI()->seekByName(name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : *tab.getUI();
    }
    engine::Widget& cellOf(EquipBuildBlessingTab& tab, int pos) {
        // The cells are numbered from 1 in this order of positions: Weapon2 is equipItem1 and
        // Ring, at index 8, is equipItem9. A position not in the list gives index 10 and so the
        // name equipItem11.
        static const std::vector<int> order{Sub::Weapon2, Sub::Weapon, Sub::Clothes, Sub::Glove, Sub::Arms,
                                            Sub::Belt,    Sub::Shoes,  Sub::Pendant, Sub::Ring,  Sub::Grail};
        const size_t i = size_t(std::find(order.begin(), order.end(), pos) - order.begin());
        return w(tab, "equipItem" + std::to_string(i + 1));
    }
    // The same order counted from 0, as selectEquipItem takes it: Belt gives 5. This list and the
    // one in cellOf must stay equal, or a test would select one cell and inspect another.
    static size_t indexOf(int pos) {
        const std::vector<int> order{Sub::Weapon2, Sub::Weapon, Sub::Clothes, Sub::Glove, Sub::Arms,
                                     Sub::Belt,    Sub::Shoes,  Sub::Pendant, Sub::Ring,  Sub::Grail};
        return size_t(std::find(order.begin(), order.end(), pos) - order.begin());
    }
    // The bag's first cell now holds this many blessing stones, as an update from the server.
    void stones(int64_t count) {
        // Id and position are fixed, so a second call names the same cell with a new count instead
        // of a further stack.
        BagBaseManager::Records records(1);
        records[0].set_id(5001);
        records[0].set_tid(kBlessStone);
        records[0].set_count(count);
        records[0].set_pos(5001);
        t.module<BagManager>().parseDataUpdateMsg(records, {}, PropsConst::BagType::BAG_TYPE_BAG);
    }
    // Returns the live log, not a copy. Tests clear it just before a tap, so that what they find
    // afterwards comes from that tap.
    std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
};

// The number of buttons is the role's level, at most 6, plus one for tier 0: level 0 gives 1,
// level 1 gives 2 and level 8 gives 7. With a single button there is nothing to choose and the
// list is hidden.
TEST_F(Blessing, TheTierListFollowsTheRolesRebirthLevelCappedAtSix) {
    struct Case {
        int64_t roleZs;
        size_t buttons;
        bool shown;
    };
    for (const Case& c : {Case{0, 1, false}, Case{1, 2, true}, Case{8, 7, true}}) {
        SCOPED_TRACE(c.roleZs);
        forge.setRoleZsLv(c.roleZs);
        EquipBuildBlessingTab* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getSuitBtnCount(), c.buttons);
        EXPECT_EQ(w(*tab, "svSuit").isVisible(), c.shown);
        const engine::WidgetParam* flag = w(*tab, "suitBtn0").getParam("scale_disabled");
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(*flag, engine::WidgetParam(int64_t(1)));
        // The window is closed so that the next case's level is met by a new showing of the tab.
        close();
    }
}

// Each case on a fresh client: worn sets only grow by loads.
TEST(BlessingChoice, TheTierAndCellChosenOnShowing) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> worn; // tier, position
        int64_t stones;
        int zs;
        int pos;
        bool getEquip;
    };
    // The role's level is 3 throughout. With nothing worn the stone has no piece to go to, and the
    // choice falls on tier 3. Without stones, shoes at tier 1 win over the belt at tier 2. In the
    // last case either piece could take the single stone, and the lower tier is expected.
    const std::vector<Case> cases{
        {"nothing worn: the highest tier and the first cell", {}, 1, 3, Sub::Weapon2, true},
        {"no red point: the lowest worn tier and its first piece",
         {{2, Sub::Belt}, {1, Sub::Shoes}},
         0,
         1,
         Sub::Shoes,
         false},
        {"the one red point", {{1, Sub::Clothes}, {2, Sub::Ring}}, 1, 1, Sub::Clothes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientFixture t{options(), Start::Loaded};
        Forge forge{t};
        forge.open(F::EquipBuildBlessing);
        forge.setRoleZsLv(3);
        for (auto [zs, pos] : c.worn) {
            // A piece needs both steps: wearing alone leaves it without the record that the
            // blessing state is read from.
            forge.wear(zs, {pos});
            forge.record(zs, pos);
        }
        forge.bag({{kBlessStone, c.stones}});
        TabRequest r;
        r.tabType = 3;
        t.bus().dispatchEvent(Event::OPEN_EQUIP_BUILD_VIEW, std::optional<TabRequest>(r));
        auto* view = dynamic_cast<EquipBuildView*>(t.ui().getOpenedUI("EquipBuildView"));
        ASSERT_NE(view, nullptr);
        auto* tab = dynamic_cast<EquipBuildBlessingTab*>(view->getNowTabShowView());
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getNowSelectZsLv(), c.zs);
        EXPECT_EQ(tab->getNowSelectPos(), c.pos);
        // The area for getting equipment belongs to a selected cell with no piece in it, which is
        // just the first case here.
        EXPECT_EQ(tab->getUI()->seekByName("getEquipArea")->isVisible(), c.getEquip);
    }
}

// Tier 1 is the lowest worn tier and Weapon2 the first cell, yet both weapons are already blessed,
// so the red point has to outrank those defaults. The badge checks come in pairs, so a tab that
// marked every button or cell would fail.
TEST_F(Blessing, ARedPointOnlyOnATier2RingSelectsBoth) {
    forge.setRoleZsLv(3);
    piece(1, Sub::Weapon2, true);
    piece(2, Sub::Weapon2, true);
    piece(2, Sub::Ring);
    forge.bag({{kBlessStone, 1}});
    EquipBuildBlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getNowSelectZsLv(), 2);
    EXPECT_EQ(tab->getNowSelectPos(), Sub::Ring);
    EXPECT_TRUE(badged(w(*tab, "suitBtn2")));
    EXPECT_FALSE(badged(w(*tab, "suitBtn1")));
    EXPECT_TRUE(badged(cellOf(*tab, Sub::Ring)));
    EXPECT_FALSE(badged(cellOf(*tab, Sub::Weapon2)));
}

TEST_F(Blessing, TheStateLineAndTheAreasOfAPiece) {
    struct Case {
        const char* what;
        bool blessed;
        int64_t text;
        const char* colour;
        bool material;
        bool blessedArea;
        // How many eff7603 widgets lie under the attribute area; a blessed piece has 2, the number
        // of attributes in its row.
        size_t glows;
    };
    const std::vector<Case> cases{
        {"not blessed", false, 60079, "#858585", true, false, 0},
        {"blessed", true, 60078, "#f1d593", false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second pass records the same weapon again with the flag set, so the two cases must
        // stay in the order from not blessed to blessed.
        piece(0, Sub::Weapon2, c.blessed);
        EquipBuildBlessingTab* tab = open();
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->getNowSelectPos(), Sub::Weapon2);
        auto& state = *cellOf(*tab, Sub::Weapon2).seek<engine::Label>("labState");
        EXPECT_EQ(state.getText(), LanguageUtil::getLanguage(c.text));
        EXPECT_EQ(state.getTextColor(), Color::convertToColor(c.colour));
        EXPECT_EQ(w(*tab, "materialArea").isVisible(), c.material);
        EXPECT_EQ(w(*tab, "blessedArea").isVisible(), c.blessedArea);
        EXPECT_FALSE(w(*tab, "getEquipArea").isVisible());
        EXPECT_TRUE(w(*tab, "att2").isVisible()) << "the two attributes of the row";
        EXPECT_EQ(countNamed(w(*tab, "attArea"), "eff7603"), c.glows);
        close();
    }
    // An empty cell of the same tier.
    EquipBuildBlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // The third state has its own text: 60077 for an empty cell, beside 60078 for blessed and
    // 60079 for not blessed. It shares its colour with the not blessed state.
    auto& empty = *cellOf(*tab, Sub::Grail).seek<engine::Label>("labState");
    EXPECT_EQ(empty.getText(), LanguageUtil::getLanguage(60077));
    EXPECT_EQ(empty.getTextColor(), Color::convertToColor("#858585"));
}

// One button has two outcomes. With 0 of 1 stones the tap opens the tips of the stone and sends
// nothing; with 1 of 1 it sends the selected piece's id and opens no tips.
TEST_F(Blessing, AShortMaterialOpensItsTipsAndAFullOneSendsTheSelectedId) {
    piece(0, Sub::Weapon2);
    BlessEar ear(t.bus());
    EquipBuildBlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // The text is the count owned, coloured by whether it is enough, followed by the count needed,
    // which stays outside the colour markup.
    const std::string line = w(*tab, "material1").seek<engine::RichLabel>("rlblNum")->getText();
    EXPECT_EQ(line, HtmlUtil::color("0", "#ff3333") + "/1");
    EXPECT_EQ(countNamed(*tab->getUI(), "material2"), 0u) << "one material, one cell";
    tips().clear();
    t.tap(w(*tab, "btnBlessing"));
    // Asserted and not just expected, because the next lines read the first element.
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ(tips()[0].type, TipsConst::TipsType::NormalProps);
    EXPECT_EQ(std::get<TipsConst::NormalPropsData>(tips()[0].data).tid, kBlessStone);
    EXPECT_EQ(std::get<TipsConst::NormalPropsData>(tips()[0].data).needNum, 1);
    EXPECT_TRUE(ear.sent.empty());

    // The window stays open here, so the line has to follow the bag update by itself.
    stones(1);
    EXPECT_EQ(w(*tab, "material1").seek<engine::RichLabel>("rlblNum")->getText(),
              HtmlUtil::color("1", "#74fd54") + "/1");
    tips().clear();
    t.tap(w(*tab, "btnBlessing"));
    EXPECT_TRUE(tips().empty());
    // The whole list is compared, so a second send or an id left from the first tap would fail.
    EXPECT_EQ(ear.sent, std::vector<int64_t>{Forge::pieceId(0, Sub::Weapon2)});
}

TEST_F(Blessing, TheGetEquipmentButtonAsksForTheRoutesOfTheTierAndPosition) {
    forge.setRoleZsLv(3);
    EquipBuildBlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // The route id asked for below depends on the tier as well as the position, so the starting
    // tier is pinned first.
    ASSERT_EQ(tab->getNowSelectZsLv(), 3);
    tab->selectEquipItem(indexOf(Sub::Belt));
    tips().clear();
    t.tap(w(*tab, "btnGetEquip"));
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0].type, TipsConst::TipsType::Access);
    EXPECT_EQ(std::get<TipsConst::AccessData>(tips()[0].data).accessId, 1307);
}

TEST_F(Blessing, SuccessPlaysOnlyForTheSelectedPiece) {
    piece(0, Sub::Weapon2);
    piece(0, Sub::Ring);
    EquipBuildBlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getNowSelectPos(), Sub::Weapon2);
    struct Case {
        int64_t id;
        size_t effects;
        size_t sounds;
    };
    // The ring's event comes first because effects are counted in full: an effect already started
    // for the weapon could otherwise be counted in the ring's case.
    for (const Case& c : {Case{Forge::pieceId(0, Sub::Ring), 0, 0}, Case{Forge::pieceId(0, Sub::Weapon2), 1, 1}}) {
        SCOPED_TRACE(c.id);
        // The sounds form a growing log, so each case compares its length before and after the
        // event.
        const size_t before = t.soundsPlayed().size();
        t.bus().dispatchEvent(Event::EQUIP_BUILD_BLESSING_SUCCESS, c.id);
        EXPECT_EQ(countNamed(w(*tab, "targetArea"), "eff7601"), c.effects);
        const auto played = t.soundsPlayed();
        EXPECT_EQ(played.size() - before, c.sounds);
        if (c.sounds) {
            EXPECT_NE(played.back().find("dz_zhufu"), std::string::npos);
        }
    }
}

TEST_F(Blessing, RecordsOfOthersOrOtherSourcesChangeNothing) {
    // Worn without a record, the piece shows no materials; this is the state that the two foreign
    // records must leave alone.
    forge.wear(0, {Sub::Weapon2});
    EquipBuildBlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // This reference is held across the updates, so the tab has to refresh the label in place
    // rather than rebuild the cell.
    auto& state = *cellOf(*tab, Sub::Weapon2).seek<engine::Label>("labState");
    const std::string before = state.getText();
    EXPECT_FALSE(w(*tab, "materialArea").isVisible());
    forge.record(0, Sub::Weapon2, [](auto& m) { m.set_player_id(kRole + 1); });
    forge.record(0, Sub::Weapon2, [](auto& m) { m.set_source(PropsConst::SourceType::Figure + 1); });
    EXPECT_EQ(state.getText(), before);
    EXPECT_FALSE(w(*tab, "materialArea").isVisible());
    // The same call without a changed field is accepted, which shows that the two before it were
    // refused for their player and their source.
    forge.record(0, Sub::Weapon2);
    EXPECT_EQ(state.getText(), LanguageUtil::getLanguage(60079));
    EXPECT_TRUE(w(*tab, "materialArea").isVisible());
}

TEST_F(Blessing, ReselectingTheTierKeepsTheCellAndAnotherTierChoosesAnew) {
    forge.setRoleZsLv(2);
    piece(1, Sub::Weapon2);
    piece(1, Sub::Ring);
    piece(2, Sub::Belt);
    EquipBuildBlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getNowSelectZsLv(), 1);
    // Ring is not what a fresh choice would give at tier 1, where Weapon2 comes first; so if it is
    // still selected after the tap on suitBtn1, the cell was kept.
    tab->selectEquipItem(indexOf(Sub::Ring));
    t.tap(w(*tab, "suitBtn1"));
    EXPECT_EQ(tab->getNowSelectPos(), Sub::Ring);
    t.tap(w(*tab, "suitBtn2"));
    EXPECT_EQ(tab->getNowSelectZsLv(), 2);
    EXPECT_EQ(tab->getNowSelectPos(), Sub::Belt);
}

// The forge window opened again is the cached one: its tier buttons still switch the tier.
TEST_F(Blessing, TheTierButtonsSwitchAtEveryOpening) {
    forge.setRoleZsLv(2);
    piece(1, Sub::Ring);
    piece(2, Sub::Belt);
    // The page of the first opening, compared by address with the later ones; a rebuilt page would
    // leave the reuse of its buttons untested.
    EquipBuildBlessingTab* first = nullptr;
    for (int opening : {1, 2, 3}) {
        SCOPED_TRACE(opening);
        EquipBuildBlessingTab* tab = open();
        ASSERT_NE(tab, nullptr);
        if (opening == 1) {
            first = tab;
        } else {
            ASSERT_EQ(tab, first) << "the cached page";
        }
        ASSERT_EQ(tab->getNowSelectZsLv(), 1);
        // Both directions are tapped, since one tap on the tier already selected would pass even
        // if the buttons did nothing.
        t.tap(w(*tab, "suitBtn2"));
        EXPECT_EQ(tab->getNowSelectZsLv(), 2);
        EXPECT_EQ(tab->getNowSelectPos(), Sub::Belt);
        t.tap(w(*tab, "suitBtn1"));
        EXPECT_EQ(tab->getNowSelectZsLv(), 1);
        EXPECT_EQ(tab->getNowSelectPos(), Sub::Ring);
        close();
        t.advance(1.0);
    }
}

TEST_F(Blessing, ARebirthRiseAddsButtonsWhoseRedPointsComeAtTheNextSweep) {
    forge.setRoleZsLv(1);
    piece(2, Sub::Belt);
    // The stone is in the bag before the level rises, so the badge missing from the new button is
    // a matter of timing and not of a short material.
    forge.bag({{kBlessStone, 1}});
    EquipBuildBlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getSuitBtnCount(), 2u);
    forge.setRoleZsLv(3);
    EXPECT_EQ(tab->getSuitBtnCount(), 4u);
    EXPECT_FALSE(badged(w(*tab, "suitBtn2")));
    // Any bag update would do for the sweep; the count goes from 1 to 2 while one stone was
    // already enough.
    stones(2);
    EXPECT_TRUE(badged(w(*tab, "suitBtn2")));
}

TEST_F(Blessing, OpeningAndClosingLeavesNothingBehind) {
    forge.setRoleZsLv(2);
    piece(1, Sub::Weapon2, true);
    t.advance(1.0);
    ASSERT_NE(open(), nullptr);
    close();
    // Counted after a first opening, because the cached window stays alive once built and would
    // otherwise show up as a difference.
    const LiveCounts before = t.liveCounts();
    ASSERT_NE(open(), nullptr);
    close();
    t.advance(1.0);
    EXPECT_EQ(t.liveCounts(), before);
}

// Only the weapon has a blessing row here: a ring worn and recorded has nothing to ask for.
TEST(BlessingRows, APieceWithoutARowShowsNeitherMaterialsNorTheBlessedArea) {
    // This text replaces the whole table with one row for position 2 at tier 0, costing one stone,
    // so the ring's lookup finds nothing.
    const std::string wish =
        "local equip_wish = {\n    [10020] = { pos = 2, zhuansheng = 0, attr = { { type = 103, val = 1 } }, "
        "consume = { { consume_item = 1035003, consume_num = 1 } } },\n}\nreturn equip_wish\n";
    ClientFixture t{options({{"config/equip_wish.tbl", wish}}), Start::Loaded};
    Forge forge{t};
    forge.open(F::EquipBuildBlessing);
    forge.wear(0, {Sub::Ring});
    forge.record(0, Sub::Ring);
    // With a stone in the bag, the hidden material area can't be put down to a shortage.
    forge.bag({{kBlessStone, 1}});
    BlessEar ear(t.bus());
    TabRequest r;
    r.tabType = 3;
    t.bus().dispatchEvent(Event::OPEN_EQUIP_BUILD_VIEW, std::optional<TabRequest>(r));
    auto* view = dynamic_cast<EquipBuildView*>(t.ui().getOpenedUI("EquipBuildView"));
    ASSERT_NE(view, nullptr);
    auto* tab = dynamic_cast<EquipBuildBlessingTab*>(view->getNowTabShowView());
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getNowSelectPos(), Sub::Ring);
    EXPECT_FALSE(tab->getUI()->seekByName("materialArea")->isVisible());
    EXPECT_FALSE(tab->getUI()->seekByName("blessedArea")->isVisible());
    // The attribute line must not exist at all, which is stricter than being hidden.
    EXPECT_EQ(countNamed(*tab->getUI(), "att1"), 0u);
    EXPECT_TRUE(ear.sent.empty());
}

} // namespace
