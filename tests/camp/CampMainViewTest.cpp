/*
 * These tests cover the faction's main window with its shop tab, and the notice editor. The window
 * is opened through the bus, then flags, shop lists, guide steps and local events change while it
 * is open, and the tests read back visible tabs, red points, title and guide arrow. State that
 * counts at opening, such as the guide step or an unlocked function, is set before open(). The
 * notice tests check the refusal rules directly first and then send a valid text through the real
 * input box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/CampWire.h"
#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "game/scene/SceneEvents.h"
#include "game/camp/view/CampMainView.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/camp/view/CampShopTabView.h"
#include "engine/ui/ListView.h"
#include "game/shop/ShopConst.h"
#include "game/shop/model/ShopManager.h"
#include "game/camp/view/CampEditNoticeView.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/RichLabel.h"
#include <optional>
#include "core/utils/HtmlUtil.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "support/client/GuideTable.h"

namespace {

using namespace camptest;
using CampConst::FlagKey;
namespace Tab = CampConst::TabType;

// Starts in faction 1 at level 3. The inherited constructors let a derived fixture pass its own
// options, which CampTaskArrow needs for its guide table.
struct CampMainWindow : CampWire {
    using CampWire::CampWire;
    void SetUp() override {
        CampWire::SetUp();
        setOwnCamp(1);
        info(1, 3);
    }
    void unlockRedPacket(bool open) {
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForcesRedPacket, open);
    }
    // Opens the window on the given tab and lets half a second pass before handing out the view. A
    // pointer from before a close must not be kept, so tests assign the result again after
    // reopening.
    CampMainView* open(int64_t tab = Tab::CAMP_SHOP.type) {
        t.bus().dispatchEvent(Event::CAMP_OPEN_MAIN_VIEW, tab);
        t.advance(0.5);
        return t.ui().getView<CampMainView>(CampMainView::kModuleName);
    }
    // A locked tab may still have its button, only hidden, so visibility is checked and not mere
    // presence. The types come out in button order.
    static std::vector<int64_t> shownTabs(const CampMainView& v) {
        std::vector<int64_t> out;
        for (const auto& b : v.getTabButtons()) {
            if (b->isVisible()) {
                out.push_back(b->getParamInt("type"));
            }
        }
        return out;
    }
    static std::vector<int64_t> badged(const CampMainView& v) {
        std::vector<int64_t> out;
        for (const auto& b : v.getTabButtons()) {
            auto area = b->seek<engine::Widget>(ThingTipIcon::kAreaName);
            // A red point area can be found and yet be detached, so it counts only while it has a
            // parent.
            if (area && area->getParentPtr()) {
                out.push_back(b->getParamInt("type"));
            }
        }
        return out;
    }
};

TEST_F(CampMainWindow, TheEnvelopeTabShowsOnlyWhileItsFunctionIsOpen) {
    unlockRedPacket(true);
    CampMainView* v = open();
    ASSERT_NE(v, nullptr);
    // Type 4 is the envelope tab: it is listed here and is missing from {2, 3, 5} below, with the
    // other tabs unmoved. The window is closed before the function is locked, so only the state at
    // opening is tested.
    EXPECT_EQ(shownTabs(*v), (std::vector<int64_t>{2, 3, 4, 5}));
    t.ui().close(CampMainView::kModuleName);
    t.advance(1.0);
    unlockRedPacket(false);
    v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(shownTabs(*v), (std::vector<int64_t>{2, 3, 5}));
}

TEST_F(CampMainWindow, TabRedPointsFollowTheirFlags) {
    unlockRedPacket(true);
    CampMainView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(badged(*v).empty());
    camp().setFlagValue(FlagKey::CampMine, true);
    EXPECT_EQ(badged(*v), (std::vector<int64_t>{2}));
    camp().setFlagValue(FlagKey::CampStudyRole, true);
    camp().setFlagValue(FlagKey::CampRedBag, true);
    // CampMine lights tab 2, CampStudyRole tab 3 and CampRedBag tab 4, each without disturbing the
    // others.
    EXPECT_EQ(badged(*v), (std::vector<int64_t>{2, 3, 4}));
    camp().setFlagValue(FlagKey::CampMine, false);
    camp().setFlagValue(FlagKey::CampRedBag, false);
    EXPECT_EQ(badged(*v), (std::vector<int64_t>{3}));
    // Every activity flag lights the activity tab.
    for (FlagKey key : CampMainView::tabFlags()[0].flags) {
        // CampStudyRole is still on from above, hence the constant 3 in the expected list. Each
        // flag is cleared again before the next, so that tab 2 is lit by that flag alone.
        camp().setFlagValue(key, true);
        EXPECT_EQ(badged(*v), (std::vector<int64_t>{2, 3})) << static_cast<int>(key);
        camp().setFlagValue(key, false);
    }
}

TEST_F(CampMainWindow, TheTitleAreaFollowsTheAcademy) {
    CampMainView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->isTitleShown());
    // The string sent with the event becomes the file name of the title picture, so it must match
    // an image under image/viewTitle.
    camp().dispatchEvent(CampManager::LocalEvent::SHOW_TITLE, std::string("campStudyRole"));
    EXPECT_TRUE(v->isTitleShown());
    EXPECT_EQ(v->getWidget<engine::Picture>("imgViewTitle")->getTexture(), "image/viewTitle/campStudyRole.png");
    camp().dispatchEvent(CampManager::LocalEvent::HIDDEN_TITLE);
    EXPECT_FALSE(v->isTitleShown());
}

// The faction-task tutorial with three steps; its guide id is the provisional one of the
// guide constants until the shipped guide table carries it.
FixtureOptions campTaskGuide() { return oneGuideTable(GuideConst::GuideType::CampTask, 3); }

// Runs the main window with a guide table holding the CampTask tutorial, so the arrow has steps to
// point at.
struct CampTaskArrow : CampMainWindow {
    CampTaskArrow() : CampMainWindow(campTaskGuide()) {}
    GuideManager& guide() { return t.module<GuideManager>(); }
    // Puts the tutorial at a step. It is called before open(), and the guide is chosen before its
    // step, since a step has meaning only within a guide.
    void at(int64_t step) {
        guide().setCurrentGuideTid(GuideConst::GuideType::CampTask);
        guide().setCurrentGuideStepId(step, true);
    }
    // Returns null when no tab has that type, so callers assert on the result before tapping it.
    static std::shared_ptr<engine::Widget> tabOf(const CampMainView& v, int64_t type) {
        for (const auto& b : v.getTabButtons()) {
            if (b->getParamInt("type") == type) {
                return b;
            }
        }
        return nullptr;
    }
};

TEST_F(CampTaskArrow, PointsAtTheActivityTabAtStepOneAndMovesToTwoOnItsTap) {
    // Without the tutorial in the table the arrow checks below would fail for the wrong reason, so
    // this is ruled out first.
    ASSERT_NE(guide().getGuideBaseDicByGuideTid(GuideConst::GuideType::CampTask), nullptr);
    at(GuideConst::GuideStep::One);
    // Opening on the shop tab makes the later tap on the activity tab a real change of tab.
    CampMainView* v = open(Tab::CAMP_SHOP.type);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getShowsGuide());
    EXPECT_NE(t.module<Guide>().getGuideView(), nullptr) << "the arrow is up";
    ASSERT_NE(tabOf(*v, Tab::CAMP_ACTIVITY.type), nullptr);
    t.tap(*tabOf(*v, Tab::CAMP_ACTIVITY.type));
    EXPECT_EQ(guide().getCurrentGuideStepId(), GuideConst::GuideStep::Two);
    EXPECT_FALSE(v->getShowsGuide());
}

TEST_F(CampTaskArrow, NoArrowAwayFromStepOneAndAnotherTabClosesIt) {
    at(GuideConst::GuideStep::Two);
    CampMainView* v = open(Tab::CAMP_SHOP.type);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->getShowsGuide());
    t.ui().close(CampMainView::kModuleName);
    t.advance(1.0);

    // The step is set back while the window is closed, so the next opening decides afresh whether
    // to show the arrow.
    at(GuideConst::GuideStep::One);
    v = open(Tab::CAMP_SHOP.type);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->getShowsGuide());
    ASSERT_NE(tabOf(*v, Tab::CAMP_STUDY.type), nullptr);
    t.tap(*tabOf(*v, Tab::CAMP_STUDY.type));
    t.advance(0.5);
    EXPECT_FALSE(v->getShowsGuide());
    EXPECT_EQ(t.module<Guide>().getGuideView(), nullptr) << "closed by the other tab";
    // Leaving by another tab takes the arrow down but does not count as doing the step, so the
    // tutorial stays at One.
    EXPECT_EQ(guide().getCurrentGuideStepId(), GuideConst::GuideStep::One);
}

TEST_F(CampMainWindow, TheShopTabListsTheFactionShopAndSceneEntryCloses) {
    ShopManager& shop = t.module<ShopManager>();
    // Ids 31 and 12 are given out of numeric order, so the expected list also shows that the tab
    // keeps the shop's own order. Item 99 sits in another shop and must not appear.
    shop.setShopItemList(ShopConst::ShopType::CAMP, {ShopItemVo(31, 0, true), ShopItemVo(12, 1, false)});
    shop.setShopItemList(ShopConst::ShopType::TOWER, {ShopItemVo(99, 0, true)});
    CampMainView* v = open(Tab::CAMP_SHOP.type);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(t.ui().isOpened(CampShopTabView::kModuleName));
    auto* tab = t.ui().getView<CampShopTabView>(CampShopTabView::kModuleName);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getShownGoods(), (std::vector<int64_t>{31, 12}));
    EXPECT_EQ(tab->getWidget<engine::ListView>("lvGoods")->getItems().size(), 2u);
    EXPECT_FALSE(tab->getWidget("labEmpty")->isVisible());
    // Emptying the tower list while the tab is open must leave its two goods alone; emptying the
    // faction's list right after must update it without reopening.
    shop.setShopItemList(ShopConst::ShopType::TOWER, {});
    EXPECT_EQ(tab->getShownGoods().size(), 2u) << "another shop's list changes nothing";
    shop.setShopItemList(ShopConst::ShopType::CAMP, {});
    EXPECT_TRUE(tab->getShownGoods().empty());
    EXPECT_TRUE(tab->getWidget("labEmpty")->isVisible());
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened(CampMainView::kModuleName));
}

} // namespace

namespace {

// Calls the static checks without a window. An empty text and broken UTF-8 share the answer 70118,
// a banned text gives 60157, fewer than 6 characters 70119 and more than 80 characters 70117.
TEST(CampNoticeChecks, RefusalsComeInTheirOrder) {
    using V = CampEditNoticeView;
    // Eighty characters that each take several bytes in UTF-8. A limit counted in bytes would
    // refuse this text, while one counted in characters accepts it and refuses one more.
    const std::string cn80 = [] {
        std::string s;
        for (int i = 0; i < 80; ++i) {
            s += "字";
        }
        return s;
    }();
    struct Case {
        std::string text;
        bool banned;
        std::optional<int64_t> refusal;
    };
    // Both limits are tested on each side: 5 and 6, 80 and 81. The broken text is written as two
    // literals because d, e and f are hex digits and would otherwise be read as part of the \xfe
    // escape.
    const std::vector<Case> cases{
        {"", false, 70118},
        {"abcde", true, 60157}, // banned before length
        {"abcde", false, 70119},
        {"abcdef", false, std::nullopt},
        {std::string(80, 'a'), false, std::nullopt},
        {std::string(81, 'a'), false, 70117},
        {cn80, false, std::nullopt},
        {cn80 + "字", false, 70117},
        {"abc\xff\xfe"
         "def",
         false, 70118}, // not UTF-8: never sent
    };
    for (const Case& c : cases) {
        EXPECT_EQ(V::refusal(c.text, c.banned), c.refusal) << c.text;
    }
    EXPECT_EQ(V::charCount(cn80), 80u);
    // A byte that is not valid UTF-8 counts as one character, so a and b and the stray byte make
    // 3.
    EXPECT_EQ(V::charCount("ab\xff"), 3u);
}

TEST_F(CampMainWindow, TheNoticeEditorCountsWhatIsLeftAndSendsAValidNotice) {
    BusRecorder bus{t.bus(), Event::CAMP_REQ_EDIT_NOTICE};
    // Opened directly by name, which passes over the permission question that the bus event would
    // send to the server.
    auto* v = dynamic_cast<CampEditNoticeView*>(t.ui().open(CampEditNoticeView::kModuleName));
    ASSERT_NE(v, nullptr);
    auto box = v->getWidget<engine::EditBox>("eb_notice");
    EXPECT_EQ(box->getText(), "公告");
    // 79 characters are set and the last one is typed through the input calls, so the counter is
    // seen to follow typing: 80 - 80 leaves 0, shown in the warning colour.
    box->setText(std::string(79, 'a'));
    box->beginInput();
    box->insertText("a");
    EXPECT_EQ(v->getWidget<engine::RichLabel>("labLastCount")->getText(),
              LanguageUtil::getLanguage(40041, HtmlUtil::color("0", "#ff5f5f")));
    box->endInput();
    t.tap(*v->getWidget("btn_sure"));
    t.advance(0.5);
    // 80 characters is the longest text accepted, so it is sent unshortened, and the editor closes
    // after sending.
    ASSERT_EQ(bus.lines.size(), 1u);
    EXPECT_EQ(bus.lines[0], "CAMP_REQ_EDIT_NOTICE \"" + std::string(80, 'a') + "\"");
    EXPECT_FALSE(t.ui().isOpened(CampEditNoticeView::kModuleName));
}

} // namespace
