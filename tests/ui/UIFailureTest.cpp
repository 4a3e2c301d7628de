/*
 * Checks that opening a view which cannot be made raises an error and leaves the client as it was.
 * The small view types each break one stage of the making: the layout file, configUI or ctor;
 * refusedRow covers faults in the registered row itself. The main test runs every fault against a
 * client with two windows open and compares its state before and after. The remaining tests cover
 * the error's way through pcall and two rules of registration.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Probes.h"
#include "core/common/ScriptError.h"
#include "core/common/ProtectedCall.h"
#include "engine/Engine.h"

using Names = std::vector<std::string>;

namespace {

// getWidget raises an error for a name the layout lacks instead of returning null, so the making
// stops in configUI.
struct FailsInConfig : View {
    GAME_VIEW(FailsInConfig, View);
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";
    using View::View;
    void configUI() override { getWidget("noSuchWidget"); }
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};

// Fails one step later than FailsInConfig: the layout is loaded and configUI has run, so there is
// more to take down again.
struct FailsInCtor : View {
    GAME_VIEW(FailsInCtor, View);
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";
    using View::View;
    void ctor() override {
        View::ctor();
        error("ctor failed");
    }
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};

struct MissingLayout : View {
    GAME_VIEW(MissingLayout, View);
    static constexpr const char* UI_FILENAME = "ui/test/none.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};

// The error has to name the layout file, as the test looks for its path in the message.
struct BadLayout : View {
    GAME_VIEW(BadLayout, View);
    static constexpr const char* UI_FILENAME = "ui/test/bad.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};

// Inherits the probe's layout constant, which does not count for it.
struct InheritsLayout : ProbeView {
    GAME_VIEW(InheritsLayout, ProbeView);
    using ProbeView::ProbeView;
    void active(const ViewArgs& args) override { ProbeView::active(args); }
    bool deactive() override { return ProbeView::deactive(); }
};

// A row as a registration could not make it: the class lacks one of the two operations.
UIRow refusedRow(bool ownActive, bool ownDeactive) {
    UIRow row;
    row.filename = "game/test/view/Refused";
    // Full-screen, so an opening that went too far would replace the shown full-screen view and be
    // noticed.
    row.style = UIDefine::FULLSCREEN;
    row.layout = "ui/test/plain.ui";
    // The factory works, so a refusal can come only from the two flags below.
    row.create = [](const ViewInit& init) -> std::unique_ptr<View> { return std::make_unique<ProbeView>(init); };
    row.ownActive = ownActive;
    row.ownDeactive = ownDeactive;
    return row;
}

} // namespace

// Whatever makes a view impossible, the error comes before any other window is touched:
// the shown pop-up stays, no full-screen view is replaced, nothing is entered anywhere.
TEST(UIFailure, AViewThatCannotBeMadeFailsBeforeAnyWindowIsTouched) {
    struct Case {
        const char* name;
        // Registration is deferred to a function because the client it needs is made anew for each
        // case.
        std::function<void(UIList&)> add;
        const char* message;
    };
    const Case cases[] = {
        {"NoActive", [](UIList& l) { l.set("NoActive", refusedRow(false, true)); },
         "违规！game/test/view/Refused 模块没有实现 active"},
        {"NoDeactive", [](UIList& l) { l.set("NoDeactive", refusedRow(true, false)); },
         "违规！game/test/view/Refused 模块没有实现 deactive"},
        {"NoClass",
         [](UIList& l) {
             // Both flags are true here, which leaves the missing factory as the only fault.
             UIRow row = refusedRow(true, true);
             row.create = nullptr;
             l.set("NoClass", row);
         },
         "NoClass has no view class"},
        {"FailsInConfig",
         [](UIList& l) { l.add<FailsInConfig>("FailsInConfig", UIRow::of("", UIDefine::FULLSCREEN, std::nullopt)); },
         "the widget is nil! noSuchWidget"},
        {"FailsInCtor",
         [](UIList& l) { l.add<FailsInCtor>("FailsInCtor", UIRow::of("", UIDefine::FULLSCREEN, std::nullopt)); },
         "ctor failed"},
        {"MissingLayout",
         [](UIList& l) { l.add<MissingLayout>("MissingLayout", UIRow::of("", UIDefine::FULLSCREEN, std::nullopt)); },
         "ui/test/none.ui"},
        {"BadLayout",
         [](UIList& l) { l.add<BadLayout>("BadLayout", UIRow::of("", UIDefine::FULLSCREEN, std::nullopt)); },
         "ui/test/bad.ui"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientFixture t{uiTestRes(), Start::NoWindows};
        addProbe(t.uiList(), "Full", UIDefine::FULLSCREEN);
        addProbe(t.uiList(), "Pop", UIDefine::POP_UP);
        c.add(t.uiList());
        View* full = t.ui().open("Full");
        View* pop = t.ui().open("Pop");
        // Taken with both windows already open, so any object left over from the failed opening
        // shows as a difference.
        const LiveCounts live = t.liveCounts();
        journal(t).clear();
        // The faults may surface as a ScriptError or as another standard exception; either is
        // accepted if its text contains the expected part. ADD_FAILURE only records a missing
        // error, so the state checks below still run.
        try {
            t.ui().open(c.name);
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // The message after the check is built only when it fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(journal(t).lines.empty()) << journal(t).lines.front();
        EXPECT_TRUE(t.ui().isOpened("Full"));
        EXPECT_TRUE(t.ui().isOpened("Pop"));
        EXPECT_TRUE(t.ui().jumpCacheList().empty());
        EXPECT_EQ(t.ui().getUIObj(c.name), nullptr);
        EXPECT_EQ(t.ui().topUIList(), (std::vector<View*>{full, pop}));
        EXPECT_EQ(t.ui().getOpenedUIByOrderList().size(), 2u);
        EXPECT_EQ(t.liveCounts(), live);
        // The half-made layout root is gone from the screen.
        size_t roots = 0;
        // A layout root carries its view's name in the "View" parameter, which finds a leftover
        // root even though getUIObj no longer knows the view.
        for (const auto& w : t.engine().uiSystem().getRoot()->getChildren()) {
            roots += w->getParamString("View") == c.name ? 1 : 0;
        }
        EXPECT_EQ(roots, 0u);
    }
}

TEST(UIFailure, TheRefusalReachesTheErrorHandlerThroughAProtectedCaller) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    t.uiList().set("NoActive", refusedRow(false, true));
    // pcall turns the error into a false result, and the text then has to be found in the log.
    EXPECT_FALSE(pcall([&] { t.ui().open("NoActive"); }));
    EXPECT_TRUE(t.log().contains("违规！game/test/view/Refused 模块没有实现 active"));
}

TEST(UIFailure, OnlyTheClassesOwnLayoutConstantCounts) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    t.uiList().add<InheritsLayout>("Inherits", UIRow{});
    // The constant inherited from ProbeView is ignored, so the row's layout stays empty. Opening
    // still works but gives a root without children.
    EXPECT_EQ(t.uiList().find("Inherits")->layout, "");
    View* v = t.ui().open("Inherits");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getUI()->getChildrenCount(), 0u) << "an empty layout root";
    addProbe(t.uiList(), "Probe");
    // ProbeView declares the constant itself, so the same registration step fills in its layout.
    EXPECT_EQ(t.uiList().find("Probe")->layout, "ui/test/plain.ui");
}

TEST(UIFailure, ANameIsRegisteredOnce) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    addProbe(t.uiList(), "A");
    // The second registration throws instead of replacing the first row.
    EXPECT_THROW(addProbe(t.uiList(), "A"), ScriptError);
}
