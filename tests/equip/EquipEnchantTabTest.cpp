/*
 * Drives the enchant tab of the equipment view from the outside: a test puts pieces on, feeds
 * detail records, taps widgets, and checks the view, the toasts, the prompts and the requests on
 * the bus. Requests are recorded and not answered, so a test plays the server's part itself by
 * dispatching success events or feeding a new detail. Order matters: what is worn and known before
 * open() decides the position and view the tab starts with, and the recorder is cleared shortly
 * before the tap whose requests are compared. Two smaller fixtures replace the enchant config
 * table to get particular costs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EquipDataProtocol.pb.h"
#include "ForgeTestSupport.h"
#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "core/utils/Color.h"
#include "game/att/AttConst.h"
#include "game/common/ThingTipIcon.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/view/EquipView.h"
#include "game/equipData/model/vo/EquipEnchantAttVo.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipEnchantManager.h"
#include "game/equipWash/view/EquipEnchantAttTipsView.h"
#include "game/equipWash/view/EquipEnchantLockView.h"
#include "game/equipWash/view/tab/EquipEnchantTab.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/props/PropsConst.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "support/BusRecorder.h"

namespace {

using namespace forgetest;
namespace D = EquipDataProtocol;
namespace F = ModuleOpenConst::FunctionId;
namespace Pos = PropsConst::EquipSubType;
using Lines = std::vector<std::string>;
using EnchantViewType = EquipEnchantTab::ViewType;
using Edit = std::function<void(D::SC_EQUIP_DETAIL&)>;

std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

// Appends to the message in place through the pointer Add() returns. The minimum is fixed at 1
// whatever maximum is passed, so a caller asking for a maximum of 0 gets a range whose end lies
// below its start.
void att(google::protobuf::RepeatedPtrField<D::pt_equip_enchant_attr>* list, int64_t row, int64_t type, int64_t val,
         int64_t max, int64_t up = 0) {
    D::pt_equip_enchant_attr* a = list->Add();
    a->set_pos(row);
    a->set_type(type);
    a->set_val(val);
    a->set_min_val(1);
    a->set_max_val(max);
    a->set_up_val(up);
}

// Level, star and quality, then the saved and unsaved attributes and the locks.
Edit piece(int lv, int star, int colour, std::vector<std::pair<int64_t, bool>> saved,
           std::vector<int64_t> unsaved = {}, std::vector<int> locks = {}) {
    // Captures by value because the edit runs later, inside record(), when the caller's temporary
    // lists no longer exist.
    return [=](D::SC_EQUIP_DETAIL& m) {
        m.set_enchant_lv(lv);
        m.set_star(star);
        m.set_color(colour);
        // Rows are numbered from 1 in list order. For example {{103, true}, {104, false}} gives
        // row 1 type 103 at 100 of 100 and row 2 type 104 at 60 of 100, so one row is at its
        // maximum and the piece as a whole is not.
        int64_t row = 0;
        for (auto [type, atMax] : saved) {
            att(m.mutable_enchant_attr(), ++row, type, atMax ? 100 : 60, 100, 5);
        }
        // The unsaved result starts again at row 1, so its row numbers line up with the saved
        // ones. Its values are 70 of 100 and thus stay below the maximum.
        row = 0;
        for (int64_t type : unsaved) {
            att(m.mutable_enchant_new_attr(), ++row, type, 70, 100, 10);
        }
        // Locks are row numbers, not attribute types: {2} locks the second saved row.
        for (int l : locks) {
            m.add_enchant_lock(l);
        }
    };
}

// Writes the breakthrough requests into the recorder's lines, in its form.
struct BreakEar : Lifetime {
    BreakEar(GlobalEventSet& bus, BusRecorder& rec) : bus(bus), rec(rec) {
        bus.addEventListener<&BreakEar::on>(Event::EQUIP_ENCHANT_BREAK, this);
    }
    ~BreakEar() { bus.removeEventListener<&BreakEar::on>(Event::EQUIP_ENCHANT_BREAK, this); }
    void on(const int64_t& id, const std::vector<int64_t>& ids) {
        // The list already holds its opening bracket, so a size above 1 means an id has been
        // written and a space is due. Ids 5002 and 5003 become "[5002 5003]", and no ids become
        // "[]".
        std::string list = "[";
        for (int64_t i : ids) {
            list += (list.size() > 1 ? " " : "") + std::to_string(i);
        }
        rec.lines.push_back("EQUIP_ENCHANT_BREAK " + std::to_string(id) + " " + list + "]");
    }
    GlobalEventSet& bus;
    BusRecorder& rec;
};

struct EnchantWorld {
    // Declaration order is construction order here. The forge and both listeners are built from t,
    // and breaks also writes into sent, so t comes first and is destroyed last.
    ClientFixture t;
    Forge forge{t};
    BusRecorder sent{t.bus()};
    BreakEar breaks{t.bus(), sent};

    explicit EnchantWorld(FixtureOptions o = options()) : t(std::move(o), Start::Loaded) {
        // Both functions are opened before a test can ask for the view. EQUIP_ENCHANT_BREAK is
        // absent from the recorded kinds below because breaks writes it; listening here as well
        // would aim at a second line for the same request.
        forge.open(F::Equip);
        forge.open(F::EquipEnchant);
        sent.listen(Event::EQUIP_ENCHANT);
        sent.listen(Event::EQUIP_ENCHANT_SAVE);
        sent.listen(Event::EQUIP_ENCHANT_LOCK);
        sent.listen(Event::EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA);
        sent.listen(Event::EQUIP_ENCHANT_GET_FIGHT);
    }
    // Asks for the tab through the bus and reads the result straight after, without running
    // frames. It returns null when the view is not open or shows another tab, which the callers
    // assert on. It may be called again while the view is up, as the lock price test does for its
    // cases.
    EquipEnchantTab* open() {
        TabRequest r;
        r.tabType = 4;
        t.bus().dispatchEvent(Event::OPEN_EQUIP_VIEW, std::optional<TabRequest>(r));
        auto* view = dynamic_cast<EquipView*>(t.ui().getOpenedUI("EquipView"));
        return view ? dynamic_cast<EquipEnchantTab*>(view->getNowTabShowView()) : nullptr;
    }
    // The 2 is the same first argument the tests give to wear() and pieceId(), so the edit reaches
    // the piece that was put on at this position.
    void detail(int pos, const Edit& edit) { forge.record(2, pos, edit); }
    engine::Widget& w(EquipEnchantTab& tab, const std::string& name) {
        auto found = tab.getUI()->seekByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Looks inside one area because names repeat across the tab: att1 and fightArea sit in both
    // oldAttArea and newAttArea, and noArea is found in an entry as well as in newAttArea.
    engine::Widget& in(EquipEnchantTab& tab, const std::string& area, const std::string& name) {
        auto found = w(tab, area).seekByName(name);
        EXPECT_NE(found, nullptr) << area << "/" << name;
        return *found;
    }
    std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
    Alert& alert() { return t.module<Alert>(); }
    std::string lastToast() {
        // Toasts are shown one per frame.
        t.frames(10);
        const Lines toasts = t.toasts();
        return toasts.empty() ? std::string() : toasts.back();
    }
    // The last request of the kind, or nothing.
    std::string last(const std::string& kind) const {
        const Lines lines = sent.only(kind);
        return lines.empty() ? std::string() : lines.back();
    }
    // The requests other than the two the middle asks for on every draw.
    Lines actions() const {
        Lines out;
        for (const std::string& l : sent.lines) {
            // With a start position of 0, rfind can match only at the beginning, which makes this
            // a prefix test. "EQUIP_ENCHANT_GET_FIGHT 1" is dropped, while "EQUIP_ENCHANT 1" and
            // "EQUIP_ENCHANT_SAVE 1" stay in the order they were sent.
            if (l.rfind("EQUIP_ENCHANT_GET_", 0) != 0) {
                out.push_back(l);
            }
        }
        return out;
    }
};

// GoogleTest builds a new object for each test, so every test gets its own client, recorder and
// empty history. Inheriting from EnchantWorld lets the bodies use its helpers without a prefix.
struct EquipEnchantTabs : ::testing::Test, EnchantWorld {};

// The digit in each name is the number of the entry for that position: entry3 is Weapon2, entry4
// is Clothes and entry9 is Pendant.
const int64_t kId3 = Forge::pieceId(2, Pos::Weapon2), kId4 = Forge::pieceId(2, Pos::Clothes),
              kId9 = Forge::pieceId(2, Pos::Pendant);

TEST_F(EquipEnchantTabs, NothingWornSelectsTheFirstEntryWithItsGetEquipArea) {
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSelectedPos(), Pos::Weapon2);
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Enchant);
    EXPECT_TRUE(w(*tab, "getEquipArea").isVisible());
    EXPECT_FALSE(w(*tab, "operateArea").isVisible());
    EXPECT_TRUE(in(*tab, "entry3", "noArea").isVisible());
    t.tap(w(*tab, "btnGetEquip"));
    ASSERT_FALSE(tips().empty());
    // The newest tip is the last in the log. Its access id is 1200 plus the position, so 1203 for
    // entry3, and std::get would throw if the tip carried another kind of data.
    EXPECT_EQ(std::get<TipsConst::AccessData>(tips().at(tips().size() - 1).data).accessId, 1200 + Pos::Weapon2);
    EXPECT_EQ(tab->getZsLv(), 2);
    EXPECT_EQ(tab->getViewTitle(), "equipEnchant");
}

TEST_F(EquipEnchantTabs, TheFirstRedEntrySelectsItselfAndAnAllMaxPieceOpensInBreak) {
    forge.wear(2, {Pos::Weapon2, Pos::Clothes, Pos::Pendant});
    // Three states side by side: a saved row below its maximum, a waiting result with nothing
    // saved, and a saved row at its maximum. The middle one must win the selection although
    // Weapon2 comes earlier and Pendant is ready for a breakthrough.
    detail(Pos::Weapon2, piece(1, 0, 5, {{103, false}}));
    detail(Pos::Clothes, piece(1, 0, 5, {}, {103}));
    detail(Pos::Pendant, piece(1, 0, 5, {{103, true}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSelectedPos(), Pos::Clothes) << "red (a first result waits) beats the earlier piece";
    EXPECT_TRUE(in(*tab, "entry4", "imgSelect").isVisible());
    EXPECT_NE(w(*tab, "entry4").seekByName(ThingTipIcon::kAreaName), nullptr);
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Enchant);
    EXPECT_TRUE(w(*tab, "saveArea").isVisible()) << "a result waits";
    EXPECT_FALSE(w(*tab, "btnEnchant").isVisible());

    // The maximum is tested again on selection, not just on opening. The tab was in Enchant for
    // Clothes and has to change to Break for Pendant, whose single row is at 100 of 100.
    t.tap(w(*tab, "entry9"));
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Break) << "a selection tests the maximum";
    EXPECT_TRUE(w(*tab, "breakArea").isVisible());
    EXPECT_FALSE(w(*tab, "enchantArea").isVisible());
    EXPECT_EQ(last("EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA"),
              "EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA " + std::to_string(kId9));

    // Weapon is added to what is worn, but nothing is put on at entry 6, so the tap below selects
    // an empty position while the tab is still in Break.
    forge.wear(2, {Pos::Weapon2, Pos::Clothes, Pos::Pendant, Pos::Weapon});
    t.tap(w(*tab, "entry6"));
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Enchant) << "an empty position returns to Enchant";
    EXPECT_TRUE(w(*tab, "getEquipArea").isVisible());
}

TEST_F(EquipEnchantTabs, AFreshOpeningOnAnAllMaxPieceShowsBreak) {
    forge.wear(2, {Pos::Pendant});
    detail(Pos::Pendant, piece(1, 0, 5, {{103, true}, {104, true}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSelectedPos(), Pos::Pendant);
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Break);
    // The piece has star 0. Clothes of the same colour and star get the upgrade-star area in place
    // of the operate area, as GoUpgradeStarTextsAndTheirButtons shows, so this is where jewellery
    // differs.
    EXPECT_TRUE(w(*tab, "operateArea").isVisible()) << "jewellery needs no star";
    EXPECT_EQ(tab->getUI()->seek<engine::Picture>("imgMaterialTitle")->getTexture(), "equipEnchant.MaterialTitle2.png");
}

// The two refusals have different texts. A known record without attributes gives 60081; a record
// with one row at 100 of 100 and another at 60 of 100 gives 60082, since a single row below its
// maximum is enough to refuse.
TEST_F(EquipEnchantTabs, TheBreakButtonsGuards) {
    forge.wear(2, {Pos::Weapon2, Pos::Weapon});
    detail(Pos::Weapon2, piece(1, 0, 5, {}));
    detail(Pos::Weapon, piece(1, 0, 5, {{103, true}, {104, false}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // Neither piece has a waiting result, so the first worn entry is selected. The first toast
    // depends on that.
    ASSERT_EQ(tab->getSelectedPos(), Pos::Weapon2);
    t.tap(w(*tab, "btnTypeBreak"));
    EXPECT_EQ(lastToast(), lang(60081));
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Enchant);
    t.tap(w(*tab, "entry2"));
    t.tap(w(*tab, "btnTypeBreak"));
    EXPECT_EQ(lastToast(), lang(60082));
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Enchant);
    EXPECT_EQ(tab->getSelectedPos(), Pos::Weapon);
}

TEST_F(EquipEnchantTabs, TheBreakButtonBeforeTheDetailWaitsForIt) {
    // The piece is worn but no detail has been fed, which differs from a record with an empty
    // attribute list: here there is nothing to judge yet, so the tap must neither toast nor
    // switch.
    forge.wear(2, {Pos::Pendant});
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    const size_t toasts = t.toasts().size();
    t.tap(w(*tab, "btnTypeBreak"));
    EXPECT_EQ(t.toasts().size(), toasts);
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Enchant);
    // The tap is remembered in a flag. The next detail for the piece has its row at the maximum,
    // so the tab goes to Break and clears the flag, and the player does not have to tap again.
    EXPECT_TRUE(tab->getReadyGoBreak());
    EXPECT_FALSE(w(*tab, "oldAttArea").seekByName("att1")->isVisible()) << "an empty middle";
    detail(Pos::Pendant, piece(1, 0, 5, {{103, true}}));
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Break);
    EXPECT_FALSE(tab->getReadyGoBreak());
}

TEST_F(EquipEnchantTabs, LocksWhileAResultWaitsAreRefused) {
    forge.wear(2, {Pos::Clothes});
    // Row 2 is locked and row 1 is not, with a result waiting for both. The same button therefore
    // asks for a lock on att1 and an unlock on att2, and the two are refused with different texts.
    detail(Pos::Clothes, piece(1, 0, 5, {{103, false}, {104, false}}, {105, 102}, {2}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    sent.clear();
    t.tap(*in(*tab, "oldAttArea", "att1").seekByName("btnLock"));
    EXPECT_EQ(lastToast(), lang(161004));
    t.tap(*in(*tab, "oldAttArea", "att2").seekByName("btnLock"));
    EXPECT_EQ(lastToast(), lang(161006));
    // A refusal has to stop before the request as well as before the window, so both are checked.
    EXPECT_TRUE(actions().empty());
    EXPECT_EQ(t.ui().getOpenedUI("EquipEnchantLockView"), nullptr);
}

TEST_F(EquipEnchantTabs, TheLockWindowPricesByLockCountAndTheUnlockQuestionNamesThePrice) {
    forge.wear(2, {Pos::Clothes});
    struct Case {
        std::vector<int> locks;
        int row;
        int64_t price;
    };
    // The price is one more than the number of rows already locked: no locks cost 1 stone, one
    // lock costs 2 and two locks cost 3. The tapped row is in each case the first one still
    // unlocked.
    for (const Case& c : {Case{{}, 1, 1}, Case{{1}, 2, 2}, Case{{1, 2}, 3, 3}}) {
        SCOPED_TRACE(c.row);
        detail(Pos::Clothes, piece(1, 0, 5, {{103, false}, {104, false}, {105, false}}, {}, c.locks));
        EquipEnchantTab* tab = open();
        ASSERT_NE(tab, nullptr);
        t.tap(*in(*tab, "oldAttArea", "att" + std::to_string(c.row)).seekByName("btnLock"));
        auto* lock = dynamic_cast<EquipEnchantLockView*>(t.ui().getOpenedUI("EquipEnchantLockView"));
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->getPrice(), KeyValueVo(kLockStone, c.price));
        EXPECT_EQ(lock->getRow(), c.row);
        EXPECT_EQ(lock->getId(), kId4);
        // The window is looked up by name, so it is closed before the next case; otherwise the
        // lookup could find the one from the previous price.
        t.ui().close("EquipEnchantLockView");
    }
    // Cancel closes and sends nothing.
    {
        EquipEnchantTab* tab = open();
        // The record from the last case still stands, with rows 1 and 2 locked, so att3 is the
        // free row and its price is 3.
        t.tap(*in(*tab, "oldAttArea", "att3").seekByName("btnLock"));
        auto* lock = dynamic_cast<EquipEnchantLockView*>(t.ui().getOpenedUI("EquipEnchantLockView"));
        ASSERT_NE(lock, nullptr);
        sent.clear();
        t.tap(*lock->getUI()->seekByName("btnCancel"));
        EXPECT_EQ(t.ui().getOpenedUI("EquipEnchantLockView"), nullptr);
        EXPECT_TRUE(actions().empty());
    }
    // Enough of the stone: sure sends the lock and closes; too few opens the item's tip.
    forge.bag({{kLockStone, 2}});
    EquipEnchantTab* tab = open();
    t.tap(*in(*tab, "oldAttArea", "att3").seekByName("btnLock"));
    auto* lock = dynamic_cast<EquipEnchantLockView*>(t.ui().getOpenedUI("EquipEnchantLockView"));
    ASSERT_NE(lock, nullptr);
    EXPECT_NE(lock->getUI()->seek<engine::RichLabel>("labNum")->getText().find("2</font>/3"), std::string::npos)
        << lock->getUI()->seek<engine::RichLabel>("labNum")->getText();
    sent.clear();
    t.tap(*lock->getUI()->seekByName("btnSure"));
    EXPECT_NE(t.ui().getOpenedUI("EquipEnchantLockView"), nullptr) << "too few: the window stays";
    EXPECT_TRUE(actions().empty());
    // The window is still open from the refused attempt, so filling the bag to exactly 3 and
    // tapping sure again is enough. Owning just the price must pass.
    forge.bag({{kLockStone, 3}});
    t.tap(*lock->getUI()->seekByName("btnSure"));
    EXPECT_EQ(t.ui().getOpenedUI("EquipEnchantLockView"), nullptr);
    // The last two numbers are the row and the wanted state: "3 1" locks row 3, and "2 0" further
    // down unlocks row 2.
    EXPECT_EQ(actions(), Lines{"EQUIP_ENCHANT_LOCK " + std::to_string(kId4) + " 3 1"});

    // Unlocking row 2 of two locks names the two-lock price's item.
    sent.clear();
    // No new detail followed the lock request, so the tab still goes by a record with rows 1 and 2
    // locked. Tapping att2 is an unlock, which asks first and sends its request after yes.
    t.tap(*in(*tab, "oldAttArea", "att2").seekByName("btnLock"));
    ASSERT_TRUE(alert().isShown());
    EXPECT_EQ(alert().shown()->content,
              LanguageUtil::getLanguage(60088, std::string(Color::getPropsColorStr(PropsConst::ColorType::GREEN)),
                                        "i" + std::to_string(kLockStone)));
    alert().pressYes();
    EXPECT_EQ(actions(), Lines{"EQUIP_ENCHANT_LOCK " + std::to_string(kId4) + " 2 0"});
}

TEST_F(EquipEnchantTabs, AnEnchantRefreshStaysInEnchantAndAFirstAllMaxSaveGoesToBreak) {
    forge.wear(2, {Pos::Clothes});
    forge.bag({{kEnchantStone, 5}});
    detail(Pos::Clothes, piece(1, 0, 5, {{103, false}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    sent.clear();
    t.tap(w(*tab, "btnEnchant"));
    EXPECT_EQ(actions(), Lines{"EQUIP_ENCHANT " + std::to_string(kId4)});
    // The answer to the enchant brings the saved row to 100 of 100, which would open in Break on a
    // fresh selection. Since the refresh follows the player's own enchant, the view must not jump
    // away from the waiting result.
    detail(Pos::Clothes, piece(1, 0, 5, {{103, true}}, {103}));
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Enchant) << "the player's own enchant keeps the view";

    // A save that was made with everything at its maximum stays too.
    t.tap(w(*tab, "btnSave"));
    EXPECT_EQ(actions().empty() ? std::string() : actions().back(), "EQUIP_ENCHANT_SAVE " + std::to_string(kId4));
    // A success for a piece that is not selected comes first, to prove the effect is tied to the
    // id. The effect child must be missing before the matching event and present after it.
    t.bus().dispatchEvent(Event::EQUIP_ENCHANT_SAVE_SUCCESS, kId9);
    EXPECT_EQ(w(*tab, "newAttArea").getChildByName("eff7404"), nullptr) << "another piece plays nothing";
    t.bus().dispatchEvent(Event::EQUIP_ENCHANT_SAVE_SUCCESS, kId4);
    EXPECT_NE(w(*tab, "newAttArea").getChildByName("eff7404"), nullptr);
    detail(Pos::Clothes, piece(1, 0, 5, {{103, true}}));
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Enchant);

    // A save that brings them to their maximum for the first time lets the refresh switch.
    detail(Pos::Clothes, piece(1, 3, 5, {{103, false}}, {103}));
    t.tap(w(*tab, "btnSave"));
    detail(Pos::Clothes, piece(1, 3, 5, {{103, true}}));
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Break);
}

TEST_F(EquipEnchantTabs, TheCombatPowersOfBothSides) {
    forge.wear(2, {Pos::Clothes});
    detail(Pos::Clothes, piece(1, 0, 5, {{103, false}}, {104}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // Drawing the tab is what asks for the combat powers; no button was tapped.
    EXPECT_EQ(last("EQUIP_ENCHANT_GET_FIGHT"), "EQUIP_ENCHANT_GET_FIGHT " + std::to_string(kId4));
    auto& oldFight = in(*tab, "oldAttArea", "fightArea");
    auto& newFight = in(*tab, "newAttArea", "fightArea");
    // The arguments are the piece, the power of the saved side and the power of the new side. A
    // new power of 0 means there is nothing to show, so that side stays hidden while the saved
    // side shows 500.
    t.bus().dispatchEvent(Event::EQUIP_ENCHANT_GET_FIGHT_BACK, kId4, int64_t(500), int64_t(0));
    EXPECT_TRUE(oldFight.isVisible());
    EXPECT_EQ(oldFight.seek<engine::Label>("labFight")->getText(), "500");
    EXPECT_FALSE(newFight.isVisible()) << "fight_new 0";
    t.bus().dispatchEvent(Event::EQUIP_ENCHANT_GET_FIGHT_BACK, kId4, int64_t(500), int64_t(500));
    EXPECT_TRUE(newFight.isVisible());
    EXPECT_FALSE(newFight.seekByName("imgArrow")->isVisible()) << "equal: no arrow";
    EXPECT_FALSE(newFight.seekByName("labValue")->isVisible());
    // The new side is lower by 80 (420 against 500). The label gives the size of the gap without a
    // sign, so the arrow picture is checked along with it.
    t.bus().dispatchEvent(Event::EQUIP_ENCHANT_GET_FIGHT_BACK, kId4, int64_t(500), int64_t(420));
    EXPECT_EQ(newFight.seek<engine::Picture>("imgArrow")->getTexture(), "common2.Icon_42.png");
    EXPECT_EQ(newFight.seek<engine::Label>("labValue")->getText(), "80");
    t.bus().dispatchEvent(Event::EQUIP_ENCHANT_GET_FIGHT_BACK, kId9, int64_t(1), int64_t(2));
    EXPECT_EQ(oldFight.seek<engine::Label>("labFight")->getText(), "500") << "another piece is ignored";
}

TEST_F(EquipEnchantTabs, TheHighestLevelShowsItsAreaAndStillDrawsThePreview) {
    forge.wear(2, {Pos::Clothes});
    // Level 4 is the highest, so no further breakthrough is possible. The row at its maximum still
    // puts the tab in Break, and the level area takes the place of the operate area.
    detail(Pos::Clothes, piece(4, 0, 5, {{103, true}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Break);
    EXPECT_TRUE(w(*tab, "maxLvArea").isVisible());
    EXPECT_FALSE(w(*tab, "operateArea").isVisible());
    EXPECT_EQ(last("EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA"),
              "EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA " + std::to_string(kId4));
    // Stands for the server's answer to the preview request. Two attributes must fill att1 and
    // att2 and leave att3 hidden, and the raise of 20 on the first gives it an arrow.
    std::vector<EquipEnchantAttVo> preview(2);
    preview[0].parseMsgData({.pos = 1, .type = 103, .val = 120, .min_val = 1, .max_val = 200, .up_val = 20});
    preview[1].parseMsgData({.pos = 2, .type = 104, .val = 50, .min_val = 1, .max_val = 200, .up_val = 0});
    // 900 and 1200 are the powers before and after the breakthrough; the new side has to show the
    // second.
    t.bus().dispatchEvent(Event::EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA_BACK, kId4, preview, int64_t(900),
                          int64_t(1200));
    EXPECT_FALSE(in(*tab, "newAttArea", "noArea").isVisible());
    auto& row1 = in(*tab, "newAttArea", "att1");
    EXPECT_TRUE(row1.isVisible());
    EXPECT_TRUE(in(*tab, "newAttArea", "att2").isVisible());
    EXPECT_FALSE(in(*tab, "newAttArea", "att3").isVisible());
    EXPECT_TRUE(row1.seekByName("arrowArea")->isVisible());
    EXPECT_EQ(row1.seek<engine::ProgressBar>("pbAtt")->getTexture(), "component2.ProgressBar_20.png") << "top colour";
    EXPECT_EQ(in(*tab, "newAttArea", "fightArea").seek<engine::Label>("labFight")->getText(), "1200");
}

TEST_F(EquipEnchantTabs, GoUpgradeStarTextsAndTheirButtons) {
    forge.wear(2, {Pos::Clothes, Pos::Glove});
    // Both pieces have star 0 and are at their maximum, and they differ in colour. The purple one
    // gets a text naming just the star 3, the orange one a text that also takes the colour, and
    // the button label changes with it.
    detail(Pos::Clothes, piece(1, 0, PropsConst::ColorType::PURPLE, {{103, true}}));
    detail(Pos::Glove, piece(1, 0, PropsConst::ColorType::ORANGE, {{103, true}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getSelectedPos(), Pos::Clothes);
    ASSERT_EQ(tab->getViewType(), EnchantViewType::Break);
    EXPECT_TRUE(w(*tab, "goUpgradeStarArea").isVisible());
    EXPECT_FALSE(w(*tab, "operateArea").isVisible());
    EXPECT_EQ(tab->getUI()->seek<engine::RichLabel>("labUpgradeStarDes")->getText(),
              LanguageUtil::getLanguage(60085, std::string("3")));
    EXPECT_EQ(w(*tab, "btnGoUpgradeStar").seek<engine::Label>("btnLab")->getText(), lang(60086));
    t.tap(w(*tab, "btnGoUpgradeStar"));
    // The access id is 4200 plus the position, so 4204 for entry4. Buttons for getting a piece use
    // 1200 as their base instead.
    EXPECT_EQ(std::get<TipsConst::AccessData>(tips().at(tips().size() - 1).data).accessId, 4200 + Pos::Clothes);
    TipsHelper::hideTips(TipsConst::TipsType::Access);

    t.tap(w(*tab, "entry5"));
    EXPECT_EQ(tab->getUI()->seek<engine::RichLabel>("labUpgradeStarDes")->getText(),
              LanguageUtil::getLanguage(60083, std::string(Color::getPropsColorStr(PropsConst::ColorType::ORANGE)),
                                        std::string("3")));
    EXPECT_EQ(w(*tab, "btnGoUpgradeStar").seek<engine::Label>("btnLab")->getText(), lang(60084));
}

// Ticking the box and then going on enchanting ("no") still silences the prompt; a box ticked and
// unticked again does not.
TEST_F(EquipEnchantTabs, ATickedBoxAnsweredNoSilencesTheRarePrompt) {
    forge.wear(2, {Pos::Clothes});
    forge.bag({{kEnchantStone, 5}});
    // Type 112 is a rare attribute and its row is not locked, so enchanting could lose it. That is
    // what brings up the prompt.
    detail(Pos::Clothes, piece(1, 0, 5, {{103, false}, {112, false}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "btnEnchant"));
    ASSERT_TRUE(alert().isShown());
    alert().setChecked(true);
    alert().setChecked(false);
    // The box counts as it stands when the prompt is answered, so ticking and unticking leaves the
    // reminder on. The number 3 selects the reminder of this prompt; the prompt about a new result
    // is checked with 2.
    alert().pressNo();
    EXPECT_FALSE(t.module<EquipEnchantManager>().getIsNoRemind(3)) << "unticked again";

    t.tap(w(*tab, "btnEnchant"));
    ASSERT_TRUE(alert().isShown()) << "still asked";
    alert().setChecked(true);
    // The earlier no already sent an enchant, so the lines are cleared to leave just the request
    // of this answer.
    sent.clear();
    alert().pressNo();
    EXPECT_EQ(actions(), Lines{"EQUIP_ENCHANT " + std::to_string(kId4)}) << "no enchants";
    EXPECT_TRUE(t.module<EquipEnchantManager>().getIsNoRemind(3));
    sent.clear();
    t.tap(w(*tab, "btnEnchant"));
    EXPECT_FALSE(alert().isShown()) << "silenced";
    EXPECT_EQ(actions(), Lines{"EQUIP_ENCHANT " + std::to_string(kId4)});
}

TEST_F(EquipEnchantTabs, ThePromptsAndTheirDoNotRemindBoxes) {
    forge.wear(2, {Pos::Clothes});
    forge.bag({{kEnchantStone, 5}});
    detail(Pos::Clothes, piece(1, 0, 5, {{103, false}, {112, false}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    sent.clear();
    t.tap(w(*tab, "btnEnchant"));
    ASSERT_TRUE(alert().isShown()) << "row 2 holds an unlocked rare attribute";
    EXPECT_EQ(alert().shown()->content, LanguageUtil::getLanguage(161002, AttConst::getAttStr(112)));
    EXPECT_EQ(alert().shown()->yesLabel, lang(60091));
    EXPECT_EQ(alert().shown()->noLabel, lang(60090));
    // No means going on with the enchant, so it sends a request, while yes leads to locking. With
    // the box left unticked the reminder must stay on for the next tap.
    alert().pressNo();
    EXPECT_EQ(actions(), Lines{"EQUIP_ENCHANT " + std::to_string(kId4)}) << "no enchants";
    EXPECT_FALSE(t.module<EquipEnchantManager>().getIsNoRemind(3));
    sent.clear();
    t.tap(w(*tab, "btnEnchant"));
    ASSERT_TRUE(alert().isShown());
    alert().setChecked(true);
    alert().pressYes();
    // Yes opens the lock window for row 2, the rare one, and sends nothing by itself: the lock
    // still has to be confirmed there. The ticked box takes effect with yes just as it does with
    // no.
    auto* lock = dynamic_cast<EquipEnchantLockView*>(t.ui().getOpenedUI("EquipEnchantLockView"));
    ASSERT_NE(lock, nullptr) << "yes locks the rare row";
    EXPECT_EQ(lock->getRow(), 2);
    EXPECT_TRUE(actions().empty());
    EXPECT_TRUE(t.module<EquipEnchantManager>().getIsNoRemind(3));
    t.ui().close("EquipEnchantLockView");
    sent.clear();
    t.tap(w(*tab, "btnEnchant"));
    EXPECT_FALSE(alert().isShown()) << "silenced";
    EXPECT_EQ(actions(), Lines{"EQUIP_ENCHANT " + std::to_string(kId4)});

    // More rare attributes in the new result: save or go on.
    detail(Pos::Clothes, piece(1, 0, 5, {{103, false}, {104, false}}, {111, 112}, {}));
    sent.clear();
    t.tap(w(*tab, "btnGoOnEnchant"));
    ASSERT_TRUE(alert().isShown());
    EXPECT_EQ(alert().shown()->content, LanguageUtil::getLanguage(161003, AttConst::getAttStr(111)));
    alert().pressYes();
    EXPECT_EQ(actions(), Lines{"EQUIP_ENCHANT_SAVE " + std::to_string(kId4)});
    // The box was not ticked, so this prompt's own reminder is still on, although the one numbered
    // 3 was silenced above.
    EXPECT_FALSE(t.module<EquipEnchantManager>().getIsNoRemind(2));

    // Everything locked and at its maximum: nothing left to enchant.
    detail(Pos::Clothes, piece(1, 0, 5, {{103, true}}, {103}, {1}));
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Break) << "all at their maximum";
    t.tap(w(*tab, "btnTypeEnchant"));
    ASSERT_EQ(tab->getViewType(), EnchantViewType::Enchant);
    sent.clear();
    t.tap(w(*tab, "btnGoOnEnchant"));
    EXPECT_EQ(lastToast(), lang(161005));
    EXPECT_TRUE(actions().empty());
}

TEST_F(EquipEnchantTabs, AnEnchantWithoutItsCostOpensTheItemTipAndSendsNothing) {
    forge.wear(2, {Pos::Clothes});
    // The bag is never filled, so the cost reads 0 owned of 1 needed.
    detail(Pos::Clothes, piece(1, 0, 5, {{103, false}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    auto count = w(*tab, "materialItem1").seek<engine::RichLabel>("labNum");
    ASSERT_NE(count, nullptr);
    EXPECT_NE(count->getText().find("0</font>/1"), std::string::npos) << count->getText();
    sent.clear();
    // The log may already hold tips, so the count is compared with its value before the tap
    // instead of with a fixed number.
    const size_t before = tips().size();
    t.tap(w(*tab, "btnEnchant"));
    EXPECT_TRUE(actions().empty());
    EXPECT_GT(tips().size(), before) << "the item's tip with where to get it";
}

TEST_F(EquipEnchantTabs, TheBreakthroughFreezesTheMiddleUntilItsSuccessOrItsTimeLimit) {
    forge.wear(2, {Pos::Pendant, Pos::Ring});
    // Covers the cost at level 1: the stones plus one spare piece of equipment. The spare is named
    // by its id, 5002, in the picker and in the request.
    forge.bag({{kEnchantBreakStone, 15}, {spareTid(2, Pos::Clothes), 1}});
    detail(Pos::Pendant, piece(1, 0, 5, {{103, true}}));
    detail(Pos::Ring, piece(1, 0, 5, {{103, true}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getViewType(), EnchantViewType::Break);
    // Both pieces are ready for a breakthrough, so the test reads which one the tab chose instead
    // of relying on an order. The same id and position are used for the rest of the test.
    const int64_t id = tab->getSelectedPos() == Pos::Pendant ? kId9 : Forge::pieceId(2, Pos::Ring);
    const int pos = *tab->getSelectedPos();
    // The spare piece is chosen in the picker, then the breakthrough goes.
    t.tap(w(*tab, "btnBreak"));
    ASSERT_FALSE(tab->getAddRow().getSlots().empty());
    ASSERT_TRUE(tab->getAddRow().getNowSelectMaterial().has_value());
    // The slot's selection is shared through a pointer, so adding an id to it changes the tab's
    // own list. The event afterwards tells the tab that the list has changed.
    auto selection = tab->getAddRow().getSlots()[0].selection;
    selection->push_back(5002);
    t.bus().dispatchEvent(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
    TipsHelper::hideTips(TipsConst::TipsType::EquipMaterialAdd);
    sent.clear();
    t.tap(w(*tab, "btnBreak"));
    EXPECT_EQ(actions(), Lines{"EQUIP_ENCHANT_BREAK " + std::to_string(id) + " [5002]"});
    EXPECT_FALSE(tab->getIsCanUpdateMid());

    // The success redraws 0.7 s later; the raised maxima send the view back to Enchant.
    detail(pos, piece(2, 0, 5, {{103, false}}));
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Break) << "frozen";
    t.bus().dispatchEvent(Event::EQUIP_ENCHANT_BREAK_SUCCESS, id);
    // The two steps bracket the delay: 0.5 s is still before 0.7 s, and 0.5 + 0.3 = 0.8 s is past
    // it.
    t.advance(0.5);
    EXPECT_FALSE(tab->getIsCanUpdateMid());
    t.advance(0.3);
    EXPECT_TRUE(tab->getIsCanUpdateMid());
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Enchant);

    // A refused breakthrough: the wait ends after its limit.
    detail(pos, piece(2, 4, 5, {{103, true}}));
    t.tap(w(*tab, "btnTypeBreak"));
    ASSERT_EQ(tab->getViewType(), EnchantViewType::Break);
    forge.bag({{kEnchantBreakStone, 25}, {spareTid(2, Pos::Clothes), 2}});
    t.tap(w(*tab, "btnBreak"));
    TipsHelper::hideTips(TipsConst::TipsType::EquipMaterialAdd);
    // assign() replaces the whole selection, so ids left from the first breakthrough cannot end up
    // in this request.
    tab->getAddRow().getSlots()[0].selection->assign({5002, 5003});
    t.bus().dispatchEvent(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
    sent.clear();
    t.tap(w(*tab, "btnBreak"));
    ASSERT_EQ(actions(), Lines{"EQUIP_ENCHANT_BREAK " + std::to_string(id) + " [5002 5003]"});
    ASSERT_FALSE(tab->getIsCanUpdateMid());
    // 4.9 s is still frozen and 4.9 + 0.2 = 5.1 s is not, which puts the limit between the two.
    // Without it a refused request would leave the middle stuck.
    t.advance(4.9);
    EXPECT_FALSE(tab->getIsCanUpdateMid());
    t.advance(0.2);
    EXPECT_TRUE(tab->getIsCanUpdateMid()) << "no success came: the middle is free again";
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Break) << "and drawn again";

    // Selecting another position frees it at once; so does leaving the tab.
    auto breakAgain = [&] {
        t.tap(w(*tab, "btnBreak"));
        TipsHelper::hideTips(TipsConst::TipsType::EquipMaterialAdd);
        tab->getAddRow().getSlots()[0].selection->assign({5002, 5003});
        t.bus().dispatchEvent(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
        t.tap(w(*tab, "btnBreak"));
    };
    breakAgain();
    ASSERT_FALSE(tab->getIsCanUpdateMid());
    const int other = pos == Pos::Pendant ? Pos::Ring : Pos::Pendant;
    t.tap(w(*tab, "entry" + std::to_string(other)));
    EXPECT_TRUE(tab->getIsCanUpdateMid());
    // Going back to the first piece works because its record is unchanged: still at its maximum,
    // so selecting it lands in Break, where breakAgain() can start.
    t.tap(w(*tab, "entry" + std::to_string(pos)));
    breakAgain();
    ASSERT_FALSE(tab->getIsCanUpdateMid());
    tab->clearSelectData();
    EXPECT_TRUE(tab->getIsCanUpdateMid());
}

TEST_F(EquipEnchantTabs, ALevelWithoutARowAndAMaximumOfZero) {
    forge.wear(2, {Pos::Clothes});
    // Written out by hand because piece() fixes the maximum at 100. Level 7 has no row in the
    // config table, and a value of 40 against a maximum of 0 would divide by zero in a plain
    // percentage.
    detail(Pos::Clothes, [](D::SC_EQUIP_DETAIL& m) {
        m.set_enchant_lv(7);
        att(m.mutable_enchant_attr(), 1, 103, 40, 0, 9);
        att(m.mutable_enchant_new_attr(), 1, 103, 40, 0, 9);
    });
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getViewType(), EnchantViewType::Break) << "a maximum of 0 counts as reached";
    EXPECT_FALSE(w(*tab, "operateArea").isVisible()) << "no row: no costs";
    auto& row = in(*tab, "oldAttArea", "att1");
    EXPECT_TRUE(row.isVisible());
    // The bar is expected to be full, in line with treating a maximum of 0 as reached: 100, not 40
    // / 0.
    EXPECT_DOUBLE_EQ(row.seek<engine::ProgressBar>("pbAtt")->getPercent(), 100);
    EXPECT_TRUE(row.seekByName("imgMax")->isVisible());
    t.tap(w(*tab, "btnTypeEnchant"));
    auto& fresh = in(*tab, "newAttArea", "att1");
    EXPECT_TRUE(fresh.isVisible());
    // The new attribute has a raise of 9, which would otherwise show an arrow; being at the
    // maximum takes precedence.
    EXPECT_FALSE(fresh.seekByName("arrowArea")->isVisible()) << "at its maximum: no arrow";
    EXPECT_FALSE(w(*tab, "operateArea").isVisible());
}

TEST_F(EquipEnchantTabs, TheTabKeepsNoRecordAcrossDetails) {
    forge.wear(2, {Pos::Clothes});
    detail(Pos::Clothes, piece(1, 0, 5, {{103, false}, {104, false}}, {105}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // The row count swings between 1 and 3 and the waiting result comes and goes while the tab
    // stays open. Anything the tab kept from an older record would show up as a wrong row or a
    // wrong refusal.
    for (int i = 0; i < 3; ++i) {
        detail(Pos::Clothes, piece(1, 0, 5, {{103, false}}, {}));
        detail(Pos::Clothes, piece(1, 0, 5, {{103, false}, {104, false}, {105, false}}, {102}));
    }
    EXPECT_TRUE(in(*tab, "oldAttArea", "att3").isVisible());
    t.tap(w(*tab, "btnGoOnEnchant"));
    // The last detail has a result waiting, so the lock is refused with 161004. Had the tab still
    // used the detail before it, which has no result, the lock window would open instead.
    t.tap(*in(*tab, "oldAttArea", "att1").seekByName("btnLock"));
    EXPECT_EQ(lastToast(), lang(161004));
}

TEST_F(EquipEnchantTabs, TheAttributeTipListsThePositionsTypes) {
    // No detail is fed, since the list depends on the position and not on the piece's own
    // attributes.
    forge.wear(2, {Pos::Clothes});
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "entry4"));
    t.tap(w(*tab, "btnAttQs"));
    auto* tip = dynamic_cast<EquipEnchantAttTipsView*>(t.ui().getOpenedUI(TipsConst::TipsType::EquipEnchantAtt));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getPos(), Pos::Clothes);
    const std::vector<std::string> lines = tip->getLines();
    ASSERT_EQ(lines.size(), 5u);
    // A rare type has " *" at the end of its line, so the last two characters are compared. The
    // first line is searched as a whole to show that the mark is absent.
    EXPECT_EQ(lines.back().substr(lines.back().size() - 2), " *") << "427 is rare";
    EXPECT_EQ(lines[0].find(" *"), std::string::npos) << "102 is not";
}

// Equipment cells of a breakthrough asking for orange star-5 pieces.
FixtureOptions orangeBreak() {
    // Level 1 asks for one piece for position 4 with colour 5, which is orange, and star 5. A
    // limit_star of 0 lets a star 0 piece show this cost directly, without the upgrade-star area.
    return options({{"config/equip_enchant.tbl",
                     "return { [1] = { limit_star = 0, break_consume = {}, break_add = { { pos = {4}, default_color = "
                     "5, zhuansheng = 2, star = 5, num = 1 } }, enchant_consume = {} }, [2] = { limit_star = 0, "
                     "break_consume = {}, break_add = {}, enchant_consume = {} } }"}});
}

struct EquipEnchantCells : ::testing::Test, EnchantWorld {
    // The changed table is handed over through the constructor because the client is built and
    // loaded there; a test body would come too late to replace it.
    EquipEnchantCells() : EnchantWorld(orangeBreak()) {}
};

TEST_F(EquipEnchantCells, StarMarksTheManyStarsBadgeAndTheName) {
    forge.wear(2, {Pos::Clothes});
    detail(Pos::Clothes, piece(1, 0, 5, {{103, true}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getViewType(), EnchantViewType::Break);
    ASSERT_EQ(tab->getAddRow().shownCount(), 1u);
    auto cell = tab->getAddRow().getSlots()[0].ui;
    // A star of 5 is more than the three small marks can show, so all three are hidden and a badge
    // with the number takes over.
    for (int s = 1; s <= 3; ++s) {
        EXPECT_FALSE(cell->seekByName("imgStar" + std::to_string(s))->isVisible()) << s;
    }
    auto badge = cell->seekByName("moreStarArea");
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->seek<engine::Picture>("imgBg")->getTexture(), "common2.Icon_102.png");
    EXPECT_EQ(badge->seek<engine::Label>("labNum")->getText(), "5");
    EXPECT_EQ(cell->seek<engine::Label>("labName")->getText(),
              "5" + lang(60087) + PropsConst::getEquipChineseNameByColor(PropsConst::ColorType::ORANGE));
    // The badge and the cell both have a label called labNum. The cell's must read 0 chosen of 1
    // needed, and not the badge's 5.
    EXPECT_EQ(cell->seek<engine::Label>("labNum")->getText(), "0/1") << "the count, not the badge's number";
}

// An enchant whose cost is a piece of equipment of one star: its item cell hides the step mark
// that a plain cell of the same template shows.
FixtureOptions equipmentCost() {
    // Both levels get the same row, whose enchant cost is one piece of equipment instead of a
    // stone.
    const std::string row = "{ limit_star = 0, break_consume = {}, break_add = {}, enchant_consume = { { tid = " +
                            std::to_string(kStarredSpare) + ", num = 1 } } }";
    return options({{"config/equip_enchant.tbl", "return { [1] = " + row + ", [2] = " + row + " }"}});
}

struct EquipEnchantCostCells : ::testing::Test, EnchantWorld {
    EquipEnchantCostCells() : EnchantWorld(equipmentCost()) {}
};

TEST_F(EquipEnchantCostCells, TheItemCellsHideTheStepMarkAndTheCount) {
    forge.wear(2, {Pos::Clothes});
    detail(Pos::Clothes, piece(1, 0, 5, {{103, false}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getViewType(), EnchantViewType::Enchant);
    // The pool's cell in use on the first material slot.
    const engine::Widget* slot = w(*tab, "materialItem1").seekByName("itemCon").get();
    const PropsGrid* cell = nullptr;
    // The list covers all cells in use in this client, so the wanted one is found by its parent
    // widget, which must be the container of the first material slot.
    for (const PropsGrid* used : PropsGrid::getList(t.ctx()).inUse) {
        if (used->getUI()->getParent() == slot) {
            cell = used;
        }
    }
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getVo(), nullptr);
    EXPECT_EQ(cell->getVo()->getTid(), kStarredSpare);
    EXPECT_FALSE(cell->getIsShowEquipStep());
    EXPECT_FALSE(cell->getImgStep()->isVisible());
    EXPECT_FALSE(cell->getLblNum()->isVisible());

    // A second cell gets the same data with default settings. Its visible step mark proves that
    // the item has one, so the hidden mark above comes from the tab's setting and not from missing
    // data.
    auto loose = engine::Widget::create("loose");
    PropsGrid& plain = PropsGrid::getItem(t.ctx(), loose);
    plain.setDataByPropsBaseVo(cell->getVo());
    EXPECT_TRUE(plain.getImgStep()->isVisible()) << "the mark the enchant's cell hides";
    EXPECT_EQ(plain.getLblStep()->getText(), "1");
    plain.cache();
}

TEST_F(EquipEnchantTabs, APurpleStarZeroCellShowsNoStars) {
    forge.wear(2, {Pos::Pendant});
    detail(Pos::Pendant, piece(1, 0, 5, {{103, true}}));
    EquipEnchantTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // With the default table the breakthrough asks for a purple piece of star 0. Neither the small
    // marks nor the badge may appear, and the name is the bare colour name without the star number
    // in front that the orange star 5 cell has.
    ASSERT_EQ(tab->getAddRow().shownCount(), 1u);
    auto cell = tab->getAddRow().getSlots()[0].ui;
    for (int s = 1; s <= 3; ++s) {
        EXPECT_FALSE(cell->seekByName("imgStar" + std::to_string(s))->isVisible()) << s;
    }
    EXPECT_FALSE(cell->seekByName("moreStarArea")->isVisible());
    EXPECT_EQ(cell->seek<engine::Label>("labName")->getText(),
              PropsConst::getEquipChineseNameByColor(PropsConst::ColorType::PURPLE));
}

} // namespace
