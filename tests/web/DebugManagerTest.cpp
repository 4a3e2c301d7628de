/*
 * Checks the in-game log store: how values are joined into one line, how many entries a category
 * keeps, how the merged category is built, and what listeners and the engine log receive. Tests
 * write with addLog() and read back by category. The client's start-up writes entries of its own,
 * so tests of the merged list measure from what was there before. Times come from the fixture's
 * clock, which moves only when a test advances it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/ScriptError.h"
#include "core/utils/DynTable.h"
#include "engine/Engine.h"
#include "game/debug/model/DebugManager.h"
#include "support/client/ClientFixture.h"

namespace {

using Type = DebugManager::DebugLogType;

// Keeps a copy of each record, so the contents can be compared after the event has passed.
struct Ear : Lifetime {
    std::vector<DebugManager::AddLogRecord> got;
    void onAdd(const DebugManager::AddLogRecord& r) { got.push_back(r); }
};

struct DebugManagerTest : ::testing::Test {
    ClientFixture app{Start::Loaded};
    DebugManager& debug() { return app.module<DebugManager>(); }
    std::vector<std::string> contents(int type) {
        std::vector<std::string> out;
        for (const auto& e : debug().getLogListByType(type)) {
            out.push_back(e.content);
        }
        return out;
    }
};

} // namespace

// A category holds 501 entries: after 502 additions entry 1 is gone, the list runs from 2 to 502,
// and other categories are untouched.
TEST_F(DebugManagerTest, TheFiveHundredAndSecondEntryDropsTheFirst) {
    for (int i = 1; i <= 502; ++i) {
        debug().addLog(Type::Login, "e", i);
    }
    std::vector<std::string> login = contents(Type::Login);
    ASSERT_EQ(login.size(), 501u);
    EXPECT_EQ(login.front(), "e\t2");
    EXPECT_EQ(login.back(), "e\t502");
    EXPECT_TRUE(contents(Type::Pay).empty());
}

TEST_F(DebugManagerTest, ValuesAreJoinedByTabsWithRecordsInFullAndPercentSignsDoubled) {
    TablePtr record = DynTable::make();
    record->set("srv", int64_t(9005));
    // The empty optional ends the line: neither it nor the text after it is written. The table is
    // written out in full and its number appears in quotes.
    debug().addLog(Type::Pay, "100%", 7, true, record, std::optional<int>(), "after the absent one");
    debug().addLog(Type::Pay, "%%");
    EXPECT_EQ(contents(Type::Pay), (std::vector<std::string>{"100%%\t7\ttrue\t{srv = \"9005\"\n}", "%%%%"}));
}

TEST_F(DebugManagerTest, TheAllCategoryIsRefusedAndMergesTheOthersByTime) {
    // ADD_FAILURE is reached only if addLog returns normally, so a missing refusal fails the test
    // and doesn't pass unnoticed.
    try {
        debug().addLog(Type::All, "x");
        ADD_FAILURE() << "no assertion";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "不能主动添加一条日志到 [全部]");
    }
    // What start-up wrote (the login screen's lines) comes first, being older.
    const std::vector<std::string> startUp = contents(Type::All);
    // The index of the first entry written here; everything before it belongs to start-up.
    const size_t n = startUp.size();
    app.clock().advanceMs(1000);
    debug().addLog(Type::Voice, "first");
    app.clock().advanceMs(2000);
    debug().addLog(Type::System, "second");
    app.clock().advanceMs(2000);
    debug().addLog(Type::Voice, "third");
    // A category number without a name is accepted, and the merged list includes it.
    debug().addLog(4242, "a category of no name");
    std::vector<std::string> expected = startUp;
    expected.insert(expected.end(), {"first", "second", "third", "a category of no name"});
    EXPECT_EQ(contents(Type::All), expected);
    std::vector<DebugManager::LogEntry> all = debug().getLogListByType(Type::All);
    EXPECT_EQ(all[n + 1].time - all[n].time, 2) << "device seconds";
    // Two advances of 2 s follow the first entry, so it lies 4 s behind the current time.
    EXPECT_EQ(all[n].time, app.clock().epochSeconds() - 4);
}

TEST_F(DebugManagerTest, EachEntryIsToldAndWrittenAtDebugLevel) {
    // Both the client's debug switch and the engine's level are set, so the debug lines reach the
    // log read below.
    app.ctx().logState().debug = true;
    app.engine().logger().setLevel(3);
    Ear ear;
    debug().addEventListener<&Ear::onAdd>(DebugManager::LocalEvent::ADD_LOG, &ear);
    debug().addLog(Type::Scene, "a%");
    debug().addLog(Type::Scene, "b");
    ASSERT_EQ(ear.got.size(), 2u);
    // True only for the first entry of a category, which lets a listener notice that the category
    // is new.
    EXPECT_TRUE(ear.got[0].addLogType);
    EXPECT_FALSE(ear.got[1].addLogType);
    EXPECT_EQ(ear.got[0].type, Type::Scene);
    EXPECT_EQ(ear.got[0].content, "a%%");
    EXPECT_EQ(ear.got[0].time, app.clock().epochSeconds());
    std::vector<std::string> debugLines = app.log().at(3);
    ASSERT_GE(debugLines.size(), 2u);
    // Counted from the end, since start-up may have written debug lines before these two.
    EXPECT_EQ(debugLines[debugLines.size() - 2], "a%%");
    // The manager outlives the local listener, so the listener is taken off before the test body
    // ends.
    debug().removeEventListener<&Ear::onAdd>(DebugManager::LocalEvent::ADD_LOG, &ear);
}

TEST(DebugManagerRun, TheClientRunMakesTheDebugAndLoginModels) {
    ClientFixture app{Start::Loaded};
    EXPECT_TRUE(app.log().contains("init model : LoginManager"));
    EXPECT_TRUE(app.log().contains("init model : DebugManager"));
}
