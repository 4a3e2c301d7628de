/*
 * Checks the debug model through its public calls: the command catalogue, the categorised log, the
 * periodic sample collectors and the repeated opening of windows. The DebugModel fixture supplies
 * a client started with NoWindows, and tests step its time with advance() rather than wait.
 * Collector dumps are read back from the writeable directory, while the window runs are judged by
 * the lines they leave in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/utils/PlatformUtil.h"
#include "core/utils/TimeUtil.h"
#include "game/debug/model/DebugConst.h"
#include "game/debug/model/DebugManager.h"
#include "game/debug/utils/TimeDataCollector.h"
#include "game/debugTools/ctrls/UIDebugger.h"
#include "support/client/ClientFixture.h"

namespace {

using Type = DebugManager::DebugLogType;
using Record = DebugManager::GmCmdRecord;

// Collects the manager's log events for comparison afterwards. It is a local of the test body, so
// it is gone before the fixture's manager is.
struct Ear : Lifetime {
    std::vector<DebugManager::AddLogRecord> added;
    int cleared = 0;
    void onAdd(const DebugManager::AddLogRecord& r) { added.push_back(r); }
    void onClear() { ++cleared; }
};

struct DebugModel : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    DebugManager& dm() { return t.module<DebugManager>(); }
    // Lists the catalogue's module names in sortModule order, so the expected lists put ASCII
    // names before Chinese ones whatever order the catalogue itself iterates in.
    std::vector<std::string> modules() {
        std::vector<std::string> names;
        for (const auto& [name, list] : dm().getGmCommands()) {
            names.push_back(name);
        }
        DebugManager::sortModule(names);
        return names;
    }
};

// Binary mode keeps line ends untouched, so dumps can be compared byte for byte. A file that
// cannot be opened gives an empty string, which fails the caller's comparison.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The catalogue.

TEST_F(DebugModel, TheBuiltInGroupsHoldEveryClientWordButCheckCd) {
    EXPECT_EQ(modules(), (std::vector<std::string>{"客户端", "数据监测"}));
    const std::vector<DebugVo>* client = dm().getCommandsByModule("客户端");
    const std::vector<DebugVo>* monitor = dm().getCommandsByModule("数据监测");
    ASSERT_TRUE(client && monitor);
    ASSERT_EQ(client->size(), 47u);
    ASSERT_EQ(monitor->size(), 7u);
    EXPECT_EQ((*client)[8].getGm(), std::optional<std::string>("#resolution 1280 720"));
    EXPECT_EQ((*client)[23].getEg(), std::optional<std::string>("#model 1 1 1 1"));
    EXPECT_EQ((*client)[33].getDesc(), std::optional<std::string>("客户端重启"));
    EXPECT_EQ((*client)[34].getDesc(), std::optional<std::string>("怪物残留信息"));
    EXPECT_EQ((*monitor)[1].getEg(), std::optional<std::string>("#collectfps 0"));
    EXPECT_EQ((*client)[0].toString(), "module:客户端 gm:#playercount 10");
    // Every word is offered but the cooldown switch.
    for (size_t i = 0; i < DebugConst::CLIENT_CMD.size(); ++i) {
        bool offered = false;
        for (const auto* list : {client, monitor}) {
            for (const DebugVo& vo : *list) {
                // rfind with position 0 is a prefix test: a word counts as offered when an entry
                // in either group begins with it. The built-in entries all need a command text,
                // because getGm() is dereferenced directly.
                offered = offered || vo.getGm()->rfind(std::string(DebugConst::CLIENT_CMD[i]), 0) == 0;
            }
        }
        EXPECT_EQ(offered, i != DebugConst::CHECK_CD) << DebugConst::CLIENT_CMD[i];
    }
}

TEST_F(DebugModel, EachServerListRebuildsTheCatalogueWhole) {
    dm().saveGmCmd({});
    EXPECT_EQ(modules(), (std::vector<std::string>{"客户端", "数据监测"}));
    dm().saveGmCmd({{"角色", "set lvl", "等级", "set lvl 1"}, {"物品", "add item", "物品", "add item 1 1 0 0"}});
    dm().saveGmCmd({{"客户端", "srv", "服务器的", "srv 1"}, {"boss", "boss", "首领", "boss 1"}});
    EXPECT_EQ(modules(), (std::vector<std::string>{"boss", "客户端", "数据监测"}));
    EXPECT_EQ(dm().getCommandsByModule("角色"), nullptr);
    const std::vector<DebugVo>* client = dm().getCommandsByModule("客户端");
    // A server module named like a built-in group joins it: 47 built-in entries plus one, with the
    // server's entry at the end.
    ASSERT_EQ(client->size(), 48u);
    EXPECT_EQ(client->back().getGm(), std::optional<std::string>("srv"));
    EXPECT_EQ(dm().getCommandsByModule("数据监测")->size(), 7u);
}

// Chinese text starts with bytes such as 0xE5 and 0xE6, which are negative in a signed char and
// would then sort before ASCII. Compared unsigned, '9' (0x39) comes before 'a' (0x61), and both
// before 客 (0xE5) and 数 (0xE6).
TEST_F(DebugModel, SortingComparesUnsignedBytes) {
    std::vector<std::string> names{"b", "客户端", "abc", "ab", "9级", "数据监测"};
    DebugManager::sortModule(names);
    EXPECT_EQ(names, (std::vector<std::string>{"9级", "ab", "abc", "b", "客户端", "数据监测"}));
    std::vector<DebugVo> list{{"m", "g", "数据", "e"}, {"m", "g", "Z", "e"}, {"m", "g", "客户", "e"}};
    // sortCommon orders by the third field, the description: Z (0x5A), then 客户, then 数据.
    DebugManager::sortCommon(list);
    EXPECT_EQ(list[0].getDesc(), std::optional<std::string>("Z"));
    EXPECT_EQ(list[2].getDesc(), std::optional<std::string>("数据"));
    EXPECT_EQ(DebugManager::getByteArr("a\xe5"), (std::vector<int>{97, 229}));
    EXPECT_EQ(dm().getLastCheckPropsTid(), std::nullopt);
    dm().setLastCheckPropsTid(100001);
    EXPECT_EQ(dm().getLastCheckPropsTid(), std::optional<int64_t>(100001));
}

// The log.

TEST_F(DebugModel, ClearLogEmptiesEveryCategoryAndTheNextEntryBeginsOne) {
    Ear ear;
    dm().addEventListener<&Ear::onAdd>(DebugManager::LocalEvent::ADD_LOG, &ear);
    dm().addEventListener<&Ear::onClear>(DebugManager::LocalEvent::CLEAR_LOG, &ear);
    dm().addLog(Type::Pay, "a");
    dm().addLog(Type::Login, "b");
    dm().addLog(Type::Pay, "c");
    EXPECT_EQ(dm().getLogTypeList(), (std::vector<int>{0, 110, 120}));
    dm().clearLog();
    EXPECT_EQ(ear.cleared, 1);
    EXPECT_EQ(dm().getLogTypeList(), std::vector<int>{0});
    EXPECT_TRUE(dm().getLogListByType(Type::All).empty());
    dm().addLog(Type::Pay, "d");
    ASSERT_EQ(ear.added.size(), 4u);
    // addLogType marks an entry that begins a category: the first Pay does, the second does not,
    // and the Pay after clearLog() does again because its category was emptied.
    EXPECT_EQ(std::vector<bool>({ear.added[0].addLogType, ear.added[2].addLogType, ear.added[3].addLogType}),
              (std::vector<bool>{true, false, true}));
}

TEST_F(DebugModel, EveryCategoryHasItsName) {
    const std::vector<std::pair<int, std::string>> names{
        {0, "全部"},    {100, "系统"}, {110, "充值"}, {120, "登录"}, {200, "场景"},         {220, "宠物"},
        {230, "NPC"},   {300, "模型"}, {400, "战斗"}, {500, "移动"}, {600, "任务"},         {700, "锁定"},
        {800, "其他"},  {900, "语音"}, {901, "提示使用道具"},     {1000, "天降特惠"}, {12345, "其他"}};
    for (const auto& [type, name] : names) {
        EXPECT_EQ(DebugManager::getLogTypeStr(type), name) << type;
    }
}

// The collectors.

struct Counter {
    // The value grows before it is returned, so three calls give 1.5, 3.0 and 4.5: minimum 1.5,
    // maximum 4.5, average 9 / 3 = 3.
    double next = 0;
    std::optional<double> operator()() { return next += 1.5; }
};

TEST_F(DebugModel, ADumpWritesTheSamplesWithTheirSummary) {
    TimeDataCollector c(t.ctx(), "Probe", Counter{});
    c.dump("never.csv");
    EXPECT_FALSE(std::filesystem::exists(PlatformUtil::getWriteableDir() + "never.csv"));
    c.start(1);
    c.start(5); // ignored: the first period holds
    // With a one second period, 3.5 seconds give samples at 1, 2 and 3; a five second period would
    // have given none.
    t.advance(3.5);
    ASSERT_EQ(c.getSamples().size(), 3u);
    c.dump("probe.csv");
    const auto& s = c.getSamples();
    // Expected times are formatted from the samples themselves in the same device zone, so the
    // comparison holds in any time zone.
    auto clock = [](int64_t at) { return TimeUtil::timeConversion(at, "hh:MM:ss", TimeUtil::Zone::Device); };
    const std::string day = TimeUtil::timeConversion(c.getStartTime(), "yyyy-mm-dd", TimeUtil::Zone::Device);
    const std::string end = TimeUtil::timeConversion(TimeUtil::getTimestamp(), "yyyy-mm-dd", TimeUtil::Zone::Device);
    EXPECT_EQ(readAll(PlatformUtil::getWriteableDir() + "probe.csv"),
              "key, Probe\nalias, Probe\nunit,  \nbegin date, " + day + "\nend date, " + end +
                  "\ncount, 3\n\nmin, 1.500000\nmax, 4.500000\navg, 3.000000\n\n" + clock(s[0].time) +
                  ", 1.500000\n" + clock(s[1].time) + ", 3.000000\n" + clock(s[2].time) + ", 4.500000\n");
    // stop() drops the samples, so the dump and its comparison have to come first.
    c.stop();
    EXPECT_TRUE(c.getSamples().empty());
    t.advance(3);
    EXPECT_TRUE(c.getSamples().empty());
}

TEST_F(DebugModel, ADumpWithoutSamplesWritesTheSentinels) {
    // With no samples, minimum and maximum show out-of-range sentinels and the average is 0, not
    // the NaN of 0 / 0.
    const std::string text = TimeDataCollector::csvText("FPS", 0, 0, {});
    EXPECT_NE(text.find("count, 0\n\nmin, 999999999.000000\nmax, -999999999.000000\navg, 0.000000\n\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

TEST_F(DebugModel, TwoDumpsWithinAMinuteShareTheirName) {
    TimeDataCollector c(t.ctx(), "DrawCall", [] { return std::optional<double>(0); });
    c.start(1);
    // One sample exists at the first dump (1.2 s) and two at the second (2.2 s), so the count in
    // the file tells which dump it came from.
    t.advance(1.2);
    c.dump();
    t.advance(1);
    c.dump();
    std::vector<std::string> dumps;
    for (const auto& e : std::filesystem::directory_iterator(PlatformUtil::getWriteableDir())) {
        if (e.path().filename().string().ends_with("_DrawCall_dump.csv")) {
            dumps.push_back(e.path().string());
        }
    }
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(readAll(dumps[0]).find("count, 2\n"), std::string::npos);
    EXPECT_TRUE(c.isStarted());
}

// The window stress test.

size_t opens(const CaptureSink& log, int64_t id) {
    size_t n = 0;
    for (const std::string& line : log.at(1)) {
        // The tab after the id keeps 7100 from also matching an id such as 71001.
        n += line.rfind(">>>>>>>打开界面\t" + std::to_string(id) + "\t", 0) == 0 ? 1 : 0;
    }
    return n;
}

TEST_F(DebugModel, OneWindowRunsAHundredCyclesInTwentySeconds) {
    UIDebugger d(t.ctx());
    d.openUIMoreTims({7100, {}});
    // A hundred cycles in twenty seconds is 0.2 s a cycle, so the run is still going at 19.5 s and
    // over at 20.5 s.
    t.advance(19.5);
    EXPECT_TRUE(d.isRunning());
    t.advance(1);
    EXPECT_FALSE(d.isRunning());
    EXPECT_EQ(opens(t.log(), 7100), 100u);
    t.advance(2);
    EXPECT_EQ(opens(t.log(), 7100), 100u);
}

TEST_F(DebugModel, AListRunsFromItsLastEntryAndEmptiesIt) {
    UIDebugger d(t.ctx());
    std::vector<UIDebugger::Entry> list{{1, {}}, {2, {}}, {3, {}}};
    d.openSomeUIMoreTims(list);
    EXPECT_TRUE(d.isListRun());
    // Three windows at about 20 s each need 60 s; the rest is slack.
    t.advance(70);
    EXPECT_FALSE(d.isRunning());
    EXPECT_TRUE(list.empty());
    std::vector<int64_t> order;
    for (const std::string& line : t.log().at(1)) {
        for (int64_t id : {1, 2, 3}) {
            // An id is noted only when it differs from the last one, so 300 opening lines shrink
            // to 3, 2, 1; windows taking turns would show as repeated ids.
            if (line.rfind(">>>>>>>打开界面\t" + std::to_string(id) + "\t", 0) == 0 &&
                (order.empty() || order.back() != id)) {
                order.push_back(id);
            }
        }
    }
    EXPECT_EQ(order, (std::vector<int64_t>{3, 2, 1}));
    for (int64_t id : {1, 2, 3}) {
        EXPECT_EQ(opens(t.log(), id), 100u) << id;
    }
}

} // namespace
