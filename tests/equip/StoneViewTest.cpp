/*
 * Opens the stone window through a function link and through a bus event, expecting the gem tab
 * both times, then taps its close button and compares live object counts. Both tests rely on the
 * two functions unlocked in the fixture's constructor.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ForgeTestSupport.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/stone/StoneConst.h"
#include "game/stone/view/StoneView.h"

namespace {

using namespace forgetest;
namespace F = ModuleOpenConst::FunctionId;

struct StoneWindow : ::testing::Test {
    ClientFixture t{options(), Start::Loaded};
    // Forge keeps a reference to the client, so it has to be declared after it.
    Forge forge{t};

    StoneWindow() {
        forge.open(F::Stone);
        forge.open(F::EquipGemInlay);
    }
    StoneView* view() { return dynamic_cast<StoneView*>(t.ui().getOpenedUI("StoneView")); }
};

TEST_F(StoneWindow, TheGemLinkAndABareRequestOpenTheGemTab) {
    struct Case {
        const char* what;
        void (*open)(ClientFixture&);
    };
    const Case cases[] = {
        {"the gem link", [](ClientFixture& a) { a.module<OpenLinkUtil>().open(F::EquipGemInlay); }},
        {"a request naming no tab",
         [](ClientFixture& a) { a.bus().dispatchEvent(Event::OPEN_STONE_VIEW, std::optional<TabRequest>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open(t);
        StoneView* w = view();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getNowTabType(), StoneConst::TabType::Gem.type);
        ASSERT_NE(w->getNowTabShowView(), nullptr);
        EXPECT_EQ(w->getNowTabShowView()->getName(), "EquipGemInlayTab");
        EXPECT_NE(w->getUI()->seek<engine::Button>("btnClose")->seekByName("imgClose"), nullptr);
        // Closing here makes the next case open the window itself instead of finding the one left
        // by this case.
        t.ui().close("StoneView");
    }
}

TEST_F(StoneWindow, TheCloseButtonClosesItAndLeavesNothingBehind) {
    t.advance(1.0);
    t.module<OpenLinkUtil>().open(F::EquipGemInlay);
    // One round of opening and closing comes before the count, so whatever stays loaded after a
    // first use is already in the baseline and only a leak per opening shows.
    t.ui().close("StoneView");
    t.advance(0.5);
    const LiveCounts before = t.liveCounts();
    t.module<OpenLinkUtil>().open(F::EquipGemInlay);
    ASSERT_NE(view(), nullptr);
    t.tap(*view()->getUI()->seekByName("btnClose"));
    t.advance(0.5);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(t.liveCounts(), before);
}

} // namespace
