/*
 * Exercises the gem inlay tab inside a client fixture whose config tables are written as text by
 * the test itself. The GemTab fixture loads a client with those tables and opens the two modules,
 * then its helpers feed in worn pieces, hole records and bag counts and look widgets up by name.
 * Cases tap widgets or call the tab's selectors, and check the tab's state, the widget tree,
 * recorded bus events and requested tips. Requests are observed as bus events, and the case plays
 * the server's answer by dispatching a success event or delivering a new record. Data that should
 * steer the opening choice has to be in place before the tab opens.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ForgeTestSupport.h"
#include "core/ui/UI.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/ThingTipIcon.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/view/tab/EquipGemInlayTab.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "PropsProtocol.pb.h"
#include "game/bag/model/BagManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/stone/view/StoneView.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/role/model/RoleManager.h"
#include "support/BusRecorder.h"

namespace {

using namespace forgetest;
namespace Sub = PropsConst::EquipSubType;
namespace F = ModuleOpenConst::FunctionId;
using Holes = std::map<int, int64_t>;

// Gems of levels 1 to 10 of types 1 and 3 (armour and the pendant), 2 (weapons, arms, ring,
// grail) and the sacred 11. Recipes: level 4 of type 1 from two of level 3 and five evolution
// stones; level 2 of type 2 from one of level 1 and three blessing stones. The tier-1 clothes
// have one suit step of two gems of level 4.
FixtureOptions gemTabOptions() {
    // The table is left without its closing brace and return here; both are added where the file
    // map is built below, after the loops have written their rows.
    std::string gems = "local equip_stone_cfg = {\n";
    for (int level = 1; level <= 10; ++level) {
        for (int type : {1, 2, 3, 11}) {
            // Type 11 falls into the same branch as 1 and 3, so it has their positions, and
            // sacredweapon_type = 1 is what sets it apart. That lets a case show a sacred gem
            // being kept out of the list for a reason other than its position.
            const std::string pos = type == 2 ? "{2, 3, 6, 10, 11}" : "{4, 5, 7, 8, 9}";
            gems += "    [" + std::to_string(gemTid(level, type)) +
                    "] = { sacredweapon_type = " + (type == 11 ? "1" : "0") +
                    ", attr_list = { { type = 102, val = " + std::to_string(level * 10) + " } }, pos = " + pos +
                    ", shield_pos = {}, armor_pos = {}, level = " + std::to_string(level) +
                    ", type = " + std::to_string(type) + " },\n";
        }
    }
    // Recipes are keyed by the gem they produce, so the upgrade of an inlaid gem is found under
    // the next level's tid. With just these two rows, a level 4 gem of type 2 has no way up, which
    // the go-mix cases rely on.
    const std::string recipes =
        "local compose_item_cfg = {\n    [" + std::to_string(gemTid(4, 1)) +
        "] = { consume = { { tid = " + std::to_string(gemTid(3, 1)) +
        ", number = 2 }, { tid = " + std::to_string(kEvolutionStone) + ", number = 5 } } },\n    [" +
        std::to_string(gemTid(2, 2)) + "] = { consume = { { tid = " + std::to_string(gemTid(1, 2)) +
        ", number = 1 }, { tid = " + std::to_string(kBlessStone) + ", number = 3 } } },\n}\nreturn compose_item_cfg\n";
    // The step asks for stone_num = 2 gems of stone_level = 4. The suit case below shows that a
    // higher level also counts towards it, and that gems of types 1 and 3 may be mixed.
    const std::string suits =
        "local equip_stone_suit_cfg = {\n    [11004] = { zhuansheng = 1, pos = 4, "
        "stone_suit_list = { { stone_level = 4, stone_num = 2, attr_list = { { type = 103, "
        "val = 30 } } } } },\n}\nreturn equip_stone_suit_cfg\n";
    // One guide with six steps, keyed by the Stone guide type. The guide cases move through steps
    // 3 to 5 of it.
    std::string guide = "return {\n    [" + std::to_string(GuideConst::GuideType::Stone) +
                        "] = { id = 0, open_mode = 2, guide_step = { ";
    for (int s = 1; s <= 6; ++s) {
        guide += "{ taskword = " + std::to_string(s) + ", open_module = 0, item_id = {} }, ";
    }
    guide += "} },\n}\n";
    // The gem table and its return line are closed here, while recipes, suits and guide are
    // already complete.
    return options({{"config/equip_stone_cfg.tbl", gems + "}\nreturn equip_stone_cfg\n"},
                    {"config/compose_item_cfg.tbl", recipes},
                    {"config/equip_stone_suit_cfg.tbl", suits},
                    {"config/guide.tbl", guide}});
}

// A badge is recognised by the presence of the tip icon's named child, not by whether that child
// is visible.
bool equipGemInlayTabTestBadged(const engine::Widget& w) { return w.getChildByName(ThingTipIcon::kAreaName) != nullptr; }

// Member order matters: forge is built on t, so t has to be declared first, which also makes it
// the last of the two to be destroyed.
struct GemTab : ::testing::Test {
    ClientFixture t{gemTabOptions(), Start::Loaded};
    Forge forge{t};

    GemTab() {
        forge.open(F::Stone);
        forge.open(F::EquipGemInlay);
    }
    // Wears one piece and delivers its record. The map goes from hole number, starting at 1, to
    // gem tid; a hole left out of it gets no gem entry and so counts as empty. Called while the
    // tab is open, it plays the part of a fresh record from the server.
    void piece(int zs, int pos, const Holes& holes = {}) {
        forge.wear(zs, {pos});
        forge.record(zs, pos, [&](auto& m) {
            for (const auto& [hole, tid] : holes) {
                auto* g = m.add_gems();
                g->set_hole(hole);
                g->set_tid(tid);
            }
        });
    }
    // Opens the window through the link helper and returns the tab now showing, or null if the
    // window is not up or shows another tab. Cases therefore assert on the result before using it.
    EquipGemInlayTab* open() {
        t.module<OpenLinkUtil>().open(F::EquipGemInlay);
        auto* view = dynamic_cast<StoneView*>(t.ui().getOpenedUI("StoneView"));
        return view ? dynamic_cast<EquipGemInlayTab*>(view->getNowTabShowView()) : nullptr;
    }
    void close() { t.ui().close("StoneView"); }
    // A missing widget is reported with EXPECT because gtest's fatal ASSERT macros need a function
    // returning void. The tab's root is returned in its place, so the case can run on without
    // dereferencing null.
    engine::Widget& w(EquipGemInlayTab& tab, const std::string& name) {
        auto found = tab.getUI()->seekByName(name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : *tab.getUI();
    }
    // Searches below gemItem1 or gemItem2 rather than from the root, since both holes have parts
    // of the same name, such as imgAdd. The index starts at 1, unlike the gem list's cells, which
    // start at 0.
    engine::Widget& hole(EquipGemInlayTab& tab, int i, const std::string& part) {
        auto found = w(tab, "gemItem" + std::to_string(i)).seekByName(part);
        EXPECT_NE(found, nullptr) << part;
        return found ? *found : *tab.getUI();
    }
    std::shared_ptr<engine::Widget> gemCell(EquipGemInlayTab& tab, size_t i) {
        return tab.getUI()->seek<engine::GridView>("gvGem")->getCell(i);
    }
    // Keeps the tab's own order, so a comparison with an expected vector checks the sorting as
    // well as the contents.
    std::vector<int64_t> shownTids(EquipGemInlayTab& tab) {
        std::vector<int64_t> out;
        for (const auto& gem : tab.getShowGemDataList()) {
            out.push_back(gem->getTid());
        }
        return out;
    }
    // An update from the server: the bag's cell of that id now holds the count.
    void bagUpdate(int64_t id, int64_t tid, int64_t count) {
        BagBaseManager::Records records(1);
        records[0].set_id(id);
        records[0].set_tid(tid);
        records[0].set_count(count);
        records[0].set_pos(int(id));
        t.module<BagManager>().parseDataUpdateMsg(records, {}, PropsConst::BagType::BAG_TYPE_BAG);
    }
    // Gives the log itself, not a copy. Clearing it before a tap makes the later size and index
    // checks count from that tap.
    std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
};

// Each case on a fresh client: worn sets only grow by loads.
TEST(GemTabChoice, TheTierAndPositionChosenOnOpening) {
    struct Case {
        const char* what;
        int64_t roleZs;
        std::vector<std::pair<int, int>> worn; // tier, position; every piece recorded, holes empty
        int64_t gems;                          // fitting gems of type 1 in the bag
        int zs;
        int pos;
        bool tierArea;
    };
    // Without a red point the role's own tier is taken with Weapon2, even when another piece is
    // the one worn, as in the first and third rows. With red points the lowest tier that has one
    // wins: the role is at tier 3, tiers 1 and 2 both qualify, and tier 1 is chosen along with the
    // position that carries the point.
    const std::vector<Case> cases{
        {"tier 0: no tier area", 0, {{0, Sub::Clothes}}, 0, 0, Sub::Weapon2, false},
        {"red points on tiers 1 and 2 of a tier-3 player: tier 1",
         3,
         {{1, Sub::Clothes}, {2, Sub::Belt}},
         1,
         1,
         Sub::Clothes,
         true},
        {"no red point: the own tier and Weapon2, worn or not", 2, {{2, Sub::Clothes}}, 0, 2, Sub::Weapon2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientFixture t{gemTabOptions(), Start::Loaded};
        Forge forge{t};
        forge.open(F::Stone);
        forge.open(F::EquipGemInlay);
        forge.setRoleZsLv(c.roleZs);
        for (auto [zs, pos] : c.worn) {
            forge.wear(zs, {pos});
            forge.record(zs, pos);
        }
        // A count of 0 makes the row one without a fitting gem, and so without a red point.
        forge.bag({{gemTid(1, 1), c.gems}});
        t.module<OpenLinkUtil>().open(F::EquipGemInlay);
        auto* view = dynamic_cast<StoneView*>(t.ui().getOpenedUI("StoneView"));
        ASSERT_NE(view, nullptr);
        auto* tab = dynamic_cast<EquipGemInlayTab*>(view->getNowTabShowView());
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getNowSelectZsLv(), c.zs);
        EXPECT_EQ(tab->getNowSelectEquipType(), c.pos);
        // Tiers start at 0, so a role at tier 3 gets the four buttons 0 to 3. At tier 0 there is a
        // single button, and the scroll area holding it is hidden.
        EXPECT_EQ(tab->getZsBtnCount(), size_t(c.roleZs + 1));
        EXPECT_EQ(tab->getUI()->seekByName("svZs")->isVisible(), c.tierArea);
        EXPECT_FALSE(tab->getIsShowGemList()) << "no hole is selected on opening";
    }
}

// The rise happens while the tab is open: two buttons become four and the belt of tier 1 stays
// chosen. Tapping a tier button is different, as it sends the position back to Weapon2 even though
// nothing is worn on tier 3.
TEST_F(GemTab, ARebirthRiseAddsTierButtonsAndKeepsTheChoice) {
    forge.setRoleZsLv(1);
    piece(1, Sub::Belt);
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getZsBtnCount(), 2u);
    EXPECT_EQ(tab->getEquipItemList().count(Sub::Ring), 0u) << "below the list's end: no cell yet";
    // The tab holds its cells weakly, because the list gives them up when they scroll out. Locking
    // keeps this one alive through the tap and the check after it.
    auto cell = tab->getEquipItemList().at(Sub::Belt).lock();
    ASSERT_NE(cell, nullptr);
    t.tap(*cell);
    ASSERT_EQ(tab->getNowSelectEquipType(), Sub::Belt);
    EXPECT_TRUE(cell->seekByName("imgSelect")->isVisible());
    forge.setRoleZsLv(3);
    EXPECT_EQ(tab->getZsBtnCount(), 4u);
    EXPECT_TRUE(w(*tab, "zsBtn3").isVisible());
    EXPECT_FALSE(w(*tab, "zsBtn3").seekByName("imgLine")->isVisible()) << "no line below the last";
    EXPECT_TRUE(w(*tab, "zsBtn2").seekByName("imgLine")->isVisible());
    EXPECT_EQ(tab->getNowSelectZsLv(), 1);
    EXPECT_EQ(tab->getNowSelectEquipType(), Sub::Belt);
    t.tap(w(*tab, "zsBtn3"));
    EXPECT_EQ(tab->getNowSelectZsLv(), 3);
    EXPECT_EQ(tab->getNowSelectEquipType(), Sub::Weapon2);
}

// The tier buttons are bound once, as they are built: reopened from the cache, each still holds
// one press, and a tap selects its tier.
TEST_F(GemTab, EachTierButtonHoldsOnePressAtEveryOpening) {
    forge.setRoleZsLv(3);
    piece(1, Sub::Belt);
    piece(3, Sub::Weapon2);
    // Remembers the tab of the first opening, so the later ones can be compared by address.
    EquipGemInlayTab* first = nullptr;
    for (int opening = 1; opening <= 3; ++opening) {
        EquipGemInlayTab* tab = open();
        ASSERT_NE(tab, nullptr);
        t.advance(1.0);
        if (!first) {
            first = tab;
        }
        EXPECT_EQ(tab, first) << "the cached tab";
        ASSERT_EQ(tab->getZsBtnCount(), 4u);
        for (int zs = 0; zs <= 3; ++zs) {
            EXPECT_EQ(w(*tab, "zsBtn" + std::to_string(zs)).handlerCount(engine::WidgetEvents::Clicked), 1u)
                << "opening " << opening << " tier " << zs;
        }
        // Two taps in a row never name the same tier, so a tap without effect would leave the
        // previous tier selected and fail the check.
        for (int zs : {1, 3, 0}) {
            t.tap(w(*tab, "zsBtn" + std::to_string(zs)));
            EXPECT_EQ(tab->getNowSelectZsLv(), zs) << "opening " << opening;
        }
        close();
        t.advance(1.0);
    }
}

// Both pieces carry one gem, so each cell needs two item cells, one for the piece and one for the
// gem. The total in use stays equal across the scroll just when the weapon's two are returned as
// the grail's two are taken; a missed return would leave it two higher.
TEST_F(GemTab, ScrolledOutCellsGiveBackTheirItemCells) {
    piece(0, Sub::Weapon2, {{1, gemTid(1, 2)}});
    piece(0, Sub::Grail, {{1, gemTid(1, 2)}});
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    auto& list = *tab->getUI()->seek<engine::GridView>("gvEquip");
    const size_t inUse = PropsGrid::getList(t.ctx()).inUse.size();
    ASSERT_EQ(tab->getEquipItemList().count(Sub::Grail), 0u);
    list.jumpToBottom();
    EXPECT_EQ(tab->getEquipItemList().count(Sub::Weapon2), 0u);
    auto grail = tab->getEquipItemList().at(Sub::Grail).lock();
    ASSERT_NE(grail, nullptr);
    EXPECT_NE(PropsGrid::findItem(*grail->seekByName("itemCon")), nullptr);
    EXPECT_NE(PropsGrid::findItem(*grail->seekByName("gemCon1")), nullptr);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), inUse) << "the weapon's two cells went back, the grail's came";
}

// Its animated scrolls run at 200 units a 1/60 s frame.
TEST_F(GemTab, TheEquipmentListHasItsScrollSpeed) {
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getUI()->seek<engine::GridView>("gvEquip")->getAutoScrollSpeed(), 200);
}

// A tier 0 piece has one hole and a tier 1 piece has two, which decides both the panel's layout
// and the gem icons in the list cell.
TEST_F(GemTab, OneHoleHidesTheSecondInThePanelAndTheCells) {
    forge.setRoleZsLv(1);
    piece(0, Sub::Weapon2);
    piece(1, Sub::Weapon2);
    struct Case {
        int zs;
        bool second;
    };
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // Read while the tab is still on its opening choice, tier 1 with two holes, so these are the
    // positions of the full layout. With one hole the first item moves midway: at 100 and 300, for
    // instance, it would stand at 200.
    const double left = w(*tab, "gemItem1").getPosition().x;
    const double right = w(*tab, "gemItem2").getPosition().x;
    // The one-hole tier comes first so that the second pass also checks the first item's return to
    // its original place.
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.zs);
        tab->selectZsLv(c.zs);
        ASSERT_EQ(tab->getNowSelectEquipType(), Sub::Weapon2);
        EXPECT_TRUE(w(*tab, "equipArea").isVisible());
        // The middle icon is the own worn piece.
        const PropsGrid* mid = PropsGrid::findItem(w(*tab, "midItemCon"));
        ASSERT_NE(mid, nullptr);
        EXPECT_EQ(mid->getEquipPlayerId(), t.module<RoleManager>().getRoleBaseVo().getID());
        EXPECT_EQ(mid->getEquipSourceType(), PropsConst::SourceType::Figure);
        EXPECT_EQ(w(*tab, "gemItem2").isVisible(), c.second);
        EXPECT_DOUBLE_EQ(w(*tab, "gemItem1").getPosition().x, c.second ? left : (left + right) / 2);
        auto cell = tab->getEquipItemList().at(Sub::Weapon2).lock();
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->seekByName("gemCon1")->isVisible());
        EXPECT_EQ(cell->seekByName("gemCon2")->isVisible(), c.second);
    }
}

// The bag holds another gem of the same tid as the one in the hole. It is still listed, but
// tapping it would change nothing, so neither an event nor a sound is expected.
TEST_F(GemTab, TappingTheHoleGemSendsNothingAndAnyOtherGemInlays) {
    forge.setRoleZsLv(1);
    piece(1, Sub::Weapon2);
    piece(1, Sub::Clothes, {{1, gemTid(3, 1)}});
    forge.bag({{gemTid(3, 1), 1}, {gemTid(2, 1), 1}, {gemTid(1, 11), 1}});
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    tab->selectEquip(Sub::Clothes);
    t.tap(hole(*tab, 1, "imgAdd"));
    ASSERT_EQ(tab->getNowSelectGemIndex(), 1);
    EXPECT_TRUE(tab->getIsShowGemList());
    EXPECT_EQ(shownTids(*tab), (std::vector<int64_t>{gemTid(3, 1), gemTid(2, 1)}))
        << "highest level first, no sacred gem on an ordinary piece";
    BusRecorder rec(t.bus(), Event::EQUIP_GEM_INLAY);
    struct Case {
        size_t cell;
        std::vector<std::string> sent;
    };
    const std::string id = std::to_string(Forge::pieceId(1, Sub::Clothes));
    // Cell 0 is the level 3 gem that matches the hole, cell 1 the level 2 gem. The recorded line
    // carries the piece's id, the hole number and the gem's tid.
    for (const Case& c : {Case{0, {}}, Case{1, {"EQUIP_GEM_INLAY " + id + " 1 " + std::to_string(gemTid(2, 1))}}}) {
        SCOPED_TRACE(c.cell);
        rec.clear();
        const size_t sounds = t.soundsPlayed().size();
        auto cell = gemCell(*tab, c.cell);
        ASSERT_NE(cell, nullptr);
        t.tap(*cell);
        EXPECT_EQ(rec.lines, c.sent);
        // The count of new sounds equals the count of events: 0 for the matching gem, 1 for the
        // other.
        EXPECT_EQ(t.soundsPlayed().size() - sounds, c.sent.size());
        EXPECT_EQ(tab->getNowSelectGemIndex(), 1) << "the hole stays selected";
    }
}

TEST_F(GemTab, AfterAnInlayIntoHoleOneTheEmptyHoleTwoIsSelectedOnceTheRecordShowsIt) {
    forge.setRoleZsLv(1);
    piece(1, Sub::Weapon2);
    forge.bag({{gemTid(2, 2), 2}});
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    t.tap(hole(*tab, 1, "imgAdd"));
    ASSERT_EQ(tab->getNowSelectGemIndex(), 1);
    // The argument is the hole number. The event alone starts the effect on that hole; moving the
    // selection on waits for the record, since until then the tab's data still has hole 1 empty.
    t.bus().dispatchEvent(Event::EQUIP_GEM_INLAY_SUCCESS, 1);
    EXPECT_NE(hole(*tab, 1, "eff7001").getName(), "") << "the inlay effect on the hole";
    EXPECT_EQ(tab->getNowSelectGemIndex(), 1) << "the record still shows hole 1 empty";
    piece(1, Sub::Weapon2, {{1, gemTid(2, 2)}});
    EXPECT_EQ(tab->getNowSelectGemIndex(), 2);
    EXPECT_TRUE(hole(*tab, 1, "btnUnload").isVisible());
}

// Levels 4 and 5 give two gems of level 4 or above, which meets the step. Levels 4 and 3 give one
// of the two needed, and so does a single level 4 gem beside an empty hole.
TEST_F(GemTab, ASuitStepIsActiveWithEnoughGemsOfItsLevelInBothHoles) {
    forge.setRoleZsLv(1);
    struct Case {
        const char* what;
        Holes holes;
        bool active;
    };
    const std::vector<Case> cases{
        {"levels 4 and 5", {{1, gemTid(4, 1)}, {2, gemTid(5, 3)}}, true},
        {"levels 4 and 3", {{1, gemTid(4, 1)}, {2, gemTid(3, 3)}}, false},
        {"hole 2 empty", {{1, gemTid(4, 1)}}, false},
    };
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        piece(1, Sub::Clothes, c.holes);
        tab->selectEquip(Sub::Clothes);
        ASSERT_TRUE(w(*tab, "suitArea").isVisible());
        auto line = w(*tab, "suit1").seek<engine::RichLabel>("rlblSuit");
        ASSERT_NE(line, nullptr);
        const std::string text = line->getText();
        // An active line contains the green colour and lacks the "2 of level 4" condition text; an
        // inactive one is the reverse. Both comparisons are therefore made against the same flag.
        EXPECT_EQ(text.find("#74fd55") != std::string::npos, c.active) << text;
        EXPECT_EQ(text.find(LanguageUtil::getLanguage(60095, 2, 4)) == std::string::npos, c.active) << text;
        // Leaves the clothes, so the next row selects them anew after its record has arrived.
        tab->selectEquip(Sub::Weapon2);
    }
}

TEST_F(GemTab, TheUpgradeRecipeShowsItsMaterialsLessTheHoleGemItself) {
    forge.setRoleZsLv(1);
    struct Case {
        const char* what;
        int pos;
        int64_t inlaid;
        std::vector<std::pair<int64_t, int64_t>> bag;
        std::vector<std::pair<int64_t, int64_t>> cells; // tid, need
        bool goMix;
    };
    // The gem in the hole counts as one unit of its own recipe. Level 4 of type 1 takes two of
    // level 3, so 2 - 1 = 1 is still needed, plus five stones. Level 2 of type 2 takes one of
    // level 1, so 1 - 1 = 0 remains and that material gets no cell, leaving the three blessing
    // stones.
    const std::vector<Case> cases{
        {"two of the gem and five stones",
         Sub::Clothes,
         gemTid(3, 1),
         {},
         {{gemTid(3, 1), 1}, {kEvolutionStone, 5}},
         false},
        {"one of the gem: no cell for it", Sub::Weapon2, gemTid(1, 2), {}, {{kBlessStone, 3}}, false},
        {"no recipe and no candidate: go-mix", Sub::Weapon2, gemTid(4, 2), {}, {}, true},
        {"a candidate hides go-mix", Sub::Weapon2, gemTid(4, 2), {{gemTid(1, 2), 1}}, {}, false},
    };
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forge.bag(c.bag);
        piece(1, c.pos, {{1, c.inlaid}, {2, gemTid(1, 3)}});
        tab->selectEquip(c.pos);
        tab->setNowSelectGemIndex(1);
        EXPECT_TRUE(w(*tab, "upgradeArea").isVisible());
        EXPECT_EQ(w(*tab, "canUpgradeArea").isVisible(), !c.cells.empty());
        EXPECT_EQ(w(*tab, "cannotUpgradeArea").isVisible(), c.cells.empty());
        EXPECT_EQ(w(*tab, "btnGoMix").isVisible(), c.goMix);
        // The empty picture follows the bag, not the recipe: the gem already inlaid is no
        // candidate for the list.
        EXPECT_EQ(w(*tab, "imgEmpty").isVisible(), c.bag.empty());
        // Three material slots are checked; those beyond the recipe's remaining materials may be
        // hidden or absent.
        for (size_t i = 0; i < 3; ++i) {
            auto cell = tab->getUI()->seekByName("material" + std::to_string(i + 1));
            const bool shown = cell && cell->isVisible();
            ASSERT_EQ(shown, i < c.cells.size()) << i;
            if (shown) {
                // Rows that show materials have an empty bag, so the owned part is a red 0, giving
                // for example 0/5 for the evolution stones.
                EXPECT_EQ(cell->seek<engine::RichLabel>("rlblNum")->getText(),
                          HtmlUtil::color("0", "#ff3333") + "/" + std::to_string(c.cells[i].second));
            }
        }
        // Three rows in a row use Weapon2, so the selection is moved away to make the next one a
        // real change of position.
        tab->selectEquip(Sub::Belt);
    }
}

// With the gem in the hole counted, the recipe needs one more level 3 gem, which the bag has, and
// five evolution stones, which it lacks. The first tap therefore opens the tip for the stones with
// the need of 5, and sends no upgrade event.
TEST_F(GemTab, TheUpgradeButtonOpensTheFirstShortMaterialOrAsksForTheUpgrade) {
    forge.setRoleZsLv(1);
    piece(1, Sub::Clothes, {{1, gemTid(3, 1)}, {2, gemTid(1, 3)}});
    forge.bag({{gemTid(3, 1), 1}});
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    tab->selectEquip(Sub::Clothes);
    tab->setNowSelectGemIndex(1);
    BusRecorder rec(t.bus(), Event::EQUIP_GEM_UPGRADE);
    tips().clear();
    t.tap(w(*tab, "btnUpgrade"));
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(std::get<TipsConst::NormalPropsData>(tips()[0].data).tid, kEvolutionStone);
    EXPECT_EQ(std::get<TipsConst::NormalPropsData>(tips()[0].data).needNum, 5);
    EXPECT_FALSE(equipGemInlayTabTestBadged(w(*tab, "btnUpgrade")));
    EXPECT_TRUE(rec.lines.empty());

    // Five stones complete the recipe. The badges on the button and on the hole have to appear
    // from the bag update alone, as nothing is selected again in between.
    bagUpdate(9001, kEvolutionStone, 5);
    EXPECT_TRUE(equipGemInlayTabTestBadged(w(*tab, "btnUpgrade")));
    EXPECT_TRUE(equipGemInlayTabTestBadged(w(*tab, "gemItem1")));
    tips().clear();
    t.tap(w(*tab, "btnUpgrade"));
    EXPECT_TRUE(tips().empty());
    // The line carries the piece's id and the hole number, without a gem tid.
    EXPECT_EQ(rec.lines,
              std::vector<std::string>{"EQUIP_GEM_UPGRADE " + std::to_string(Forge::pieceId(1, Sub::Clothes)) + " 1"});
}

TEST_F(GemTab, TheWhereToGetPanels) {
    forge.setRoleZsLv(2);
    piece(2, Sub::Weapon2);
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // Nothing is worn as a glove on this tier, which is the state in which the get-equipment
    // button is used.
    tab->selectEquip(Sub::Glove);
    tips().clear();
    t.tap(w(*tab, "btnGetEquip"));
    ASSERT_EQ(tips().size(), 1u) << "the get-equipment button";
    // Closing the panel does not remove its request from the log, so the second tap brings the
    // size to 2 and both requests can be compared at the end.
    t.ui().close(TipsConst::TipsType::Access);
    tab->selectEquip(Sub::Weapon2);
    tab->setNowSelectGemIndex(1);
    ASSERT_TRUE(w(*tab, "btnGoMix").isVisible());
    t.advance(0.3);
    t.tap(w(*tab, "btnGoMix"));
    ASSERT_EQ(tips().size(), 2u);
    EXPECT_EQ(std::get<TipsConst::AccessData>(tips()[0].data).accessId, 1205) << "tier 2, position 5";
    EXPECT_EQ(std::get<TipsConst::AccessData>(tips()[1].data).accessId, 106);
}

// Selecting a hole fades the right area in and slides the middle one aside; deselecting reverses
// this, and the area stays visible until the fade has ended. Both directions are complete after
// 0.25 s of client time.
TEST_F(GemTab, TheRightAreaSlidesInWhileAHoleIsSelected) {
    piece(0, Sub::Weapon2);
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    engine::Widget& right = w(*tab, "rightArea");
    engine::Widget& mid = w(*tab, "midArea");
    EXPECT_FALSE(right.isVisible());
    EXPECT_DOUBLE_EQ(mid.getPosition().x, EquipGemInlayTab::kMidHiddenX);
    t.tap(hole(*tab, 1, "imgAdd"));
    EXPECT_TRUE(right.isVisible()) << "visible from the start of the fade";
    t.advance(0.25);
    EXPECT_DOUBLE_EQ(right.getOpacity(), 1);
    EXPECT_DOUBLE_EQ(mid.getPosition().x, EquipGemInlayTab::kMidShownX);
    tab->setNowSelectGemIndex(std::nullopt);
    EXPECT_TRUE(right.isVisible());
    t.advance(0.25);
    EXPECT_FALSE(right.isVisible());
    EXPECT_DOUBLE_EQ(mid.getPosition().x, EquipGemInlayTab::kMidHiddenX);
    // The tap begins a new fade and no time passes before the clear. The clear has to override
    // that running animation and leave the hidden state behind at once; it also empties the chosen
    // tier and position.
    t.tap(hole(*tab, 1, "imgAdd"));
    tab->clearSelectData();
    EXPECT_FALSE(right.isVisible()) << "at once";
    EXPECT_DOUBLE_EQ(right.getOpacity(), 0);
    EXPECT_DOUBLE_EQ(mid.getPosition().x, EquipGemInlayTab::kMidHiddenX);
    EXPECT_EQ(tab->getNowSelectZsLv(), std::nullopt);
    EXPECT_EQ(tab->getNowSelectEquipType(), std::nullopt);
}

TEST_F(GemTab, TheStoneGuideGoesFromHoleToGemToTheCloseButton) {
    piece(0, Sub::Weapon2);
    forge.bag({{gemTid(1, 2), 1}});
    GuideManager& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::Stone);
    // The step is set before the tab opens, so the arrow is already on the hole's add button when
    // the tab appears.
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Three, true);
    BusRecorder rec(t.bus(), Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // The arrow is found by the name of the widget its box is attached to; an empty string means
    // that there is no arrow or that it has no parent.
    auto arrowOn = [&]() -> std::string {
        GuideView* arrow = t.module<Guide>().getGuideView();
        return arrow && arrow->getArrowBox()->getParent() ? arrow->getArrowBox()->getParent()->getName() : "";
    };
    EXPECT_TRUE(tab->mGuide);
    EXPECT_EQ(arrowOn(), "imgAdd");
    t.tap(hole(*tab, 1, "imgAdd"));
    EXPECT_EQ(rec.lines, std::vector<std::string>{"GUIDE_EVENT_GUIDE_STEP_CHANGE 4 true true nil"});
    EXPECT_EQ(guide.getCurrentGuideStepId(), 4);
    EXPECT_FALSE(tab->getGemState()) << "the arrow moves only after its wait";
    t.advance(0.35);
    EXPECT_TRUE(tab->getGemState());
    EXPECT_EQ(arrowOn(), "gemItem");
    rec.clear();
    t.tap(*gemCell(*tab, 0));
    // Stands in for the server's answer to the tapped gem: the record now shows hole 1 filled, and
    // the arrow is expected on the close button after it.
    piece(0, Sub::Weapon2, {{1, gemTid(1, 2)}});
    ASSERT_FALSE(rec.lines.empty());
    // Just the first recorded line is compared, so further step changes after it do not matter
    // here.
    EXPECT_EQ(rec.lines.front(), "GUIDE_EVENT_GUIDE_STEP_CHANGE 5 false true nil");
    EXPECT_EQ(arrowOn(), "btnClose");
}

// Opening at step 4 starts the wait before the arrow goes to the gem. The window closes with no
// time passed, and the 0.5 s after that are longer than the 0.35 s in which the case above sees
// the arrow arrive, so a step left waiting would show up.
TEST_F(GemTab, ClosingDuringTheGuidesWaitDropsTheWaitingStep) {
    piece(0, Sub::Weapon2);
    forge.bag({{gemTid(1, 2), 1}});
    GuideManager& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::Stone);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Four, true);
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    close();
    t.advance(0.5);
    EXPECT_FALSE(tab->getGemState());
    EXPECT_EQ(t.module<Guide>().getGuideView(), nullptr);
}

TEST_F(GemTab, RecordsOfOthersOrOtherSourcesChangeNothing) {
    // Worn without a record, so the holes have no data until the tab accepts one.
    forge.wear(0, {Sub::Weapon2});
    forge.bag({{gemTid(1, 2), 1}});
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    auto cell = tab->getEquipItemList().at(Sub::Weapon2).lock();
    ASSERT_NE(cell, nullptr);
    // Each of the two foreign records differs from a valid one in a single field, first the player
    // and then the source, so either check is tested by itself. The third record below changes
    // neither and does fill the hole, which shows that the gem data was good.
    forge.record(0, Sub::Weapon2, [](auto& m) {
        m.set_player_id(kRole + 1);
        auto* g = m.add_gems();
        g->set_hole(1);
        g->set_tid(gemTid(1, 2));
    });
    forge.record(0, Sub::Weapon2, [](auto& m) {
        m.set_source(PropsConst::SourceType::Figure + 1);
        auto* g = m.add_gems();
        g->set_hole(1);
        g->set_tid(gemTid(1, 2));
    });
    EXPECT_FALSE(hole(*tab, 1, "btnUnload").isVisible());
    EXPECT_EQ(PropsGrid::findItem(*cell->seekByName("gemCon1")), nullptr);
    EXPECT_FALSE(equipGemInlayTabTestBadged(*cell));
    forge.record(0, Sub::Weapon2, [](auto& m) {
        auto* g = m.add_gems();
        g->set_hole(1);
        g->set_tid(gemTid(1, 2));
    });
    EXPECT_TRUE(hole(*tab, 1, "btnUnload").isVisible());
    EXPECT_NE(PropsGrid::findItem(*cell->seekByName("gemCon1")), nullptr);
}

// The request and its answer are separate steps: the tap sends the piece's id with the hole number
// and plays one sound, while the effect waits for the success event, whose argument names the
// hole.
TEST_F(GemTab, UnloadSendsTheHoleAndItsAnswerPlaysOnIt) {
    piece(0, Sub::Weapon2, {{1, gemTid(2, 2)}});
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    BusRecorder rec(t.bus(), Event::EQUIP_GEM_UNLOAD);
    const size_t sounds = t.soundsPlayed().size();
    t.tap(hole(*tab, 1, "btnUnload"));
    EXPECT_EQ(rec.lines,
              std::vector<std::string>{"EQUIP_GEM_UNLOAD " + std::to_string(Forge::pieceId(0, Sub::Weapon2)) + " 1"});
    ASSERT_EQ(t.soundsPlayed().size(), sounds + 1);
    EXPECT_NE(t.soundsPlayed().back().find("ui_chaichu"), std::string::npos);
    t.bus().dispatchEvent(Event::EQUIP_GEM_UNLOAD_SUCCESS, 1);
    EXPECT_NE(w(*tab, "gemItem1").seekByName("eff7002"), nullptr);
}

TEST_F(GemTab, OpeningAndClosingLeavesNothingBehind) {
    forge.setRoleZsLv(1);
    piece(1, Sub::Clothes, {{1, gemTid(3, 1)}});
    forge.bag({{gemTid(3, 1), 1}, {gemTid(2, 1), 2}});
    t.advance(1.0);
    // A first opening and closing comes before the baseline, because the tab is cached and what it
    // keeps would otherwise be counted as left behind.
    ASSERT_NE(open(), nullptr);
    close();
    t.advance(1.0);
    const LiveCounts before = t.liveCounts();
    const size_t inUse = PropsGrid::getList(t.ctx()).inUse.size();
    const size_t actions = t.actions().size();
    EquipGemInlayTab* tab = open();
    ASSERT_NE(tab, nullptr);
    tab->selectEquip(Sub::Clothes);
    t.tap(hole(*tab, 1, "imgAdd"));
    // Shows that this opening did take item cells, without which the equal count after closing
    // would prove nothing.
    EXPECT_GT(PropsGrid::getList(t.ctx()).inUse.size(), inUse);
    // Closes by the window's own button instead of the fixture's close(), so the path a player
    // takes is the one checked for leftovers.
    t.tap(*tab->getParent()->getUI()->seekByName("btnClose"));
    t.advance(1.0);
    EXPECT_EQ(t.liveCounts(), before);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), inUse);
    EXPECT_EQ(t.actions().size(), actions);
}

} // namespace
