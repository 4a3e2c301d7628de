#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Probes.h"
#include "core/common/ScriptError.h"

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

namespace {

// A view with open arguments of its own, keeping what `active` and `onShow` read.
struct Typed : View {
    GAME_VIEW(Typed, View);
    static constexpr std::string_view kModuleName = "Typed";
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";
    struct Args {
        int count = -1;
        std::string tab = "none";
    };

    using View::View;
    void active(const ViewArgs& args) override {
        View::active(args);
        activeArgs = args.as<Args>();
    }
    bool deactive() override { return View::deactive(); }
    void onShow(const ViewArgs& args) override {
        View::onShow(args);
        shownArgs = args.as<Args>();
    }

    Args activeArgs;
    Args shownArgs;
};

// Whether `ui.open<T>(a)` compiles.
template <class T, class A>
concept Opens = requires(UI& ui, A a) {
    ui.open<T>(a);
};
static_assert(Opens<Typed, Typed::Args>);
static_assert(!Opens<Typed, View::Args>, "another class's arguments do not open the view");
static_assert(!Opens<Typed, int>);

} // namespace

// The struct reaches `active` and `onShow` of each opening; an opening without one reads the
// defaults, not what the last opening gave.
TEST(ViewOpenArgs, TheTypedArgumentsReachActiveAndOnShowOfEachOpening) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    t.uiList().add<Typed>(UIRow::of("", UIDefine::NONE, std::nullopt));
    Typed* v = t.ui().open<Typed>(Typed::Args{3, "bag"});
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(t.ui().getUIObj("Typed"), v) << "opened under the class's own name";
    EXPECT_EQ(v->activeArgs.count, 3);
    EXPECT_EQ(v->activeArgs.tab, "bag");
    EXPECT_EQ(v->shownArgs.tab, "bag");

    t.ui().close("Typed");
    ASSERT_EQ(t.ui().open<Typed>(), v) << "back from the cache";
    EXPECT_EQ(v->activeArgs.count, -1);
    EXPECT_EQ(v->shownArgs.tab, "none");

    addProbe(t.uiList(), "Parent");
    View* parent = t.ui().open("Parent");
    t.ui().close("Typed");
    ASSERT_EQ(t.ui().open<Typed>(parent, Typed::Args{5}), v);
    EXPECT_EQ(v->getParent(), parent);
    EXPECT_EQ(v->activeArgs.count, 5);
    EXPECT_EQ(v->activeArgs.tab, "none");
}

// The manager reopens a replaced full-screen view by name with no arguments: it reads the
// defaults. By name with positional values, the view's read is an assertion.
TEST(ViewOpenArgs, OpeningByNameGivesTheDefaultsOrFailsOnPositionalValues) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    t.uiList().add<Typed>(UIRow::of("", UIDefine::FULLSCREEN, std::nullopt));
    addProbe(t.uiList(), "Other", UIDefine::FULLSCREEN);
    Typed* v = t.ui().open<Typed>(Typed::Args{2, "pets"});
    t.ui().open("Other");
    ASSERT_FALSE(t.ui().isOpened("Typed"));
    t.ui().close("Other");
    ASSERT_TRUE(t.ui().isOpened("Typed")) << "back from the jump list";
    EXPECT_EQ(v->activeArgs.count, -1);
    EXPECT_EQ(v->activeArgs.tab, "none");

    t.ui().close("Typed");
    EXPECT_THAT([&] { t.ui().open("Typed", nullptr, 7); },
                ThrowsMessage<ScriptError>(HasSubstr("view arguments are positional (1 given), read as Args")));
}

// The typed form opens only a row that the class itself entered.
TEST(ViewOpenArgs, ATypedOpeningOfARowOfAnotherClassIsAnAssertion) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    EXPECT_EQ(t.ui().open<Typed>(), nullptr) << "no row: nothing, as for a name";
    addProbe(t.uiList(), "Typed");
    EXPECT_THAT([&] { t.ui().open<Typed>(); },
                ThrowsMessage<ScriptError>(HasSubstr("the view Typed is registered for another class than Typed")));
    EXPECT_EQ(t.ui().getUIObj("Typed"), nullptr) << "nothing was made";
}

namespace {

// Each forgets the base step of one checked hook.
struct ForgetsLoad : View {
    GAME_VIEW(ForgetsLoad, View);
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";
    using View::View;
    void load() override {}
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};

struct ForgetsActive : View {
    GAME_VIEW(ForgetsActive, View);
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";
    using View::View;
    void active(const ViewArgs&) override { bindAllEvents(); }
    bool deactive() override { return View::deactive(); }
};

struct ForgetsBind : View {
    GAME_VIEW(ForgetsBind, View);
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";
    using View::View;
    void bindAllEvents() override {}
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};

struct ForgetsOnHide : View {
    GAME_VIEW(ForgetsOnHide, View);
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void onHide() override {}
};

} // namespace

// A hook that returns without its base step is caught where the manager calls it, by the
// class's name; a view made without its layout root is not kept.
TEST(ViewBaseSteps, AHookThatForgetsItsBaseIsAnAssertionNamingTheClass) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    const UIRow row = UIRow::of("", UIDefine::NONE, std::nullopt);
    t.uiList().add<ForgetsLoad>("ForgetsLoad", row);
    t.uiList().add<ForgetsActive>("ForgetsActive", row);
    t.uiList().add<ForgetsBind>("ForgetsBind", row);
    t.uiList().add<ForgetsOnHide>("ForgetsOnHide", row);

    EXPECT_THAT([&] { t.ui().open("ForgetsLoad"); },
                ThrowsMessage<ScriptError>(HasSubstr("ForgetsLoad::load returned without running View::load")));
    EXPECT_EQ(t.ui().getUIObj("ForgetsLoad"), nullptr);
    EXPECT_THAT([&] { t.ui().open("ForgetsActive"); },
                ThrowsMessage<ScriptError>(HasSubstr("ForgetsActive::active returned without running View::active")));
    EXPECT_THAT([&] { t.ui().open("ForgetsBind"); },
                ThrowsMessage<ScriptError>(
                    HasSubstr("ForgetsBind::bindAllEvents returned without running View::bindAllEvents")));

    ASSERT_NE(t.ui().open("ForgetsOnHide"), nullptr);
    EXPECT_THAT([&] { t.ui().close("ForgetsOnHide"); },
                ThrowsMessage<ScriptError>(HasSubstr("ForgetsOnHide::onHide returned without running View::onHide")));
}
