/*
 * Tests two item cells, one showing owned against needed growth material and one showing a skill.
 * The fixture registers a skill record, places a parent widget on the UI root and builds a growth
 * cell inside it; the skill cells are built by the tests themselves. Each test fills a cell and
 * reads back its widgets, and some also send taps and presses through the UI. A cell keeps part of
 * its state between fills, so the order of the fill calls within a test matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/framework/TwoPhase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UISystem.h"
#include "game/common/GrowPropsGrid.h"
#include "game/common/SkillGrid.h"
#include "game/pet/PetConst.h"
#include "game/props/model/PropsManager.h"
#include "game/scene/URLManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillVo.h"
#include "support/client/ClientFixture.h"

namespace {

constexpr int64_t kItem = 100001;
constexpr int64_t kSkill = 5001;

// Builds the rich text the growth cell is expected to show, with the owned number in the given
// colour and the needed number in white. For 3 of 5 in red it gives a red 3, a slash and a white
// 5.
std::string needMarkup(int64_t own, const char* colour, int64_t need) {
    return "<font color = '" + std::string(colour) + "'>" + std::to_string(own) + "</font>/<font color = '#ffffff'>" +
           std::to_string(need) + "</font>";
}

// Members are initialised in the order declared and later ones use earlier ones: the skill and the
// parent need app, and the cell needs app and parent. Destruction runs the other way, so the cell
// goes before its parent and the client. Keep this order when adding members.
struct CellsTest : ::testing::Test {
    ClientFixture app{FixtureOptions{.files = {{"config/language.tbl", R"(
return { [2026] = { show = 1, string = "材料不足，请前往获取" } }
)"}}},
                      Start::Loaded};
    // The skill records are handed in by whoever receives them.
    bool skillAdded = [this] {
        SkillBaseVo::Data skill;
        // A hand-made record: the tests below expect its quality 4 in the background texture name
        // and its icon name in the icon path.
        skill.tid = kSkill;
        skill.name = "烈焰斩";
        skill.quality = 4;
        skill.icon = "skill_5001";
        app.module<SkillManager>().addSkillBaseVo(std::move(skill));
        return true;
    }();
    engine::Widget::Ptr parent = [this] {
        auto p = engine::Widget::create("cellParent");
        p->setSize({100, 100});
        // Over the windows start-up left open.
        p->setAlwaysOnTop(true);
        app.uiSystem().getRoot()->addChild(p);
        return p;
    }();
    framework::Owned<GrowPropsGrid> grow = framework::make<GrowPropsGrid>(app.ctx(), parent);
};

TEST_F(CellsTest, TheGrowthCellShowsOwnedAgainstNeededRedWhenShort) {
    struct Case {
        std::optional<int64_t> num;
        std::optional<int64_t> need;
        std::string markup;
    };
    // Owned equal to needed already counts as enough, so 5 of 5 is green and 3 of 5 is red. Either
    // number may be absent and then reads as 0: without a need, 3 of 0 is green; without an owned
    // count, 0 of 2 is red.
    const Case cases[] = {
        {3, 5, needMarkup(3, "#ff3333", 5)},
        {5, 5, needMarkup(5, "#74fd54", 5)},
        {9, 5, needMarkup(9, "#74fd54", 5)},
        {3, std::nullopt, needMarkup(3, "#74fd54", 0)},
        {std::nullopt, 2, needMarkup(0, "#ff3333", 2)},
    };
    for (const Case& c : cases) {
        grow->setDataByTid(kItem, c.num, 0, c.need);
        EXPECT_EQ(grow->getNeedNumLab()->getText(), c.markup);
        EXPECT_TRUE(grow->getNeedNumBg()->isVisible());
        EXPECT_FALSE(grow->getLblNum()->isVisible()) << "the base cell's own count is hidden";
    }
    // The base cell shows the item.
    EXPECT_EQ(grow->getVo(), app.module<PropsManager>().getPropsBaseVoByTid(kItem));
    auto icon = grow->getIconArea()->seek<engine::Picture>("imgIcon");
    EXPECT_EQ(icon->getTexture(), URLManager::getPropsIconURL(kItem));
    EXPECT_FALSE(grow->getMaskImg()->isVisible());
    EXPECT_FALSE(grow->getAddBtn()->isVisible());
}

// The third argument of setDataByTid is sticky. After 7 is set, a fill with 0, nullopt or -3
// leaves 7 in place, and only the 4 replaces it. A reused cell therefore keeps its old type unless
// a positive one is given.
TEST_F(CellsTest, OnlyAPositiveTipSourceTypeReplacesTheCellsOwn) {
    EXPECT_EQ(grow->getTipsSourceType(), std::nullopt);
    grow->setDataByTid(kItem, 1, 7, 2);
    EXPECT_EQ(grow->getTipsSourceType(), 7);
    grow->setDataByTid(kItem, 1, 0, 2);
    EXPECT_EQ(grow->getTipsSourceType(), 7);
    grow->setDataByTid(kItem, 1, std::nullopt, 2);
    EXPECT_EQ(grow->getTipsSourceType(), 7);
    grow->setDataByTid(kItem, 1, -3, 2);
    EXPECT_EQ(grow->getTipsSourceType(), 7);
    grow->setDataByTid(kItem, 1, 4, 2);
    EXPECT_EQ(grow->getTipsSourceType(), 4);
    // The base cell's item tip source is not given by this fill.
    EXPECT_EQ(grow->getTipsSource(), std::nullopt);
}

TEST_F(CellsTest, ResetHidesTheExtrasAndLeavesTheLabelTextUntilTheNextFill) {
    grow->setDataByTid(kItem, 3, 0, 5);
    // Shows the mask and the add button by hand, because a fill leaves both hidden and the checks
    // after the reset would otherwise prove nothing.
    grow->getMaskImg()->setVisible(true);
    grow->getAddBtn()->setVisible(true);
    grow->reset();
    EXPECT_FALSE(grow->getNeedNumBg()->isVisible());
    EXPECT_FALSE(grow->getMaskImg()->isVisible());
    EXPECT_FALSE(grow->getAddBtn()->isVisible());
    // The text of the previous item stays in the label after the reset. It is out of sight only
    // because its background is hidden, and the next fill writes it anew.
    EXPECT_EQ(grow->getNeedNumLab()->getText(), needMarkup(3, "#ff3333", 5));
    EXPECT_EQ(grow->getVo(), nullptr);
    grow->setDataByTid(kItem, 6, 0, 5);
    EXPECT_TRUE(grow->getNeedNumBg()->isVisible());
    EXPECT_EQ(grow->getNeedNumLab()->getText(), needMarkup(6, "#74fd54", 5));
}

TEST_F(CellsTest, TheAddButtonToastsAndTheIconAreaTakesTapsAndLongTouches) {
    grow->setDataByTid(kItem, 1, 0, 5);
    grow->getAddBtn()->setVisible(true);
    app.tap(*grow->getAddBtn());
    ASSERT_FALSE(app.toasts().empty());
    EXPECT_EQ(app.toasts().back(), "材料不足，请前往获取");

    // Overrides the two touch handlers with counters, so the test can tell a tap from a long touch
    // without the cell's usual response.
    struct Probe : GrowPropsGrid {
        using GrowPropsGrid::GrowPropsGrid;
        int taps = 0;
        int longTouches = 0;
        void onClickShowAreaHandler() override { ++taps; }
        void onLongTouchAreaHandler() override { ++longTouches; }
    };
    auto other = engine::Widget::create("other");
    // Placed apart from the fixture's 100 by 100 parent at the root, so that touches meant for the
    // probe do not land on the other cell.
    other->setPosition({300, 300});
    other->setSize({100, 100});
    other->setAlwaysOnTop(true);
    app.uiSystem().getRoot()->addChild(other);
    auto probe = framework::make<Probe>(app.ctx(), other);
    probe->setDataByTid(kItem, 1, 0, 1);
    app.tap(*probe->getIconArea());
    EXPECT_EQ(probe->taps, 1);
    EXPECT_EQ(probe->longTouches, 0);
    // Held past the long-touch time: a long touch and no tap.
    app.press(*probe->getIconArea());
    // The extra 0.1 seconds carries the press over the long-touch limit before the release. The
    // tap count stays at 1, so a release after a long touch is not also taken as a tap.
    app.advance(PropsGrid::kLongTouchSeconds + 0.1);
    app.release(*probe->getIconArea());
    EXPECT_EQ(probe->longTouches, 1);
    EXPECT_EQ(probe->taps, 1);
    // The dot matters: this drops the owned cell and destroys it, whereas grow->reset() above
    // calls the cell's own method and keeps it alive.
    probe.reset();
    EXPECT_EQ(other->getChildren().size(), 0u) << "the cell takes itself off its parent";
}

TEST_F(CellsTest, TheSkillCellShowsTheSkillOnItsQualityInATouchAreaOfItsParentsSize) {
    auto cell = framework::make<SkillGrid>(parent);
    auto area = cell->getIconArea();
    ASSERT_NE(area, nullptr);
    // The touch area takes the parent's full 100, while the background and the icon keep their own
    // sizes of 72 and 64 inside it.
    EXPECT_EQ(area->getSize().width, 100);
    EXPECT_EQ(area->getOrder(), 999);
    EXPECT_EQ(area->getParamInt("scale_disabled"), 1);
    EXPECT_EQ(cell->getColorBg()->getSize().width, 72);
    EXPECT_EQ(cell->getSkillIcon()->getSize().width, 64);
    cell->setDataBySkillTid(kSkill, 3);
    EXPECT_EQ(cell->getLv(), 3);
    EXPECT_EQ(cell->getColorBg()->getTexture(), "common2.SkillQuilityBg4_1.png");
    EXPECT_EQ(cell->getSkillIcon()->getTexture(), URLManager::getSkillIconByURL("skill_5001"));
    // Without a level: level 0 and no level mark.
    cell->setDataBySkillBaseVo(app.module<SkillManager>().getSkillBaseVoByTid(kSkill));
    EXPECT_EQ(cell->getLv(), 0);
    // An absent level reads as 0 from getLv but as nullopt in the tip marks, so a tip can tell "no
    // level given" from a real level.
    EXPECT_EQ(cell->getTipMarks().level, std::nullopt);
    EXPECT_FALSE(cell->getTipMarks().isMax);
    // A learned skill at its own level.
    cell->setDataBySkillVo(SkillVo{.tid = kSkill, .level = 8});
    EXPECT_EQ(cell->getLv(), 8);
    EXPECT_EQ(cell->getVo()->getTid(), kSkill);

    EXPECT_TRUE(cell->isTouchEnabled());
    cell->setTouchEnabled(false);
    EXPECT_FALSE(cell->isTouchEnabled());
    cell->setTouchEnabled(true);
    EXPECT_TRUE(cell->isTouchEnabled());
    // Before it is built it has no touch area.
    SkillGrid unbuilt(parent);
    // Constructed directly instead of through framework::make, so the building step has not run.
    // Asking about touch at this stage must give false and not reach for a missing area.
    EXPECT_FALSE(unbuilt.isTouchEnabled());
}

// Both cells point at the same shared skill record, so level, pet id and the max flag have to live
// in the cell. If they were written to the record, filling b would overwrite what a shows. The
// flag is set for a level of MAX_BEYOND and stays off for level 2.
TEST_F(CellsTest, TwoSkillCellsOnOneSkillKeepTheirOwnMarks) {
    const SkillBaseVo* vo = app.module<SkillManager>().getSkillBaseVoByTid(kSkill);
    auto a = framework::make<SkillGrid>(parent);
    auto b = framework::make<SkillGrid>(parent);
    a->setDataBySkillBaseVo(vo, 2, 11);
    b->setDataBySkillBaseVo(vo, PetConst::MAX_BEYOND, 12);
    EXPECT_EQ(a->getTipMarks().level, 2);
    EXPECT_EQ(a->getTipMarks().petId, 11);
    EXPECT_FALSE(a->getTipMarks().isMax);
    EXPECT_EQ(b->getTipMarks().level, PetConst::MAX_BEYOND);
    EXPECT_EQ(b->getTipMarks().petId, 12);
    EXPECT_TRUE(b->getTipMarks().isMax);
    EXPECT_EQ(a->getVo(), b->getVo());
}

} // namespace
