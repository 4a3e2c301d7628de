/*
 * Asks for loading tips many times over and compares the set of distinct answers with the set the
 * table allows, because a single request gives just one tip picked at random. The ShippedTips
 * tests run on the shipped table and take their expected texts from it. The others start a client
 * with a small table of their own, to reach cases the shipped rows lack, such as a scene with its
 * own tips or no creation line.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "core/global/ConfigManager.h"
#include "game/loading/LoadingManager.h"
#include "support/client/ClientFixture.h"

namespace {

using Texts = std::set<std::string>;

// Every tip one request can give, drawn often enough to see them all.
Texts draws(LoadingManager& tips, std::optional<int64_t> scene, bool create, int times = 400) {
    Texts seen;
    // The set drops repeats, so the number of draws affects only how surely a tip turns up. 400 is
    // plenty for lists of one or two tips.
    for (int i = 0; i < times; ++i) {
        seen.insert(tips.getLoadingTips(scene, create));
    }
    return seen;
}

struct ShippedTips : ::testing::Test {
    ClientFixture app{Start::NoWindows};
    LoadingManager& tips() { return app.module<LoadingManager>(); }
    std::string content(int64_t id) {
        return std::string(ConfigManager::getConfig("loading_content", id).getString("content"));
    }
};

TEST_F(ShippedTips, TheTableHoldsTheWelcomeLineGeneralHintsAndTwoCreationLines) {
    size_t rows = 0, hints = 0;
    ConfigManager::forEachRow("loading_content", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        ++rows;
        // A key that is not a number becomes -1; such a row must have create 0 and is not counted
        // as a hint.
        const int64_t id = key.asNumber().value_or(-1);
        EXPECT_EQ(row.getInt("map"), 0) << id;
        EXPECT_EQ(row.getInt("create"), id == 13 || id == 14 ? 1 : 0) << id;
        const std::string text(row.getString("content"));
        EXPECT_FALSE(text.empty()) << id;
        if (id >= 1 && id <= 28 && id != 13 && id != 14) {
            // rfind from position 0 can match only at the start, so this tests that the text
            // begins with the bracket.
            EXPECT_EQ(text.rfind("【", 0), 0u) << id << ": " << text;
            EXPECT_NE(text.find("】"), std::string::npos) << id;
            ++hints;
        }
    });
    // 28 numbered rows plus 9999 make 29. Without 13 and 14 the numbered rows leave 26 hints.
    EXPECT_EQ(rows, 29u);
    EXPECT_EQ(hints, 26u);
    EXPECT_TRUE(ConfigManager::getConfig("loading_content", 9999));
}

TEST_F(ShippedTips, ContentByIdIsTheRowsTextOrNothing) {
    EXPECT_EQ(tips().getContentByID(9999), content(9999));
    EXPECT_EQ(tips().getContentByID(13), content(13));
    // An id without a row gives an empty text, not an error.
    EXPECT_EQ(tips().getContentByID(12345), "");
}

TEST_F(ShippedTips, ACreationDrawGivesOnlyTheCreationLines) {
    EXPECT_EQ(draws(tips(), 0, true), (Texts{content(13), content(14)}));
    EXPECT_EQ(draws(tips(), 2111, true), (Texts{content(13), content(14)})) << "the scene does not matter";
}

TEST_F(ShippedTips, AGeneralDrawGivesEveryGeneralTipOfSceneZeroWhateverTheScene) {
    Texts general;
    for (int64_t id = 1; id <= 28; ++id) {
        if (id != 13 && id != 14) {
            general.insert(content(id));
        }
    }
    general.insert(content(9999));
    // 26 hints and the welcome line. Two rows with equal text would merge in the set and could
    // hide a missing tip, so the size is checked first.
    ASSERT_EQ(general.size(), 27u);
    for (std::optional<int64_t> scene :
         {std::optional<int64_t>(), std::optional<int64_t>(0), std::optional<int64_t>(2111)}) {
        // More draws than the default, as there are 27 tips to see: evenly drawn, each comes up
        // about 74 times in 2000.
        EXPECT_EQ(draws(tips(), scene, false, 2000), general) << scene.value_or(-1);
    }
}

// A table of the test's own: scene 5 has only a creation line, scene 7 a tip of its own.
constexpr const char* kOwnTable = R"(return {
    [1] = { content = "any scene", map = 0, create = 0 },
    [2] = { content = "only after a creation", map = 5, create = 1 },
    [3] = { content = "scene seven", map = 7, create = 0 },
    [4] = { content = "scene seven too", map = 7, create = 0 },
})";
constexpr const char* kNoCreationTable = R"(return {
    [1] = { content = "any scene", map = 0, create = 0 },
})";

TEST(LoadingTipsOfOwnTables, ScenesWithTipsKeepThemAndAnEmptyListGivesNothing) {
    ClientFixture app({.files = {{"config/loading_content.tbl", kOwnTable}}}, Start::NoWindows);
    LoadingManager& tips = app.module<LoadingManager>();
    EXPECT_EQ(draws(tips, 7, false), (Texts{"scene seven", "scene seven too"}));
    EXPECT_EQ(draws(tips, 8, false), (Texts{"any scene"})) << "a scene no row names falls back to scene 0";
    // Scene 5 is named by a creation line only: its general list exists and is empty.
    EXPECT_EQ(draws(tips, 5, false), (Texts{""}));
    // The line belongs to scene 5 but is given for scene 7: creation lines form one list for all
    // scenes.
    EXPECT_EQ(draws(tips, 7, true), (Texts{"only after a creation"}));
}

TEST(LoadingTipsOfOwnTables, NoCreationLineGivesAnEmptyTip) {
    ClientFixture app({.files = {{"config/loading_content.tbl", kNoCreationTable}}}, Start::NoWindows);
    // A creation request does not fall back to the general tips, though the next check shows that
    // scene 0 has one.
    EXPECT_EQ(app.module<LoadingManager>().getLoadingTips(0, true), "");
    EXPECT_EQ(app.module<LoadingManager>().getLoadingTips(0, false), "any scene");
}

} // namespace
