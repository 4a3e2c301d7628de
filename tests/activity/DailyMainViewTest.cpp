/*
 * Opens the daily window and reads its tab strip: the tab order, and the red points on the
 * buttons, which follow the flags held by DailyManager whether they were set before the window
 * opened or change while it is open.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/view/DailyMainView.h"
#include "support/client/ClientFixture.h"

namespace {

bool badge(const std::shared_ptr<engine::Button>& b) { return b->getChildByName("thingTipIconArea") != nullptr; }

TEST(DailyMainView, TabsInTheHubsOrderWithTheRedPointsTheDailyModelKeeps) {
    ClientFixture t{Start::NoWindows};
    auto& daily = t.module<DailyManager>();
    daily.setRedPointByKey(4, true);
    // Counted before the window opens, so the last check shows that closing gives back the
    // listeners that opening added.
    const size_t ears = daily.listenerCount(DailyManager::LocalEvent::UPDATE_REDPOINT);
    auto* view = t.ui().open<DailyMainView>();
    ASSERT_NE(view, nullptr);
    std::vector<int64_t> types;
    for (const TabEntry& e : view->getTabBtnList()) {
        types.push_back(e.type);
    }
    // Button index and tab type differ: type 4 sits at index 2, so key 4 is checked on buttons[2].
    EXPECT_EQ(types, (std::vector<int64_t>{1, 2, 4, 3, 7, 5}));
    const auto& buttons = view->getTabButtons();
    ASSERT_EQ(buttons.size(), 6u);
    EXPECT_TRUE(badge(buttons[2])) << "the random encounters' flag, set before the window opened";
    EXPECT_FALSE(badge(buttons[1]));
    daily.setRedPointByKey(2, true);
    EXPECT_TRUE(badge(buttons[1]));
    daily.setRedPointByKey(4, false);
    EXPECT_FALSE(badge(buttons[2]));
    t.ui().close("DailyMainView");
    EXPECT_EQ(daily.listenerCount(DailyManager::LocalEvent::UPDATE_REDPOINT), ears)
        << "the closed window hears no more";
}

} // namespace
