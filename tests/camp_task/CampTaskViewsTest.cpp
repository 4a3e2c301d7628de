#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "camp_task/CampTaskWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/view/task/CampTaskDupCompleteView.h"
#include "game/camp/view/task/CampTaskDupSenceInfo.h"
#include "game/camp/view/task/CampTaskProgressView.h"
#include "game/camp/view/task/CampTaskTipView.h"
#include "game/camp/CampEvents.h"
#include "game/duplicate/DupEvents.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/vo/MonsterBaseVo.h"

namespace {

using namespace tasktest;
constexpr int64_t kOwnId = 7001;
constexpr int64_t kMonster = 30001;

struct CampTaskViews : TaskWire {
    template <class V>
    V* open() {
        t.ui().open(V::kModuleName);
        t.advance(0.1);
        return t.ui().getView<V>(V::kModuleName);
    }
    static std::string text(View& v, std::string_view name) {
        if (auto l = v.getUI()->seek<engine::Label>(name)) {
            return l->getText();
        }
        return v.getUI()->seek<engine::RichLabel>(name)->getText();
    }
    void trace(int64_t owner, std::vector<std::array<int64_t, 3>> mons, std::optional<int64_t> endTime = std::nullopt) {
        T::SC_DUP_CAMP_TASK_TRACE m;
        m.set_cur_progress(1);
        m.set_max_progress(3);
        for (const auto& [tid, count, total] : mons) {
            auto* mon = m.add_mon_list();
            mon->set_tid(tid);
            mon->set_count(int(count));
            mon->set_total(int(total));
        }
        m.set_end_time(endTime ? *endTime : now() + 75);
        m.set_owner_id(owner);
        m.set_owner_name("盟友");
        m.set_item_tid(10013);
        m.set_item_num(60);
        wire.receive(m);
        t.advance(0.05);
    }
};

TEST_F(CampTaskViews, ThePanelShowsTheHelpPartOnlyForAnotherOwnersTask) {
    auto* v = open<CampTaskDupSenceInfo>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "txtName"), "") << "no trace yet: the layout as it is";
    auto help = v->getWidget("helpPanel");
    auto grid = v->getWidget<engine::GridView>("gvTarget");

    trace(8002, {{kMonster, 1, 5}});
    EXPECT_EQ(text(*v, "txtName"), LanguageUtil::getLanguage(70091, 1, 3));
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(grid->getSize().height, 92);
    EXPECT_TRUE(v->isTimerRunning());
    EXPECT_EQ(text(*v, "richHelpName"), LanguageUtil::getLanguage(10948, std::string("盟友")));

    trace(kOwnId, {{kMonster, 1, 5}});
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(grid->getSize().height, 200);
    EXPECT_FALSE(v->isTimerRunning());
}

TEST_F(CampTaskViews, TargetRowsAreColouredByTheirCount) {
    t.module<SceneManager>().addMonsterBaseData(
        MonsterBaseVo{kMonster, 1, 0, 0, "石魔", LivethingConst::MonsterType::Normal, 1});
    auto* v = open<CampTaskDupSenceInfo>();
    trace(kOwnId, {{kMonster, 5, 5}, {kMonster, 2, 5}, {424242, 0, 1}});
    auto grid = v->getWidget<engine::GridView>("gvTarget");
    ASSERT_EQ(grid->getItemCount(), 3u);
    const auto green = Color::convertToColor("#74fd54");
    auto done = grid->getCell(0);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->seek<engine::Label>("labdTarget")->getText(), "石魔");
    EXPECT_EQ(done->seek<engine::Label>("labNum")->getText(), "(5/5)");
    for (const char* w : {"labdesc", "labdTarget", "labNum"}) {
        EXPECT_EQ(done->seek<engine::Label>(w)->getTextColor(), green) << w;
    }
    EXPECT_EQ(done->seek<engine::Widget>("imgIcon")->getColor(), green);
    auto open = grid->getCell(1);
    EXPECT_EQ(open->seek<engine::Label>("labdTarget")->getTextColor(), Color::convertToColor("#ff5f5f"));
    EXPECT_EQ(open->seek<engine::Label>("labNum")->getTextColor(), Color::convertToColor("#c6c4bb"));
    EXPECT_EQ(grid->getCell(2)->seek<engine::Label>("labdTarget")->getText(), LanguageUtil::getLanguage(70092, 424242));
}

TEST_F(CampTaskViews, TheAssistTimeCountsDownAndStopsRedAtZero) {
    auto* v = open<CampTaskDupSenceInfo>();
    trace(8002, {{kMonster, 0, 1}});
    EXPECT_EQ(text(*v, "richTime"), LanguageUtil::getLanguage(10949, std::string("01:15"), std::string("#74fd55")));
    t.ctx().gameManager().setServerTime(now() + 80);
    t.advance(1.0);
    EXPECT_EQ(text(*v, "richTime"), LanguageUtil::getLanguage(10949, std::string("00"), std::string("#ff0000")));
    EXPECT_FALSE(v->isTimerRunning());
}

TEST_F(CampTaskViews, TheFailedRunLeavesOnceAfterTenSeconds) {
    BusRecorder rec(t.bus(), Event::REQUEST_COMMON_EXIT);
    auto* v = open<CampTaskDupCompleteView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "labDesc"), LanguageUtil::getLanguage(17180));
    EXPECT_EQ(text(*v, "labBtn"), LanguageUtil::getLanguage(70093, 10));
    t.advance(9.0);
    EXPECT_EQ(text(*v, "labBtn"), LanguageUtil::getLanguage(70093, 1));
    EXPECT_TRUE(rec.lines.empty());
    t.advance(1.5);
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_FALSE(t.ui().isOpened(CampTaskDupCompleteView::kModuleName));
    t.advance(12.0);
    EXPECT_EQ(rec.lines.size(), 1u);
}

TEST_F(CampTaskViews, TheFailedRunLeavesAtOnceOnItsButtonAndNeverOnceClosed) {
    BusRecorder rec(t.bus(), Event::REQUEST_COMMON_EXIT);
    auto* v = open<CampTaskDupCompleteView>();
    t.tap(*v->getWidget("btnExit"));
    t.advance(0.1);
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_FALSE(t.ui().isOpened(CampTaskDupCompleteView::kModuleName));
    t.advance(12.0);
    EXPECT_EQ(rec.lines.size(), 1u);

    rec.clear();
    open<CampTaskDupCompleteView>();
    t.advance(3.0);
    t.ui().close(CampTaskDupCompleteView::kModuleName);
    t.advance(12.0);
    EXPECT_TRUE(rec.lines.empty()) << "closed otherwise: no exit";
}

TEST_F(CampTaskViews, TheProgressFlashRestartsOnASecondShow) {
    auto* v = open<CampTaskProgressView>();
    ASSERT_NE(v, nullptr);
    v->show(2, 3);
    EXPECT_EQ(text(*v, "labProgress"), "(2杠3)");
    auto area = v->getWidget("showArea");
    const double y = area->getPositionY();
    t.advance(2.5);
    EXPECT_TRUE(t.ui().isOpened(CampTaskProgressView::kModuleName));
    v->show(3, 3);
    EXPECT_EQ(text(*v, "labProgress"), "(3杠3)");
    EXPECT_EQ(area->getOpacity(), 0.0) << "the flash starts again transparent";
    t.advance(2.5);
    EXPECT_TRUE(t.ui().isOpened(CampTaskProgressView::kModuleName)) << "the first flash's close was cancelled";
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened(CampTaskProgressView::kModuleName));
    EXPECT_DOUBLE_EQ(area->getPositionY(), y + 50);
}

TEST_F(CampTaskViews, TheTipsButtonsRaiseTheirEventsAndClose) {
    struct Case {
        const char* button;
        std::vector<std::string> raised;
    } cases[] = {
        {"btnTask", {"CAMP_TASK_TIP_HIDDEN", "CAMP_CONTINUE_TASK"}},
        {"btnActivity", {"CAMP_TASK_TIP_SHOW", "CAMP_MOVETO_ACTIVITY"}},
    };
    for (const Case& c : cases) {
        BusRecorder rec(t.bus(), Event::CAMP_TASK_TIP_HIDDEN, Event::CAMP_CONTINUE_TASK, Event::CAMP_TASK_TIP_SHOW,
                        Event::CAMP_MOVETO_ACTIVITY);
        auto* v = open<CampTaskTipView>();
        ASSERT_NE(v, nullptr);
        v->setActivityDesc(CampConst::ActivityType::CAMP_QUESTIION);
        EXPECT_EQ(text(*v, "richDesc"), LanguageUtil::getLanguage(15999, LanguageUtil::getLanguage(70151)));
        t.tap(*v->getWidget(c.button));
        t.advance(0.5);
        EXPECT_EQ(rec.lines, c.raised) << c.button;
        EXPECT_FALSE(t.ui().isOpened(CampTaskTipView::kModuleName)) << c.button;
    }
}

} // namespace
