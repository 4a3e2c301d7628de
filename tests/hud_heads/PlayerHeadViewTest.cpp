/*
 * Drives the player's head panel inside a test client: each test changes role, pet, unlock or
 * scene state, sends the matching event where one is needed, and reads the widgets back by name.
 * Health segments, money and power redraw from their setters alone, while horse, buff, shield and
 * PK changes are followed by an explicit dispatch. Countdowns and pulses are stepped with the
 * client's advance, so they can be checked at chosen moments. The widget helpers work on the view
 * stored by open(), which therefore has to run first. The last test compares timer and listener
 * counts around opening and closing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global/ConfigParser.h"
#include "core/global/ConfigView.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/buff/model/vo/BuffVo.h"
#include "game/cool/CoolManager.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/growShield/GrowShieldManager.h"
#include "game/bag/model/BagManager.h"
#include "game/event/Event.h"
#include "game/mainui/MainuiEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/mainui/view/sub/PlayerHeadView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/role/PkModeConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/skill/SkillConst.h"
#include "game/skill/model/SkillManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/transform/TransformConst.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "hud_heads/HeadsKit.h"

// A request without a tab becomes "-", so an empty optional is not dereferenced.
std::string busText(const BusRecorder&, const TabRequest& r) { return r.tabType ? std::to_string(*r.tabType) : "-"; }

namespace {

namespace F = ModuleOpenConst::FunctionId;
namespace E = LivethingVoEvent;

// The client is declared first because role and pets are references into its modules, and members
// are built in declaration order.
struct PlayerHeadViewTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    PetInfoManager& pets = t.module<PetInfoManager>();
    // Null until open() runs; w(), as() and text() dereference it without a check.
    PlayerHeadView* view = nullptr;
    BuffKit buffs;

    // The clock is set before a view opens, since buff ends and revival times are written as
    // offsets from kNow.
    PlayerHeadViewTest() { t.ctx().gameManager().setServerTime(kNow); }
    void open() { view = t.ui().open<PlayerHeadView>(); }
    engine::Widget& w(const std::string& name) { return *view->getWidget(name); }
    template <class T>
    T& as(const std::string& name) {
        // The name must exist with exactly this kind of widget: the lookup result is dereferenced
        // at once.
        return *view->getWidget<T>(name);
    }
    std::string text(const std::string& name) { return as<engine::Label>(name).getText(); }
    // Buttons count from 1 to 4; the fighting pet is expected on button 1.
    engine::Widget& pet(int i) { return w("btnPet" + std::to_string(i)); }
    // Searches below the given parent because child names such as noArea and labPetLv repeat in
    // every pet button, so a search from the view could find the wrong one.
    template <class T = engine::Widget>
    T& in(engine::Widget& parent, const std::string& name) {
        return *parent.seek<T>(name);
    }
    // Counts how many of hpBar1 to hpBar5 are visible; it does not tell which ones.
    int lit() {
        int n = 0;
        for (int i = 1; i <= 5; ++i) {
            n += in(w("colosseumHpArea"), "hpBar" + std::to_string(i)).isVisible() ? 1 : 0;
        }
        return n;
    }
    // Looks at direct children only and matches a part of the effect's file name. Children that
    // are not effects give a null cast and count as nothing.
    size_t effectsUnder(const std::string& name, std::string_view file) {
        size_t n = 0;
        for (const auto& c : w(name).getChildren()) {
            auto* e = dynamic_cast<engine::EffectView*>(c.get());
            n += e && e->getEffectFile().find(file) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // Three pets, of which 11 fights. Its 80 of 100 is what the tests later read as 80 per cent on
    // pbShield and as 0.2 on the button's imgHp.
    void fightingPets() {
        pets.setPetList({PetVo(11, 1, {5, "A", 101, 3, 80, 100, 0}), PetVo(12, 2, {6, "B", 102, 2, 100, 100, 0}),
                         PetVo(13, 3, {7, "C", 103, 4, 50, 100, 0})});
        // Pairs of battle slot and pet id. Slot 3 stays empty and pet 13 sits in slot 4, so
        // ordering by slot gives a different result from ordering by id.
        pets.setBattleData({{1, 11}, {2, 12}, {4, 13}});
        pets.setFightId(11);
    }
    // Returns the live log, not a copy: a reference taken with back() must be read before another
    // tip is requested, because the growing vector may move its elements.
    const std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
};

// With a maximum of 100 each segment stands for 20 points, and a segment that is only partly
// filled still counts: 81 lights five, 80 four, 41 three and 1 one.
TEST_F(PlayerHeadViewTest, ColosseumSegmentsAndTheirGoingOut) {
    role.setActivityMaxHp(100);
    role.setActivityHp(100);
    open();
    const std::vector<std::pair<int64_t, int>> cases{{100, 5}, {81, 5}, {80, 4}, {41, 3}, {1, 1}, {0, 0}};
    for (const auto& [hp, want] : cases) {
        role.setActivityHp(hp);
        EXPECT_EQ(lit(), want) << hp;
    }
    role.setActivityHp(100);
    t.advance(2.0); // the once-playing effects of the walk down are gone
    // A baseline is taken instead of expecting zero, so the check below asks for exactly one more
    // effect.
    const size_t before = effectsUnder("colosseumHpArea", "ui_colosseum_hp_out");
    // 81 still needs segment 5, so only the following step to 80 may play the effect.
    role.setActivityHp(81);
    role.setActivityHp(80);
    EXPECT_EQ(effectsUnder("colosseumHpArea", "ui_colosseum_hp_out"), before + 1) << "segment 5 went out once";
    engine::Widget& seg5 = in(w("colosseumHpArea"), "hpBar5");
    // The effect hangs beside the segment under the same parent, so its position can be compared
    // directly: same x, y less 18, drawn at order 999.
    bool atSegment = false;
    for (const auto& c : w("colosseumHpArea").getChildren()) {
        if (auto* e = dynamic_cast<engine::EffectView*>(c.get())) {
            atSegment |= e->getPositionX() == seg5.getPositionX() && e->getPositionY() == seg5.getPositionY() - 18 &&
                         e->getOrder() == 999;
        }
    }
    EXPECT_TRUE(atSegment);
    const size_t after = effectsUnder("colosseumHpArea", "ui_colosseum_hp_out");
    role.setActivityHp(100);
    EXPECT_EQ(effectsUnder("colosseumHpArea", "ui_colosseum_hp_out"), after) << "healing plays nothing";

    // No maximum yet: nothing lit, empty bars, and no failure.
    role.setActivityMaxHp(0);
    EXPECT_EQ(lit(), 0);
    // A current value of 50 over a maximum of 0 must read "0/0": the text may not show more than
    // the maximum, and the percentage must not come from a division by zero.
    role.setHp(50, 0);
    role.dispatchEvent(E::MAX_HP_CHANGE);
    EXPECT_EQ(as<engine::ProgressBar>("pbHp").getPercent(), 0);
    EXPECT_EQ(text("labHp"), "0/0");
}

// Switching scene while the panel is open has to swap the ordinary health and money areas for the
// colosseum one, without a second open().
TEST_F(PlayerHeadViewTest, TheColosseumDisplayFollowsTheSceneWithoutReopening) {
    open();
    EXPECT_TRUE(w("hpBarArea").isVisible());
    EXPECT_TRUE(w("areaMoney").isVisible());
    EXPECT_FALSE(w("colosseumHpArea").isVisible());
    SceneBaseVo scene;
    scene.tid = 3001;
    scene.type = SceneConst::SceneType::ColosseumDup;
    // The scene record is replaced before the event goes out, so the redraw it triggers reads the
    // new type.
    t.module<SceneManager>().setCurSceneBaseVo(scene);
    t.bus().dispatchEvent(Event::ENTER_WORLD_COMP_CLIENT);
    EXPECT_FALSE(w("hpBarArea").isVisible());
    EXPECT_FALSE(w("areaMoney").isVisible());
    EXPECT_TRUE(w("colosseumHpArea").isVisible());
}

// On foot the pet bar shows the fighting pet's own 80 of 100. Mounted, the other bar takes over
// and shows the role's pet shield, 50 of 200, which is 25 per cent. The background tint changes
// with the bar and must change back on dismounting.
TEST_F(PlayerHeadViewTest, RidingSwitchesThePetBarAndItsTint) {
    fightingPets();
    open();
    EXPECT_TRUE(w("pbShield").isVisible());
    EXPECT_EQ(as<engine::ProgressBar>("pbShield").getPercent(), 80);
    EXPECT_EQ(w("imgRideShieldBg").getColor(), Color::convertToColor("#283f30"));
    // Maximum and current shield are stored before the horse event, so that one redraw already has
    // both numbers.
    role.setPetMaxShield(200);
    role.setPetShield(50);
    role.setUpHorse(true);
    role.dispatchEvent(E::HORSE_STATE_CHANGE);
    EXPECT_FALSE(w("pbShield").isVisible());
    EXPECT_TRUE(w("pbRideShield").isVisible());
    EXPECT_EQ(as<engine::ProgressBar>("pbRideShield").getPercent(), 25);
    EXPECT_EQ(w("imgRideShieldBg").getColor(), Color::convertToColor("#2f3b41"));
    role.setUpHorse(false);
    role.dispatchEvent(E::HORSE_STATE_CHANGE);
    EXPECT_TRUE(w("pbShield").isVisible());
    EXPECT_EQ(w("imgRideShieldBg").getColor(), Color::convertToColor("#283f30"));
}

// Gold and Tavrin coins keep one decimal: 12300 reads 1.2万 (ten thousands) and 123000000 reads
// 1.2亿 (hundred millions). Power keeps two, so 123400 reads 12.34万, and 99999 is still printed
// whole.
TEST_F(PlayerHeadViewTest, GoldAndPowerInTheirUnits) {
    open();
    RoleVo& money = t.module<RoleManager>().getRoleVo();
    const std::vector<std::pair<int64_t, std::string>> gold{{9999, "9999"}, {12300, "1.2万"}, {123000000, "1.2亿"}};
    for (const auto& [amount, want] : gold) {
        money.setGold(amount);
        EXPECT_EQ(text("txtGold"), want);
        money.setTavrinCoin(amount);
        EXPECT_EQ(text("txtTavrin"), want);
    }
    const std::vector<std::pair<int64_t, std::string>> power{{99999, "99999"}, {123400, "12.34万"}};
    for (const auto& [fight, want] : power) {
        role.setFight(fight);
        EXPECT_EQ(text("labPower"), want);
    }
}

// The button's bar empties over the 10 s the effect lasts, and its pulse starts once three seconds
// or less are left. With ticks of 0.5 s that is after 7 s, or 14 ticks. The shield has no cooldown
// entry here and takes the other path.
TEST_F(PlayerHeadViewTest, TransformationButtonsRunDownThenFlash) {
    t.module<GrowArmorManager>().setLastTime(10);
    t.module<GrowShieldManager>().setLastTime(10);
    // The armour skill's cooldown of 20 s just started: 10 s of effect left.
    t.module<SkillManager>().setSkillVoList({SkillVo{SkillConst::SKILL_ID_GOD_ARMOR_TAKE, 1, 0, 20000, true}});
    t.module<CoolManager>().coolSkill(SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
    role.setCanShowGodArmor(true);
    open();
    engine::Widget& armor = w("btnArmor");
    ASSERT_TRUE(armor.isVisible());
    auto& bar = *armor.seek<engine::ProgressBar>("pb");
    EXPECT_EQ(bar.getMaxValue(), 1000);
    // The fallback of -1 tells a bar with no target apart from one that is heading for 0.
    EXPECT_EQ(bar.getTargetValue().value_or(-1), 0) << "runs down toward empty";
    // A tolerance of 1 in 1000 leaves room for the little that may have drained since the cooldown
    // began.
    EXPECT_NEAR(bar.getValue(), 1000, 1);
    int ticks = 0;
    // The index parameter stays 0 until the pulse begins. The limit of 40 rounds, 20 s, ends the
    // loop if it never does, and the range check below then fails.
    while (armor.getParamInt("index") == 0 && ticks < 40) {
        t.advance(0.5);
        ++ticks;
    }
    // The watch ticks every 0.5 s: it starts at the first tick at 7 s or just after.
    EXPECT_GE(ticks, 14) << "not while more than three seconds are left";
    EXPECT_LE(ticks, 15) << "at the first tick with three or less";
    EXPECT_EQ(armor.getParamInt("index"), 1);
    t.advance(0.8);
    EXPECT_EQ(armor.getParamInt("index"), 2) << "the pulse goes on by completion";

    // The shield without a cooldown entry flashes at the first tick.
    role.setGodShieldIndexList({1});
    role.dispatchEvent(E::GOD_SHIELD_CHANGE);
    engine::Widget& shield = w("btnShield");
    EXPECT_TRUE(shield.isVisible());
    // Showing the button does not start the pulse by itself; that waits for the watch's next tick,
    // which the 0.55 s below is sure to include.
    EXPECT_EQ(shield.getParamInt("index"), 0);
    t.advance(0.55);
    EXPECT_EQ(shield.getParamInt("index"), 1) << "no cooldown entry: at the first tick";

    // Hidden again: pulse stopped, full alpha.
    role.setGodShieldIndexList({});
    role.dispatchEvent(E::GOD_SHIELD_CHANGE);
    EXPECT_FALSE(shield.isVisible());
    // A pulse stopped half-way could leave the button faint, and it would then reappear that way;
    // hiding has to restore the opacity.
    EXPECT_EQ(shield.getOpacity(), 1);
    EXPECT_EQ(armor.getPositionX(), 0);
}

// Two places, x 0 and x 82, are shared by two buttons. On opening with both available the armour
// comes first; a later armour event puts it behind the shield.
TEST_F(PlayerHeadViewTest, TheTwoSlotsAndTheirSwap) {
    role.setCanShowGodArmor(true);
    role.setGodShieldIndexList({1});
    open();
    EXPECT_EQ(w("btnArmor").getPositionX(), 0);
    EXPECT_EQ(w("btnShield").getPositionX(), 82);
    role.dispatchEvent(E::GOD_ARMOR_CHANGE);
    EXPECT_EQ(w("btnArmor").getPositionX(), 82);
    EXPECT_EQ(w("btnShield").getPositionX(), 0);
}

// A tap on a button whose overview is open closes it, while a tap on the other button replaces the
// open overview with its own.
TEST_F(PlayerHeadViewTest, TheOverviewTipIsToggled) {
    role.setCanShowGodArmor(true);
    role.setGodShieldIndexList({1});
    open();
    using TransformConst::TransType;
    const auto overview = TipsConst::TipsType::ArmorShiledOverView;
    t.tap(w("btnArmor"));
    // From here on this local pointer hides the fixture's open(), so the view must already be
    // open.
    const TipsHelper::TipsRequest* open = TipsHelper::getOpenedTipsByType(overview);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getOverViewType(), int(TransType::Armor));
    EXPECT_EQ(open->anchor.get(), &w("btnArmor"));
    const auto& data = std::get<TipsConst::ArmorShieldOverViewData>(open->data);
    EXPECT_EQ(data.source, int(TransformConst::SourceType::MainUI));
    t.tap(w("btnArmor"));
    EXPECT_EQ(TipsHelper::getOpenedTipsByType(overview), nullptr) << "the second tap closes it";
    t.tap(w("btnArmor"));
    t.tap(w("btnShield"));
    // Looked up again, because the pointer from before belongs to an overview that has since been
    // closed.
    open = TipsHelper::getOpenedTipsByType(overview);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getOverViewType(), int(TransType::Shield)) << "the other overview asks for this one";
}

// Covers what other features rely on: the screen points icons fly to, the tap on the head area,
// the VIP area's unlock and its landing effect.
TEST_F(PlayerHeadViewTest, PortraitVipAndBossWarning) {
    open();
    // The flying icons' targets, published once.
    MainUIManager& hud = t.module<MainUIManager>();
    engine::Widget& head = w("imgHead");
    // Stops the test here if nothing was published, since the next line dereferences the optional.
    ASSERT_TRUE(hud.getHeadIconPos());
    // A widget's position is relative to its parent, so the parent does the conversion to screen
    // coordinates.
    EXPECT_EQ(*hud.getHeadIconPos(), head.getParent()->convertToScreen(head.getPosition()));
    EXPECT_TRUE(hud.getVipIconGemPos());
    EXPECT_TRUE(t.module<BagManager>().getExchangeTavrinCoinPos());
    BusRecorder bus(t.bus(), Event::OPEN_ROLE_INFO_VIEW);
    t.tap(w("headArea"));
    EXPECT_EQ(bus.lines.size(), 1u);

    EXPECT_FALSE(w("vipArea").isVisible());
    // Unlocking is enough to show the area; no other event is sent.
    t.module<ModuleOpenManager>().setModuleOpen(F::Vip, true);
    EXPECT_TRUE(w("vipArea").isVisible());
    // Even with true in the event the warning button is expected to stay hidden.
    t.bus().dispatchEvent(Event::SHOW_OR_HIDE_WATCH_BOSS_BORN, true);
    EXPECT_FALSE(w("btnBossWarn").isVisible());
    t.bus().dispatchEvent(Event::VIP_ICON_FLY_OVER);
    EXPECT_EQ(effectsUnder("vipArea", "ui_vip_icon_land"), 1u);
}

// With no pets set, all four buttons show the empty look; the tap itself is tried on button 1
// only.
TEST_F(PlayerHeadViewTest, WithoutAFightingPetEveryButtonOpensTheLineup) {
    open();
    // The recorder starts after opening, so it holds only what the tap sends.
    BusRecorder bus(t.bus(), Event::OPEN_PET_ARRAY_VIEW);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(in(pet(i), "noArea").isVisible()) << i;
        EXPECT_FALSE(in(pet(i), "hasArea").isVisible()) << i;
    }
    t.tap(pet(1));
    EXPECT_EQ(bus.lines.size(), 1u);
}

// Button 1 takes the fighting pet 11. The rest follow from the highest battle slot down: 13 from
// slot 4, then 12 from slot 2, and button 4 is left with data 0. A switch is asked for by tapping
// one of the others, and only a request goes out: the fighting id itself does not change here.
TEST_F(PlayerHeadViewTest, TheLineupOnTheButtons) {
    fightingPets();
    open();
    EXPECT_EQ(pet(1).getParamInt("data"), 11);
    EXPECT_EQ(in<engine::Label>(pet(1), "labPetLv").getText(), "5");
    EXPECT_EQ(pet(2).getParamInt("data"), 13) << "the highest slot first";
    EXPECT_TRUE(in(pet(2), "imgFly").isVisible());
    // Button 1 prints the bare level, while the other buttons add the 级 suffix and the pet's name.
    EXPECT_EQ(in<engine::Label>(pet(2), "labPetLv").getText(), "7级");
    EXPECT_EQ(in<engine::Label>(pet(2), "labPetName").getText(), "C");
    EXPECT_EQ(pet(3).getParamInt("data"), 12);
    EXPECT_EQ(pet(4).getParamInt("data"), 0) << "no pet twice";
    EXPECT_TRUE(in(pet(4), "noArea").isVisible());
    // The bar measures what is missing: 80 of 100 left gives 1 - 0.8 = 0.2.
    EXPECT_DOUBLE_EQ(in<engine::ProgressBar>(pet(1), "imgHp").getValue(), 0.2);

    // The fighting pet's button opens the others.
    t.tap(pet(1));
    EXPECT_TRUE(w("petOtherArea").isVisible());
    // The view is raised while the list of other pets is open.
    EXPECT_EQ(view->getOrder(), 999);

    // Flying refuses the switch.
    role.setIsFly(true);
    t.tap(pet(2));
    EXPECT_EQ(t.toasts().back(), "飞行中无法切换宠物");
    // Longer than the 0.2 s that a granted switch takes below, so a request sent late in spite of
    // the refusal would show up.
    t.advance(0.3);
    EXPECT_TRUE(pets.getChangeFightRequests().empty());

    role.setIsFly(false);
    t.tap(pet(2));
    EXPECT_FALSE(w("petOtherArea").isVisible());
    EXPECT_TRUE(pets.getChangeFightRequests().empty()) << "only when the portrait lands";
    t.advance(0.2);
    EXPECT_EQ(pets.getChangeFightRequests(), (std::vector<int64_t>{13}));
    EXPECT_EQ(pets.getFightId(), 11) << "the buttons wait for the pet service";
}

TEST_F(PlayerHeadViewTest, ARelivingPetCountsDown) {
    fightingPets();
    open();
    // The head's own timers: the client's count also holds other features' passing timers.
    const size_t timers = view->timerCount();
    // No health and a revival time 12 s ahead start the countdown; the label is that time less the
    // server time.
    pets.setPetHp(12, 0, kNow + 12);
    engine::Widget& b = pet(3);
    EXPECT_TRUE(in(b, "cdArea").isVisible());
    EXPECT_EQ(in<engine::Label>(b, "labCd").getText(), "12");
    EXPECT_TRUE(in(b, "imgHead").isGrey());
    EXPECT_EQ(view->timerCount(), timers + 1);
    // The odd 0.05 s makes sure the one-second timer has fired. The range below accepts 11 or 10,
    // as whole seconds may step once or twice.
    t.advance(1.05);
    const int64_t left = std::stoll(in<engine::Label>(b, "labCd").getText());
    EXPECT_LT(left, 12) << "counts down each second";
    EXPECT_GE(left, 10);
    // Together with the 1.05 s before, this is 12.05 s, just past the revival.
    t.advance(11.0);
    EXPECT_FALSE(in(b, "cdArea").isVisible());
    EXPECT_FALSE(in(b, "imgHead").isGrey());
    EXPECT_EQ(view->timerCount(), timers) << "no pet counts down";
}

// The buff button sums up all buffs, while debuffs each get a grid cell whose dark overlay grows
// as time runs out. Having no buffs, having no debuffs and a duration of zero are all tried.
TEST_F(PlayerHeadViewTest, BuffButtonAndDebuffGrid) {
    open();
    EXPECT_FALSE(w("buffItem").isVisible());
    const size_t before = tips().size();
    w("buffItem").setVisible(true); // hidden, it takes no tap; shown by hand to reach the text
    t.tap(w("buffItem"));
    EXPECT_EQ(t.toasts().back(), "当前没有增益效果");
    EXPECT_EQ(tips().size(), before);

    // A 10-second debuff with 4 seconds left.
    role.setBuffShowList({}, {buffs.make(9001, 10000, kNow + 4)});
    role.dispatchEvent(E::BUFF_ADD, LivethingBuffRecord{9001});
    auto& grid = as<engine::GridView>("gvDebuff");
    ASSERT_NE(grid.getCell(0), nullptr);
    // Six of the ten seconds have passed: (10 - 4) / 10 = 0.6.
    EXPECT_DOUBLE_EQ(grid.getCell(0)->seek<engine::ProgressBar>("ptBlack")->getValue(), 0.6);
    t.advance(1.05);
    EXPECT_GT(grid.getCell(0)->seek<engine::ProgressBar>("ptBlack")->getValue(), 0.6) << "redrawn each second";
    EXPECT_EQ(grid.getParamInt("direction"), 0);

    t.tap(*grid.getCell(0));
    const auto& request = tips().back();
    EXPECT_EQ(request.type, TipsConst::TipsType::BuffDetailView);
    const auto& detail = std::get<TipsConst::BuffDetailData>(request.data);
    EXPECT_TRUE(detail.isDebuff);
    EXPECT_EQ(detail.buff->getTid(), 9001);
    ASSERT_TRUE(request.pos);
    EXPECT_EQ(request.pos->y, grid.getParent()->convertToScreen(grid.getPosition()).y - 5);
    EXPECT_EQ(request.pos->b, 1);

    // Seven buffs turn the grid; the duration of 0 is over at once (no division by zero).
    LivethingVo::BuffShowList seven;
    for (int i = 0; i < 7; ++i) {
        seven.push_back(buffs.make(9100 + i, 5000, kNow + 5));
    }
    role.setBuffShowList(seven, {buffs.make(9002, 0, kNow + 3)});
    // The record carries no id here; what gets drawn comes from the lists stored just before.
    role.dispatchEvent(E::BUFF_UPDATE, LivethingBuffRecord{});
    EXPECT_EQ(grid.getParamInt("direction"), 1);
    EXPECT_DOUBLE_EQ(grid.getCell(0)->seek<engine::ProgressBar>("ptBlack")->getValue(), 1.0);
    EXPECT_TRUE(w("buffItem").isVisible());
    // The debuff tip open since the grid's tap lies over the button: it goes first.
    t.ui().close(TipsConst::TipsType::BuffDetailView);
    t.advance(0.5);
    t.tap(w("buffItem"));
    EXPECT_FALSE(std::get<TipsConst::BuffDetailData>(tips().back().data).isDebuff);

    role.setBuffShowList({}, {});
    // Counted before the event, because it is the redraw finding an empty list that drops the
    // timer.
    const size_t withTimer = t.liveCounts().timers;
    role.dispatchEvent(E::BUFF_REMOVE, LivethingBuffRecord{});
    t.advance(0.05); // killed timers go at the next update
    EXPECT_EQ(t.liveCounts().timers, withTimer - 1) << "no debuff, no timer";
}

// The row is laid out in steps of 70. Without the PK button the buff icon stands at 120 and the
// button group at 190; with it they move to 190 and 260. The second half follows a mode change
// from the list through the request to the arriving answer.
TEST_F(PlayerHeadViewTest, PkRowLayoutAndModes) {
    LivethingVo::BuffShowList one{buffs.make(9200, 5000, kNow + 5)};
    // One buff is set before opening so that the buff icon takes its place in the row.
    role.setBuffShowList(one, {});
    open();
    EXPECT_FALSE(w("btnPk").isVisible()) << "Forces locked";
    EXPECT_EQ(w("buffItem").getPositionX(), 120);
    role.dispatchEvent(E::BUFF_UPDATE, LivethingBuffRecord{});
    EXPECT_EQ(w("conBtns").getPositionX(), 190) << "the group follows at the next buff change";

    t.module<ModuleOpenManager>().setModuleOpen(F::Forces, true);
    EXPECT_TRUE(w("btnPk").isVisible());
    EXPECT_EQ(w("buffItem").getPositionX(), 190);
    EXPECT_EQ(w("conBtns").getPositionX(), 190) << "the group follows only at the next buff change";
    role.dispatchEvent(E::BUFF_UPDATE, LivethingBuffRecord{});
    EXPECT_EQ(w("conBtns").getPositionX(), 260);

    SceneBaseVo scene;
    scene.tid = 1001;
    t.module<SceneManager>().setCurSceneBaseVo(scene);
    t.module<SceneManager>().addSceneConfigData(
        {1001, "city", {PkModeConst::PK_MODE_PEACE, PkModeConst::PK_MODE_CAMP}});
    BusRecorder bus(t.bus(), Event::CHANGE_PK_MODEL);
    t.tap(w("btnPk"));
    ASSERT_TRUE(w("lvPkModeBg").isVisible());
    EXPECT_EQ(view->getOrder(), 999);
    // Rows from the last: the last at 7, each earlier 65 lower.
    auto& list = w("lvPkMode");
    ASSERT_EQ(list.getChildrenCount(), 3u);
    EXPECT_EQ(list.getChildren()[2]->getPositionY(), 7);
    EXPECT_EQ(list.getChildren()[0]->getPositionY(), 7 - 130);
    // Finds a row by its mode and not by index, since rows are laid out from the last. A missing
    // mode throws, which fails the test instead of tapping a wrong row.
    auto row = [&](int mode) -> engine::Widget& {
        for (const auto& c : list.getChildren()) {
            if (c->getParamInt("type") == mode) {
                return *c;
            }
        }
        throw std::runtime_error("no row");
    };
    EXPECT_TRUE(in(row(PkModeConst::PK_MODE_PEACE), "imgSelected").isVisible());
    t.tap(row(PkModeConst::PK_MODE_ALL));
    EXPECT_TRUE(bus.lines.empty()) << "not allowed here";
    EXPECT_FALSE(w("lvPkModeBg").isVisible());
    // Closing the list also takes the view back down from 999 to its usual order.
    EXPECT_EQ(view->getOrder(), 888);

    t.tap(w("btnPk"));
    t.tap(row(PkModeConst::PK_MODE_CAMP));
    EXPECT_EQ(bus.lines.size(), 1u);
    EXPECT_TRUE(w("lvPkModeBg").isVisible()) << "open until the change arrives";
    EXPECT_TRUE(in(row(PkModeConst::PK_MODE_PEACE), "imgSelected").isVisible());
    // The test plays the answering side here: the request alone moves neither the mark nor the
    // list.
    role.setPkMode(PkModeConst::PK_MODE_CAMP);
    role.dispatchEvent(E::PK_MODE_CHANGE);
    EXPECT_FALSE(in(row(PkModeConst::PK_MODE_PEACE), "imgSelected").isVisible());
    EXPECT_TRUE(in(row(PkModeConst::PK_MODE_CAMP), "imgSelected").isVisible());
    EXPECT_FALSE(w("lvPkModeBg").isVisible());

    role.setPkMode(PkModeConst::PK_MODE_ALL);
    role.dispatchEvent(E::PK_MODE_CHANGE);
    EXPECT_FALSE(w("btnPk").isVisible()) << "a mode other than peace or faction";
}

// Opens, closes and reopens the view with as many running parts as possible and expects each count
// to return to its baseline.
TEST_F(PlayerHeadViewTest, NothingIsLeftBehindAfterClose) {
    RoleVo& money = t.module<RoleManager>().getRoleVo();
    ModuleOpenManager& unlocks = t.module<ModuleOpenManager>();
    // Besides the client's totals this counts the listeners on each model the view watches, so one
    // left on a model shows up separately.
    auto counts = [&] {
        const LiveCounts c = t.liveCounts();
        return std::vector<size_t>{c.timers,
                                   c.frameTimers,
                                   c.listeners,
                                   role.listenerCount(),
                                   money.listenerCount(),
                                   pets.listenerCount(),
                                   unlocks.listenerCount()};
    };
    fightingPets();
    open();
    t.ui().close("PlayerHeadView"); // the UI manager's cache sweep now runs
    t.advance(0.1);
    // Taken after a first open and close, so that the cached view and the manager's own sweep are
    // already part of the baseline.
    const auto before = counts();
    // Armour, shield, a debuff and a reviving pet are set together, so that the view has timers of
    // several kinds to give up when it closes.
    role.setCanShowGodArmor(true);
    role.setGodShieldIndexList({1});
    role.setBuffShowList({}, {buffs.make(9001, 10000, kNow + 4)});
    pets.setPetHp(12, 0, kNow + 12);
    open();
    // Guards the checks below: if opening changed no count, equal counts after closing would prove
    // nothing.
    EXPECT_NE(counts(), before);
    t.tap(w("btnArmor"));
    t.advance(1.0);
    t.ui().close("PlayerHeadView");
    t.advance(0.1);
    EXPECT_EQ(counts(), before);
    // A cached view comes back and redraws; closed again, it leaves nothing.
    open();
    EXPECT_EQ(pet(1).getParamInt("data"), 11);
    // Little more than one of the twelve seconds has passed, so the reopened view must pick up the
    // countdown again.
    EXPECT_TRUE(in(pet(3), "cdArea").isVisible());
    t.ui().close("PlayerHeadView");
    t.advance(0.1);
    EXPECT_EQ(counts(), before);
}

} // namespace
