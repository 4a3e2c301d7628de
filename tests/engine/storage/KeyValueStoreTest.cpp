/*
 * Drives KeyValueStore against real SQLite files in a temporary folder and checks what survives a
 * reload, a discard, a failed save, a killed writer, a damaged file and values the store refuses.
 * A test usually fills and saves one store, lets it go out of scope, harms the file or the process
 * limits, then loads a second store from the same path. The stores of one fixture share its path
 * and its error list, so the error counts add up across them. load() comes before the first set()
 * throughout.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

using engine::KeyValueStore;

namespace {
// The order of the members matters: path is built from dir, so dir must be declared first. The
// callback given to each store holds this, so the fixture must stay in place and outlive the
// stores it makes.
struct Store {
    TempDir dir;
    std::vector<std::string> errors;
    std::string path = dir.file("UserDefault.sqlite");
    KeyValueStore make() {
        return KeyValueStore(path, [this](const std::string& e) { errors.push_back(e); });
    }
};

// Pads with dots to 100 bytes, so a few thousand entries fill many database pages while each value
// still tells its number: 7 gives "value-7" and 93 dots.
std::string valueOf(int i) {
    std::string v = "value-" + std::to_string(i);
    v.resize(100, '.');
    return v;
}

// Pads to four digits, so 7 gives "k0007" and text order equals number order. It holds for 0 to
// 9999; a fifth digit would make the unsigned subtraction wrap and the string constructor throw.
std::string keyOf(int i) {
    std::string k = std::to_string(i);
    return "k" + std::string(4 - k.size(), '0') + k;
}

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream b;
    b << f.rdbuf();
    return b.str();
}

// Finds the damaged files a load has renamed, by the ".corrupt-" in their names; the order is
// whatever the directory gives.
std::vector<std::filesystem::path> setAsideFiles(const TempDir& dir) {
    std::vector<std::filesystem::path> out;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) {
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) {
            out.push_back(e.path());
        }
    }
    return out;
}
} // namespace

TEST(KeyValueStore, SavedValuesOfEveryTypeComeBackInANewStore) {
    Store s;
    {
        KeyValueStore kv = s.make();
        ASSERT_TRUE(kv.load());
        // The quote and the SQL after it must come back as plain text, which fails if a value is
        // ever pasted into a statement.
        kv.set("global", "name", std::string("玩家'); DROP TABLE kv; --"));
        kv.set("global", "volume", 0.75);
        kv.set("acc1", "flag", true);
        // The second set replaces the first, and false must come back as a stored bool, not as a
        // missing entry.
        kv.set("acc1", "flag", false);
        ASSERT_TRUE(kv.save());
    }
    // The first store is gone by now, so what this one returns can only come from the file.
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
    // Both kinds of unsaved change are undone: "a" goes back from 2.0 to the saved 1.0, and "b",
    // never saved, disappears.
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
    // Loading still succeeds: the bad file is moved away and reported once, and the store is empty
    // but usable, as the save at the end shows.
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
        // Only the soft limit is lowered, so the process may raise it again afterwards. The 2000
        // values of 200 bytes come to 400,000 bytes, far over the 16,384 allowed. With SIGXFSZ
        // ignored, a write past the limit returns an error instead of killing the test.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tiny = old;
        tiny.rlim_cur = 16 * 1024;
        setrlimit(RLIMIT_FSIZE, &tiny);
        bool saved = kv.save();
        // The limit is lifted before anything is asserted, since it applies to every file this
        // process writes.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_DFL);
        EXPECT_FALSE(saved);
        ASSERT_FALSE(s.errors.empty());
        EXPECT_NE(s.errors.back().find("save failed"), std::string::npos);
    }
    KeyValueStore kv = s.make();
    ASSERT_TRUE(kv.load());
    EXPECT_EQ(std::get<std::string>(*kv.get("g", "old")), "kept");
    // None of the failed batch may appear, not even its first key: a save is kept whole or not at
    // all.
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
        // The delete inside the open transaction makes the test sharp: if any of it took effect,
        // "old" would be missing after the reload.
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE; BEGIN IMMEDIATE; DELETE FROM kv;", nullptr, nullptr, nullptr);
        for (int i = 0; i < 500; ++i) {
            std::string sql =
                "INSERT INTO kv VALUES('g','k" + std::to_string(i) + "',0,'" + std::string(300, 'y') + "')";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        }
        // _exit runs no destructors, so the child neither closes the database in an orderly way
        // nor removes the temporary folder the parent still uses.
        _exit(0);
    }
    int status = 0;
    // Waiting for the child ensures that its file locks are gone before the next store opens the
    // file.
    waitpid(pid, &status, 0);
    KeyValueStore kv = s.make();
    ASSERT_TRUE(kv.load());
    EXPECT_EQ(std::get<std::string>(*kv.get("g", "old")), "kept");
    EXPECT_FALSE(kv.has("g", "k0"));
}

TEST(KeyValueStore, ADamagedFileIsSetAsideAndTheEntriesThatStillReadCarryOver) {
    constexpr int kEntries = 3000;
    struct Case {
        const char* what;
        // Changes the bytes of a saved file in place; they are then written back over it.
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"cut inside its last page", [](std::string& b) { b.resize(b.size() - 3000); }},
        {"a page in the middle overwritten by zeros",
         [](std::string& b) { std::fill_n(b.begin() + 40 * 4096, 4096, '\0'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store s;
        {
            KeyValueStore kv = s.make();
            ASSERT_TRUE(kv.load());
            for (int i = 0; i < kEntries; ++i) {
                kv.set("g", keyOf(i), valueOf(i));
            }
            ASSERT_TRUE(kv.save());
        }
        std::string bytes = readFile(s.path);
        // The zeroed page covers bytes 163,840 to 167,935, so the file must be longer than 41
        // pages for the fill to stay inside the buffer.
        ASSERT_GT(bytes.size(), 41u * 4096);
        c.damage(bytes);
        std::ofstream(s.path, std::ios::binary | std::ios::trunc) << bytes;

        KeyValueStore kv = s.make();
        ASSERT_TRUE(kv.load());
        ASSERT_EQ(s.errors.size(), 1u);
        EXPECT_NE(s.errors[0].find(s.path + " is damaged ("), std::string::npos) << s.errors[0];
        std::vector<std::filesystem::path> aside = setAsideFiles(s.dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0].string()), bytes) << "the damaged file is kept as it was";

        ASSERT_EQ(kv.groups().size(), 1u);
        const KeyValueStore::Group& kept = kv.groups().at("g");
        EXPECT_LT(kept.size(), size_t{kEntries});
        // A page of 4096 bytes holds at most 40 values of 100 bytes, so a loss of fewer than 100
        // entries leaves room for one bad page but not for giving up the rest of the file.
        EXPECT_GT(kept.size(), size_t{kEntries - 100}) << "only the damaged page's entries are lost";
        EXPECT_NE(s.errors[0].find("starting with the " + std::to_string(kept.size()) + " entries"), std::string::npos);
        for (int i = 0; i < kEntries; ++i) {
            auto it = kept.find(keyOf(i));
            if (it != kept.end()) {
                // An entry may be lost, but one that is kept must be unchanged.
                ASSERT_EQ(std::get<std::string>(it->second), valueOf(i)) << keyOf(i);
            }
        }
        // The new store already holds them, and is sound.
        KeyValueStore again = s.make();
        ASSERT_TRUE(again.load());
        EXPECT_EQ(again.groups(), kv.groups());
        // Still one error: the second load found nothing to repair.
        EXPECT_EQ(s.errors.size(), 1u);
    }
}

TEST(KeyValueStore, WhatTheStoreCannotKeepIsRefusedAloneAndTheRestIsSaved) {
    Store s;
    {
        KeyValueStore kv = s.make();
        ASSERT_TRUE(kv.load());
        kv.setLengthLimit(1000);
        EXPECT_TRUE(kv.set("g", "n", 1.5));
        // SQLite stores NaN as NULL, so it is refused at set() and 1.5 stays; infinity is
        // accepted.
        EXPECT_FALSE(kv.set("g", "n", std::nan("")));
        EXPECT_TRUE(kv.set("g", "far", -HUGE_VAL));
        EXPECT_FALSE(kv.set("g", "long", std::string(1000, 'x')));
        EXPECT_TRUE(kv.set("g", "later", std::string(500, 'y')));
        ASSERT_EQ(s.errors.size(), 2u);
        EXPECT_NE(s.errors[0].find("NaN refused for 'n' in group 'g'; the earlier value stays"), std::string::npos);
        // The text, key and group make 1000 + 4 + 1 = 1005 bytes; the expected 1069 shows that the
        // store counts 64 more for each entry.
        EXPECT_NE(s.errors[1].find("text too long for 'long' in group 'g' (1069 bytes with its key, the store "
                                   "keeps at most 1000)"),
                  std::string::npos)
            << s.errors[1];
        EXPECT_EQ(std::get<double>(*kv.get("g", "n")), 1.5);
        EXPECT_FALSE(kv.has("g", "long"));

        // Held before the limit came down: the save leaves it out and writes the others.
        kv.setLengthLimit(300);
        // Leaving out one oversized entry is reported through the callback, yet the save as a
        // whole still succeeds.
        EXPECT_TRUE(kv.save());
        ASSERT_EQ(s.errors.size(), 3u);
        EXPECT_NE(s.errors[2].find("'later' in group 'g' not saved: string or blob too big"), std::string::npos)
            << s.errors[2];
    }
    KeyValueStore kv = s.make();
    ASSERT_TRUE(kv.load());
    EXPECT_EQ(std::get<double>(*kv.get("g", "n")), 1.5);
    EXPECT_EQ(std::get<double>(*kv.get("g", "far")), -HUGE_VAL);
    EXPECT_FALSE(kv.has("g", "later"));
    EXPECT_EQ(s.errors.size(), 3u);
}
