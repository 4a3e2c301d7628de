/*
 * Runs the weapon and wing soul windows inside the client fixture: server messages and bag
 * contents go in, and labels, badges, tips and outgoing requests are read back. The windows are
 * opened by bus events, so the path from the event to the view is covered too. State has to be
 * received before a window is opened, unless the test is about a redraw. What a window sends is
 * read from the recorded wire, which keeps growing through a test. Nothing answers a request by
 * itself, so counts on the buttons change only when a test sends the server's message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "figure/FigureWindowSupport.h"
#include "figure/WingTestSupport.h"
#include "game/att/AttConst.h"
#include "game/event/Event.h"
#include "game/figure/FigureEvents.h"
#include "game/figure/view/WeaponSoulView.h"
#include "game/figure/view/WingSoulView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using namespace weapontest;
using namespace figurewindows;
namespace W = GrowWingProtocol;
using RE = GrowRightWeaponManager::LocalEvent;

// The low soul items of both lines carry a where-to-get hint; the right hand's low soul adds a
// percentage attribute (223) besides its own.
FixtureOptions soulOptions() {
    // Starts from the wing's options because one fixture has to serve both windows; the weapon's
    // own soul table is added at the end.
    FixtureOptions o = wingtest::wingOptions();
    for (int64_t tid : {kSoulLow, kWingSoul1}) {
        const std::string row = "[" + std::to_string(tid) + "]";
        for (auto& [name, body] : o.files) {
            if (name != "config/item_data.tbl") {
                continue;
            }
            // The search for the empty list starts at the item's own row, so rows before it stay
            // as they are. It doesn't stop at the end of that row: the item must have an empty
            // access list itself, or the next row that has one would be changed instead.
            const size_t at = body.find(row);
            // A missing row passes npos on, so one check below covers both a missing row and a
            // missing list.
            const size_t access = at == std::string::npos ? at : body.find("access = {}", at);
            EXPECT_NE(access, std::string::npos) << row;
            if (access != std::string::npos) {
                // 11 is the length of "access = {}". The replacement gives the item access id
                // 3001, which the empty-bag test expects in the access tip.
                body.replace(access, 11, "access = { 3001 }");
            }
        }
    }
    // Attribute 103 with 25 gives way to 223 with 150 per use. Two uses then sum to 300 and one
    // more soul in the bag previews 150, which is the "+1.5%" checked in the weapon window test.
    o.files.emplace_back("config/grow_right_hand_soul.tbl",
                         patchedTable("grow_right_hand_soul",
                                      "attr = { { type = 102, val = 1000 }, { type = 103, val = 25 } }",
                                      "attr = { { type = 102, val = 1000 }, { type = 223, val = 150 } }"));
    return o;
}

// Fixture for both windows. The patched tables go in through the constructor, so they are there
// before a test body runs. The helpers come in pairs, one for the weapon and one for the wing,
// because the two lines use different messages, events and request types.
struct SoulWindows : ::testing::Test, WeaponFixture {
    SoulWindows() : WeaponFixture(soulOptions()) {}

    WingManager& wing() { return t.module<WingManager>(); }
    // The right hand's full state: weapon 101 owned, the souls as given.
    void rightState(const std::vector<pt::pt_grow_soul>& souls) {
        P::SC_GROW_RIGHT_WEAPON full;
        *full.add_skin_list() = skin(101, 1, 1);
        for (const auto& s : souls) {
            *full.add_soul_list() = s;
        }
        // A fixed value that the weapon window must show as its fight until a soul update brings
        // another one.
        full.set_soul_fight(123);
        receive(full);
    }
    void wingSouls(const std::vector<pt::pt_grow_soul>& souls, int64_t fight = 0) {
        W::SC_GROW_SOUL_UPDATE msg;
        // Grow type 1 is the wing line; the same number is checked on the requests going out in
        // wingUses().
        msg.set_grow_type(1);
        for (const auto& s : souls) {
            *msg.add_grow_soul() = s;
        }
        msg.set_soul_fight(fight);
        receive(msg);
    }
    // Opens the window by its event and then looks it up by name. The result can be null if the
    // event opened nothing, so tests assert on it before the first use.
    WeaponSoulView* weaponSoul() {
        t.bus().dispatchEvent(Event::OPEN_WEAPON_SOUL_VIEW);
        return t.ui().getView<WeaponSoulView>(WeaponSoulView::kModuleName);
    }
    WingSoulView* wingSoul() {
        t.bus().dispatchEvent(Event::OPEN_WING_SOUL_VIEW);
        return t.ui().getView<WingSoulView>(WingSoulView::kModuleName);
    }
    // Lists the soul ids of the requests sent so far, in order. The list is never reset, so a
    // second check in the same test has to include the earlier ids: {3} after a further tap means
    // that the tap sent nothing.
    std::vector<int64_t> rightUses() {
        std::vector<int64_t> out;
        for (const auto& m : wire->sentOf<P::CS_GROW_RIGHT_WEAPON_USE_SOUL>()) {
            out.push_back(m.soul_id());
        }
        return out;
    }
    std::vector<int64_t> wingUses() {
        std::vector<int64_t> out;
        for (const auto& m : wire->sentOf<W::CS_GROW_SOUL_UP>()) {
            // The up request is shared by the grow types, so a right soul id with the wrong type
            // would still be an error.
            EXPECT_EQ(m.grow_type(), 1);
            out.push_back(m.soul_id());
        }
        return out;
    }
};

using Ids = std::vector<int64_t>;

// The bag is left empty, so a tap on the first button must open the item's tip together with its
// access tip and send no request. Both windows go through the same steps as SoulWindowBase.
TEST_F(SoulWindows, AKindWithNoneInTheBagSendsNothingAndShowsWhereToGetIt) {
    rightState({soul(1, 0)});
    unlockSoul(true);
    struct Case {
        const char* name;
        std::function<SoulWindowBase*()> open;
        int64_t item;
    };
    for (const Case& c : {Case{"weapon", [this] { return static_cast<SoulWindowBase*>(weaponSoul()); }, kSoulLow},
                          Case{"wing", [this] { return static_cast<SoulWindowBase*>(wingSoul()); }, kWingSoul1}}) {
        SCOPED_TRACE(c.name);
        SoulWindowBase* v = c.open();
        ASSERT_NE(v, nullptr);
        t.tap(*v->getKindButton(1));
        // Tips are looked up by type, not through the window, so this finds whichever tip of that
        // type is open at the moment.
        const TipsHelper::TipsRequest* tip = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::NormalProps);
        ASSERT_NE(tip, nullptr);
        const auto* data = std::get_if<TipsConst::NormalPropsData>(&tip->data);
        ASSERT_NE(data, nullptr);
        ASSERT_NE(data->item, nullptr);
        EXPECT_EQ(data->item->getTid(), c.item);
        EXPECT_EQ(data->tipsSource, TipsConst::PropsTipsSource::JustLook);
        // No anchor means that the tip isn't tied to the tapped button.
        EXPECT_EQ(tip->anchor, nullptr);
        const TipsHelper::TipsRequest* access = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::Access);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(std::get<TipsConst::AccessData>(access->data).accessId, 3001);
        // Both tips are closed before the next case. Left open, the weapon's tips could satisfy
        // the lookups meant for the wing.
        TipsHelper::hideTips(TipsConst::TipsType::NormalProps);
        TipsHelper::hideTips(TipsConst::TipsType::Access);
    }
    EXPECT_EQ(rightUses(), Ids{});
    EXPECT_EQ(wingUses(), Ids{});
}

// Buttons go by kind: the bag holds the weapon's kind 3 and the wing's kind 2, and only those two
// taps may send. Each line has its own sound.
TEST_F(SoulWindows, AKindInTheBagIsUsedWithItsEffectAndSound) {
    rightState({soul(1, 0), soul(2, 0), soul(3, 0)});
    bag({{kSoulHigh, 2}, {kWingSoul2, 1}});
    WeaponSoulView* weapon = weaponSoul();
    ASSERT_NE(weapon, nullptr);
    t.tap(*weapon->getKindButton(3));
    EXPECT_EQ(rightUses(), Ids{3});
    EXPECT_TRUE(played(t, "ui_cl_tansuo"));
    t.tap(*weapon->getKindButton(2));
    EXPECT_EQ(rightUses(), Ids{3}) << "none of kind 2 in the bag";
    t.ui().close(WeaponSoulView::kModuleName);
    // The tap on the missing kind 2 has opened tips, which are cleared before the wing window is
    // tried.
    TipsHelper::hideTips(TipsConst::TipsType::NormalProps);
    TipsHelper::hideTips(TipsConst::TipsType::Access);

    WingSoulView* wingView = wingSoul();
    ASSERT_NE(wingView, nullptr);
    t.tap(*wingView->getKindButton(2));
    EXPECT_EQ(wingUses(), Ids{2});
    EXPECT_TRUE(played(t, "ui_sh_zhongji"));
}

// Counts above two digits are cut: 150 in the bag reads "99+", while 7 reads "7". A kind with none
// in the bag has no badge at all, which badgeText() gives as nullopt.
TEST_F(SoulWindows, BadgesCarryTheBagCountAndTheWeaponsOnlyWhileItsSoulsAreOpen) {
    rightState({soul(1, 0), soul(2, 0), soul(3, 0)});
    bag({{kSoulLow, 150}, {kSoulHigh, 7}, {kWingSoul1, 150}, {kWingSoul3, 7}});
    // The weapon souls' function is closed: no badge, but the buttons still send.
    unlockSoul(false);
    WeaponSoulView* weapon = weaponSoul();
    ASSERT_NE(weapon, nullptr);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(badgeText(*weapon->getKindButton(i)), std::nullopt) << i;
    }
    t.tap(*weapon->getKindButton(1));
    EXPECT_EQ(rightUses(), Ids{1});
    t.ui().close(WeaponSoulView::kModuleName);

    unlockSoul(true);
    // The window was closed above, so the pointer is fetched again and not reused.
    weapon = weaponSoul();
    EXPECT_EQ(badgeText(*weapon->getKindButton(1)), std::optional<std::string>("99+"));
    EXPECT_EQ(badgeText(*weapon->getKindButton(2)), std::nullopt);
    EXPECT_EQ(badgeText(*weapon->getKindButton(3)), std::optional<std::string>("7"));
    t.ui().close(WeaponSoulView::kModuleName);

    // The wing's badges need no function.
    WingSoulView* wingView = wingSoul();
    ASSERT_NE(wingView, nullptr);
    EXPECT_EQ(badgeText(*wingView->getKindButton(1)), std::optional<std::string>("99+"));
    EXPECT_EQ(badgeText(*wingView->getKindButton(2)), std::nullopt);
    EXPECT_EQ(badgeText(*wingView->getKindButton(3)), std::optional<std::string>("7"));
}

// A row has two parts: the sum of the uses so far as a plain number, and what the souls now in the
// bag would add, in the attribute's display form.
TEST_F(SoulWindows, TheWeaponWindowShowsPlainValuesWithDisplayFormAdditions) {
    unlockSoul(true);
    rightState({soul(1, 2), soul(3, 1)});
    bagAdd({{kSoulLow, 1}});
    WeaponSoulView* v = weaponSoul();
    ASSERT_NE(v, nullptr);
    // Souls used: kind 1 twice (102 1000, 223 150), kind 3 once (102 10000, 103 200; special 300 500).
    const auto rows = v->getShownAttRows();
    ASSERT_EQ(rows.size(), 3u);
    struct Row {
        int64_t type;
        std::string value;
        std::optional<std::string> add;
    };
    // 102 is 2 x 1000 + 1 x 10000 = 12000, and the low soul in the bag would add 1000. 103 comes
    // from kind 3 alone, which isn't in the bag, so it has no addition. 223 is 2 x 150 = 300 with
    // 150 to come.
    const Row want[] = {{102, "12000", "+" + AttConst::autoConvertAttValueStr(102, 1000)},
                        {103, "200", std::nullopt},
                        {223, "300", "+" + AttConst::autoConvertAttValueStr(223, 150)}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(want[i].type);
        EXPECT_EQ(text(*rows[i], "labName"), AttConst::getAttStr(want[i].type));
        EXPECT_EQ(text(*rows[i], "labValue"), want[i].value);
        auto add = rows[i]->seekByName("conAdd");
        EXPECT_EQ(add->isVisible(), want[i].add.has_value());
        if (want[i].add) {
            EXPECT_EQ(text(*add, "labAdd"), *want[i].add);
        }
    }
    EXPECT_EQ(text(*rows[2], "labAdd"), "+1.5%");
    // The special attribute is listed apart from the three rows above. It comes from kind 3 only,
    // so without that kind in the bag its addition stays hidden.
    const auto spe = v->getShownSpeRows();
    ASSERT_EQ(spe.size(), 1u);
    EXPECT_EQ(text(*spe[0], "labName"), AttConst::getAttStr(300) + ":" + AttConst::autoConvertAttValueStr(300, 500));
    EXPECT_FALSE(spe[0]->seekByName("conAdd")->isVisible());
    EXPECT_EQ(text(*v->getKindButton(1), "labNum"), LanguageUtil::getLanguage(2511, 2));
    EXPECT_EQ(text(*v->getUI(), "labFight"), "123");
    EXPECT_EQ(v->getKindButton(1)->seek<engine::Picture>("imgIcon")->getTexture(),
              "image/props/" + std::to_string(kSoulLow) + ".png");

    // A use reported by the server redraws counts and sums.
    P::SC_GROW_RIGHT_WEAPON_SOUL_UPDATE up;
    *up.mutable_soul() = soul(1, 3);
    up.set_fight(456);
    // Kind 1 goes from two uses to three while the window is open: 3 x 1000 + 10000 = 13000. The
    // rows are fetched again afterwards, since the redraw may have changed them.
    receive(up);
    EXPECT_EQ(text(*v->getKindButton(1), "labNum"), LanguageUtil::getLanguage(2511, 3));
    EXPECT_EQ(text(*v->getShownAttRows()[0], "labValue"), "13000");
    EXPECT_EQ(text(*v->getUI(), "labFight"), "456");
}

// The wing window keeps one line for the special attribute, hidden until a soul that gives one has
// been used. Only kind 3 does so here.
TEST_F(SoulWindows, TheWingsSpecialLineShowsOnlyWithASpecialAttribute) {
    wingSouls({soul(1, 2), soul(2, 0), soul(3, 0)});
    WingSoulView* v = wingSoul();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->getWidget("rareAttLab")->isVisible());
    EXPECT_FALSE(v->getWidget("conRareAdd")->isVisible());
    // Kind 3, not used yet, lists its attribute at 0 but gives no special attribute.
    ASSERT_EQ(v->getShownAttRows().size(), 3u);
    // Two uses of kind 1 make 20. Unlike the weapon window, the wing's sum is shown in display
    // form.
    EXPECT_EQ(text(*v->getShownAttRows()[0], "labValue"), AttConst::autoConvertAttValueStr(102, 20));

    // The line's red-point pass (advanced, souls open) recomputes the bag preview on a bag change.
    W::SC_GROW_LV_UP lv;
    lv.set_grow_type(1);
    lv.set_lv(1);
    receive(lv);
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::WingSoul, true);
    // Two of kind 3 in the bag would add 2 x 5 = 10. That is the addition expected further down,
    // next to the 5 from the one use reported by then.
    bagAdd({{kWingSoul3, 2}});
    EXPECT_EQ(badgeText(*v->getKindButton(3)), std::optional<std::string>("2"));
    wingSouls({soul(1, 2), soul(2, 0), soul(3, 1)});
    EXPECT_TRUE(v->getWidget("rareAttLab")->isVisible());
    EXPECT_EQ(text(*v->getUI(), "rareAttLab"),
              AttConst::getAttStr(300) + ":" + AttConst::autoConvertAttValueStr(300, 5));
    ASSERT_TRUE(v->getWidget("conRareAdd")->isVisible());
    EXPECT_EQ(text(*v->getWidget("conRareAdd"), "labAdd"), "+" + AttConst::autoConvertAttValueStr(300, 10));
    EXPECT_EQ(v->getKindButton(3)->seek<engine::Picture>("imgIcon")->getTexture(),
              "image/props/" + std::to_string(kWingSoul3) + ".png");
}

// The weapon window reports its closing on the right hand's manager, the wing window on the global
// bus. The counters are created before either window opens and run to the end, so a report sent to
// the wrong place would show up.
TEST_F(SoulWindows, EachWindowReportsItsClosingAsItsOwn) {
    rightState({soul(1, 0)});
    unlockSoul(true);
    wingtest::EventCounter weaponClosed(right(), RE::CLOSE_SOUL_VIEW);
    wingtest::EventCounter wingClosed(t.bus(), Event::CLOSE_WING_SOUL_VIEW);

    WeaponSoulView* weapon = weaponSoul();
    ASSERT_NE(weapon, nullptr);
    t.tap(*weapon->getWidget("btnClose"));
    EXPECT_FALSE(t.ui().isOpened(WeaponSoulView::kModuleName));
    EXPECT_EQ(weaponClosed.countOf(RE::CLOSE_SOUL_VIEW), 1u);

    // The wing window: its close button tells the wing page first; other closings do not.
    WingSoulView* wingView = wingSoul();
    ASSERT_NE(wingView, nullptr);
    // Closes the window from outside, without its button, so no closing event may follow.
    t.ui().close(WingSoulView::kModuleName);
    EXPECT_EQ(wingClosed.countOf(Event::CLOSE_WING_SOUL_VIEW), 0u);
    wingView = wingSoul();
    // The wing page hears of it while the window is still open.
    struct Ear : Lifetime {
        ClientFixture* t = nullptr;
        std::vector<bool> openAtEvent;
        // Notes whether the window was still open when the event came. A list of exactly {true}
        // proves both that there was one event and that it came before the closing.
        void on() { openAtEvent.push_back(t->ui().isOpened(WingSoulView::kModuleName)); }
    } ear;
    ear.t = &t;
    t.bus().addEventListener<&Ear::on>(Event::CLOSE_WING_SOUL_VIEW, &ear);
    t.tap(*wingView->getWidget("btnClose"));
    // The ear is local to this test while the bus belongs to the fixture, so it is taken off the
    // bus before it goes out of scope.
    t.bus().removeEventListener<&Ear::on>(Event::CLOSE_WING_SOUL_VIEW, &ear);
    EXPECT_FALSE(t.ui().isOpened(WingSoulView::kModuleName));
    EXPECT_EQ(wingClosed.countOf(Event::CLOSE_WING_SOUL_VIEW), 1u);
    EXPECT_EQ(ear.openAtEvent, std::vector<bool>{true});
    EXPECT_EQ(weaponClosed.countOf(RE::CLOSE_SOUL_VIEW), 1u);
}

// The souls arrive as 3, 1, 2. If buttons went by list position, button 1 would show 9 uses and
// send id 3; it must show 4 and send 1.
TEST_F(SoulWindows, AWingButtonStandsForItsSoulIdWhateverTheServersOrder) {
    wingSouls({soul(3, 9), soul(1, 4), soul(2, 6)});
    bag({{kWingSoul1, 5}});
    WingSoulView* v = wingSoul();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v->getKindButton(1), "labNum"), LanguageUtil::getLanguage(2511, 4));
    EXPECT_EQ(text(*v->getKindButton(3), "labNum"), LanguageUtil::getLanguage(2511, 9));
    EXPECT_EQ(badgeText(*v->getKindButton(1)), std::optional<std::string>("5"));
    EXPECT_EQ(badgeText(*v->getKindButton(3)), std::nullopt);
    t.tap(*v->getKindButton(1));
    EXPECT_EQ(wingUses(), Ids{1});
}

// Only kind 2 is reported for either line. The other buttons must then show 0 uses instead of
// failing on the missing record, and must still send their own id when the bag has the item.
TEST_F(SoulWindows, AKindTheServerHasNotReportedCountsNoUseAndStillWorks) {
    unlockSoul(true);
    rightState({soul(2, 5)});
    wingSouls({soul(2, 5)});
    bag({{kSoulLow, 1}, {kWingSoul3, 1}});
    WeaponSoulView* weapon = weaponSoul();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(text(*weapon->getKindButton(1), "labNum"), LanguageUtil::getLanguage(2511, 0));
    EXPECT_EQ(text(*weapon->getKindButton(2), "labNum"), LanguageUtil::getLanguage(2511, 5));
    t.tap(*weapon->getKindButton(1));
    EXPECT_EQ(rightUses(), Ids{1});
    t.ui().close(WeaponSoulView::kModuleName);

    WingSoulView* wingView = wingSoul();
    ASSERT_NE(wingView, nullptr);
    EXPECT_EQ(text(*wingView->getKindButton(3), "labNum"), LanguageUtil::getLanguage(2511, 0));
    t.tap(*wingView->getKindButton(3));
    EXPECT_EQ(wingUses(), Ids{3});
}

} // namespace
