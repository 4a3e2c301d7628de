/*
 * Exercises the equip controller in both directions: bus events must leave as packets, and server
 * packets must change a model, raise a success event, play a sound or open a window. The first
 * part runs over a real connection to a fake server, where receive() turns the asynchronous
 * delivery into a step that a test can wait for. The second part, built on EquipSweep, leaves out
 * the connection and watches which events and model changes make the red-point checks run. Case
 * tables often share one client, so what an earlier case stored is still there for the later ones
 * unless the loop clears it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "EquipProtocol.pb.h"
#include "PropsProtocol.pb.h"
#include "ForgeTestSupport.h"
#include "core/common/Network.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "core/utils/LanguageUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/base/view/BaseViewT102.h"
#include "game/props/PropsConst.h"
#include "game/equip/EquipController.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/model/EquipBuildManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/model/EquipRebirthManager.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equip/view/EquipEvolutionBreakSuccessView.h"
#include "game/equip/view/EquipStrengthenSuitSuccessView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/scene/SceneEvents.h"
#include "support/BusRecorder.h"
#include "support/FakeGameServer.h"

// Gives attribute lists in recorded events a readable form: {103, 50} and {200, 7} become [103:50
// 200:7], and an empty list becomes []. The rebirth cases compare against this text.
std::string busText(const BusRecorder&, const std::vector<KeyValueVo>& list) {
    std::string out = "[";
    for (const KeyValueVo& kv : list) {
        // The text already holds the opening bracket, so a size above 1 means that an entry came
        // before and a space is due.
        out += (out.size() > 1 ? " " : "") + std::to_string(kv.getKey()) + ":" + std::to_string(kv.getValue());
    }
    return out + "]";
}

namespace {

using namespace forgetest;
namespace P = EquipProtocol;
namespace F = ModuleOpenConst::FunctionId;
namespace gp = google::protobuf;
using Lines = std::vector<std::string>;

// These names must match the ones the windows are opened under. Looking up a name that is not open
// gives null, so a misspelt name would let the checks for "no window" pass without testing
// anything.
constexpr const char* kSuitView = "EquipStrengthenSuitView";
constexpr const char* kBreakView = "EquipEvolutionBreakView";
constexpr const char* kSuitSuccess = "EquipStrengthenSuitSuccessView";
constexpr const char* kBreakSuccess = "EquipEvolutionBreakSuccessView";

// The client connected to the fake game server, the own role worn and recorded as the tests
// set it.
struct EquipWire : ::testing::Test {
    // Must stay the first member: forge and bus are built from it, and members are destroyed in
    // reverse order, so the client also outlives both.
    ClientFixture t{options(), Start::Loaded};
    Forge forge{t};
    BusRecorder bus{t.bus()};
    // Grows with every call of receive(), so the value stored by an earlier marker cannot end a
    // later wait too soon.
    int64_t marker = 0;

    void SetUp() override {
        t.game().network().connect("127.0.0.1", t.server().port());
        // Waits until the server has accepted the client, because packets sent by a test need a
        // connection to travel on. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(pump([&] { return t.server().accepted() == 1; }));
        t.advance(1.0);
        // The answer cases compare the complete list of recorded events, so a further event
        // listened to here also becomes part of what the cases with an empty list demand.
        bus.listen(Event::EQUIP_STRENGTHEN_SUCCESS);
        bus.listen(Event::EQUIP_EVOLUTION_UPGRADE_SUCCESS);
        bus.listen(Event::EQUIP_GEM_INLAY_SUCCESS);
        bus.listen(Event::EQUIP_GEM_UNLOAD_SUCCESS);
        bus.listen(Event::EQUIP_BUILD_BLESSING_SUCCESS);
        bus.listen(Event::EQUIP_BUILD_REBIRTH_SUCCESS);
    }
    bool pump(const std::function<bool()>& done) { return pumpUntil(t, done); }
    // Sends the packet and then a marker behind it; answers once the marker was handled, so
    // that the packet was too, whatever it did.
    void receive(const gp::Message& msg) {
        t.server().send(msg);
        // The combat power packet serves as marker because its model keeps values for unknown
        // keys. Key 99 is not used by the cases, so the marker does not disturb the values they
        // check. The wait proves something only as long as the client handles packets in the order
        // they were sent.
        P::SC_EQUIP_FORGE_FIGHT mark;
        pt::pt_kv* kv = mark.add_equip_forge_fight();
        kv->set_key(99);
        kv->set_value(++marker);
        t.server().send(mark);
        // A failed ASSERT leaves only this function, not the calling test, whose own checks then
        // run against a packet that may not have been handled.
        ASSERT_TRUE(pump([&] { return t.module<EquipManager>().getFightByEquipViewType(99) == marker; }));
    }
    // Every frame the client sent after the first `from`.
    Lines sentSince(size_t from) { return forgetest::sentSince(t, from, "EquipProtocol.proto"); }
    View* shown(const char* name) { return t.ui().getOpenedUI(name); }
};

using EquipRequests = EquipWire;
using EquipAnswers = EquipWire;
using EquipOffers = EquipWire;

// Each case causes exactly one frame, and its text shows both the field values and the message
// type chosen for the event.
TEST_F(EquipRequests, EachRequestEventSendsItsPacketWithTheFieldsInOrder) {
    struct Case {
        const char* name;
        std::function<void(ClientFixture&)> raise;
        std::string packet;
    };
    // The strengthen request for piece 999 shows that the id goes out as given, without a look at
    // the worn set. The last case raises no event: asking the rebirth manager for a list it does
    // not hold returns null and sends the request itself, so a caller has to ask again once the
    // answer is in.
    const std::vector<Case> cases{
        {"strengthen without material", [](ClientFixture& a) { a.bus().dispatchEvent(Event::EQUIP_STRENGTHEN, 4, {}); },
         "CS_EQUIP_STRENGTHEN equip_id: 4"},
        {"strengthen of a piece no longer worn, with material",
         [](ClientFixture& a) {
             a.bus().dispatchEvent(Event::EQUIP_STRENGTHEN, 999, {5001, 5002});
         },
         "CS_EQUIP_STRENGTHEN equip_id: 999 add_list: 5001 add_list: 5002"},
        {"master step", [](ClientFixture& a) { a.bus().dispatchEvent(Event::EQUIP_STRENGTHEN_SUIT_ACTIVE, 3, {5003}); },
         "CS_EQUIP_STRENGTHEN_SUIT_ACTIVATION strengthen_suit_id: 3 add_list: 5003"},
        {"evolution",
         [](ClientFixture& a) {
             a.bus().dispatchEvent(Event::EQUIP_EVOLUTION_UPGRADE, 104, {5004, 5005});
         },
         "CS_EQUIP_EVOLUTION equip_id: 104 add_list: 5004 add_list: 5005"},
        {"breakthrough", [](ClientFixture& a) { a.bus().dispatchEvent(Event::EQUIP_EVOLUTION_BREAK, 2, {}); },
         "CS_EQUIP_EVOLUTION_BREAK break_type: 2"},
        {"gem inlay", [](ClientFixture& a) { a.bus().dispatchEvent(Event::EQUIP_GEM_INLAY, 105, 2, gemTid(3, 1)); },
         "CS_EQUIP_PUT_STONE equip_id: 105 hole_index: 2 stone_tid: " + std::to_string(gemTid(3, 1))},
        {"gem removal", [](ClientFixture& a) { a.bus().dispatchEvent(Event::EQUIP_GEM_UNLOAD, 105, 1); },
         "CS_EQUIP_TAKE_STONE equip_id: 105 hole_index: 1"},
        {"blessing", [](ClientFixture& a) { a.bus().dispatchEvent(Event::EQUIP_BUILD_BLESSING, 205); },
         "CS_EQUIP_WISH equip_id: 205"},
        {"rebirth", [](ClientFixture& a) { a.bus().dispatchEvent(Event::EQUIP_BUILD_REBIRTH, 306, {5006}); },
         "CS_EQUIP_REBIRTH equip_id: 306 add_list: 5006"},
        {"a rebirth list asked for (tier 2, position 5)",
         [](ClientFixture& a) { EXPECT_EQ(a.module<EquipRebirthManager>().getAttListByZsLvAndPos(2, 5), nullptr); },
         "CS_EQUIP_REBIRTH_ATTR pos: 5 zhuansheng: 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Remembers how many frames were there before, so that earlier cases are left out.
        // Comparing with a list of one line also rejects a second, unwanted frame.
        const size_t before = t.server().received().size();
        c.raise(t);
        EXPECT_EQ(sentSince(before), Lines{c.packet});
    }
}

// The cases run in sequence on one client and partly build on each other: the empty master step
// list must leave step 2 active, which the case before it had set.
TEST_F(EquipAnswers, EachAnswerUpdatesItsModelOrRaisesItsSuccess) {
    // With a single armour piece worn the group is incomplete, so a successful strengthen cannot
    // open the master window and the check for "no offer" at the end of the loop holds.
    forge.wear(0, {4});
    struct Case {
        const char* name;
        // A factory instead of a finished message, so that the packet is built when its case runs
        // and the table needs no common message type beyond the base class.
        std::function<std::unique_ptr<gp::Message>()> packet;
        Lines events;
        std::vector<std::string> sounds;
        Lines popUp;
        bool toast;
        // May be left empty when the events, sounds, windows and toasts already tell everything.
        std::function<void(ClientFixture&)> check;
    };
    // The accepted and the refused case use the same fields and differ only in the result code, so
    // a different outcome can come from nothing else. The builders below follow the same scheme,
    // with 0 as success.
    auto strengthen = [](int err) {
        auto m = std::make_unique<P::SC_EQUIP_STRENGTHEN>();
        m->set_err_code(err);
        m->set_equip_id(4);
        m->set_equip_level(3);
        return m;
    };
    auto evolution = [](int err) {
        auto m = std::make_unique<P::SC_EQUIP_EVOLUTION>();
        m->set_equip_evolution_step(0);
        m->set_equip_evolution_lv(1);
        m->set_err_code(err);
        m->set_equip_id(104);
        return m;
    };
    auto breakthrough = [](int err) {
        auto m = std::make_unique<P::SC_EQUIP_EVOLUTION_BREAK>();
        m->set_err_code(err);
        m->set_equip_break_type(2);
        m->set_equip_break(3);
        return m;
    };
    auto putStone = [](int err) {
        auto m = std::make_unique<P::SC_EQUIP_PUT_STONE>();
        m->set_equip_id(105);
        m->set_hole_index(2);
        m->set_err_code(err);
        return m;
    };
    auto takeStone = [](int err) {
        auto m = std::make_unique<P::SC_EQUIP_TAKE_STONE>();
        m->set_equip_id(105);
        m->set_hole_index(1);
        m->set_err_code(err);
        return m;
    };
    auto wish = [](int err) {
        auto m = std::make_unique<P::SC_EQUIP_WISH>();
        m->set_id(205);
        m->set_err_code(err);
        return m;
    };
    // Takes any repeated key and value field, so it fills normal and special attributes as well as
    // combat power. Add() returns an element that the message owns, so nothing has to be freed.
    auto kv = [](auto* list, int key, int64_t value) {
        pt::pt_kv* e = list->Add();
        e->set_key(key);
        e->set_value(value);
    };
    const std::string tilian = "sound/ui/ui_tilian.ogg", jinhua = "sound/ui/ui_jinhua.ogg",
                      dashi = "sound/ui/ui_tiliandashi.ogg";
    // Of the refusals, the one for strengthening shows a toast; the others leave no visible trace,
    // and the next test looks for them in the log. The master step activation and the rebirth
    // answer carry no result code and count as successes on arrival.
    const std::vector<Case> cases{
        {"strengthen", [&] { return strengthen(0); }, {"EQUIP_STRENGTHEN_SUCCESS 4 3"}, {tilian}, {}, false, {}},
        {"strengthen refused", [&] { return strengthen(7); }, {}, {}, {}, true, {}},
        {"master steps",
         [] {
             auto m = std::make_unique<P::SC_EQUIP_STRENGTHEN_SUIT>();
             m->add_strengthen_suit_list(2);
             m->add_strengthen_suit_list(11);
             return m;
         },
         {},
         {},
         {},
         false,
         [](ClientFixture& a) {
             auto& s = a.module<EquipStrengthenManager>();
             EXPECT_TRUE(s.getSuitIsActived(2) && s.getSuitIsActived(11) && !s.getSuitIsActived(1));
         }},
        {"empty master steps",
         [] { return std::make_unique<P::SC_EQUIP_STRENGTHEN_SUIT>(); },
         {},
         {},
         {},
         false,
         [](ClientFixture& a) { EXPECT_TRUE(a.module<EquipStrengthenManager>().getSuitIsActived(2)); }},
        {"master step activated (no result code)",
         [] {
             auto m = std::make_unique<P::SC_EQUIP_STRENGTHEN_SUIT_ACTIVATION>();
             m->set_strengthen_suit_id(5);
             return m;
         },
         {},
         {dashi},
         {"suit 5"},
         false,
         [](ClientFixture& a) { EXPECT_TRUE(a.module<EquipStrengthenManager>().getSuitIsActived(5)); }},
        {"evolution", [&] { return evolution(0); }, {"EQUIP_EVOLUTION_UPGRADE_SUCCESS 104"}, {jinhua}, {}, false, {}},
        {"evolution refused", [&] { return evolution(1); }, {}, {}, {}, false, {}},
        {"breakthrough", [&] { return breakthrough(0); }, {}, {}, {"break 2 3"}, false, {}},
        {"breakthrough refused", [&] { return breakthrough(2); }, {}, {}, {}, false, {}},
        {"combat power, an unknown key kept",
         [&] {
             auto m = std::make_unique<P::SC_EQUIP_FORGE_FIGHT>();
             kv(m->mutable_equip_forge_fight(), 1, 500);
             kv(m->mutable_equip_forge_fight(), 77, 9);
             return m;
         },
         {},
         {},
         {},
         false,
         [](ClientFixture& a) {
             EXPECT_EQ(a.module<EquipManager>().getFightByEquipViewType(1), 500);
             EXPECT_EQ(a.module<EquipManager>().getFightByEquipViewType(77), 9);
         }},
        {"gem inlay", [&] { return putStone(0); }, {"EQUIP_GEM_INLAY_SUCCESS 2"}, {}, {}, false, {}},
        {"gem inlay refused", [&] { return putStone(3); }, {}, {}, {}, false, {}},
        {"gem removal", [&] { return takeStone(0); }, {"EQUIP_GEM_UNLOAD_SUCCESS 1"}, {}, {}, false, {}},
        {"gem removal refused", [&] { return takeStone(3); }, {}, {}, {}, false, {}},
        {"blessing", [&] { return wish(0); }, {"EQUIP_BUILD_BLESSING_SUCCESS 205"}, {}, {}, false, {}},
        {"blessing refused", [&] { return wish(4); }, {}, {}, {}, false, {}},
        {"rebirth (no result code)",
         [&] {
             auto m = std::make_unique<P::SC_EQUIP_REBIRTH>();
             m->set_id(306);
             kv(m->mutable_attr(), 103, 50);
             kv(m->mutable_attr(), 200, 7);
             return m;
         },
         {"EQUIP_BUILD_REBIRTH_SUCCESS 306 [103:50 200:7]"},
         {},
         {},
         false,
         {}},
        {"rebirth without attributes",
         [] {
             auto m = std::make_unique<P::SC_EQUIP_REBIRTH>();
             m->set_id(307);
             return m;
         },
         {"EQUIP_BUILD_REBIRTH_SUCCESS 307 []"},
         {},
         {},
         false,
         {}},
        {"rebirth list",
         [&] {
             auto m = std::make_unique<P::SC_EQUIP_REBIRTH_ATTR>();
             m->set_pos(5);
             m->set_zhuansheng(2);
             kv(m->mutable_attr(), 103, 10);
             kv(m->mutable_spe_attr(), 200, 5);
             return m;
         },
         {},
         {},
         {},
         false,
         [](ClientFixture& a) {
             const EquipRebirthManager::AttList* list = a.module<EquipRebirthManager>().getAttListByZsLvAndPos(2, 5);
             ASSERT_NE(list, nullptr);
             // The two lists must not be mixed up: attr fills normalList and spe_attr fills
             // maxList.
             EXPECT_EQ(list->normalList, (std::vector<KeyValueVo>{{103, 10}}));
             EXPECT_EQ(list->maxList, (std::vector<KeyValueVo>{{200, 5}}));
             EXPECT_EQ(a.module<EquipRebirthManager>().getAttListByZsLvAndPos(2, 4), nullptr) << "another position";
         }},
    };
    // Read from the language table, so the test checks which text is shown and not how it is
    // worded.
    const std::string refused = LanguageUtil::getLanguage(60064);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bus.clear();
        // Toasts and sounds pile up over the whole test. The sizes before the packet mark where
        // the entries of this case begin.
        const size_t toasts = t.toasts().size(), sounds = t.soundsPlayed().size();
        receive(*c.packet());
        EXPECT_EQ(bus.lines, c.events);
        // Copied once, because the begin and end iterators used below must belong to the same
        // vector.
        const std::vector<std::string> played = t.soundsPlayed();
        EXPECT_EQ(std::vector<std::string>(played.begin() + long(sounds), played.end()), c.sounds);
        const std::vector<std::string> shownToasts = t.toasts();
        EXPECT_EQ(std::vector<std::string>(shownToasts.begin() + long(toasts), shownToasts.end()),
                  c.toast ? std::vector<std::string>{refused} : std::vector<std::string>{});
        Lines popUp;
        // The cast gives null both for a window that is not open and for one of another class, so
        // neither adds a line.
        if (auto* w = dynamic_cast<EquipStrengthenSuitSuccessView*>(shown(kSuitSuccess))) {
            popUp.push_back("suit " + std::to_string(w->getSuitId().value_or(-1)));
            // Closed at once, otherwise the window would be found again in the next case and
            // counted as its pop-up.
            t.ui().close(kSuitSuccess);
        }
        if (auto* w = dynamic_cast<EquipEvolutionBreakSuccessView*>(shown(kBreakSuccess))) {
            const auto [group, step] = w->getGroupStep().value_or(std::pair{-1, -1});
            popUp.push_back("break " + std::to_string(group) + " " + std::to_string(step));
            t.ui().close(kBreakSuccess);
        }
        EXPECT_EQ(popUp, c.popUp);
        EXPECT_EQ(shown(kSuitView), nullptr) << "no offer";
        // An empty std::function throws when called, so cases without a check are skipped here.
        if (c.check) {
            c.check(t);
        }
    }
}

TEST_F(EquipAnswers, ARefusalDroppedWithoutAToastIsLoggedAtInfoLevel) {
    // The messages set nothing but the result code: a refusal has to be recognised from that
    // alone, with the ids left at their defaults.
    P::SC_EQUIP_EVOLUTION evolution;
    evolution.set_err_code(1);
    P::SC_EQUIP_EVOLUTION_BREAK breakthrough;
    breakthrough.set_err_code(1);
    P::SC_EQUIP_PUT_STONE put;
    put.set_err_code(1);
    P::SC_EQUIP_TAKE_STONE take;
    take.set_err_code(1);
    P::SC_EQUIP_WISH wish;
    wish.set_err_code(1);
    for (const gp::Message* msg : std::vector<const gp::Message*>{&evolution, &breakthrough, &put, &take, &wish}) {
        SCOPED_TRACE(msg->GetDescriptor()->name());
        // Emptied for each message, so that a line about an earlier refusal cannot satisfy the
        // search for this one.
        t.log().clear();
        receive(*msg);
        const std::vector<std::string> info = t.log().at(2);
        // Other information lines may stand beside it, so one line containing "refused" is enough.
        EXPECT_TRUE(std::any_of(info.begin(), info.end(),
                                [](const std::string& l) { return l.find("refused") != std::string::npos; }));
        EXPECT_TRUE(t.log().at(0).empty()) << "no error";
    }
}

// The offers read the worn pieces' records: tier 0 armour for the master steps (the first
// armour step needs level 2), tier 1 armour for the breakthrough (its first step level 2).
TEST_F(EquipOffers, AStrengthenOffersTheMasterWindowOnlyWhenTheWholeGroupHasTheLevel) {
    struct Case {
        const char* name;
        std::vector<int> worn;
        int shoesLevel; // the other pieces are at 2
        int reached;    // the answer's level
        bool active;    // the step is already activated
        // No value means that the window must stay closed; otherwise it is the tab that must be
        // selected in it.
        std::optional<int64_t> tab;
    };
    // The first two cases miss the offer by one piece, once by its absence and once by its level 1
    // against 2. An active step does not suppress the window. In the last case all pieces stand at
    // 2, but the answer reports level 3, at which no step begins.
    const std::vector<Case> cases{
        {"one position empty", {4, 5, 6, 7}, 2, 2, false, std::nullopt},
        {"one position below", {4, 5, 6, 7, 8}, 1, 2, false, std::nullopt},
        {"every position at the level", {4, 5, 6, 7, 8}, 2, 2, false, 1},
        {"the step already active", {4, 5, 6, 7, 8}, 2, 2, true, 1},
        {"a level no step needs", {4, 5, 6, 7, 8}, 2, 3, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes off what the previous case had worn, so that an "empty" position is really empty
        // whatever the order of the cases.
        t.module<RoleEquipManager>().clearData();
        forge.wear(0, c.worn);
        // Records are stored for all five positions, even for the shoes that the first case does
        // not wear. That case therefore shows that a record at the right level does not replace a
        // worn piece.
        for (int pos : {4, 5, 6, 7, 8}) {
            forge.record(0, pos, [&](auto& m) { m.set_strengthen_lv(pos == 8 ? c.shoesLevel : 2); });
        }
        if (c.active) {
            // Nothing in the loop takes the step back, so the case after this one runs with step 1
            // active as well.
            t.module<EquipStrengthenManager>().activeSuit(1);
        }
        P::SC_EQUIP_STRENGTHEN msg;
        // The answer names a single piece; the group to be examined follows from the position of
        // that piece.
        msg.set_equip_id(Forge::pieceId(0, 4));
        msg.set_equip_level(c.reached);
        receive(msg);
        auto* window = dynamic_cast<BaseViewT102*>(shown(kSuitView));
        EXPECT_EQ(window ? window->getNowTabType() : std::nullopt, c.tab);
        // Runs after every case, opened or not. Left open, the window of the fourth case would be
        // taken for an offer in the fifth, which expects none.
        t.ui().close(kSuitView);
    }
}

TEST_F(EquipOffers, AWeaponStrengthenOffersTheWeaponTab) {
    // The second tab covers positions 2 and 3 together with 9, 10 and 11, so all five need the
    // level. The answer names piece 10 to show that a position outside 2 and 3 leads to the same
    // tab.
    const std::vector<int> group{2, 3, 9, 10, 11};
    forge.wear(0, group);
    for (int pos : group) {
        forge.record(0, pos, [](auto& m) { m.set_strengthen_lv(2); });
    }
    P::SC_EQUIP_STRENGTHEN msg;
    msg.set_equip_id(Forge::pieceId(0, 10));
    msg.set_equip_level(2);
    receive(msg);
    auto* window = dynamic_cast<BaseViewT102*>(shown(kSuitView));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getNowTabType(), 2);
}

TEST_F(EquipOffers, AnEvolutionOffersTheBreakthroughUnlessItWasTheLastStep) {
    const std::vector<int> armour{4, 5, 6, 7, 8};
    forge.wear(1, armour);
    struct Case {
        const char* name;
        int step;  // passed before
        int level; // the answer's and every piece's evolution level
        std::optional<int64_t> tab;
    };
    // With step 0 passed, the next step asks for level 2: level 2 on all pieces opens the window
    // and level 1 does not. After step 10 no further step exists, so even level 20 offers nothing.
    const std::vector<Case> cases{
        {"the next step's limit reached by all", 0, 2, 1},
        {"below the next step's limit", 0, 1, std::nullopt},
        {"the last step passed", 10, 20, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int pos : armour) {
            // The records have to be in place before the answer is sent, because handling the
            // answer reads them straight away. They carry the same level and step as the answer,
            // as they would after a real evolution.
            forge.record(1, pos, [&](auto& m) {
                m.set_evolution_lv(c.level);
                m.set_evolution_step(c.step);
            });
        }
        P::SC_EQUIP_EVOLUTION msg;
        msg.set_equip_evolution_step(c.step);
        msg.set_equip_evolution_lv(c.level);
        msg.set_equip_id(Forge::pieceId(1, 6));
        receive(msg);
        auto* window = dynamic_cast<BaseViewT102*>(shown(kBreakView));
        EXPECT_EQ(window ? window->getNowTabType() : std::nullopt, c.tab);
        t.ui().close(kBreakView);
    }
}

TEST_F(EquipOffers, TheOpenEventsOfTheMediumWindowsTakeTheirTabOrArmour) {
    // Tab 2 is requested explicitly. Without a request, or with one that names no tab, both
    // windows fall back to tab 1, the armour.
    TabRequest weapon;
    weapon.tabType = 2;
    struct Case {
        const char* name;
        // A pointer, so that the table refers to the event object itself and one loop can raise
        // either event.
        const Event::TabEvent* event;
        const char* view;
        std::optional<TabRequest> request;
        int64_t tab;
    };
    const std::vector<Case> cases{
        {"master window, no record", &Event::OPEN_EQUIP_STRENGTHEN_SUIT_VIEW, kSuitView, std::nullopt, 1},
        {"master window, weapons", &Event::OPEN_EQUIP_STRENGTHEN_SUIT_VIEW, kSuitView, weapon, 2},
        {"breakthrough window, no tab", &Event::OPEN_EQUIP_EVOLUTION_BREAK_VIEW, kBreakView, TabRequest{}, 1},
        {"breakthrough window, weapons", &Event::OPEN_EQUIP_EVOLUTION_BREAK_VIEW, kBreakView, weapon, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.bus().dispatchEvent(*c.event, c.request);
        auto* window = dynamic_cast<BaseViewT102*>(shown(c.view));
        // The assertion ends the whole test at the first window that is missing, since the tab
        // check after it would use a null pointer.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getNowTabType(), c.tab);
        t.ui().close(c.view);
    }
}

// The sweep is seen in the red-point stores: emptied first, a check that runs stores again
// and announces it.
struct EquipSweep : ::testing::Test {
    // Never connected to the server: the tests raise bus events and feed the managers directly, so
    // the effects appear within the call.
    ClientFixture t{options(), Start::Loaded};
    Forge forge{t};

    struct Ear : Lifetime {
        int heard = 0;
        void on(const int&) { ++heard; }
    };
    // Tells whether the action made any red-point check run, in the forge or in the build window.
    // It does not tell which of them ran, or how often.
    bool swept(const std::function<void()>& act) {
        EquipManager& equip = t.module<EquipManager>();
        EquipBuildManager& build = t.module<EquipBuildManager>();
        // Both stores are emptied before the listeners are added, so an announcement caused by the
        // reset itself is not counted.
        equip.resetData();
        build.resetData();
        Ear ear;
        equip.addEventListener<&Ear::on>(EquipManager::LocalEvent::THING_TIP_STATE_CHANGE, &ear);
        build.addEventListener<&Ear::on>(EquipBuildManager::LocalEvent::THING_TIP_STATE_CHANGE, &ear);
        // A check has to run inside this call to be noticed, because the listeners are removed
        // directly afterwards.
        act();
        // The listener is a local object, so both registrations are removed before it goes out of
        // scope.
        equip.removeEventListener<&Ear::on>(EquipManager::LocalEvent::THING_TIP_STATE_CHANGE, &ear);
        build.removeEventListener<&Ear::on>(EquipBuildManager::LocalEvent::THING_TIP_STATE_CHANGE, &ear);
        return ear.heard > 0;
    }
    void enterWorld() { t.bus().dispatchEvent(Event::ENTER_WORLD_COMP_SERVER); }
    // An update of the bag: one stack of the template added.
    void bagUpdate(int64_t tid) {
        BagBaseManager::Records records(1);
        records[0].set_id(7777);
        records[0].set_tid(tid);
        records[0].set_count(1);
        records[0].set_pos(1);
        // The first list holds added or changed records and the second the ids that went away.
        // Here a stack arrives and nothing leaves; wornUpdate() does the reverse.
        t.module<BagManager>().parseDataUpdateMsg(records, {}, PropsConst::BagType::BAG_TYPE_BAG);
    }
    // An update of the tier-0 set: the piece at the position taken off.
    void wornUpdate(int pos) {
        // The piece is put on first, so that the update has something to take off.
        forge.wear(0, {pos});
        t.module<RoleEquipManager>().parseDataUpdateMsg({}, {Forge::pieceId(0, pos)},
                                                        PropsConst::getEquipBagTypeByZsLv(0));
    }
    EquipController& controller() { return t.module<EquipController>(); }
};

// The steps form one sequence, and each relies on what was unlocked before it. The controller
// listens for unlocks until the forge itself is open: unlocking the build function runs checks but
// does not end the listening, unlocking the forge does both. From then on a further unlock goes
// unheard, while changes of the bag and the worn set still start checks.
TEST_F(EquipSweep, WorldEntrySweepsOnceAndUnlocksUntilTheForgeIsFound) {
    EXPECT_FALSE(swept([&] { enterWorld(); })) << "nothing unlocked: no group checks";
    EXPECT_FALSE(swept([&] { enterWorld(); }));
    EXPECT_TRUE(controller().isListeningUnlock());
    EXPECT_TRUE(swept([&] { forge.open(F::EquipBuild); })) << "the build function unlocked";
    EXPECT_TRUE(controller().isListeningUnlock()) << "the forge is still locked";
    EXPECT_TRUE(swept([&] { forge.open(F::Equip); }));
    EXPECT_FALSE(controller().isListeningUnlock());
    EXPECT_FALSE(swept([&] { forge.open(F::EquipExercise); })) << "no longer heard";
    EXPECT_TRUE(swept([&] { bagUpdate(kStrengthenStone); }));
    EXPECT_TRUE(swept([&] { wornUpdate(4); }));
}

// With the forge open in advance, the first entry has something to check. The second entry finds
// the same state and still runs nothing, so the difference lies in the entry being the first.
TEST_F(EquipSweep, TheFirstWorldEntrySweepsAndALaterOneDoesNot) {
    forge.open(F::Equip);
    EXPECT_TRUE(swept([&] { enterWorld(); }));
    EXPECT_FALSE(swept([&] { enterWorld(); }));
}

TEST_F(EquipSweep, AfterARestartTheWorldEntryRunsNoSweepButABagUpdateDoes) {
    forge.open(F::Equip);
    forge.open(F::EquipBuild);
    // This entry uses up the one sweep that world entry gives. The restart does not bring it back,
    // although it makes the controller listen for unlocks again.
    enterWorld();
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_TRUE(controller().isListeningUnlock());
    // The functions are opened a second time so that the missing sweep below cannot be put down to
    // a locked forge; the bag update after it confirms that checks are able to run.
    forge.open(F::Equip);
    forge.open(F::EquipBuild);
    EXPECT_FALSE(swept([&] { enterWorld(); }));
    EXPECT_TRUE(swept([&] { bagUpdate(kStrengthenStone); }));
}

TEST_F(EquipSweep, AReconnectionClearsTheForgeStoresAndHearsUnlocksAgain) {
    forge.open(F::Equip);
    t.module<EquipStrengthenManager>().activeSuit(3);
    t.module<EquipManager>().setThingTipState(1, true);
    // Checked before the reconnection, so that the listening found afterwards must have been
    // started by it.
    ASSERT_FALSE(controller().isListeningUnlock());
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_TRUE(controller().isListeningUnlock());
    EXPECT_FALSE(t.module<EquipStrengthenManager>().getSuitIsActived(3));
    EXPECT_FALSE(t.module<EquipManager>().getThingTipState(1));
}

TEST_F(EquipSweep, OnlyTheOwnWornPiecesRecordsStartChecks) {
    forge.open(F::Equip);
    forge.open(F::EquipBuild);
    struct Case {
        const char* name;
        // Changes one field of a record that is otherwise the own worn piece's, so each refusal
        // comes from that field alone. The last case leaves the function empty and sends the
        // record unchanged.
        std::function<void(EquipDataProtocol::SC_EQUIP_DETAIL&)> edit;
        bool sweeps;
    };
    const std::vector<Case> cases{
        {"another player's", [](auto& m) { m.set_player_id(kRole + 1); }, false},
        {"a bag piece's", [](auto& m) { m.set_source(PropsConst::SourceType::Bag); }, false},
        {"a chat link's", [](auto& m) { m.set_source(PropsConst::SourceType::Chat); }, false},
        {"the own worn piece's", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(swept([&] { forge.record(0, 4, c.edit); }), c.sweeps);
    }
}

TEST_F(EquipSweep, ARecordChecksTheTabOfItsTierAndTheBuildTabs) {
    forge.open(F::Equip);
    forge.open(F::EquipExercise);
    // Keeps the announced tab types instead of a count, because this test asks which tab was
    // checked and not merely whether one was.
    struct Ear : Lifetime {
        std::vector<int> types;
        void on(const int& type) { types.push_back(type); }
    };
    struct Case {
        int zs;
        std::vector<int> types;
    };
    // Strengthen 1, evolution 2, enchant 4, quenching 5; nothing of the build window (locked).
    const std::vector<Case> cases{{0, {1}}, {1, {2}}, {2, {4}}, {3, {5}}, {4, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zs);
        // Emptied for every tier, and before the listener is added, so the list holds nothing but
        // what this one record causes.
        t.module<EquipManager>().resetData();
        Ear ear;
        t.module<EquipManager>().addEventListener<&Ear::on>(EquipManager::LocalEvent::THING_TIP_STATE_CHANGE, &ear);
        forge.record(c.zs, 4);
        t.module<EquipManager>().removeEventListener<&Ear::on>(EquipManager::LocalEvent::THING_TIP_STATE_CHANGE, &ear);
        // The full list is compared: a record may start the check of its own tier's tab once and
        // no other forge tab, and tier 4 starts none.
        EXPECT_EQ(ear.types, c.types);
    }
}

TEST_F(EquipSweep, AMasterStepChangeChecksTheStrengthenTab) {
    EXPECT_FALSE(swept([&] { t.module<EquipStrengthenManager>().activeSuit(1); })) << "the forge is locked";
    forge.open(F::Equip);
    // Activates step 2 and not step 1 again, so that the call is a real change; step 1 was already
    // activated while the forge was locked.
    EXPECT_TRUE(swept([&] { t.module<EquipStrengthenManager>().activeSuit(2); }));
}

} // namespace
