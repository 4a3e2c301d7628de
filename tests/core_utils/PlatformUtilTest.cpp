/*
 * Checks the platform queries, the resource file lookup and the shared and weak holders.
 * CoreFixture supplies made-up host facts, so the expected values are fixed; detectHost alone
 * reads the real machine. Each fixture must live while PlatformUtil or isFileExists is called.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/common/Ptr.h"
#include "core/utils/PlatformUtil.h"
#include "core/utils/Utility.h"
#include "support/CoreFixture.h"

TEST(PlatformUtil, QuickTestsFollowThePlatformName) {
    struct Case {
        const char* name;
        bool win, android, ios;
    };
    for (const Case& c : {Case{"Windows", true, false, false}, Case{"Android", false, true, false},
                          Case{"iOS", false, false, true}, Case{"Linux", false, false, false}}) {
        // Built afresh in each round, because the platform name is given at construction.
        CoreFixture app({.platform = c.name});
        EXPECT_EQ(PlatformUtil::getPlatform(), c.name);
        EXPECT_EQ(PlatformUtil::isWin32(), c.win) << c.name;
        EXPECT_EQ(PlatformUtil::isAndroid(), c.android) << c.name;
        EXPECT_EQ(PlatformUtil::isIos(), c.ios) << c.name;
    }
}

TEST(PlatformUtil, HostFactsAndTheWritableFolder) {
    CoreFixture app;
    EXPECT_EQ(PlatformUtil::getNumLogicalCPUs(), 8);
    EXPECT_EQ(PlatformUtil::getNumPhysicalCPUs(), 4);
    EXPECT_EQ(PlatformUtil::getTotalMemory(), 4ull << 30);
    EXPECT_EQ(PlatformUtil::getSystemAccountName(), "tester");
    EXPECT_EQ(PlatformUtil::getHostName(), "testhost");
    EXPECT_EQ(PlatformUtil::getOSVersion(), "TestOS 1.0");
    std::string dir = PlatformUtil::getWriteableDir();
    // The folder ends in a slash, so callers append a relative path directly.
    EXPECT_EQ(dir, app.dataDir() + "/");
    EXPECT_EQ(PlatformUtil::getWriteableDir() + "speech/" + "a.ogg", app.dataDir() + "/speech/a.ogg");
}

TEST(PlatformUtil, DetectedFactsOfThisMachine) {
    // Results differ between machines, so only loose bounds are checked.
    engine::PlatformFacts f = engine::detectHost();
    EXPECT_GT(f.logicalCPUs, 0);
    EXPECT_GE(f.logicalCPUs, f.physicalCPUs);
    EXPECT_GT(f.totalMemory, 0u);
    EXPECT_NE(f.osVersion, "(?)");
}

TEST(PlatformUtilDeathTest, SystemErrorExitEndsWithTheCode) {
    // This style runs the test anew in a fresh child process, so threads of the parent cannot
    // disturb the exit.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CoreFixture app;
            PlatformUtil::systemErrorExit("fatal: out of memory", 7);
        },
        testing::ExitedWithCode(7), "fatal: out of memory");
}

TEST(Utility, FileExistsAsksTheResourceFolder) {
    CoreFixture app;
    EXPECT_TRUE(isFileExists("channel.json"));
    EXPECT_FALSE(isFileExists("no/such/file.png"));
    // A path that climbs out of the resource folder counts as missing.
    EXPECT_FALSE(isFileExists("../README.md"));
}

TEST(Ptr, StrongHoldersKeepAliveAndWeakOnesExpire) {
    auto obj = std::make_shared<int>(5);
    auto strong = SharedPtr(obj);
    auto weak = WeakPtr(obj);
    // Leaves the strong holder as the sole owner, so its reset is what expires the weak one.
    obj.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(*strong.get(), 5);
    strong.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(weak.lock(), nullptr);
}
