/*
 * Checks how log arguments become one line of text and which of those lines reach the logger.
 * Levels run from 0 for errors to 3 for debug, and initLogLevel switches off the functions above
 * the configured level. A function once switched off stays off for the life of the fixture, so
 * tests that change the level need a CoreFixture of their own.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/common/AppContext.h"
#include "core/utils/LogUtil.h"
#include "support/CoreFixture.h"

TEST(LogFormat, JoinsWithTabsUpToTheFirstAbsentValue) {
    std::optional<int> none;
    std::optional<int> some = 4;
    const char* nullText = nullptr;
    EXPECT_EQ(logFormat("a", 1, true), "a\t1\ttrue");
    EXPECT_EQ(logFormat("x", std::nullopt, "y"), "x");
    EXPECT_EQ(logFormat("x", nullptr, "y"), "x");
    EXPECT_EQ(logFormat("x", none, "y"), "x");
    // A null character pointer counts as absent and ends the line; it is not read as a string.
    EXPECT_EQ(logFormat("x", nullText, "y"), "x");
    EXPECT_EQ(logFormat("x", some), "x\t4");
    EXPECT_EQ(logFormat(), "");
    EXPECT_EQ(logFormat(12.5, 10.0, false, std::string("s")), "12.5\t10\tfalse\ts");
    // This is 2^53 + 1, which a double cannot hold. Going through floating point would print a
    // last digit of 2.
    EXPECT_EQ(logFormat(int64_t(9007199254740993)), "9007199254740993");
    EXPECT_EQ(logFormat("50% 完成"), "50% 完成"); // passed as text, never as a format
}

TEST(Log, LevelFunctionsReachTheLoggerAtTheirLevel) {
    CoreFixture app;
    log_info("a", 1, true);
    log_warn("x", std::nullopt, "y");
    // A call with no arguments still writes a line, with empty text.
    log_error();
    log_debug("d");
    ASSERT_EQ(app.log().lines.size(), 4u);
    EXPECT_EQ(app.log().lines[0].level, 2);
    EXPECT_EQ(app.log().lines[0].text, "a\t1\ttrue");
    EXPECT_EQ(app.log().lines[1].text, "x");
    EXPECT_EQ(app.log().lines[2].level, 0);
    EXPECT_EQ(app.log().lines[2].text, "");
    EXPECT_EQ(app.log().lines[3].level, 3);
}

TEST(Log, InitLogLevelSwitchesOffTheMoreVerboseFunctions) {
    struct Case {
        std::optional<int> level;
        bool warn, info, debug;
    };
    const Case cases[] = {
        {0, false, false, false}, {1, true, false, false},          {2, true, true, false},
        {3, true, true, true},    {std::nullopt, true, true, true},
    };
    for (const auto& c : cases) {
        // The first case silences three functions for good, so sharing one fixture would make the
        // later cases fail.
        CoreFixture app;
        app.ctx().config().LogLevel = c.level;
        initLogLevel();
        EXPECT_TRUE(app.log().contains("Set log level to : " + std::to_string(c.level.value_or(3))));
        // Drops the line initLogLevel wrote, so the checks below see only the four calls that
        // follow.
        app.log().clear();
        log_error("e");
        log_warn("w");
        log_info("i");
        log_debug("d");
        EXPECT_TRUE(app.log().contains("e"));
        EXPECT_EQ(app.log().contains("w"), c.warn);
        EXPECT_EQ(app.log().contains("i"), c.info);
        EXPECT_EQ(app.log().contains("d"), c.debug);
    }
}

TEST(Log, ASecondCallSwitchesNothingBackOn) {
    CoreFixture app;
    app.ctx().config().LogLevel = 1;
    initLogLevel();
    app.ctx().config().LogLevel = 3;
    initLogLevel();
    // The logger's own level does move up to 3, yet log_info stays silent: the two are separate
    // states.
    EXPECT_EQ(app.engine().logger().getLevel(), 3);
    app.log().clear();
    log_info("still off");
    EXPECT_TRUE(app.log().lines.empty());
}

TEST(Log, TracebackIsOneErrorLineStartingWithTheMessage) {
    CoreFixture app;
    log_traceback("where am I");
    auto errors = app.log().at(0);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(errors[0].rfind("where am I\nstack traceback:", 0), 0u);
    EXPECT_NE(errors[0].find("LogUtilTest.cpp"), std::string::npos);
}
