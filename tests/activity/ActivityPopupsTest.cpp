/*
 * Drives three activity popups through a test clock and checks their texts, their countdowns and
 * how they end. A notice counts ten seconds and then confirms its activity, the strip counts down
 * a pushed number of seconds and calls back, and the preview counts to the start read from the
 * show time. The fixture helpers open a window, fill it and step slightly past the whole second,
 * and the callbacks land in a shared recorder. Activity states have to be set before a window is
 * filled, because its text and its closing depend on them. The tap tests use config rows of their
 * own with other button targets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/LimitWire.h"
#include "core/common/OwnerCallBack.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/view/ActivityNotifiView.h"
#include "game/activity/view/ActivityOddTimeNotifiView.h"
#include "game/activity/view/ActivityPerpareView.h"
#include "game/event/Event.h"
#include "game/findPath/FindPathEvents.h"
#include "game/findPath/FindVo.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/oneVsMany/model/ThreeVsThreeManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/TransferManager.h"

namespace {

using namespace activitytest;
using State = ActivityConst::LimitActivityState;
namespace Sub = ActivityConst::LimitSubState;
std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }
std::string green(const std::string& text) { return Color::getColorHtml("#74fd54", text); }

// Receives the results of the popups. It derives from Lifetime so that OwnerCallBack can bind to
// it, and it counts calls where a flag would hide a second one.
struct Calls : Lifetime {
    std::vector<int64_t> confirmed;
    int finished = 0;
    void onFinish() { ++finished; }
};

struct ActivityPopups : Limits {
    // Opens or refills the notice and records the confirmed id. The small advance moves off the
    // whole second, so a later advance of 1.0 passes exactly one tick.
    ActivityNotifiView& notice(int64_t id) {
        auto* v = t.ui().open<ActivityNotifiView>();
        v->setData(id);
        v->setOnConfirm([this](int64_t a) { calls.confirmed.push_back(a); });
        t.advance(0.01);
        return *v;
    }
    std::string okText(ActivityNotifiView& v) { return v.getUI()->seek<engine::RichLabel>("rlblSubmit")->getText(); }
    ActivityOddTimeNotifiView& strip(int64_t langId, int64_t seconds) {
        // The strip is opened by its event and not directly, so the route from the pushed data to
        // the window is covered as well.
        t.bus().dispatchEvent(Event::OPEN_ACTIVITY_ODDTIME_VIEW,
                              OddTimeNotifi{langId, seconds, OwnerCallBack(&Calls::onFinish, &calls)});
        // Off the whole seconds, so that each advance passes one tick.
        t.advance(0.01);
        // The result is dereferenced unchecked: the event must have opened the window by now.
        return *t.ui().getView<ActivityOddTimeNotifiView>(ActivityOddTimeNotifiView::kModuleName);
    }
    ActivityPerpareView& preview(int64_t id) {
        auto* v = dynamic_cast<ActivityPerpareView*>(t.ui().open(ActivityPerpareView::kModuleName));
        v->setData(id);
        t.advance(0.01);
        return *v;
    }
    // Looks the window up again on each call instead of keeping a reference, because the preview
    // may close itself; the word "closed" then stands in for its text.
    std::string previewText() {
        auto* v = dynamic_cast<ActivityPerpareView*>(t.ui().getOpenedUI(ActivityPerpareView::kModuleName));
        return v ? v->getUI()->seek<engine::RichLabel>("rlblTime")->getText() : "closed";
    }
    bool isOpen(std::string_view name) { return t.ui().isOpened(name); }
    Calls calls;
};

TEST(ActivityNotifiText, TheDescriptionFollowsTheContestStageAndTheSignUp) {
    struct Case {
        int64_t id, sub;
        bool signedUp;
        int64_t text;
    };
    const int64_t other = ActivityNotifiView::kStartedText;
    // For 1005 the sign-up text is the same whether or not the player signed up, while JingCai
    // splits into 10355 and 10362. In the Fight stage of 1004 and 1005 a player who did not sign
    // up gets 0, meaning no text. Other activities ignore the stage and get the general started
    // text.
    const Case cases[] = {
        {1005, Sub::SignUp, false, 10354}, {1005, Sub::SignUp, true, 10354},   {1005, Sub::JingCai, true, 10355},
        {1005, Sub::JingCai, false, 10362}, {1005, Sub::Fight, true, 10351},   {1005, Sub::Fight, false, 0},
        {1005, Sub::None, true, 0},         {1004, Sub::SignUp, false, 10712}, {1004, Sub::JingCai, false, 10713},
        {1004, Sub::Fight, true, 10714},    {1004, Sub::Fight, false, 0},      {1004, Sub::None, false, 0},
        {1007, Sub::Fight, true, other},    {1001, Sub::None, false, other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActivityNotifiView::contentTextId(c.id, c.sub, c.signedUp), c.text)
            << c.id << " sub " << c.sub << " signed " << c.signedUp;
    }
    EXPECT_TRUE(ActivityNotifiView::isFightMode(1004, Sub::Fight));
    // Fight mode needs both a contest activity and the Fight stage, so 1007 fails on the id and
    // the next row on the stage.
    EXPECT_FALSE(ActivityNotifiView::isFightMode(1007, Sub::Fight));
    EXPECT_FALSE(ActivityNotifiView::isFightMode(1005, Sub::JingCai));
}

TEST_F(ActivityPopups, ANoticeLeftAloneCountsDownAndConfirmsOnceAfterTenSeconds) {
    today({1007});
    states({{1007, State::Star}});
    // Starts from a closed window whatever the state message did, so that the ten seconds run from
    // the call of notice().
    t.ui().close(ActivityNotifiView::kModuleName);
    ActivityNotifiView& v = notice(1007);
    EXPECT_FALSE(v.getWidget("btnClose")->isVisible());
    // The text is read before each advance: it shows 10 at first and 1 on the last pass, and the
    // tenth tick then confirms and closes.
    for (int left = 10; left >= 1; --left) {
        EXPECT_EQ(okText(v), Color::getColorHtml("#412500", lang(244) + "（" + std::to_string(left) + "s）"));
        t.advance(1.0);
    }
    EXPECT_EQ(calls.confirmed, (std::vector<int64_t>{1007}));
    EXPECT_FALSE(isOpen(ActivityNotifiView::kModuleName));
    // Time goes on after the close to prove that the countdown has ended and does not confirm
    // again.
    t.advance(3.0);
    EXPECT_EQ(calls.confirmed.size(), 1u);
}

TEST_F(ActivityPopups, ASecondNoticeRefillsTheOpenWindowAndTheCountGoesOn) {
    today({1005, 1007});
    // The trailing 1 marks the player as signed up for 1005, which is why the notice below shows
    // text 10351 and not an empty one.
    states({{1007, State::Star}, {1005, State::Star, Sub::Fight, 1}});
    t.ui().close(ActivityNotifiView::kModuleName);
    ActivityNotifiView& v = notice(1007);
    t.advance(3.0);
    EXPECT_EQ(&notice(1005), &v) << "the open window is reused";
    EXPECT_EQ(v.getUI()->seek<engine::RichLabel>("rlblContent")->getText(), lang(10351));
    // Three of the ten seconds are gone, so the refilled notice shows 7. In fight mode the button
    // also takes text 10731 in place of the 244 used for 1007.
    EXPECT_EQ(okText(v), Color::getColorHtml("#412500", lang(10731) + "（7s）"));
    EXPECT_EQ(v.getUI()->seek<engine::Button>("btnCancel")->getTitleText(), lang(10732));
    t.advance(7.0);
    // Only the id set last is confirmed, although the count began under 1007.
    EXPECT_EQ(calls.confirmed, (std::vector<int64_t>{1005}));
    // A fresh showing starts from ten again.
    ActivityNotifiView& again = notice(1007);
    EXPECT_EQ(again.getLeft(), 10);
}

TEST_F(ActivityPopups, CancellingOnlyTheThreeVsThreeNoticeClearsTheBattleSceneWish) {
    today({1004, 1007});
    states({{1004, State::Star, Sub::Fight, 1}, {1007, State::Star}});
    t.ui().close(ActivityNotifiView::kModuleName);
    auto& contest = t.module<ThreeVsThreeManager>();
    // 1007 goes first to show that cancelling an ordinary notice leaves the flag set; the flag is
    // raised again in each pass so that the two results stay independent.
    for (int64_t id : {int64_t{1007}, int64_t{1004}}) {
        contest.setCanEnterBattleScene(true);
        ActivityNotifiView& v = notice(id);
        t.tap(*v.getWidget("btnCancel"));
        EXPECT_FALSE(isOpen(ActivityNotifiView::kModuleName));
        EXPECT_EQ(contest.getCanEnterBattleScene(), id != 1004) << id;
    }
    // Eleven seconds is longer than the full count, so a timer left running by either cancelled
    // notice would have confirmed by now.
    t.advance(11.0);
    EXPECT_TRUE(calls.confirmed.empty()) << "a cancelled notice never confirms";
}

TEST_F(ActivityPopups, TheStripCountsMinutesAndSecondsAndEndsWithItsCallbackOnce) {
    EXPECT_EQ(ActivityOddTimeNotifiView::timeText(75), "01：15");
    // 3700 seconds are 61 whole minutes and 40 seconds; there is no hour part to carry into.
    EXPECT_EQ(ActivityOddTimeNotifiView::timeText(3700), "61：40") << "an hour or more counts on in minutes";
    ActivityOddTimeNotifiView& v = strip(10354, 75);
    auto time = v.getUI()->seek<engine::Label>("lblTime");
    auto text = v.getUI()->seek<engine::RichLabel>("rlblContent");
    EXPECT_EQ(time->getText(), "01：15");
    // The time label starts where the text ends, so its position has to follow the width of the
    // current text.
    EXPECT_EQ(time->getPositionX(), text->getPositionX() + text->getContentSize().width);
    t.advance(10.0);
    // A second push replaces text and count.
    strip(0, 75);
    EXPECT_EQ(text->getText(), lang(202004));
    EXPECT_EQ(time->getText(), "01：15");
    // 75 less 74 leaves one second, so the callback must still be waiting.
    t.advance(74.0);
    EXPECT_EQ(time->getText(), "00：01");
    EXPECT_EQ(calls.finished, 0);
    t.advance(1.0);
    EXPECT_EQ(calls.finished, 1);
    EXPECT_FALSE(isOpen(ActivityOddTimeNotifiView::kModuleName));
    EXPECT_EQ(time->getText(), "00：01") << "the last value is not shown";
    EXPECT_EQ(v.getLeft(), 0);
    // More time after the end shows that the callback is not repeated.
    t.advance(5.0);
    EXPECT_EQ(calls.finished, 1);
}

TEST_F(ActivityPopups, ThePreviewCountsToTheStartOrSaysItRunsOrCloses) {
    today({1001, 1007});
    // From 19:25:30 to the start at 19:30:00 there are 4 minutes 30 seconds, which is the 270
    // expected below.
    at(19, 25, 30);
    ActivityPerpareView& v = preview(1007);
    EXPECT_EQ(v.getLeft(), 270);
    EXPECT_EQ(previewText(), green("04:30") + lang(70272));
    t.advance(1.0);
    // After the first tick the text behind the time changes from 70272 to 70258, so both the
    // number and the tail are checked.
    EXPECT_EQ(previewText(), green("04:29") + lang(70258));
    // With the one second above this makes 270, which brings the count to zero exactly at the
    // start.
    t.advance(269.0);
    EXPECT_EQ(previewText(), "closed") << "closed at the start";
    // A running activity has no start to wait for, so the preview shows a fixed text and starts no
    // countdown.
    states({{1007, State::Star}});
    ActivityPerpareView& running = preview(1007);
    EXPECT_EQ(previewText(), green(lang(14033)));
    EXPECT_FALSE(running.isCounting());
    states({{1007, State::Over}});
    // The result is not kept, because an activity that is over closes the window while it is being
    // filled.
    preview(1007);
    EXPECT_EQ(previewText(), "closed");
}

TEST(ActivityPerpareTime, TheStartIsReadFromTheFirstPartOfTheShowTime) {
    struct Case {
        const char* showTime;
        std::optional<int64_t> start;
    };
    // A start needs digits on both sides of the colon and a dash after them, with nothing in
    // front. "19:30" alone fails for lack of the dash, and of two ranges only the first counts:
    // 20:20 gives 20 * 3600 + 20 * 60 = 73200.
    const Case cases[] = {
        {"19:30-20:00", 19 * 3600 + 30 * 60},
        {"20:20-20:30,20:30-21:00", 20 * 3600 + 20 * 60},
        {"19:30", std::nullopt},
        {"1930-2000", std::nullopt},
        {"19:3a-20:00", std::nullopt},
        {" 19:30-20:00", std::nullopt},
        {":30-20:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActivityPerpareView::startOfDay(c.showTime), c.start) << c.showTime;
    }
    EXPECT_EQ(ActivityPerpareView::leftText(270), "04:30");
    EXPECT_EQ(ActivityPerpareView::leftText(5), "00:05");
}

// Rows of their own: a window link, a faction scene and a show time without a start.
FixtureOptions previewRows() {
    // Builds one config row as table source; only the id, the show time and the button target
    // vary, so the tests differ in nothing else.
    const auto row = [](int id, const char* showTime, const char* fun) {
        return "[" + std::to_string(id) + "] = { icon = 7, name_c = \"n\", start_time = 1170, show_time = \"" +
               showTime + "\", btn_fun = " + fun + ", preview_time = 5, show_icon = 1, show_popup = 1, " +
               "ban_map = {}, module_id = 0 },\n";
    };
    // Row 2003 has a dot in place of the colon in its show time, which makes the start unreadable
    // while the rest of the row stays valid.
    return FixtureOptions{.files = {{"config/timelimit_activity_base.tbl",
                                     "return {\n" + row(2001, "19:30-20:00", "{ 1, 52 }") +
                                         row(2002, "19:30-20:00", "{ 2, 4001, 4002, 4003 }") +
                                         row(2003, "19.30-20:00", "{ 1, 52 }") + "}\n"}}};
}

// Keeps whole copies of the walk requests, so their fields can be checked after the event has
// ended.
struct Walks : Lifetime {
    std::vector<FindVo> seen;
    void on(const FindVo& vo) { seen.push_back(vo); }
};

// Uses its own config rows and opens the preview itself. The walk requests and the opened
// functions are recorded, so no real walking or target window is needed.
struct ActivityPopupsTap : ::testing::Test {
    ClientFixture t{previewRows(), Start::NoWindows};
    Walks walks;
    std::vector<int64_t> opened;
    void SetUp() override {
        t.clock().setLocalOffset(kDeviceOffset);
        // 19:25 lies before the 19:30 start of the valid rows, so their preview stays open and can
        // be tapped.
        t.ctx().gameManager().setServerTime(kMidnight + 19 * 3600 + 25 * 60);
        t.bus().addEventListener<&Walks::on>(Event::FIND_ELEMENT, &walks);
        t.module<ModuleOpenManager>().setModuleOpen(52, true);
        // The gate notes the id each time the link is followed and passes the unlocked flag on as
        // its answer.
        t.module<OpenLinkUtil>().gate(52, [this](OpenLinkUtil&, int64_t id, bool unlocked) -> std::optional<bool> {
            opened.push_back(id);
            return unlocked;
        });
    }
    ActivityPerpareView* preview(int64_t id) {
        auto* v = dynamic_cast<ActivityPerpareView*>(t.ui().open(ActivityPerpareView::kModuleName));
        v->setData(id);
        // Asks for the opened window again after filling it: setData may have closed it, and the
        // caller then gets null and not a stale pointer.
        return dynamic_cast<ActivityPerpareView*>(t.ui().getOpenedUI(ActivityPerpareView::kModuleName));
    }
    LimitActivityManager& m() { return t.module<LimitActivityManager>(); }
};

TEST_F(ActivityPopupsTap, ATapActsByTheStateAtThatMoment) {
    ActivityPerpareView* v = preview(2001);
    ASSERT_NE(v, nullptr);
    t.tap(*v->getWidget("imgIcon"));
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(202075)}));
    EXPECT_TRUE(opened.empty());
    // The state changes while the same window stays open, so the second tap shows that the state
    // is read at the tap and not when the window was filled.
    m().setStateById(2001, State::Star);
    t.tap(*v->getWidget("imgIcon"));
    EXPECT_EQ(opened, (std::vector<int64_t>{52})) << "a window link opens its function";

    // The faction's map: told when its teleport point is not activated, else walked to with the alert.
    t.module<RoleManager>().getRoleVo().setCampId(2);
    t.module<TransferManager>().setDefaultTransfer(4002, 9);
    t.module<SceneManager>().addTransferLayout(4002, 9, {3, 0, 4});
    m().setStateById(2002, State::Star);
    v = preview(2002);
    t.tap(*v->getWidget("imgIcon"));
    t.advance(5.0);
    EXPECT_EQ(t.toasts().back(), lang(60134));
    EXPECT_TRUE(walks.seen.empty());
    // Only the activation differs between the two taps, so it alone turns the toast into a walk
    // request.
    t.module<TransferManager>().setActivedTransfer(9);
    t.tap(*v->getWidget("imgIcon"));
    // The size is asserted first because the lines below read element 0.
    ASSERT_EQ(walks.seen.size(), 1u);
    EXPECT_EQ(walks.seen[0].sceneTid, 4002);
    EXPECT_EQ(walks.seen[0].thingId, 9);
    EXPECT_TRUE(walks.seen[0].useTransfer);
    EXPECT_TRUE(walks.seen[0].needAlert);
}

TEST_F(ActivityPopupsTap, AShowTimeWithoutAStartClosesTheIconWithALogLine) {
    EXPECT_EQ(preview(2003), nullptr);
    EXPECT_TRUE(t.log().contains("has no start in its show time"));
}

} // namespace
