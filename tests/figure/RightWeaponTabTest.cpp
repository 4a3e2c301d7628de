/*
 * Drives the weapon page of the figure window the way a player and a server would, and checks what
 * it shows and sends. A typical test unlocks the hands with ready(), feeds weapons into the
 * managers' parse methods, opens the page through the event bus and then taps widgets. Results are
 * read from the page's own getters, from widgets found by name and from the packets the wire has
 * recorded. Bag contents and weapons that should decide the opening choice have to be in place
 * before open().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "game/att/AttConst.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "game/figure/model/vo/WeaponSkillBaseVo.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/View3DWeaponModelComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/event/Event.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/figure/model/vo/WeaponBaseVo.h"
#include "game/figure/view/FigureView.h"
#include "game/figure/view/sub/RightWeaponTab.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/role/model/RoleManager.h"
#include "FigureWindowSupport.h"
#include "GrowWeaponTestSupport.h"

namespace {

using namespace weapontest;
using namespace figurewindows;
namespace F = ModuleOpenConst::FunctionId;
using Hand = FigureConst::Weapon;

// A null parent gives null, so the lookup itself can be made on a cell that may not exist.
std::shared_ptr<engine::Widget> child(const std::shared_ptr<engine::Widget>& parent, const std::string& name) {
    return parent ? parent->seekByName(name) : nullptr;
}

// GoogleTest makes a new fixture object for each test, so every test starts with its own client,
// wire, bag and weapon lists. The default weaponOptions() apply, as no options are passed on.
struct RightWeaponTabFixture : ::testing::Test, WeaponFixture {
    ModuleOpenManager& unlock() { return t.module<ModuleOpenManager>(); }
    FigureView* window() { return dynamic_cast<FigureView*>(t.ui().getOpenedUI("FigureView")); }
    // Looked up anew on each call. The result is null while the window is closed or shows another
    // page, which is why tests assert it right after opening.
    RightWeaponTab* tab() {
        FigureView* w = window();
        return w ? dynamic_cast<RightWeaponTab*>(w->getNowTabShowView()) : nullptr;
    }
    void open(int64_t type, DynValue param = {}) {
        TabRequest r;
        r.tabType = type;
        r.tabParam = std::move(param);
        t.bus().dispatchEvent(Event::OPEN_FIGURE_VIEW, std::optional<TabRequest>(r));
    }
    // The right hand is always unlocked, the left one only on request. The flag for received
    // initial data is set by hand on both managers, because these tests send no login data. Must
    // run before open(), which picks the hand from this state.
    void ready(bool left) {
        unlock().setModuleOpen(F::RightWeapon, true);
        unlock().setModuleOpen(F::LeftWeapon, left);
        right().setIsRecInitData(true);
        left_().setIsRecInitData(true);
    }
    // Another name for left(): inside ready() the bool parameter left hides the inherited method.
    GrowLeftWeaponManager& left_() { return left(); }
    // Uses tab() without a check, as does selectedTid(), so both may be called only once the page
    // is known to be open.
    std::shared_ptr<engine::Widget> w(const std::string& name) { return tab()->getWidget(name); }
    int64_t selectedTid() {
        const WeaponBaseVo* v = tab()->getSelected();
        return v ? v->getTid() : 0;
    }
    // The level, star and activation packets sent, as "kind tid".
    std::vector<std::string> requests() {
        // The list is grouped by kind, not by time: an activation sent before a level request
        // still comes after it. It covers the right hand's packets only and keeps growing over the
        // test, so later checks compare with earlier contents or counts.
        std::vector<std::string> out;
        for (const auto& m : wire->sentOf<P::CS_GROW_RIGHT_WEAPON_LV_UP>()) {
            out.push_back("lv " + std::to_string(m.tid()));
        }
        for (const auto& m : wire->sentOf<P::CS_GROW_RIGHT_WEAPON_STAR_UP>()) {
            out.push_back("star " + std::to_string(m.tid()));
        }
        for (const auto& m : wire->sentOf<P::CS_GROW_RIGHT_WEAPON_ACTIVE>()) {
            out.push_back("active " + std::to_string(m.tid()));
        }
        return out;
    }
};

TEST_F(RightWeaponTabFixture, OnlyTheRightHandOpenHidesTheHandButtons) {
    ready(false);
    open(3);
    ASSERT_NE(tab(), nullptr);
    EXPECT_FALSE(w("conTabBtns")->isVisible());
    EXPECT_TRUE(w("conItem")->seekByName("lab")->isVisible());
    EXPECT_EQ(tab()->getHand(), std::optional(Hand::Right));
    // Positions in the list count from 1, whereas the grid's cells count from 0.
    EXPECT_EQ(tab()->getSelectedIndex(), 1u);
    EXPECT_EQ(selectedTid(), 101);
    EXPECT_EQ(tab()->getSubTab(), FigureConst::STAR_UP) << "not owned: star";
    EXPECT_EQ(tab()->getViewTitle(), std::optional<std::string>("growRightHand"));
}

TEST_F(RightWeaponTabFixture, BothHandsOpenAndTheLeftCanActivate) {
    ready(true);
    bag({{kActive201, 1}});
    // Loading the bag whole raises no update event, so the red points are worked out by hand
    // before the page opens and chooses its hand.
    left().calRedPoints();
    open(3);
    ASSERT_NE(tab(), nullptr);
    EXPECT_TRUE(w("conTabBtns")->isVisible());
    EXPECT_EQ(tab()->getHand(), std::optional(Hand::Left));
    EXPECT_EQ(selectedTid(), 201);
    EXPECT_EQ(tab()->getSubTab(), FigureConst::STAR_UP);
    // The current hand's button does nothing; the other switches hands.
    t.tap(*w("btnTabLeft"));
    EXPECT_EQ(tab()->getHand(), std::optional(Hand::Left));
    t.tap(*w("btnTabRight"));
    EXPECT_EQ(tab()->getHand(), std::optional(Hand::Right));
    EXPECT_EQ(selectedTid(), 101);
    // Switching hands moves the list, so its resting place is compared only after half a second.
    t.advance(0.5);
    EXPECT_EQ(w("conItem")->seekByName("gvWeapon")->getPosition().y, RightWeaponTab::kListY) << "the list is back";
}

TEST_F(RightWeaponTabFixture, AnOwnedWeaponWithNothingToDoOpensOnTheLevelSubTab) {
    ready(false);
    // Star 1 at level 5 is below that star's cap of 10, and the bag is empty, so neither a level
    // nor a star step is possible.
    right().parseGrowRightWeapon({skin(101, 1, 5)}, {}, 100, 0, {}, 0, 0);
    open(3);
    ASSERT_NE(tab(), nullptr);
    EXPECT_EQ(selectedTid(), 101);
    EXPECT_EQ(tab()->getSubTab(), FigureConst::LV_UP);
    EXPECT_TRUE(w("conLvUp")->isVisible());
    EXPECT_FALSE(w("conStarUp")->isVisible());
    // A pressed sub-tab is kept while selecting weapons with nothing to do.
    t.tap(*tab()->getWidget("btnTabStarUp"));
    EXPECT_EQ(tab()->getSubTab(), FigureConst::STAR_UP);
}

TEST_F(RightWeaponTabFixture, ALevelAtTheCapOfItsStarSwitchesToStarAndSendsNothing) {
    ready(false);
    right().parseGrowRightWeapon({skin(101, 1, 10)}, {}, 100, 0, {}, 0, 0);
    // Plenty of material is held, so the missing request below can only come from the level cap
    // and not from an empty bag.
    bag({{kRightMaterial, 50}});
    open(3);
    ASSERT_NE(tab(), nullptr);
    tab()->setTab(FigureConst::LV_UP);
    auto btn = tab()->getWidget<engine::Button>("btnLvUp");
    // Gray is only a look here: the button still takes the tap and answers it by switching to the
    // star sub-tab. The 2 in the text is the star needed next, one above the weapon's star 1.
    EXPECT_EQ(btn->getParamInt("gray"), 1);
    EXPECT_EQ(text(*btn, "lab"), LanguageUtil::getLanguage(RightWeaponTab::kNeedStarText, 2));
    t.tap(*btn);
    EXPECT_EQ(tab()->getSubTab(), FigureConst::STAR_UP);
    EXPECT_TRUE(requests().empty());
}

TEST_F(RightWeaponTabFixture, LevelButtonSendsWhileMaterialLastsElseOpensTheTip) {
    ready(false);
    right().parseGrowRightWeapon({skin(101, 1, 5)}, {}, 100, 0, {}, 0, 0);
    open(3);
    ASSERT_NE(tab(), nullptr);
    auto btn = tab()->getWidget<engine::Button>("btnLvUp");
    t.tap(*btn);
    EXPECT_TRUE(requests().empty()) << "no material";
    bag({{kRightMaterial, 2}});
    // The open panel doesn't hear of the whole bag load, so its material line is redrawn by hand.
    // The two pieces held are exactly the cost at level 5, which pins down that an equal count is
    // enough.
    tab()->updateLvUpMaterial();
    EXPECT_NE(tab()->getWidget("conLvBtn")->seek<engine::RichLabel>("lblCout")->getText().find("#74fd54"),
              std::string::npos)
        << "equal count is green";
    t.tap(*btn);
    // One entry in total proves that the first tap, made without material, added none.
    EXPECT_EQ(requests(), (std::vector<std::string>{"lv 101"}));
}

TEST_F(RightWeaponTabFixture, HoldingTheLevelButtonSendsOnePerRepeatAndRedrawsLate) {
    ready(false);
    right().parseGrowRightWeapon({skin(101, 1, 5)}, {}, 100, 0, {}, 0, 0);
    // No server answer arrives during the hold, so the weapon stays at level 5 and its cost at 2.
    // Forty pieces leave the repeats well short of running out.
    bag({{kRightMaterial, 40}});
    open(3);
    ASSERT_NE(tab(), nullptr);
    ASSERT_EQ(tab()->getSubTab(), FigureConst::LV_UP);
    auto btn = tab()->getWidget("btnLvUp");
    auto lv = tab()->getWidget<engine::Label>("lblLv");
    t.press(*btn);
    t.advance(0.45);
    // After 0.45 s of holding one request is out; 0.2 s later there are three, so the repeats come
    // much faster than the first delay.
    EXPECT_EQ(requests(), (std::vector<std::string>{"lv 101"}));
    t.advance(0.2);
    EXPECT_EQ(requests().size(), 3u) << "one request per repeat";
    t.release(*btn);
    // Kept to show at the end that the server's answers only redraw the panel and trigger no
    // further request.
    const size_t sent = requests().size();
    // The server's answers: the panel follows at once on an update within 0.6 s of the last,
    // and 0.6 s after the last.
    const std::string word = LanguageUtil::getLanguage(RightWeaponTab::kLevelWord);
    right().parseGrowRightWeaponUpdate(skin(101, 1, 6), 100);
    EXPECT_EQ(lv->getText(), "5" + word) << "the redraw waits";
    // 0.7 s is past the 0.6 s wait, so the delayed redraw has happened.
    t.advance(0.7);
    EXPECT_EQ(lv->getText(), "6" + word);
    // This update comes 0.7 s after the previous one, too late to count as quick, so the label
    // stays at 6 and a new wait begins. The next update follows 0.3 s later, inside the 0.6 s, and
    // is drawn at once: the label goes from 6 straight to 8 and level 7 is never shown.
    right().parseGrowRightWeaponUpdate(skin(101, 1, 7), 100);
    EXPECT_EQ(lv->getText(), "6" + word);
    t.advance(0.3);
    right().parseGrowRightWeaponUpdate(skin(101, 1, 8), 100);
    EXPECT_EQ(lv->getText(), "8" + word) << "an update within 0.6 s redraws at once";
    EXPECT_TRUE(played(t, "ui_sb_shengji"));
    EXPECT_EQ(requests().size(), sent);
}

TEST_F(RightWeaponTabFixture, TakingOffTheWornWeaponFollowsIt) {
    ready(false);
    // The next to last argument is the worn weapon. Both weapons have the same star and level, so
    // it is wearing 102 that puts it ahead of 101.
    right().parseGrowRightWeapon({skin(101, 1, 5), skin(102, 1, 5)}, {}, 100, 0, {}, 102, 0);
    open(3);
    ASSERT_NE(tab(), nullptr);
    EXPECT_EQ(tab()->getSelectedIndex(), 1u);
    EXPECT_EQ(selectedTid(), 102) << "the worn weapon stands first";
    EXPECT_TRUE(w("figureBtn")->isVisible());
    t.tap(*w("figureBtn"));
    auto sent = wire->sentOf<P::CS_GROW_RIGHT_WEAPON_FIGURE>();
    ASSERT_EQ(sent.size(), 1u);
    // The same packet serves both ways: tid 0 takes the weapon off, a weapon's tid puts it on. The
    // page changes only when the answer is parsed below.
    EXPECT_EQ(sent[0].tid(), 0) << "the worn weapon is taken off";
    right().parseGrowRightWeaponFigure(0);
    EXPECT_EQ(selectedTid(), 102) << "the selection follows it to its new place";
    EXPECT_EQ(tab()->getWidget<engine::Button>("figureBtn")->getTextureNormal(), "figure.weapon.wear.png");
    // Wearing it again: the model puts it first and the selection goes to position 1.
    t.tap(*w("figureBtn"));
    // The recorded list still holds the earlier request with tid 0, so the newest one is read from
    // its end.
    EXPECT_EQ(wire->sentOf<P::CS_GROW_RIGHT_WEAPON_FIGURE>().back().tid(), 102);
    right().parseGrowRightWeaponFigure(102);
    EXPECT_EQ(tab()->getSelectedIndex(), 1u);
    EXPECT_EQ(selectedTid(), 102);
}

TEST_F(RightWeaponTabFixture, TheFightShowsTheIncreaseAndASoulWindowClosingAsksAgain) {
    ready(false);
    right().parseGrowRightWeapon({skin(101, 1, 5)}, {}, 100, 0, {}, 0, 0);
    open(3);
    ASSERT_NE(tab(), nullptr);
    // The number of requests made by opening is not fixed by this test; it is stored so that the
    // later check can ask for exactly one more.
    const size_t asked = wire->sentOf<P::CS_GROW_RIGHT_WEAPON_FIGHT>().size();
    EXPECT_GT(asked, 0u) << "each panel redraw asks for a comparison";
    // The arguments are the weapon, its current fight and the fight after the step: 1500 - 1000 =
    // 500 is shown as the increase.
    right().parseFightCompare(101, 1000, 1500);
    EXPECT_EQ(text(*w("fightCon"), "fightLab"), "1000") << "owned: the current fight";
    EXPECT_EQ(text(*w("fightCon"), "fightUpLab"), "500");
    EXPECT_TRUE(w("fightCon")->seekByName("fightUpIcon")->isVisible());
    // With a current fight of 0 the difference would be the whole 1500, and the arrow is hidden
    // instead of showing that.
    right().parseFightCompare(101, 0, 1500);
    EXPECT_FALSE(w("fightCon")->seekByName("fightUpIcon")->isVisible()) << "no increase from nothing";
    right().dispatchEvent(GrowRightWeaponManager::LocalEvent::CLOSE_SOUL_VIEW);
    auto fights = wire->sentOf<P::CS_GROW_RIGHT_WEAPON_FIGHT>();
    // Exactly one more request also shows that the two parsed comparisons asked for nothing
    // themselves. It names the selected weapon and the sub-tab in view.
    ASSERT_EQ(fights.size(), asked + 1);
    EXPECT_EQ(fights.back().tid(), 101);
    EXPECT_EQ(fights.back().type(), FigureConst::LV_UP);
}

TEST_F(RightWeaponTabFixture, ANotOwnedWeaponShowsItsStarOneAndTheActivateButton) {
    ready(false);
    open(3);
    ASSERT_NE(tab(), nullptr);
    ASSERT_EQ(tab()->getSubTab(), FigureConst::STAR_UP);
    auto panel = w("conStarUp");
    EXPECT_TRUE(panel->seekByName("lblEnable")->isVisible());
    EXPECT_FALSE(panel->seekByName("lblCurStar")->isVisible());
    EXPECT_FALSE(panel->seekByName("conNextStar")->isVisible());
    EXPECT_EQ(panel->seek<engine::RichLabel>("lblAdd")->getText(),
              LanguageUtil::getLanguage(RightWeaponTab::kGainedOnActiveText));
    EXPECT_EQ(text(*w("btnStarUp"), "lab"), LanguageUtil::getLanguage(RightWeaponTab::kActivateText));
    // The cost's colour is part of the rich text, so it is checked by searching for its code:
    // #ff3333 when too few are held, #74fd54 when there are enough.
    EXPECT_NE(w("conStarBtn")->seek<engine::RichLabel>("lblCout")->getText().find("#ff3333"), std::string::npos)
        << "no activation item: red";
    EXPECT_EQ(tab()->getCurAttList().size(), 3u) << "the star-1 attributes";
    EXPECT_TRUE(tab()->getNextAttList().empty());
    // With the item the press activates.
    bag({{kActive101, 1}});
    // The panel was not redrawn after the bag load, so the press has to look at the bag itself.
    // Item 1020101 belongs to weapon 101, whose tid goes into the packet.
    t.tap(*w("btnStarUp"));
    EXPECT_EQ(requests(), (std::vector<std::string>{"active 101"}));
}

TEST_F(RightWeaponTabFixture, AnActivationThatMovesTheWeaponKeepsThePosition) {
    ready(false);
    right().parseGrowRightWeapon({skin(101, 1, 5)}, {}, 100, 0, {}, 0, 0);
    open(3);
    ASSERT_NE(tab(), nullptr);
    auto gv = tab()->getWidget<engine::GridView>("gvWeapon");
    // Cell 2 is the third weapon, position 3. It is not owned, as only 101 is.
    auto cell = gv->getCell(2);
    ASSERT_NE(cell, nullptr);
    t.tap(*cell);
    ASSERT_EQ(tab()->getSelectedIndex(), 3u);
    const int64_t chosen = selectedTid();
    t.tap(*cell);
    EXPECT_EQ(tab()->getSelectedIndex(), 3u) << "the selected cell again: nothing";
    // Gaining the weapon changes its place in the list. The page holds on to position 3 and not to
    // the tid, so another weapon is selected afterwards, unlike in the wearing test, where the
    // selection follows the weapon.
    right().parseGrowRightWeaponGain(skin(chosen, 1, 1), 0, 200);
    EXPECT_EQ(tab()->getSelectedIndex(), 3u) << "the position stays";
    EXPECT_NE(selectedTid(), chosen) << "as written: the highlight now holds another weapon";
    EXPECT_TRUE(child(gv->getCell(2), "selectedImg")->isVisible());
}

TEST_F(RightWeaponTabFixture, AtStarMaxTheStarPanelShowsMaxAndNoButton) {
    ready(false);
    // Star 5 is the highest, so there is no next star to show: the next attributes are empty and
    // the button and cost grid give way to the max mark.
    right().parseGrowRightWeapon({skin(101, 5, 50)}, {}, 100, 0, {}, 0, 0);
    open(3);
    ASSERT_NE(tab(), nullptr);
    tab()->setTab(FigureConst::STAR_UP);
    auto area = w("conStarBtn");
    EXPECT_TRUE(area->seekByName("imgMax")->isVisible());
    EXPECT_FALSE(area->seekByName("btnStarUp")->isVisible());
    EXPECT_FALSE(area->seekByName("conGrid")->isVisible());
    auto panel = w("conStarUp");
    EXPECT_FALSE(panel->seekByName("conNextStar")->isVisible());
    EXPECT_FALSE(panel->seekByName("lblAdd")->isVisible());
    EXPECT_TRUE(panel->seekByName("conSpe")->isVisible());
    EXPECT_EQ(panel->seek<engine::GridView>("gvStar")->getItemCount(), 5u);
    EXPECT_TRUE(tab()->getNextAttList().empty());
}

TEST_F(RightWeaponTabFixture, OnlyAManualSubTabSwitchPlaysTheSwitchEffect) {
    ready(false);
    right().parseGrowRightWeapon({skin(101, 1, 5)}, {}, 100, 0, {}, 0, 0);
    open(3);
    ASSERT_NE(tab(), nullptr);
    ASSERT_EQ(tab()->getSubTab(), FigureConst::LV_UP);
    auto btns = w("conBtns");
    // The effect is added as a child of conBtns, so the number of children tells whether one was
    // played.
    const size_t before = btns->getChildrenCount();
    // A weapon not owned: the automatic choice goes to star without the effect.
    t.tap(*tab()->getWidget<engine::GridView>("gvWeapon")->getCell(1));
    ASSERT_EQ(tab()->getSubTab(), FigureConst::STAR_UP);
    EXPECT_EQ(btns->getChildrenCount(), before);
    t.tap(*w("btnTabLvUp"));
    EXPECT_EQ(tab()->getSubTab(), FigureConst::LV_UP);
    EXPECT_EQ(btns->getChildrenCount(), before + 1) << "8129 to level";
    t.tap(*w("btnTabLvUp"));
    // A second effect would make it before + 2.
    EXPECT_EQ(btns->getChildrenCount(), before + 1) << "the current one again: no effect";
}

TEST_F(RightWeaponTabFixture, SpecialLevelsAndTexts) {
    struct Case {
        int lv, shown, next;
    };
    ready(false);
    // The special levels lie at 10, 20, 30, 40 and 50. The shown one is the last reached, but at
    // least 10; the next is the first above the level, but at most 50. Level 45 gives 40 and 50,
    // level 9 gives 10 and 10, level 50 gives 50 twice. Star 5 is used throughout so that the
    // star's cap allows every level.
    for (const Case& c : {Case{1, 10, 10}, Case{9, 10, 10}, Case{10, 10, 20}, Case{15, 10, 20}, Case{45, 40, 50},
                          Case{50, 50, 50}}) {
        SCOPED_TRACE(c.lv);
        right().parseGrowRightWeapon({skin(101, 5, c.lv)}, {}, 100, 0, {}, 0, 0);
        // The page is opened in the first round only; later rounds feed a new level to the page
        // already open.
        if (!tab()) {
            open(3);
        }
        ASSERT_NE(tab(), nullptr);
        // Recomputed by hand so that both numbers belong to the level just parsed.
        tab()->calShowSpeLv();
        EXPECT_EQ(tab()->getShownSpeLv(), c.shown);
        EXPECT_EQ(tab()->getNextSpeLv(), c.next);
        tab()->setTab(FigureConst::LV_UP);
        const std::string add =
            tab()->getWidget("conLvUp")->seekByName("conSpe")->seek<engine::RichLabel>("lblSpeAdd")->getText();
        // Levels 1 and 15 check only the numbers; the text is compared for one level below 10, two
        // between steps and the last one.
        if (c.lv == 9) {
            EXPECT_EQ(add, HtmlUtil::color(LanguageUtil::getLanguage(RightWeaponTab::kOpensAtText, 10), "#a7a5a5"));
        } else if (c.lv == 10 || c.lv == 45) {
            // The announced value is read from the row of the next special level, not of the
            // current one: level 10 quotes the row of 20, level 45 that of 50.
            const auto& k = right().getLvUpBaseVoByTidAndLv(101, c.next)->getSpeAttList().front();
            EXPECT_EQ(add, LanguageUtil::getLanguage(RightWeaponTab::kRisesAtText, c.next,
                                                     AttConst::autoConvertAttValueStr(k.getKey(), double(k.getValue()))));
        }
        if (c.lv == 50) {
            EXPECT_EQ(add, "");
            EXPECT_TRUE(tab()->getWidget("conLvBtn")->seekByName("imgMax")->isVisible());
        }
    }
}

TEST_F(RightWeaponTabFixture, ASelectedPositionPastTheListShowsNoWeapon) {
    ready(false);
    open(3);
    ASSERT_NE(tab(), nullptr);
    // An item of a weapon not in the list focuses nothing and keeps the position.
    DynValue param(DynTable::make());
    // The parameter's tid is an item, not a weapon. The same table is changed and passed again
    // below.
    param.tableValue()->set("tid", DynValue(int64_t(999999)));
    tab()->setParam(ViewArgs::of(param));
    EXPECT_EQ(tab()->getSelectedIndex(), 1u);
    // Focusing an item of the left hand switches hands and selects its weapon.
    param.tableValue()->set("tid", DynValue(kActive201));
    tab()->setParam(ViewArgs::of(param));
    // Item 1030101 leads to weapon 201. ready(false) left the left hand locked, and focusing the
    // item switches to it all the same.
    EXPECT_EQ(tab()->getHand(), std::optional(Hand::Left));
    EXPECT_EQ(selectedTid(), 201);
}

TEST_F(RightWeaponTabFixture, WithNoHandOpenThePageShowsItsHintAndDoesNothing) {
    // The window never shows the page so; opened alone, it chooses nothing.
    auto* page = dynamic_cast<RightWeaponTab*>(t.ui().open("RightWeaponTab", nullptr));
    // No hand is unlocked, as ready() is not called. The page stands outside the figure window, so
    // tab() and w() would not find it and the test keeps its own pointer.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getHand(), std::nullopt);
    EXPECT_EQ(page->getSelected(), nullptr);
    EXPECT_TRUE(page->getWidget("conItem")->seekByName("lab")->isVisible());
    EXPECT_FALSE(page->getWidget("conLvUp")->isVisible());
    EXPECT_FALSE(page->getWidget("conStarUp")->isVisible());
    // With an owned weapon in the model, the empty selection can't be explained by an empty list;
    // it comes from having no hand.
    right().parseGrowRightWeapon({skin(101, 1, 5)}, {}, 100, 0, {}, 0, 0);
    page->setTab(FigureConst::LV_UP);
    for (const char* name : {"btnLvUp", "btnStarUp", "figureBtn", "btnTabLeft"}) {
        t.tap(*page->getWidget(name));
    }
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(page->getSelected(), nullptr);
}

TEST_F(RightWeaponTabFixture, SideButtonsFollowTheUnlocks) {
    ready(false);
    // Set before opening, while the spirit function stays closed: the soul button then takes the
    // lower place.
    unlock().setModuleOpen(F::RightWeaponSoul, true);
    open(3);
    ASSERT_NE(tab(), nullptr);
    EXPECT_FALSE(w("btnSpirit")->isVisible());
    EXPECT_TRUE(w("btnSoul")->isVisible());
    EXPECT_EQ(w("btnSoul")->getPosition().y, RightWeaponTab::kSoulBtnLowY);
    // Soul function open, no weapon owned: locked look and toast 2512.
    EXPECT_TRUE(w("btnSoul")->seekByName("imgLock")->isVisible());
    t.tap(*tab()->getWidget("btnSoul"));
    t.advance(1);
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(RightWeaponTab::kSoulLockedText));
    // Unlocked while the page is open: the spirit button appears without reopening, and the soul
    // button moves from its low place to its usual one.
    unlock().setModuleOpen(F::RightWeaponSprit, true);
    EXPECT_TRUE(w("btnSpirit")->isVisible());
    EXPECT_EQ(w("btnSoul")->getPosition().y, RightWeaponTab::kSoulBtnY);
    t.tap(*tab()->getWidget("btnMerge"));
    t.advance(1);
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(RightWeaponTab::kMergeText));
}

TEST_F(RightWeaponTabFixture, AClickOnTheModelAreaReachesTheStage) {
    ready(false);
    open(3);
    ASSERT_NE(tab(), nullptr);
    // The stage and its scene are asked for only after the page has run for half a second.
    t.advance(0.5);
    View3DWeaponModelComponent* stage = tab()->getStage();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->getScene(), nullptr);
    const engine::Scene::Ptr& scene = stage->getScene()->getScene();
    // A touch shape of the scene's stands where the weapon hangs, on the right hand's node of
    // the career: a tap where the stage draws it, a little above its foot and where no control
    // of the tab lies, goes through the model area.
    const int64_t career = t.module<RoleManager>().getRoleBaseVo().getCareer();
    // The fixture's role has career 1, so this is rightNode1. Hanging the shape on that node makes
    // its place follow the stage's own layout instead of fixed screen numbers.
    engine::Node::Ptr mount = stage->getScene()->findNode("rightNode" + std::to_string(career));
    ASSERT_NE(mount, nullptr);
    auto weapon = engine::Node::create("weapon");
    mount->addChild(weapon);
    auto shape = weapon->createComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    shape->width = 60;
    shape->height = 200;
    shape->params["index"] = 3;
    // A point 20 units above the weapon's foot is turned from the scene into screen coordinates,
    // so the tap lands inside the 200 high shape.
    const engine::Vector2 at = stage->getView3D()->projectToRect(weapon->localToWorld({0, 20, 0}), nullptr).value();
    // The model area has to be the topmost widget at that point; under a button of the page the
    // tap would never reach the stage.
    EXPECT_EQ(t.uiSystem().topWidgetAt(at), window()->getModelArea().get());
    t.tap(at.x, at.y);
    ASSERT_FALSE(scene->injectedTouches().empty());
    EXPECT_EQ(scene->injectedTouches().back().point, at);
    EXPECT_EQ(scene->injectedTouches().back().pickDistance, 10000.0);
    EXPECT_EQ(scene->injectedTouches().back().kind, 2);
    EXPECT_EQ(stage->getTouchedIndex(), std::optional<int>(3));

    // Beside the weapon the tap touches nothing: the index stays.
    shape->params["index"] = 4;
    // The shape now carries 4, so a wrong hit would change the stored 3. At 120 units to the side
    // the point is well outside a shape only 60 wide.
    const engine::Vector2 beside = stage->getView3D()->projectToRect(weapon->localToWorld({-120, 20, 0}), nullptr).value();
    EXPECT_EQ(t.uiSystem().topWidgetAt(beside), window()->getModelArea().get());
    t.tap(beside.x, beside.y);
    // The touch still arrives in the scene at the new point; it is the pick that finds nothing.
    EXPECT_EQ(scene->injectedTouches().back().point, beside);
    EXPECT_EQ(stage->getTouchedIndex(), std::optional<int>(3));
}

TEST_F(RightWeaponTabFixture, TheOverviewSumsBothHandsAndDescribesALeftSkillFromTheLeftTable) {
    ready(true);
    right().parseGrowRightWeapon({skin(101, 2, 12)}, {}, 900, 0, {}, 0, 0);
    // One weapon on each side gives the overview a skill from both hands.
    left().parseGrowLeftWeapon({skin(201, 1, 1)}, 0, {}, 0, 0);
    open(3);
    ASSERT_NE(tab(), nullptr);
    t.tap(*w("btnOverView"));
    auto panel = tab()->getOverLook();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->seekByName("conEmpty")->isVisible());
    const double atts = double(right().getAttList().size());
    const double spes = double(right().getSpeAttList().size());
    const auto& skills = right().getGainSkillList();
    ASSERT_EQ(skills.size(), 2u);
    // The expected layout is added up from row heights. With 4 attributes and 2 special ones, h is
    // 4 * 27 + 37 = 145 and content_3 stands at 178; adding 2 * 29 + 36 puts content_2 at 239; two
    // skill rows add 157, making 396. The panel is then 60 + 396 + 10 = 466 high. Above 530 the
    // content keeps its full height while the panel stops at 600.
    double h = atts * 27 + 37;
    EXPECT_TRUE(panel->seekByName("content_3")->isVisible());
    EXPECT_EQ(panel->seekByName("content_3")->getPosition().y, h + 33);
    h += spes * 29 + 11 + 25;
    EXPECT_EQ(panel->seekByName("content_2")->getPosition().y, h);
    h += 2 * 63 + 31;
    EXPECT_EQ(panel->seekByName("conSv")->getSize().height, h);
    EXPECT_EQ(panel->getSize().height, 60 + std::min(h, 530.0) + 10);
    // The second skill is the left hand's: described from its own table.
    auto gv = panel->seek<engine::GridView>("skillGv");
    // Cell 1 is the second row and matches skills[1].
    auto row = gv->getCell(1);
    ASSERT_NE(row, nullptr);
    // The right hand's table must not know this id; otherwise the text could come from there and
    // the check would prove nothing.
    ASSERT_EQ(right().getSkillBaseVoById(skills[1].getKey()), nullptr);
    const WeaponSkillBaseVo* leftSkill = left().getSkillBaseVoById(skills[1].getKey());
    ASSERT_NE(leftSkill, nullptr);
    // The pair's key is the skill and its value the level; a level without a description is
    // expected to show an empty text.
    EXPECT_EQ(row->seek<engine::RichLabel>("skillDecLab")->getText(),
              std::string(leftSkill->getDecByLv(skills[1].getValue()).value_or("")));
    EXPECT_NE(text(*panel, "fightLab"), "");
}

TEST_F(RightWeaponTabFixture, TheOverviewWithoutWeaponsIsTheEmptyPanel) {
    ready(false);
    open(3);
    ASSERT_NE(tab(), nullptr);
    t.tap(*tab()->getWidget("btnOverView"));
    auto panel = tab()->getOverLook();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->seekByName("conEmpty")->isVisible());
    // No weapon was parsed, so the height is a fixed one and not the sum of rows used when there
    // is something to list.
    EXPECT_EQ(panel->getSize().height, RightWeaponTab::kEmptyHeight);
    EXPECT_FALSE(panel->seekByName("content_2")->isVisible());
}

} // namespace
