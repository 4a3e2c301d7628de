/*
 * Checks a key-value store for user settings: values go in under a key and an optional group, come
 * back by type, and survive a save and reload from disk. A read in a group falls back to the
 * global value when the group holds nothing under that key. Each test builds its own Storage,
 * whose constructor must initialise the store before values are set or read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/common/UserStorage.h"
#include "support/TempDir.h"
#include "support/CoreFixture.h"

namespace {
struct Storage {
    CoreFixture app; // the log functions need a context
    // Members are built in the order written: the path asks the app for its data directory, and
    // the store takes the path. Destruction runs backwards, so the store goes while the app is
    // still there.
    std::string path = app.dataDir() + "/UserDefault.sqlite";
    UserStorage us{path};
    Storage() { us.initUserDefault(); }
};
} // namespace

TEST(UserStorage, AccountReadsFallBackToGlobal) {
    Storage s;
    s.us.setValueStr("onlyGlobal", "g");
    s.us.setValueStr("onlyA", "a", "A");
    s.us.setValueStr("both", "global-value");
    s.us.setValueStr("both", "A-value", "A");

    EXPECT_EQ(s.us.getValueStr("onlyGlobal", "A"), "g");
    EXPECT_EQ(s.us.getValueStr("onlyA", "A"), "a");
    EXPECT_EQ(s.us.getValueStr("onlyA", "B"), std::nullopt);
    EXPECT_EQ(s.us.getValueStr("onlyA"), std::nullopt);
    EXPECT_EQ(s.us.getValueStr("both", "A"), "A-value");
    EXPECT_EQ(s.us.getValueStr("both", "B"), "global-value");
}

TEST(UserStorage, NeverStoredAndNullKeysGiveNothing) {
    Storage s;
    EXPECT_EQ(s.us.getValueStr("missing"), std::nullopt);
    EXPECT_EQ(s.us.getValueNumber("missing"), std::nullopt);
    EXPECT_EQ(s.us.getValueBool("missing"), std::nullopt);
    s.us.setValueBool(std::nullopt, true);
    EXPECT_EQ(s.us.getValueBool(std::nullopt), std::nullopt);
}

TEST(UserStorage, AValueOfAnotherTypeIsNothingAndDoesNotFallBack) {
    Storage s;
    s.us.setValueNumber("k", 3);
    s.us.setValueStr("k", "text", "A");
    // The text stored under A ends the search, so the global 3 is not used in its place.
    EXPECT_EQ(s.us.getValueNumber("k", "A"), std::nullopt);
    EXPECT_EQ(s.us.getValueBool("k"), std::nullopt);
    EXPECT_EQ(s.us.getValueNumber("k"), 3);
}

TEST(UserStorage, DiscardDropsUnsavedChanges) {
    Storage s;
    s.us.setValueBool("quanlity_inited", true);
    ASSERT_TRUE(s.us.saveUserDefault());
    s.us.setValueBool("quanlity_inited", false);
    s.us.discardUserDefault();
    EXPECT_EQ(s.us.getValueBool("quanlity_inited"), true);
}

TEST(UserStorage, ANaNIsRefusedWhereSetAndNeverBlocksTheSave) {
    Storage s;
    s.us.setValueNumber("resolution_level", 2);
    s.us.setValueNumber("resolution_level", std::nan(""));
    EXPECT_EQ(s.us.getValueNumber("resolution_level"), 2) << "the earlier value stays";
    EXPECT_TRUE(s.app.log().contains("NaN refused for 'resolution_level' in group 'global'"));
    // Infinity, unlike NaN, is accepted and must come back unchanged after the save.
    s.us.setValueNumber("far", HUGE_VAL, "A");
    s.us.setValueStr("name", "p");
    ASSERT_TRUE(s.us.saveUserDefault());

    // A second store on the same path answers from what reached the disk, not from the first one's
    // memory.
    UserStorage again(s.path);
    ASSERT_TRUE(again.initUserDefault());
    EXPECT_EQ(again.getValueNumber("resolution_level"), 2);
    EXPECT_EQ(again.getValueNumber("far", "A"), HUGE_VAL);
    EXPECT_EQ(again.getValueStr("name"), "p");
}
