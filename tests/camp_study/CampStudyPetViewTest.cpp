/*
 * Drives the pet study page on a client wired to a fake server and reads the results from its
 * widgets. Each test first sends faction data, bag contents and, where needed, learned rows, then
 * opens the page through the fixture's helper and taps nodes or the level button. Outgoing packets
 * are counted on the wire, and the server's answer is delivered by hand, so the state before and
 * after a result can be checked apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_study/CampStudyWire.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/view/study/CampStudyPetView.h"

namespace {

using namespace studytest;
using CampConst::FlagKey;
namespace Type = CampConst::StudyType;

struct CampStudyPet : StudyWire {
    // Closing first and letting a second pass means each call goes through a full opening, even
    // when the page was already up.
    CampStudyPetView* open() {
        t.ui().close(CampStudyPetView::kModuleName);
        t.advance(1.0);
        t.ui().open(CampStudyPetView::kModuleName);
        return t.ui().getView<CampStudyPetView>(CampStudyPetView::kModuleName);
    }
    static std::string text(View& v, std::string_view name) { return v.getWidget<engine::Label>(name)->getText(); }
    static std::string nodeLev(View& v, int n) {
        return v.getWidget("item" + std::to_string(n))->seek<engine::Label>("labLev")->getText();
    }
    static bool arrow(View& v, int n) {
        return v.getWidget("item" + std::to_string(n))->seekByName("iconUp")->isVisible();
    }
    // The attribute rows shown: the first one and the visible clones.
    static size_t rowsShown(View& v) {
        // Clones keep the name of the row they were copied from, so siblings are matched by name;
        // hidden clones left from a wider node are not counted.
        size_t shown = 0;
        for (const auto& w : v.getWidget("wtbaseSkill")->getParent()->getChildren()) {
            shown += w->getName() == "wtbaseSkill" && w->isVisible() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(CampStudyPet, NothingLearnedShowsNodeOneAtLevelZeroAgainstTheCap) {
    info(1, 1);
    bag(0, 3);
    CampStudyPetView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(wire.sent<P::CS_CAMP_LAB_PANEL_INFO>(), 1u) << "asked each time the page becomes active";
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(nodeLev(*v, n), "0/10") << n;
    }
    EXPECT_EQ(study().getSelectPetSkillId(), 10001);
    EXPECT_EQ(text(*v, "labSKillLv"), "0" + lang(2031));
    EXPECT_EQ(text(*v, "labNextLv"), "1" + lang(2031));
    EXPECT_EQ(text(*v, "labAttr"), "0");
    EXPECT_EQ(text(*v, "labAttrUp"), "2409");
    EXPECT_EQ(v->getWidget<engine::RichLabel>("rhNum")->getText(),
              "<font color='#f85d5d'>3</font><font color='#ffffff'>/15</font>");
    EXPECT_FALSE(arrow(*v, 1));

    PropsProtocol::pt_bag_props r;
    // Record id 2 is the one bag() gives the pet item, so this update raises the existing stack
    // from 3 to 15 instead of adding a second one.
    r.set_id(2);
    r.set_tid(kPetItem);
    r.set_count(15);
    t.module<BagManager>().parseDataUpdateMsg({r}, {}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_TRUE(arrow(*v, 1)) << "exactly the cost";
    EXPECT_TRUE(flag(FlagKey::CampStudyPet));
}

TEST_F(CampStudyPet, OnlyTheRotationsNextRowIsLearned) {
    info(1, 1);
    bag(0, 100);
    panel({}, {});
    CampStudyPetView* v = open();
    ASSERT_NE(v, nullptr);
    // Node 3 can be selected out of turn, but learning it is refused with a toast before a packet
    // is sent, although 100 items are in the bag.
    t.tap(*v->getWidget("item3"));
    EXPECT_EQ(study().getSelectPetSkillId(), 30001);
    t.tap(*v->getWidget("btnLevUp"));
    t.advance(0.1);
    ASSERT_FALSE(t.toasts().empty());
    EXPECT_EQ(t.toasts().back(), lang(17010));
    EXPECT_EQ(wire.sent<P::CS_CAMP_LAB_LEARN_SKILL>(), 0u);

    t.tap(*v->getWidget("item1"));
    t.tap(*v->getWidget("btnLevUp"));
    const auto sent = wire.sentOf<P::CS_CAMP_LAB_LEARN_SKILL>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].skill_id(), 10001);
    learned(Type::Pet, 10001);
    EXPECT_EQ(nodeLev(*v, 1), "1/10");
    EXPECT_EQ(study().getSelectPetSkillId(), 20001) << "the detail moves to the next row";
}

TEST_F(CampStudyPet, TheFactionCapStopsTheTreeAndAttributeRowsFollowTheNode) {
    info(1, 9);
    bag(0, 1000);
    panel({}, petsAt(10));
    CampStudyPetView* v = open();
    ASSERT_NE(v, nullptr);
    // With each node at row 10 the turn is back at node 1, whose next row is 10011; the cap hides
    // the button, not the selection.
    EXPECT_EQ(study().getSelectPetSkillId(), 10011);
    EXPECT_TRUE(v->getWidget("wtLevMax")->isVisible());
    EXPECT_FALSE(v->getWidget("wtLevUp")->isVisible());
    // Replacing the three characters of {0} with the two of 10 shifts the rest left by one, hence
    // the minus one when placing 20.
    EXPECT_EQ(text(*v, "labAdvLev"),
              lang(17002).replace(lang(17002).find("{0}"), 3, "10").replace(lang(17002).find("{1}") - 1, 3, "20"));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(arrow(*v, n)) << n;
    }

    info(1, 10);
    t.tap(*v->getWidget("item3"));
    EXPECT_EQ(rowsShown(*v), 3u) << "node 3 carries three attributes";
    t.tap(*v->getWidget("item2"));
    EXPECT_EQ(rowsShown(*v), 1u) << "no stale rows";
    // Three rows need two clones besides the original, and node 2 only hides them.
    EXPECT_EQ(v->getClonedRowCount(), 2u) << "made once";
    t.ui().close(CampStudyPetView::kModuleName);
    t.advance(1.0);
    EXPECT_EQ(v->getClonedRowCount(), 0u);
}

} // namespace
