#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

using engine::KeyValueStore;

namespace {
struct Store {
    TempDir dir;
    std::vector<std::string> errors;
    std::string path = dir.file("UserDefault.sqlite");
    KeyValueStore make() {
        return KeyValueStore(path, [this](const std::string& e) { errors.push_back(e); });
    }
};
} // namespace

TEST(KeyValueStore, SavedValuesOfEveryTypeComeBackInANewStore) {
    Store s;
    {
        KeyValueStore kv = s.make();
        ASSERT_TRUE(kv.load());
        kv.set("global", "name", std::string("玩家'); DROP TABLE kv; --"));
        kv.set("global", "volume", 0.75);
        kv.set("acc1", "flag", true);
        kv.set("acc1", "flag", false);
        ASSERT_TRUE(kv.save());
    }
    KeyValueStore kv = s.make();
    ASSERT_TRUE(kv.load());
    EXPECT_EQ(std::get<std::string>(*kv.get("global", "name")), "玩家'); DROP TABLE kv; --");
    EXPECT_EQ(std::get<double>(*kv.get("global", "volume")), 0.75);
    EXPECT_EQ(std::get<bool>(*kv.get("acc1", "flag")), false);
    EXPECT_FALSE(kv.has("acc1", "volume"));
    EXPECT_TRUE(s.errors.empty());
}

TEST(KeyValueStore, DiscardReturnsToTheLastLoadOrSave) {
    Store s;
    KeyValueStore kv = s.make();
    kv.load();
    kv.set("g", "a", 1.0);
    kv.save();
    kv.set("g", "a", 2.0);
    kv.set("g", "b", 3.0);
    kv.discard();
    EXPECT_EQ(std::get<double>(*kv.get("g", "a")), 1.0);
    EXPECT_FALSE(kv.has("g", "b"));
}

TEST(KeyValueStore, AFileThatIsNotAStoreIsSetAsideAndAnEmptyOneStarts) {
    Store s;
    {
        std::ofstream f(s.path);
        f << "this is not a database, just some text that is long enough to fill a header....";
    }
    KeyValueStore kv = s.make();
    EXPECT_TRUE(kv.load());
    EXPECT_TRUE(kv.groups().empty());
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].find("not a valid store"), std::string::npos);
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(s.dir.path())) {
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) {
            ++aside;
        }
    }
    EXPECT_EQ(aside, 1);
    kv.set("g", "k", std::string("v"));
    EXPECT_TRUE(kv.save());
}

TEST(KeyValueStore, AFullDiskFailsTheSaveAndKeepsTheLastCommit) {
    Store s;
    {
        KeyValueStore kv = s.make();
        kv.load();
        kv.set("g", "old", std::string("kept"));
        ASSERT_TRUE(kv.save());
    }
    {
        KeyValueStore kv = s.make();
        kv.load();
        for (int i = 0; i < 2000; ++i) {
            kv.set("g", "k" + std::to_string(i), std::string(200, 'x'));
        }
        // No file may grow past a few pages: the disk is full for this save.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tiny = old;
        tiny.rlim_cur = 16 * 1024;
        setrlimit(RLIMIT_FSIZE, &tiny);
        bool saved = kv.save();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_DFL);
        EXPECT_FALSE(saved);
        ASSERT_FALSE(s.errors.empty());
        EXPECT_NE(s.errors.back().find("save failed"), std::string::npos);
    }
    KeyValueStore kv = s.make();
    ASSERT_TRUE(kv.load());
    EXPECT_EQ(std::get<std::string>(*kv.get("g", "old")), "kept");
    EXPECT_FALSE(kv.has("g", "k0"));
}

TEST(KeyValueStore, AProcessKilledDuringASaveLeavesTheLastCommit) {
    Store s;
    {
        KeyValueStore kv = s.make();
        kv.load();
        kv.set("g", "old", std::string("kept"));
        ASSERT_TRUE(kv.save());
    }
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child writes the way a save does and dies before the commit.
        sqlite3* db = nullptr;
        sqlite3_open(s.path.c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE; BEGIN IMMEDIATE; DELETE FROM kv;", nullptr, nullptr, nullptr);
        for (int i = 0; i < 500; ++i) {
            std::string sql = "INSERT INTO kv VALUES('g','k" + std::to_string(i) + "',0,'" +
                              std::string(300, 'y') + "')";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    KeyValueStore kv = s.make();
    ASSERT_TRUE(kv.load());
    EXPECT_EQ(std::get<std::string>(*kv.get("g", "old")), "kept");
    EXPECT_FALSE(kv.has("g", "k0"));
}
