/*
 * Checks the wing line between wire and model: server packets must change the wing manager and
 * raise its events, and the manager's requests must leave as the right packets. Packets are shared
 * by several grow types, and only type 1 belongs to the wing. Tests start from a full info packet,
 * since the later updates build on it. Windows opened by the controller are partly replaced by
 * small views, so that the opening and its timing can be seen without the real windows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "figure/WingTestSupport.h"
#include "game/common/view/GetNewSkillView.h"
#include "game/event/Event.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/view/FigureWindows.h"
#include "game/skill/model/SkillManager.h"

namespace {

using namespace wingtest;
using weapontest::soul;
using WingE = WingManager::LocalEvent;

// What the gain window was given, and whether the model already knew the skin at that moment.
struct WingGainSeen {
    int64_t tid = 0, star = 0, fight = 0;
    bool modelHadIt = false;
};
// The window system creates the view, so the test has no object to ask; the view writes here
// instead. The list outlives a single test and is cleared by the fixture's constructor.
std::vector<WingGainSeen>& wingGains() {
    static std::vector<WingGainSeen> seen;
    return seen;
}

class WingGainStandIn : public View, public IWingGainView {
public:
    GAME_VIEW(WingGainStandIn, View);
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void setData(const FigureVo& skin, int64_t fight) override {
        // The model is asked during the call, not after the test's packet is done, because only
        // then does the order of storing and showing make a difference.
        const WingManager& m = AppContext::current().modules().get<WingManager>();
        wingGains().push_back({skin.getTid(), skin.getStar(), fight, m.getFigureVoById(skin.getTid()) != nullptr});
    }
};

struct WingController : ::testing::Test, WingFixture {
    WingController() { wingGains().clear(); }
    void addGainWindow() {
        // Replaces the window's row in the UI list under the same name. This has to happen before
        // the gain packet arrives, or the real window would be used.
        t.uiList().replace<WingGainStandIn>(std::string(FigureWindows::WingGainView),
                                            UIRow::of("test/WingGainView", UIDefine::MODAL, std::nullopt));
    }
    // A complete info packet for a grow type. Only type and level vary; the skin 201 is both owned
    // and worn, state 1 means shown, skill 501 is at level 0 and soul 1 has two uses.
    W::SC_GROW_INFO info(int growType, int level) {
        W::SC_GROW_INFO msg;
        msg.set_grow_type(growType);
        W::pt_grow_info* i = msg.mutable_grow_info();
        i->set_level(level);
        i->set_exp(40);
        i->set_look(201);
        i->set_state(1);
        *i->add_skins() = skin(201, 1);
        *i->add_skill_list() = skill(501, 0);
        *i->add_soul_list() = soul(1, 2);
        return msg;
    }
    GetNewSkillView* newSkillView() { return t.ui().getView<GetNewSkillView>(GetNewSkillView::kModuleName); }
};

// Packets of type 3 must not even mark the model as initialised. The same packet with type 1
// follows as the counterpart, which shows that the type alone made the difference.
TEST_F(WingController, AnotherGrowTypeLeavesTheModelAlone) {
    wire->receive(info(3, 7));
    EXPECT_FALSE(wing().getIsRecInitData());
    EXPECT_EQ(wing().getCurAdvLv(), 0);
    EXPECT_TRUE(wing().getFigureDic().empty());
    W::SC_GROW_LV_UP lv;
    lv.set_grow_type(3);
    lv.set_lv(9);
    wire->receive(lv);
    EXPECT_EQ(wing().getCurAdvLv(), 0);

    wire->receive(info(1, 7));
    EXPECT_TRUE(wing().getIsRecInitData());
    EXPECT_EQ(wing().getCurAdvLv(), 7);
    EXPECT_EQ(wing().getAdvExp(), 40);
    EXPECT_EQ(wing().getFigureSkinId(), 201);
    EXPECT_EQ(wing().getFigureState(), 1);
    EXPECT_EQ(wing().getSoulList().size(), 1u);
}

TEST_F(WingController, EveryServerPacketReachesTheModel) {
    addGainWindow();
    wire->receive(info(1, 7));
    // Created after the info packet, so the events of the first fill aren't counted.
    EventCounter r(wing(), WingE::UPDATE_INFO, WingE::UPDATE_ADV_INFO, WingE::UPDATE_NEXT_FIGHT, WingE::UPDATE_FIGURE_SKIN,
                   WingE::UPDATE_FIGURE_STATE, WingE::UPATE_SOUL, WingE::UPDATE_SKILL, WingE::UPATE_ACTIVE_NEW);
    W::SC_GROW_UPDATE up;
    up.set_grow_type(1);
    *up.mutable_grow_skin() = skin(201, 2);
    up.set_cur_fight(100);
    wire->receive(up);
    W::SC_GROW_GAIN_WING gain;
    gain.set_grow_type(1);
    *gain.mutable_grow_skin() = skin(202, 1);
    gain.set_fight(55);
    gain.set_cur_fight(155);
    wire->receive(gain);
    W::SC_GROW_SOUL_UPDATE souls;
    souls.set_grow_type(1);
    *souls.add_grow_soul() = soul(2, 3);
    souls.set_soul_fight(9);
    souls.set_cur_fight(160);
    wire->receive(souls);
    W::SC_GROW_LV_UP lv;
    lv.set_grow_type(1);
    lv.set_lv(8);
    lv.set_fight(170);
    wire->receive(lv);
    W::SC_GROW_FIGHT fight;
    fight.set_grow_type(1);
    fight.set_cur_fight(170);
    fight.set_new_fight(190);
    wire->receive(fight);
    W::SC_GROW_FIGURE_UPDADE figure;
    figure.set_grow_type(1);
    figure.set_skin_tid(202);
    wire->receive(figure);
    W::SC_GROW_SHOW_UPDADE show;
    show.set_grow_type(1);
    show.set_state(0);
    wire->receive(show);

    EXPECT_EQ(wing().getFigureVoById(201)->getStar(), 2);
    EXPECT_EQ(wing().getSoulVoById(2)->getSoulNum(), 3);
    EXPECT_EQ(wing().getSoulFight(), 9);
    EXPECT_EQ(wing().getCurAdvLv(), 8);
    EXPECT_EQ(wing().getFight(), 170);
    EXPECT_EQ(wing().getFigureSkinId(), 202);
    EXPECT_EQ(wing().getFigureState(), 0);
    for (const EventNameBase* ev : std::vector<const EventNameBase*>{&WingE::UPDATE_ADV_INFO, &WingE::UPDATE_NEXT_FIGHT,
                                                                     &WingE::UPDATE_FIGURE_SKIN, &WingE::UPDATE_FIGURE_STATE,
                                                                     &WingE::UPATE_SOUL, &WingE::UPATE_ACTIVE_NEW}) {
        EXPECT_EQ(r.countOf(*ev), 1u) << ev->name();
    }
    // The seven packets after the info packet raise this event twice in total.
    EXPECT_EQ(r.countOf(WingE::UPDATE_INFO), 2u);
    // The gain window came after the model had stored the skin.
    ASSERT_EQ(wingGains().size(), 1u);
    EXPECT_EQ(wingGains()[0].tid, 202);
    // The window gets the skin's own fight, 55, and not the new total of 155 from the same packet.
    EXPECT_EQ(wingGains()[0].fight, 55);
    EXPECT_TRUE(wingGains()[0].modelHadIt);
}

// Skill 501 going to level 2 is an upgrade and opens nothing; 502 arriving at level 1 is an
// activation and opens the window.
TEST_F(WingController, OnlyAnActivatedSkillOpensTheNewSkillWindow) {
    SkillBaseVo::Data named;
    named.tid = 502;
    named.name = "疾风";
    named.quality = 4;
    // The grow packet brings only id and level. Name and quality must be known to the skills
    // service beforehand, as the model copies them from there.
    t.module<SkillManager>().addSkillBaseVo(named);
    wire->receive(info(1, 7));
    W::SC_GROW_SKILL_UPDATE up;
    up.set_grow_type(1);
    *up.mutable_grow_skill() = skill(501, 2);
    wire->receive(up);
    EXPECT_FALSE(t.ui().isOpened(GetNewSkillView::kModuleName));
    EXPECT_EQ(wing().getSkillBaseVoById(501)->getSkillLv(), 2);

    *up.mutable_grow_skill() = skill(502, 1);
    wire->receive(up);
    ASSERT_TRUE(t.ui().isOpened(GetNewSkillView::kModuleName));
    ASSERT_NE(newSkillView(), nullptr);
    EXPECT_EQ(newSkillView()->getSkillId(), 502);
    EXPECT_EQ(newSkillView()->getSource(), 0);
    EXPECT_EQ(wing().getSkillByPos(2)->getSkillLv(), 1) << "the model took it first";
    EXPECT_EQ(wing().getSkillByPos(2)->getName(), "疾风") << "the skills service's record is copied";
    EXPECT_EQ(wing().getSkillByPos(2)->getColor(), 4);
}

// Each request is made once and looked up by its packet type afterwards. The info packet comes
// first because the show request depends on the current state.
TEST_F(WingController, EveryRequestSendsItsPacket) {
    wire->receive(info(1, 7));
    wing().reqSkinActive(201);
    wing().reqStarUP(202);
    wing().reqNormalLvUp();
    wing().reqActiveSkill(501);
    wing().reqSkillLvUp(502);
    wing().reqSoulUp(3);
    wing().reqNextAddFight(0, FigureConst::LV_UP);
    // Wearing the worn skin again: the tab asks with 0, which takes it off.
    wing().reqFigureSkin(0);
    wing().reqFigureSkinState();
    wing().reqSkinLvUp(201);

    // Expects exactly one packet of a type, for the wing's grow type. If there is none it returns
    // a default packet, so the check fails instead of reading past the end of the list.
    auto one = [](const auto& list) {
        EXPECT_EQ(list.size(), 1u);
        EXPECT_EQ(list.empty() ? 0 : list[0].grow_type(), 1);
        return list.empty() ? typename std::decay_t<decltype(list)>::value_type() : list[0];
    };
    EXPECT_EQ(one(wire->sentOf<W::CS_GROW_ACTIVE>()).skin_tid(), 201);
    EXPECT_EQ(one(wire->sentOf<W::CS_GROW_STAR_UP>()).skin_tid(), 202);
    one(wire->sentOf<W::CS_GROW_LV_UP>());
    EXPECT_EQ(one(wire->sentOf<W::CS_GROW_SKILL_ACTIVE>()).skill_id(), 501);
    EXPECT_EQ(one(wire->sentOf<W::CS_GROW_SKILL_LV_UP>()).skill_id(), 502);
    EXPECT_EQ(one(wire->sentOf<W::CS_GROW_SOUL_UP>()).soul_id(), 3);
    const auto fight = one(wire->sentOf<W::CS_GROW_FIGHT>());
    EXPECT_EQ(fight.skin_tid(), 0);
    EXPECT_EQ(fight.next_type(), 1);
    EXPECT_EQ(one(wire->sentOf<W::CS_GROW_FIGURE>()).skin_tid(), 0);
    EXPECT_EQ(one(wire->sentOf<W::CS_GROW_SHOW>()).state(), 0) << "shown now: asks to hide";
    EXPECT_EQ(wing().getFigureState(), 1) << "nothing changes before the reply";
}

// Two wing items in one bag change must lead to one recount, not one for each item. An item of no
// figure tab must lead to none.
TEST_F(WingController, BagChangeRecountsEachFigureTabOnce) {
    wire->receive(info(1, 7));
    unlockWing(true);
    EventCounter wingCount(wing(), WingE::UPDATE_REDPOINT_DATA);
    EventCounter weaponCount(t.module<GrowRightWeaponManager>(), WingE::UPDATE_REDPOINT_DATA);
    bagAdd({{kWingMaterial, 1}, {kWingSoul1, 2}});
    EXPECT_EQ(wingCount.total(), 1u);
    EXPECT_EQ(weaponCount.total(), 1u) << "the weapon tab";
    bagAdd({{weapontest::kPotion, 1}});
    EXPECT_EQ(wingCount.total(), 1u) << "no figure item: nothing recounted";
    EXPECT_EQ(weaponCount.total(), 1u);
}

TEST_F(WingController, ReconnectionClearsTheModelUntilTheNextFullInfo) {
    for (const auto* event : {&Event::GAME_RESTARTED, &Event::RECONNECTED}) {
        SCOPED_TRACE(event->name());
        // The model is filled again in each pass, so the second event has something to clear as
        // well.
        wire->receive(info(1, 7));
        ASSERT_TRUE(wing().getIsRecInitData());
        t.bus().dispatchEvent(*event);
        EXPECT_FALSE(wing().getIsRecInitData());
        EXPECT_EQ(wing().getCurAdvLv(), 0);
        EXPECT_TRUE(wing().getFigureDic().empty());
    }
    wire->receive(info(1, 9));
    EXPECT_EQ(wing().getCurAdvLv(), 9);
    EXPECT_EQ(wing().getFigureDic().size(), 1u);
}

// The star items are in the bag before the wing is unlocked. The red point must appear from the
// unlocking alone, with no further bag change or packet.
TEST_F(WingController, UnlockingAFunctionRecountsRedPoints) {
    unlockWing(false);
    bag({{kWingItem201, 5}});
    wire->receive(info(1, 7));
    EXPECT_FALSE(wing().getRedPointByType(FigureConst::RedPoint::Star).has_value());
    unlockWing(true);
    EXPECT_EQ(wing().getRedPointByType(FigureConst::RedPoint::Star), std::optional<int>(WingManager::kRed));
}

class WingSoulStandIn : public View {
public:
    GAME_VIEW(WingSoulStandIn, View);
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};

// The window is replaced by an empty view, so this covers only the way from the bus event to the
// opened window; its contents are tested elsewhere with the real view.
TEST_F(WingController, SoulEventOpensTheWingSoulWindow) {
    t.uiList().replace<WingSoulStandIn>(std::string(FigureWindows::WingSoulView),
                                        UIRow::of("test/WingSoulView", UIDefine::MODAL, std::nullopt));
    EXPECT_FALSE(t.ui().isOpened(FigureWindows::WingSoulView));
    t.bus().dispatchEvent(Event::OPEN_WING_SOUL_VIEW);
    EXPECT_TRUE(t.ui().isOpened(FigureWindows::WingSoulView));
}

} // namespace
