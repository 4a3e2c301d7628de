#include <gtest/gtest.h>

#include "core/global/ConfigManager.h"
#include "core/utils/LanguageUtil.h"
#include "support/CoreFixture.h"

namespace {

// A client whose resources hold the small language table of these tests.
struct LanguageUtilTest : ::testing::Test {
    CoreFixture app{FixtureOptions{.resDir = CLIENT_TESTS_DIR "/core_utils/res"}};
};

} // namespace

TEST_F(LanguageUtilTest, FillsTheRowsText) {
    EXPECT_EQ(LanguageUtil::getLanguage(101, 3, 5), "3/5");
    EXPECT_EQ(LanguageUtil::getLanguage(101), "{0}/{1}");
    EXPECT_EQ(LanguageUtil::getLanguage(101, ExtendString::TextValueList{std::string("a"), 2.5}), "a/2.5");
    EXPECT_EQ(LanguageUtil::getLanguage(1), "攻击");
    EXPECT_EQ(LanguageUtil::getLanguage(102, "12.34万"), "推荐战力：12.34万");
    // A colour handed in as a value lands in the markup's attribute.
    EXPECT_EQ(LanguageUtil::getLanguage(104, "x", "#ff0000"), "<font color='#ff0000'>x</font>");
    EXPECT_EQ(LanguageUtil::getLanguage(999999), "版本号");
}

TEST_F(LanguageUtilTest, MissingTextsShowTheirFault) {
    EXPECT_EQ(LanguageUtil::getLanguage(123), "找不到语言包123，请发群里找策划");
    EXPECT_EQ(LanguageUtil::getLanguage(123, "ignored"), "找不到语言包123，请发群里找策划");
    EXPECT_EQ(LanguageUtil::getLanguage(0), "语言包id为0");
    EXPECT_EQ(LanguageUtil::getLanguage(std::nullopt), "没传语言包id");
    EXPECT_EQ(LanguageUtil::getLanguage(std::nullopt, 1), "没传语言包id");
    // The table is read once, through the loader, however many texts are asked for.
    EXPECT_EQ(app.ctx().configTables().loads(), 1u);
    EXPECT_EQ(ConfigManager::getLanguageConfigData(101).getInt("show"), 1);
}
