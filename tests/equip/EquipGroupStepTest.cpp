/*
 * Drives the pages and pop-ups that raise a whole group of worn pieces by one step, either as a
 * master suit or as a breakthrough. A test first sets up worn pieces, records, bag and active
 * steps, then opens a page through its event, and finally reads widgets by name or taps them. A
 * tap that passes sends an event with the step or group and the ids of the chosen spare pieces;
 * one that fails sends nothing and may leave a warning effect, a tip or a toast. The master suit
 * is tested on tier 0 with strengthening levels and a table generated here, the breakthrough on
 * tier 1 with evolution levels and the loaded tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ForgeTestSupport.h"
#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/base/view/BaseViewT102.h"
#include "game/common/ThingTipIcon.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/model/EquipEvolutionManager.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equip/model/vo/EquipEvolutionBreakVo.h"
#include "game/equip/view/EquipEvolutionBreakSuccessView.h"
#include "game/equip/view/EquipStrengthenSuitSuccessView.h"
#include "game/equip/view/tab/EquipEvolutionBreakTab.h"
#include "game/equip/view/tab/EquipStrengthenSuitTab.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/props/PropsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/EquipMaterialAddTipsView.h"

namespace {

using namespace forgetest;
namespace Sub = PropsConst::EquipSubType;
// The order matches the cells of the page: the shoes come last, so leaving them out empties the
// fifth cell, index 4.
const std::vector<int> kEquipGroupStepTestArmour{Sub::Clothes, Sub::Glove, Sub::Arms, Sub::Belt, Sub::Shoes};

// Armour steps 1 to 3 at levels 2, 4 and 6; the second adds defence, the third asks for two
// spare gloves. One weapon step.
std::string suitTable() {
    // The numbers are chosen for the tests below. Attribute 103 goes from 100 to 200, a rise of
    // 100, while 105 first appears in step 2 and has nothing to be compared with. Step 2 has two
    // consumables, so both can be short at once. Step 3 lists the same glove twice with num 1,
    // which makes two slots of one piece, not one slot of two.
    return "local equip_strengthen_suit = {\n"
           "    [1] = { strengthen_level = 2, pos_list = {4, 5, 6, 7, 8}, default_color = 2, "
           "attr = { { type1 = 103, val1 = 100 } }, consume = { { tid = 1030014, num = 1 } }, add = {} },\n"
           "    [2] = { strengthen_level = 4, pos_list = {4, 5, 6, 7, 8}, default_color = 3, "
           "attr = { { type1 = 103, val1 = 200 }, { type1 = 105, val1 = 50 } }, "
           "consume = { { tid = 1030014, num = 1 }, { tid = 1030001, num = 2 } }, add = {} },\n"
           "    [3] = { strengthen_level = 6, pos_list = {4, 5, 6, 7, 8}, default_color = 4, "
           "attr = { { type1 = 103, val1 = 300 }, { type1 = 105, val1 = 100 } }, "
           "consume = { { tid = 1030014, num = 1 } }, "
           "add = { { pos = {5}, default_color = 4, zhuansheng = 0, star = 0, num = 1 }, "
           "{ pos = {5}, default_color = 4, zhuansheng = 0, star = 0, num = 1 } } },\n"
           "    [11] = { strengthen_level = 2, pos_list = {3, 2, 9, 10, 11}, default_color = 2, "
           "attr = { { type1 = 103, val1 = 50 } }, consume = {}, add = {} },\n"
           "}\nreturn equip_strengthen_suit\n";
}

// The requests of a page: the step or group, and the spare pieces.
template <class K>
struct Ear : Lifetime {
    using Ids = std::vector<int64_t>;
    // Registers itself under its own address, so the destructor must remove the listener with the
    // same event and pointer. Bus and event are held by reference and have to outlive the ear; in
    // the tests it is a local, gone before the fixture.
    Ear(GlobalEventSet& bus, const EventName<K, Ids>& event) : bus(bus), event(event) {
        bus.addEventListener<&Ear::on>(event, this);
    }
    ~Ear() { bus.removeEventListener<&Ear::on>(event, this); }
    // The key is widened so that the step (int64_t) and the group (int) can be checked in the same
    // way.
    void on(const K& key, const Ids& ids) { sent.emplace_back(int64_t(key), ids); }
    GlobalEventSet& bus;
    const EventName<K, Ids>& event;
    std::vector<std::pair<int64_t, Ids>> sent;
};

// Counts the widget itself and all its descendants at any depth; the comparison adds 1 or 0.
size_t equipGroupStepTestCountNamed(const engine::Widget& w, const std::string& name) {
    size_t n = w.getName() == name;
    for (const auto& c : w.getChildren()) {
        n += equipGroupStepTestCountNamed(*c, name);
    }
    return n;
}
// Looks at direct children only. A row is a child whose name begins with "att", since rfind from
// position 0 can match nowhere else, and hidden rows are left out.
size_t visibleRows(const engine::Widget& con) {
    size_t n = 0;
    for (const auto& c : con.getChildren()) {
        n += c->getName().rfind("att", 0) == 0 && c->isVisible();
    }
    return n;
}
// Finds the i-th row by the same rule as visibleRows. The counter is advanced last in the
// condition, so hidden rows and other children do not use up an index. Gives null when there are
// too few rows.
std::shared_ptr<engine::Widget> row(const engine::Widget& con, size_t i) {
    size_t n = 0;
    for (const auto& c : con.getChildren()) {
        if (c->getName().rfind("att", 0) == 0 && c->isVisible() && n++ == i) {
            return c;
        }
    }
    return nullptr;
}
std::string equipGroupStepTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

struct Pages : ::testing::Test {
    // Replaces the suit table alone, so the breakthrough tests run on the loaded data. It must be
    // declared before the forge, which is built from it.
    ClientFixture t{options({{"config/equip_strengthen_suit.tbl", suitTable()}}), Start::Loaded};
    Forge forge{t};

    // Wears the pieces and gives each one a record. Tier 0 takes the level as its strengthening
    // level and ignores the step; other tiers take an evolution level and a step. Calling it again
    // for the same tier updates the records, also under an open page.
    void wearAt(int zs, const std::vector<int>& positions, int lv, int step = 0) {
        forge.wear(zs, positions);
        for (int pos : positions) {
            forge.record(zs, pos, [&](auto& m) {
                if (zs == 0) {
                    m.set_strengthen_lv(lv);
                } else {
                    m.set_evolution_lv(lv);
                    m.set_evolution_step(step);
                }
            });
        }
    }
    // Opens the window through its event, as the client would, and then asks it for the tab being
    // shown. Null means that the window did not open, is of another class or shows another kind of
    // tab, so callers assert on the result before using it.
    template <class Page>
    Page* open(const Event::TabEvent& event, const char* window, int tab = 1) {
        TabRequest r;
        r.tabType = tab;
        t.bus().dispatchEvent(event, std::optional<TabRequest>(r));
        auto* view = dynamic_cast<BaseViewT102*>(t.ui().getOpenedUI(window));
        return view ? dynamic_cast<Page*>(view->getNowTabShowView()) : nullptr;
    }
    EquipStrengthenSuitTab* suit(int tab = 1) {
        return open<EquipStrengthenSuitTab>(Event::OPEN_EQUIP_STRENGTHEN_SUIT_VIEW, "EquipStrengthenSuitView", tab);
    }
    EquipEvolutionBreakTab* breakPage(int tab = 1) {
        return open<EquipEvolutionBreakTab>(Event::OPEN_EQUIP_EVOLUTION_BREAK_VIEW, "EquipEvolutionBreakView", tab);
    }
    // Finds hidden widgets as well, which lets a test ask whether one is visible.
    engine::Widget& w(View& page, const std::string& name) {
        auto found = page.getUI()->seekByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::string text(View& page, const std::string& name) {
        return page.getUI()->seek<engine::RichLabel>(name)->getText();
    }
    std::string button(View& page) { return w(page, "btnUpgrade").seek<engine::Label>("lab")->getText(); }
    // Returned by reference so that a test can clear the log before the action it wants to
    // observe.
    std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
};

TEST_F(Pages, TheMasterSuitPageByItsGroupsProgress) {
    struct Case {
        const char* what;
        std::vector<int64_t> active;
        bool condition;
        int64_t condText;
        int64_t btnText;
        bool compare;
        size_t single;
        bool max;
        size_t addSlots;
    };
    // The layout follows the active steps. With none, step 1 stands alone with its single
    // attribute. With step 1 or 2 reached, the page compares it with the next, and step 3 brings
    // its two spare slots. After step 3 nothing is left to reach, so its two attributes stand
    // alone beside the maximum mark and the condition and button area are hidden.
    const std::vector<Case> cases{
        {"no step yet", {}, true, 70343, 202019, false, 1, false, 0},
        {"after the first", {1}, true, 70344, 202020, true, 0, false, 0},
        {"the last, not yet", {1, 2}, true, 70344, 202020, true, 0, false, 2},
        {"every step", {1, 2, 3}, false, 0, 0, false, 2, true, 0},
    };
    // Level 1 is below the 2 that the first step asks for. The layout must come out the same
    // although no step can be activated.
    wearAt(0, kEquipGroupStepTestArmour, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.module<EquipStrengthenManager>().parseStrengthenSuitListMsg(c.active);
        EquipStrengthenSuitTab* page = suit();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(w(*page, "rlblCondition").isVisible(), c.condition);
        EXPECT_EQ(w(*page, "upgradeArea").isVisible(), c.condition);
        if (c.condition) {
            EXPECT_NE(text(*page, "rlblCondition").find(equipGroupStepTestLang(c.condText)), std::string::npos);
            EXPECT_EQ(button(*page), equipGroupStepTestLang(c.btnText));
            EXPECT_EQ(page->getAddRow().shownCount(), c.addSlots);
        }
        EXPECT_EQ(w(*page, "compareArea").isVisible(), c.compare);
        EXPECT_EQ(visibleRows(w(*page, "singleCon")), c.single);
        EXPECT_EQ(w(*page, "imgMax").isVisible(), c.max);
        EXPECT_EQ(page->getCellLv(4), 1);
        // Closing the window makes the next case go through opening again with its own list of
        // steps.
        t.ui().close("EquipStrengthenSuitView");
    }
}

TEST_F(Pages, TheComparisonShowsOnlyRisesOfAttributesBothStepsHave) {
    wearAt(0, kEquipGroupStepTestArmour, 1);
    t.module<EquipStrengthenManager>().parseStrengthenSuitListMsg(std::vector<int64_t>{1});
    EquipStrengthenSuitTab* page = suit();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(visibleRows(w(*page, "prevCol")), 1u);
    ASSERT_EQ(visibleRows(w(*page, "nextCol")), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // The row is recognised by its value, so the order of the attributes does not matter. The
        // row with 200 shows the rise 200 - 100 = 100; the one with 50 has no earlier value and
        // shows no rise, not even one of 50.
        auto r = row(w(*page, "nextCol"), i);
        const bool attack = r->seek<engine::Label>("labValue")->getText() == "200";
        EXPECT_EQ(r->seek<engine::Label>("labAdd")->isVisible(), attack);
        if (attack) {
            EXPECT_EQ(r->seek<engine::Label>("labAdd")->getText(), "100");
        }
    }
}

TEST_F(Pages, AnEmptyPositionWarnsOnItsCellAndTheLineBlinksBackToOpaque) {
    // The four worn pieces are above the required level 2 and the stones suffice, so the empty
    // shoe position is the one thing that can stop the tap.
    wearAt(0, {Sub::Clothes, Sub::Glove, Sub::Arms, Sub::Belt}, 3);
    forge.bag({{kMasterStone, 5}});
    EquipStrengthenSuitTab* page = suit();
    ASSERT_NE(page, nullptr);
    Ear<int64_t> ear(t.bus(), Event::EQUIP_STRENGTHEN_SUIT_ACTIVE);
    // An empty position reads as level 0, not as an error.
    EXPECT_EQ(page->getCellLv(4), 0);
    // Opening the page may already have played sounds, so only those after this count are
    // searched.
    const size_t sounds = t.soundsPlayed().size();
    t.tap(w(*page, "btnUpgrade"));
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(equipGroupStepTestCountNamed(w(*page, "cell" + std::to_string(i + 1)), "eff7502"), i == 4 ? 1u : 0u) << i;
    }
    // Copied once, so that both iterators in the search belong to the same vector.
    const std::vector<std::string> played = t.soundsPlayed();
    EXPECT_EQ(std::count(played.begin() + long(sounds), played.end(), "sound/ui/ui_jh_jinggao.ogg"), 1);
    EXPECT_TRUE(ear.sent.empty());
    auto line = page->getUI()->seekByName("rlblCondition");
    t.frames(1);
    EXPECT_LT(line->getOpacity(), 1.0) << "blinking";
    t.tap(w(*page, "btnUpgrade"));
    EXPECT_DOUBLE_EQ(line->getOpacity(), 1.0) << "a new failing tap starts the blink again";
    t.frames(1);
    EXPECT_LT(line->getOpacity(), 1.0);
    // One second is enough for the blink to end, and it must end at full opacity, not at whatever
    // value the last frame left.
    t.advance(1.0);
    EXPECT_DOUBLE_EQ(line->getOpacity(), 1.0);
    EXPECT_TRUE(ear.sent.empty());
}

TEST_F(Pages, OnlyTheFirstShortConsumableIsReported) {
    // Level 4 is what step 2 asks for, so the levels pass and the check reaches the consumables.
    // With an empty bag both are short, yet one tip and one toast appear, for the first in the
    // table's order.
    wearAt(0, kEquipGroupStepTestArmour, 4);
    t.module<EquipStrengthenManager>().parseStrengthenSuitListMsg(std::vector<int64_t>{1});
    forge.bag({});
    EquipStrengthenSuitTab* page = suit();
    ASSERT_NE(page, nullptr);
    Ear<int64_t> ear(t.bus(), Event::EQUIP_STRENGTHEN_SUIT_ACTIVE);
    // Cleared after opening, so the count below covers the tap alone.
    tips().clear();
    const size_t toasts = t.toasts().size();
    t.tap(w(*page, "btnUpgrade"));
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(std::get<TipsConst::NormalPropsData>(tips()[0].data).tid, kMasterStone);
    ASSERT_EQ(t.toasts().size(), toasts + 1);
    EXPECT_NE(t.toasts().back().find(equipGroupStepTestLang(60076)), std::string::npos);
    EXPECT_TRUE(ear.sent.empty());
}

TEST_F(Pages, TheActivationCarriesTheStepAndThePiecesSlotBySlot) {
    // Level 6, the two active steps and the single stone satisfy step 3 apart from its spare
    // gloves, which are chosen below.
    wearAt(0, kEquipGroupStepTestArmour, 6);
    t.module<EquipStrengthenManager>().parseStrengthenSuitListMsg(std::vector<int64_t>{1, 2});
    forge.bag({{kMasterStone, 1}, {spareTid(0, Sub::Glove), 2}});
    EquipStrengthenSuitTab* page = suit();
    ASSERT_NE(page, nullptr);
    Ear<int64_t> ear(t.bus(), Event::EQUIP_STRENGTHEN_SUIT_ACTIVE);
    ASSERT_EQ(page->getAddRow().shownCount(), 2u);
    // The second slot is filled first, through the picker, and the first one afterwards by hand.
    // The request must still list 5003 before 5002: the ids follow the slots, not the order of
    // choosing.
    t.tap(*page->getAddRow().getSlots()[1].ui);
    auto* picker = dynamic_cast<EquipMaterialAddTipsView*>(t.ui().getOpenedUI(TipsConst::TipsType::EquipMaterialAdd));
    ASSERT_NE(picker, nullptr);
    t.tap(*picker->getCell(0));
    // The picker is closed before the page's own button is tapped.
    t.ui().close(TipsConst::TipsType::EquipMaterialAdd);
    page->getAddRow().getSlots()[0].selection->push_back(5003);
    t.tap(w(*page, "btnUpgrade"));
    ASSERT_EQ(ear.sent.size(), 1u);
    // The key is the step to be activated, 3, not the last active one, 2.
    EXPECT_EQ(ear.sent[0].first, 3);
    EXPECT_EQ(ear.sent[0].second, (std::vector<int64_t>{5003, 5002}));
}

TEST_F(Pages, WhatEmptiesTheMasterSuitSelections) {
    wearAt(0, kEquipGroupStepTestArmour, 6);
    t.module<EquipStrengthenManager>().parseStrengthenSuitListMsg(std::vector<int64_t>{1, 2});
    forge.bag({{kMasterStone, 1}, {spareTid(0, Sub::Glove), 2}});
    EquipStrengthenSuitTab* page = suit();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool kept;
    };
    // Selected spare pieces survive changes that do not concern the group shown. They are dropped
    // when one of its own records or the master steps arrive, even if the values are the same as
    // before: the record repeats level 6 and the list repeats steps 1 and 2.
    const std::vector<Case> cases{
        {"a bag update",
         [&] {
             // The number of stones changes while both gloves stay in the bag, so the selected
             // piece is still there.
             forge.bag({{kMasterStone, 2}, {spareTid(0, Sub::Glove), 2}});
         },
         true},
        {"a record of another tier", [&] { forge.record(1, Sub::Clothes); }, true},
        {"a record of another player",
         [&] {
             // Built by hand to carry another player's id. Piece and position are those shown on
             // the page, so the player id is what must keep this record from touching the
             // selection.
             EquipDataProtocol::SC_EQUIP_DETAIL msg;
             msg.set_player_id(kRole + 1);
             msg.set_id(Forge::pieceId(0, Sub::Clothes));
             msg.set_source(PropsConst::SourceType::Figure);
             msg.set_sub_type(Sub::Clothes);
             t.module<EquipDataManager>().parseEquipDetail(msg);
         },
         true},
        {"a record of the group", [&] { forge.record(0, Sub::Clothes, [](auto& m) { m.set_strengthen_lv(6); }); },
         false},
        {"a master-step change",
         [&] {
             t.module<EquipStrengthenManager>().parseStrengthenSuitListMsg(std::vector<int64_t>{1, 2});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one open page, so the selection is set anew before each change;
        // otherwise a case that empties it would decide the next one.
        page->getAddRow().getSlots()[0].selection->assign({5002});
        c.change();
        EXPECT_EQ(page->getAddRow().getSlots()[0].selection->empty(), !c.kept);
    }
}

TEST_F(Pages, TheMasterSuitPopUpWithAndWithoutAStepBefore) {
    struct Case {
        int64_t id;
        const char* title;
        bool old;
        std::vector<bool> newMark; // per row, in the sorted order
    };
    // Step 1 has no predecessor, so the pop-up uses the activation title and hides the old side.
    // Step 2 is compared with step 1 and uses the upgrade title.
    for (const Case& c : std::vector<Case>{{1, "equipStrengthenSuitSuccessActive", false, {false}},
                                           {2, "equipStrengthenSuitSuccessUpgrade", true, {}}}) {
        SCOPED_TRACE(c.id);
        auto* pop = dynamic_cast<EquipStrengthenSuitSuccessView*>(t.ui().open("EquipStrengthenSuitSuccessView"));
        ASSERT_NE(pop, nullptr);
        pop->setData(c.id);
        EXPECT_EQ(pop->getUI()->seek<engine::Picture>("imgBaseTitle")->getTexture(),
                  std::string("image/baseViewTTitle/") + c.title + ".png");
        EXPECT_EQ(pop->getUI()->seekByName("imgOldStep")->isVisible(), c.old);
        EXPECT_EQ(pop->getUI()->seek<engine::Label>("labText")->getText(), equipGroupStepTestLang(2956));
        // One row per attribute of the new step: step 1 has one, step 2 has two.
        ASSERT_EQ(pop->shownRowCount(), c.id == 1 ? 1u : 2u);
        for (size_t i = 0; i < pop->shownRowCount(); ++i) {
            const auto& r = pop->getRows()[i];
            EXPECT_EQ(r->seekByName("labOld")->isVisible(), c.old);
            // The attack row is recognised by its new value, 100 at step 1 and 200 at step 2. In
            // the first pop-up no row carries the new mark, although its attribute is new too,
            // because there is no old step to compare with.
            const bool attack = r->seek<engine::Label>("labNew")->getText() == (c.id == 1 ? "100" : "200");
            // The second step adds defence: its old value is 0 and it carries the new mark.
            EXPECT_EQ(r->seekByName("imgNew")->isVisible(), c.old && !attack);
            if (c.old) {
                EXPECT_EQ(r->seek<engine::Label>("labOld")->getText(), attack ? "100" : "0");
            }
        }
        t.ui().close("EquipStrengthenSuitSuccessView");
    }
}

TEST_F(Pages, TheBreakthroughPageByTheGroupsStep) {
    const EquipEvolutionManager& m = t.module<EquipEvolutionManager>();
    const int last = m.getMaxStepBySubTabType(1);
    // Step 3 needs a next step to be compared with and must not be the last one itself.
    ASSERT_GE(last, 4);
    struct Case {
        const char* what;
        int step;
        std::string picture;
        bool condition;
        bool compare;
        bool max;
    };
    // Below the maximum the main picture shows the step to be reached, one above the current:
    // Type1 at step 0, Type4 at step 3. At the last step it shows that step itself.
    const std::vector<Case> cases{
        {"never broken", 0, "equipEvolution.Type1_1.png", true, false, false},
        {"step 3", 3, "equipEvolution.Type4_1.png", true, true, false},
        {"the last step", last, "equipEvolution.Type" + std::to_string(last) + "_1.png", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wearAt(1, kEquipGroupStepTestArmour, 1, c.step);
        EquipEvolutionBreakTab* page = breakPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getNowViewStep(), c.step);
        EXPECT_EQ(w(*page, "imgStep").isVisible(), true);
        EXPECT_EQ(page->getUI()->seek<engine::Picture>("imgStep")->getTexture(), c.picture);
        EXPECT_EQ(w(*page, "rlblCondition").isVisible(), c.condition);
        EXPECT_EQ(w(*page, "upgradeArea").isVisible(), c.condition);
        EXPECT_EQ(w(*page, "compareArea").isVisible(), c.compare);
        EXPECT_EQ(w(*page, "imgMax").isVisible(), c.max);
        if (c.step == 0) {
            EXPECT_NE(text(*page, "rlblCondition").find(equipGroupStepTestLang(70343)), std::string::npos);
            EXPECT_EQ(button(*page), equipGroupStepTestLang(202019));
            EXPECT_EQ(page->getAddRow().shownCount(), 0u);
            // Row counts come from the manager, because this test runs on a table it does not
            // define.
            EXPECT_EQ(visibleRows(w(*page, "singleCon")), m.getBreakVo(1, 1)->getAttList().size());
        }
        if (c.step == 3) {
            // The columns show the current step 3 and the next step 4, and the condition line
            // names the level that step 4 asks for.
            EXPECT_EQ(w(*page, "prevCol").seek<engine::Picture>("imgTitle")->getTexture(),
                      "equipEvolution.Type3_1.png");
            EXPECT_EQ(w(*page, "nextCol").seek<engine::Picture>("imgTitle")->getTexture(),
                      "equipEvolution.Type4_1.png");
            EXPECT_NE(text(*page, "rlblCondition").find(std::to_string(m.getBreakVo(1, 4)->getLimitLv()) + equipGroupStepTestLang(2031)),
                      std::string::npos);
        }
        if (c.max) {
            EXPECT_EQ(visibleRows(w(*page, "singleCon")), m.getBreakVo(1, last)->getAttList().size());
        }
        t.ui().close("EquipEvolutionBreakView");
    }
}

TEST_F(Pages, WithoutRecordsNothingIsDrawnAndTheButtonWaits) {
    forge.wear(1, kEquipGroupStepTestArmour);
    // The costs are covered, so the missing records alone keep the button from sending.
    forge.bag({{kBreakStone, 99}, {kEvolutionStone, 99}});
    EquipEvolutionBreakTab* page = breakPage();
    ASSERT_NE(page, nullptr);
    Ear<int> ear(t.bus(), Event::EQUIP_EVOLUTION_BREAK);
    // No value means that the step is not known yet, which is different from 0, a group not yet
    // broken through. An unknown group gives neither a warning on a cell nor a request.
    EXPECT_EQ(page->getNowViewStep(), std::nullopt);
    EXPECT_FALSE(w(*page, "imgStep").isVisible());
    t.tap(w(*page, "btnUpgrade"));
    EXPECT_EQ(equipGroupStepTestCountNamed(*page->getUI(), "eff7502"), 0u);
    EXPECT_TRUE(ear.sent.empty());
}

TEST_F(Pages, AnEmptyLastPositionMeansNotStartedAndWarnsThere) {
    // The four worn pieces are at step 2, but the group counts as 0 while one position is empty.
    // The page therefore offers the first step and puts the warning on the fifth cell.
    wearAt(1, {Sub::Clothes, Sub::Glove, Sub::Arms, Sub::Belt}, 4, 2);
    forge.bag({{kBreakStone, 99}, {kEvolutionStone, 99}});
    EquipEvolutionBreakTab* page = breakPage();
    ASSERT_NE(page, nullptr);
    Ear<int> ear(t.bus(), Event::EQUIP_EVOLUTION_BREAK);
    EXPECT_EQ(page->getNowViewStep(), 0);
    EXPECT_NE(text(*page, "rlblCondition").find(equipGroupStepTestLang(70343)), std::string::npos);
    t.tap(w(*page, "btnUpgrade"));
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(equipGroupStepTestCountNamed(w(*page, "cell" + std::to_string(i + 1)), "eff7502"), i == 4 ? 1u : 0u) << i;
    }
    EXPECT_TRUE(ear.sent.empty());
    // Filled, the same costs go out with the group.
    wearAt(1, kEquipGroupStepTestArmour, 4, 0);
    // The page has stayed open, so it must have taken in the new pieces and records by itself. The
    // request names group 1 and has no spare pieces, since the first step shows no slots.
    t.tap(w(*page, "btnUpgrade"));
    ASSERT_EQ(ear.sent.size(), 1u);
    EXPECT_EQ(ear.sent[0].first, 1);
    EXPECT_TRUE(ear.sent[0].second.empty());
}

TEST_F(Pages, ReopeningTheBreakthroughWindowEmptiesTheSlots) {
    // The page at step 1 offers step 2, so step 2 must ask for spare pieces; without slots the
    // loop at the end would check nothing.
    const EquipEvolutionBreakVo* second = t.module<EquipEvolutionManager>().getBreakVo(1, 2);
    ASSERT_NE(second, nullptr);
    ASSERT_FALSE(second->getAddList().empty());
    wearAt(1, kEquipGroupStepTestArmour, 1, 1);
    forge.bag({{spareTid(1, Sub::Glove), 1}});
    EquipEvolutionBreakTab* page = breakPage();
    ASSERT_NE(page, nullptr);
    ASSERT_GT(page->getAddRow().shownCount(), 0u);
    page->getAddRow().getSlots()[0].selection->push_back(5001);
    t.ui().close("EquipEvolutionBreakView");
    // No time passes between closing and opening, so the window may come back from the cache. The
    // slots have to be emptied by reopening, not by the window being built anew.
    page = breakPage();
    ASSERT_NE(page, nullptr);
    for (const auto& slot : page->getAddRow().getSlots()) {
        EXPECT_TRUE(slot.selection->empty());
    }
}

TEST_F(Pages, TheBreakthroughPopUpTexts) {
    struct Case {
        int step;
        int64_t text;
        const char* title;
        bool old;
    };
    for (const Case& c : std::vector<Case>{{1, 70335, "equipStrengthenSuitSuccessActive", false},
                                           {3, 70334, "equipStrengthenSuitSuccessUpgrade", true}}) {
        SCOPED_TRACE(c.step);
        auto* pop = dynamic_cast<EquipEvolutionBreakSuccessView*>(t.ui().open("EquipEvolutionBreakSuccessView"));
        ASSERT_NE(pop, nullptr);
        // Takes the group first and then the step just reached. The picture shows that same step,
        // unlike the page, which shows the one to come.
        pop->setData(1, c.step);
        EXPECT_EQ(pop->getUI()->seek<engine::Label>("labText")->getText(), equipGroupStepTestLang(c.text));
        EXPECT_EQ(pop->getUI()->seek<engine::Picture>("imgBaseTitle")->getTexture(),
                  std::string("image/baseViewTTitle/") + c.title + ".png");
        EXPECT_EQ(pop->getUI()->seekByName("imgOldStep")->isVisible(), c.old);
        EXPECT_EQ(pop->getUI()->seek<engine::Picture>("imgNewStep")->getTexture(),
                  "equipEvolution.Type" + std::to_string(c.step) + "_1.png");
        // The attributes come from the loaded table, so the test asks just for some rows, not for
        // a number.
        EXPECT_GT(pop->shownRowCount(), 0u);
        t.ui().close("EquipEvolutionBreakSuccessView");
    }
}

} // namespace

namespace {

// Tests whether the badge area is present, not whether it is visible.
bool equipGroupStepTestBadged(const engine::Widget& w) { return w.seekByName(ThingTipIcon::kAreaName) != nullptr; }

TEST_F(Pages, TheWindowsMarkTheGroupsThatCanGoOn) {
    struct Case {
        const char* what;
        // Receives the fixture as a parameter, so the lambdas capture nothing.
        std::function<void(Pages&)> world;
        std::vector<bool> suit;   // armour, weapons
        std::vector<bool> breaks; // armour, weapons
    };
    const std::vector<Case> cases{
        {"nothing worn", [](Pages&) {}, {false, false}, {false, false}},
        {"armour at the first master step with its stone",
         [](Pages& p) {
             // Level 2 and one stone are exactly what step 1 of the armour asks for. The weapons
             // stay unmarked because none are worn.
             p.wearAt(0, kEquipGroupStepTestArmour, 2);
             p.forge.bag({{kMasterStone, 1}});
         },
         {true, false},
         {false, false}},
        {"armour at the first breakthrough with its costs",
         [](Pages& p) {
             // The tier 0 armour of the case before is still worn at level 2. The suit mark goes
             // away because this bag holds no master stone, which is why the order of the cases
             // matters.
             p.wearAt(1, kEquipGroupStepTestArmour, 2, 0);
             p.forge.bag({{kBreakStone, 10}, {kEvolutionStone, 20}});
         },
         {false, false},
         {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.world(*this);
        for (const char* name : {"EquipStrengthenSuitView", "EquipEvolutionBreakView"}) {
            const bool isSuit = std::string(name) == "EquipStrengthenSuitView";
            if (isSuit) {
                suit();
            } else {
                breakPage();
            }
            auto* window = dynamic_cast<BaseViewT102*>(t.ui().getOpenedUI(name));
            ASSERT_NE(window, nullptr);
            const auto& buttons = window->getTabButtons();
            ASSERT_EQ(buttons.size(), 2u);
            for (size_t i = 0; i < 2; ++i) {
                // The marks are compared in the order of the tab buttons, armour first and weapons
                // second.
                EXPECT_EQ(equipGroupStepTestBadged(*buttons[i]), (isSuit ? c.suit : c.breaks)[i]) << name << " " << i;
            }
            t.ui().close(name);
        }
        // Start from nothing again.
        forge.bag({});
    }
}

TEST_F(Pages, TheWindowsLeaveNothingBehind) {
    wearAt(0, kEquipGroupStepTestArmour, 2);
    wearAt(1, kEquipGroupStepTestArmour, 2, 1);
    t.advance(1.0);
    // One full round through both windows and both pop-ups. The upgrade button is tapped on the
    // weapon tab, where nothing is worn, and the window is closed right after, so whatever the tap
    // has started must end with it. The pop-ups are opened without data and must close cleanly in
    // that state too.
    const auto openAll = [&] {
        suit();
        t.tap(*dynamic_cast<BaseViewT102*>(t.ui().getOpenedUI("EquipStrengthenSuitView"))->getTabButtons()[1]);
        t.tap(*t.ui().getOpenedUI("EquipStrengthenSuitView")->getUI()->seekByName("btnUpgrade"));
        t.ui().close("EquipStrengthenSuitView");
        breakPage();
        t.ui().close("EquipEvolutionBreakView");
        t.ui().open("EquipStrengthenSuitSuccessView");
        t.ui().close("EquipStrengthenSuitSuccessView");
        t.ui().open("EquipEvolutionBreakSuccessView");
        t.ui().close("EquipEvolutionBreakSuccessView");
    };
    // A first opening starts what the window system keeps for good (its cache sweep).
    openAll();
    // Waits past the cache time, so that closed windows have been dropped before anything is
    // counted.
    t.advance(double(UI::kCacheSeconds) + 60);
    t.frames(2);
    // Taken after a complete round, so the counts include what stays for good. A second round
    // followed by the same wait must come back to the same views, timers and listeners; a higher
    // number would mean that a window has left something behind.
    const LiveCounts before = t.liveCounts();
    openAll();
    t.advance(double(UI::kCacheSeconds) + 60);
    t.frames(3);
    const LiveCounts after = t.liveCounts();
    EXPECT_EQ(after.views, before.views);
    EXPECT_EQ(after.timers, before.timers);
    EXPECT_EQ(after.listeners, before.listeners);
}

} // namespace
