/*
 * Checks the tab page that hosts the two study trees. The stored study type picks the tree opened
 * with it, and the side buttons change that type, which swaps the tree page, the title and the
 * highlighted background together. The red points beside the buttons mirror faction flags, first
 * as they stand at opening and then as bag changes alter them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_study/CampStudyWire.h"
#include "core/ui/UI.h"
#include "game/camp/view/study/CampStudyView.h"

namespace {

using namespace studytest;
using CampConst::FlagKey;
namespace Type = CampConst::StudyType;

struct CampStudyTab : StudyWire {
    CampStudyView* open() {
        t.ui().open(CampStudyView::kModuleName);
        return t.ui().getView<CampStudyView>(CampStudyView::kModuleName);
    }
    // A red point exists as a child added to its holder, so an empty holder means that no point is
    // shown.
    static bool dot(View& v, std::string_view at) { return v.getWidget(at)->getChildrenCount() > 0; }
};

TEST_F(CampStudyTab, OpensTheTreeOfTheStudyTypeAndTheSideButtonsSwitchIt) {
    study().setStudyType(Type::Pet);
    CampStudyView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(t.ui().isOpened("CampStudyPetView")) << "the tree page is opened by name";
    EXPECT_EQ(v->getViewTitle(), "campStudyPet");
    EXPECT_FALSE(v->getWidget("roleBtnBg")->isVisible());
    EXPECT_TRUE(v->getWidget("petBtnBg")->isVisible());
    // This width is what the role page uses as the left edge of its tree, so the overlap of 20
    // must be the same in both pages.
    EXPECT_DOUBLE_EQ(study().getScreenXByRole().width, v->getWidget("petBtnBg")->getSize().width - 20);

    t.log().clear();
    t.tap(*v->getWidget("rbRole"));
    EXPECT_EQ(study().getStudyType(), Type::Role);
    EXPECT_TRUE(t.ui().isOpened("CampStudyRoleView"));
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened("CampStudyPetView")) << "one tree page at a time";
    EXPECT_EQ(v->getViewTitle(), "campStudyRole");
    EXPECT_TRUE(v->getWidget("roleBtnBg")->isVisible());
    EXPECT_FALSE(v->getWidget("petBtnBg")->isVisible());

    // The recorder is made before closing so that the event sent on the way out is caught.
    BusRecorder ear{camp(), CampManager::LocalEvent::HIDDEN_TITLE};
    t.ui().close(CampStudyView::kModuleName);
    t.advance(1.0);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"HIDDEN_TITLE"});
}

TEST_F(CampStudyTab, SideButtonsCarryTheAcademyFlags) {
    // The flags are set by hand before opening, with opposite values, so a swapped pair of holders
    // would fail.
    camp().setFlagValue(FlagKey::CampStudyPet, true);
    camp().setFlagValue(FlagKey::CampStudyRole, false);
    CampStudyView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(dot(*v, "wtRolePoint"));
    EXPECT_TRUE(dot(*v, "wtPetPoint"));
    info(1, 1);
    // These 25 items cover the first level of a role node, so the flag turns on through the real
    // check; emptying the bag turns it off again.
    bag(25);
    EXPECT_TRUE(dot(*v, "wtRolePoint")) << "redrawn on the flag change";
    bag(0);
    EXPECT_FALSE(dot(*v, "wtRolePoint"));
}

} // namespace
