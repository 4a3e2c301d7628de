/*
 * Checks how the strengthen tab chooses a group and piece, draws levels, limits and extra
 * requirements, and decides whether a tap on its button becomes a request. Tests set up worn
 * pieces, records and the bag, open the window through the global bus, then tap widgets or
 * dispatch events. Requests are caught by a listener on the same bus and tips are read from a log,
 * so no server takes part. The tab works with the table row of the level to be reached, so a piece
 * at level 2 is judged by the row of level 3.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ForgeTestSupport.h"
#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "PropsProtocol.pb.h"
#include "game/bag/model/BagManager.h"
#include "game/common/ThingTipIcon.h"
#include "core/utils/LanguageUtil.h"
#include "game/equip/EquipEvents.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equip/view/EquipView.h"
#include "game/equip/view/tab/EquipStrengthenTab.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/PropsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/equipData/model/vo/EquipDataVo.h"

namespace {

using namespace forgetest;
namespace Sub = PropsConst::EquipSubType;
namespace F = ModuleOpenConst::FunctionId;
// Group numbers as the tab reports them; they match the numbers in the names of the two group
// buttons.
constexpr int kArmor = 1, kEquipStrengthenTabTestWeapon = 2;

// Gloves at level 3 also ask for one purple spare glove and one red star-4 one; level 4 for two
// purple ones.
std::string equipStrengthenTabTestAddsOf(int pos, int lv) {
    // Only gloves ask for extra pieces, so tests on other positions can strengthen with stones
    // alone.
    if (pos != PropsConst::EquipSubType::Glove) {
        return "{}";
    }
    // These needs belong to the step up to the level, so a glove at level 2 meets the level 3 pair
    // and a glove at level 3 meets the single level 4 entry. That entry asks for two pieces but
    // makes one slot.
    if (lv == 3) {
        return "{ { pos = {5}, default_color = 4, zhuansheng = 0, star = 0, num = 1 }, "
               "{ pos = {5}, default_color = 6, zhuansheng = 0, star = 4, num = 1 } }";
    }
    if (lv == 4) {
        return "{ { pos = {5}, default_color = 4, zhuansheng = 0, star = 3, num = 2 } }";
    }
    return "{}";
}

// Positions 2 to 11 to level 20: 4 stones a level, star 1 from level 6.
std::string equipStrengthenTabTestStrengthenTable() {
    std::string t = "local equip_strengthen = {\n";
    for (int pos = 2; pos <= 11; ++pos) {
        for (int lv = 0; lv <= 20; ++lv) {
            // Keys are position times 1000 plus level. The star limit begins in the row of level
            // 6, so it already stops a piece of level 5 that has no star, while level 4 can still
            // go up.
            t += "    [" + std::to_string(pos * 1000 + lv) + "] = { pos = " + std::to_string(pos) +
                 ", strengthen_level = " + std::to_string(lv) + ", limit_star = " + (lv >= 6 ? "1" : "0") +
                 ", attr = { { type1 = 103, val1 = " + std::to_string(lv * 10) +
                 " } }, consume = " + (lv == 0 ? "{}" : "{ { tid = 1030001, num = 4 } }") +
                 ", add = " + equipStrengthenTabTestAddsOf(pos, lv) + ", rare_attr_num = 1, rare_attr_change = 0 },\n";
        }
    }
    return t + "}\nreturn equip_strengthen\n";
}

// Adds up the widgets of that name in the subtree, its root included. Effects are found this way
// because they hang in the tree under their own names.
size_t equipStrengthenTabTestCountNamed(const engine::Widget& w, const std::string& name) {
    size_t n = w.getName() == name;
    for (const auto& c : w.getChildren()) {
        n += equipStrengthenTabTestCountNamed(*c, name);
    }
    return n;
}

// Catches the requests the tab puts on the bus, with the piece's id and the ids of the pieces
// chosen to be used up. It listens from construction to destruction, so a test creates it just
// before the tap it wants to observe.
struct EquipStrengthenTabTestStrengthenEar : Lifetime {
    explicit EquipStrengthenTabTestStrengthenEar(GlobalEventSet& bus) : bus(bus) {
        bus.addEventListener<&EquipStrengthenTabTestStrengthenEar::on>(Event::EQUIP_STRENGTHEN, this);
    }
    ~EquipStrengthenTabTestStrengthenEar() { bus.removeEventListener<&EquipStrengthenTabTestStrengthenEar::on>(Event::EQUIP_STRENGTHEN, this); }
    void on(const int64_t& id, const std::vector<int64_t>& ids) { sent.emplace_back(id, ids); }
    GlobalEventSet& bus;
    std::vector<std::pair<int64_t, std::vector<int64_t>>> sent;
};

struct StrengthenTab : ::testing::Test {
    // Declared ahead of the forge helper, which is built from it and must go first on destruction.
    ClientFixture t{options({{"config/equip_strengthen.tbl", equipStrengthenTabTestStrengthenTable()}}), Start::Loaded};
    Forge forge{t};

    void SetUp() override {
        t.standInView("EquipEvolutionTab");
        for (int64_t f : {F::EquipStrengthen, F::EquipEvolution}) {
            forge.open(f);
        }
    }
    // The star is written even when left out, so a piece starts at star 0 and cannot pass the
    // limit of level 6. The colour stays as the record has it unless one is given.
    void piece(int pos, int lv, int star = 0, std::optional<int> colour = std::nullopt) {
        forge.wear(0, {pos});
        forge.record(0, pos, [&](auto& m) {
            m.set_strengthen_lv(lv);
            m.set_star(star);
            if (colour) {
                m.set_color(*colour);
            }
        });
    }
    // Sends a tab request with an optional position to select. Null comes back if the strengthen
    // tab is not the one showing.
    EquipStrengthenTab* open(std::optional<int> pos = std::nullopt) {
        TabRequest r;
        r.tabType = 1;
        if (pos) {
            r.tabParam = int64_t(*pos);
        }
        t.bus().dispatchEvent(Event::OPEN_EQUIP_VIEW, std::optional<TabRequest>(r));
        auto* view = dynamic_cast<EquipView*>(t.ui().getOpenedUI("EquipView"));
        return view ? dynamic_cast<EquipStrengthenTab*>(view->getNowTabShowView()) : nullptr;
    }
    engine::Widget& w(EquipStrengthenTab& tab, const std::string& name) {
        auto found = tab.getUI()->seekByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Returns the log itself and not a copy, so tests can clear it right before a tap and then
    // count just what that tap caused.
    std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
};

// With no stones nothing can go up, and the weapon at level 3 is chosen over the ring at 2. With
// 40 stones the lowest level wins, so the arms at 2 beat 3 and 4. On a tie the slot order decides:
// the arms win although the shoes are listed first.
TEST(StrengthenTabOpening, TheGroupAndPieceChosenOnOpening) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> worn; // position, level
        int64_t stones;
        int group;
        int pos;
        bool noItem;
    };
    const std::vector<Case> cases{
        {"weapons only, nothing affordable", {{Sub::Weapon, 3}, {Sub::Ring, 2}}, 0, kEquipStrengthenTabTestWeapon, Sub::Weapon, false},
        {"nothing worn", {}, 0, kArmor, Sub::Clothes, true},
        {"both groups red", {{Sub::Weapon, 3}, {Sub::Shoes, 3}}, 40, kArmor, Sub::Shoes, false},
        {"lowest level that can go up",
         {{Sub::Clothes, 4}, {Sub::Arms, 2}, {Sub::Belt, 3}},
         40,
         kArmor,
         Sub::Arms,
         false},
        {"equal levels keep the earlier", {{Sub::Shoes, 2}, {Sub::Arms, 2}}, 40, kArmor, Sub::Arms, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own client, so worn pieces, stones and the tab's last choice cannot
        // reach the next one. That is also why this test does not use the fixture class.
        ClientFixture app{options({{"config/equip_strengthen.tbl", equipStrengthenTabTestStrengthenTable()}}), Start::Loaded};
        Forge f{app};
        app.standInView("EquipEvolutionTab");
        f.open(F::EquipStrengthen);
        std::vector<int> positions;
        for (auto [pos, lv] : c.worn) {
            positions.push_back(pos);
        }
        // All positions are worn in one call and the levels are written to the records afterwards.
        f.wear(0, positions);
        for (auto [pos, lv] : c.worn) {
            f.record(0, pos, [lv = lv](auto& m) { m.set_strengthen_lv(lv); });
        }
        f.bag({{kStrengthenStone, c.stones}});
        TabRequest r;
        r.tabType = 1;
        app.bus().dispatchEvent(Event::OPEN_EQUIP_VIEW, std::optional<TabRequest>(r));
        auto* view = dynamic_cast<EquipView*>(app.ui().getOpenedUI("EquipView"));
        ASSERT_NE(view, nullptr);
        auto* tab = dynamic_cast<EquipStrengthenTab*>(view->getNowTabShowView());
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getNowSelectEquipTab(), c.group);
        EXPECT_EQ(tab->getNowSelectPos(), c.pos);
        // The two areas exclude each other: either the empty notice shows or the piece does.
        EXPECT_EQ(tab->getUI()->seekByName("noItemArea")->isVisible(), c.noItem);
        EXPECT_EQ(tab->getUI()->seekByName("itemArea")->isVisible(), !c.noItem);
    }
}

// A position given on opening beats the automatic choice, which would have taken the glove at
// level 1 over the clothes at 3.
TEST_F(StrengthenTab, ALinkedPositionOfTheShownGroupIsSelectedAndOfTheOtherRemembered) {
    piece(Sub::Clothes, 3);
    piece(Sub::Glove, 1);
    forge.bag({{kStrengthenStone, 40}});
    EquipStrengthenTab* tab = open(Sub::Clothes);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getNowSelectPos(), Sub::Clothes) << "not the lower glove";

    TabRequest r;
    r.tabType = 1;
    r.tabParam = int64_t(Sub::Ring);
    // The window is already open, so this request reaches the same tab and the pointer taken
    // earlier stays in use.
    t.bus().dispatchEvent(Event::OPEN_EQUIP_VIEW, std::optional<TabRequest>(r));
    EXPECT_EQ(tab->getNowSelectEquipTab(), kArmor);
    EXPECT_EQ(tab->getReadySelectType(), Sub::Ring) << "remembered for the weapon group";
    EXPECT_EQ(tab->getNowSelectPos(), Sub::Clothes);
    // Every record present: the automatic choice ends the building and replaces it.
    piece(Sub::Weapon, 0);
    piece(Sub::Ring, 5);
    // Switching the group runs the automatic choice, which takes the weapon at level 0 over the
    // ring at 5 and clears the remembered position.
    t.tap(w(*tab, "btnGroup2"));
    EXPECT_EQ(tab->getNowSelectPos(), Sub::Weapon);
    EXPECT_EQ(tab->getReadySelectType(), std::nullopt);
}

TEST_F(StrengthenTab, TappingTheCurrentGroupOrSlotAgainOnlyPlaysTheSound) {
    piece(Sub::Clothes, 3);
    piece(Sub::Weapon, 3);
    EquipStrengthenTab* tab = open();
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "btnGroup1"));
    EXPECT_EQ(equipStrengthenTabTestCountNamed(*tab->getUI(), "eff8130"), 0u) << "the current group: no click effect";
    t.tap(w(*tab, "btnGroup2"));
    EXPECT_EQ(equipStrengthenTabTestCountNamed(*tab->getUI(), "eff8129"), 1u);
    EXPECT_EQ(tab->getNowSelectEquipTab(), kEquipStrengthenTabTestWeapon);
    // The count is taken after the group switch, so sounds from the earlier taps do not matter and
    // exactly one more is expected.
    const size_t sounds = t.soundsPlayed().size();
    const auto pos = tab->getNowSelectPos();
    t.tap(w(*tab, "listSlot2"));
    EXPECT_EQ(tab->getNowSelectPos(), pos);
    EXPECT_EQ(t.soundsPlayed().size(), sounds + 1);
}

// Points start again after every fifth level: above 0 the number lit is (level - 1) % 5 + 1, so 5
// lights five, 6 lights one and 10 lights five.
TEST_F(StrengthenTab, PointsLitByLevel) {
    struct Case {
        int lv;
        size_t lit;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {4, 4}, {5, 5}, {6, 1}, {10, 5}}) {
        SCOPED_TRACE(c.lv);
        // Star 1 meets the limit that starts at level 6, so the limit plays no part in the cases
        // from 5 upwards.
        piece(Sub::Clothes, c.lv, 1);
        EquipStrengthenTab* tab = open();
        ASSERT_NE(tab, nullptr);
        size_t lit = 0;
        for (int i = 1; i <= 5; ++i) {
            const size_t here = equipStrengthenTabTestCountNamed(w(*tab, "point" + std::to_string(i)), "eff7101");
            // One point may carry the effect once at most, or the total could be right with a
            // point lit twice.
            EXPECT_LE(here, 1u);
            lit += here;
        }
        EXPECT_EQ(lit, c.lit);
        t.ui().close("EquipView");
    }
}

TEST_F(StrengthenTab, SuccessEffectsOnThePointAndAtTheStartOfABand) {
    struct Case {
        int lv;
        int point;
        bool band;
    };
    piece(Sub::Clothes, 0, 1);
    EquipStrengthenTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // A band starts one above a multiple of five, so 6, 11 and 16 play the extra effect on top of
    // the one on point 1. Level 1 also lands on point 1 but opens no new band.
    for (const Case& c : std::vector<Case>{{5, 5, false}, {6, 1, true}, {11, 1, true}, {16, 1, true}, {1, 1, false}}) {
        SCOPED_TRACE(c.lv);
        // The tab stays open for all cases and several share point 1, so each is measured as a
        // rise over the count before it.
        const size_t before = equipStrengthenTabTestCountNamed(w(*tab, "point" + std::to_string(c.point)), "eff7102");
        const size_t bandBefore = equipStrengthenTabTestCountNamed(*tab->getUI(), "eff7103");
        // The record stays at level 0 throughout, so the point and the band must come from the
        // level in the event.
        t.bus().dispatchEvent(Event::EQUIP_STRENGTHEN_SUCCESS, Forge::pieceId(0, Sub::Clothes), c.lv);
        EXPECT_EQ(equipStrengthenTabTestCountNamed(w(*tab, "point" + std::to_string(c.point)), "eff7102"), before + 1);
        EXPECT_EQ(equipStrengthenTabTestCountNamed(*tab->getUI(), "eff7103"), bandBefore + (c.band ? 1 : 0));
    }
    const size_t all = equipStrengthenTabTestCountNamed(*tab->getUI(), "eff7102");
    // The event names a piece other than the selected one, and the total over the whole tab must
    // stand still.
    t.bus().dispatchEvent(Event::EQUIP_STRENGTHEN_SUCCESS, Forge::pieceId(0, Sub::Glove), 5);
    EXPECT_EQ(equipStrengthenTabTestCountNamed(*tab->getUI(), "eff7102"), all) << "another piece changes nothing";
}

// Each piece is at level 5 with star 0, one step below the row that asks for star 1. The ring
// keeps the ordinary strengthen area in the same state.
TEST_F(StrengthenTab, TheStarLimitShowsTheUpStarAreaExceptForJewellery) {
    struct Case {
        const char* what;
        int pos;
        int colour;
        bool upStar;
        std::optional<int64_t> access;
    };
    const std::vector<Case> cases{
        {"jewellery", Sub::Ring, 5, false, std::nullopt},
        {"orange armour", Sub::Clothes, 5, true, std::nullopt},
        {"purple armour", Sub::Clothes, 4, true, 4000 + Sub::Clothes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        piece(c.pos, 5, 0, c.colour);
        EquipStrengthenTab* tab = open(c.pos);
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->getNowSelectPos(), c.pos);
        EXPECT_EQ(w(*tab, "upStarArea").isVisible(), c.upStar);
        EXPECT_EQ(w(*tab, "strengthenArea").isVisible(), !c.upStar);
        if (c.upStar) {
            // Opening may have logged tips of its own, so the log is emptied to count only the
            // tap's.
            tips().clear();
            t.tap(w(*tab, "btnUpStar"));
            if (c.access) {
                ASSERT_EQ(tips().size(), 1u);
                // std::get throws when the tip holds another kind of data, so this checks the kind
                // as well as the id.
                EXPECT_EQ(std::get<TipsConst::AccessData>(tips()[0].data).accessId, *c.access);
            } else {
                EXPECT_TRUE(tips().empty()) << "the orange piece goes to the star-raising link";
            }
        }
        t.ui().close("EquipView");
    }
}

// Going from level 2 to 3 costs four stones. With three in the bag the tap ends in a tip about the
// stones and no request leaves the tab.
TEST_F(StrengthenTab, TheButtonChecksTheStonesThenSendsOneRequest) {
    piece(Sub::Clothes, 2);
    forge.bag({{kStrengthenStone, 3}});
    EquipStrengthenTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EquipStrengthenTabTestStrengthenEar ear(t.bus());
    tips().clear();
    t.tap(w(*tab, "btnStrengthen"));
    EXPECT_TRUE(ear.sent.empty()) << "one stone short";
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ(std::get<TipsConst::NormalPropsData>(tips()[0].data).tid, kStrengthenStone);

    BagBaseManager::Records more(1);
    more[0].set_id(5001);
    more[0].set_tid(kStrengthenStone);
    more[0].set_count(4);
    more[0].set_pos(5001);
    // The update carries the full new count of the stack. The label must read 4/4 afterwards,
    // where adding to the earlier three would show 7/4.
    t.module<BagManager>().parseDataUpdateMsg(more, {}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_TRUE(w(*tab, "material1").isVisible());
    EXPECT_EQ(tab->getUI()->seekByName("material1")->seek<engine::Label>("labNum")->getText(), "4/4")
        << "a bag update rewrites the count";
    t.tap(w(*tab, "btnStrengthen"));
    ASSERT_EQ(ear.sent.size(), 1u);
    EXPECT_EQ(ear.sent[0].first, Forge::pieceId(0, Sub::Clothes));
    // The clothes need no extra pieces, so the request carries an empty list.
    EXPECT_TRUE(ear.sent[0].second.empty());
}

TEST_F(StrengthenTab, TheMasterSuitTextAndItsRiseEffect) {
    piece(Sub::Clothes, 1);
    EquipStrengthenTab* tab = open();
    ASSERT_NE(tab, nullptr);
    auto lab = tab->getUI()->seek<engine::Label>("labSuit");
    EXPECT_NE(lab->getText().find("2"), std::string::npos) << "the first step's need level";
    EXPECT_EQ(equipStrengthenTabTestCountNamed(*tab->getUI(), "eff7107"), 0u);
    // Level 2 is what the first step asks, so this record raises the number of positions that
    // reached it from none to one and the effect plays. Level 3 leaves that number at one, so
    // nothing is added.
    forge.record(0, Sub::Clothes, [](auto& m) { m.set_strengthen_lv(2); });
    EXPECT_EQ(equipStrengthenTabTestCountNamed(*tab->getUI(), "eff7107"), 1u) << "one more position reached the step";
    forge.record(0, Sub::Clothes, [](auto& m) { m.set_strengthen_lv(3); });
    EXPECT_EQ(equipStrengthenTabTestCountNamed(*tab->getUI(), "eff7107"), 1u) << "the count did not change";
}

// Slot 2 of the armour group is the glove's. A glove worn in tier 1 must neither show its name
// there nor rewrite the text, so both visibility and text are compared.
TEST_F(StrengthenTab, ATierOneWornChangeLeavesTheListAlone) {
    piece(Sub::Clothes, 1);
    EquipStrengthenTab* tab = open();
    ASSERT_NE(tab, nullptr);
    const std::string before = w(*tab, "listSlot2").seek<engine::Label>("labName")->getText();
    forge.wear(1, {Sub::Glove});
    EXPECT_EQ(w(*tab, "listSlot2").seek<engine::Label>("labName")->isVisible(), false);
    EXPECT_EQ(w(*tab, "listSlot2").seek<engine::Label>("labName")->getText(), before);
}

TEST_F(StrengthenTab, OpeningStrengtheningAndClosingLeaveNothingBehind) {
    piece(Sub::Clothes, 2);
    forge.bag({{kStrengthenStone, 40}});
    t.advance(1.0);
    // A first opening starts what the window system keeps for good (its cache sweep).
    t.module<OpenLinkUtil>().open(F::EquipStrengthen);
    t.ui().close("EquipView");
    t.advance(double(UI::kCacheSeconds) + 60);
    t.frames(2);
    // Counts are taken after a complete first round, so that only what the second opening leaves
    // behind can make them differ.
    const LiveCounts before = t.liveCounts();
    t.module<OpenLinkUtil>().open(F::EquipStrengthen);
    t.frames(1);
    auto* view = dynamic_cast<EquipView*>(t.ui().getOpenedUI("EquipView"));
    ASSERT_NE(view, nullptr);
    auto* tab = dynamic_cast<EquipStrengthenTab*>(view->getNowTabShowView());
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "btnStrengthen"));
    // No server answers here, so the test plays the success and the new record itself. Both come
    // while the tab is open, and what they start has to be gone after the close.
    t.bus().dispatchEvent(Event::EQUIP_STRENGTHEN_SUCCESS, Forge::pieceId(0, Sub::Clothes), 3);
    forge.record(0, Sub::Clothes, [](auto& m) { m.set_strengthen_lv(3); });
    t.ui().close("EquipView");
    // Closed windows stay cached for a while before they are dropped.
    t.advance(double(UI::kCacheSeconds) + 60);
    t.frames(3);
    const LiveCounts after = t.liveCounts();
    EXPECT_EQ(after.views, before.views);
    EXPECT_EQ(after.timers, before.timers);
    EXPECT_EQ(after.listeners, before.listeners);
}

// The level 3 row gives a purple slot without stars and a red one asking for star 4, which is
// shown as a badge. The level 4 row asks for star 3, drawn as three single stars without a badge.
TEST_F(StrengthenTab, AddEquipmentSlotsFollowTheRowsRequirements) {
    struct Case {
        int lv;
        size_t slots;
        std::vector<bool> badge;
        std::vector<size_t> stars;
    };
    for (const Case& c : std::vector<Case>{{1, 0, {}, {}}, {2, 2, {false, true}, {0, 0}}, {3, 1, {false}, {3}}}) {
        SCOPED_TRACE(c.lv);
        piece(Sub::Glove, c.lv);
        EquipStrengthenTab* tab = open(Sub::Glove);
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->getNowSelectPos(), Sub::Glove);
        const AddEquipSlotRow& row = tab->getAddRow();
        ASSERT_EQ(row.shownCount(), c.slots);
        // The badge and star lists are indexed by slot, so a case needs one entry in both for each
        // slot it expects. The fatal check above keeps the loop within the slots shown.
        for (size_t i = 0; i < c.slots; ++i) {
            const auto& ui = row.getSlots()[i].ui;
            EXPECT_EQ(ui->seekByName("starBadge")->isVisible(), c.badge[i]);
            size_t stars = 0;
            for (int k = 1; k <= 3; ++k) {
                stars += ui->seekByName("star" + std::to_string(k))->isVisible();
            }
            EXPECT_EQ(stars, c.stars[i]);
        }
        if (c.lv == 2) {
            const std::string red = row.getSlots()[1].ui->seek<engine::Label>("labName")->getText();
            const std::string purple = row.getSlots()[0].ui->seek<engine::Label>("labName")->getText();
            // A reverse search limited to position 0 tests for a prefix: the red slot's name must
            // begin with the star count and the star word.
            EXPECT_EQ(red.rfind("4" + LanguageUtil::getLanguage(AddEquipSlotRow::kStarWordText), 0), 0u) << red;
            EXPECT_EQ(purple.find(LanguageUtil::getLanguage(AddEquipSlotRow::kStarWordText)), std::string::npos);
            // Slots run from left to right in the order of the row's entries.
            EXPECT_GT(row.getSlots()[1].ui->getPosition().x, row.getSlots()[0].ui->getPosition().x);
        }
        t.ui().close("EquipView");
    }
}

TEST_F(StrengthenTab, ChosenPiecesTravelInSlotOrderAndAShortSlotSendsNothing) {
    piece(Sub::Glove, 2);
    // The clothes are there so that the test can select another slot and come back.
    piece(Sub::Clothes, 5, 1);
    // Stones, two purple spare gloves (ids 5002, 5003); no red star-4 piece.
    forge.bag({{kStrengthenStone, 40}, {spareTid(0, Sub::Glove), 2}});
    EquipStrengthenTab* tab = open(Sub::Glove);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getNowSelectPos(), Sub::Glove);
    EquipStrengthenTabTestStrengthenEar ear(t.bus());
    AddEquipSlotRow& row = tab->getAddRow();
    // The choice is written straight into the slot's selection, as the test does not go through a
    // picking window.
    row.getSlots()[0].selection->push_back(5002);

    // A bag update keeps the choice; selecting another slot and back drops it.
    BagBaseManager::Records more(1);
    more[0].set_id(5001);
    more[0].set_tid(kStrengthenStone);
    more[0].set_count(39);
    more[0].set_pos(5001);
    // Only the stone count falls, from 40 to 39, and the chosen glove is not part of the update.
    t.module<BagManager>().parseDataUpdateMsg(more, {}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_EQ(*row.getSlots()[0].selection, std::vector<int64_t>{5002});
    t.tap(w(*tab, "listSlot1"));
    t.tap(w(*tab, "listSlot2"));
    EXPECT_TRUE(row.getSlots()[0].selection->empty());
    row.getSlots()[0].selection->push_back(5002);

    tips().clear();
    t.tap(w(*tab, "btnStrengthen"));
    // One filled slot is not enough: the first has its glove, but the second is empty, so no
    // request goes out at all.
    EXPECT_TRUE(ear.sent.empty()) << "the red slot has nothing";
    ASSERT_EQ(tips().size(), 1u) << "no fitting piece: where to get one";
    // The tip must belong to the second slot, the one that is short, not to the first in the row.
    EXPECT_EQ(std::get<TipsConst::AccessData>(tips()[0].data).accessId, row.getSlots()[1].vo->getAccessId());
    EXPECT_EQ(row.getNowSelectMaterial(), std::nullopt) << "the access tip leaves the current slot";
}

TEST_F(StrengthenTab, AChosenPieceThatLeftTheBagCountsAsMissing) {
    piece(Sub::Glove, 3);
    forge.bag({{kStrengthenStone, 40}, {spareTid(0, Sub::Glove), 2}});
    EquipStrengthenTab* tab = open(Sub::Glove);
    ASSERT_NE(tab, nullptr);
    EquipStrengthenTabTestStrengthenEar ear(t.bus());
    AddEquipSlotRow& row = tab->getAddRow();
    ASSERT_EQ(row.shownCount(), 1u);
    // Star 3 is asked: the spare gloves of star 0 do not fit, so a stale choice cannot be sent.
    row.getSlots()[0].selection->assign({5002, 9999});
    tips().clear();
    t.tap(w(*tab, "btnStrengthen"));
    EXPECT_TRUE(ear.sent.empty());
    // The single tip shows that the tap was handled and turned down, not simply ignored.
    EXPECT_EQ(tips().size(), 1u);
}

} // namespace
