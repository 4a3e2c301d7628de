/*
 * Opens the faction level-up window and the armour pre-sale window at chosen faction levels and
 * reads their widgets back. Each fixture's `open` sets the level first, then closes and reopens
 * the window, so the content is built from the new state; a test must go on with the pointer that
 * call returns. Both windows take parts from pools, name labels in one and item cells in the
 * other, so the tests also check that reopening or scrolling leaves none behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_study/CampStudyWire.h"
#include "core/ui/UI.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/view/CampArmorPreSaleView.h"
#include "game/camp/view/CampLevelUpView.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"

namespace {

using namespace studytest;

struct CampLevelUp : StudyWire {
    CampLevelUpView* open(int level, int career = 1) {
        // Career, camp and level have to be in place before the window opens, since the test reads
        // what it was filled with.
        t.module<RoleManager>().getRoleBaseVo().setCareer(career);
        setOwnCamp(2);
        info(2, level);
        t.ui().close(CampLevelUpView::kModuleName);
        // Gives the closing a second of game time, so that the next `open` starts a new window.
        t.advance(1.0);
        t.ui().open(CampLevelUpView::kModuleName);
        return t.ui().getView<CampLevelUpView>(CampLevelUpView::kModuleName);
    }
    static std::string text(View& v, std::string_view item, std::string_view label) {
        // Both lookups are used unchecked, so the item and label names must exist in the layout.
        return v.getWidget(item)->seek<engine::Label>(label)->getText();
    }
    static std::vector<bool> shown(View& v) {
        std::vector<bool> out;
        // Widget names count from 1, so the first entry of the result stands for `wtItem1`.
        for (int i = 1; i <= CampLevelUpView::kItemCount; ++i) {
            out.push_back(v.getWidget("wtItem" + std::to_string(i))->isVisible());
        }
        return out;
    }
    // The name labels in use inside an item, in fill order.
    static std::vector<std::string> names(const CampLevelUpView& v, View& view, std::string_view item) {
        std::vector<std::string> out;
        const auto area = view.getWidget(item)->seekByName("wtName");
        for (const auto& label : v.getNameLabels()) {
            // The view keeps the labels of its items in one list, so the parent tells which item a
            // label belongs to.
            if (label->getParent() == area.get()) {
                out.push_back(label->getText());
            }
        }
        return out;
    }
};

TEST_F(CampLevelUp, LevelTenBringsTheArmourAndPetCapsTheSkillsAndTheCareersGoods) {
    CampLevelUpView* v = open(10);
    ASSERT_NE(v, nullptr);
    const std::string lv = lang(2031);
    EXPECT_EQ(v->getWidget<engine::Label>("labLastLev")->getText(), "9" + lv);
    EXPECT_EQ(v->getWidget<engine::Label>("labNowLev")->getText(), "10" + lv);
    EXPECT_EQ(shown(*v), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(text(*v, "wtItem3", "labLast"), "10" + lv);
    EXPECT_EQ(text(*v, "wtItem3", "labNow"), "20" + lv);
    EXPECT_EQ(text(*v, "wtItem1", "labNow"), "20" + lv);
    EXPECT_EQ(names(*v, *v, "wtItem2"), (std::vector<std::string>{"迅捷", "精准"}));
    EXPECT_EQ(names(*v, *v, "wtItem4").size(), 2u) << "career 1's two goods";
    // Two names in `wtItem2` and two in `wtItem4`. Career 2 has one in `wtItem4`, which makes 3
    // below; labels left over from the first opening would make it 7.
    EXPECT_EQ(v->getNameLabels().size(), 4u);

    v = open(10, 2);
    EXPECT_EQ(names(*v, *v, "wtItem4").size(), 1u) << "career 2's one";
    EXPECT_EQ(v->getNameLabels().size(), 3u) << "labels go back to the pool on closing";
}

TEST_F(CampLevelUp, ALevelThatBringsNothingShowsOnlyTheLevelsAndGainsAreCentred) {
    CampLevelUpView* v = open(11);
    ASSERT_NE(v, nullptr);
    // The round brackets matter: they make five entries of false, where braces would list the two
    // values 5 and false.
    EXPECT_EQ(shown(*v), (std::vector<bool>(5, false)));
    EXPECT_TRUE(v->getNameLabels().empty());

    v = open(15);
    EXPECT_EQ(shown(*v), (std::vector<bool>{false, true, true, true, false}));
    const double w = v->getWidget("wtItem1")->getSize().width - 13;
    // Three visible items form a row centred in `wtUp`, each placed by its middle, with a pitch of
    // the item width less 13. For an area 600 wide and a pitch of 150, the row starts at 75 and
    // the middles lie at 150, 300 and 450.
    const double first = (v->getWidget("wtUp")->getSize().width - 3 * w) / 2 + w / 2;
    EXPECT_DOUBLE_EQ(v->getWidget("wtItem2")->getPosition().x, first);
    EXPECT_DOUBLE_EQ(v->getWidget("wtItem3")->getPosition().x, first + w);
    EXPECT_DOUBLE_EQ(v->getWidget("wtItem4")->getPosition().x, first + 2 * w);
    EXPECT_EQ(CampLevelUpView::effectIdOf(2), 9006);
    EXPECT_EQ(CampLevelUpView::effectIdOf(0), 9005);
}

struct CampArmorPreSale : StudyWire {
    CampArmorPreSaleView* open(int level) {
        info(1, level);
        t.ui().close(CampArmorPreSaleView::kModuleName);
        t.advance(1.0);
        t.ui().open(CampArmorPreSaleView::kModuleName);
        // The rows are read only after this short wait, and scrolling below is followed by the
        // same one.
        t.advance(0.1);
        return t.ui().getView<CampArmorPreSaleView>(CampArmorPreSaleView::kModuleName);
    }
    // Rows count from 0, unlike the widget names. The cell may be null, so a test checks it before
    // reading further.
    static engine::Widget::Ptr row(View& v, size_t i) { return v.getWidget<engine::GridView>("gvList")->getCell(i); }
    static std::string state(View& v, size_t i) { return row(v, i)->seek<engine::Label>("labState")->getText(); }
};

TEST_F(CampArmorPreSale, RowsTellWhatTheFactionLevelAllowsAndTheButtonNamesTheNextArmour) {
    CampArmorPreSaleView* v = open(12);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget<engine::GridView>("gvList")->getItemCount(), 8u);
    ASSERT_NE(row(*v, 0), nullptr);
    EXPECT_EQ(row(*v, 0)->seek<engine::RichLabel>("richLev")->getText(), lang(2967));
    EXPECT_FALSE(row(*v, 0)->seekByName("labState")->isVisible());
    EXPECT_EQ(state(*v, 1), lang(70236)) << "no armour of part 6";
    // The number 3 is the length of `{0}` and the quoted one is the text put in its place. Were
    // the marker absent from the text, `replace` would throw.
    EXPECT_EQ(state(*v, 2), lang(70131).replace(lang(70131).find("{0}"), 3, "3"));
    EXPECT_EQ(v->getWidget("btnAdv")->seek<engine::Label>("lab1")->getText(), lang(70132) + "时光之胫");

    // Set before reopening. Row 1 then changes its text because the part is owned, row 2 takes
    // over the text row 1 had, and the button moves on to another armour.
    t.module<GrowArmorManager>().setPart(GrowArmorManager::PartType::RightArm, 1, {});
    v = open(45);
    EXPECT_EQ(state(*v, 1), lang(70130)) << "part 6 is had";
    EXPECT_EQ(state(*v, 2), lang(70236));
    EXPECT_EQ(v->getWidget("btnAdv")->seek<engine::Label>("lab1")->getText(), lang(70132) + "誓约之凭");
}

TEST_F(CampArmorPreSale, ARowScrolledOffAndBackGetsAFreshCell) {
    CampArmorPreSaleView* v = open(12);
    ASSERT_NE(v, nullptr);
    auto grid = v->getWidget<engine::GridView>("gvList");
    const size_t inUse = PropsGrid::getList(t.ctx()).inUse.size();
    // Without this check, equal counts after scrolling could mean zero both times and prove
    // nothing.
    ASSERT_GT(inUse, 0u);
    // Row 7 is the last of the eight, which takes row 0 out of view.
    grid->jumpToItem(7);
    t.advance(0.1);
    grid->jumpToItem(0);
    t.advance(0.1);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), inUse) << "cells of rows that left went back to the pool";
    PropsGrid* cell = PropsGrid::findItem(*row(*v, 0)->seekByName("wtItem"));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getPropsVo(), nullptr);
    // A pooled cell may have served another row in between, so its content is checked and not just
    // its presence.
    EXPECT_EQ(cell->getPropsVo()->getTid(), 1060005);
    EXPECT_EQ(row(*v, 0)->seek<engine::Label>("labName")->getText(), "神魔武装：雷霆之怒");
}

} // namespace
