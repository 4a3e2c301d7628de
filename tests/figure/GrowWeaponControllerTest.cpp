#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/View.h"
#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "figure/GrowWeaponTestSupport.h"
#include "game/event/Event.h"
#include "game/figure/model/FigureBaseManager.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/figure/view/FigureWindows.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "support/BusRecorder.h"

namespace {

using namespace weapontest;
using Lines = std::vector<std::string>;
using E = GrowWeaponManager::LocalEvent;

// The gain window's stand-in: notes what it was given and what the model held at that moment.
struct GainSeen {
    // modelHadIt starts as true, the value the tests reject, so a record that was never filled
    // properly cannot pass for a correct one.
    int64_t tid = 0, star = 0, level = 0, fight = 0;
    FigureConst::Weapon hand = FigureConst::Weapon::Right;
    bool modelHadIt = true;
    size_t modelCount = 0;
};
std::vector<GainSeen>& gains() {
    static std::vector<GainSeen> seen;
    return seen;
}
int& soulViewsMade() {
    static int made = 0;
    return made;
}

// It is a View so the UI can open it, and an IWeaponGainView so it can be filled in place of the
// real window. Both bases are needed for the swap in addWindows to work.
class GainStandIn : public View, public IWeaponGainView {
public:
    GAME_VIEW(GainStandIn, View);
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void setData(std::shared_ptr<const WeaponVo> weapon, int64_t fight, FigureConst::Weapon hand) override {
        ModulesDefine& m = AppContext::current().modules();
        // The two managers are different classes, and a conditional needs one common type. The
        // cast turns the first into the base, to which the second then converts by itself.
        const GrowWeaponManager& model = hand == FigureConst::Weapon::Right
                                             ? static_cast<GrowWeaponManager&>(m.get<GrowRightWeaponManager>())
                                             : m.get<GrowLeftWeaponManager>();
        // The model is asked inside the call, because the order is the point: read after the
        // packet is done, it would hold the weapon either way.
        gains().push_back({weapon->getTid(), weapon->getStar(), weapon->getLevel(), fight, hand,
                           model.getWeaponVoByTid(weapon->getTid()) != nullptr, model.getActivedWeaponCount()});
    }
};

class SoulStandIn : public View {
public:
    GAME_VIEW(SoulStandIn, View);
    // Counts constructions and not openings, so a second instance shows up even if it ends under
    // the same window name.
    explicit SoulStandIn(const ViewInit& init) : View(init) { ++soulViewsMade(); }
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};

struct GrowWeaponControl : ::testing::Test, WeaponFixture {
    GrowWeaponControl() {
        // GoogleTest builds a new fixture object for each test, so resetting the statics here
        // keeps one test's gains out of the next.
        gains().clear();
        soulViewsMade() = 0;
    }
    void addWindows() {
        t.uiList().replace<GainStandIn>(std::string(FigureWindows::WeaponGainView),
                                        UIRow::of("test/WeaponGainView", UIDefine::MODAL, std::nullopt));
        t.uiList().replace<SoulStandIn>(std::string(FigureWindows::WeaponSoulView),
                                        UIRow::of("test/WeaponSoulView", UIDefine::MODAL, std::nullopt));
    }
};

TEST_F(GrowWeaponControl, EveryRequestSendsItsPacket) {
    right().reqWeaponActive(101);
    right().reqWeaponStarUp(102);
    right().reqWeaponLvUp(103);
    // Zero goes out like any other id. It must not be filtered as empty, since the same request
    // carries it.
    right().reqWeaponFigure(0);
    right().reqUseSoul(3);
    right().reqFightCompare(104, FigureConst::LV_UP);
    // The arguments are position, stone and operation. Operation 1 puts a stone in; operation 2
    // takes one out and needs no stone, so the left call passes 0.
    right().reqUseSpirit(5, kRightStone1, 1);
    left().reqWeaponActive(201);
    left().reqWeaponStarUp(202);
    left().reqWeaponLvUp(203);
    left().reqWeaponFigure(204);
    left().reqFightCompare(205, FigureConst::STAR_UP);
    left().reqUseSpirit(2, 0, 2);

    struct One {
        std::vector<int64_t> got, want;
    };
    // Generic because each packet is its own class with the same tid(). Collecting the ids of all
    // packets of a type checks number and value together: a request sent twice would give {101,
    // 101} and fail.
    auto tid = [&](auto msgs) {
        std::vector<int64_t> out;
        for (const auto& m : msgs) {
            out.push_back(m.tid());
        }
        return out;
    };
    for (const One& c : {One{tid(wire->sentOf<P::CS_GROW_RIGHT_WEAPON_ACTIVE>()), {101}},
                         One{tid(wire->sentOf<P::CS_GROW_RIGHT_WEAPON_STAR_UP>()), {102}},
                         One{tid(wire->sentOf<P::CS_GROW_RIGHT_WEAPON_LV_UP>()), {103}},
                         One{tid(wire->sentOf<P::CS_GROW_RIGHT_WEAPON_FIGURE>()), {0}},
                         One{tid(wire->sentOf<P::CS_GROW_LEFT_WEAPON_ACTIVE>()), {201}},
                         One{tid(wire->sentOf<P::CS_GROW_LEFT_WEAPON_STAR_UP>()), {202}},
                         One{tid(wire->sentOf<P::CS_GROW_LEFT_WEAPON_LV_UP>()), {203}},
                         One{tid(wire->sentOf<P::CS_GROW_LEFT_WEAPON_FIGURE>()), {204}}}) {
        EXPECT_EQ(c.got, c.want);
    }
    const auto soul = wire->sentOf<P::CS_GROW_RIGHT_WEAPON_USE_SOUL>();
    ASSERT_EQ(soul.size(), 1u);
    EXPECT_EQ(soul[0].soul_id(), 3);
    const auto rightFight = wire->sentOf<P::CS_GROW_RIGHT_WEAPON_FIGHT>();
    const auto leftFight = wire->sentOf<P::CS_GROW_LEFT_WEAPON_FIGHT>();
    ASSERT_EQ(rightFight.size(), 1u);
    ASSERT_EQ(leftFight.size(), 1u);
    EXPECT_EQ(rightFight[0].tid(), 104);
    // The comparison kind travels as a number: LV_UP goes out as 1 and STAR_UP as 2, as the left
    // packet shows below.
    EXPECT_EQ(rightFight[0].type(), 1);
    EXPECT_EQ(leftFight[0].tid(), 205);
    EXPECT_EQ(leftFight[0].type(), 2);
    const auto set = wire->sentOf<P::CS_GROW_RIGHT_WEAPON_INSET_SPIRIT>();
    const auto out = wire->sentOf<P::CS_GROW_LEFT_WEAPON_INSET_SPIRIT>();
    ASSERT_EQ(set.size(), 1u);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(set[0].pos(), 5);
    EXPECT_EQ(set[0].tid(), kRightStone1);
    EXPECT_EQ(set[0].oper(), 1);
    EXPECT_EQ(out[0].pos(), 2) << "taking a stone out";
    EXPECT_EQ(out[0].tid(), 0);
    EXPECT_EQ(out[0].oper(), 2);
}

TEST_F(GrowWeaponControl, EveryServerPacketReachesItsHand) {
    // Each recorder listens to one manager, so a packet routed to the wrong hand leaves a gap in
    // the list it belonged to. The right one listens for star changes and the left one for level
    // changes, matching the updates sent below.
    BusRecorder r(right(), E::UPDATE_INIT_WEAPON_INFO, E::UPDATE_WEAPON_GAIN, E::UPDATE_WEAPON_STAR_INFO,
                  E::UPDATE_FIGURE_WEAPON, GrowRightWeaponManager::LocalEvent::UPDATE_WEAPON_SOUL,
                  E::UPDATE_WEAPON_COMPARE, E::UDPATE_WEAPON_SPIRIT);
    BusRecorder l(left(), E::UPDATE_INIT_WEAPON_INFO, E::UPDATE_WEAPON_GAIN, E::UPDATE_WEAPON_LV_INFO,
                  E::UPDATE_FIGURE_WEAPON, E::UPDATE_WEAPON_COMPARE, E::UDPATE_WEAPON_SPIRIT);

    P::SC_GROW_RIGHT_WEAPON full;
    *full.add_skin_list() = skin(101, 1, 5);
    *full.add_soul_list() = soul(2, 4);
    // The fight values 500, 60 and 40 all differ, so a handler that swaps total, soul and spirit
    // would be caught by the checks that follow.
    full.set_total_fight(500);
    full.set_soul_fight(60);
    *full.add_spirit_list() = kv(1, kRightStone1);
    full.set_figure_tid(101);
    full.set_spirit_fight(40);
    receive(full);
    EXPECT_TRUE(right().getIsRecInitData());
    EXPECT_EQ(right().getSoulVoById(2)->getSoulNum(), 4);
    EXPECT_EQ(right().getSoulFight(), 60);
    EXPECT_EQ(right().getSpiritByPos(1), std::optional<int64_t>(kRightStone1));
    EXPECT_EQ(right().getFigureTid(), 101);
    EXPECT_EQ(right().getSpiritFight(), 40);
    EXPECT_EQ(right().getTotalFight(), 500);

    // The left hand's full state is sent without souls; the soul packet later in this test goes to
    // the right hand.
    P::SC_GROW_LEFT_WEAPON leftFull;
    *leftFull.add_skin_list() = skin(203, 1, 2);
    leftFull.set_total_fight(300);
    *leftFull.add_spirit_list() = kv(2, 1061002);
    leftFull.set_figure_tid(203);
    leftFull.set_spirit_fight(20);
    receive(leftFull);
    EXPECT_TRUE(left().getIsRecInitData());
    EXPECT_EQ(left().getFigureTid(), 203);
    EXPECT_EQ(left().getSpiritByPos(2), std::optional<int64_t>(1061002));
    EXPECT_EQ(left().getSpiritFight(), 20);

    P::SC_GROW_RIGHT_GAIN_WEAPON gain;
    *gain.mutable_skin() = skin(102, 1, 1);
    gain.set_fight(33);
    gain.set_total_fight(533);
    receive(gain);
    P::SC_GROW_LEFT_GAIN_WEAPON leftGain;
    *leftGain.mutable_skin() = skin(204, 1, 1);
    leftGain.set_total_fight(330);
    receive(leftGain);
    // The packet sets only the new skin and the total, so the kind of growth has to be told from
    // the weapon already held. Weapon 102 goes from star 1 to 2 at level 1 and raises the star
    // event; 204 goes from level 1 to 2 at star 1 and raises the level event. Both gains must
    // therefore come first.
    P::SC_GROW_RIGHT_WEAPON_UPDATE up;
    *up.mutable_skin() = skin(102, 2, 1);
    up.set_total_fight(600);
    receive(up);
    P::SC_GROW_LEFT_WEAPON_UPDATE leftUp;
    *leftUp.mutable_skin() = skin(204, 1, 2);
    leftUp.set_total_fight(340);
    receive(leftUp);
    P::SC_GROW_RIGHT_WEAPON_FIGURE figure;
    figure.set_weapon_tid(102);
    receive(figure);
    P::SC_GROW_LEFT_WEAPON_FIGURE leftFigure;
    // Zero takes off the look of 203 worn since the full state. It still counts as a change and
    // raises the event, with 0 as its id.
    leftFigure.set_weapon_tid(0);
    receive(leftFigure);
    P::SC_GROW_RIGHT_WEAPON_SOUL_UPDATE soulUp;
    *soulUp.mutable_soul() = soul(2, 5);
    soulUp.set_fight(70);
    soulUp.set_total_fight(610);
    receive(soulUp);
    P::SC_GROW_RIGHT_WEAPON_FIGHT fight;
    fight.set_tid(102);
    fight.set_cur_fight(10);
    fight.set_new_fight(25);
    receive(fight);
    P::SC_GROW_LEFT_WEAPON_FIGHT leftFightMsg;
    leftFightMsg.set_tid(204);
    leftFightMsg.set_cur_fight(7);
    leftFightMsg.set_new_fight(9);
    receive(leftFightMsg);
    // A spirit update replaces the whole set and is not merged into it. The list below names
    // position 2 alone, so the stone at position 1 is gone afterwards; the left hand's empty list
    // clears its position 2 in the same way.
    P::SC_GROW_RIGHT_UPDATE_SPIRIT spirit;
    *spirit.add_spirit() = kv(2, kRightStone2);
    spirit.set_spirit_fight(45);
    spirit.set_total_fight(620);
    receive(spirit);
    P::SC_GROW_LEFT_UPDATE_SPIRIT leftSpirit;
    leftSpirit.set_spirit_fight(0);
    leftSpirit.set_total_fight(350);
    receive(leftSpirit);

    EXPECT_EQ(r.lines, (Lines{"UPDATE_INIT_WEAPON_INFO", "UPDATE_WEAPON_GAIN 102", "UPDATE_WEAPON_STAR_INFO 102",
                              "UPDATE_FIGURE_WEAPON 102", "UPDATE_WEAPON_SOUL", "UPDATE_WEAPON_COMPARE 102 10 25",
                              "UDPATE_WEAPON_SPIRIT"}));
    EXPECT_EQ(l.lines, (Lines{"UPDATE_INIT_WEAPON_INFO", "UPDATE_WEAPON_GAIN 204", "UPDATE_WEAPON_LV_INFO 204",
                              "UPDATE_FIGURE_WEAPON 0", "UPDATE_WEAPON_COMPARE 204 7 9", "UDPATE_WEAPON_SPIRIT"}));
    // Each packet overwrites the total with its own: the right hand goes 500, 533, 600, 610, 620
    // and the left 300, 330, 340, 350. The server's sum is taken as it comes, with nothing added
    // up here.
    EXPECT_EQ(right().getTotalFight(), 620);
    EXPECT_EQ(right().getSoulFight(), 70);
    EXPECT_EQ(right().getSpiritByPos(1), std::nullopt);
    EXPECT_EQ(left().getTotalFight(), 350);
    EXPECT_EQ(left().getSpiritByPos(2), std::nullopt);
    EXPECT_EQ(left().getWeaponVoByTid(204)->getLevel(), 2);
}

TEST_F(GrowWeaponControl, TheGainWindowIsFilledBeforeTheModelTakesTheWeapon) {
    addWindows();
    BusRecorder rec(left(), E::UPDATE_WEAPON_LIST, E::UPDATE_WEAPON_GAIN);
    P::SC_GROW_LEFT_GAIN_WEAPON gain;
    *gain.mutable_skin() = skin(206, 1, 1);
    gain.set_fight(88);
    gain.set_total_fight(188);
    receive(gain);
    // The first window has not been closed at this point, so this also shows that a second gain
    // fills it again, now for the other hand.
    P::SC_GROW_RIGHT_GAIN_WEAPON other;
    *other.mutable_skin() = skin(107, 2, 3);
    other.set_fight(99);
    receive(other);
    ASSERT_EQ(gains().size(), 2u);
    EXPECT_EQ(gains()[0].tid, 206);
    EXPECT_EQ(gains()[0].fight, 88);
    EXPECT_EQ(gains()[0].hand, FigureConst::Weapon::Left);
    EXPECT_FALSE(gains()[0].modelHadIt);
    // Zero also rules out that the weapon was already counted as owned while its lookup still
    // failed.
    EXPECT_EQ(gains()[0].modelCount, 0u);
    EXPECT_EQ(gains()[1].hand, FigureConst::Weapon::Right);
    EXPECT_EQ(gains()[1].star, 2);
    EXPECT_EQ(gains()[1].level, 3);
    EXPECT_FALSE(gains()[1].modelHadIt);
    // Then the model: the weapon leads the owned ones.
    EXPECT_EQ(rec.lines, (Lines{"UPDATE_WEAPON_LIST", "UPDATE_WEAPON_GAIN 206"}));
    EXPECT_EQ(left().getWeaponBaseVoList().front()->getTid(), 206);
}

TEST_F(GrowWeaponControl, ALeftGainOpensTheSoulsOfTheRightHand) {
    unlockSoul(true);
    bag({{kSoulHigh, 2}});
    // Sets the starting point: the souls are in the bag, yet without a weapon the tab shows no red
    // point.
    right().calRedPoints();
    EXPECT_FALSE(t.module<FigureMainManager>().getRedPointState(int(FigureConst::TabType::WeaponTab.type)));
    BusRecorder rec(right(), FigureBaseManager::EventName::UPDATE_REDPOINT_DATA);
    P::SC_GROW_LEFT_GAIN_WEAPON gain;
    *gain.mutable_skin() = skin(201, 1, 1);
    receive(gain);
    EXPECT_EQ(rec.lines, (Lines{"UPDATE_REDPOINT_DATA"}));
    // The packet was for the left hand, but the right hand's souls were recomputed, with no call
    // to calRedPoints from the test. Soul 3 can now be used, with the two pieces from the bag.
    EXPECT_EQ(right().getCanUseSoulDic(), (std::map<int, int64_t>{{3, 2}}));
    EXPECT_TRUE(t.module<FigureMainManager>().getRedPointState(int(FigureConst::TabType::WeaponTab.type)));
}

TEST_F(GrowWeaponControl, OnlyFigureItemsInABagChangeRecomputeOnce) {
    struct Case {
        const char* what;
        std::vector<std::pair<int64_t, int64_t>> items;
        size_t passes;
    };
    // The last number is how often each hand recomputes. A change with three figure items still
    // costs one pass, and one without any costs none. Both hands run the pass even when the item
    // serves one of them, as the left material does.
    for (const Case& c : {Case{"unrelated", {{kPotion, 2}}, 0}, Case{"a material", {{kPotion, 1}, {kLeftMaterial, 1}}, 1},
                          Case{"several figure items", {{kActive101, 1}, {kSoulLow, 1}, {kRightMaterial, 4}}, 1},
                          Case{"a spirit stone", {{kRightStone2, 1}}, 1}}) {
        SCOPED_TRACE(c.what);
        // New recorders in each round start the count at zero, while the bag keeps what earlier
        // rounds put in.
        BusRecorder r(right(), FigureBaseManager::EventName::UPDATE_REDPOINT_DATA);
        BusRecorder l(left(), FigureBaseManager::EventName::UPDATE_REDPOINT_DATA);
        bagAdd(c.items);
        EXPECT_EQ(r.lines.size(), c.passes);
        EXPECT_EQ(l.lines.size(), c.passes);
    }
    // The activation item came with the third case and was not used up since, so weapon 101 can
    // still be activated after the last one.
    EXPECT_TRUE(right().getCanActiveDic().count(101));
}

TEST_F(GrowWeaponControl, BothControllersOpenOneSoulWindow) {
    addWindows();
    t.bus().dispatchEvent(Event::OPEN_WEAPON_SOUL_VIEW);
    EXPECT_NE(t.ui().getOpenedUI(std::string(FigureWindows::WeaponSoulView)), nullptr);
    EXPECT_EQ(soulViewsMade(), 1);
    t.log().clear();
    t.bus().dispatchEvent(Event::OPEN_WEAPON_SPIRIT_VIEW);
    EXPECT_TRUE(t.log().contains("WeaponSpiritView")) << "the left controller asks for the spirit-stone window";
}

TEST_F(GrowWeaponControl, TheWeaponTabOpensOnceTheRightHandsFullStateCame) {
    // The function is opened first, so that the missing server state is the one thing left that
    // can hold the window back.
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::RightWeapon, true);
    TabRequest request;
    request.tabType = FigureConst::TabType::WeaponTab.type;
    t.bus().dispatchEvent(Event::OPEN_FIGURE_VIEW, std::optional<TabRequest>(request));
    EXPECT_EQ(t.ui().getOpenedUI("FigureView"), nullptr);
    receive(P::SC_GROW_LEFT_WEAPON());
    t.bus().dispatchEvent(Event::OPEN_FIGURE_VIEW, std::optional<TabRequest>(request));
    EXPECT_EQ(t.ui().getOpenedUI("FigureView"), nullptr) << "the left hand's state is not the tab's";
    // An empty packet is enough. What counts is that the full state has arrived, not that it holds
    // a weapon, so a player who owns none can open the tab as well.
    receive(P::SC_GROW_RIGHT_WEAPON());
    t.bus().dispatchEvent(Event::OPEN_FIGURE_VIEW, std::optional<TabRequest>(request));
    EXPECT_NE(t.ui().getOpenedUI("FigureView"), nullptr);
}

TEST_F(GrowWeaponControl, RestartAndReconnectionResetBothHands) {
    for (const auto* event : {&Event::GAME_RESTARTED, &Event::RECONNECTED}) {
        SCOPED_TRACE(event->name());
        // Both hands are filled again in each round. Filled once before the loop, they would
        // already be empty when the second event came, and its checks would pass without it doing
        // anything.
        right().parseGrowRightWeapon({skin(101, 1, 1)}, {soul(1, 2)}, 1, 1, {kv(1, kRightStone1)}, 101, 1);
        left().parseGrowLeftWeapon({skin(201, 1, 1)}, 1, {}, 0, 1);
        t.bus().dispatchEvent(*event);
        EXPECT_FALSE(right().getIsRecInitData());
        EXPECT_FALSE(left().getIsRecInitData());
        EXPECT_EQ(right().getActivedWeaponCount(), 0u);
        EXPECT_EQ(left().getActivedWeaponCount(), 0u);
        // The reset has to reach the stones and souls as well as the weapons; anything left over
        // would mix with the next full state or show before it comes.
        EXPECT_EQ(right().getSpiritByPos(1), std::nullopt);
        EXPECT_TRUE(right().getSoulAttDic().empty());
    }
}

} // namespace
