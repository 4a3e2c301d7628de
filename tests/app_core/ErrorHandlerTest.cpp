/*
 * Raises errors under pcall and follows them through the context's ErrorHandler: an error is
 * logged at level 0, handed to the script-error dispatch if the configuration shows errors, and
 * posted through the report sink. pcall is not given the handler; it works with the fixture alive
 * at the time. A post needs a platform other than Windows, both callbacks set and an allowance,
 * which starts at 1 and is used up by the first post.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/ProtectedCall.h"
#include "core/common/ScriptError.h"
#include "support/CoreFixture.h"

namespace {

// noinline keeps a stack frame of its own for this function, which the frame test looks up by
// name.
[[gnu::noinline]] void failingStep() { error("step failed"); }

// The bus and the web poster, as the layers that own them will set them.
struct Wired {
    CoreFixture app;
    std::vector<std::string> dispatched;
    std::vector<std::string> posted;
    // Both callbacks capture this, so a Wired has to stay where it was built; a copy or move would
    // leave them writing to the old object.
    explicit Wired(const char* platform) : app({.platform = platform}) {
        app.ctx().errors().setScriptErrorDispatch([this](const std::string& r) { dispatched.push_back(r); });
        app.ctx().errors().setReportSink([this](const std::string& r) { posted.push_back(r); });
    }
};

} // namespace

TEST(ErrorHandler, ProtectedCallReportsAndAnswersFailure) {
    CoreFixture app;
    EXPECT_FALSE(pcall(failingStep));
    EXPECT_TRUE(pcall([] {}));
    EXPECT_EQ(pcall([] { return 7; }), std::optional<int>(7));
    EXPECT_EQ(pcall([]() -> int { throw std::runtime_error("no"); }), std::nullopt);
    auto errors = app.log().at(0);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("SCRIPT ERROR: traceback:\nstep failed\n", 0), 0u);
}

TEST(ErrorHandler, FramesAreNumberedFromTheThrowSiteOutward) {
    CoreFixture app;
    pcall(failingStep);
    std::string entry = app.log().at(0).at(0);
    // Frame 1 is the function that raised the error, with its source and line.
    size_t first = entry.find("\t( 1) ");
    ASSERT_NE(first, std::string::npos);
    // Cut down to frame 1 alone, so the checks below can't be met by a later frame.
    std::string line1 = entry.substr(first, entry.find('\n', first) - first);
    EXPECT_NE(line1.find("ErrorHandlerTest.cpp:"), std::string::npos) << line1;
    EXPECT_NE(line1.find(" in failingStep"), std::string::npos) << line1;
    EXPECT_NE(entry.find("\t( 2) "), std::string::npos);
}

TEST(ErrorHandler, FrameLineFormats) {
    // The four frames cover source and function, source alone, function alone and neither; a
    // missing source prints as [C], without a line number.
    ErrorInfo info{"boom", {{"f()", "a.cpp", 12}, {"", "b.cpp", 3}, {"memcpy", "", 0}, {"", "", 0}}};
    std::vector<std::string> want{
        "traceback:", "boom", "\t( 1) a.cpp:12 in f()", "\t( 2) b.cpp:3", "\t( 3) [C] : in memcpy", "\t( 4) [C] :"};
    EXPECT_EQ(ErrorHandler::buildLines(info), want);
}

TEST(ErrorHandler, FirstErrorOfARunIsPostedOffWindowsOnly) {
    for (const char* platform : {"Android", "iOS", "Linux"}) {
        SCOPED_TRACE(platform);
        Wired w(platform);
        pcall(failingStep);
        pcall(failingStep);
        // The first error takes the allowance from 1 to 0, so the second is logged but not posted.
        EXPECT_EQ(w.posted.size(), 1u);
        EXPECT_EQ(w.app.ctx().errors().allowance(), 0);
        EXPECT_EQ(w.app.log().at(0).size(), 2u); // both logged
    }
    Wired win("Windows");
    pcall(failingStep);
    EXPECT_TRUE(win.posted.empty());
    EXPECT_EQ(win.app.ctx().errors().allowance(), 1);
}

TEST(ErrorHandler, ShowScriptErrorDecidesTheDispatchNotThePost) {
    for (bool show : {false, true}) {
        Wired w("Android");
        w.app.ctx().config().SHOW_SCRIPT_ERROR = show;
        pcall(failingStep);
        EXPECT_EQ(w.dispatched.size(), show ? 1u : 0u);
        EXPECT_EQ(w.posted.size(), 1u);
    }
}

TEST(ErrorHandler, AnErrorBeforeTheBusExistsIsOnlyLogged) {
    CoreFixture app({.platform = "Android"});
    std::vector<std::string> posted;
    app.ctx().errors().setReportSink([&](const std::string& r) { posted.push_back(r); });
    pcall(failingStep);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(app.ctx().errors().allowance(), 1);
    // An empty callback is enough: the post depends on a dispatch being set, not on what it does.
    app.ctx().errors().setScriptErrorDispatch([](const std::string&) {});
    pcall(failingStep);
    EXPECT_EQ(posted.size(), 1u);
}

TEST(ErrorHandler, WithoutAPosterNothingIsPostedAndTheAllowanceStays) {
    CoreFixture app({.platform = "Android"});
    app.ctx().errors().setScriptErrorDispatch([](const std::string&) {});
    pcall(failingStep);
    EXPECT_EQ(app.ctx().errors().allowance(), 1);
}

TEST(ErrorHandler, ReportUsesLineBreakMarkupAndBlanksForTabs) {
    Wired w("Android");
    w.app.ctx().config().SHOW_SCRIPT_ERROR = true;
    // Handled directly with a made-up frame, so the whole text is known. In the report a tab
    // becomes four blanks and a newline a break tag; the log entry keeps both characters as they
    // are.
    w.app.ctx().errors().handle(ErrorInfo{"a\tb", {{"f()", "x.cpp", 1}}});
    ASSERT_EQ(w.dispatched.size(), 1u);
    EXPECT_EQ(w.dispatched[0], "traceback:<br/>a    b<br/>    ( 1) x.cpp:1 in f()");
    EXPECT_EQ(w.posted[0], w.dispatched[0]);
    EXPECT_EQ(w.app.log().at(0)[0], "SCRIPT ERROR: traceback:\na\tb\n\t( 1) x.cpp:1 in f()");
}

TEST(ErrorHandler, AnErrorInsideTheHandlerIsDroppedAndTheGuardIsCleared) {
    Wired w("Android");
    w.app.ctx().config().SHOW_SCRIPT_ERROR = true;
    int calls = 0;
    w.app.ctx().errors().setScriptErrorDispatch([&](const std::string&) {
        ++calls;
        pcall(failingStep); // re-enters: dropped by the guard
        throw std::runtime_error("listener failed");
    });
    pcall(failingStep);
    // The inner pcall runs while the guard is set, so its error does not reach the dispatch again;
    // otherwise the count would keep growing.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(w.app.ctx().errors().inHandler());
    EXPECT_TRUE(w.app.log().contains("error inside the error handler: listener failed"));
    // The handler still works for the next error.
    pcall(failingStep);
    EXPECT_EQ(calls, 2);
}

TEST(ErrorHandler, ForeignExceptionsAndUnknownValuesAreReported) {
    CoreFixture app;
    // Not raised through error(), so the entry has no frames of the throw site and says so.
    pcall([] { throw std::out_of_range("index 9"); });
    pcall([] { throw 42; });
    auto errors = app.log().at(0);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\nindex 9\n"), std::string::npos);
    EXPECT_NE(errors[0].find("frames below are of the catch site"), std::string::npos);
    EXPECT_NE(errors[1].find("\nunknown error"), std::string::npos);
}
