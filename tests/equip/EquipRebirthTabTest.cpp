/*
 * Checks the rebirth tab: the tier and cell it starts on, the attributes it lists, and the cycle
 * of request and answer, during which input is off for the whole client. RebirthWorld owns that
 * client; the Rebirth fixture inherits one world per test, while table-driven tests build a new
 * world per case. A typical run wears a piece, writes its record, saves the attribute lists, fills
 * the bag, opens the tab and taps the button. The answer is then played as a new record followed
 * by the success event, in that order. Several tests end the lock in other ways: by closing, by
 * timeout or by a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ForgeTestSupport.h"
#include "PropsProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/Input.h"
#include "core/ui/UI.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/bag/model/BagManager.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/model/EquipRebirthManager.h"
#include "game/equip/view/EquipBuildView.h"
#include "game/equip/view/tab/EquipBuildRebirthTab.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/props/PropsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using namespace forgetest;
namespace Sub = PropsConst::EquipSubType;
namespace F = ModuleOpenConst::FunctionId;
using AttPairs = std::vector<std::pair<int64_t, int64_t>>;

// Tier 0, positions 2 to 8: four stones 1055000 a rebirth.
constexpr int64_t kNeed = 4;
// What a tier-0 weapon can gain: three normal attributes, then the bonus 215 (special).
const AttPairs kNormal{{102, 30}, {103, 10}, {104, 20}};
const AttPairs kBonus{{215, 5}};

// Counts w itself as well as everything below it, visible or not, so an effect can be shown to
// exist exactly once or not at all.
size_t equipRebirthTabTestCountNamed(const engine::Widget& w, const std::string& name) {
    size_t n = w.getName() == name;
    for (const auto& c : w.getChildren()) {
        n += equipRebirthTabTestCountNamed(*c, name);
    }
    return n;
}
std::vector<KeyValueVo> kvs(const AttPairs& atts) {
    std::vector<KeyValueVo> out;
    for (auto [k, v] : atts) {
        out.emplace_back(k, v);
    }
    return out;
}
// Input is switched on the running client, not on the tab, so a lock that outlived its tab would
// block everything else too. It needs a live client to ask.
bool inputOn() { return AppContext::current().game().input().isEnabled(); }

// Collects rebirth requests as the piece's id and the ids of the extra pieces given with it; the
// second list is empty when none are asked for.
struct RebirthEar : Lifetime {
    explicit RebirthEar(GlobalEventSet& bus) : bus(bus) {
        bus.addEventListener<&RebirthEar::on>(Event::EQUIP_BUILD_REBIRTH, this);
    }
    ~RebirthEar() { bus.removeEventListener<&RebirthEar::on>(Event::EQUIP_BUILD_REBIRTH, this); }
    void on(const int64_t& id, const std::vector<int64_t>& ids) { sent.emplace_back(id, ids); }
    GlobalEventSet& bus;
    std::vector<std::pair<int64_t, std::vector<int64_t>>> sent;
};

// Kept apart from the test base class so that a plain TEST can create one per case and start from
// an untouched client.
struct RebirthWorld {
    ClientFixture t{options(), Start::Loaded};
    Forge forge{t};

    RebirthWorld() { forge.open(F::EquipBuildRebirth); }
    // Whatever a case did, input is on again when it ends.
    ~RebirthWorld() { EXPECT_TRUE(inputOn()); }
    void piece(int zs, int pos, const AttPairs& have = {}, bool max = false) {
        forge.wear(zs, {pos});
        record(zs, pos, have, max);
    }
    // The rebirth level is the number of gains, so {{103, 10}, {104, 20}} writes level 2. The
    // maximum is a separate flag and does not follow from that number. Called with the tab open,
    // it plays the record part of an answer.
    void record(int zs, int pos, const AttPairs& have, bool max = false) {
        forge.record(zs, pos, [&](auto& m) {
            m.set_rebirth_lv(int(have.size()));
            m.set_is_max_rebirth_lv(max ? 1 : 0);
            for (auto [k, v] : have) {
                auto* kv = m.add_rebirth_atts();
                kv->set_key(k);
                kv->set_value(v);
            }
        });
    }
    // Stores the lists in the manager directly. Calling it before opening fills the areas at once;
    // calling it afterwards plays their late arrival.
    void lists(int zs, int pos, const AttPairs& normal = kNormal, const AttPairs& bonus = kBonus) {
        t.module<EquipRebirthManager>().saveAttList(zs, pos, kvs(normal), kvs(bonus));
    }
    // Gives null when the view or the tab is not there, so callers assert on the result before
    // using it.
    EquipBuildRebirthTab* open() {
        TabRequest r;
        r.tabType = 4;
        t.bus().dispatchEvent(Event::OPEN_EQUIP_BUILD_VIEW, std::optional<TabRequest>(r));
        auto* view = dynamic_cast<EquipBuildView*>(t.ui().getOpenedUI("EquipBuildView"));
        return view ? dynamic_cast<EquipBuildRebirthTab*>(view->getNowTabShowView()) : nullptr;
    }
    void close() { t.ui().close("EquipBuildView"); }
    engine::Widget& w(EquipBuildRebirthTab& tab, const std::string& name) {
        auto found = tab.getUI()->seekByName(name);
        EXPECT_NE(found, nullptr) << name;
        // Falls back to the tab's root after the failed expectation, so a misspelt name fails the
        // test without dereferencing null.
        return found ? *found : *tab.getUI();
    }
    // Turns a position into its cell index, which follows this display order and not the position
    // numbers: Weapon2 is 0, Weapon 1, Glove 3. A position outside the list gives 10, one past the
    // last cell.
    static size_t indexOf(int pos) {
        const std::vector<int> order{Sub::Weapon2, Sub::Weapon, Sub::Clothes, Sub::Glove, Sub::Arms,
                                     Sub::Belt,    Sub::Shoes,  Sub::Pendant, Sub::Ring,  Sub::Grail};
        return size_t(std::find(order.begin(), order.end(), pos) - order.begin());
    }
    // The shown rows of an area, "name value" each, top first.
    std::vector<std::string> rows(EquipBuildRebirthTab& tab, const std::string& area) {
        std::vector<std::pair<double, std::string>> out;
        for (const auto& row : w(tab, area).getChildren()) {
            // Hidden rows stay among the children, and children with other names may sit beside
            // them; neither belongs to the list.
            if (row->isVisible() && row->getName().rfind("att", 0) == 0) {
                out.emplace_back(row->getPosition().y, row->seek<engine::Label>("labName")->getText() + " " +
                                                           row->seek<engine::Label>("labValue")->getText());
            }
        }
        // The pairs sort by y first, so child order does not matter; rows at the same height fall
        // back to their text.
        std::sort(out.begin(), out.end());
        std::vector<std::string> names;
        for (auto& [y, s] : out) {
            names.push_back(s);
        }
        return names;
    }
    std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
    // The weapon at tier 0 with the given gains, the lists known, stones in the bag, the tab open.
    EquipBuildRebirthTab* openOnWeapon(const AttPairs& have, int64_t stones = kNeed, bool max = false) {
        piece(0, Sub::Weapon, have, max);
        lists(0, Sub::Weapon);
        forge.bag({{kRebirthStone, stones}});
        EquipBuildRebirthTab* tab = open();
        if (tab) {
            // The tab chooses a cell itself when shown, so the weapon is selected explicitly and
            // the tests do not depend on that choice.
            tab->selectEquipItem(indexOf(Sub::Weapon));
        }
        return tab;
    }
};

// Puts a world into the test object, so the check in its destructor that input is on again runs
// after the body of each TEST_F.
struct Rebirth : ::testing::Test, RebirthWorld {};

TEST_F(Rebirth, TheTierColumnFollowsTheRolesRebirthLevelCappedAtSix) {
    struct Case {
        int64_t roleZs;
        size_t buttons;
        bool shown;
    };
    // One button per tier from 0 up to the role's level, capped at 6: level 2 gives 3 buttons and
    // level 9 gives 7. A single button leaves nothing to choose, so the column is hidden.
    for (const Case& c : {Case{0, 1, false}, Case{2, 3, true}, Case{9, 7, true}}) {
        SCOPED_TRACE(c.roleZs);
        forge.setRoleZsLv(c.roleZs);
        EquipBuildRebirthTab* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getSuitBtnCount(), c.buttons);
        EXPECT_EQ(w(*tab, "svSuit").isVisible(), c.shown);
        close();
    }
}

TEST(RebirthChoice, TheTierAndCellChosenOnShowing) {
    struct Case {
        const char* what;
        std::vector<int> tier2;
        int zs;
        int pos;
        bool getEquip;
    };
    // The role may go up to tier 3 in both cases. With pieces at tier 2 alone the tab goes there
    // and takes the glove, which comes before the ring in cell order. With nothing worn it takes
    // tier 3 and the first cell, and offers to get equipment.
    const std::vector<Case> cases{
        {"items only at tier 2, nothing to rebirth", {Sub::Glove, Sub::Ring}, 2, Sub::Glove, false},
        {"nothing worn: the highest tier", {}, 3, Sub::Weapon2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RebirthWorld e;
        e.forge.setRoleZsLv(3);
        for (int pos : c.tier2) {
            e.piece(2, pos);
        }
        EquipBuildRebirthTab* tab = e.open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getNowSelectZsLv(), c.zs);
        EXPECT_EQ(tab->getNowSelectPos(), c.pos);
        EXPECT_EQ(e.w(*tab, "getEquipArea").isVisible(), c.getEquip);
        EXPECT_TRUE(inputOn());
    }
}

TEST_F(Rebirth, GetEquipmentOnAnEmptyTier2GloveAsksForRoutes1205) {
    forge.setRoleZsLv(2);
    EquipBuildRebirthTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // Nothing is worn, so the tab starts on the role's highest tier, which is the one this test
    // needs.
    ASSERT_EQ(tab->getNowSelectZsLv(), 2);
    tab->selectEquipItem(indexOf(Sub::Glove));
    // Drops earlier requests, so the count of one belongs to the tap.
    tips().clear();
    t.tap(w(*tab, "btnGetEquip"));
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(std::get<TipsConst::AccessData>(tips()[0].data).accessId, 1205);
}

TEST(RebirthAtts, TheOpenAttributesTheirTitleAndTheBonus) {
    struct Case {
        const char* what;
        AttPairs have;
        AttPairs normal;
        AttPairs bonus;
        std::string title;
        size_t curRows;
        size_t nextRows;
        bool noAtt;
        bool bonusLine;
    };
    const std::string two = "equipBuildRebirth.NextAttTitle.png", one = "equipBuildRebirth.NextAttTitle2.png";
    // The next area shows the normal attributes not yet gained, and adds the bonus once a single
    // one is left. Gaining 103 leaves 102 and 104, two rows; gaining 104 as well leaves 102 plus
    // bonus 215, again two. An entry counts as gained when id and value both match, so {103, 11}
    // leaves all three.
    const std::vector<Case> cases{
        {"no rebirth yet", {}, kNormal, kBonus, two, 0, 3, true, true},
        {"two remaining", {{103, 10}}, kNormal, kBonus, two, 1, 2, false, true},
        {"one remaining, then the bonus", {{103, 10}, {104, 20}}, kNormal, kBonus, one, 2, 2, false, true},
        {"the same id with another value still remains", {{103, 11}}, kNormal, kBonus, two, 1, 3, false, true},
        {"an empty bonus list adds nothing", {{103, 10}, {104, 20}}, kNormal, {}, one, 2, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RebirthWorld e;
        e.piece(0, Sub::Weapon, c.have);
        e.lists(0, Sub::Weapon, c.normal, c.bonus);
        EquipBuildRebirthTab* tab = e.open();
        ASSERT_NE(tab, nullptr);
        tab->selectEquipItem(RebirthWorld::indexOf(Sub::Weapon));
        EXPECT_EQ(e.w(*tab, "imgNoAtt").isVisible(), c.noAtt);
        EXPECT_EQ(e.rows(*tab, "curArea").size(), c.curRows);
        EXPECT_EQ(e.rows(*tab, "nextArea").size(), c.nextRows);
        // The static casts rely on the layout giving these names a Picture and a Label; nothing
        // checks the type at run time.
        EXPECT_EQ(static_cast<engine::Picture&>(e.w(*tab, "imgNextTitle")).getTexture(), c.title);
        EXPECT_EQ(e.w(*tab, "rlblBonus").isVisible(), c.bonusLine);
        EXPECT_EQ(static_cast<engine::Label&>(e.w(*tab, "labRebirthNum")).getText(), std::to_string(c.have.size()));
    }
}

TEST_F(Rebirth, TheListsArriveLaterAndFillTheAreas) {
    piece(0, Sub::Weapon, {{103, 10}});
    EquipBuildRebirthTab* tab = open();
    ASSERT_NE(tab, nullptr);
    tab->selectEquipItem(indexOf(Sub::Weapon));
    EXPECT_TRUE(rows(*tab, "nextArea").empty()) << "asked for, not yet known";
    // The tab is already open and refills itself from the saved lists: with 103 gained, 102 and
    // 104 remain.
    lists(0, Sub::Weapon);
    EXPECT_EQ(rows(*tab, "nextArea").size(), 2u);
}

TEST(RebirthRequest, TheCountAgainstTheNeedDecidesBetweenTheRequestAndTheTip) {
    struct Case {
        int64_t stones;
        const char* colour;
        bool sends;
    };
    // The need itself is enough: 4 of 4 is green and sends, 3 of 4 is red and opens a tip. The
    // colour covers the owned number alone, not the need after the slash.
    for (const Case& c : {Case{kNeed, "#74fd54", true}, Case{kNeed - 1, "#ff3333", false}}) {
        SCOPED_TRACE(c.stones);
        RebirthWorld e;
        EquipBuildRebirthTab* tab = e.openOnWeapon({}, c.stones);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(e.w(*tab, "material1").seek<engine::RichLabel>("rlblNum")->getText(),
                  HtmlUtil::color(std::to_string(c.stones), c.colour) + "/" + std::to_string(kNeed));
        RebirthEar ear(e.t.bus());
        e.tips().clear();
        e.t.tap(e.w(*tab, "btnRebirth"));
        EXPECT_EQ(ear.sent.size(), c.sends ? 1u : 0u);
        EXPECT_EQ(e.tips().empty(), c.sends);
        // Input goes off only together with a request, since a refused tap has no answer to wait
        // for.
        EXPECT_EQ(inputOn(), !c.sends);
        EXPECT_EQ(tab->isInputLocked(), c.sends);
        if (c.sends) {
            EXPECT_EQ(ear.sent[0].first, Forge::pieceId(0, Sub::Weapon));
            EXPECT_TRUE(ear.sent[0].second.empty());
            // No answer comes in this test, so closing the view is what releases the lock before
            // the check below and the one in the world's destructor.
            e.close();
        }
        EXPECT_TRUE(inputOn());
    }
}

TEST(RebirthAnswer, TheAnswerUnlocksAtOnceAtTheMaximumElseTwoSecondsLater) {
    struct Case {
        const char* what;
        bool max;
        AttPairs gained;
        double locked; // seconds after the answer input is still off; negative: none
    };
    // The last rebirth frees input within the answer itself. The others hold it for two seconds,
    // whether or not the gain is among the listed attributes, as id 999 is not.
    const std::vector<Case> cases{
        {"the last rebirth", true, {{104, 20}}, -1},
        {"a rebirth with a shown gain", false, {{103, 10}}, 1.9},
        {"a rebirth gaining nothing shown", false, {{999, 1}}, 1.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RebirthWorld e;
        e.t.advance(1.0);
        EquipBuildRebirthTab* tab = e.openOnWeapon({});
        ASSERT_NE(tab, nullptr);
        e.t.tap(e.w(*tab, "btnRebirth"));
        ASSERT_FALSE(inputOn());
        // The record goes first because the event carries the gain but not the maximum flag; when
        // the event arrives, the piece's record must already hold both.
        e.record(0, Sub::Weapon, c.gained, c.max);
        e.t.bus().dispatchEvent(Event::EQUIP_BUILD_REBIRTH_SUCCESS, Forge::pieceId(0, Sub::Weapon), kvs(c.gained));
        const std::vector<std::string> played = e.t.soundsPlayed();
        ASSERT_FALSE(played.empty());
        // Looks at the latest sound alone, so sounds played earlier do not matter.
        EXPECT_NE(played.back().find("ui_dz_zaisheng"), std::string::npos);
        if (c.locked < 0) {
            EXPECT_TRUE(inputOn());
            EXPECT_EQ(equipRebirthTabTestCountNamed(e.w(*tab, "attArea"), "eff30005"), 1u);
            EXPECT_TRUE(e.w(*tab, "maxArea").isVisible());
            // The timing checks below belong to the delayed path; here input is back already and
            // the effect sits in the attribute area.
            continue;
        }
        EXPECT_EQ(equipRebirthTabTestCountNamed(e.w(*tab, "materialCon"), "eff30006"), 1u);
        // 1.9 seconds keep the lock and 0.2 more pass the two-second mark, so the release is
        // pinned between 1.9 and 2.1.
        e.t.advance(c.locked);
        EXPECT_FALSE(inputOn());
        e.t.advance(0.2);
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(e.rows(*tab, "curArea").size(), 1u) << "the panel rebuilt with the gain";
    }
}

TEST_F(Rebirth, DeactivatingWhileLockedUnlocksAndDropsTheLaterSteps) {
    t.advance(1.0);
    // Opens and closes once before counting, so timers that remain after a first opening are part
    // of the idle number and not taken for leftovers of the answer.
    ASSERT_NE(openOnWeapon({}), nullptr);
    close();
    t.advance(0.1);
    const size_t idle = t.liveCounts().timers;
    EquipBuildRebirthTab* tab = open();
    ASSERT_NE(tab, nullptr);
    tab->selectEquipItem(indexOf(Sub::Weapon));
    // The stones are still in the bag, as nothing in the test takes them out, so this tap sends a
    // request and locks input.
    t.tap(w(*tab, "btnRebirth"));
    record(0, Sub::Weapon, {{103, 10}});
    t.bus().dispatchEvent(Event::EQUIP_BUILD_REBIRTH_SUCCESS, Forge::pieceId(0, Sub::Weapon), kvs({{103, 10}}));
    ASSERT_FALSE(inputOn());
    // Proves that the answer really has steps pending; otherwise the final comparison with the
    // idle count would show nothing.
    ASSERT_GT(t.liveCounts().timers, idle);
    close();
    EXPECT_TRUE(inputOn());
    t.advance(0.1);
    EXPECT_EQ(t.liveCounts().timers, idle) << "the answer's steps and the guard are gone";
}

TEST_F(Rebirth, WithoutAnAnswerInputComesBackAfterTenSecondsWithALogLine) {
    t.advance(1.0);
    EquipBuildRebirthTab* tab = openOnWeapon({});
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "btnRebirth"));
    // Stops 0.1 seconds before the guard ends and then steps 0.1 seconds past it, so both the lock
    // and the missing log line are checked right up to the limit.
    t.advance(EquipBuildRebirthTab::kLockGuard - 0.1);
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(t.log().contains(EquipBuildRebirthTab::kLockTimeoutLog));
    t.advance(0.2);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(t.log().contains(EquipBuildRebirthTab::kLockTimeoutLog));
    // A late answer plays without taking input again.
    record(0, Sub::Weapon, {{103, 10}});
    t.bus().dispatchEvent(Event::EQUIP_BUILD_REBIRTH_SUCCESS, Forge::pieceId(0, Sub::Weapon), kvs({{103, 10}}));
    EXPECT_TRUE(inputOn());
    // Passes the two-second step of the late answer: the panel is rebuilt with the gain, and input
    // has stayed on throughout.
    t.advance(2.1);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(rows(*tab, "curArea").size(), 1u);
}

TEST_F(Rebirth, ARestartGivesInputBackAtOnce) {
    EquipBuildRebirthTab* tab = openOnWeapon({});
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "btnRebirth"));
    ASSERT_FALSE(inputOn());
    // The tab is still open and unanswered here, so the restart event alone has to release the
    // lock.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_TRUE(inputOn());
}

TEST_F(Rebirth, AnAnswerForAnotherPieceOnlyGivesInputBack) {
    EquipBuildRebirthTab* tab = openOnWeapon({});
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "btnRebirth"));
    const size_t sounds = t.soundsPlayed().size();
    // The id belongs to tier 1 while the tab shows the tier 0 weapon. The lock ends, but neither
    // the sound nor the effect may play for a piece that is not shown.
    t.bus().dispatchEvent(Event::EQUIP_BUILD_REBIRTH_SUCCESS, Forge::pieceId(1, Sub::Weapon), kvs({{103, 10}}));
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(t.soundsPlayed().size(), sounds);
    EXPECT_EQ(equipRebirthTabTestCountNamed(*tab->getUI(), "eff30006"), 0u);
}

TEST_F(Rebirth, RecordsOfOthersChangeNothing) {
    EquipBuildRebirthTab* tab = openOnWeapon({{103, 10}});
    ASSERT_NE(tab, nullptr);
    const auto before = rows(*tab, "curArea");
    // Writes the same piece under another player's id at level 0. Had the tab taken it, the gain's
    // row would vanish and the number would read 0 instead of 1.
    forge.record(0, Sub::Weapon, [](auto& m) {
        m.set_player_id(kRole + 1);
        m.set_rebirth_lv(0);
    });
    EXPECT_EQ(rows(*tab, "curArea"), before);
    EXPECT_EQ(static_cast<engine::Label&>(w(*tab, "labRebirthNum")).getText(), "1");
}

TEST_F(Rebirth, OpeningAndClosingLeavesNothingBehind) {
    t.advance(1.0);
    piece(0, Sub::Weapon, {{103, 10}});
    lists(0, Sub::Weapon);
    ASSERT_NE(open(), nullptr);
    close();
    // Taken after a first round of opening and closing, so whatever that round leaves loaded
    // counts as normal. The second round must return to the same numbers in all the counts, not
    // just the timers.
    const LiveCounts before = t.liveCounts();
    ASSERT_NE(open(), nullptr);
    close();
    t.advance(1.0);
    EXPECT_EQ(t.liveCounts(), before);
}

// The weapon's first rebirth also asks for one orange clothes piece of star 2.
TEST(RebirthAddSlots, TheSlotsNameTheStarsWithTheRebirthWordAndAShortSlotStopsTheRequest) {
    const std::string consume =
        "local equip_rebirth_consume = {\n    [1] = { zhuansheng = 0, poslist = {2}, times = 1, consume = { { "
        "consume_item = 1055000, consume_num = 4 } }, add = { { pos = {4}, default_color = 5, zhuansheng = 0, "
        "star = 2, num = 1 } } },\n}\nreturn equip_rebirth_consume\n";
    // Builds its own client instead of a RebirthWorld, because the changed table has to be in the
    // options when the client is constructed.
    ClientFixture t{options({{"config/equip_rebirth_consume.tbl", consume}}), Start::Loaded};
    Forge forge{t};
    forge.open(F::EquipBuildRebirth);
    forge.wear(0, {Sub::Weapon});
    forge.record(0, Sub::Weapon);
    t.module<EquipRebirthManager>().saveAttList(0, Sub::Weapon, kvs(kNormal), kvs(kBonus));
    // The stones meet the need exactly, so the empty extra slot is the one reason left to stop the
    // request.
    forge.bag({{kRebirthStone, kNeed}});
    TabRequest r;
    r.tabType = 4;
    t.bus().dispatchEvent(Event::OPEN_EQUIP_BUILD_VIEW, std::optional<TabRequest>(r));
    auto* view = dynamic_cast<EquipBuildView*>(t.ui().getOpenedUI("EquipBuildView"));
    ASSERT_NE(view, nullptr);
    auto* tab = dynamic_cast<EquipBuildRebirthTab*>(view->getNowTabShowView());
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getNowSelectPos(), Sub::Weapon);
    // The table's single add entry gives a single slot; reading index 0 below depends on that.
    ASSERT_EQ(tab->getAddRow().shownCount(), 1u);
    const auto& slot = tab->getAddRow().getSlots()[0];
    EXPECT_EQ(slot.ui->seek<engine::Label>("labName")->getText(),
              "2" + LanguageUtil::getLanguage(60087) + PropsConst::getEquipChineseNameByColor(5));
    RebirthEar ear(t.bus());
    t.tap(*tab->getUI()->seekByName("btnRebirth"));
    // No matching clothes are in the bag, so the tap ends in a tip request. Nothing was sent, so
    // input is never taken.
    EXPECT_TRUE(ear.sent.empty());
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(t.module<TipsHelper::TipsRequestLog>().requests.empty()) << "the slot acts as tapped";
    EXPECT_TRUE(inputOn());
}

} // namespace
