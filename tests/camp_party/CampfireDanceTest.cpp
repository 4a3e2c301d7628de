/*
 * Drives the campfire dance with server packets and bus events, then reads back the model, the
 * controller, the actors and the packets sent. A bus event opens a period, three id-list messages
 * start or stop dancers, and a fourth message gives the own role a slot. An idle actor that is
 * named starts at once; a busy one is watched until it turns idle; a stop or a closing undoes
 * either. `DanceEars` keeps the model's local events in order, so both a sequence and a silence
 * can be checked. The fixture has to subscribe it before the first packet, or early events would
 * be missed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CampFireDanceProtocol.pb.h"
#include "camp/CampWire.h"
#include "core/common/Lifetime.h"
#include "core/global/ConfigManager.h"
#include "core/global/ConfigView.h"
#include "core/global/CoreEvents.h"
#include "core/utils/LanguageUtil.h"
#include "game/campHall/CampHallEvents.h"
#include "game/campHall/CampfireDanceController.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/plot/PlotController.h"
#include "game/plot/PlotEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneObjectEvent.h"
#include "game/scene/vo/LivethingVo.h"

namespace {

using namespace camptest;
namespace D = CampFireDanceProtocol;
using States = StateConsts::States;
using Dance = CampfireDanceManager;
// The own role's id as the fixture knows it. A list holding it changes the role's waiting, dancing
// and lock state besides the dancer count, while ids from 8001 up play other dancers.
constexpr int64_t kRole = 7001;

// The dance model's private events, in the order they came.
struct DanceEars : Lifetime {
    // Filled from `SetUp` on, so a test clears it after its preparing steps when it wants to
    // compare just the events of the step under test.
    std::vector<int64_t> got;
    // The handlers take no argument and so can't tell which event called them; that is why each
    // event has a handler of its own that records a fixed id.
    void onWait() { got.push_back(Dance::LocalEvent::ROLE_DANCE_WAIT); }
    void onStart() { got.push_back(Dance::LocalEvent::ROLE_DANCE_START); }
    void onExit() { got.push_back(Dance::LocalEvent::ROLE_DANCE_EXIT); }
    void listen(Dance& m) {
        m.addEventListener<&DanceEars::onWait>(Dance::LocalEvent::ROLE_DANCE_WAIT, this);
        m.addEventListener<&DanceEars::onStart>(Dance::LocalEvent::ROLE_DANCE_START, this);
        m.addEventListener<&DanceEars::onExit>(Dance::LocalEvent::ROLE_DANCE_EXIT, this);
    }
};

struct CampfireDance : CampWire {
    DanceEars ears;
    void SetUp() override {
        CampWire::SetUp();
        // Has to agree with the camp number in `facesFire`, which measures against the fire of
        // camp 2.
        setOwnCamp(2);
        ears.listen(dance());
    }
    Dance& dance() { return t.module<Dance>(); }
    CampfireDanceController& ctl() { return t.module<CampfireDanceController>(); }
    bool locked() { return t.module<RoleManager>().isLocked(); }
    // In milliseconds, while `t.advance` takes seconds: after `t.advance(1.5)` this reads at least
    // 1500 more.
    int64_t now() { return t.ctx().game().getTimer(); }
    void open() { t.bus().dispatchEvent(Event::CAMP_FIRE_DANCE_START); }

    // A player actor in view; a hidden one is not yet initialised.
    Livething& player(int64_t id, States state = States::Idle, bool shown = true) {
        auto vo = std::make_unique<LivethingVo>(id, LivethingConst::Player);
        if (!shown) {
            // Done before the vo is handed over, so that the actor already counts as not
            // initialised when the scene announces it.
            vo->setViewMask(0);
        }
        // Ownership of the vo passes on here and `vo` is empty afterwards; later changes go
        // through the returned actor.
        Livething& a = t.module<SceneManager>().addSceneObjectData(std::move(vo), LivethingConst::Player);
        // A dancer set dancing as it came into view keeps dancing.
        if (state != States::Idle) {
            a.setActionState(state);
        }
        return a;
    }
    // One body serves the three id-list messages because each has the same repeated `ids` field.
    // Order and duplicates go out as given, which the counting test relies on.
    template <class Msg>
    void ids(std::initializer_list<int64_t> list) {
        Msg m;
        for (int64_t id : list) {
            m.add_ids(id);
        }
        wire.receive(m);
    }
    void dancers(std::initializer_list<int64_t> list) { ids<D::SC_CAMP_FIRE_DANCE_PLAYER>(list); }
    void entered(std::initializer_list<int64_t> list) { ids<D::SC_CAMP_FIRE_ENTER_DANCE>(list); }
    void stopped(std::initializer_list<int64_t> list) { ids<D::SC_CAMP_FIRE_CANCEL_DANCE>(list); }
    // The index isn't checked against the table, so a test may send 0, for which the table has no
    // position.
    void slot(int32_t index) {
        D::SC_CAMP_FIRE_ROLE_DANCE_POS m;
        m.set_index(index);
        wire.receive(m);
    }
    // The listeners a period puts up: join, exit and scene leave on the bus, arrivals on the scene.
    size_t periodListeners() {
        // Three counts are summed, so one open period raises the result by exactly 3. Compare it
        // with a value taken before opening, since others may listen to the same events.
        return t.bus().listenerCount(Event::CAMP_FIRE_DANCE_REQUEST_JOIN) +
               t.bus().listenerCount(Event::CAMP_FIRE_DANCE_REQUEST_EXIT) +
               t.module<SceneManager>().listenerCount(SceneObjectEvent::ObjectEvent::ADD_PLAYER);
    }
    bool facesFire(const Livething& a) {
        const engine::Vector3 fire = *CampHallConst::CampfirePosition(2);
        engine::Vector3 to = fire - a.getPosition();
        // Height is dropped so that only the heading on the ground counts. With the fire 3 away in
        // x and 4 in z, the length is 5 and the direction must be (0.6, 0.8). An actor standing
        // exactly on the fire has length 0 and never passes.
        to.y = 0;
        const double len = std::sqrt(to.x * to.x + to.z * to.z);
        return std::abs(a.getDirection().x - to.x / len) < 1e-6 && std::abs(a.getDirection().z - to.z / len) < 1e-6;
    }
};

TEST_F(CampfireDance, APeriodPutsItsListenersUpOnceAndOneClosingTakesThemAllDown) {
    const size_t before = periodListeners();
    open();
    open();
    EXPECT_TRUE(ctl().isDancePeriodOpen());
    EXPECT_EQ(periodListeners(), before + 3);
    // A second opening adds no second request listener: one join sends one packet.
    t.bus().dispatchEvent(Event::CAMP_FIRE_DANCE_REQUEST_JOIN);
    t.bus().dispatchEvent(Event::CAMP_FIRE_DANCE_REQUEST_EXIT);
    EXPECT_EQ(wire.sent<D::CS_CAMP_FIRE_ROLE_DANCE_POS>(), 1u);
    EXPECT_EQ(wire.sent<D::CS_CAMP_FIRE_ROLE_DANCE_CANCEL>(), 1u);

    t.bus().dispatchEvent(Event::LEAVE_SCENE);
    EXPECT_FALSE(ctl().isDancePeriodOpen());
    EXPECT_EQ(periodListeners(), before);
    t.bus().dispatchEvent(Event::CAMP_FIRE_DANCE_REQUEST_JOIN);
    t.bus().dispatchEvent(Event::CAMP_FIRE_DANCE_REQUEST_EXIT);
    // Sent counts are totals for the whole test, so a count still at 1 proves that the second join
    // added nothing.
    EXPECT_EQ(wire.sent<D::CS_CAMP_FIRE_ROLE_DANCE_POS>(), 1u) << "no request while no period is open";
    EXPECT_EQ(wire.sent<D::CS_CAMP_FIRE_ROLE_DANCE_CANCEL>(), 1u);
}

// Each closing is tried twice: first with the role locked but no period open, then at the height
// of a period with the own role dancing. The cases share one fixture, so each starts from what the
// previous one left behind.
TEST_F(CampfireDance, EveryClosingEndsAPeriodButNoneUnlocksWithoutOne) {
    // Others let the role go on a reconnection too: the lock is looked at for the dance's
    // own closings only.
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas convert to because they capture nothing; the
        // fixture therefore comes in as a parameter.
        void (*close)(CampfireDance&);
        bool danceOnly;
    };
    const Case cases[] = {
        {"end", [](CampfireDance& f) { f.t.bus().dispatchEvent(Event::CAMP_FIRE_DANCE_END); }, true},
        {"leave scene", [](CampfireDance& f) { f.t.bus().dispatchEvent(Event::LEAVE_SCENE); }, true},
        {"disconnected", [](CampfireDance& f) { f.t.bus().dispatchEvent(Event::DIS_CONNECTED); }, false},
        {"reconnected", [](CampfireDance& f) { f.t.bus().dispatchEvent(Event::RECONNECTED); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This lock isn't the dance's own, so a closing that finds no period must leave it in
        // place.
        t.module<RoleManager>().lock(-1);
        c.close(*this);
        if (c.danceOnly) {
            EXPECT_TRUE(locked()) << "nothing was open";
        }

        open();
        // Locks the role again, whatever the first closing did to the lock, so that the unlock
        // checked below belongs to the period.
        slot(5);
        dancers({kRole, 8001});
        // The slot and the list have just raised WAIT and START; without clearing, the check for
        // silence would fail.
        ears.got.clear();
        c.close(*this);
        EXPECT_FALSE(ctl().isDancePeriodOpen());
        EXPECT_FALSE(locked());
        EXPECT_FALSE(dance().getRoleIsDanceing());
        EXPECT_EQ(dance().getDancePlayerCount(), 0u);
        EXPECT_EQ(dance().getDanceStartTime(), 0);
        EXPECT_EQ(dance().getRoleDanceIndex(), 5) << "the slot index stays";
        EXPECT_TRUE(ears.got.empty()) << "a closing sends no ROLE_DANCE_EXIT";
    }
}

TEST_F(CampfireDance, ASlotHoldsTheRoleWhereItStandsAndIsTakenAsGiven) {
    BusRecorder bus(t.bus(), Event::STOP_AUTO_FIGHT, Event::STOP_COUNTERATTACK, Event::STOP_FIGHT);
    Livething& me = player(kRole);
    me.setPosition({1, 0, 2});
    // Index 0 has no table position, yet it must count as a real slot: the role waits, is locked,
    // and the answer to the server carries the same 0.
    slot(0);
    EXPECT_TRUE(dance().getRoleIsWaitingDance());
    EXPECT_FALSE(dance().getRoleIsDanceing());
    EXPECT_EQ(dance().getRoleDanceIndex(), 0);
    EXPECT_EQ(ears.got, (std::vector<int64_t>{Dance::LocalEvent::ROLE_DANCE_WAIT}));
    EXPECT_TRUE(locked());
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"STOP_AUTO_FIGHT", "STOP_COUNTERATTACK", "STOP_FIGHT"}));
    const auto sent = wire.sentOf<D::CS_CAMP_FIRE_ROLE_DANCE>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].index(), 0);
    EXPECT_EQ(me.getPosition().x, 1);
    EXPECT_EQ(me.getPosition().z, 2);

    // The table puts slot 49 at x 114507. The role still standing at x 1 shows that the position
    // isn't applied.
    slot(49);
    EXPECT_EQ(wire.sentOf<D::CS_CAMP_FIRE_ROLE_DANCE>().back().index(), 49);
    EXPECT_EQ(me.getPosition().x, 1) << "never moved to the slot";
}

TEST_F(CampfireDance, ADancerListCountsEachIdOnceAndMakesTheOwnRoleDance) {
    slot(3);
    ears.got.clear();
    // Three ids with 8001 twice make two dancers. Since the own role is among them, waiting turns
    // into dancing while the lock stays.
    dancers({8001, kRole, 8001});
    EXPECT_EQ(dance().getDancePlayerCount(), 2u);
    EXPECT_TRUE(dance().checkPlayerIsDanceing(8001));
    EXPECT_TRUE(dance().getRoleIsDanceing());
    EXPECT_FALSE(dance().getRoleIsWaitingDance());
    EXPECT_TRUE(locked());
    entered({kRole});
    EXPECT_EQ(dance().getDancePlayerCount(), 2u);
    // START follows each message that names the own role, not each change of state, so a listener
    // has to bear repeats: one from the list, one from the entry.
    EXPECT_EQ(ears.got, (std::vector<int64_t>{Dance::LocalEvent::ROLE_DANCE_START, Dance::LocalEvent::ROLE_DANCE_START}))
        << "sent again while already dancing";
}

TEST_F(CampfireDance, EveryDancerIsGivenTheTimeSinceTheFirstOneCame) {
    open();
    // The timer may move on while a packet is delivered, so the start is bracketed between two
    // readings rather than compared with one value.
    int64_t before = now();
    dancers({8001});
    const int64_t first = dance().getDanceStartTime();
    EXPECT_GE(first, before);
    EXPECT_LE(first, now());
    t.advance(1.5);
    Livething& late = player(8002);
    before = now();
    entered({8002});
    EXPECT_TRUE(late.isCampfireDancing());
    // Given the time at its start, which lies within the packet's round trip.
    EXPECT_GE(late.getCampfireDanceFromMs(), before - first);
    EXPECT_LE(late.getCampfireDanceFromMs(), now() - first);
    EXPECT_GE(late.getCampfireDanceFromMs(), 1500);
    EXPECT_EQ(dance().getDanceStartTime(), first) << "a later dancer does not restart the clock";
    EXPECT_TRUE(facesFire(late));

    // Busy when named: it waits, and is given the time at the moment it turns idle.
    Livething& busy = player(8003, States::Move);
    busy.setPosition({10, 0, 10});
    // Kept for the comparison below: an actor that starts from the watch holds its facing, while
    // one started directly by a packet is turned to the fire.
    const engine::Vector3 facing = busy.getDirection();
    entered({8003});
    EXPECT_FALSE(busy.isCampfireDancing());
    EXPECT_EQ(ctl().getWatchedCount(), 1u);
    entered({8003});
    EXPECT_EQ(ctl().getWatchedCount(), 1u) << "watched once";
    t.advance(0.5);
    // This is a state change as well, so it reaches a watcher; the watch has to outlast it and end
    // only on idle.
    busy.setActionState(States::Attack);
    EXPECT_FALSE(busy.isCampfireDancing()) << "still busy";
    busy.doIdle(true);
    EXPECT_TRUE(busy.isCampfireDancing());
    // No packet lies between the start and this reading, so the value can be compared exactly. It
    // is at least 2000, from the advances of 1.5 and 0.5 seconds.
    EXPECT_EQ(busy.getCampfireDanceFromMs(), now() - first);
    EXPECT_EQ(ctl().getWatchedCount(), 0u);
    EXPECT_EQ(busy.getDirection().x, facing.x) << "not turned to the fire on this path";
    EXPECT_EQ(busy.getDirection().z, facing.z);

    // Coming into view while a period is open.
    t.advance(1.0);
    // The id is named before its actor exists. The model remembers it, and the actor's arrival in
    // the scene is what starts the dance.
    dancers({8004});
    Livething& arrived = player(8004);
    EXPECT_TRUE(arrived.isCampfireDancing());
    EXPECT_EQ(arrived.getCampfireDanceFromMs(), now() - first);
    Livething& idler = player(8005);
    EXPECT_FALSE(idler.isCampfireDancing()) << "not a dancer";
}

// Counts down from two dancers to none. Reaching zero clears the start time and the role's flags,
// but keeps the slot index and the lock and raises no event, unlike a stop that names the own
// role.
TEST_F(CampfireDance, TheLastDancerLeavingResetsQuietlyAndTheNextOneRestartsTheClock) {
    open();
    slot(7);
    dancers({8001, 8002});
    Livething& a = player(8001);
    // A list adds to the dancers and doesn't replace them: 8002 is still counted after this one,
    // which is why the stop of 8001 below leaves the role waiting.
    dancers({8001});
    ASSERT_TRUE(a.isCampfireDancing());
    ears.got.clear();
    stopped({8001});
    EXPECT_FALSE(a.isCampfireDancing()) << "back to idle";
    EXPECT_TRUE(dance().getRoleIsWaitingDance()) << "another dancer is left";
    stopped({8002});
    EXPECT_EQ(dance().getDancePlayerCount(), 0u);
    EXPECT_EQ(dance().getDanceStartTime(), 0);
    EXPECT_FALSE(dance().getRoleIsWaitingDance());
    EXPECT_FALSE(dance().getRoleIsDanceing());
    EXPECT_EQ(dance().getRoleDanceIndex(), 7);
    EXPECT_TRUE(ears.got.empty());
    EXPECT_TRUE(locked()) << "the lock is left for the server's next word";

    t.advance(2.0);
    // Read after the two seconds have passed, so a clock still running from the earlier dancers
    // would fall below it.
    const int64_t before = now();
    dancers({8003});
    EXPECT_GE(dance().getDanceStartTime(), before);
    EXPECT_LE(dance().getDanceStartTime(), now());

    // A stop of an id not dancing with nobody left resets too.
    stopped({8003});
    // Sets the role waiting again with no dancer counted. The stop of an unknown id then still
    // finds zero dancers, and that is enough for the reset.
    slot(4);
    stopped({9999});
    EXPECT_FALSE(dance().getRoleIsWaitingDance());
}

// The role only waits here and is in no dancer list, yet a stop naming it must release it fully:
// index back to 0, lock and pending operation gone, one EXIT raised.
TEST_F(CampfireDance, TheOwnRolesStopLetsItGo) {
    BusRecorder bus(t.bus(), Event::REQUEST_PLOT_PLAY_END);
    open();
    slot(12);
    // An empty operation is enough, as the test asks only whether one is still pending after the
    // stop.
    t.module<SceneManager>().setWaitOperateData([] {});
    t.module<PlotController>().setPlaying(true, 31);
    ears.got.clear();
    stopped({kRole});
    EXPECT_FALSE(t.module<PlotController>().isPlaying()) << "the cut-scene under way ends";
    EXPECT_EQ(ears.got, (std::vector<int64_t>{Dance::LocalEvent::ROLE_DANCE_EXIT}));
    EXPECT_EQ(dance().getRoleDanceIndex(), 0);
    EXPECT_FALSE(dance().getRoleIsWaitingDance());
    EXPECT_FALSE(locked());
    EXPECT_FALSE(t.module<SceneManager>().hasWaitOperateData());
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"REQUEST_PLOT_PLAY_END"}));
    t.advance(0.5);
    // The whole toast list is compared, after time has moved on, so a second toast would fail as
    // well as a missing one.
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(CampfireDanceController::kExitText)}));
}

TEST_F(CampfireDance, AWatchedDancerThatStopsAndComesBackBusyIsWatchedAgain) {
    open();
    Livething& a = player(8001, States::Move);
    dancers({8001});
    ASSERT_EQ(ctl().getWatchedCount(), 1u);
    stopped({8001});
    EXPECT_EQ(ctl().getWatchedCount(), 0u);
    // The stop itself makes the actor idle, the very change a watch waits for, and still no dance
    // may come of it.
    EXPECT_TRUE(a.isIdleState()) << "set idle by the stop, not dancing";
    // The actor is already idle, so it has to leave that state first for `doIdle` to be a change
    // again.
    a.setActionState(States::Move);
    a.doIdle(true);
    EXPECT_FALSE(a.isCampfireDancing()) << "no longer watched";

    a.setActionState(States::Move);
    dancers({8001});
    EXPECT_EQ(ctl().getWatchedCount(), 1u);
    a.doIdle(true);
    EXPECT_TRUE(a.isCampfireDancing());
}

TEST_F(CampfireDance, AnActorNotYetInitialisedDancesOnItsReport) {
    open();
    Livething& a = player(8001, States::Idle, false);
    Livething& b = player(8002, States::Idle, false);
    Livething& c = player(8003, States::Idle, false);
    dancers({8001, 8002, 8003});
    EXPECT_FALSE(a.isCampfireDancing());
    // Raising the mask from 0 is the report that the actor is ready. Until then it doesn't dance
    // although it is idle and named.
    a.setViewMask(LivethingConst::ViewMask::All);
    EXPECT_TRUE(a.isCampfireDancing());
    EXPECT_TRUE(facesFire(a));

    // Turns busy after being named but before reporting. What counts is the state at the report,
    // so it goes to the watch instead of starting.
    b.setActionState(States::Attack);
    b.setViewMask(LivethingConst::ViewMask::All);
    EXPECT_FALSE(b.isCampfireDancing());
    EXPECT_EQ(ctl().getWatchedCount(), 1u) << "busy at its report: watched";
    b.doIdle(true);
    EXPECT_TRUE(b.isCampfireDancing());

    // One that stopped before its report stays idle.
    stopped({8003});
    c.setViewMask(LivethingConst::ViewMask::All);
    EXPECT_FALSE(c.isCampfireDancing());
}

// No period is opened here. Packets still fill the model and start an idle actor, but a busy one
// isn't watched, so turning idle later changes nothing.
TEST_F(CampfireDance, OutsideAPeriodTheListsStillCountAndOnlyIdleActorsStart) {
    Livething& idle = player(8001);
    Livething& busy = player(8002, States::Move);
    dancers({8001, 8002});
    EXPECT_EQ(dance().getDancePlayerCount(), 2u);
    EXPECT_TRUE(idle.isCampfireDancing());
    busy.doIdle(true);
    EXPECT_FALSE(busy.isCampfireDancing()) << "left for the next list";
    EXPECT_FALSE(player(8003).isCampfireDancing());
}

TEST_F(CampfireDance, ClosingAPeriodForgetsTheWatchedActors) {
    open();
    Livething& busy = player(8001, States::Move);
    dancers({8001});
    ASSERT_EQ(ctl().getWatchedCount(), 1u);
    // Taken while the watch is up, because the actor may have other listeners for this event. One
    // fewer after the closing proves the watch was taken off the actor, not merely dropped from
    // the count.
    const size_t listening = busy.listenerCount(LivethingVoEvent::STATE_CHANGE);
    t.bus().dispatchEvent(Event::CAMP_FIRE_DANCE_END);
    EXPECT_EQ(busy.listenerCount(LivethingVoEvent::STATE_CHANGE), listening - 1);
    busy.doIdle(true);
    EXPECT_FALSE(busy.isCampfireDancing());
}

TEST_F(CampfireDance, TheTableRingsEachFireWithFortyEightSlots) {
    const cfg::View rows = ConfigManager::getConfig(Dance::kTable);
    ASSERT_EQ(rows.size(), 3u);
    std::set<int64_t> ids;
    // Rows and places are numbered from 1, so both loops run up to and including the size.
    for (int64_t r = 1; r <= 3; ++r) {
        const cfg::View places = rows.getTable(r).getTable("place");
        ASSERT_EQ(places.size(), 48u);
        const engine::Vector3 fire = *CampHallConst::CampfirePosition(r);
        for (int64_t p = 1; p <= 48; ++p) {
            const cfg::View place = places.getTable(p);
            ids.insert(place.getInt("id"));
            const double dx = place.getReal("pos_x") - fire.x;
            // The table's `pos_y` is the second ground axis and is compared with the fire's z;
            // height isn't stored and comes back as 0.
            const double dz = place.getReal("pos_y") - fire.z;
            const double d = std::sqrt(dx * dx + dz * dz);
            EXPECT_TRUE(d >= 490 && d <= 1070) << "slot " << place.getInt("id") << " at " << d;
        }
    }
    // With 144 distinct ids, the lowest 1 and the highest 144, there can be no gap and no slot
    // shared between fires.
    EXPECT_EQ(ids.size(), 144u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 144);

    struct Slot {
        int64_t id;
        double x, z;
    };
    for (const Slot s : {Slot{1, 83943, 90288}, Slot{49, 114507, 58694}, Slot{97, 146528, 90222},
                         Slot{144, 145663, 89201}}) {
        const auto at = dance().getDancePositionByIndex(s.id);
        // Stops the test on an empty result, which the lines below would otherwise dereference.
        ASSERT_TRUE(at) << s.id;
        EXPECT_EQ(at->x, s.x);
        EXPECT_EQ(at->y, 0);
        EXPECT_EQ(at->z, s.z);
    }
    // The neighbours just outside both ends give an empty result, not the nearest slot.
    EXPECT_FALSE(dance().getDancePositionByIndex(0));
    EXPECT_FALSE(dance().getDancePositionByIndex(145));
}

} // namespace
