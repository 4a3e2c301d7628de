/*
 * Tests the equip view's evolution tab through a running client. Each test sets the worn pieces,
 * their records and the bag, opens the view with a bus event, and reads the outcome from named
 * widgets, the tab's getters, toasts, windows or the upgrade event that a tap sends. A generated
 * table replaces the evolution config, so the costs, star limits and rare values are those written
 * here. State has to be in place before the view opens, and looping tests close it after each
 * case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ForgeTestSupport.h"
#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "PropsProtocol.pb.h"
#include "game/bag/model/BagManager.h"
#include "game/base/view/BaseViewT102.h"
#include "game/common/ThingTipIcon.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/view/EquipView.h"
#include "game/equip/view/tab/EquipEvolutionTab.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/props/PropsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using namespace forgetest;
namespace Sub = PropsConst::EquipSubType;
namespace F = ModuleOpenConst::FunctionId;
constexpr int kTop = 8;
const std::vector<int> kArmour{Sub::Clothes, Sub::Glove, Sub::Arms, Sub::Belt, Sub::Shoes};

// Positions 2 to 11 to level 8, four stones a level and star 1 from level 6. The weapon's
// damage deepening (its rare attribute) is 0 below level 5 and 85 from it, with no change after.
// Going to level 4 the clothes also ask for one purple tier-1 spare.
std::string evolutionTable() {
    // A row's key is the position times 10000 plus the level: the clothes, position 4, have level
    // 4 under 40004. A row holds the price of reaching its level, so a piece at level 3 pays row
    // 4, and row 0 costs nothing.
    std::string t = "local equip_evolution_cfg = {\n";
    for (int pos = 2; pos <= 11; ++pos) {
        for (int lv = 0; lv <= kTop; ++lv) {
            const bool weapon = pos == Sub::Weapon;
            // The two values go together: below level 5 the rare value is 0 and the change field
            // points at 5; from level 5 the value is 85 and a change of 0 says that nothing more
            // will follow.
            const int rare = weapon && lv >= 5 ? 85 : 0;
            const int change = weapon && lv < 5 ? 5 : 0;
            const std::string add = pos == Sub::Clothes && lv == 4
                                        ? "{ { pos = {4}, default_color = 4, zhuansheng = 1, star = 0, num = 1 } }"
                                        : "{}";
            t += "    [" + std::to_string(pos * 10000 + lv) + "] = { level = " + std::to_string(lv) +
                 ", pos = " + std::to_string(pos) + ", limit_star = " + (lv >= 6 ? "1" : "0") +
                 ", rare_attr_num = 2, rare_attr_change = " + std::to_string(change) +
                 ", consume = " + (lv == 0 ? "{}" : "{ { item = 1032001, num = 4 } }") +
                 ", attr = { { type = 103, val = " + std::to_string(lv * 10) +
                 " }, { type = 200, val = " + std::to_string(rare) + " } }, add = " + add + " },\n";
        }
    }
    return t + "}\nreturn equip_evolution_cfg\n";
}

// Counts the widget itself and every descendant, hidden ones included. A count, unlike a search,
// also shows that an effect was added once and not twice.
size_t equipEvolutionTabTestCountNamed(const engine::Widget& w, const std::string& name) {
    size_t n = w.getName() == name;
    for (const auto& c : w.getChildren()) {
        n += equipEvolutionTabTestCountNamed(*c, name);
    }
    return n;
}
std::string equipEvolutionTabTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// Records each upgrade event with its piece id and chosen spares, so a test can see that a tap
// sent nothing or sent once. The bus holds this object's address until the destructor removes the
// listener, so the bus must outlive the ear.
struct UpgradeEar : Lifetime {
    explicit UpgradeEar(GlobalEventSet& bus) : bus(bus) {
        bus.addEventListener<&UpgradeEar::on>(Event::EQUIP_EVOLUTION_UPGRADE, this);
    }
    ~UpgradeEar() { bus.removeEventListener<&UpgradeEar::on>(Event::EQUIP_EVOLUTION_UPGRADE, this); }
    void on(const int64_t& id, const std::vector<int64_t>& ids) { sent.emplace_back(id, ids); }
    GlobalEventSet& bus;
    std::vector<std::pair<int64_t, std::vector<int64_t>>> sent;
};

// The client with the evolution function open and the strengthen one closed.
struct EvolutionWorld {
    ClientFixture t{options({{"config/equip_evolution_cfg.tbl", evolutionTable()}}), Start::Loaded};
    Forge forge{t};

    EvolutionWorld() {
        forge.open(F::EquipEvolution);
        forge.open(F::EquipStrengthen, false);
    }
    // Wears every position in one call, then writes the tier-1 records, with the same star and
    // step for all. Without a colour the record's colour field is not set here.
    void wearAt(const std::vector<std::pair<int, int>>& pieces, int star = 0, std::optional<int> colour = {},
                int step = 0) {
        std::vector<int> positions;
        for (auto [pos, lv] : pieces) {
            positions.push_back(pos);
        }
        forge.wear(1, positions);
        for (auto [pos, lv] : pieces) {
            // C++17 does not let a lambda capture a structured binding by default, so lv is copied
            // into a capture of its own.
            forge.record(1, pos, [&, lv = lv](auto& m) {
                m.set_evolution_lv(lv);
                m.set_evolution_step(step);
                m.set_star(star);
                if (colour) {
                    m.set_color(*colour);
                }
            });
        }
    }
    // The view is looked up right after the dispatch, so opening has to be complete when the
    // dispatch returns. The result is null when the view is not open or shows a tab of another
    // type. Without a position the tab picks its own group and cell.
    EquipEvolutionTab* open(std::optional<int> pos = std::nullopt) {
        TabRequest r;
        r.tabType = 2;
        if (pos) {
            r.tabParam = int64_t(*pos);
        }
        t.bus().dispatchEvent(Event::OPEN_EQUIP_VIEW, std::optional<TabRequest>(r));
        auto* view = dynamic_cast<EquipView*>(t.ui().getOpenedUI("EquipView"));
        return view ? dynamic_cast<EquipEvolutionTab*>(view->getNowTabShowView()) : nullptr;
    }
    engine::Widget& w(EquipEvolutionTab& tab, const std::string& name) {
        auto found = tab.getUI()->seekByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
};

struct Evolution : ::testing::Test, EvolutionWorld {};

TEST_F(Evolution, TheGroupAndCellChosenOnOpening) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> worn;
        int64_t stones;
        int group;
        int pos;
        bool noItem;
    };
    // The cases share one client and earlier pieces stay on, so the empty case must come first. In
    // the last case 40 stones cover the price of four, but the clothes, going from 3 to 4, also
    // lack their spare. Arms and shoes tie at level 1 and the arms come first. The ring is still
    // worn, yet group 1 is chosen.
    const std::vector<Case> cases{
        {"nothing worn", {}, 0, 1, Sub::Clothes, true},
        {"weapons only", {{Sub::Ring, 2}}, 0, 2, Sub::Ring, false},
        {"the lowest of the red cells, earlier on ties",
         {{Sub::Clothes, 3}, {Sub::Arms, 1}, {Sub::Shoes, 1}},
         40,
         1,
         Sub::Arms,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wearAt(c.worn);
        forge.bag({{kEvolutionStone, c.stones}});
        EquipEvolutionTab* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getNowSelectEquipTab(), c.group);
        EXPECT_EQ(tab->getNowSelectPos(), c.pos);
        EXPECT_EQ(w(*tab, "noItemArea").isVisible(), c.noItem);
        EXPECT_EQ(w(*tab, "itemArea").isVisible(), !c.noItem);
        t.ui().close("EquipView");
    }
}

// Each case on a fresh client: worn sets only grow by loads.
TEST(EvolutionAreas, TheAreasByLevelAndStar) {
    struct Case {
        const char* what;
        int pos;
        int lv;
        int colour;
        bool upgrade;
        bool upStar;
        bool top;
        int64_t upStarText;
        int64_t upStarBtn;
    };
    // The next row decides. From level 5 that is row 6 with limit_star 1, which star 0 does not
    // meet, so the star area replaces the upgrade, except for the ring. The weapon at level 8 has
    // no row 9, and the top state wins over its missing star.
    const std::vector<Case> cases{
        {"room to grow", Sub::Clothes, 2, 5, true, false, false, 0, 0},
        {"orange below the star limit", Sub::Clothes, 5, 5, false, true, false, 86004, 60100},
        {"purple below the star limit", Sub::Clothes, 5, 4, false, true, false, 86005, 60101},
        {"jewellery ignores the star limit", Sub::Ring, 5, 5, true, false, false, 0, 0},
        {"the last level", Sub::Weapon, kTop, 5, false, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EvolutionWorld e;
        ClientFixture& t = e.t;
        const auto w = [&](EquipEvolutionTab& tab, const std::string& name) -> engine::Widget& {
            return e.w(tab, name);
        };
        e.wearAt({{c.pos, c.lv}}, 0, c.colour);
        e.forge.bag({{kEvolutionStone, 40}});
        EquipEvolutionTab* tab = e.open();
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->getNowSelectPos(), c.pos);
        UpgradeEar ear(t.bus());
        EXPECT_EQ(w(*tab, "upgradeArea").isVisible(), c.upgrade);
        EXPECT_EQ(w(*tab, "upStarArea").isVisible(), c.upStar);
        EXPECT_EQ(w(*tab, "attrArea").isVisible(), !c.top);
        EXPECT_EQ(w(*tab, "rlblTop").isVisible(), c.top);
        if (c.upStar) {
            const std::string star = "1";
            // The orange text takes a colour besides the star, the purple one the star alone, so
            // the arguments must follow the id.
            const std::string expected = c.upStarText == 86004
                                             ? LanguageUtil::getLanguage(86004, star, std::string("#ff8604"))
                                             : LanguageUtil::getLanguage(86005, star);
            EXPECT_EQ(w(*tab, "upStarArea").seek<engine::Label>("labUpStar")->getText(), expected);
            EXPECT_EQ(w(*tab, "btnUpStar").seek<engine::Label>("lab")->getText(), equipEvolutionTabTestLang(c.upStarBtn));
        }
        if (c.top) {
            EXPECT_FALSE(w(*tab, "rlblRare").isVisible()) << "no further change";
            EXPECT_NE(tab->getUI()->seek<engine::RichLabel>("rlblTop")->getText().find("<br/>"), std::string::npos);
        }
        // A hidden button takes no tap: neither the star limit nor the last level lets one through.
        t.tap(w(*tab, "btnUpgrade"));
        // Clothes going to level 3 and a ring going to level 6 need no spare, so with 40 stones a
        // single tap sends at once.
        EXPECT_EQ(ear.sent.size(), c.upgrade ? 1u : 0u);
        t.ui().close("EquipView");
    }
}

TEST_F(Evolution, TheRareLineBeforeAndAfterItsChange) {
    struct Case {
        int lv;
        bool shown;
        double alpha;
    };
    // At levels 0 and 4 the line is a half-transparent preview of the value 85 and of level 5,
    // which brings it. At level 5 it is hidden, so its opacity and text are not compared.
    for (const Case& c : std::vector<Case>{{0, true, 0.5}, {4, true, 0.5}, {5, false, 1.0}}) {
        SCOPED_TRACE(c.lv);
        wearAt({{Sub::Weapon, c.lv}});
        EquipEvolutionTab* tab = open();
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->getNowSelectPos(), Sub::Weapon);
        auto rare = tab->getUI()->seek<engine::RichLabel>("rlblRare");
        EXPECT_EQ(rare->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_DOUBLE_EQ(rare->getOpacity(), c.alpha);
            EXPECT_NE(rare->getText().find("85"), std::string::npos) << rare->getText();
            EXPECT_NE(rare->getText().find(LanguageUtil::getLanguage(86002, std::string("5"))), std::string::npos);
        }
        t.ui().close("EquipView");
    }
}

TEST_F(Evolution, TheRareRiseEffectFollowsTheKnownLevel) {
    struct Case {
        const char* what;
        int known;
        int64_t id;
        size_t effects;
    };
    // The success event carries only a piece id, so the level comes from the record already known.
    // Level 5 is where 85 replaces 0, hence one effect; at 4 there is none. An event for the ring
    // must not react to the weapon's level 5.
    const std::vector<Case> cases{
        {"known at 5", 5, Forge::pieceId(1, Sub::Weapon), 1},
        {"still known at 4", 4, Forge::pieceId(1, Sub::Weapon), 0},
        {"another piece", 5, Forge::pieceId(1, Sub::Ring), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wearAt({{Sub::Weapon, c.known}});
        EquipEvolutionTab* tab = open();
        ASSERT_NE(tab, nullptr);
        t.bus().dispatchEvent(Event::EQUIP_EVOLUTION_UPGRADE_SUCCESS, c.id);
        EXPECT_EQ(equipEvolutionTabTestCountNamed(*tab->getUI(), "eff8017"), c.effects);
        t.ui().close("EquipView");
    }
}

TEST_F(Evolution, ACellWithoutItsRecordShowsAToastAndKeepsTheSelection) {
    wearAt({{Sub::Clothes, 2}});
    // Adds the glove without writing a record for it: the piece is worn, but its level is unknown.
    forge.wear(1, {Sub::Clothes, Sub::Glove});
    EquipEvolutionTab* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getNowSelectPos(), Sub::Clothes);
    const size_t toasts = t.toasts().size();
    t.tap(w(*tab, "listSlot2"));
    EXPECT_EQ(tab->getNowSelectPos(), Sub::Clothes);
    ASSERT_EQ(t.toasts().size(), toasts + 1);
    EXPECT_EQ(t.toasts().back(), equipEvolutionTabTestLang(70348));
}

TEST_F(Evolution, TheUpgradeSendsThePieceAndItsChosenSpares) {
    wearAt({{Sub::Clothes, 3}});
    // Level 4 of the clothes costs four stones and one spare. The bag holds both, so only the
    // missing choice of the spare stops the first tap.
    forge.bag({{kEvolutionStone, 40}, {spareTid(1, Sub::Clothes), 1}});
    EquipEvolutionTab* tab = open();
    ASSERT_NE(tab, nullptr);
    UpgradeEar ear(t.bus());
    ASSERT_EQ(tab->getAddRow().shownCount(), 1u);
    t.tap(w(*tab, "btnUpgrade"));
    EXPECT_TRUE(ear.sent.empty()) << "the spare is not chosen yet";
    EXPECT_NE(t.ui().getOpenedUI(TipsConst::TipsType::EquipMaterialAdd), nullptr) << "its picker opens";
    t.ui().close(TipsConst::TipsType::EquipMaterialAdd);
    // Writes the slot's selection directly instead of tapping through the picker. 5002 is the
    // second bag entry, the spare; the stones are 5001. The next tap sends what this list holds.
    tab->getAddRow().getSlots()[0].selection->push_back(5002);
    t.tap(w(*tab, "btnUpgrade"));
    ASSERT_EQ(ear.sent.size(), 1u);
    EXPECT_EQ(ear.sent[0].first, Forge::pieceId(1, Sub::Clothes));
    EXPECT_EQ(ear.sent[0].second, std::vector<int64_t>{5002});
}

TEST_F(Evolution, AGroupReadyToBreakThroughGlowsAndOpensTheWindow) {
    std::vector<std::pair<int, int>> pieces;
    for (int pos : kArmour) {
        pieces.emplace_back(pos, 2);
    }
    wearAt(pieces);
    forge.bag({{kBreakStone, 10}, {kEvolutionStone, 20}});
    EquipEvolutionTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(equipEvolutionTabTestCountNamed(w(*tab, "suitArea"), "eff7104"), 1u);
    EXPECT_NE(w(*tab, "suitArea").seekByName(ThingTipIcon::kAreaName), nullptr);
    t.tap(w(*tab, "suitArea"));
    auto* window = dynamic_cast<BaseViewT102*>(t.ui().getOpenedUI("EquipEvolutionBreakView"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getNowTabType(), 1);
    t.ui().close("EquipEvolutionBreakView");
    // Takes bag entry 5001, the break stones, away while the tab stays open. After one frame the
    // glow and the tip icon must be gone from the widget tree, not just hidden.
    t.module<BagManager>().parseDataUpdateMsg({}, {5001}, PropsConst::BagType::BAG_TYPE_BAG);
    t.frames(1);
    EXPECT_EQ(equipEvolutionTabTestCountNamed(w(*tab, "suitArea"), "eff7104"), 0u) << "the costs are gone";
    EXPECT_EQ(w(*tab, "suitArea").seekByName(ThingTipIcon::kAreaName), nullptr);
}

} // namespace
