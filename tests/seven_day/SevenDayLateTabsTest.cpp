/*
 * Drives the later tabs of the seven-day activity window: the weapon showcase, the cumulative
 * recharge and the battle pass. A test builds a server message, feeds it in with receive, opens
 * the tab and then looks at widgets, bus events, toasts or sent messages. The message has to come
 * before the tab opens, because part of what a tab shows is read on showing. Where one test opens
 * the window several times, it closes it and lets a second pass in between. The ladder's
 * arithmetic for bar length and scroll target is checked on plain numbers, without a window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ProgressBar.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayOrderLadder.h"
#include "game/activity/sevenDayActivity/view/tab/WeaponOrderTab.h"
#include "game/activity/sevenDayActivity/view/tab/WeaponRechargeTab.h"
#include "game/activity/sevenDayActivity/view/tab/WeaponShowModelTab.h"
#include "game/common/view3D/View3DSimpleModelComponentWithUrl.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/model/vo/WeaponSkillBaseVo.h"
#include "game/figure/model/vo/WeaponStarUpBaseVo.h"
#include "game/growShield/GrowShieldManager.h"
#include "game/tip/TipsHelper.h"
#include "game/event/Event.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/model/VipManager.h"
#include "seven_day/SevenDayWire.h"
#include "support/BusRecorder.h"

// A window request in a recorded line: its tab and parameters.
std::string busText(const BusRecorder&, const TabRequest& r) {
    // A request can carry its parameters in either of two fields, so both are printed. A request
    // for tab 4 without parameters reads "tab 4 tid nil tid nil", which lets the tests search for
    // "tab 4" or "tid 1020102".
    auto tid = [](const DynValue& params) -> std::string {
        if (!params.isTable() || !params.tableValue()->has("tid")) {
            return "nil";
        }
        // The number is turned into an integer first, as to_string on a floating value would
        // append decimals and break the text search.
        return std::to_string(static_cast<int64_t>(params.tableValue()->get("tid").number()));
    };
    return "tab " + (r.tabType ? std::to_string(*r.tabType) : std::string("nil")) + " tid " + tid(r.tabParam) +
           " tid " + tid(r.tab_param);
}

namespace {

using namespace seventest;
// Items of the shipped item table: divine weapon 102 of the right hand, 201 of the left and
// shield 5.
constexpr int64_t kRightItem = 1020102;
// Together with the right-hand item these cover the showcase's three kinds, which differ in the
// page they open and the stage they are shown on.
constexpr int64_t kLeftItem = 1030101;
constexpr int64_t kShieldItem = 1090005;
using Ids = std::vector<int64_t>;
namespace Tab = SevenDayActivityConst::TabType;

// Base for the recharge and showcase tests: opens the offers behind the recharge button and notes
// which one was taken.
struct SevenDayLateTabs : SevenDayWire {
    // Ids of the functions reached through the routes added in SetUp; it stays empty when an offer
    // is opened by another way.
    std::vector<int64_t> opened;

    void SetUp() override {
        // Must run first, since it prepares the client that the lines below reach through t.
        SevenDayWire::SetUp();
        auto& links = t.module<OpenLinkUtil>();
        // Record which recharge offer a button leads to.
        for (int64_t fn : {Fn::DailyLuxuryGift, Fn::WeekPreferential}) {
            t.module<ModuleOpenManager>().setModuleOpen(fn, true);
            // A route that already exists is kept. Its effect is then seen on the bus, and only
            // the routes added here write to `opened`.
            if (!links.hasRoute(fn)) {
                links.route(fn, [this](OpenLinkUtil&, const OpenLinkUtil::Call& c) -> std::optional<bool> {
                    opened.push_back(c.id);
                    return true;
                });
            }
        }
    }
    // Finds the cell by its place in the shown order, not by the reward's id; the tests check it
    // for null where the row might not be there.
    static engine::Widget::Ptr row(View& v, size_t i) { return v.getWidget<engine::GridView>("gvItem")->getCell(i); }
    // Reduces the list to its ids, so an expected order can be written as a short row of numbers.
    static Ids ids(const std::vector<SevenDayActivityRechargeVo>& list) {
        Ids out;
        for (const auto& r : list) {
            out.push_back(r.getId());
        }
        return out;
    }
};

// The weapon showcase tab.

struct SevenDayShowcase : SevenDayLateTabs {
    // Opens the three functions that the "go" button can lead to, and enters shield 5, whose skill
    // texts the tip tests compare.
    void SetUp() override {
        SevenDayLateTabs::SetUp();
        for (int64_t fn : {Fn::RightWeapon, Fn::LeftWeapon, Fn::ShiledStep}) {
            t.module<ModuleOpenManager>().setModuleOpen(fn, true);
        }
        auto& shields = t.module<GrowShieldManager>();
        // Skill 7001 with a highest level of 4. Level 2 gets no text, so the tests use only levels
        // 0, 1, 3 and 4.
        shields.addGrowShieldBase(GrowShieldBaseVo(5, "玄武盾", 7001, 4, "model/shield/shield_5"));
        shields.addSkillDec(7001, 1, "one");
        shields.addSkillDec(7001, 3, "three");
        shields.addSkillDec(7001, 4, "four");
    }
    // The showcase panel for the item, and the pass panel with the weapon in the take state.
    void event(int64_t showItem, std::optional<int> weaponState, int64_t passItem = 0) {
        Record r;
        auto* w = r.msg.add_weapon_panel();
        w->set_tab_name("weaponTab");
        w->set_equip_id(showItem);
        w->set_fight(123456);
        // With no state given, no pass panel is sent at all, which is a different case from a pass
        // whose weapon is not yet taken.
        if (weaponState) {
            r.order({}, 1, *weaponState);
            // The pass normally offers the item on show; a passItem other than 0 sets a different
            // one. The panel with index 0 was added by the order call just above.
            r.msg.mutable_order_panel(0)->set_special_weapon_tid(passItem ? passItem : showItem);
            r.msg.mutable_order_panel(0)->set_weapon_need(300);
        }
        receive(r);
    }
    // Reads the text on the button, which changes between the way to the pass and the way to the
    // weapon's own page.
    std::string goLabel(View& v) { return v.getWidget("btnGo")->seek<engine::Label>("lab")->getText(); }
};

TEST_F(SevenDayShowcase, TheGoButtonLeadsToThePassUntilTheWeaponIsTakenThenToItsPage) {
    struct Case {
        const char* name;
        int64_t item;
        std::optional<int> state;
        int64_t text;
        const char* opens;
    };
    // State 0 is not taken, 1 claimable and 2 taken. Only 2 moves the button to the weapon's page,
    // and a missing pass panel is handled like "not taken".
    const std::vector<Case> cases = {
        {"not taken", kRightItem, 0, 200011, "OPEN_SEVEN_ACTIVITY_VIEW"},
        {"claimable", kRightItem, 1, 200011, "OPEN_SEVEN_ACTIVITY_VIEW"},
        {"taken, right hand", kRightItem, 2, 200012, "OPEN_FIGURE_VIEW"},
        {"taken, left hand", kLeftItem, 2, 200012, "OPEN_FIGURE_VIEW"},
        {"taken, a shield", kShieldItem, 2, 200012, "OPEN_GROW_SHIELD_VIEW"},
        {"no pass panel", kRightItem, std::nullopt, 200011, "OPEN_SEVEN_ACTIVITY_VIEW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        event(c.item, c.state);
        auto* tab = openTab<WeaponShowModelTab>(Tab::SevenDayShowModel);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(goLabel(*tab), LanguageUtil::getLanguage(c.text));
        // 300 is the need set in the pass panel; without that panel the text falls back to 0.
        EXPECT_EQ(tab->getWidget<engine::RichLabel>("richDesc")->getText(),
                  LanguageUtil::getLanguage(200001, c.state ? 300 : 0));
        BusRecorder bus{t.bus(), Event::OPEN_SEVEN_ACTIVITY_VIEW, Event::OPEN_FIGURE_VIEW,
                        Event::OPEN_GROW_SHIELD_VIEW};
        t.tap(*tab->getWidget("btnGo"));
        ASSERT_EQ(bus.lines.size(), 1u);
        // rfind with position 0 matches only at the very start, so this checks that the line
        // begins with the event's name.
        EXPECT_EQ(bus.lines[0].rfind(c.opens, 0), 0u) << bus.lines[0];
        if (std::string(c.opens) == "OPEN_SEVEN_ACTIVITY_VIEW") {
            // Tab 4 is the battle pass; the other targets must carry the item's id, so that the
            // page opens at this weapon.
            EXPECT_NE(bus.lines[0].find("tab 4"), std::string::npos) << bus.lines[0];
        } else {
            EXPECT_NE(bus.lines[0].find("tid " + std::to_string(c.item)), std::string::npos) << bus.lines[0];
        }
        // The tab keeps the state it was opened with, so the window is closed to make the next
        // case read its own message.
        t.ui().close("SevenDayActivityView");
        t.advance(1.0);
    }
}

TEST_F(SevenDayShowcase, TheSkillTipOfAnUnownedWeaponStartsAtLevelZero) {
    const auto tips = WeaponShowModelTab::makeSkillTips(kRightItem);
    ASSERT_TRUE(tips.has_value());
    auto& right = t.module<GrowRightWeaponManager>();
    // The weapon is not owned, so the skill is looked up through its first star; the id also
    // depends on the career.
    const auto* star1 = right.getStarUpBaseVoByTidAndStar(102, 1);
    ASSERT_NE(star1, nullptr);
    const int career = SpecialWeaponStage::career();
    EXPECT_EQ(std::optional<int64_t>(tips->skillId), star1->getSkillId(career));
    const auto* texts = right.getSkillBaseVoById(tips->skillId);
    ASSERT_NE(texts, nullptr);
    // A level without a text gives an empty string, so both sides of a comparison can be built in
    // the same way.
    auto dec = [texts](int64_t lv) { return std::string(texts->getDecByLv(lv).value_or("")); };
    EXPECT_EQ(tips->level, 0);
    EXPECT_EQ(tips->maxLevel, 5);
    EXPECT_EQ(tips->curDec, dec(0));
    EXPECT_EQ(tips->nextDec, dec(1));
    // Guards the comparison above, which would also hold if both texts were missing.
    EXPECT_FALSE(tips->nextDec.empty());
    EXPECT_EQ(tips->oneDec, dec(1));
    EXPECT_EQ(tips->maxDec, dec(5));
    EXPECT_NE(tips->lvUpDec.find("1"), std::string::npos) << tips->lvUpDec;
    EXPECT_EQ(tips->typeStr, LanguageUtil::getLanguage(3256));

    const auto shield = WeaponShowModelTab::makeSkillTips(kShieldItem);
    ASSERT_TRUE(shield.has_value());
    EXPECT_EQ(shield->skillId, 7001);
    EXPECT_EQ(shield->level, 0);
    // At level 0 a shield has no current text, the next is that of level 1 and the highest that of
    // level 4, as entered in SetUp.
    EXPECT_EQ(shield->curDec, "");
    EXPECT_EQ(shield->nextDec, "one");
    EXPECT_EQ(shield->maxDec, "four");
    const std::string name = "<font color ='" + std::string(Color::getPropsColorStr(0)) + "'>玄武盾</font>";
    EXPECT_EQ(shield->lvUpDec, LanguageUtil::getLanguage(2910, name, "1"));
    EXPECT_EQ(shield->activeDec, LanguageUtil::getLanguage(2502, name));
    // Gives the player shield 5 at level 3. The tip then shows "three" as the current text and
    // names level 4 as the next one.
    t.module<GrowShieldManager>().setGrowShieldVo({5, 3});
    const auto owned = WeaponShowModelTab::makeSkillTips(kShieldItem);
    ASSERT_TRUE(owned.has_value());
    EXPECT_EQ(owned->level, 3);
    EXPECT_EQ(owned->curDec, "three");
    EXPECT_NE(owned->lvUpDec.find("4"), std::string::npos) << owned->lvUpDec;

    EXPECT_FALSE(WeaponShowModelTab::makeSkillTips(kGreen).has_value()) << "a plain item has no skill tip";
}

TEST_F(SevenDayShowcase, TheSkillTapOpensTheGrowthSkillTipAtTheSkillAndTheStateIsKeptWhileShown) {
    event(kRightItem, 0);
    auto* tab = openTab<WeaponShowModelTab>(Tab::SevenDayShowModel);
    ASSERT_NE(tab, nullptr);
    t.tap(*tab->getWidget("imgSkillIcon"));
    const TipsHelper::TipsRequest* tip = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::GrowSkill);
    ASSERT_NE(tip, nullptr);
    // The tap goes to the icon, but the tip is anchored to the widget around it.
    EXPECT_EQ(tip->anchor, tab->getWidget("imgSkill"));
    EXPECT_EQ(std::get<TipsConst::GrowSkillTipsData>(tip->data).level, 0);
    // Each tip is hidden again before the next tap, so the following lookup cannot find one left
    // over.
    TipsHelper::hideTips(TipsConst::TipsType::GrowSkill);
    t.tap(*tab->getWidget("modelTouch"));
    const TipsHelper::TipsRequest* item = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::PropsFigure);
    ASSERT_NE(item, nullptr);
    // The figure tip is opened without an anchor, unlike the skill tip above.
    EXPECT_EQ(item->anchor, nullptr);
    EXPECT_EQ(std::get<TipsConst::NormalPropsData>(item->data).item->getTid(), kRightItem);
    TipsHelper::hideTips(TipsConst::TipsType::PropsFigure);

    // A take-state update while shown changes nothing until the next showing.
    P::SC_SEVEN_DAY_ORDER_UPDATE update;
    update.set_order_state(1);
    // 2 would mean "taken" and switch the button. Text and target both have to stay on the pass
    // until the window is opened again, so that they never disagree while shown.
    update.set_special_weapon_take_state(2);
    receive(update);
    EXPECT_EQ(goLabel(*tab), LanguageUtil::getLanguage(200011));
    BusRecorder bus{t.bus(), Event::OPEN_SEVEN_ACTIVITY_VIEW, Event::OPEN_FIGURE_VIEW};
    t.tap(*tab->getWidget("btnGo"));
    ASSERT_EQ(bus.lines.size(), 1u);
    EXPECT_EQ(bus.lines[0].rfind("OPEN_SEVEN_ACTIVITY_VIEW", 0), 0u) << bus.lines[0];
    t.ui().close("SevenDayActivityView");
    t.advance(1.0);
    tab = openTab<WeaponShowModelTab>(Tab::SevenDayShowModel);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(goLabel(*tab), LanguageUtil::getLanguage(200012));
}

TEST_F(SevenDayShowcase, TheStagesShowOneModelAtATimeReloadOnlyOnAChangeAndStopOnHide) {
    event(kShieldItem, 0);
    auto* tab = openTab<WeaponShowModelTab>(Tab::SevenDayShowModel);
    ASSERT_NE(tab, nullptr);
    // The stages stay within reach through these pointers for the whole test, even after the
    // window is closed, so their state on hide can be read.
    auto* weapon = tab->getStage().getWeaponStage();
    auto* shield = tab->getStage().getShieldStage();
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(weapon->isActived());
    EXPECT_TRUE(shield->isActived());
    EXPECT_EQ(shield->getResUrl(), std::optional<std::string>("model/shield/shield_5"));

    // The tab hands its stage out as const; the cast lets the test call show() directly and try
    // several items without reopening the window.
    SpecialWeaponStage& stage = const_cast<SpecialWeaponStage&>(tab->getStage());
    EXPECT_EQ(stage.show(kShieldItem), SpecialWeaponStage::Kind::Shield);
    EXPECT_EQ(shield->getResUrl(), std::optional<std::string>("model/shield/shield_5")) << "same url kept";
    // Entering the same shield id again replaces its model address, which imitates a change of
    // model for an item already shown.
    t.module<GrowShieldManager>().addGrowShieldBase(GrowShieldBaseVo(5, "玄武盾", 7001, 4, "model/shield/shield_6"));
    stage.show(kShieldItem);
    EXPECT_EQ(shield->getResUrl(), std::optional<std::string>("model/shield/shield_6")) << "a new url reloads";

    EXPECT_EQ(stage.show(kRightItem), SpecialWeaponStage::Kind::RightWeapon);
    EXPECT_TRUE(weapon->isActived());
    EXPECT_FALSE(shield->isActived());
    EXPECT_EQ(shield->getResUrl(), std::nullopt) << "a deactivated stage forgets its url";
    // An item that is neither weapon nor shield turns both stages off, so no model of the previous
    // item stays in view.
    EXPECT_EQ(stage.show(kGreen), SpecialWeaponStage::Kind::None);
    EXPECT_FALSE(weapon->isActived());
    EXPECT_FALSE(shield->isActived());

    // Puts a model back on stage first; otherwise both stages would already be off and closing the
    // window would prove nothing.
    stage.show(kShieldItem);
    t.ui().close("SevenDayActivityView");
    t.advance(1.0);
    EXPECT_FALSE(weapon->isActived());
    EXPECT_FALSE(shield->isActived());
}

// The cumulative-recharge tab.

TEST_F(SevenDayLateTabs, RechargeRowsAreListedClaimableFirstAndShowTheirState) {
    // A reward is given as id, state, need and items, the need in hundredths: 600 shows as 6. The
    // states are 0 not earned, 1 claimable and 2 taken, and the list is expected in the order 1,
    // 0, 2, hence the ids 2, 1, 3.
    receive(Record().recharge({{1, 0, 600, {{kGreen, 1}}}, {2, 1, 3000, {{kGreen, 5}}}, {3, 2, 9800}}, 2500));
    auto* tab = openTab<WeaponRechargeTab>(Tab::SevenDayRecharge);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(ids(tab->getShownRewards()), (Ids{2, 1, 3}));

    struct Case {
        size_t index;
        const char* money;
        bool progress;
        const char* picture;
        bool effect;
        bool button;
        bool takenMark;
    };
    // Only the claimable row has the picture for claiming and the effect, only the unearned one
    // shows progress, and the taken one swaps its button for a mark.
    for (const Case& c : {Case{0, "30", false, "sevenDayActivity.descGet.png", true, true, false},
                          Case{1, "6", true, "sevenDayActivity.descGo.png", false, true, false},
                          Case{2, "98", false, "sevenDayActivity.descGo.png", false, false, true}}) {
        SCOPED_TRACE(c.index);
        auto r = row(*tab, c.index);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->seek<engine::Label>("labMoney")->getText(), c.money);
        EXPECT_EQ(r->seekByName("labDesc")->isVisible(), c.progress);
        EXPECT_EQ(r->seek<engine::Picture>("imgDesc")->getTexture(), c.picture);
        auto effect = r->seekByName("effectCanGet");
        EXPECT_EQ(effect->isVisible(), c.effect);
        // When a row is not claimable, its effect name is emptied as well as hidden.
        EXPECT_EQ(effect->getParamString("effect"), c.effect ? WeaponRechargeTab::kCanGetEffect : "");
        EXPECT_EQ(r->seekByName("btnGet")->isVisible(), c.button);
        EXPECT_EQ(r->seekByName("imgGetState")->isVisible(), c.takenMark);
    }
    // The total of 25 is already above the need of 6, yet the row counts as not earned: the state
    // comes from the message and is not worked out from the two numbers.
    EXPECT_EQ(row(*tab, 1)->seek<engine::Label>("labDesc")->getText(), "（25/6）");
}

// The figures come in hundredths and show in whole units, fractions as they are.
TEST_F(SevenDayLateTabs, RechargeFiguresShowInWholeUnits) {
    // 648 becomes 6.48, 6000 becomes 60 and 990 becomes 9.9, with no zeros added at the end.
    receive(Record().recharge({{1, 0, 648}, {2, 0, 6000}}, 990));
    auto* tab = openTab<WeaponRechargeTab>(Tab::SevenDayRecharge);
    ASSERT_NE(tab, nullptr);
    struct Case {
        size_t index;
        const char* money;
        const char* progress;
    };
    for (const Case& c : {Case{0, "6.48", "（9.9/6.48）"}, Case{1, "60", "（9.9/60）"}}) {
        auto r = row(*tab, c.index);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->seek<engine::Label>("labMoney")->getText(), c.money);
        EXPECT_EQ(r->seek<engine::Label>("labDesc")->getText(), c.progress);
    }
    P::SC_SEVEN_DAY_TOTAL_CHARGE_UPDATE total;
    // Only the total is sent, without the list flag, so the rows stay and just their progress text
    // changes to 25.5.
    total.set_total_charge(2550);
    receive(total);
    EXPECT_EQ(row(*tab, 0)->seek<engine::Label>("labDesc")->getText(), "（25.5/6.48）") << "an update redraws the total";
}

TEST_F(SevenDayLateTabs, ARechargeNotEarnedShowsTheTotalAndLeadsToAnOffer) {
    receive(Record().recharge({{1, 0, 3000}}, 2500));
    auto* tab = openTab<WeaponRechargeTab>(Tab::SevenDayRecharge);
    ASSERT_NE(tab, nullptr);
    auto r = row(*tab, 0);
    EXPECT_EQ(r->seek<engine::Label>("labDesc")->getText(), "（25/30）");
    // progressText takes figures that are already in whole units; the division by 100 happens
    // before it.
    EXPECT_EQ(WeaponRechargeTab::progressText(25.5, 648), "（25.5/648）");

    BusRecorder vip{t.bus(), Event::OPEN_VIP_VIEW};
    t.tap(*r->seekByName("btnGet"));
    ASSERT_EQ(vip.lines.size(), 1u) << "the luxury gift tab of the VIP window";
    EXPECT_TRUE(opened.empty());
    // Marks the daily luxury gift as used up, so the next tap has to lead to the other offer.
    t.module<VipManager>().setIsRechargeAllDailyLuxuryGift(true);
    t.tap(*r->seekByName("btnGet"));
    const size_t vipLines = vip.lines.size();
    // The second offer may show up as another bus event or through a route added in SetUp, so the
    // two counts are added: one tap each makes 2.
    EXPECT_EQ(vipLines + opened.size(), 2u);
    if (vipLines == 2) {
        // When both taps opened the VIP window, the requests must differ, or the second would have
        // led to the first offer again.
        EXPECT_NE(vip.lines[0], vip.lines[1]) << vip.lines[0];
    }
    EXPECT_TRUE(sentOf<P::CS_SEVEN_DAY_TOTAL_CHARGE_TAKE>().empty()) << "a reward not earned never claims";
}

TEST_F(SevenDayLateTabs, AClaimableRechargeClaimsAndASingleItemHasNoCount) {
    receive(Record().recharge({{4, 1, 600, {{kGreen, 1}, {kBlue, 3}}}}, 600));
    auto* tab = openTab<WeaponRechargeTab>(Tab::SevenDayRecharge);
    ASSERT_NE(tab, nullptr);
    auto r = row(*tab, 0);
    auto cells = r->seek<engine::ListView>("lvReward")->getItems();
    ASSERT_EQ(cells.size(), 2u);
    // One piece of an item needs no number, so the label is hidden; the second item comes three at
    // a time and shows it.
    EXPECT_FALSE(RewardCellPool::itemOf(*cells[0])->getUI()->seekByName("lblNum")->isVisible());
    EXPECT_TRUE(RewardCellPool::itemOf(*cells[1])->getUI()->seekByName("lblNum")->isVisible());
    t.tap(*r->seekByName("btnGet"));
    // The claim is looked for after a frame, once the tap's work has gone out.
    t.frames(1);
    ASSERT_EQ(sentOf<P::CS_SEVEN_DAY_TOTAL_CHARGE_TAKE>().size(), 1u);
    // The message carries the reward's own id, 4, and not its row, which is 0.
    EXPECT_EQ(sentOf<P::CS_SEVEN_DAY_TOTAL_CHARGE_TAKE>()[0].id(), 4);
    EXPECT_TRUE(opened.empty());
}

TEST_F(SevenDayLateTabs, ARechargeUpdateReadsTheListAndItsOrderAgain) {
    receive(Record().recharge({{1, 1, 600}, {2, 0, 3000}}, 600));
    auto* tab = openTab<WeaponRechargeTab>(Tab::SevenDayRecharge);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(ids(tab->getShownRewards()), (Ids{1, 2}));
    P::SC_SEVEN_DAY_TOTAL_CHARGE_UPDATE update;
    update.set_total_charge(3000);
    // States that the list comes with the update. The new states reverse the order: reward 2 is
    // now claimable and moves up, while reward 1 is taken and sinks.
    update.set_has_gift_info(true);
    fill(*update.add_gift_info(), Charge{1, 2, 600});
    fill(*update.add_gift_info(), Charge{2, 1, 3000});
    receive(update);
    EXPECT_EQ(ids(tab->getShownRewards()), (Ids{2, 1}));
    EXPECT_TRUE(row(*tab, 0)->seekByName("effectCanGet")->isVisible());
    EXPECT_TRUE(row(*tab, 1)->seekByName("imgGetState")->isVisible());
}

} // namespace

// The battle pass ladder.

namespace LadderTests {

TEST(SevenDayOrderLadder, TheBarEndsAtTheCentreOfTheLastRowReachedAndMovesBetweenRows) {
    // A row height of 100 makes the expected values easy to follow: the row centres lie at 50,
    // 150, 250 and 350.
    constexpr double H = 100;
    struct Case {
        const char* name;
        int64_t progress;
        std::vector<int64_t> needs;
        double bar;
    };
    // Below the first need the bar grows within half a row: 5 of 10 gives 25. Between two rows it
    // moves in proportion: 25 lies a quarter of the way from 20 to 40, so 150 + 25 = 175. With the
    // equal needs 20 and 20 passed, it starts from the third centre, and 25 gives 250 + 25 = 275.
    const std::vector<Case> cases = {
        {"nothing", 0, {10, 20, 30}, 0},
        {"half of the first need", 5, {10, 20, 30}, 25},
        {"exactly the first need: its row's centre", 10, {10, 20, 30}, 50},
        {"exactly the second need", 20, {10, 20, 30}, 150},
        {"a quarter between the second and third", 25, {10, 20, 40}, 175},
        {"past the last need: full", 99, {10, 20, 30}, 250},
        {"exactly the last need: full", 30, {10, 20, 30}, 250},
        {"no stages", 50, {}, 0},
        {"a first need of 0 counts reached", 0, {0, 20}, 50},
        {"a first need of 0, then half way", 10, {0, 20}, 100},
        {"two equal needs passed count both", 25, {10, 20, 20, 40}, 275},
        {"two equal needs not reached stop the bar", 15, {10, 20, 20, 40}, 100},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(SevenDayOrderLadder::barLength(c.progress, c.needs, H), c.bar) << c.name;
    }
}

// Builds a stage with only the two fields that the scroll rule depends on: the state of the base
// reward and how far the rewards have been taken.
SevenDayOrderStageRecord st(int take, int stage) {
    SevenDayOrderStageRecord s;
    s.takeState = take;
    s.stage = stage;
    return s;
}

TEST(SevenDayOrderLadder, TheScrollTargetFollowsTheFirstClaimableThenTheWaitingThenTheFirstNotReached) {
    struct Case {
        const char* name;
        std::vector<SevenDayOrderStageRecord> stages;
        int order;
        bool firstOpen;
        // Empty means that the list is left where the player has scrolled it.
        std::optional<int> target;
    };
    // Fully taken is (2, 2). A row with (2, 1) waits only while the pass is closed; once it is
    // open, it no longer changes the target.
    const auto taken = st(2, 2);
    const auto claim = st(1, 0);
    const auto waits = st(2, 1); // base reward taken, pass reward waits for the pass
    const auto later = st(0, 0);
    // With the fourth stage claimable, the target is 4 - 1 = 3, or 4 - 2 = 2 if a waiting row
    // stands before it and the pass is closed. A claimable stage comes first; the other rules
    // apply only on first opening, and a later refresh without one returns nothing.
    const std::vector<Case> cases = {
        {"claimable: the row above it", {taken, taken, claim, later}, 0, false, 2},
        {"claimable with a waiting row: two above", {taken, waits, taken, claim, later}, 0, false, 2},
        {"claimable, the waiting row ignored once the pass is open", {taken, waits, taken, claim}, 1, true, 3},
        {"claimable first row stays at the top", {claim, later}, 0, true, 0},
        {"first open, waiting row: at the top", {taken, taken, waits, later}, 0, true, 2},
        {"first open, waiting first row: two above the first not reached", {waits, taken, taken, later, later}, 0, true, 2},
        {"first open, nothing claimable: two above the first not reached", {taken, taken, taken, later}, 1, true, 2},
        {"first open, all taken: the top", {taken, taken}, 1, true, 0},
        {"later refresh, nothing claimable: stays", {taken, waits, later}, 0, false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SevenDayOrderLadder::scrollTarget(c.stages, c.order, c.firstOpen), c.target) << c.name;
    }
}

} // namespace LadderTests

// The battle pass tab.

namespace {

using namespace seventest;
namespace Tab2 = SevenDayActivityConst::TabType;

// Fixture for the battle pass tab: event sends the whole panel as at login, update sends a change
// while the tab is shown.
struct SevenDayPass : SevenDayWire {
    // Stages needing 10, 20, ... each with one base and one pass reward.
    static std::vector<Stage> ladder(int count, int takeState = 0, int stage = 0) {
        // Stage i needs i * 10, so ladder(3) has the needs 10, 20 and 30. All stages share the
        // given states.
        std::vector<Stage> out;
        for (int i = 1; i <= count; ++i) {
            out.push_back(Stage{i, takeState, {{kGreen, 2}}, i * 10, stage, {{kGreen, 1}}});
        }
        return out;
    }
    void event(const std::vector<Stage>& stages, int64_t progress, int open, int weapon, int64_t item = kRightItem,
               int64_t need = 100) {
        // The weapon's need defaults to 100 and is separate from the needs of the stages; the make
        // button's toasts are worked out from it.
        Record r;
        r.progress(progress);
        auto* p = r.msg.add_order_panel();
        p->set_tab_name("orderTab");
        p->set_order_state(open);
        p->set_special_weapon_take_state(weapon);
        p->set_special_weapon_tid(item);
        p->set_weapon_need(need);
        p->set_lang_id(200009);
        p->add_order_gift()->set_goods_id(9001);
        for (const Stage& s : stages) {
            fill(*p->add_gift_list(), s);
        }
        receive(r);
    }
    WeaponOrderTab* open() { return openTab<WeaponOrderTab>(Tab2::SevenDayOrder); }
    void update(int open, int weapon, const std::vector<Stage>& stages) {
        // An empty stage list adds no gift info, so such an update changes only the pass and
        // weapon states.
        P::SC_SEVEN_DAY_ORDER_UPDATE u;
        u.set_order_state(open);
        u.set_special_weapon_take_state(weapon);
        for (const Stage& s : stages) {
            fill(*u.add_gift_info(), s);
        }
        receive(u);
    }
    static std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }
};

TEST_F(SevenDayPass, AStageWhoseNeedIsMetCountsReachedAndTheBarEndsAtItsRow) {
    // Progress equals the second need exactly, the border case in which a stage has to count as
    // reached.
    event(ladder(3), 20, 0, 0);
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getRows().size(), 3u);
    // The height is taken from the template row, so the expected numbers follow a change of the
    // layout.
    const double h = tab->getWidget("templteItem")->getSize().height;
    auto reached = tab->getRows()[1];
    auto notYet = tab->getRows()[2];
    EXPECT_FALSE(reached->seekByName("labProgress")->isVisible());
    EXPECT_TRUE(notYet->seekByName("labProgress")->isVisible());
    EXPECT_EQ(notYet->seek<engine::Label>("labProgress")->getText(), "(20/30)");
    EXPECT_TRUE(tab->getWidget("line2")->isVisible());
    EXPECT_FALSE(tab->getWidget("line3")->isVisible());
    auto bar = tab->getWidget<engine::ProgressBar>("imgPbLight");
    // The second of three rows is reached, so the bar ends at its centre, 1.5 rows down, out of a
    // full length of 2.5 rows: 60 percent.
    EXPECT_NEAR(bar->getPercent(), (1.5 * h) / (2.5 * h) * 100, 1e-6);
    // Rows are placed 50 below the top plus their index times the height; the second one has index
    // 1.
    EXPECT_DOUBLE_EQ(reached->getPosition().y, 50 + h);

    // An update past the last need fills the bar; the rows are reused.
    P::SC_SEVEN_DAY_PROGRESS progress;
    // 99 lies above the last need of 30, so the bar stops at 2.5 rows and cannot exceed 100
    // percent.
    progress.set_progress(99);
    receive(progress);
    EXPECT_NEAR(bar->getPercent(), 100, 1e-6);
    EXPECT_EQ(tab->getRows()[1], reached) << "a refresh reuses the rows";
}

TEST_F(SevenDayPass, TheMakeButtonLightsOnlyWithTenStagesReachedAndTheWeaponClaimable) {
    // The rest is the same in both rounds: progress 200 passes all needs, the pass is open and the
    // weapon claimable. Only the tenth stage makes the difference.
    for (int count : {10, 9}) {
        SCOPED_TRACE(count);
        event(ladder(count, 2, 2), 200, 1, 1);
        auto* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getWidget<engine::Button>("btnMake")->getTextureNormal(),
                  count == 10 ? "sevenDayWeaponBtn1.png" : "sevenDayWeaponBtn.png");
        EXPECT_EQ(tab->isReadyPlaying(), count == 10);
        t.ui().close("SevenDayActivityView");
        t.advance(1.0);
        // The tab object is still read after the window was closed, to prove that hiding stops the
        // effect.
        EXPECT_FALSE(tab->isReadyPlaying()) << "disposed on hide";
    }
}

TEST_F(SevenDayPass, ABaseRewardTakenWithoutThePassIsGreyAndAsksForThePass) {
    // With progress 25 and the pass closed, the three rows show the three button states: base
    // reward taken and pass reward waiting, claimable, and not yet reached because 90 is needed.
    event({Stage{1, 2, {{kGreen, 2}}, 10, 1, {{kGreen, 1}}}, Stage{2, 1, {}, 20, 0}, Stage{3, 0, {}, 90, 0}}, 25, 0, 0);
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    BusRecorder bus{t.bus(), Event::GET_SEVEN_DAY_ORDER_GIFT, Event::OPEN_SEVEN_ACTIVITY_VIEW};
    auto waits = tab->getRows()[0]->seek<engine::Button>("btnGo");
    EXPECT_EQ(waits->seek<engine::Label>("lab")->getText(), lang(201025));
    EXPECT_TRUE(waits->isGrey());
    EXPECT_TRUE(tab->getRows()[0]->seekByName("wtItem1")->seekByName("imgLock")->isVisible());
    // The grey button still reacts to a tap: it explains what is missing with a toast and sends no
    // request.
    t.tap(*waits);
    EXPECT_EQ(t.toasts(), std::vector<std::string>{lang(201035)});
    EXPECT_TRUE(bus.lines.empty());

    auto claim = tab->getRows()[1]->seek<engine::Button>("btnGo");
    EXPECT_EQ(claim->seek<engine::Label>("lab")->getText(), lang(14282));
    EXPECT_TRUE(claim->seekByName("effectCanGet")->isVisible());
    t.tap(*claim);
    auto go = tab->getRows()[2]->seek<engine::Button>("btnGo");
    EXPECT_EQ(go->seek<engine::Label>("lab")->getText(), lang(201034));
    t.tap(*go);
    ASSERT_EQ(bus.lines.size(), 2u);
    // The request carries the stage's id. The unreached row opens tab 5 instead, where progress
    // can be gained.
    EXPECT_EQ(bus.lines[0], "GET_SEVEN_DAY_ORDER_GIFT 2");
    EXPECT_EQ(bus.lines[1].rfind("OPEN_SEVEN_ACTIVITY_VIEW", 0), 0u);
    EXPECT_NE(bus.lines[1].find("tab 5"), std::string::npos) << bus.lines[1];
}

TEST_F(SevenDayPass, TheMakeButtonChecksThePassTheProgressAndTheTakeStateInOrder) {
    struct Case {
        const char* name;
        int open;
        int64_t progress;
        int weapon;
        std::string toast; // empty: the claim is sent
    };
    // The toasts show what is still missing from the 100: 100 - 40 = 60 with the pass closed, 100
    // - 70 = 30 with it open. With enough progress, a closed pass gives its own text, and only the
    // last case sends the claim.
    const std::vector<Case> cases = {
        {"pass closed, progress met", 0, 100, 1, LanguageUtil::getLanguage(200014)},
        {"pass closed, progress short", 0, 40, 0, LanguageUtil::getLanguage(200009, 60)},
        {"pass open, progress short", 1, 70, 0, LanguageUtil::getLanguage(200005, 30)},
        {"pass open, claimable", 1, 100, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        event(ladder(2), c.progress, c.open, c.weapon);
        auto* tab = open();
        ASSERT_NE(tab, nullptr);
        BusRecorder bus{t.bus(), Event::GET_SEVEN_DAY_GET_WEAPON};
        t.log().clear();
        // Toasts pile up over the cases, so each case compares the count with this one and looks
        // only at the newest.
        const size_t before = t.toasts().size();
        t.tap(*tab->getWidget("btnMake"));
        const auto toasts = t.toasts();
        if (c.toast.empty()) {
            EXPECT_EQ(bus.lines.size(), 1u);
            EXPECT_EQ(toasts.size(), before);
        } else {
            EXPECT_TRUE(bus.lines.empty());
            // Has to stop on a wrong count, since back() on an empty list is not allowed.
            ASSERT_EQ(toasts.size(), before + 1);
            EXPECT_EQ(toasts.back(), c.toast);
        }
        t.ui().close("SevenDayActivityView");
        t.advance(1.0);
    }
}

TEST_F(SevenDayPass, ThePassIconBuysOnlyWhileThePassIsClosed) {
    event(ladder(2), 0, 0, 0);
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    BusRecorder bus{t.bus(), Event::OPEN_SEVEN_BUY_ORDER_VIEW};
    t.tap(*tab->getWidget("imgIcon"));
    EXPECT_EQ(bus.lines.size(), 1u);
    // The tap opened the purchase window, so it is closed as well before the activity window is
    // shown again.
    t.ui().close("SevenBuyOrderView");
    t.ui().close("SevenDayActivityView");
    t.advance(1.0);
    event(ladder(2), 0, 1, 0);
    tab = open();
    ASSERT_NE(tab, nullptr);
    t.tap(*tab->getWidget("imgIcon"));
    // The recorder has been running since the first tap, so a count of 1 means that the second tap
    // opened nothing.
    EXPECT_EQ(bus.lines.size(), 1u);
    const auto toasts = t.toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), lang(200007)), toasts.end());
}

TEST_F(SevenDayPass, APurchaseWhileShownRunsTheOpenSequenceOnceAndLightsTheFireForAShieldToo) {
    // The shield has to be known before the panel that offers it is shown.
    t.module<GrowShieldManager>().addGrowShieldBase(GrowShieldBaseVo(5, "玄武盾", 7001, 4, "model/shield/shield_5"));
    event(ladder(2), 0, 1, 0, kShieldItem);
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->isFirePlaying()) << "first open with a shield: no fire";
    // Hidden by hand, so that becoming visible later can only come from the open sequence.
    tab->getWidget("effectSp")->setVisible(false);
    update(1, 0, {});
    EXPECT_EQ(tab->getOpenSequences(), 0) << "already open: no sequence";
    // Sent straight on the bus with an empty previous state, a case that update() cannot produce
    // here because a pass record already exists.
    t.bus().dispatchEvent(Event::SEVEN_DAY_ACTIVITY_ORDER_UPDATE, std::optional<int>(), 1);
    EXPECT_EQ(tab->getOpenSequences(), 0) << "no previous pass record: a refresh only";
    EXPECT_FALSE(tab->getWidget("effectSp")->isVisible());

    // Closes the pass in the records first, so the next update is a real change from 0 to 1, which
    // is what starts the sequence.
    update(0, 0, {});
    update(1, 0, {});
    EXPECT_EQ(tab->getOpenSequences(), 1);
    EXPECT_TRUE(tab->getWidget("effectSp")->isVisible());
    EXPECT_TRUE(tab->getPendingCall().has_value());
    // The sequence has two steps: after 3.1 seconds the area effect is gone, and one second later
    // the other effect ends and the fire begins.
    t.advance(3.1);
    EXPECT_FALSE(tab->getWidget("effectArea")->isVisible());
    t.advance(1.0);
    EXPECT_FALSE(tab->getWidget("effectSp")->isVisible());
    EXPECT_TRUE(tab->isFirePlaying()) << "after a purchase the fire plays for a shield too";
    // Repeating the open state must not start the sequence a second time, so the count stays at 1.
    update(1, 0, {});
    EXPECT_EQ(tab->getOpenSequences(), 1);
}

TEST_F(SevenDayPass, HidingCancelsThePendingCallAndReturnsTheRows) {
    event(ladder(3), 0, 0, 0);
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    // A change from closed to open while the tab is shown starts the sequence and leaves a delayed
    // call waiting.
    update(1, 0, ladder(3));
    EXPECT_EQ(tab->getRows().size(), 3u);
    EXPECT_EQ(tab->getOpenSequences(), 1);
    ASSERT_TRUE(tab->getPendingCall().has_value());
    t.ui().close("SevenDayActivityView");
    // Longer than the 4.1 seconds in which the purchase test sees the whole sequence finish, so a
    // call that was not cancelled would have run by now.
    t.advance(5.0);
    EXPECT_FALSE(tab->getPendingCall().has_value());
    EXPECT_TRUE(tab->getRows().empty());
    // The three rows are kept as spares for the next showing, and none is counted twice after the
    // refresh.
    EXPECT_EQ(tab->spareRowCount(), 3u);
    EXPECT_FALSE(tab->isFirePlaying()) << "the cancelled call lit nothing";
}

} // namespace
