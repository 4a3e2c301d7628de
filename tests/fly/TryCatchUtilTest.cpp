/*
 * Tests xTryCatch, which runs a function and prints its outcome to standard output. Each case
 * captures that output and splits it into a fixed tail and the stack trace before it, which is
 * present only on failure. The client's log is checked as well, to show that the error was caught
 * there and did not reach the global handler.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/common/ScriptError.h"
#include "core/utils/TryCatchUtil.h"
#include "support/client/ClientFixture.h"

namespace {

// A named function gives the trace a name that the last test can look for.
[[noreturn]] void failDeepInside() { error("boom in the function"); }

} // namespace

TEST(TryCatchUtil, PrintsTheOutcomeAndKeepsErrorsFromTheGlobalHandler) {
    struct Case {
        const char* name;
        std::function<TryCatchResult()> fun;
        std::string tail;
        bool fails;
    } cases[] = {
        {"a text", [] { return TryCatchResult("done"); }, "ret:true \nerrMessage:done\n", false},
        {"a number", [] { return TryCatchResult(12.5); }, "ret:true \nerrMessage:12.5\n", false},
        {"a whole number", [] { return TryCatchResult(3.0); }, "ret:true \nerrMessage:3\n", false},
        {"nothing", [] { return TryCatchResult(); }, "ret:true \nerrMessage:null\n", false},
        {"a script error", []() -> TryCatchResult { failDeepInside(); }, "ret:false \nerrMessage:null\n", true},
        {"a library error", []() -> TryCatchResult { throw std::out_of_range("x"); }, "ret:false \nerrMessage:null\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientFixture app;
        // Drops what the client logged while starting, so the errors read below come from the call
        // alone.
        app.log().clear();
        testing::internal::CaptureStdout();
        xTryCatch(c.fun);
        const std::string printed = testing::internal::GetCapturedStdout();
        // The sizes are unsigned, so the subtraction below would wrap round if the output were
        // shorter than the tail.
        ASSERT_GE(printed.size(), c.tail.size());
        EXPECT_EQ(printed.substr(printed.size() - c.tail.size()), c.tail);
        const std::string stack = printed.substr(0, printed.size() - c.tail.size());
        std::vector<std::string> errors = app.log().at(0);
        EXPECT_FALSE(app.log().contains("SCRIPT ERROR"));
        if (c.fails) {
            EXPECT_EQ(errors, std::vector<std::string>{"FBI WA-RNING!!!!!!TryCatch:此处有报错"});
            // A search from position 0 backwards can match only at the start, so this checks that
            // the trace comes first.
            EXPECT_EQ(stack.rfind("traceback:\n", 0), 0u) << stack;
            EXPECT_EQ(stack.find("boom"), std::string::npos) << "the error's own text is not printed";
        } else {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(stack, "");
        }
    }
}

TEST(TryCatchUtil, TheStackOfAScriptErrorIsWhereItWasRaised) {
    ClientFixture app;
    testing::internal::CaptureStdout();
    xTryCatch([]() -> TryCatchResult { failDeepInside(); });
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("failDeepInside"), std::string::npos) << printed;
    EXPECT_NE(printed.find("TryCatchUtilTest.cpp"), std::string::npos) << printed;
}
