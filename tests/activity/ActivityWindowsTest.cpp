#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/DailyWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "game/activity/view/TowersActivityView.h"
#include "game/dup/DupEvents.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

namespace {

using namespace activitytest;
namespace Fn = ModuleOpenConst::FunctionId;
std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

struct TowersActivityWindow : DailyWire {
    void panel(int64_t endIn, int32_t state, int items = 2) {
        P::SC_TOWER_ACTIVITY_PANEL m;
        for (int i = 0; i < items; ++i) {
            auto* it = m.add_show_item();
            it->set_tid(5000 + i);
            it->set_count(2);
        }
        m.set_end_time(t.ctx().gameManager().getClientTime() + endIn);
        m.set_state(state);
        receive(m);
    }
    TowersActivityView* open(int64_t type) {
        t.bus().dispatchEvent(Event::OPEN_TOWER_ACTIVITY_VIEW, std::optional<int64_t>(type));
        return view();
    }
    TowersActivityView* view() {
        return dynamic_cast<TowersActivityView*>(t.ui().getOpenedUI(TowersActivityView::kModuleName));
    }
    bool shown(const char* name) { return view()->getWidget(name)->isVisible(); }
    std::shared_ptr<engine::Label> time() { return view()->getUI()->seek<engine::Label>("lblTime"); }
};

TEST_F(TowersActivityWindow, TheButtonsFollowTheStateAndTheOpener) {
    struct Case {
        int64_t type;
        int32_t state;
        bool claim, go, got;
    };
    const Case cases[] = {
        {1, 0, false, true, false}, {2, 0, false, false, false}, {1, 1, true, false, false},
        {2, 1, true, false, false}, {1, 2, false, false, true},  {2, 2, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " state " + std::to_string(c.state));
        ASSERT_NE(open(c.type), nullptr);
        EXPECT_EQ(view()->getUI()->seek<engine::Label>("lblDesc")->getText(), lang(26202));
        panel(600, c.state);
        EXPECT_EQ(shown("btnGetReward"), c.claim);
        EXPECT_EQ(shown("btnGo"), c.go);
        EXPECT_EQ(shown("imgGot"), c.got);
        ASSERT_EQ(view()->getEntryCount(), 2u);
        size_t marked = 0;
        for (const auto& child : view()->getWidget("conList")->getChildren()) {
            marked += child->seekByName("imgGot")->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(marked, c.got ? 2u : 0u) << "every entry carries its own mark";
        t.ui().close(TowersActivityView::kModuleName);
        t.advance(1.0);
    }
}

TEST_F(TowersActivityWindow, TheTimeTurnsRedAtAMinuteAndThePastEndClosesTheWindow) {
    open(1);
    panel(61, 1);
    EXPECT_EQ(time()->getText(), TimeUtil::secondChineseTime2(61));
    EXPECT_EQ(time()->getTextColor(), Color::convertToColor("#74fd54"));
    t.advance(1.0);
    EXPECT_EQ(time()->getText(), TimeUtil::secondChineseTime2(60));
    EXPECT_EQ(time()->getTextColor(), Color::convertToColor("#ff3333"));
    // A new panel restarts the one countdown from its end time.
    panel(3600, 1, 1);
    EXPECT_EQ(time()->getText(), TimeUtil::secondChineseTime2(3600));
    EXPECT_EQ(view()->getEntryCount(), 1u) << "the list is rebuilt, not added to";
    panel(0, 1);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(26201)}));
}

TEST_F(TowersActivityWindow, ClaimingSendsAndChangesNothingUntilTheNextPanel) {
    open(1);
    panel(600, 1);
    t.tap(*view()->getWidget("btnGetReward"));
    EXPECT_EQ(sent<P::CS_FINISH_TOWER_ACTIVITY>(), 1u);
    EXPECT_TRUE(shown("btnGetReward"));
    EXPECT_FALSE(shown("imgGot"));
    panel(600, 2);
    EXPECT_FALSE(shown("btnGetReward"));
    EXPECT_TRUE(shown("imgGot"));
}

TEST_F(TowersActivityWindow, TheGoButtonLeadsToTheDungeons) {
    unlock(Fn::Dup);
    std::vector<int64_t> opened;
    t.module<OpenLinkUtil>().gate(Fn::Dup, [&opened](OpenLinkUtil&, int64_t id, bool) -> std::optional<bool> {
        opened.push_back(id);
        return std::nullopt;
    });
    open(1);
    panel(600, 0);
    t.tap(*view()->getWidget("btnGo"));
    EXPECT_EQ(opened, (std::vector<int64_t>{Fn::Dup}));
}

} // namespace
