#include <gtest/gtest.h>

#include <string>

#include "core/ui/UI.h"
#include "engine/ui/RichLabel.h"
#include "game/debug/view/ScriptErrorView.h"
#include "support/client/ClientFixture.h"

namespace {

// A shown report holds until the window's own close button: a second one is dropped with a
// log line, and a label emptied to an empty font tag counts as empty.
TEST(ScriptErrorWindow, OneReportAtATimeUntilItsOwnCloseButton) {
    ClientFixture t{Start::NoWindows};
    auto* view = t.ui().open<ScriptErrorView>(nullptr, {std::string("first")});
    ASSERT_NE(view, nullptr);
    view->setErrorText("second");
    EXPECT_EQ(view->errorText(), "first");
    EXPECT_TRUE(t.log().contains("error return"));
    view->getWidget<engine::RichLabel>("lab")->setText("<font></font>");
    view->setErrorText("third");
    EXPECT_EQ(view->errorText(), "third");
    t.ui().close("ScriptErrorView");
    view = t.ui().open<ScriptErrorView>(nullptr, {std::string("fourth")});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->errorText(), "third") << "closed by the manager, it keeps its text";
    t.tap(*view->getWidget("btnClose"));
    EXPECT_FALSE(t.ui().isOpened("ScriptErrorView"));
    view = t.ui().open<ScriptErrorView>(nullptr, {std::string("fifth")});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->errorText(), "fifth");
}

} // namespace
