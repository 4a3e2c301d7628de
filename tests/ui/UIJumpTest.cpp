/*
 * Checks the jump-back list of full-screen and half-screen views. Opening one closes the one shown
 * and appends it to the list; closing the shown one reopens the newest entry and removes it. The
 * list holds three at most.
 */
#include <gtest/gtest.h>

#include "Probes.h"

using Names = std::vector<std::string>;

namespace {

struct UIJump : ::testing::Test {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    void SetUp() override {
        for (const char* n : {"A", "B", "C", "D", "E"}) {
            addProbe(t.uiList(), n, UIDefine::FULLSCREEN, UIDefine::UI_ORDER_FRAME);
        }
        addProbe(t.uiList(), "Half", UIDefine::HALF_FULLSCREEN);
    }
    // Names in list order, oldest first, so the view to come back next is the last.
    Names jump() {
        Names out;
        for (View* v : t.ui().jumpCacheList()) {
            out.push_back(v->getName());
        }
        return out;
    }
};

} // namespace

TEST_F(UIJump, AReplacedViewComesBackWithItsDrawOrder) {
    View* a = t.ui().open("A");
    EXPECT_EQ(a->getOrder(), 2001);
    journal(t).clear();
    t.ui().open("B");
    EXPECT_FALSE(t.ui().isOpened("A"));
    EXPECT_TRUE(t.ui().isCached("A"));
    EXPECT_EQ(jump(), (Names{"A"}));
    EXPECT_EQ(t.ui().getUIObj("B")->getOrder(), 2001) << "A is no longer shown when B takes its order";
    t.ui().close("B");
    EXPECT_TRUE(t.ui().isOpened("A"));
    EXPECT_EQ(t.ui().getUIObj("A"), a);
    EXPECT_EQ(a->getOrder(), 2001);
    EXPECT_FALSE(t.uiList().find("A")->isCacheOpen);
    EXPECT_TRUE(jump().empty());
}

TEST_F(UIJump, OpeningAViewOfTheListDropsItAndWhatCameAfter) {
    t.ui().open("A");
    t.ui().open("B");
    t.ui().open("C");
    EXPECT_EQ(jump(), (Names{"A", "B"}));
    // A is the first entry, so B behind it is dropped too, and closing A finds nothing to reopen.
    t.ui().open("A");
    EXPECT_TRUE(jump().empty());
    t.ui().close("A");
    EXPECT_FALSE(t.ui().isOpened("B"));
    EXPECT_FALSE(t.ui().isOpened("C"));
}

TEST_F(UIJump, TheListKeepsTheNewestThree) {
    for (const char* n : {"A", "B", "C", "D", "E"}) {
        t.ui().open(n);
    }
    // Four views were replaced, A to D; with room for three the oldest, A, falls out.
    EXPECT_EQ(jump(), (Names{"B", "C", "D"}));
    t.ui().close("E");
    EXPECT_TRUE(t.ui().isOpened("D"));
    EXPECT_EQ(jump(), (Names{"B", "C"}));
}

TEST_F(UIJump, HalfScreenViewsReplaceAndAreReplacedLikeFullScreenOnes) {
    t.ui().open("A");
    t.ui().open("Half");
    EXPECT_EQ(jump(), (Names{"A"}));
    t.ui().open("B");
    EXPECT_EQ(jump(), (Names{"A", "Half"}));
    // Without this, closing B would bring back Half, the newest entry.
    t.ui().clearJumpCache();
    t.ui().close("B");
    EXPECT_FALSE(t.ui().isOpened("Half")) << "a cleared list reopens nothing";
}

TEST_F(UIJump, AViewReopenedFromTheListIsInTheListNoMoreSoItsClosingReopensNothingTwice) {
    t.ui().open("A");
    t.ui().open("B");
    t.ui().close("B");
    // A left the list when closing B reopened it, so this close finds the list empty.
    t.ui().close("A");
    for (const char* n : {"A", "B", "C", "D", "E"}) {
        EXPECT_FALSE(t.ui().isOpened(n)) << n;
    }
}
