/*
 * Checks the expanded menu at the top right: which entries its two grids list, its feature buttons
 * and badges, its scroll arrow, and the guide steps that run through it. The base fixture enters a
 * scene in its constructor, so a test only unlocks functions, opens the menu and inspects it. The
 * menu and the collapsed strip exclude each other: opening one closes the other, and the close
 * button reverses that. Derived fixtures supply their own guide or menu tables, which must be
 * passed in before the client starts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "core/global/Audio.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "game/bag/model/BagManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/common/model/MainUIManager.h"
#include "game/mainui/view/sub/MainRightTopView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/task/model/TaskManager.h"
#include "support/BusRecorder.h"
#include "game/friend/model/FriendManager.h"
#include "game/mail/model/MailManager.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "support/client/ClientFixture.h"

namespace {

namespace F = ModuleOpenConst::FunctionId;
namespace G = GuideConst::GuideType;

// A guide row: the function it leads to, its task and its number of steps.
struct MenuGuideRow {
    int64_t guide;
    int64_t module;
    // Written into the row's id column. The Colosseum guide uses it to name the task that has to
    // exist before the menu takes the guide up.
    int64_t task = 0;
    // Four steps are just enough for the shop guide, which jumps from step 2 to step 4.
    int steps = 4;
};

// Writes the guide table, with F::Menu as the module of each guide's first step and 0 for the
// rest. When asked, it also supplies a menu table of two rows, the second being the sound switch
// with icon 97.
FixtureOptions menuRes(const std::vector<MenuGuideRow>& rows, bool soundRow = false) {
    std::string table = "return {\n";
    for (const MenuGuideRow& r : rows) {
        std::string steps;
        for (int i = 0; i < r.steps; ++i) {
            steps += "{ taskword = 0, open_module = " + std::to_string(i == 0 ? F::Menu : 0) + ", item_id = {} }, ";
        }
        table += "[" + std::to_string(r.guide) + "] = { id = " + std::to_string(r.task) +
                 ", open_mode = 1, task_state = 2, is_restart = 1, module_id = " + std::to_string(r.module) +
                 ", next_guide = 0, relevance = 0, open_trigger = 0, is_endguide = 0, auto_openMenu = 0, "
                 "guide_step = { " +
                 steps + "} },\n";
    }
    FixtureOptions options;
    options.files.emplace_back("config/guide.tbl", table + "}");
    if (soundRow) {
        options.files.emplace_back("config/mainmenu_cfg.tbl", R"(return {
    [1] = { title = "角色", type = 1, pos = 1, function_id = 2010, icon = 2010 },
    [2] = { title = "声音", type = 1, pos = 2, function_id = 5, icon = 97 },
})");
    }
    return options;
}

struct MenuEars : Lifetime {
    int shops = 0;
    // Counts requests to close the guide arrow, so that a test can show that a tap did not send
    // one.
    int closes = 0;
    void onShop(const std::optional<TabRequest>&) { ++shops; }
    void onClose(const std::optional<bool>&) { ++closes; }
};

bool mainRightTopViewTestBadged(const engine::Widget& w) { return w.seekByName(ThingTipIcon::kAreaName) != nullptr; }
// An empty result means no label or a hidden one, which is also what a plain badge without words
// gives.
std::string mainRightTopViewTestBadgeText(const engine::Widget& w) {
    auto label = w.seek<engine::Label>(ThingTipIcon::kLabelName);
    return label && label->isVisible() ? label->getText() : "";
}

struct MenuTest : ::testing::Test {
    // The listeners are added before the scene is entered. By the time a test body runs, the scene
    // entry is complete and the collapsed strip is open.
    explicit MenuTest(FixtureOptions options = {}) : t(std::move(options), Start::NoWindows) {
        t.advance(1.0);
        t.bus().addEventListener<&MenuEars::onShop>(Event::OPEN_SHOP_VIEW, &ears);
        t.bus().addEventListener<&MenuEars::onClose>(Event::CLOSE_GUIDE_VIEW, &ears);
        SceneBaseVo scene;
        scene.tid = 1001;
        scene.type = SceneConst::SceneType::Normal;
        t.module<SceneManager>().setCurSceneBaseVo(scene);
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    void unlock(std::initializer_list<int64_t> fs) {
        for (int64_t f : fs) {
            t.module<ModuleOpenManager>().setModuleOpen(f, true);
        }
    }
    // Gives a function its sort place and its entrance. An entrance of 0 stands for none.
    void record(int64_t f, int64_t areaSort, int64_t entrance = 0) {
        ModuleOpenVo::Fields fields;
        fields.tid = f;
        ModuleOpenVo::HudFields hud;
        hud.areaSort = areaSort;
        hud.entrance = entrance;
        t.module<ModuleOpenManager>().setModuleOpenCfg(ModuleOpenVo(fields, hud));
    }
    // Lets 0.15 seconds pass before returning, so the tests look at a menu that has already been
    // updated. Returns null if the menu is not open.
    MainRightTopView* open() {
        t.ui().open("MainRightTopView", t.module<MainUIController>().getView());
        t.advance(0.15);
        return menu();
    }
    MainRightTopView* menu() { return dynamic_cast<MainRightTopView*>(t.ui().getOpenedUI("MainRightTopView")); }
    engine::Widget::Ptr w(const char* name) { return menu()->getWidget(name); }
    // Lists the function ids in the order of the menu's own item list, so comparing the result
    // checks both the selection and the order.
    std::vector<int64_t> entries() {
        std::vector<int64_t> out;
        for (const auto& e : menu()->getMenuItemList()) {
            out.push_back(e->getParamInt("functionId"));
        }
        return out;
    }
    // Null means that the menu has no entry for the function, as for a row that is still locked.
    engine::Widget::Ptr entry(int64_t f) {
        for (const auto& e : menu()->getMenuItemList()) {
            if (e->getParamInt("functionId") == f) {
                return e;
            }
        }
        return nullptr;
    }
    void guide(int64_t id, int64_t step) {
        auto& g = t.module<GuideManager>();
        g.setCurrentGuideTid(id);
        g.setCurrentGuideStepId(step, true);
    }
    int64_t step() { return t.module<GuideManager>().getCurrentGuideStepId(); }
    engine::Widget* pointed() {
        // The arrow view may be missing, hidden or without a box; each of these counts as pointing
        // at nothing.
        GuideView* arrow = t.module<Guide>().getGuideView();
        return arrow && arrow->isShow() && arrow->getArrowBox() ? arrow->getArrowBox()->getParent() : nullptr;
    }

    ClientFixture t;
    MenuEars ears;
};

TEST_F(MenuTest, UnlockedRowsFillTheGridsInTheirOrderAndTheSeparatorFollowsTheBottomList) {
    unlock({2010, 2020, 2040, 2030, 2051});
    open();
    EXPECT_EQ(entries(), (std::vector<int64_t>{2010, 2020, 2040, 2030, 2051}));
    // Five entries take two rows, and with nothing in the bottom grid the separator stays hidden.
    EXPECT_EQ(menu()->getWidget<engine::GridView>("gvList")->getRowCount(), 2u);
    EXPECT_FALSE(w("imgLine2")->isVisible());
    t.ui().close("MainRightTopView");
    // One bottom row, and the rows of pos 11 before pos 12 whatever their table rows.
    unlock({2130, 6000, 2210});
    open();
    EXPECT_EQ(entries(), (std::vector<int64_t>{2010, 2020, 2040, 2030, 2051, 2210, 6000, 2130}));
    EXPECT_EQ(menu()->getWidget<engine::GridView>("gvBottomList")->getRowCount(), 1u);
    EXPECT_TRUE(w("imgLine2")->isVisible());
    EXPECT_FALSE(entry(2020)->seekByName("imgLock")->isVisible());
}

TEST_F(MenuTest, TheButtonsOfItsMapAreInTheLayoutAndShowOnlyUnlocked) {
    open();
    for (const auto& [f, name] : ModuleOpenConst::MainRightTopViewOpen) {
        auto button = menu()->getUI()->seekByName(name);
        ASSERT_NE(button, nullptr) << name;
        // Nothing is unlocked yet, so each button of the map has to be present but hidden.
        EXPECT_FALSE(button->isVisible()) << name;
    }
    // The menu stays open here: an unlock has to update the buttons at once, without a reopening.
    unlock({F::Bag});
    EXPECT_TRUE(w("btnBag")->isVisible());
    EXPECT_FALSE(w("btnDaily")->isVisible());
}

TEST_F(MenuTest, TheMenuHidesTheRightGroupWhileOpenAndCollapsingBringsItBack) {
    // The strip has to be open beforehand, or its absence after opening the menu would prove
    // nothing.
    ASSERT_TRUE(t.ui().isOpened("MainRightTopMenuView"));
    open();
    EXPECT_FALSE(t.ui().isOpened("MainRightTopMenuView"));
    EXPECT_FALSE(t.ui().isOpened("RadarView"));
    EXPECT_FALSE(w("btnDetail")->isVisible());
    EXPECT_TRUE(w("btnClose")->isVisible());
    t.tap(*w("btnClose"));
    t.advance(0.15);
    EXPECT_FALSE(t.ui().isOpened("MainRightTopView"));
    EXPECT_TRUE(t.ui().isOpened("MainRightTopMenuView"));
    EXPECT_TRUE(t.ui().isOpened("RadarView"));
}

TEST(MenuLayoutTest, ThePanelGrowsByTheRowsOfEachGrid) {
    // Five top entries make two rows of 100, and the top area adds 8 to reach 208. One bottom row
    // of 80 plus 2 gives 82. The line sits at the end of the top area, the bottom grid 33 further
    // on, and another 58 completes the content height of 348. With no entries only the fixed parts
    // remain: 8, 2 and 58, or 68.
    const auto l = MainRightTopView::panelLayout(100, 80, 5, 1);
    EXPECT_DOUBLE_EQ(l.topGridHeight, 204);
    EXPECT_DOUBLE_EQ(l.topAreaHeight, 208);
    EXPECT_DOUBLE_EQ(l.bottomHeight, 82);
    EXPECT_DOUBLE_EQ(l.lineY, 208);
    EXPECT_DOUBLE_EQ(l.bottomY, 241);
    EXPECT_DOUBLE_EQ(l.contentHeight, 208 + 82 + 58);
    EXPECT_DOUBLE_EQ(MainRightTopView::panelLayout(100, 80, 0, 0).contentHeight, 8 + 2 + 58);
}

TEST_F(MenuTest, TallContentShowsTheArrowWhichFlipsNearTheEnd) {
    unlock({2010, 2020});
    open();
    EXPECT_FALSE(w("imgArrow")->isVisible());
    // The arrow's movement runs even while the arrow is hidden, because the content is still short
    // enough to fit.
    EXPECT_TRUE(menu()->isArrowBobbing());
    t.ui().close("MainRightTopView");
    // Thirteen more entries join the first two, which makes the content taller than the scroll
    // area.
    unlock({2040, 2030, 2051, 2052, 2080, 2070, 2090, 2110, 2210, 6000, 6101, 2130, 2140});
    open();
    ASSERT_TRUE(w("imgArrow")->isVisible());
    auto sv = menu()->getWidget<engine::ScrollView>("sv");
    sv->jumpToPercentVertical(84);
    EXPECT_DOUBLE_EQ(w("imgArrow")->getScale().y, 1);
    // The flip happens at 85 percent inclusive: 84 still shows the arrow upright, 85 mirrors it
    // with a y scale of -1.
    sv->jumpToPercentVertical(85);
    EXPECT_DOUBLE_EQ(w("imgArrow")->getScale().y, -1);
    // Held in a variable because the menu cannot be asked for its widgets once closed. The
    // movement has to stop on close and must not go on running on the widget.
    auto arrow = w("imgArrow");
    t.ui().close("MainRightTopView");
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 0u);
}

TEST_F(MenuTest, ShownFeatureButtonsCloseUpInTheSlots) {
    record(F::Menu, 31);
    int sort = 32;
    // The sort places follow the list: Bag 32, Daily 33, Boss 34, Forces 35 and Auction 36.
    for (int64_t f : {F::Bag, F::Daily, F::Boss, F::Forces, F::Auction}) {
        record(f, sort++);
    }
    unlock({F::Bag, F::Daily, F::Boss, F::Forces, F::Auction});
    auto& hud = t.module<MainUIManager>();
    for (int64_t f : {F::Menu, F::Bag, F::Boss, F::Auction}) {
        hud.setMainIconShowState(f, true);
    }
    // Daily and Forces are unlocked but not shown. The other three keep their order and move
    // together without gaps, 70 apart at 1120, 1050 and 980.
    hud.setMainIconShowState(F::Daily, false);
    hud.setMainIconShowState(F::Forces, false);
    open();
    // The layout's places of the slots: those of the auction, faction and boss buttons.
    EXPECT_EQ(w("btnBag")->getPosition(), (engine::Vector2{1120, 10}));
    EXPECT_EQ(w("btnBoss")->getPosition(), (engine::Vector2{1050, 10}));
    EXPECT_EQ(w("btnAuction")->getPosition(), (engine::Vector2{980, 10}));
}

TEST_F(MenuTest, AFullBagShowsItsTextOnTheBagButton) {
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 0, {});
    // Set before the menu exists, so opening has to read the stored state; the change further down
    // reaches the menu while it is open.
    t.module<MainMenuManager>().setMainMenuRedPointState(F::Bag, true);
    unlock({F::Bag});
    open();
    EXPECT_TRUE(mainRightTopViewTestBadged(*w("btnBag")));
    EXPECT_EQ(mainRightTopViewTestBadgeText(*w("btnBag")), LanguageUtil::getLanguage(50017));
    t.module<MainMenuManager>().setMainMenuRedPointState(F::Bag, false);
    EXPECT_FALSE(mainRightTopViewTestBadged(*w("btnBag")));
}

// The friend button's badge: a waiting request, unread mail or untaken attachments, each alone.
TEST_F(MenuTest, TheFriendButtonIsRedForARequestOrMailEachAlone) {
    open();
    auto& mail = t.module<MailManager>();
    auto& friends = t.module<FriendManager>();
    struct Case {
        const char* what;
        bool request;
        int64_t unread;
        int64_t unreceived;
        bool red;
    };
    // The rows without a source put the badge out before the next case, so each single source has
    // to light it again by itself.
    const Case cases[] = {
        {"nothing", false, 0, 0, false},     {"a request", true, 0, 0, true},
        {"request gone", false, 0, 0, false}, {"unread mail", false, 2, 0, true},
        {"attachments", false, 0, 1, true},  {"mail both", false, 1, 1, true},
        {"all read", false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<PlayerLivethingVo>> applies;
        if (c.request) {
            // An empty player record is enough, since the badge depends on the list having an
            // entry and not on its contents.
            applies.push_back(std::make_shared<PlayerLivethingVo>());
        }
        // Set in each case, also with an empty list, because that is how the request of the
        // previous case is withdrawn.
        friends.setApplyList(applies);
        mail.setUnReadNum(c.unread);
        mail.setUnReceiveNum(c.unreceived);
        EXPECT_EQ(mainRightTopViewTestBadged(*w("btnFriend")), c.red);
    }
}

// The many unlocked entries make the menu tall enough to scroll, which the tests on hiding the
// arrow rely on. The records give 2020 and 2140 themselves as entrances, so the guides can find
// those entries.
struct MenuGuideTest : MenuTest {
    MenuGuideTest() : MenuTest(menuRes({{G::LearnSkill, 2020}, {G::ShopBuySkill, 0}, {G::Colosseum, 2140, 700100}})) {
        record(2020, 0, 2020);
        record(2140, 0, 2140);
        unlock({2010, 2020, 2040, 2030, 2051, 2052, 2080, 2070, 2090, 2110, 2210, 6000, 6101, 2140, F::Shop});
    }
};

TEST_F(MenuGuideTest, TheCloseButtonCollapsesWithoutAdvancingAndOthersAdvanceTheStep) {
    guide(G::LearnSkill, 2);
    open();
    ASSERT_TRUE(menu()->getGuideFirst());
    EXPECT_EQ(pointed(), entry(2020).get());
    t.tap(*w("btnClose"));
    t.advance(0.15);
    EXPECT_FALSE(t.ui().isOpened("MainRightTopView"));
    // Closing takes the arrow away but leaves the guide at step 2, so the next opening can point
    // at the same entry again.
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(pointed(), nullptr);

    open();
    ASSERT_TRUE(menu()->getGuideFirst());
    // btnRank is not what the guide points at, and still the tap moves the guide to step 3, since
    // only the close button is exempt.
    t.tap(*w("btnRank"));
    t.advance(0.15);
    EXPECT_FALSE(t.ui().isOpened("MainRightTopView"));
    EXPECT_EQ(step(), 3);
}

TEST_F(MenuGuideTest, TheShopAtAShopGuidesSecondStepGoesToStepFourAndKeepsTheArrow) {
    guide(G::ShopBuySkill, 2);
    open();
    ASSERT_EQ(pointed(), w("imgShopItem").get());
    // Reset just before the tap, so that requests made while the menu was opening are not counted.
    ears.closes = 0;
    t.tap(*w("imgShopItem"));
    t.advance(0.15);
    // Step 3 is passed over, and no request to close the arrow is sent while the shop opens.
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(ears.closes, 0);
    EXPECT_EQ(ears.shops, 1);
}

TEST_F(MenuGuideTest, TheShopWithoutAGuideOnlyOpensTheShop) {
    open();
    t.tap(*w("imgShopItem"));
    t.advance(0.15);
    EXPECT_EQ(ears.shops, 1);
    // Without a current guide the tap must not start one; the id has to stay 0.
    EXPECT_EQ(t.module<GuideManager>().getCurrentGuideTid(), 0);
    EXPECT_FALSE(t.ui().isOpened("MainRightTopView"));
}

TEST_F(MenuGuideTest, APointedEntryScrolledUnderTheLowerBarWithdrawsTheArrowUntilItIsBack) {
    guide(G::LearnSkill, 2);
    open();
    ASSERT_EQ(pointed(), entry(2020).get());
    auto sv = menu()->getWidget<engine::ScrollView>("sv");
    // Scrolled up out of sight above the fixed buttons, then back.
    sv->jumpToBottom();
    // Scrolling only withdraws the arrow. The guide stays current, so scrolling back restores the
    // arrow on the same entry without a new start event.
    EXPECT_TRUE(menu()->getHideGuide());
    EXPECT_EQ(pointed(), nullptr);
    sv->jumpToTop();
    EXPECT_FALSE(menu()->getHideGuide());
    EXPECT_EQ(pointed(), entry(2020).get());
}

TEST_F(MenuGuideTest, TheColosseumIsAdoptedWithTheFingerAndItsTapMovesToStepTwo) {
    // No guide is set here. The existing task 700100 is enough for the menu to take up the
    // matching guide at step 1 when it opens.
    t.module<TaskManager>().setTask(TaskVo(700100));
    open();
    EXPECT_EQ(t.module<GuideManager>().getCurrentGuideTid(), G::Colosseum);
    EXPECT_EQ(step(), 1);
    EXPECT_TRUE(menu()->hasFingerEffect());
    EXPECT_TRUE(menu()->getGuideFirst());
    // The bottom grid's entry comes into sight above the lower bar.
    menu()->getWidget<engine::ScrollView>("sv")->jumpToBottom();
    EXPECT_FALSE(menu()->getHideGuide());
    t.tap(*entry(2140));
    EXPECT_EQ(step(), 2);
    t.advance(0.15);
    EXPECT_FALSE(t.ui().isOpened("MainRightTopView"));
}

struct MenuSoundTest : MenuTest {
    // The two ids are the rows of the short menu table. Unlocking happens in the body because the
    // client has to exist first.
    MenuSoundTest() : MenuTest(menuRes({}, true)) { unlock({2010, F::Voice}); }
};

TEST_F(MenuSoundTest, TheSoundSwitchTogglesAllSoundAndItsPicture) {
    Audio& audio = t.game().audio();
    ASSERT_TRUE(audio.getIsOpenAll());
    open();
    auto sound = entry(F::Voice);
    ASSERT_NE(sound, nullptr);
    auto icon = sound->seek<engine::Picture>("imgIcon");
    // With sound on, the picture has no _1 suffix. Switching off changes it to the 97_1 picture,
    // where 97 is the icon number from the table row.
    EXPECT_EQ(icon->getTexture().find("_1"), std::string::npos);
    EXPECT_FALSE(sound->seekByName("imgLock")->isVisible());
    t.tap(*sound);
    EXPECT_FALSE(audio.getIsOpenAll());
    EXPECT_NE(icon->getTexture().find("97_1"), std::string::npos);
    t.advance(0.15);
    EXPECT_FALSE(t.ui().isOpened("MainRightTopView"));
    open();
    // The entry is fetched again after the reopening. The second tap switches all sound back on,
    // so the switch works in both directions.
    t.tap(*entry(F::Voice));
    EXPECT_TRUE(audio.getIsOpenAll());
}

} // namespace
