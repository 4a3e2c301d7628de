/*
 * Plays the strengthen tab's extra-material row and its picker window inside a real EquipView, on
 * a strengthen table generated as text. The level given to the gloves picks the next level's table
 * row, and with it how many slots ask for spares. Taps on picker cells change the selection list
 * held by a slot; the tests follow that list, the slot's count label, the change events and
 * finally the ids sent with the strengthen request. openOn has to run before the other helpers,
 * because it fills the bag and sets the tab they use.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ForgeTestSupport.h"
#include "PropsProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "game/bag/model/BagManager.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/view/EquipView.h"
#include "game/equip/view/tab/EquipStrengthenTab.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/props/PropsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/EquipMaterialAddTipsView.h"

namespace {

using namespace forgetest;
namespace Sub = PropsConst::EquipSubType;
namespace F = ModuleOpenConst::FunctionId;

// Going to level 2 gloves ask for two purple spare gloves; to level 3 for one in each of two slots.
std::string addsOf(int pos, int lv) {
    if (pos != Sub::Glove) {
        return "{}";
    }
    if (lv == 2) {
        return "{ { pos = {5}, default_color = 4, zhuansheng = 0, star = 0, num = 2 } }";
    }
    // Two entries of one piece give two separate slots, where the single entry with num = 2 above
    // gives one slot that takes two pieces.
    if (lv == 3) {
        return "{ { pos = {5}, default_color = 4, zhuansheng = 0, star = 0, num = 1 }, "
               "{ pos = {5}, default_color = 4, zhuansheng = 0, star = 0, num = 1 } }";
    }
    return "{}";
}

// Keys are position * 1000 + level, so position 3 at level 4 is row 3004 with val1 = 40. A row
// holds the cost of reaching its level, which is why level 0 costs nothing and the others take
// four stones.
std::string strengthenTable() {
    std::string t = "local equip_strengthen = {\n";
    for (int pos = 2; pos <= 11; ++pos) {
        for (int lv = 0; lv <= 6; ++lv) {
            t += "    [" + std::to_string(pos * 1000 + lv) + "] = { pos = " + std::to_string(pos) +
                 ", strengthen_level = " + std::to_string(lv) +
                 ", limit_star = 0, attr = { { type1 = 103, val1 = " + std::to_string(lv * 10) +
                 " } }, consume = " + (lv == 0 ? "{}" : "{ { tid = 1030001, num = 4 } }") +
                 ", add = " + addsOf(pos, lv) + ", rare_attr_num = 1, rare_attr_change = 0 },\n";
        }
    }
    return t + "}\nreturn equip_strengthen\n";
}

// Records outgoing strengthen requests, with the chosen ids in the order sent, and counts
// selection changes, so a test can also show that an ignored tap raised none.
struct StrengthenEar : Lifetime {
    explicit StrengthenEar(GlobalEventSet& bus) : bus(bus) {
        bus.addEventListener<&StrengthenEar::on>(Event::EQUIP_STRENGTHEN, this);
        bus.addEventListener<&StrengthenEar::onChange>(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE, this);
    }
    ~StrengthenEar() {
        bus.removeEventListener<&StrengthenEar::on>(Event::EQUIP_STRENGTHEN, this);
        bus.removeEventListener<&StrengthenEar::onChange>(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE, this);
    }
    void on(const int64_t& id, const std::vector<int64_t>& ids) { sent.emplace_back(id, ids); }
    void onChange() { ++changes; }
    GlobalEventSet& bus;
    std::vector<std::pair<int64_t, std::vector<int64_t>>> sent;
    int changes = 0;
};

// The bag's stones are id 5001; the spare gloves 5002 onwards.
struct Picker : ::testing::Test {
    // The table goes in with the options because the client is already loaded once constructed.
    // The client is declared before the forge, which is built on it.
    ClientFixture t{options({{"config/equip_strengthen.tbl", strengthenTable()}}), Start::Loaded};
    Forge forge{t};
    EquipStrengthenTab* tab = nullptr;

    void SetUp() override {
        t.standInView("EquipEvolutionTab");
        forge.open(F::EquipStrengthen);
        forge.open(F::EquipEvolution);
    }
    // Returns void because the ASSERT macros leave the function without a value. The gloves stand
    // at lv, so the row asks for what level lv + 1 needs.
    void openOn(int lv, int64_t spares) {
        forge.wear(0, {Sub::Glove, Sub::Clothes});
        forge.record(0, Sub::Glove, [lv](auto& m) { m.set_strengthen_lv(lv); });
        // Level 6 is the last row of the table, so the clothes have no next level there.
        forge.record(0, Sub::Clothes, [](auto& m) { m.set_strengthen_lv(6); });
        forge.bag({{kStrengthenStone, 40}, {spareTid(0, Sub::Glove), spares}});
        TabRequest r;
        r.tabType = 1;
        // Makes the tab start on the gloves rather than on a piece it picks itself; the last
        // assertion below confirms it.
        r.tabParam = int64_t(Sub::Glove);
        t.bus().dispatchEvent(Event::OPEN_EQUIP_VIEW, std::optional<TabRequest>(r));
        auto* view = dynamic_cast<EquipView*>(t.ui().getOpenedUI("EquipView"));
        ASSERT_NE(view, nullptr);
        tab = dynamic_cast<EquipStrengthenTab*>(view->getNowTabShowView());
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->getNowSelectPos(), Sub::Glove);
    }
    EquipMaterialAddTipsView* picker() {
        return dynamic_cast<EquipMaterialAddTipsView*>(t.ui().getOpenedUI(TipsConst::TipsType::EquipMaterialAdd));
    }
    EquipMaterialAddTipsView& tapSlot(size_t i) {
        t.tap(*tab->getAddRow().getSlots()[i].ui);
        EquipMaterialAddTipsView* p = picker();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // The text is chosen/needed, for example 1/2.
    std::string count(size_t i) { return tab->getAddRow().getSlots()[i].ui->seek<engine::Label>("labNum")->getText(); }
    // Reports one id as removed from the bag, with no updated items beside it.
    void consume(int64_t id) { t.module<BagManager>().parseDataUpdateMsg({}, {id}, PropsConst::BagType::BAG_TYPE_BAG); }
    std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
};

TEST_F(Picker, ATapChoosesUpToTheNeededCountAndAnotherTapGivesBack) {
    openOn(1, 3);
    StrengthenEar ear(t.bus());
    EquipMaterialAddTipsView& p = tapSlot(0);
    EXPECT_EQ(tab->getAddRow().getNowSelectMaterial(), 0u);
    ASSERT_EQ(p.getCandidateIds(), (std::vector<int64_t>{5002, 5003, 5004}));
    // Bound to the slot's own list, so after a tap it shows the new content without being fetched
    // again.
    const auto& chosen = *tab->getAddRow().getSlots()[0].selection;
    struct Step {
        size_t cell;
        std::vector<int64_t> chosen;
        int changes;
        const char* count;
    };
    // With a need of two, 5002 and 5004 fill the slot and 5003 is refused without an event.
    // Tapping 5002 again frees a place, and 5003 then goes behind 5004: the list keeps the order
    // of tapping, not the order of ids.
    const std::vector<Step> steps{
        {0, {5002}, 1, "1/2"}, {2, {5002, 5004}, 2, "2/2"}, {1, {5002, 5004}, 2, "2/2"}, // full: no change
        {0, {5004}, 3, "1/2"}, {1, {5004, 5003}, 4, "2/2"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.cell);
        t.tap(*p.getCell(s.cell));
        EXPECT_EQ(chosen, s.chosen);
        EXPECT_EQ(ear.changes, s.changes);
        EXPECT_EQ(count(0), s.count) << "the slot follows the picker";
        // The tick must agree with the list, so the refused cell shows none.
        EXPECT_EQ(p.getCell(s.cell)->seekByName("imgSelect")->isVisible(),
                  std::ranges::find(s.chosen, p.getCandidateIds()[s.cell]) != s.chosen.end());
    }
}

TEST_F(Picker, ChoicesGoWithAnotherSlotSelectionAndStayOverABagUpdate) {
    openOn(1, 2);
    EquipMaterialAddTipsView& p = tapSlot(0);
    t.tap(*p.getCell(0));
    t.ui().close(TipsConst::TipsType::EquipMaterialAdd);
    // One stone fewer and the same two spares: the bag changes, but the chosen glove is still in
    // it.
    forge.bag({{kStrengthenStone, 39}, {spareTid(0, Sub::Glove), 2}});
    EXPECT_EQ(*tab->getAddRow().getSlots()[0].selection, std::vector<int64_t>{5002}) << "a bag update keeps it";
    EXPECT_EQ(count(0), "1/2");
    t.tap(*tab->getUI()->seekByName("listSlot1"));
    t.tap(*tab->getUI()->seekByName("listSlot2"));
    // The slot still asks for two after the selection has moved, but its earlier choice is gone.
    EXPECT_TRUE(tab->getAddRow().getSlots()[0].selection->empty());
    EXPECT_EQ(count(0), "0/2");
}

TEST_F(Picker, AConsumedPieceLeavesTheSelection) {
    struct Case {
        const char* what;
        bool pickerOpen;
    };
    // Both cases share one client. openOn refills the bag and closing the view at the end lets the
    // next case open a new tab; the ear is local to the pass, so its count starts at zero.
    for (const Case& c : {Case{"picker closed", false}, Case{"picker open", true}}) {
        SCOPED_TRACE(c.what);
        openOn(1, 3);
        StrengthenEar ear(t.bus());
        EquipMaterialAddTipsView& p = tapSlot(0);
        t.tap(*p.getCell(0));
        t.tap(*p.getCell(1));
        if (!c.pickerOpen) {
            t.ui().close(TipsConst::TipsType::EquipMaterialAdd);
        }
        // The two taps have already raised changes, so the comparison is made against this value.
        const int before = ear.changes;
        consume(5003);
        EXPECT_EQ(*tab->getAddRow().getSlots()[0].selection, std::vector<int64_t>{5002});
        EXPECT_EQ(count(0), "1/2");
        if (c.pickerOpen) {
            EXPECT_EQ(ear.changes, before + 1) << "raised once";
            EXPECT_EQ(p.getCandidateIds(), (std::vector<int64_t>{5002, 5004}));
            // 5004 was a candidate but never chosen, so its loss leaves the selection as it is.
            consume(5004);
            EXPECT_EQ(ear.changes, before + 1) << "nothing chosen left: no change raised";
        }
        t.ui().close("EquipView");
    }
}

TEST_F(Picker, ChosenPiecesAreSentInSlotOrder) {
    openOn(2, 2);
    StrengthenEar ear(t.bus());
    // The second slot is filled first, with 5002. The first slot later gets 5003, so the expected
    // {5003, 5002} can come neither from the order of choosing nor from sorted ids.
    t.tap(*tapSlot(1).getCell(0));
    t.ui().close(TipsConst::TipsType::EquipMaterialAdd);
    t.tap(*tab->getUI()->seekByName("btnStrengthen"));
    EXPECT_TRUE(ear.sent.empty()) << "the first slot is short";
    EXPECT_EQ(tab->getAddRow().getNowSelectMaterial(), 0u) << "and acts as tapped";
    ASSERT_NE(picker(), nullptr);
    // 5002 is still offered although the second slot holds it; the test therefore taps cell 1 to
    // send two different pieces.
    EXPECT_EQ(picker()->getCandidateIds(), (std::vector<int64_t>{5002, 5003}));
    t.tap(*picker()->getCell(1));
    t.ui().close(TipsConst::TipsType::EquipMaterialAdd);
    t.tap(*tab->getUI()->seekByName("btnStrengthen"));
    ASSERT_EQ(ear.sent.size(), 1u);
    EXPECT_EQ(ear.sent[0].second, (std::vector<int64_t>{5003, 5002}));
}

TEST_F(Picker, APickerLeftOpenOverARebuiltSlotEditsTheOldList) {
    openOn(1, 2);
    EquipMaterialAddTipsView& p = tapSlot(0);
    // The row gives the slot a new list while the open picker keeps the one it was opened with, so
    // the next tap writes where the slot no longer looks.
    tab->getAddRow().clearSelections();
    t.tap(*p.getCell(0));
    EXPECT_TRUE(tab->getAddRow().getSlots()[0].selection->empty());
    EXPECT_EQ(count(0), "0/2");
}

TEST_F(Picker, AShortStoneOpensItsTipWithTheNeededCount) {
    // Level 1 asks for no spares, so with three stones against a need of four the stone is the one
    // thing short.
    openOn(0, 0);
    forge.bag({{kStrengthenStone, 3}});
    tips().clear();
    t.tap(*tab->getUI()->seekByName("btnStrengthen"));
    ASSERT_FALSE(tips().empty());
    const auto& tip = std::get<TipsConst::NormalPropsData>(tips()[0].data);
    EXPECT_EQ(tip.tid, kStrengthenStone);
    // The tip carries the whole need of 4, not the one stone missing.
    EXPECT_EQ(tip.needNum, 4);
    EXPECT_TRUE(tip.flag);
}

} // namespace
