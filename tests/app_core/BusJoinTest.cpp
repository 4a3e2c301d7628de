/*
 * Checks that events raised outside the game logic arrive on the global event bus: script errors,
 * and the device's network and battery notices. A `JoinEar` subscribes its methods, the test
 * triggers the source, and the collected strings are compared. The error tests also follow the
 * report sink and its allowance, which can be used before the bus exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/Game.h"
#include "core/common/ProtectedCall.h"
#include "core/common/ScriptError.h"
#include "core/global/GlobalEventSet.h"
#include "game/event/Event.h"
#include "support/client/ClientFixture.h"

namespace {

// All handlers write to one list, so the test sees the order of arrival across events as well as
// the values. The word put before each number tells the events apart.
struct JoinEar : Lifetime {
    std::vector<std::string> got;
    void onReport(const std::string& report) { got.push_back(report); }
    void onNetType(int v) { got.push_back("type " + std::to_string(v)); }
    void onNetLevel(int v) { got.push_back("level " + std::to_string(v)); }
    void onBattery(int v) { got.push_back("battery " + std::to_string(v)); }
};

// Raises a script error; `pcall` catches it and returns false, which the tests check so that a
// call that never failed cannot pass.
void fail() { error("boom"); }

TEST(BusJoin, ScriptErrorsReachTheBusOnlyWhenAskedFor) {
    for (bool show : {false, true}) {
        ClientFixture app;
        app.ctx().config().SHOW_SCRIPT_ERROR = show;
        JoinEar ear;
        // The listener is added with the flag off too, so an empty list shows that the flag held
        // the report back and not that nobody was listening.
        app.ctx().globalEvents().addEventListener<&JoinEar::onReport>(Event::SCRIPT_ERROR, &ear);
        EXPECT_FALSE(pcall(fail));
        if (!show) {
            EXPECT_TRUE(ear.got.empty());
            continue;
        }
        ASSERT_EQ(ear.got.size(), 1u);
        // `rfind` with position 0 can match at the start alone, so this tests for a prefix. The
        // report uses <br/> for line breaks and must hold no tabs.
        EXPECT_EQ(ear.got[0].rfind("traceback:<br/>boom<br/>", 0), 0u) << ear.got[0];
        EXPECT_EQ(ear.got[0].find('\t'), std::string::npos);
    }
}

// The allowance is 1 at first. An error without a bus is logged but neither posted nor counted, so
// the single post is still available after start-up.
TEST(BusJoin, AnErrorBeforeTheBusExistsDoesNotUseUpThePost) {
    ClientFixture app(FixtureOptions{.platform = "Android"}, Start::No);
    std::vector<std::string> posted;
    app.ctx().errors().setReportSink([&](const std::string& r) { posted.push_back(r); });
    ASSERT_EQ(app.ctx().globalEventSetOrNull(), nullptr);
    EXPECT_FALSE(pcall(fail));
    EXPECT_TRUE(app.log().contains("boom"));
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(app.ctx().errors().allowance(), 1);

    ASSERT_TRUE(app.start());
    // Start-up installs the web layer's poster; this test's takes its place again.
    app.ctx().errors().setReportSink([&](const std::string& r) { posted.push_back(r); });
    // Two errors, one post: the first takes the allowance from 1 to 0 and the second is no longer
    // sent.
    EXPECT_FALSE(pcall(fail));
    EXPECT_FALSE(pcall(fail));
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_EQ(app.ctx().errors().allowance(), 0);
}

TEST(BusJoin, MobileNoticesBecomeGlobalEvents) {
    ClientFixture app;
    JoinEar ear;
    GlobalEventSet& bus = app.ctx().globalEvents();
    bus.addEventListener<&JoinEar::onNetType>(Event::NET_TYPE_CHANGE, &ear);
    bus.addEventListener<&JoinEar::onNetLevel>(Event::NET_LEVEL_CHANGE, &ear);
    bus.addEventListener<&JoinEar::onBattery>(Event::BATTERYLEVEL_LEVEL_CHANGE, &ear);
    // No frame runs between these calls and the comparison, so the notices have to reach the
    // listeners during the calls, in this order.
    app.engine().host().changeNetType(2);
    app.engine().host().changeNetLevel(3);
    app.engine().host().changeBatteryLevel(57);
    EXPECT_EQ(ear.got, (std::vector<std::string>{"type 2", "level 3", "battery 57"}));
    // Besides passing the notice on, the game keeps the network type for later queries.
    EXPECT_EQ(app.game().getNetType(), 2);
}

} // namespace
