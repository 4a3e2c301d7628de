#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "camp_hall/CampHallWire.h"
#include "game/campHall/CampHallEvents.h"
#include "game/event/Event.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/campHall/view/CampHallTabView.h"
#include "game/campHall/view/CampLevelUpPropsView.h"
#include "game/props/PropsEvents.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "support/BusRecorder.h"

namespace {

using namespace halltest;

std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The bar's use effect, so that it stays on the bar while it plays.
FixtureOptions pagesRes() {
    FixtureOptions o;
    o.files.push_back({"ui/interface/campHall/ui_level_up_bar.effect", R"({"duration": 1})"});
    return o;
}

struct CampHallPages : HallWire {
    CampHallPages() : HallWire(pagesRes()) {}
    // Item kinds with their experience per item (type 2: automatic use off), and the bag with
    // counts.
    void items(const std::vector<std::pair<int32_t, int32_t>>& kinds, int type = 2) {
        H::SC_CAMP_ITEM_INFO m;
        m.set_type(type);
        for (const auto& [tid, exp] : kinds) {
            pt::pt_kv* kv = m.add_campitemlist();
            kv->set_key(tid);
            kv->set_value(exp);
        }
        wire.receive(m);
    }
    void owned(const std::vector<std::pair<int64_t, int64_t>>& counts) {
        BagBaseManager::Records records;
        int64_t id = 1;
        for (const auto& [tid, count] : counts) {
            PropsProtocol::pt_bag_props r;
            r.set_id(id++);
            r.set_tid(tid);
            r.set_count(count);
            records.push_back(r);
        }
        t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, records);
    }
    CampHallTabView* openTabs(std::optional<int64_t> type) {
        if (type) {
            t.bus().dispatchEvent(Event::CAMP_OPEN_FUNC_VIEW, *type);
        } else {
            t.ui().open("CampHallTabView");
        }
        return t.ui().getView<CampHallTabView>("CampHallTabView");
    }
    std::vector<bool> shownTabs(CampHallTabView& v) {
        std::vector<bool> out;
        for (const auto& b : v.getTabButtons()) {
            out.push_back(b->isVisible());
        }
        return out;
    }
    CampLevelUpPropsView& openItems() {
        t.ui().open("CampLevelUpPropsView");
        // Past the opening animation, which holds the input.
        t.advance(0.5);
        auto* v = t.ui().getView<CampLevelUpPropsView>("CampLevelUpPropsView");
        EXPECT_NE(v, nullptr);
        return *v;
    }
    engine::Widget::Ptr row(CampLevelUpPropsView& v, int i) { return v.getWidget("wtItem" + std::to_string(i)); }
    std::string total(CampLevelUpPropsView& v, int i) { return row(v, i)->seek<engine::Label>("labTotal")->getText(); }
};

TEST_F(CampHallPages, TheContainerShowsOnlyTheRememberedPage) {
    CampHallTabView* v = openTabs(std::nullopt);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->getNowTabType());
    EXPECT_EQ(shownTabs(*v), (std::vector<bool>{false, false, false, false})) << "none stored: the background only";
    t.ui().close("CampHallTabView");

    v = openTabs(3);
    EXPECT_EQ(v->getNowTabType(), 3);
    EXPECT_EQ(shownTabs(*v), (std::vector<bool>{false, true, false, false}));
    t.ui().close("CampHallTabView");
    v = openTabs(std::nullopt);
    EXPECT_EQ(v->getNowTabType(), 3) << "reopened without a type";
    t.ui().close("CampHallTabView");

    v = openTabs(7);
    EXPECT_FALSE(v->getNowTabType());
    EXPECT_EQ(shownTabs(*v), (std::vector<bool>{false, false, false, false}));
}

TEST_F(CampHallPages, TheItemRowsShowWhatTheOwnedItemsGive) {
    info(1, 3);
    items({{100002, 5000}, {100003, 12345}});
    owned({{100002, 3}});
    CampLevelUpPropsView& v = openItems();
    EXPECT_TRUE(row(v, 1)->isVisible());
    EXPECT_TRUE(row(v, 2)->isVisible());
    EXPECT_FALSE(row(v, 3)->isVisible()) << "two entries hide the third";
    EXPECT_EQ(total(v, 1), LanguageUtil::getLanguage(CampLevelUpPropsView::kTotalText, std::string("1.5万")));
    EXPECT_EQ(total(v, 2), lang(CampLevelUpPropsView::kNoneText));
    EXPECT_TRUE(row(v, 1)->seekByName("btnUse")->isVisible());
    EXPECT_FALSE(row(v, 2)->seekByName("btnUse")->isVisible());
    EXPECT_TRUE(row(v, 2)->seekByName("btnGo")->isVisible());
    t.tap(*row(v, 2)->seekByName("btnGo"));
    const TipsHelper::TipsRequest* tip = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::Access);
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(std::holds_alternative<TipsConst::AccessData>(tip->data));
    EXPECT_EQ(std::get<TipsConst::AccessData>(tip->data).accessId, CampLevelUpPropsView::kAccessId);
    TipsHelper::hideTips(TipsConst::TipsType::Access);

    owned({{100002, 3}, {100003, 1}});
    EXPECT_EQ(total(v, 2), LanguageUtil::getLanguage(CampLevelUpPropsView::kTotalText, std::string("1.23万")));
    items({{100002, 9999}});
    owned({{100002, 1}});
    EXPECT_EQ(total(v, 1), LanguageUtil::getLanguage(CampLevelUpPropsView::kTotalText, std::string("9999")));
    EXPECT_FALSE(row(v, 2)->isVisible());
}

TEST_F(CampHallPages, TickingTheBoxSendsTheSwitchThenOneUsePerOwnedKind) {
    info(1, 3);
    t.module<ModuleOpenManager>().setModuleOpen(F::ForceAutoLevelUp, true);
    items({{100002, 100}, {100003, 100}, {100004, 100}});
    owned({{100002, 2}, {100004, 5}});
    CampLevelUpPropsView& v = openItems();
    EXPECT_TRUE(v.getWidget("wtAuto")->isVisible());
    EXPECT_FALSE(v.getWidget<engine::CheckBox>("cbAutoUse")->isSelected());
    BusRecorder uses(t.bus(), Event::DIRECT_USE_PROPS_BY_TID);
    t.tap(*v.getWidget("cbAutoUse"));
    EXPECT_EQ(wire.sentOf<H::CS_AUTO_USE_CAMP_ITEM>().back().state(), 1);
    EXPECT_EQ(uses.lines, (std::vector<std::string>{"DIRECT_USE_PROPS_BY_TID 100002 2", "DIRECT_USE_PROPS_BY_TID 100004 5"}));
    EXPECT_TRUE(v.getIsUse());
    // The next faction update plays the effect on the bar, once.
    const size_t before = v.getWidget("pbLev")->getChildren().size();
    info(1, 3);
    EXPECT_FALSE(v.getIsUse());
    EXPECT_EQ(v.getWidget("pbLev")->getChildren().size(), before + 1);
    info(1, 3);
    EXPECT_EQ(v.getWidget("pbLev")->getChildren().size(), before + 1);
    t.tap(*v.getWidget("cbAutoUse"));
    EXPECT_EQ(wire.sentOf<H::CS_AUTO_USE_CAMP_ITEM>().back().state(), 0);
    EXPECT_EQ(uses.lines.size(), 2u) << "unticking uses nothing";
    t.ui().close("CampLevelUpPropsView");
    items({{100002, 100}}, 1);
    EXPECT_TRUE(openItems().getWidget<engine::CheckBox>("cbAutoUse")->isSelected()) << "set from the model at opening";
}

TEST_F(CampHallPages, TheAutoAreaFollowsItsUnlockAndALevelWithoutARowShowsTheBarFull) {
    info(1, camp().getCampMaxLevel() + 1);
    CampLevelUpPropsView& v = openItems();
    EXPECT_FALSE(v.getWidget("wtAuto")->isVisible());
    t.module<ModuleOpenManager>().setModuleOpen(F::ForceAutoLevelUp, true);
    EXPECT_TRUE(v.getWidget("wtAuto")->isVisible());
    EXPECT_DOUBLE_EQ(v.getWidget<engine::ProgressBar>("pbLev")->getValue(),
                     v.getWidget<engine::ProgressBar>("pbLev")->getMaxValue());
    EXPECT_EQ(v.getWidget<engine::Label>("labpbLev")->getText(), "100/0");
    info(1, 3);
    EXPECT_LT(v.getWidget<engine::ProgressBar>("pbLev")->getValue(),
              v.getWidget<engine::ProgressBar>("pbLev")->getMaxValue());
}

} // namespace
