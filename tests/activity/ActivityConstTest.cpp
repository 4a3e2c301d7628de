/*
 * Exercises the activity constants as plain data and then the function states kept by
 * ActivityManager. The first tests turn sub-states and tab descriptors into language texts and
 * compare them with LanguageUtil, so they check ids, not wording. The last test feeds state lists
 * through the wire fixture and reads them back by function id. An id with no stored state reads as
 * ACTIVITY_STATE_ING, so each clearing check first has to store ACTIVITY_STATE_OVER, or a failed
 * reset would go unnoticed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActivityWire.h"
#include "core/global/CoreEvents.h"
#include "core/utils/LanguageUtil.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/ActivityManager.h"

namespace {

using namespace activitytest;
namespace AC = ActivityConst;

// Reduces descriptors to their type numbers in list order, so a failed comparison shows the order
// of the tabs and not a row of addresses.
std::vector<int64_t> typesOf(const std::vector<const TabDescriptor*>& list) {
    std::vector<int64_t> out;
    for (const TabDescriptor* tab : list) {
        out.push_back(tab->type);
    }
    return out;
}

// The test dereferences subState without a check, so each row must fill it; an empty text means
// that no string is expected.
struct SubStateCase {
    std::optional<int64_t> subState;
    std::optional<int64_t> text;
};

TEST(ActivityConst, SubStateTextsAndNoneForOtherValues) {
    ClientFixture t{Start::No};
    const SubStateCase cases[] = {
        {0, 14033}, {1, 10356}, {2, 10357}, {3, 10358}, {5, std::nullopt}, {-1, std::nullopt}, {99, std::nullopt},
    };
    for (const SubStateCase& c : cases) {
        SCOPED_TRACE(*c.subState);
        const std::optional<std::string> got = AC::getSubStateStr(*c.subState);
        if (c.text) {
            // ASSERT stops here on an empty result, because the next line dereferences it.
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(*got, LanguageUtil::getLanguage(*c.text));
        } else {
            EXPECT_FALSE(got.has_value());
        }
    }
}

TEST(ActivityConst, TypeListsAreNewListsOverTheSharedDescriptors) {
    std::vector<const TabDescriptor*> a = AC::getTypeList();
    const std::vector<const TabDescriptor*> b = AC::getTypeList();
    EXPECT_EQ(typesOf(a), (std::vector<int64_t>{1, 2, 4, 3, 7, 5}));
    // The elements are pointers, so equality here means the same descriptor objects, not merely
    // equal contents.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a[1], &AC::TabType::LimitActivityTab);
    // Changing one list leaves the next one whole.
    a.clear();
    EXPECT_EQ(AC::getTypeList().size(), 6u);
    EXPECT_EQ(typesOf(AC::getFakeTypeList()), (std::vector<int64_t>{6}));
    EXPECT_EQ(AC::getFakeTypeList()[0]->viewName, "FakeBeStrongTab");
}

TEST(ActivityConst, TabLabelsAreTheLanguageTextsOfTheTabs) {
    ClientFixture t{Start::NoWindows};
    const auto& m = t.module<ActivityManager>();
    const std::pair<const TabDescriptor*, int64_t> cases[] = {
        {&AC::TabType::DailyDo, 202085},         {&AC::TabType::LimitActivityTab, 202086},
        {&AC::TabType::CalendarTab, 202087},     {&AC::TabType::TavrinTab, 202088},
        {&AC::TabType::BeStrongTab, 202089},     {&AC::TabType::FakeBeStrongTab, 202089},
        {&AC::TabType::FindResourcesTab, 50049},
    };
    for (const auto& [tab, text] : cases) {
        SCOPED_TRACE(tab->type);
        EXPECT_EQ(m.getTabLabel(*tab), LanguageUtil::getLanguage(text));
    }
    // Type 8 is in neither the normal list nor the fake one.
    EXPECT_EQ(m.getTabLabel(TabDescriptor{8}), "");
}

using FunctionStates = ActivityWire;

TEST_F(FunctionStates, ALaterListMergesAndAResetOrRestartClearsEverything) {
    auto& m = t.module<ActivityManager>();
    EXPECT_EQ(m.getActivityStateByFunctionId(3001), AC::ACTIVITY_STATE_ING);
    functionStates({{3001, AC::ACTIVITY_STATE_OVER}, {3002, AC::ACTIVITY_STATE_OVER}});
    // This second list names only 3001, so 3002 must keep the OVER state from the first list.
    functionStates({{3001, AC::ACTIVITY_STATE_ING}});
    EXPECT_EQ(m.getActivityStateByFunctionId(3001), AC::ACTIVITY_STATE_ING);
    EXPECT_EQ(m.getActivityStateByFunctionId(3002), AC::ACTIVITY_STATE_OVER);
    EXPECT_EQ(m.getActivityStateByFunctionId(4000), AC::ACTIVITY_STATE_ING);

    m.resetData();
    EXPECT_EQ(m.getActivityStateByFunctionId(3002), AC::ACTIVITY_STATE_ING);

    // The state is stored again before each event, since the previous clearing left nothing that
    // the next one could remove.
    functionStates({{3002, AC::ACTIVITY_STATE_OVER}});
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_EQ(m.getActivityStateByFunctionId(3002), AC::ACTIVITY_STATE_ING);
    functionStates({{3002, AC::ACTIVITY_STATE_OVER}});
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_EQ(m.getActivityStateByFunctionId(3002), AC::ACTIVITY_STATE_ING);
}

} // namespace
