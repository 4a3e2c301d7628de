/*
 * Tests the Memdetect profiler, which charges memory growth to the code site that ran before the
 * growth was seen. The fixture feeds it a scripted figure, so most tests change that number
 * between onLine calls and then check the statistics or the CSV report. A recording runs from
 * StartRecordAlloc to StopRecordAllocAndDumpStat. One test lets the client's own dispatch points
 * report the sites, and the last one reads the real allocator.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <source_location>
#include <sstream>
#include <string>
#include <vector>

#include "core/global/ModulesDefine.h"
#include "core/global/Game.h"
#include "TestProtocol.pb.h"
#include "core/common/Async.h"
#include "core/common/Network.h"
#include "core/common/Timer.h"
#include "core/global/GlobalEventSet.h"
#include "core/utils/Memdetect.h"
#include "support/TempDir.h"
#include "support/client/ClientFixture.h"

namespace {

inline constexpr EventName<> EV_MEM{"EV_MEM"};

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A client whose profiler reads a scripted memory figure.
struct Profiler : ::testing::Test {
    ClientFixture app;
    TempDir out;
    double kb = 1000;

    void SetUp() override {
        // The reader returns the current kb at each call, so a test simulates an allocation just
        // by changing the field.
        md().setMemoryReader([this] { return kb; });
    }
    Memdetect& md() { return app.ctx().modules().get<Memdetect>(); }
    std::string file(const std::string& name) { return out.file(name); }
};

// Runs the body with the process's working folder changed to `dir`.
template <class F>
void inFolder(const std::string& dir, F&& body) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    try {
        body();
    } catch (...) {
        // The working folder belongs to the whole process, so it is put back on a throw too;
        // otherwise later tests would resolve relative paths in the wrong folder.
        std::filesystem::current_path(before);
        throw;
    }
    std::filesystem::current_path(before);
}

} // namespace

TEST_F(Profiler, GrowthIsChargedToTheSiteThatRanBeforeItAndTheReportListsItByAmount) {
    md().StartRecordAlloc();
    md().onLine("a.cpp", 10);
    // Each pass adds 0.5 KB that the next onLine finds, giving a.cpp:10 four charges: 4 x 0.5 = 2
    // KB in total, 0.5 on average.
    for (int i = 0; i < 4; ++i) {
        kb += 0.5;
        md().onLine("a.cpp", 10); // growth after a.cpp:10 ran
    }
    // No growth precedes this call, so it only makes b.cpp:3 the site that pays for the 7.25 KB
    // found at the next line.
    md().onLine("b.cpp", 3);
    kb += 7.25;
    md().onLine("a.cpp", 10);
    md().StopRecordAllocAndDumpStat(file("report.csv"));
    EXPECT_FALSE(md().statistics().has_value());
    EXPECT_EQ(readLines(file("report.csv")), (std::vector<std::string>{
                                                 "fileLine, count, mem K, avg K",
                                                 "b.cpp__3, 1, 7.250000, 7.250000",
                                                 "a.cpp__10, 4, 2.000000, 0.500000",
                                             }));
}

TEST_F(Profiler, NothingIsChargedUntilMemoryClimbsBackAboveTheOldBaseline) {
    md().StartRecordAlloc();
    md().onLine("x.cpp", 1);
    // The figure goes 1000, 997, 999.5, 999.500001 and then 1000.250001. Only the last exceeds the
    // baseline of 1000, so x.cpp:4, the site before it, pays 0.250001 KB and not the full 0.75.
    kb -= 3; // a collection
    md().onLine("x.cpp", 2);
    kb += 2.5;
    md().onLine("x.cpp", 3);
    kb += 0.000001; // just 0.5 - 0.499999 short of the old figure: still nothing
    md().onLine("x.cpp", 4);
    EXPECT_TRUE(md().statistics()->empty());
    kb += 0.75;
    md().onLine("x.cpp", 5);
    ASSERT_EQ(md().statistics()->size(), 1u);
    const Memdetect::Record& r = md().statistics()->at("x.cpp__4");
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.totalKB, 0.250001, 1e-9);
}

TEST_F(Profiler, GrowthAtTheThresholdIsNotCharged) {
    md().StartRecordAlloc();
    md().onLine("t.cpp", 1);
    kb += Memdetect::kThresholdKB;
    md().onLine("t.cpp", 2);
    EXPECT_TRUE(md().statistics()->empty());
    // The uncharged step did not move the baseline, so the two steps add up to twice the threshold
    // and now count as growth.
    kb += Memdetect::kThresholdKB;
    md().onLine("t.cpp", 3);
    EXPECT_EQ(md().statistics()->size(), 1u);
}

TEST_F(Profiler, PerFileModeKeysEveryLineOfAFileToOneRecord) {
    // With true the key is the file name alone: three growths seen at f.cpp lines and one seen at
    // g.cpp:9 all fall on f.cpp, and g.cpp gets no record.
    md().StartRecordAlloc(true);
    md().onLine("f.cpp", 1);
    for (uint32_t line : {2u, 30u, 400u}) {
        kb += 1;
        md().onLine("f.cpp", line);
    }
    kb += 1;
    md().onLine("g.cpp", 9);
    ASSERT_EQ(md().statistics()->size(), 1u);
    EXPECT_EQ(md().statistics()->at("f.cpp").count, 4);
    EXPECT_EQ(md().statistics()->at("f.cpp").totalKB, 4);
}

TEST_F(Profiler, ASecondStartWritesTheDefaultReportAndASecondStopWritesNothing) {
    inFolder(out.path(), [&] {
        md().StartRecordAlloc();
        md().onLine("s.cpp", 1);
        kb += 2;
        md().onLine("s.cpp", 2);
        // A start during a recording stops it and writes the default report; it does not begin a
        // new one.
        md().StartRecordAlloc();
        EXPECT_FALSE(md().recording());
        EXPECT_EQ(app.ctx().executionHook(), nullptr);
        EXPECT_EQ(readLines("memAlloc.csv"),
                  (std::vector<std::string>{"fileLine, count, mem K, avg K", "s.cpp__1, 1, 2.000000, 2.000000"}));
        // With the first report gone, a file found after the second stop could only come from that
        // stop.
        std::filesystem::remove("memAlloc.csv");
        md().StopRecordAllocAndDumpStat();
        EXPECT_FALSE(std::filesystem::exists("memAlloc.csv"));
    });
}

TEST_F(Profiler, AReportThatCannotBeOpenedIsLoggedAndKeepsTheStatistics) {
    md().StartRecordAlloc();
    md().onLine("u.cpp", 1);
    kb += 1;
    md().onLine("u.cpp", 2);
    const std::string bad = file("no/such/folder.csv");
    md().StopRecordAllocAndDumpStat(bad);
    std::vector<std::string> errors = app.log().at(0);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "can't open file:\t" + bad);
    ASSERT_TRUE(md().statistics().has_value());
    md().StopRecordAllocAndDumpStat(file("ok.csv"));
    EXPECT_EQ(readLines(file("ok.csv")).size(), 2u);
}

namespace {
// Each handler grows the figure through a pointer to the fixture's kb, by an amount no other
// source in the test uses, so a report row shows which code caused it.
struct Listener : Lifetime {
    double* kb = nullptr;
    void onEvent() { *kb += 2; }
    void onPacket(const TestProtocol::SC_TEST_ECHO&) { *kb += 4; }
};
} // namespace

TEST_F(Profiler, TheDispatchPointsChargeTheRegistrationWhoseCodeRanBefore) {
    Listener l;
    l.kb = &kb;
    Network& net = app.game().network();
    net.registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
    const std::string here = std::source_location::current().file_name();
    const auto key = [&](uint32_t line) { return here + "__" + std::to_string(line); };

    // Each line is read together with the registration it holds.
    // clang-format off
    app.ctx().globalEvents().addEventListener<&Listener::onEvent>(EV_MEM, &l); const uint32_t eventLine = __LINE__;
    net.addMsgListener<&Listener::onPacket>(&l); const uint32_t packetLine = __LINE__;
    app.game().timer().delayCallback(0, [this] { kb += 16; }, &l); const uint32_t timerLine = __LINE__;
    // A frame timer runs again on later frames; the flag limits its growth to one, which keeps its
    // count at 1.
    bool once = false;
    app.game().timer().addFrameTimer([&](double) { if (!once) { once = true; kb += 32; } }, &l); const uint32_t frameLine = __LINE__;

    // The 1 KB added right after the start, before anything is dispatched, is charged to the line
    // of this call.
    md().StartRecordAlloc(); const uint32_t startLine = __LINE__;
    kb += 1;
    app.ctx().globalEvents().dispatchEvent(EV_MEM);
    net.dispatchEvent(90002, TestProtocol::SC_TEST_ECHO());
    CoPtr co = app.game().async().run([this](Co&) -> Task<> { kb += 8; co_await Async::pause(); }); const uint32_t coLine = __LINE__;
    app.game().timer().delayToNextFrame([this](double) { kb += 64; }, &l); const uint32_t nextLine = __LINE__;
    // clang-format on
    app.frames(4);
    md().StopRecordAllocAndDumpStat(file("dispatch.csv"));

    std::vector<std::string> lines = readLines(file("dispatch.csv"));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "fileLine, count, mem K, avg K",
                         key(nextLine) + ", 1, 64.000000, 64.000000",
                         key(frameLine) + ", 1, 32.000000, 32.000000",
                         key(timerLine) + ", 1, 16.000000, 16.000000",
                         key(coLine) + ", 1, 8.000000, 8.000000",
                         key(packetLine) + ", 1, 4.000000, 4.000000",
                         key(eventLine) + ", 1, 2.000000, 2.000000",
                         key(startLine) + ", 1, 1.000000, 1.000000",
                     }));
}

TEST(MemdetectReader, TheAllocatorFigureSeesALargeBlock) {
    const double before = Memdetect::allocatedKB();
    auto block = std::make_unique<char[]>(1 << 20);
    block[0] = 1;
    const double during = Memdetect::allocatedKB();
    // The block is 1 << 20 bytes, which is 1024 KB. The check after the reset asks for a drop of
    // only 1000 KB, leaving 24 KB for other changes in the heap.
    EXPECT_GE(during - before, 1024);
    block.reset();
    EXPECT_LT(Memdetect::allocatedKB(), during - 1000);
}
