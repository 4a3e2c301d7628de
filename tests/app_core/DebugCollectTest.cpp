/*
 * Checks the debug collectors that count event and timer callbacks and write the counts to dump
 * files, and the warning logged for a slow listener. Tests register callbacks, start a collection,
 * dispatch events or run frames, end the collection, and then read the dump back from the app's
 * data folder. Rows are keyed by frame number and by the source line of the registration, so the
 * tests note both while they run. The remaining tests cover collection switched off, a dump that
 * cannot be opened, and the time check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/global/Game.h"
#include "core/common/EventCollector.h"
#include "core/common/Timer.h"
#include "core/global/GlobalEventSet.h"
#include "core/utils/TimeUtil.h"
#include "support/client/ClientFixture.h"

namespace {

inline constexpr EventName<> EV_X{"EV_X"};

// A listener that counts its calls and, when given a clock, pretends that each call took time.
struct Ear : Lifetime {
    engine::ScriptedCostClock* cost = nullptr;
    int heard = 0;
    void onX() {
        ++heard;
        if (cost) {
            // Moves the scripted clock by 10 ms, so the listener looks slow without the test
            // having to wait.
            cost->advanceMs(10);
        }
    }
    // Does nothing; the timer test needs only a callback whose runs can be counted.
    void onTick() {}
};

// The lines of the one dump in the data folder whose name ends with the suffix.
std::vector<std::string> dumpLines(const ClientFixture& app, const std::string& suffix) {
    std::vector<std::string> lines;
    for (const auto& e : std::filesystem::directory_iterator(app.dataDir())) {
        std::string name = e.path().filename().string();
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            std::ifstream in(e.path());
            for (std::string line; std::getline(in, line);) {
                lines.push_back(line);
            }
            // The dump is deleted once read, so the next call with the same suffix sees only what
            // was written since.
            std::filesystem::remove(e.path());
        }
    }
    // The header stays first and the rows are sorted, so tests do not depend on the order in which
    // rows are written. With no lines, begin() + 1 would step past the end.
    if (!lines.empty()) {
        std::sort(lines.begin() + 1, lines.end());
    }
    return lines;
}

// Joins cells as the dump does: "5" and "Ear" give "5, Ear".
std::string row(std::initializer_list<std::string> cells) {
    std::string out;
    for (const std::string& c : cells) {
        out += (out.empty() ? "" : ", ") + c;
    }
    return out;
}

struct DebugCollectTest : ::testing::Test {
    ClientFixture app;
    // The dumps are uploaded to the voice-file server: the fake one.
    DebugCollectTest() { app.web(); }
    GlobalEventSet& bus() { return app.ctx().globalEvents(); }
    Timer& timer() { return app.game().timer(); }
    // Gives the frame number of this moment, so it has to be read before more frames are run.
    std::string frame() { return std::to_string(timer().getCurrentFrame()); }
};

TEST_F(DebugCollectTest, EventDumpCountsCallsPerFrameAndOwner) {
    Ear a, b;
    const std::string file = std::source_location::current().file_name();
    // Each line is read together with the registration it holds.
    // clang-format off
    bus().addEventListener<&Ear::onX>(EV_X, &a); const int lineA = __LINE__;
    bus().addEventListener<&Ear::onX>(EV_X, &b); const int lineB = __LINE__;
    // clang-format on
    EventCollector& c = app.ctx().eventCollector();

    // Both listeners were registered before the collection began, and their calls are counted all
    // the same.
    c.startCollect();
    bus().dispatchEvent(EV_X);
    bus().dispatchEvent(EV_X);
    // Taken before the next frame runs, since both dispatches above are counted under this number.
    std::string f1 = frame();
    bus().removeEventListener<&Ear::onX>(EV_X, &b); // its calls stay counted
    app.frames(1);
    bus().dispatchEvent(EV_X);
    std::string f2 = frame();
    // Three frames without a dispatch add no rows to the dump.
    app.frames(3);
    c.endCollect();

    // The serials tell the two owners apart, since both have the type name Ear.
    std::string sa = std::to_string(a.lifetimeSerial()), sb = std::to_string(b.lifetimeSerial());
    std::vector<std::string> expected{
        row({f1, sa, "Ear", file, std::to_string(lineA), "2"}),
        row({f1, sb, "Ear", file, std::to_string(lineB), "2"}),
        row({f2, sa, "Ear", file, std::to_string(lineA), "1"}),
    };
    // Sorted as strings, the way dumpLines sorts, and the header goes in only afterwards so that
    // it stays on top.
    std::sort(expected.begin(), expected.end());
    expected.insert(expected.begin(), "frameIndex, object, listener, listener_file, callback_line, count");
    EXPECT_EQ(dumpLines(app, "_event.ogg"), expected);
    EXPECT_FALSE(c.isStartCollect());

    // A second collection starts from zero.
    c.startCollect();
    app.frames(1);
    c.endCollect();
    // With no dispatch since the restart, only the header is written; counts left from the first
    // collection would show up here as rows.
    EXPECT_EQ(dumpLines(app, "_event.ogg"),
              (std::vector<std::string>{"frameIndex, object, listener, listener_file, callback_line, count"}));
    // Both dumps went to the uploader, whose report of each (the files are gone by now, so
    // each ends one way or the other) reaches the log.
    auto reports = [&] {
        return std::count_if(app.log().lines.begin(), app.log().lines.end(), [](const CaptureSink::Line& l) {
            return l.text.find("上传event信息文件: 结果:【") != std::string::npos;
        });
    };
    // The reports arrive while frames run, so the loop runs up to 300 and stops as soon as both
    // are in the log.
    for (int i = 0; i < 300 && reports() < 2; ++i) {
        app.frames(1);
    }
    EXPECT_EQ(reports(), 2);
    EXPECT_FALSE(app.log().contains("written, not uploaded"));
}

TEST_F(DebugCollectTest, TimerDumpCountsCallbacksPerFrameAndSite) {
    Ear a;
    const std::string file = std::source_location::current().file_name();
    // Each line is read together with the registration it holds.
    // clang-format off
    timer().addTimer(0.0, &Ear::onTick, &a); const int line = __LINE__;
    // clang-format on
    timer().startCollect();
    // The timer has an interval of 0.0 and fires once in each frame, so two frames give two rows
    // with a count of 1.
    app.frames(1);
    std::string f1 = frame();
    app.frames(1);
    std::string f2 = frame();
    timer().endCollect();
    // The services' own timers are in the dump too; these are the test's.
    std::vector<std::string> lines = dumpLines(app, "_timer.ogg");
    ASSERT_FALSE(lines.empty());
    // Has to come before the filter below, which also removes the header because it does not
    // contain this file's path.
    EXPECT_EQ(lines[0], "frameIndex, listener_file, callback_line, local_count");
    std::erase_if(lines, [&](const std::string& l) { return l.find(file) == std::string::npos; });
    EXPECT_EQ(lines, (std::vector<std::string>{row({f1, file, std::to_string(line), "1"}),
                                               row({f2, file, std::to_string(line), "1"})}));
}

TEST_F(DebugCollectTest, SwitchesOffCollectNothing) {
    app.ctx().config().DebugEvent = false;
    app.ctx().config().DebugTimer = false;
    Ear a;
    bus().addEventListener<&Ear::onX>(EV_X, &a);
    EventCollector& c = app.ctx().eventCollector();
    // Both switches were turned off first, so these two calls begin nothing and isStartCollect
    // stays false.
    c.startCollect();
    timer().startCollect();
    EXPECT_FALSE(c.isStartCollect());
    EXPECT_FALSE(timer().isStartCollect());
    bus().dispatchEvent(EV_X);
    // Ending a collection that never began must write no file either; the suffix ".ogg" below
    // would match both kinds of dump.
    c.endCollect();
    timer().endCollect();
    EXPECT_TRUE(dumpLines(app, ".ogg").empty());
}

TEST_F(DebugCollectTest, AnUnwritableDumpIsReportedAndEndsTheCollection) {
    // Builds the name the collector will use: the device's local time down to the minute.
    std::string name = TimeUtil::timeConversion(TimeUtil::getTimestamp(), "yyyy-mm-dd-hh-MM", TimeUtil::Zone::Device);
    std::filesystem::create_directory(app.dataDir() + "/" + name + "_event.ogg"); // in the file's way
    EventCollector& c = app.ctx().eventCollector();
    c.startCollect();
    c.endCollect();
    // The failed write must still end the collection, or the collector would stay in its
    // collecting state.
    EXPECT_FALSE(c.isStartCollect());
    std::vector<std::string> warns = app.log().at(1);
    ASSERT_FALSE(warns.empty());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
    // the file name is checked separately.
    EXPECT_EQ(warns.back().rfind("can't open file: ", 0), 0u) << warns.back();
    EXPECT_NE(warns.back().find(name + "_event.ogg"), std::string::npos);
}

TEST_F(DebugCollectTest, ASlowListenerIsReportedWithItsOwnerAndType) {
    engine::ScriptedCostClock cost;
    // The timer and the listener share one clock, so the 10 ms added inside onX is the time that
    // the check measures.
    timer().setCostClock(cost);
    Ear a;
    a.cost = &cost;
    bus().addEventListener<&Ear::onX>(EV_X, &a);
    bus().dispatchEvent(EV_X); // the switch is off
    EXPECT_FALSE(app.log().contains("性能警告"));
    // Only the switch changes between the two dispatches; the listener takes the same 10 ms in
    // both.
    timer().setBudgetCheck(true);
    bus().dispatchEvent(EV_X);
    std::vector<std::string> errors = app.log().at(0);
    ASSERT_FALSE(errors.empty());
    // Compares the start of the message, with the owner's type and the event name, and leaves the
    // stack lines after it unchecked.
    EXPECT_EQ(errors.back().rfind("私有事件处理性能警告:Ear EV_X\n\nstack traceback:", 0), 0u) << errors.back();
}

} // namespace
