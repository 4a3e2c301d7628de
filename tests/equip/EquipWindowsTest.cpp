#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ForgeTestSupport.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "game/base/view/ITabPage.h"
#include "game/common/ThingTipIcon.h"
#include "game/equip/EquipController.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/model/EquipBuildManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/view/EquipBuildView.h"
#include "game/equip/view/EquipView.h"
#include "game/equip/view/tab/EquipEvolutionTab.h"
#include "game/equip/view/EquipZsLvPage.h"
#include "game/equip/view/tab/EquipBaseListTab.h"
#include "game/fightUp/FightUpConst.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/tip/view/HelpTipsView.h"
#include "support/BusRecorder.h"

// The forge tabs of later features as far as the window drives them: their tier and the
// parameters they were handed.
template <int Z>
class ForgePage : public View, public ITabPage, public EquipZsLvPage {
public:
    GAME_VIEW(ForgePage, View);
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    int getZsLv() const override { return Z; }
    // Writes down each call as one line of text, so that a test can compare what the window handed
    // over. Slot 0 is looked up as an optional: both an absent slot and an empty optional become
    // "none".
    void setParam(const ViewArgs& args) override {
        const auto* p = args.find<std::optional<TabParam>>(0);
        if (!p || !*p) {
            params.push_back("none");
        } else if (const int* pos = std::get_if<int>(&**p)) {
            // A plain position, so a handed 6 is recorded as "pos 6".
            params.push_back("pos " + std::to_string(*pos));
        } else {
            // Whatever is not an int is taken as a jump record, and std::get would throw on any
            // other alternative. A tid of 900004 with jumpNext set is recorded as "tid 900004
            // next".
            const auto& jump = std::get<EquipJumpParam>(**p);
            params.push_back("tid " + std::to_string(jump.tid) + (jump.jumpNext ? " next" : ""));
        }
    }
    // Grows by one entry per setParam call and is not emptied here, so a reused page still holds
    // entries of earlier openings. Only the last one belongs to the current opening.
    std::vector<std::string> params;
};

// A list tab with a template, and the base's own without one.
class ListTab : public EquipBaseListTab {
public:
    GAME_VIEW(ListTab, EquipBaseListTab);
    using EquipBaseListTab::EquipBaseListTab;
    void active(const ViewArgs& args) override { EquipBaseListTab::active(args); }
    bool deactive() override { return EquipBaseListTab::deactive(); }
    // The tab's own widget serves as the template; the suit list test only needs one to be there.
    engine::Widget::Ptr getListTemplteItem() override { return getUI(); }
};
// Leaves getListTemplteItem to the base class, which is the case where the panel must not be asked
// for.
class BareListTab : public EquipBaseListTab {
public:
    GAME_VIEW(BareListTab, EquipBaseListTab);
    using EquipBaseListTab::EquipBaseListTab;
    void active(const ViewArgs& args) override { EquipBaseListTab::active(args); }
    bool deactive() override { return EquipBaseListTab::deactive(); }
};

// Gives the recorded bus line its payload text: the listener's name or "nil", then " template" if
// the record carries one. An open request from ListTab reads "ListTab template".
std::string busText(const BusRecorder&, const EquipSuitListRecord& r) {
    return std::string(r.listener ? r.listener->getName() : "nil") + (r.templateItem ? " template" : "");
}

namespace {

using namespace forgetest;
namespace F = ModuleOpenConst::FunctionId;
using Lines = std::vector<std::string>;
// The same numbers serve as tab type, as the "type" parameter of a tab button and as the red point
// type given to EquipManager. They are not consecutive, so tests list them instead of counting up.
constexpr int64_t kEquipWindowsTestStrengthen = 1, kEquipWindowsTestEvolution = 2, kEquipWindowsTestEnchant = 4, kExercise = 5;

// A badge counts as soon as its area widget exists below the button; whether it is visible is not
// looked at.
bool equipWindowsTestBadged(const engine::Widget& w) { return w.seekByName(ThingTipIcon::kAreaName) != nullptr; }
// A missing label and a hidden one both give an empty string, so a badge without text compares
// equal to "".
std::string badgeText(const engine::Widget& w) {
    auto label = w.seek<engine::Label>(ThingTipIcon::kLabelName);
    return label && label->isVisible() ? label->getText() : "";
}

struct EquipWindows : ::testing::Test {
    // Has to stay declared before forge, which is built from it; members are constructed in this
    // order and destroyed in reverse.
    ClientFixture t{options(), Start::Loaded};
    Forge forge{t};

    void SetUp() override {
        if (!t.uiList().has("EquipStrengthenTab")) {
            t.uiList().add<ForgePage<0>>("EquipStrengthenTab", UIRow::of("test/ForgePage0", 6, std::nullopt));
        }
        if (!t.uiList().has("EquipEvolutionTab")) {
            t.uiList().add<ForgePage<1>>("EquipEvolutionTab", UIRow::of("test/ForgePage1", 6, std::nullopt));
        }
        // Every test starts with these four functions unlocked; a test that needs a locked tab
        // locks it again before opening the window.
        for (int64_t f : {F::EquipStrengthen, F::EquipEvolution, F::EquipEnchant, F::EquipExercise}) {
            forge.open(f);
        }
    }
    // The optional itself is the event's payload, so opening without a request still sends an
    // argument, just an empty one.
    void openForge(std::optional<TabRequest> request = std::nullopt) {
        t.bus().dispatchEvent(Event::OPEN_EQUIP_VIEW, request);
    }
    // The type is optional so that a request can carry a parameter without naming a tab.
    static TabRequest tab(std::optional<int64_t> type, DynValue param = {}) {
        TabRequest r;
        r.tabType = type;
        r.tabParam = std::move(param);
        return r;
    }
    EquipView* forgeView() { return dynamic_cast<EquipView*>(t.ui().getOpenedUI("EquipView")); }
    EquipBuildView* buildView() { return dynamic_cast<EquipBuildView*>(t.ui().getOpenedUI("EquipBuildView")); }
    // Finds the button by its "type" parameter, not by its place in the list. Without a match the
    // result is null, so callers that dereference it must ask for a tab that has a button.
    std::shared_ptr<engine::Button> button(BaseFullScreenViewT& w, int64_t type) {
        for (const auto& b : w.getTabButtons()) {
            if (b->getParamInt("type") == type) {
                return b;
            }
        }
        return nullptr;
    }
    // The tab types of the buttons shown, top to bottom.
    std::vector<int64_t> shownTabs(BaseFullScreenViewT& w) {
        auto list = w.getUI()->seek<engine::ListView>("lvFsTab");
        std::vector<int64_t> out;
        for (const auto& item : list->getItems()) {
            // A hidden item does not count as a shown tab, even though it is still in the list.
            if (item->isVisible()) {
                out.push_back(item->getParamInt("type"));
            }
        }
        return out;
    }
};

TEST_F(EquipWindows, WithoutATabTheForgeOpensOnTheFirstRedTabElseStrengthen) {
    struct Case {
        const char* name;
        std::vector<int> red;
        int64_t tab;
    };
    // The red points are deliberately not in tab order: {4, 2} must open 2 and {5, 1} must open 1,
    // so the order of marking cannot be what decides.
    const std::vector<Case> cases{
        {"no red point", {}, kEquipWindowsTestStrengthen},
        {"evolution and enchant", {kEquipWindowsTestEnchant, kEquipWindowsTestEvolution}, kEquipWindowsTestEvolution},
        {"quenching only", {kExercise}, kExercise},
        {"strengthen among others", {kExercise, kEquipWindowsTestStrengthen}, kEquipWindowsTestStrengthen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager. If 2 and 4 were left over from the second case, the third
        // would open on 2 instead of the expected 5.
        t.module<EquipManager>().resetData();
        for (int type : c.red) {
            t.module<EquipManager>().setThingTipState(type, true);
        }
        openForge();
        ASSERT_NE(forgeView(), nullptr);
        EXPECT_EQ(forgeView()->getNowTabType(), c.tab);
        // An open window would be reused by the next openForge, so it is closed to make each case
        // choose its tab afresh.
        t.ui().close("EquipView");
    }
}

TEST_F(EquipWindows, ASecondOpenSwitchesTheTabOfTheHeldWindowAndACloseForgetsIt) {
    EquipController& controller = t.module<EquipController>();
    openForge(tab(kEquipWindowsTestEvolution));
    EquipView* first = forgeView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(controller.getEquipView(), first);
    // Taken after the first opening as the baseline; an opening that registered again on the held
    // window would raise it.
    const size_t closeEars = first->listenerCount(EventType(Event::UI_CLOSE));
    openForge(tab(kEquipWindowsTestEnchant));
    EXPECT_EQ(forgeView(), first);
    EXPECT_EQ(first->getNowTabType(), kEquipWindowsTestEnchant);
    EXPECT_EQ(first->listenerCount(EventType(Event::UI_CLOSE)), closeEars) << "no second close listener";

    t.ui().close("EquipView");
    EXPECT_EQ(controller.getEquipView(), nullptr);
    openForge();
    ASSERT_NE(forgeView(), nullptr);
    // Compared with the window that is open now, not with first, whose window has been closed and
    // may no longer exist.
    EXPECT_EQ(controller.getEquipView(), forgeView()) << "a fresh handle";
    EXPECT_EQ(forgeView()->getNowTabType(), kEquipWindowsTestStrengthen);
}

TEST_F(EquipWindows, ASubTabAsksNothingOfTabsWithoutSubTabs) {
    openForge(tab(kEquipWindowsTestStrengthen));
    EquipView& w = *forgeView();
    t.tap(*button(w, kEquipWindowsTestEvolution));
    ASSERT_EQ(w.getNowTabType(), kEquipWindowsTestEvolution);
    // The request names the tab that is already shown, so the sub-tab is all it adds. It must
    // neither switch the tab nor close its page.
    TabRequest request = tab(kEquipWindowsTestEvolution);
    request.subTab = 1;
    openForge(request);
    EXPECT_EQ(w.getNowTabType(), kEquipWindowsTestEvolution);
    EXPECT_NE(w.getNowTabShowView(), nullptr) << "the tab's page stays open";
}

TEST_F(EquipWindows, ClosingTheWindowsLeavesNoListenerBehind) {
    // The same two frames run before both counts, so work deferred to a later frame does not make
    // the baseline and the final count differ.
    t.frames(2);
    const size_t before = t.liveCounts().listeners;
    openForge(tab(kEquipWindowsTestEvolution));
    ASSERT_NE(forgeView(), nullptr);
    t.ui().close("EquipView");
    // The empty optional is spelled out with its type; a bare std::nullopt would be an argument of
    // another type than the one openForge sends.
    t.bus().dispatchEvent(Event::OPEN_EQUIP_BUILD_VIEW, std::optional<TabRequest>());
    ASSERT_NE(buildView(), nullptr);
    t.ui().close("EquipBuildView");
    t.frames(2);
    EXPECT_EQ(t.liveCounts().listeners, before);
}

TEST_F(EquipWindows, TheTabParameterReachesTheTabOnlyWithATab) {
    // With the strengthen function locked the window opens on the evolution page, which keeps a
    // position it is handed until a building of its group selects it; nothing is worn here.
    forge.open(F::EquipStrengthen, false);
    // Stands for a jump to a piece in table form; the matching case expects the evolution tab to
    // end up without a position.
    TablePtr jump = DynTable::make();
    jump->set("tid", int64_t(900004));
    jump->set("jumpNext", true);
    struct Case {
        const char* name;
        std::optional<TabRequest> request;
        int64_t tab;
        std::string param;
    };
    // In the second case the window still lands on evolution, because strengthen is locked, but
    // the 6 must be dropped since the request named no tab.
    const std::vector<Case> cases{
        {"a position with the tab", tab(kEquipWindowsTestEvolution, int64_t(6)), kEquipWindowsTestEvolution, "pos 6"},
        {"a parameter without a tab", tab(std::nullopt, int64_t(6)), kEquipWindowsTestEvolution, "none"},
        {"a piece to jump to is no position", tab(kEquipWindowsTestEvolution, jump), kEquipWindowsTestEvolution, "none"},
        {"a text is no parameter", tab(kEquipWindowsTestEvolution, "x"), kEquipWindowsTestEvolution, "none"},
        {"no record", std::nullopt, kEquipWindowsTestEvolution, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openForge(c.request);
        ASSERT_NE(forgeView(), nullptr);
        EXPECT_EQ(forgeView()->getNowTabType(), c.tab);
        // The shown page depends on what is registered under the tab's name. Each branch brings
        // its page to the same text form, so one expected string fits all of them.
        View* page = forgeView()->getNowTabShowView();
        std::vector<std::string> params;
        if (auto* p0 = dynamic_cast<ForgePage<0>*>(page)) {
            params = p0->params;
        } else if (auto* p1 = dynamic_cast<ForgePage<1>*>(page)) {
            params = p1->params;
        } else if (auto* evolution = dynamic_cast<EquipEvolutionTab*>(page)) {
            // This page keeps no record of calls, so its pending position is read instead: 6
            // becomes "pos 6" and an unset one "none".
            const std::optional<int> pos = evolution->getReadySelectType();
            params.push_back(pos ? "pos " + std::to_string(*pos) : "none");
        }
        // A page may come back from the cache: the last parameter is this opening's.
        ASSERT_FALSE(params.empty());
        EXPECT_EQ(params.back(), c.param);
        t.ui().close("EquipView");
    }
}

TEST_F(EquipWindows, TheBadgeShowsTheTabsTierFromRebirthLevelOne) {
    struct Case {
        int64_t rebirth;
        int64_t tab;
        std::optional<std::string> badge;
    };
    // Rebirth level 1 on the strengthen tab expects ZsLv0, which shows that the picture follows
    // the tab's tier. The role's level only decides whether the badge is visible.
    const std::vector<Case> cases{
        {0, kEquipWindowsTestStrengthen, std::nullopt},     {0, kExercise, std::nullopt},     {1, kEquipWindowsTestStrengthen, "equip.ZsLv0.png"},
        {1, kEquipWindowsTestEvolution, "equip.ZsLv1.png"}, {2, kEquipWindowsTestEnchant, "equip.ZsLv2.png"}, {3, kExercise, "equip.ZsLv3.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rebirth) + " tab " + std::to_string(c.tab));
        forge.setRoleZsLv(c.rebirth);
        openForge(tab(c.tab));
        const auto& badge = forgeView()->getImgZsLv();
        // Visibility and texture are folded into one optional, so a hidden badge compares as
        // nullopt whatever texture it holds.
        EXPECT_EQ(badge->isVisible() ? std::optional<std::string>(badge->getTexture()) : std::nullopt, c.badge);
        t.ui().close("EquipView");
    }
}

TEST_F(EquipWindows, TheHelpButtonShowsOnTheQuenchingTabOnly) {
    openForge(tab(kEquipWindowsTestStrengthen));
    EquipView& w = *forgeView();
    EXPECT_FALSE(w.getBtnQs()->isVisible());
    EXPECT_TRUE(w.getQsList().empty());
    // Switches inside the open window, so the button has to follow a tab change and not just an
    // opening.
    w.setTab(kExercise);
    EXPECT_TRUE(w.getBtnQs()->isVisible());
    EXPECT_EQ(w.getQsList(), std::vector<std::string>{LanguageUtil::getLanguage(EquipView::kQsText)});
    t.tap(*w.getBtnQs());
    auto* help = dynamic_cast<HelpTipsView*>(t.ui().getOpenedUI("HelpTipsView"));
    ASSERT_NE(help, nullptr) << "the help text panel";
    EXPECT_EQ(help->getShownTexts(), w.getQsList());
    t.ui().close("HelpTipsView");
    // Leaving the quenching tab must hide the button again.
    w.setTab(kEquipWindowsTestEnchant);
    EXPECT_FALSE(w.getBtnQs()->isVisible());
    EXPECT_EQ(w.getFightUpType(), int(FightUpConst::Type::Strengthen));
}

TEST_F(EquipWindows, ALockedTabHasNoButtonAndJoinsInOrderWhenUnlocked) {
    // Locked before the opening, so the request asks for a tab that cannot be shown.
    forge.open(F::EquipEvolution, false);
    openForge(tab(kEquipWindowsTestEvolution));
    EquipView& w = *forgeView();
    EXPECT_EQ(shownTabs(w), (std::vector<int64_t>{kEquipWindowsTestStrengthen, kEquipWindowsTestEnchant, kExercise}));
    EXPECT_EQ(w.getNowTabType(), kEquipWindowsTestStrengthen) << "the first shown tab instead";
    // Unlocked while the window is open: the list goes from 1, 4, 5 to 1, 2, 4, 5, with the new
    // button in its place and not at the end. The current tab stays, although evolution was the
    // one first asked for.
    forge.open(F::EquipEvolution);
    EXPECT_EQ(shownTabs(w), (std::vector<int64_t>{kEquipWindowsTestStrengthen, kEquipWindowsTestEvolution, kEquipWindowsTestEnchant, kExercise}));
    EXPECT_EQ(w.getNowTabType(), kEquipWindowsTestStrengthen);
}

TEST_F(EquipWindows, ARedPointChangeTouchesOnlyItsButton) {
    // Set before the window exists, so this badge can only come from the state read on opening,
    // not from a change event.
    t.module<EquipManager>().setThingTipState(kEquipWindowsTestEnchant, true);
    openForge(tab(kEquipWindowsTestStrengthen));
    EquipView& w = *forgeView();
    // Looks at the buttons afresh on each call and collects in tab order, so the expected lists
    // must be in that order too. It needs a button for all four tabs.
    auto badges = [&] {
        std::vector<int64_t> on;
        for (int64_t type : {kEquipWindowsTestStrengthen, kEquipWindowsTestEvolution, kEquipWindowsTestEnchant, kExercise}) {
            if (equipWindowsTestBadged(*button(w, type))) {
                on.push_back(type);
            }
        }
        return on;
    };
    EXPECT_EQ(badges(), std::vector<int64_t>{kEquipWindowsTestEnchant}) << "checked on activation";
    t.module<EquipManager>().setThingTipState(kEquipWindowsTestStrengthen, true);
    EXPECT_EQ(badges(), (std::vector<int64_t>{kEquipWindowsTestStrengthen, kEquipWindowsTestEnchant}));
    t.module<EquipManager>().setThingTipState(kEquipWindowsTestEnchant, false);
    EXPECT_EQ(badges(), std::vector<int64_t>{kEquipWindowsTestStrengthen});
    EXPECT_FALSE(w.getIsShowSubTab()) << "no forge tab has sub-tabs";

    // Evolution has no red point here, so its badge comes from the mark alone. The label text
    // tells the two kinds apart: the mark shows a text, the red point on strengthen none.
    forge.mark(F::EquipEvolution, true);
    EXPECT_EQ(badges(), (std::vector<int64_t>{kEquipWindowsTestStrengthen, kEquipWindowsTestEvolution})) << "a new mark counts, on its change";
    EXPECT_EQ(badgeText(*button(w, kEquipWindowsTestEvolution)), "新");
    EXPECT_EQ(badgeText(*button(w, kEquipWindowsTestStrengthen)), "");
}

TEST_F(EquipWindows, TheBuildWindowFollowsTheBuildStoreAlsoForTheSynthesisTabs) {
    for (int64_t f : {F::SynthesisEquip, F::SynthesisEquipUpQuality, F::EquipBuildBlessing, F::EquipBuildRebirth}) {
        forge.open(f);
    }
    // The red points go to EquipBuildManager here, and the plain numbers below are tab types of
    // the build window, not the forge constants.
    EquipBuildManager& build = t.module<EquipBuildManager>();
    build.setThingTipState(2, true);
    build.setThingTipState(4, true);
    t.bus().dispatchEvent(Event::OPEN_EQUIP_BUILD_VIEW, std::optional<TabRequest>());
    EquipBuildView* w = buildView();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getNowTabType(), 2) << "the first red tab";
    EXPECT_TRUE(equipWindowsTestBadged(*button(*w, 2)));
    EXPECT_TRUE(equipWindowsTestBadged(*button(*w, 4)));
    EXPECT_FALSE(equipWindowsTestBadged(*button(*w, 1)));
    // Changed while the window is open, one on and one off, so both directions must reach the
    // buttons without reopening.
    build.setThingTipState(1, true);
    build.setThingTipState(2, false);
    EXPECT_TRUE(equipWindowsTestBadged(*button(*w, 1)));
    EXPECT_FALSE(equipWindowsTestBadged(*button(*w, 2)));
    EXPECT_FALSE(w->getUI()->seek<engine::Button>("btnQs")->isVisible());
    EXPECT_EQ(w->getFightUpType(), int(FightUpConst::Type::Strengthen));

    t.bus().dispatchEvent(Event::OPEN_EQUIP_BUILD_VIEW, std::optional<TabRequest>(tab(3)));
    EXPECT_EQ(buildView(), w) << "the open window is used";
    EXPECT_EQ(w->getNowTabType(), 3);
}

TEST_F(EquipWindows, TheQuenchingAndEnchantTabsShowTheirTitleAndTier) {
    openForge(tab(kEquipWindowsTestEnchant));
    EquipView& w = *forgeView();
    auto* enchant = dynamic_cast<ITabPage*>(w.getNowTabShowView());
    ASSERT_NE(enchant, nullptr);
    EXPECT_EQ(enchant->getViewTitle(), "equipEnchant");
    // The two interfaces are separate bases of the page, so the cast goes sideways through the
    // complete object. The tier 2 agrees with the ZsLv2 picture expected for this tab in the badge
    // test.
    EXPECT_EQ(dynamic_cast<EquipZsLvPage*>(enchant)->getZsLv(), 2);
    w.setTab(kExercise);
    auto* exercise = dynamic_cast<ITabPage*>(w.getNowTabShowView());
    ASSERT_NE(exercise, nullptr);
    EXPECT_EQ(exercise->getViewTitle(), "equipExercise");
    EXPECT_EQ(dynamic_cast<EquipZsLvPage*>(exercise)->getZsLv(), 3);
}

TEST_F(EquipWindows, AListTabAsksForThePanelOnlyWithATemplate) {
    t.uiList().add<ListTab>("ListTab", UIRow::of("test/ListTab", 0, std::nullopt));
    t.uiList().add<BareListTab>("BareListTab", UIRow::of("test/BareListTab", 0, std::nullopt));
    // Has to exist before the first opening, because it notes events as they are sent. Only these
    // two events are recorded, which allows comparing the whole list.
    BusRecorder bus{t.bus(), Event::OPEN_EQUIP_SUIT_LIST_VIEW, Event::CLOSE_EQUIP_SUIT_LIST_VIEW};
    t.ui().open("ListTab");
    t.ui().close("ListTab");
    EXPECT_EQ(bus.lines, (Lines{"OPEN_EQUIP_SUIT_LIST_VIEW ListTab template", "CLOSE_EQUIP_SUIT_LIST_VIEW"}));
    bus.clear();
    // The log is emptied as well, so the error found at the end must come from BareListTab.
    t.log().clear();
    t.ui().open("BareListTab");
    t.ui().close("BareListTab");
    // Without a template no open event is sent, yet closing the tab still sends the close event.
    EXPECT_EQ(bus.lines, Lines{"CLOSE_EQUIP_SUIT_LIST_VIEW"});
    EXPECT_TRUE(t.log().contains(EquipBaseListTab::kNoTemplateError));
}

} // namespace
