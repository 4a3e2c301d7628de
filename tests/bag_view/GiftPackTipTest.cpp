/*
 * Opens the bag window over the shipped tables, taps the cell of a pack and compares the slots of
 * the tip with what that pack should show. Bag and tip go through the same client, so the Bag
 * function has to be open and the records loaded before the window is asked for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BagViewSupport.h"
#include "core/ui/UI.h"
#include "engine/ui/GridView.h"
#include "game/bag/BagEvents.h"
#include "game/bag/view/tab/BagMainTab.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/PropsGiftBagTipsView.h"
#include "support/client/ServerWire.h"

using namespace bagview;
namespace T = TipsConst::TipsType;

namespace {

// The shipped packs in the bag window, over the shipped tables.
struct GiftPackTip : ::testing::Test {
    ClientFixture app{Start::NoWindows};
    ServerWire wire{app};

    // The connection is checked here and not in a constructor, because a fatal assertion in
    // SetUp() keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        app.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Bag, true);
        app.advance(1.0);
    }
};

} // namespace

// Each pack's tip, opened from its cell, shows what every opening gives, then what an opening
// may draw (marked), then the choices; a draw that gives nothing shows nothing.
TEST_F(GiftPackTip, APacksTipShowsWhatItGivesWithTheDrawsMarked) {
    loadBag(app, {rec(1, 990, 1), rec(2, 991, 1), rec(3, 2006, 1)});
    app.bus().dispatchEvent(Event::OPEN_BAG_VIEW, std::optional<TabRequest>{});
    app.advance(0.5);
    auto* bag = dynamic_cast<BagMainTab*>(app.ui().getOpenedUI("BagMainTab"));
    ASSERT_NE(bag, nullptr);
    struct Shown {
        int64_t tid;
        int64_t count;
        bool byChance;
    };
    struct Case {
        int64_t pack;
        std::vector<Shown> shown;
    };
    // Slots are compared by position, so the order within a row counts: fixed gifts come before
    // the drawn ones.
    const std::vector<Case> cases{
        {990, {{100001, 5, false}, {10016, 1000, false}, {1011010, 1, true}}},
        {991, {{10006, 100, false}, {1033001, 2, true}, {1033002, 1, true}, {1033003, 1, true}}},
        {2006, {{1000101, 1, false}, {1000102, 1, false}, {1000103, 1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        PropsGrid* cell = cellOf(*bag->getWidget<engine::GridView>("gvBag"), c.pack);
        ASSERT_NE(cell, nullptr);
        app.tap(*cell->getIconArea());
        auto* tip = dynamic_cast<PropsGiftBagTipsView*>(app.ui().getOpenedUI(T::PropsGiftBag));
        ASSERT_NE(tip, nullptr);
        const auto& slots = tip->getCells().getSlots();
        // Checked first, because the loops below index the slots directly.
        ASSERT_EQ(slots.size(), size_t(PropsGiftBagTipsView::kCells));
        EXPECT_EQ(tip->getCells().shownCount(), c.shown.size());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(slots[i]->isShownOnScreen());
            const PropsGrid* shown = PropsGrid::findItem(*slots[i]);
            ASSERT_NE(shown, nullptr);
            ASSERT_NE(shown->getPropsVo(), nullptr);
            EXPECT_EQ(shown->getPropsVo()->getTid(), c.shown[i].tid);
            EXPECT_EQ(shown->getPropsVo()->getCount(), c.shown[i].count);
            EXPECT_EQ(tip->isShownByChance(i), c.shown[i].byChance);
            // The chance labels are numbered from 1, the slots from 0: slot 2 goes with
            // lblChance_3.
            EXPECT_EQ(tip->getWidget("lblChance_" + std::to_string(i + 1))->isShownOnScreen(), c.shown[i].byChance);
        }
        // The packs are shown one after another, so a mark from the pack before must not stay on a
        // slot that this one leaves empty.
        for (size_t i = c.shown.size(); i < slots.size(); ++i) {
            EXPECT_FALSE(tip->isShownByChance(i)) << "an empty slot " << i;
        }
        // The tip is put away and given time to go before the next cell is tapped.
        TipsHelper::hideTips(T::PropsGiftBag);
        app.advance(0.5);
    }
}
