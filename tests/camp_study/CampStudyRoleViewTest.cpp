/*
 * Exercises the role study page, a tree of 13 nodes joined by lines, from server messages through
 * to widgets, requests and tips. A test sets faction level, learned ids and bag, opens the page,
 * and then checks which node was preselected, which arrows and lines show, and what a tap sends.
 * Learning takes two steps: the tap only sends a request, and the tree changes once the test
 * delivers the result. Later tests cover the tab page that hosts this page, and the effects that
 * must be gone after closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "camp_study/CampStudyWire.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/camp/view/study/CampStudyRoleView.h"
#include "game/camp/view/study/CampStudyView.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using namespace studytest;
using CampConst::FlagKey;
namespace Type = CampConst::StudyType;

// The inherited constructors let a derived fixture pass its own options, which the effects fixture
// below uses to supply a file.
struct CampStudyRole : StudyWire {
    using StudyWire::StudyWire;
    CampStudyRoleView* open() {
        // The page is closed and given a second to finish, so selection and scrolling are worked
        // out afresh from the data the test has just set.
        t.ui().close(CampStudyRoleView::kModuleName);
        t.advance(1.0);
        t.ui().open(CampStudyRoleView::kModuleName);
        return t.ui().getView<CampStudyRoleView>(CampStudyRoleView::kModuleName);
    }
    static engine::Widget::Ptr item(View& v, int n) { return v.getWidget("skillItem" + std::to_string(n)); }
    static std::string text(View& v, std::string_view name) { return v.getWidget<engine::Label>(name)->getText(); }
    static std::string nodeLev(View& v, int n) { return item(v, n)->seek<engine::Label>("labLv")->getText(); }
    static bool arrow(View& v, int n) { return item(v, n)->seekByName("iconUp")->isVisible(); }
    static bool lit(View& v, std::string_view line) {
        // An unlit line uses a texture ending in _1.png. The length check comes first because
        // size() - 6 would wrap around for a shorter name; such a name counts as lit.
        const std::string& tex = v.getWidget<engine::Picture>(line)->getTexture();
        return tex.size() < 6 || tex.compare(tex.size() - 6, 6, "_1.png") != 0;
    }
    // Nodes 1 to 5 at level 5: nodes 6 and 7 open at faction level 10.
    static std::vector<int32_t> firstFiveAtFive() { return {10005, 20005, 30005, 40005, 50005}; }
};

TEST_F(CampStudyRole, FirstOpeningWithNothingLearned) {
    info(1, 5);
    bag(0);
    // The recorder must exist before the page opens, since the title event is sent during opening.
    BusRecorder title{camp(), CampManager::LocalEvent::SHOW_TITLE};
    CampStudyRoleView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(title.lines, std::vector<std::string>{"SHOW_TITLE \"campStudyRole\""});
    EXPECT_FALSE(flag(FlagKey::CampStudyRole));
    for (int n = 1; n <= 13; ++n) {
        EXPECT_FALSE(arrow(*v, n)) << n;
        EXPECT_EQ(nodeLev(*v, n), "0/20") << n;
        // Nodes 1 and 2 are open with nothing learned, so they show a level where the other eleven
        // show a lock.
        const bool open = n <= 2;
        EXPECT_EQ(item(*v, n)->seekByName("iconLock")->isVisible(), !open) << n;
        EXPECT_EQ(item(*v, n)->seekByName("labLv")->isVisible(), open) << n;
    }
    EXPECT_EQ(study().getCusSkillItemType(), std::optional<int>(2)) << "the highest open node";
    EXPECT_TRUE(v->getWidget("iconSelect")->isVisible());
    for (const CampConst::StudyLineEntry& e : CampConst::StudyLine) {
        EXPECT_FALSE(lit(*v, e.widget)) << e.key;
    }
    EXPECT_EQ(item(*v, 1)->seek<engine::Picture>("iconSkill")->getTexture(), "image/campStudy/b_010.png");

    t.tap(*item(*v, 1));
    EXPECT_EQ(text(*v, "labSkillName"), "强韧");
    EXPECT_EQ(text(*v, "labSKillLv"), "0" + lang(2031));
    EXPECT_EQ(text(*v, "labAttr"), "0");
    EXPECT_EQ(text(*v, "labNextLv"), "1" + lang(2031));
    EXPECT_EQ(text(*v, "labBtnLevUp"), lang(2411));
    // The owned count is coloured apart from the cost: this colour marks too few, and the one in
    // the next test marks enough, with 25 of 25 already counting as enough.
    EXPECT_EQ(v->getWidget<engine::RichLabel>("rhNum")->getText(),
              "<font color='#f85d5d'>0</font><font color='#ffffff'>/25</font>");
    EXPECT_TRUE(v->getWidget("wtLevUp")->isVisible());
    EXPECT_FALSE(v->getWidget("wtunLock")->isVisible());

    t.tap(*v->getWidget("btnLevUp"));
    EXPECT_EQ(wire.sent<P::CS_CAMP_LAB_LEARN_SKILL>(), 0u) << "too few items: no request";
    const TipsHelper::TipsRequest* tip = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::NormalProps);
    ASSERT_NE(tip, nullptr) << "the item's tip with its sources instead";
    // The tip's data is a variant, and get_if yields null when it holds another kind, so the
    // assertion also checks the kind of tip before tid is read.
    const auto* data = std::get_if<TipsConst::NormalPropsData>(&tip->data);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->tid, kRoleItem);
}

TEST_F(CampStudyRole, TheLowestLearnableNodeIsChosenScrolledToAndLearned) {
    info(1, 10);
    panel(firstFiveAtFive());
    // The 25 items pay for a first level of node 6 or of node 7, so both get an arrow and the
    // choice between them falls to the lower number.
    bag(25);
    CampStudyRoleView* v = open();
    ASSERT_NE(v, nullptr);
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(arrow(*v, n), n == 6 || n == 7) << n;
    }
    EXPECT_EQ(study().getCusSkillItemType(), std::optional<int>(6));
    auto scroll = v->getWidget<engine::ScrollView>("svSkill");
    // The chosen node is centred: a node at x 500 in a view 700 wide would give an offset of 500 -
    // 350 = 150.
    EXPECT_DOUBLE_EQ(scroll->getScrollOffset().x, item(*v, 6)->getPosition().x - scroll->getSize().width / 2);
    EXPECT_EQ(v->getWidget("iconSelect")->getPosition().x, item(*v, 6)->getPosition().x);
    EXPECT_EQ(v->getWidget<engine::RichLabel>("rhNum")->getText(),
              "<font color='#74fd54'>25</font><font color='#ffffff'>/25</font>");
    // 1-2 and 2-3 meet at node 3, 3-4 and 4/5-6 follow; nothing beyond node 6 is met.
    for (std::string_view line : {"imgline1_3", "imgline2_3", "imgline3_4", "imgline4_6"}) {
        EXPECT_TRUE(lit(*v, line)) << line;
    }
    for (std::string_view line : {"imgline6_9", "imgline7_10", "imgline9_12", "imgline12_13"}) {
        EXPECT_FALSE(lit(*v, line)) << line;
    }

    t.tap(*v->getWidget("btnLevUp"));
    const auto sent = wire.sentOf<P::CS_CAMP_LAB_LEARN_SKILL>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].skill_type(), Type::Role);
    EXPECT_EQ(sent[0].skill_id(), 60001);
    // The request alone must not move the level; the page waits for the server's result, which
    // learned() delivers next.
    EXPECT_EQ(nodeLev(*v, 6), "0/20") << "nothing changes until the result";
    learned(Type::Role, 60001);
    EXPECT_EQ(nodeLev(*v, 6), "1/20");
    EXPECT_EQ(text(*v, "labBtnLevUp"), lang(2405));
    EXPECT_EQ(study().getCusSkillItemType(), std::optional<int>(6)) << "not at its highest level: stays";
}

TEST_F(CampStudyRole, ItemsForNodeOneOnlyChooseItOverTheHighestOpenNode) {
    // Node 2 is open and learned; its next level costs 45, node 1's first 25.
    info(1, 3);
    // The learned row puts node 2 ahead of node 1, so picking node 1 here shows that being
    // affordable outranks being the highest open node.
    panel({20001});
    bag(25);
    CampStudyRoleView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(arrow(*v, 1));
    EXPECT_FALSE(arrow(*v, 2));
    EXPECT_EQ(study().getCusSkillItemType(), std::optional<int>(1));
    EXPECT_DOUBLE_EQ(v->getWidget<engine::ScrollView>("svSkill")->getScrollOffset().x, 0) << "scrolled to its left end";
    EXPECT_TRUE(flag(FlagKey::CampStudyRole));
}

TEST_F(CampStudyRole, LearningTheLastLevelMovesOnToTheNextLearnableNode) {
    info(1, 3);
    // Row 10019 is node 1 at level 19, one short of its top, so a single result completes it and
    // makes the page choose again. The large bag keeps cost out of the decision.
    panel({10019});
    bag(100000);
    CampStudyRoleView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(study().getCusSkillItemType(), std::optional<int>(1));
    t.tap(*v->getWidget("btnLevUp"));
    ASSERT_EQ(wire.sent<P::CS_CAMP_LAB_LEARN_SKILL>(), 1u);
    learned(Type::Role, 10020);
    EXPECT_EQ(nodeLev(*v, 1), "20/20");
    EXPECT_FALSE(arrow(*v, 1));
    EXPECT_EQ(study().getCusSkillItemType(), std::optional<int>(2)) << "the lowest node that can now be learned";

    // The selection has moved to node 2, so node 1 must be tapped again to see how a finished node
    // is shown.
    t.tap(*item(*v, 1));
    EXPECT_TRUE(v->getWidget("iconMax")->isVisible());
    EXPECT_FALSE(v->getWidget("wtLevUp")->isVisible());
    EXPECT_FALSE(v->getWidget("wtUp")->isVisible());
    t.tap(*v->getWidget("btnLevUp"));
    EXPECT_EQ(wire.sent<P::CS_CAMP_LAB_LEARN_SKILL>(), 1u) << "no next row: nothing";
}

TEST_F(CampStudyRole, LockPanelAndLinesOfAHalfMetNode) {
    // Node 3 needs 1 and 2 at level 5; only node 1 is there.
    info(1, 5);
    // Node 1 meets its requirement exactly and node 2 is two levels short, which separates the
    // line that needs one prerequisite from the line that needs both.
    panel({10005, 20003});
    bag(0);
    CampStudyRoleView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(lit(*v, "imgline1_3")) << "the Single pair";
    EXPECT_FALSE(lit(*v, "imgline2_3")) << "the More pair waits for every prerequisite";
    t.tap(*item(*v, 3));
    EXPECT_TRUE(v->getWidget("wtunLock")->isVisible());
    EXPECT_FALSE(v->getWidget("wtLevUp")->isVisible());
    // Fills {0}, {1} and so on in order, searching the already changed string each time, so
    // arguments may differ in length from their placeholders. Each placeholder must be present:
    // otherwise find returns npos and replace throws.
    const auto fill = [](int64_t id, std::vector<std::string> args) {
        std::string s = lang(id);
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string key = "{" + std::to_string(i) + "}";
            s.replace(s.find(key), key.size(), args[i]);
        }
        return s;
    };
    EXPECT_EQ(text(*v, "labTarget1"), fill(70358, {"5"}));
    EXPECT_EQ(text(*v, "labTarget2"), fill(70359, {"强韧", "5"}));
    EXPECT_EQ(text(*v, "labTarget3"), fill(70094, {"锋锐", "5"}));
    EXPECT_FALSE(v->getWidget("labTarget4")->isVisible());
    // Three lines centred in the panel, 27 apart.
    const double top = (v->getWidget("wtunLock")->getSize().height - 27 * 3) / 2 + 27.0 / 2;
    // Positions are line centres: in a panel 181 high the block of 81 starts at 50, so the first
    // centre is 63.5 and the third, two steps of 27 lower, is 117.5.
    EXPECT_DOUBLE_EQ(v->getWidget("labTarget1")->getPosition().y, top);
    EXPECT_DOUBLE_EQ(v->getWidget("labTarget3")->getPosition().y, top + 54);

    // Results come one level at a time. At 20004 node 2 is still short of level 5; 20005 completes
    // the pair and must relight the line without reopening the page.
    learned(Type::Role, 20004);
    learned(Type::Role, 20005);
    EXPECT_TRUE(lit(*v, "imgline2_3")) << "the later More pair, all met";
}

TEST_F(CampStudyRole, OneClickHandlerPerNodeHoweverOftenRedrawn) {
    info(1, 5);
    bag(0);
    CampStudyRoleView* v = open();
    ASSERT_NE(v, nullptr);
    // Each pass changes the bag and resends the faction data, giving the page repeated reasons to
    // redraw its nodes, where a careless redraw would add another click handler.
    for (int i = 0; i < 3; ++i) {
        bag(i);
        info(1, 5);
        t.tap(*item(*v, 2));
    }
    // Recording starts only now, so that the selections made in the loop are not counted; two
    // handlers on node 1 would show up as two lines.
    BusRecorder selects{study(), CampStudyManager::LocalEvent::ROLE_SELECT_CHANGE};
    t.tap(*item(*v, 1));
    EXPECT_EQ(selects.lines.size(), 1u);
    v = open();
    // Opening can select a node by itself, so earlier lines are dropped and only the tap is
    // measured.
    selects.lines.clear();
    t.tap(*item(*v, 1));
    EXPECT_EQ(selects.lines.size(), 1u) << "reopening binds once again";
}

TEST_F(CampStudyRole, CombatPowerAndTheAttributeTotal) {
    info(1, 5);
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    role.setFight(1234);
    CampStudyRoleView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "labPower"), ExtendString::convertFightNumber(1234));
    // The second value is set while the page is open, so the label has to follow the role object's
    // change by itself.
    role.setFight(98765);
    EXPECT_EQ(text(*v, "labPower"), ExtendString::convertFightNumber(98765));

    t.tap(*v->getWidget("btnAttr"));
    EXPECT_TRUE(v->getWidget("wtAttr")->isVisible());
    EXPECT_TRUE(v->getWidget("wtNoneAtt")->isVisible()) << "nothing learned";
    EXPECT_FALSE(v->getWidget("gvAttr")->isVisible());
    t.tap(*v->getWidget("wtHidden"));
    EXPECT_FALSE(v->getWidget("wtAttr")->isVisible());

    // Row 10002 gives the total something to list, so the next opening of the panel swaps the
    // empty notice for the grid.
    panel({10002});
    t.tap(*v->getWidget("btnAttr"));
    EXPECT_FALSE(v->getWidget("wtNoneAtt")->isVisible());
    EXPECT_TRUE(v->getWidget("gvAttr")->isVisible());
    // Called directly here; the tab page test reaches the same method through the tab's own help.
    v->showQs();
    EXPECT_FALSE(v->getWidget("wtAttr")->isVisible());
    EXPECT_FALSE(v->getWidget("wtHidden")->isVisible());
}

TEST_F(CampStudyRole, TheTabPageHandsOverItsMarginAndItsHelpClosesTheTotal) {
    info(1, 10);
    panel(firstFiveAtFive());
    // The study type decides which tree page the tab opens, so it is set before the tab is opened.
    study().setStudyType(Type::Role);
    t.ui().open(CampStudyView::kModuleName);
    auto* tab = t.ui().getView<CampStudyView>(CampStudyView::kModuleName);
    ASSERT_NE(tab, nullptr);
    auto* v = t.ui().getView<CampStudyRoleView>(CampStudyRoleView::kModuleName);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(t.ui().isOpened(CampStudyRoleView::kModuleName));
    const auto petBg = tab->getWidget("petBtnBg");
    // The layout puts the tree at 120, 700 wide: the margin moves its left edge, not its right.
    const auto tree = v->getWidget("svSkill");
    // The tree starts 20 inside the right edge of the button background, while its right edge
    // stays at 120 + 700 = 820; the width has to absorb the shift.
    EXPECT_DOUBLE_EQ(tree->getPosition().x, petBg->getPosition().x + petBg->getSize().width - 20);
    EXPECT_DOUBLE_EQ(tree->getPosition().x + tree->getSize().width, 820);

    t.tap(*v->getWidget("btnAttr"));
    ASSERT_TRUE(v->getWidget("wtAttr")->isVisible());
    tab->showQs(tab->getWidget("rbRole"));
    EXPECT_FALSE(v->getWidget("wtAttr")->isVisible()) << "the tree page's showQs follows the help";

    // To the pet tree and back: the page starts unlit and lights again from the learned levels.
    // The help tip stands beside its button, over the tree buttons: it goes first.
    ASSERT_TRUE(t.ui().isOpened("HelpTipsView"));
    t.ui().close("HelpTipsView");
    // Switching to the pet tree closes the role page after a moment, hence the second of waiting
    // before each check of what is open.
    t.tap(*tab->getWidget("rbPet"));
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened(CampStudyRoleView::kModuleName));
    t.tap(*tab->getWidget("rbRole"));
    t.advance(1.0);
    ASSERT_TRUE(t.ui().isOpened(CampStudyRoleView::kModuleName));
    // The same view pointer is used after the reopening, and the lines must match the learned
    // levels again: node 6 is reached, node 9 is not.
    EXPECT_TRUE(lit(*v, "imgline4_6"));
    EXPECT_FALSE(lit(*v, "imgline6_9"));
}

// A learn effect that lasts, so that it can be seen playing.
struct CampStudyRoleEffects : CampStudyRole {
    // The effect file is given a duration of two seconds and no elements, so its widget is still
    // attached when the test looks for it right after the result.
    CampStudyRoleEffects()
        : CampStudyRole(FixtureOptions{
              .files = {{"ui/interface/camp/ui_study_role_learn.effect", R"({"duration": 2, "elements": []})"}}}) {}
};

TEST_F(CampStudyRoleEffects, TheSelectionEffectLivesWithThePageAndTheLearnEffectPlaysOnTheNode) {
    info(1, 3);
    bag(100);
    CampStudyRoleView* v = open();
    ASSERT_NE(v, nullptr);
    const auto marker = v->getWidget("iconSelect");
    // The count is asserted before the first child is read, so a missing effect stops the test
    // instead of indexing an empty list.
    ASSERT_EQ(marker->getChildrenCount(), 1u) << "the selection effect";
    EXPECT_DOUBLE_EQ(marker->getChildren()[0]->getScale().x, 1.7);
    learned(Type::Role, 10001);
    const auto bg = item(*v, 1)->seekByName("bgSkill");
    ASSERT_EQ(bg->getChildrenCount(), 1u) << "the learn effect";
    EXPECT_DOUBLE_EQ(bg->getChildren()[0]->getScale().x, 1.1);
    EXPECT_TRUE(bg->getChildren()[0]->isAlwaysOnTop());
    t.ui().close(CampStudyRoleView::kModuleName);
    // The view object can still be inspected after closing, which is how the test sees that the
    // marker has lost its effect and the cost cell has been taken out of its holder.
    t.advance(1.0);
    EXPECT_EQ(marker->getChildrenCount(), 0u) << "released at closing";
    EXPECT_EQ(PropsGrid::findItem(*v->getWidget("wtItem")), nullptr) << "the cost cell goes back";
}

} // namespace
