/*
 * Follows one probe view through the manager, from first opening to closing and reopening, by
 * reading the journal its hooks write to. Each test builds its own fixture, so a cached view or
 * journal line cannot carry over to the next.
 */
#include <gtest/gtest.h>

#include "core/global/Game.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/global/GlobalEventSet.h"
#include "game/event/Event.h"
#include "Probes.h"

using Lines = std::vector<std::string>;

TEST(ViewLife, FirstOpenConstructsInOrderThenActivatesAndShows) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    addProbe(t.uiList(), "A");
    View* v = t.ui().open("A", nullptr, 7, "tab");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(journal(t).lines, (Lines{"A.configUI", "A.ctor", "A.active", "A.onShow"}));
    auto* probe = t.ui().getView<ProbeView>("A");
    ASSERT_EQ(probe, v);
    // Arguments are read back by position and exact type: 7 was passed as an int, so reading it as
    // double throws, and so does index 2 when two values were given.
    EXPECT_EQ(probe->lastArgs.get<int>(0), 7);
    EXPECT_EQ(probe->lastArgs.get<std::string>(1), "tab");
    EXPECT_THROW(probe->lastArgs.get<double>(0), ScriptError);
    EXPECT_THROW(probe->lastArgs.get<int>(2), ScriptError);
    EXPECT_TRUE(t.ui().isOpened("A"));
    EXPECT_TRUE(v->isActived());
    EXPECT_EQ(v->getUI()->getParamString("View"), "A");
}

TEST(ViewLife, CloseCachesAndReopenSkipsConstruction) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    addProbe(t.uiList(), "A");
    View* v = t.ui().open("A");
    // Without this the opening's lines would still stand before the two hooks of the close.
    journal(t).clear();
    t.ui().close("A");
    EXPECT_EQ(journal(t).lines, (Lines{"A.onHide", "A.deactive"}));
    EXPECT_FALSE(t.ui().isOpened("A"));
    EXPECT_TRUE(t.ui().isCached("A"));
    EXPECT_EQ(t.ui().getUIObj("A"), v);
    journal(t).clear();
    EXPECT_EQ(t.ui().open("A"), v);
    EXPECT_EQ(journal(t).lines, (Lines{"A.active", "A.onShow"}));
    EXPECT_FALSE(t.ui().isCached("A"));
}

TEST(ViewLife, UnknownNameLogsAndAnswersNothing) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    EXPECT_EQ(t.ui().open("Nope"), nullptr);
    EXPECT_TRUE(t.log().contains("ui is not exists : Nope"));
}
