/*
 * Checks how another power is judged against the role's own: as a colour, as a win, fight or fail
 * state, and as coloured markup. The functions under test take no role argument. They read level
 * and power from the module registry, so each case first sets them on role() and then calls. The
 * fixture adds both models but initialises only the role. Tests that depend on the level bands
 * must call publishAttManager() first.
 */
#include <gtest/gtest.h>

#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "game/att/FightComColor.h"
#include "game/duplicate/consts/FightNumColorTxt.h"
#include "core/utils/StringUtil.h"
#include "game/att/model/AttManager.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/role/model/RoleManager.h"
#include "support/client/ClientFixture.h"

namespace {

// Holds when the call compiles with a T in the last place. It shows that the light flag takes a
// bool and that an int is not silently converted to one.
template <class T>
concept CanColourWith = requires(T light) {
    Color::getFightComColor(1.0, 2.0, light);
};
// The same probe for the text formatter, where the flag follows a number and the two are easy to
// swap.
template <class T>
concept CanFormatWith = requires(T light) {
    ExtendString::formatFightNumColorTxt(1.0, 0.1, 103, light);
};

// A registry with the own role and the attribute model over the fixture tables.
struct FightColourTest : ::testing::Test {
    CoreFixture app{FixtureOptions{.resDir = CLIENT_TESTS_DIR "/core_utils/res"}};

    void SetUp() override {
        // The registry has to exist before modules() can hand it out. AttManager is added but left
        // uninitialised, which ComparisonNeedsTheAttributeModel relies on.
        app.ctx().createModulesDefine();
        modules().addModel<RoleManager>();
        modules().addModel<AttManager>();
        modules().initModel("RoleManager");
    }
    ModulesDefine& modules() { return app.ctx().modules(); }
    RoleBaseVo& role() { return modules().get<RoleManager>().getRoleBaseVo(); }
    AttManager& publishAttManager() {
        modules().initModel("AttManager");
        return modules().get<AttManager>();
    }
};

} // namespace

TEST_F(FightColourTest, RangeOfTheHighestLevelNotAboveTheRoles) {
    AttManager& att = publishAttManager();
    struct Case {
        int64_t level;
        int64_t lv;
    };
    // The rows start at 10, 30 and 50, with cases on both sides of each: 29 still takes row 10 and
    // 30 takes row 30. Levels 0 and 9 lie below the lowest row and get it anyway, not null.
    for (Case c : {Case{0, 10}, Case{9, 10}, Case{10, 10}, Case{29, 10}, Case{30, 30}, Case{49, 30}, Case{50, 50},
                   Case{500, 50}}) {
        SCOPED_TRACE(c.level);
        role().setLevel(c.level);
        const FightComRange* range = att.getFightComRange();
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->lv, c.lv);
    }
    role().setLevel(35);
    EXPECT_DOUBLE_EQ(att.getFightComRange()->less, 0.85);
    EXPECT_DOUBLE_EQ(att.getFightComRange()->more, 1.15);
}

TEST_F(FightColourTest, ComparisonColour) {
    publishAttManager();
    role().setLevel(10); // less 0.9, more 1.1
    struct Case {
        double compared;
        std::string_view dark;
        std::string_view light;
    };
    // With an own power of 100 the band runs from 90 to 110 and both ends count as inside, so 90,
    // 100 and 110 share the middle colour while 80 and 115 fall outside.
    for (const Case& c :
         {Case{80, "#74fd54", "#1d6309"}, Case{115, "#ff3333", "#a10303"}, Case{100, "#ff8604", "#ffcb3f"},
          Case{90, "#ff8604", "#ffcb3f"}, Case{110, "#ff8604", "#ffcb3f"}}) {
        SCOPED_TRACE(c.compared);
        EXPECT_EQ(Color::getFightComColor(100, c.compared), c.dark);
        EXPECT_EQ(Color::getFightComColor(100, c.compared, true), c.light);
    }
    // Level 50 widens the band: 115 is no longer clearly stronger.
    role().setLevel(50);
    EXPECT_EQ(Color::getFightComColor(100, 115), "#ff8604");
    static_assert(CanColourWith<bool>);
    static_assert(!CanColourWith<int>);
}

TEST_F(FightColourTest, ComparisonNeedsTheAttributeModel) {
    // The model is registered but not initialised here, and the call throws instead of falling
    // back to some default band.
    EXPECT_THROW(Color::getFightComColor(100, 80), ScriptError);
}

TEST_F(FightColourTest, RecommendedFightState) {
    using State = DupConst::RecommendFightState;
    struct Case {
        int64_t own;
        double recommended;
        State want;
    };
    // The tolerance is taken from the own power, not the recommended one. 1112 * 0.9 = 1000.8 is
    // above 1000, a win; 909 * 1.1 = 999.9 falls short, a fail; 910 * 1.1 = 1001 reaches it, a
    // fight.
    for (Case c : {Case{0, 1000, State::Fail}, Case{1112, 1000, State::Win}, Case{1000, 1000, State::Fight},
                   Case{909, 1000, State::Fail}, Case{910, 1000, State::Fight}, Case{0, 0, State::Win}}) {
        SCOPED_TRACE(c.own);
        role().setFight(c.own);
        EXPECT_EQ(DupConst::getRecommendFightState(c.recommended, 0.1), c.want);
    }
    // The numbers themselves are pinned, so reordering the enumerators fails here even though the
    // cases above would still pass.
    EXPECT_EQ(int(State::Win), 1);
    EXPECT_EQ(int(State::Fight), 2);
    EXPECT_EQ(int(State::Fail), 3);
}

TEST(RecommendedFightState, WithoutRoleDataTheOwnPowerIsZero) {
    // No role model is added to this registry. Unlike the colour comparison, the state must still
    // come out without a throw.
    CoreFixture app;
    EXPECT_EQ(DupConst::getRecommendFightState(1, 0.1), DupConst::RecommendFightState::Fail);
    EXPECT_EQ(DupConst::getRecommendFightState(0, 0.1), DupConst::RecommendFightState::Win);
}

TEST_F(FightColourTest, RecommendedPowerText) {
    // No role data yet: every positive recommendation is out of reach.
    EXPECT_EQ(ExtendString::formatFightNumColorTxt(123456, 0.1, 103), "<font color = '#ff0e0e'>12.34万</font>");
    EXPECT_EQ(ExtendString::formatFightNumColorTxt(123456, 0.1, 103, true), "<font color = '#a10303'>12.34万</font>");
    role().setFight(200000);
    // The lower edge of 200000 is 180000, above 123456, so this is a win. The figure is cut, not
    // rounded: 12.3456 gives 12.34, where rounding would give 12.35.
    EXPECT_EQ(ExtendString::formatFightNumColorTxt(123456, 0.1), "<font color = '#55ff00'>12.34万</font>");
    EXPECT_EQ(ExtendString::formatFightNumColorTxt(123456, 0.1, 102, true),
              "<font color = '#1d6309'>推荐战力：12.34万</font>");
    role().setFight(123456);
    EXPECT_EQ(ExtendString::formatFightNumColorTxt(123456, 0.1, std::nullopt, false),
              "<font color = '#ff8604'>12.34万</font>");
    EXPECT_EQ(ExtendString::formatFightNumColorTxt(123456, 0.1, 103, true), "<font color = '#ffcb3f'>12.34万</font>");
    // 99999 keeps all its digits although it is above ten thousand, so shortening starts later
    // than one 万.
    EXPECT_EQ(ExtendString::formatFightNumColorTxt(99999, 0.1, std::nullopt, true),
              "<font color = '#1d6309'>99999</font>");
    static_assert(CanFormatWith<bool>);
    static_assert(!CanFormatWith<int>);
}

TEST(RoleManager, MadeByTheLoadingStepsWithAnEmptyRecord) {
    ClientFixture app;
    // Loading is spread over frames, so the role model is looked up only after enough of them have
    // run.
    app.frames(60);
    RoleManager* role = RoleManager::find();
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->getRoleBaseVo().getLevel(), 0);
    EXPECT_EQ(role->getRoleBaseVo().getFight(), 0);
}
