/*
 * Opens the treasure page, the trace panel and the result window on the test fixture, works them
 * with taps, server replies and clock steps, and compares what they draw with the packets, tips
 * and toasts that follow. The manager holds the shared state, such as selection, counters and
 * trace; the views read it on opening and redraw when it reports a change. Layout and scroll rules
 * are checked separately as static functions, without a fixture. Tests of the stage's stands reach
 * the page through the boss hub, because the stage lives in the hub's model area.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss/BossSceneThings.h"
#include "core/global/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/view/BossView.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "engine/ui/View3D.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/SceneManager.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "game/common/ThingTipIconKit.h"
#include "game/singleBoss/view/TreasureBossResultView.h"
#include "game/singleBoss/view/TreasureBossTraceView.h"
#include "game/singleBoss/view/TreasureBossView.h"
#include "game/singleBoss/view/View3DTreasureBossModelComponent.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "support/CaptureSink.h"
#include "treasure_boss/TreasureDesk.h"

namespace {

using namespace treasuretest;
using E = TreasureBossManager::LocalEvent;

template <class W>
std::shared_ptr<W> in(const std::shared_ptr<engine::Widget>& root, const char* name) {
    // The search covers just the tree under root, so passing one half of the page keeps the lookup
    // inside that half.
    return root->seek<W>(name);
}

struct TreasurePage : TreasureDesk {
    // On level 50 (bosses 11 and 12) unless told otherwise.
    TreasureBossView& open(std::optional<int> select = 1) {
        // The selection is stored before opening because the page takes it over when it opens.
        // Passing nullopt leaves the choice to the manager's default.
        if (select) {
            treasure().setSelectIndex(*select);
        }
        auto* view = dynamic_cast<TreasureBossView*>(t.ui().open("TreasureBossView"));
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a reference.
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The log keeps growing through a test, so callers note its size before a tap and look at what
    // was added after it.
    const std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
};

// --- the page ---

TEST(TreasurePageRules, TheListScrollsOnlyToBringTheItemIntoView) {
    struct Row {
        double top, height, offset;
        std::optional<double> to;
    };
    // The view is 552 high and an empty result means no scrolling. An item whose top is at or
    // above the offset goes to top minus half its height: 184 - 46 = 138. One whose bottom passes
    // the lower edge goes to bottom plus half its height minus 552: 644 + 46 - 552 = 138. The
    // upper edge is inclusive, the lower is not, and the rule does not clamp, hence -46.
    const std::vector<Row> rows{
        {0, 92, 0, -46},      // at the top edge: up by half an item
        {92, 92, 0, {}},      // inside the view
        {460, 92, 0, {}},     // bottom exactly at 552
        {552, 92, 0, 138},    // below the view: its bottom in view plus half an item
        {552, 92, 200, {}},   // already scrolled past it
        {184, 92, 184, 138},  // its top at the offset
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.top) + "/" + std::to_string(r.offset));
        EXPECT_EQ(TreasureBossView::scrollTarget(r.top, r.height, r.offset), r.to);
    }
}

TEST(TreasurePageRules, TheTenCallCountFollowsTheItemsHeld) {
    // From 2 to 9 items the count equals the items held, and it is capped at 10. With 0 or 1 item
    // it reads the full 10, so a tap then leads to the missing-items tip instead of a call.
    const std::vector<std::pair<int64_t, int>> rows{{0, 10}, {1, 10}, {2, 2}, {5, 5}, {9, 9}, {10, 10}, {12, 10}};
    for (const auto& [n, t] : rows) {
        EXPECT_EQ(TreasureBossView::tenCallCount(n), t) << n;
    }
}

TEST_F(TreasurePage, ARebirthLevelBeyondTheNumeralsReadsInDigits) {
    const std::string word = LanguageUtil::getLanguage(60010);
    // 3 has a Chinese numeral and 25 does not, so the second falls back to digits. The word comes
    // from the language table, which keeps the check independent of its wording.
    EXPECT_EQ(TreasureBossView::levelText(3), "三 " + word);
    EXPECT_EQ(TreasureBossView::levelText(25), "25 " + word);
}

TEST_F(TreasurePage, OpeningTurnsTheMenuPointOffAndSelectsTheDefault) {
    give(250101, 1);
    // The held item must have lit the point beforehand; otherwise finding it off after opening
    // would prove nothing.
    ASSERT_TRUE(t.module<MainMenuManager>().getMainMenuRedPointState(ModuleOpenConst::FunctionId::TreasureBoss));
    TreasureBossView& page = open(std::nullopt);
    EXPECT_FALSE(t.module<MainMenuManager>().getMainMenuRedPointState(ModuleOpenConst::FunctionId::TreasureBoss));
    EXPECT_EQ(page.getSelectIndex(), 1) << "the callable level";
    // The page writes the default it chose back to the manager, so both agree on the selection.
    EXPECT_EQ(treasure().getSelectIndex(), std::optional<int>(1));
    ASSERT_EQ(page.getLevelItems().size(), 3u);
    EXPECT_TRUE(page.getLevelItems()[2]->seekByName("lockArea")->isVisible()) << "rebirth 2 is locked at 1";
    EXPECT_FALSE(page.getLevelItems()[1]->seekByName("lockArea")->isVisible());
    ASSERT_NE(page.getLeftData(), nullptr);
    EXPECT_EQ(page.getLeftData()->getBossTid(), 11);
    EXPECT_EQ(page.getRightData()->getBossTid(), 12);
}

TEST_F(TreasurePage, TheTenCallButtonReadsAndCallsWhatTheBagAllows) {
    struct Row {
        int64_t held;
        int64_t reads;
        bool calls;
    };
    TreasureBossView& page = open();
    int64_t inBag = 0;
    for (const Row& r : {Row{0, 10, false}, Row{1, 10, false}, Row{5, 5, true}, Row{12, 10, true}}) {
        SCOPED_TRACE(r.held);
        // give adds to the bag, so the difference to the previous row is passed: 0, 1, 4 and 7
        // bring the bag to 0, 1, 5 and 12. Calls sent in between take nothing out, since no server
        // answers them.
        give(250101, r.held - inBag);
        inBag = r.held;
        // The event makes the page redraw its halves, so the button's count is read after the bag
        // change has reached it.
        treasure().dispatchEvent(E::PanenInfoUpdate);
        auto ten = in<engine::Button>(page.getHalf(true), "btnTenCall");
        EXPECT_EQ(ten->getParamInt("count"), r.reads);
        // Closes the tip a previous row may have left, so that the tap starts with none showing.
        TipsHelper::hideTips(TipsConst::TipsType::NormalProps);
        const size_t tipsBefore = tips().size();
        const size_t sentBefore = wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_ENTER_REQUEST>();
        t.tap(*ten);
        const auto sent = wire->sentOf<P::CS_DUP_TREASURE_HUNTING_GROUND_ENTER_REQUEST>();
        if (r.calls) {
            ASSERT_EQ(sent.size(), sentBefore + 1);
            EXPECT_EQ(sent.back().bosstid(), 11);
            EXPECT_EQ(sent.back().times(), r.reads);
        } else {
            EXPECT_EQ(sent.size(), sentBefore);
            ASSERT_GT(tips().size(), tipsBefore);
            // The first entry added by the tap is the one checked, and a tap may log more than
            // one. get_if gives null if the entry holds another kind of tip.
            const auto* tip = std::get_if<TipsConst::NormalPropsData>(&tips()[tipsBefore].data);
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->tid, 250101);
            // The tip asks for the full ten even when one item is held, matching what the button
            // reads.
            EXPECT_EQ(tip->needNum, 10);
        }
    }
}

TEST_F(TreasurePage, TheCallRedPointsNeedTheRoleLevelToo) {
    give(250111, 10);
    // Rebirth 1 opens level 70 for selection, while role level 60 is below it. The two conditions
    // are separate: rebirth decides the lock, and the badge wants the role level as well.
    t.module<RoleManager>().getRoleBaseVo().setLevel(60);
    TreasureBossView& page = open();
    t.tap(*page.getLevelItems()[1]);
    ASSERT_EQ(page.getSelectIndex(), 2);
    auto call = in<engine::Button>(page.getHalf(true), "btnCall");
    EXPECT_EQ(t.module<ThingTipIconKit>().badgeOf(call), nullptr) << "level 70 is above the role's 60";
    // The call itself tests only rebirth and items.
    t.tap(*call);
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_ENTER_REQUEST>(), 1u);
    t.module<RoleManager>().getRoleBaseVo().setLevel(70);
    // Asks the page to redraw its badges for the new role level. Ten items are in the bag, so both
    // the single and the ten-call button get one.
    treasure().dispatchEvent(E::PanenInfoUpdate);
    EXPECT_NE(t.module<ThingTipIconKit>().badgeOf(call), nullptr);
    EXPECT_NE(t.module<ThingTipIconKit>().badgeOf(in<engine::Widget>(page.getHalf(true), "btnTenCall")), nullptr);
}

TEST_F(TreasurePage, TheGiftBoxClaimsFromTenAndShowsItsTipBelow) {
    struct Row {
        int64_t count;
        bool claims;
        double bar;
    };
    TreasureBossView& page = open();
    // Row 11 shows the cap: the bar stays at 10 while the gift remains claimable.
    for (const Row& r : {Row{9, false, 9}, Row{10, true, 10}, Row{11, true, 10}}) {
        SCOPED_TRACE(r.count);
        // The server's reply alone brings the new count to the box, the bar and the shaker.
        counters({{11, r.count}});
        auto box = in<engine::Widget>(page.getHalf(true), "imgBox");
        EXPECT_EQ(in<engine::ProgressBar>(page.getHalf(true), "pbBar")->getValue(), r.bar);
        ASSERT_NE(page.getShaker(true), nullptr);
        EXPECT_EQ(page.getShaker(true)->isShaking(), r.claims);
        const size_t tipsBefore = tips().size();
        const size_t before = wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_GET_GIFT>();
        t.tap(*box);
        EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_GET_GIFT>(), before + (r.claims ? 1 : 0));
        // The same tap either claims or opens the tip. Exactly one of the two counts grows in each
        // row.
        EXPECT_EQ(tips().size(), tipsBefore + (r.claims ? 0 : 1));
    }
}

// At every opening: the second reuses the cached page and its level items.
TEST_F(TreasurePage, TappingTheSelectedLevelOnlyPlaysTheSound) {
    TreasureBossView* first = nullptr;
    // The second round guards against handlers being added again to the reused items: a doubled
    // handler would play two sounds or raise two toasts, and the exact counts would fail.
    for (int opening : {1, 2}) {
        SCOPED_TRACE(opening);
        TreasureBossView& page = open();
        if (opening == 1) {
            first = &page;
        } else {
            ASSERT_EQ(&page, first) << "the cached instance";
        }
        const int selected = page.getSelectIndex();
        const size_t sounds = t.soundsPlayed().size();
        // Selection counts from 1 and the item list from 0, hence the minus one.
        t.tap(*page.getLevelItems()[size_t(selected - 1)]);
        ASSERT_EQ(t.soundsPlayed().size(), sounds + 1);
        EXPECT_NE(t.soundsPlayed().back().find("ui_xuanzhong"), std::string::npos);
        EXPECT_EQ(page.getSelectIndex(), selected);
        // A locked level toasts and stays unselected.
        const size_t toasts = t.toasts().size();
        t.tap(*page.getLevelItems()[2]);
        EXPECT_EQ(page.getSelectIndex(), selected);
        ASSERT_EQ(t.toasts().size(), toasts + 1);
        EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(25013, 2));
        t.ui().close("TreasureBossView");
        // Gives the closing time to finish before the next round opens the page again.
        t.advance(1.0);
    }
}

TEST_F(TreasurePage, ALevelWithoutItsTwoBossesShowsWhatItHas) {
    struct Row {
        const char* table;
        bool normalShown, advanceShown;
        int64_t left, right;
    };
    // A missing boss is written as 0. A lone boss 7 belongs in the right half with the left one
    // hidden, whereas in the twin table the same boss stands left, so a half cannot be taken from
    // the position in the level's list alone.
    const std::vector<Row> rows{
        {"test_one_piece_empty", false, false, 0, 0},
        {"test_one_piece_one", false, true, 0, 7},
        {"test_one_piece_twin", true, true, 7, 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.table);
        treasure().parseConfig(ConfigManager::getConfig(r.table));
        TreasureBossView& view = open();
        EXPECT_EQ(view.getHalf(true)->isVisible(), r.normalShown);
        EXPECT_EQ(view.getHalf(false)->isVisible(), r.advanceShown);
        EXPECT_EQ(view.getLeftData() ? view.getLeftData()->getBossTid() : 0, r.left);
        EXPECT_EQ(view.getRightData() ? view.getRightData()->getBossTid() : 0, r.right);
        // The page reads its levels once: the next table needs a new page.
        view.destroy();
        t.advance(0.1);
    }
}

// The page in its hub with boss 11's monster on stand 1 and none on stand 2; a tap where the
// stage draws a stand's body, a little above its foot, goes through the hub's model area into
// the stage's scene.
struct TreasureStands : TreasurePage {
    // The three pointers are borrowed from the UI, which owns the views. They are filled by SetUp
    // and valid while the hub stays open.
    BossView* hub = nullptr;
    TreasureBossView* page = nullptr;
    View3DTreasureBossModelComponent* stage = nullptr;

    // The order matters: the monster record, the hub's unlock and the selection have to be in
    // place before the open request, because the stage fills its stands while the page opens. A
    // failed ASSERT here makes gtest skip the test body, so tests can use the pointers without
    // checking them.
    void SetUp() override {
        TreasurePage::SetUp();
        MonsterBaseVo m;
        m.tid = 11;
        m.modelId = 1901;
        t.module<SceneManager>().addMonsterBaseData(m);
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Boss, true);
        treasure().setSelectIndex(1);
        t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneConst::SceneType::TreasureBoss, DynValue{});
        t.advance(0.1);
        hub = t.ui().getView<BossView>(BossView::kModuleName);
        ASSERT_NE(hub, nullptr);
        page = dynamic_cast<TreasureBossView*>(hub->getNowTabShowView());
        ASSERT_NE(page, nullptr);
        stage = page->getStage();
        ASSERT_NE(stage, nullptr);
        ASSERT_TRUE(stage->isActived());
    }
    // Where the stage draws a stand's body, 40 above the stand's foot.
    engine::Vector2 bodyOf(int pos) {
        engine::Node::Ptr stand = stage->getScene()->findNode("bossnode_" + std::to_string(pos));
        EXPECT_NE(stand, nullptr);
        return stage->getView3D()->projectToRect(stand->localToWorld({0, 40, 0}), nullptr).value();
    }
    void tapStand(int pos) {
        const engine::Vector2 at = bodyOf(pos);
        // A tap by coordinates goes to the topmost widget there. Checking first that this is the
        // model area makes a covering widget show up by its path, not as a tap that seems to do
        // nothing.
        const engine::Widget* top = t.uiSystem().topWidgetAt(at);
        EXPECT_EQ(top, hub->getModelArea().get()) << "stand " << pos << " lies under "
                                                  << (top ? ClientFixture::widgetPath(*top) : "nothing");
        t.tap(at.x, at.y);
    }
};

TEST_F(TreasureStands, ATapOnTheMonsterPlaysItsShowOnceAndAnEmptyStandIgnoresIt) {
    ASSERT_NE(stage->getMonster(1), nullptr);
    ASSERT_EQ(stage->getMonster(2), nullptr) << "12 has no monster record";
    ASSERT_TRUE(stage->getModel(1).getAvatar()->getNode()->isInScene()) << "the monster stands on stand 1";
    tapStand(1);
    EXPECT_TRUE(stage->isShowPlaying(1));
    EXPECT_EQ(stage->getShowCount(1), 1);
    tapStand(1);
    EXPECT_EQ(stage->getShowCount(1), 1) << "the second tap during the show plays nothing";
    tapStand(2);
    EXPECT_FALSE(stage->isShowPlaying(2)) << "a stand without a monster ignores taps";
    EXPECT_EQ(stage->getShowCount(2), 0);

    // Beside the stands the tap reaches the scene and touches no model.
    const engine::Vector2 left = bodyOf(1);
    const engine::Vector2 right = bodyOf(2);
    const engine::Vector2 between{(left.x + right.x) / 2, (left.y + right.y) / 2};
    // The touch count tells a miss from a tap that never arrived: it grows by one although neither
    // model plays its show.
    const size_t injected = stage->getScene()->getScene()->injectedTouches().size();
    t.tap(between.x, between.y);
    EXPECT_EQ(stage->getScene()->getScene()->injectedTouches().size(), injected + 1);
    EXPECT_EQ(stage->getShowCount(1), 1);

    // Once the show has ended the next tap plays it again.
    t.advance(1.0);
    // The show must be over before the next tap, or that tap would be ignored like the second one
    // above.
    ASSERT_FALSE(stage->isShowPlaying(1));
    tapStand(1);
    EXPECT_EQ(stage->getShowCount(1), 2);
}

// --- the trace panel ---

struct TreasureTrace : TreasureDesk {
    TreasureBossTraceView& open() {
        auto* view = dynamic_cast<TreasureBossTraceView*>(t.ui().open("TreasureBossTraceView"));
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Adds monsters of boss 11 to the scene, the live ones first and the dead ones last. With 9
    // and 2, the monsters at index 9 and 10 are marked dead.
    void monsters(int alive, int dead) {
        SceneManager& scene = t.module<SceneManager>();
        for (int i = 0; i < alive + dead; ++i) {
            Livething& m = bosstest::addMonster(scene, 9000 + mNext++, 11);
            if (i >= alive) {
                m.getVo().setDead(true);
            }
        }
    }
    // Runs on across calls so that each monster gets its own id: after eleven monsters, 9000 to
    // 9010, the next is 9011. A repeated id would clash with one already in the scene.
    int mNext = 0;
};

TEST_F(TreasureTrace, TenLiveBossesGreyTheCallButtonAndRefuseTheCall) {
    give(250101, 1);
    trace(11, 3, 0);
    TreasureBossTraceView& panel = open();
    auto call = panel.getUI()->seek<engine::Button>("btnCall");
    // Eleven monsters stand in the scene but nine are alive, so the limit of ten is not reached
    // and the call goes out.
    monsters(9, 2);
    t.advance(0.25);
    EXPECT_EQ(panel.getAliveCount(), 9);
    EXPECT_FALSE(call->isGrey());
    t.tap(*call);
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_ADD_MON>(), 1u);
    monsters(1, 0);
    // The panel refreshes its live count as time passes, so the clock has to move before the tenth
    // boss shows on the button.
    t.advance(0.25);
    EXPECT_TRUE(call->isGrey());
    // A grey button still takes taps: this one raises the toast, and the packet count stays at 1.
    t.tap(*call);
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_ADD_MON>(), 1u);
    ASSERT_FALSE(t.toasts().empty());
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(25009));
}

TEST_F(TreasureTrace, ACountForTheSameBossRedrawsTheCountsAndAnotherBossEverything) {
    TreasureBossTraceView& panel = open();
    auto title = panel.getUI()->seek<engine::Label>("labTitle");
    auto count = panel.getUI()->seek<engine::Label>("labCount");
    auto bar = panel.getUI()->seek<engine::ProgressBar>("pbBar");
    auto grid = panel.getUI()->seek<engine::GridView>("gvList");
    EXPECT_EQ(title->getText(), LanguageUtil::getLanguage(25007)) << "before the first trace";
    trace(11, 3, 0);
    // Rebirth level 0 is drawn as a plain digit in front of the word.
    const std::string normalTitle = "0" + LanguageUtil::getLanguage(60010) + LanguageUtil::getLanguage(25007);
    EXPECT_EQ(title->getText(), normalTitle);
    EXPECT_EQ(count->getText(), LanguageUtil::getLanguage(25000, 3));
    // The panel's title is its own: a changed text shows whether the boss part was redrawn.
    title->setText("kept");
    trace(11, 12, 0);
    EXPECT_EQ(title->getText(), "kept");
    EXPECT_EQ(count->getText(), LanguageUtil::getLanguage(25000, 12));
    // The label shows the true count of 12 while the bar stops at its full value of 10.
    EXPECT_EQ(bar->getValue(), 10);
    trace(12, 1, 0);
    // Boss 12 is the advanced one of the pair; its title takes text 70172 where boss 11 has 60010.
    EXPECT_EQ(title->getText(), "0" + LanguageUtil::getLanguage(70172) + LanguageUtil::getLanguage(25007));
    EXPECT_EQ(panel.getBossVo()->getBossTid(), 12);
    EXPECT_EQ(grid->getItemCount(), treasure().getBossData(12)->getShowDropList().size());
}

TEST_F(TreasureTrace, TheLiveCountTurnsRedOnlyWhenNoneIsAliveAfterTheEnd) {
    struct Row {
        int alive;
        int isEnd;
        const char* colour;
    };
    TreasureBossTraceView& panel = open();
    auto label = panel.getUI()->seek<engine::RichLabel>("richBossCont");
    // Both conditions are needed for red. No live boss before the end stays green, and so does a
    // live boss after it.
    for (const Row& r : {Row{0, 0, "#74fd54"}, Row{1, 1, "#74fd54"}, Row{0, 1, "#ff0000"}}) {
        SCOPED_TRACE(std::to_string(r.alive) + "/" + std::to_string(r.isEnd));
        // Removes the previous row's monsters, which would otherwise add to this row's live count.
        t.module<SceneManager>().clearScene();
        // One dead monster is present in every row, so the expected numbers also show that the
        // dead are left out.
        monsters(r.alive, 1);
        trace(11, 3, r.isEnd);
        t.advance(0.25);
        EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(25008, r.alive, r.colour));
    }
}

TEST_F(TreasureTrace, ATraceOfAnUnknownBossKeepsTheBossPartsAndWarnsOnce) {
    TreasureBossTraceView& panel = open();
    trace(11, 3, 0);
    // Boss 99 has no table entry. The panel keeps showing boss 11 but takes the new counts, and
    // the second such trace must not repeat the warning.
    trace(99, 4, 0);
    trace(99, 5, 0);
    EXPECT_EQ(panel.getBossVo()->getBossTid(), 11);
    EXPECT_EQ(panel.getUI()->seek<engine::Label>("labCount")->getText(), LanguageUtil::getLanguage(25000, 5));
    size_t warned = 0;
    for (const auto& line : t.log().lines) {
        warned += line.text.find("one_piece lacks") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warned, 1u);
}

// --- the result window ---

TEST(TreasureResultRules, TheGridFitsSixInOneLineTwelveInTwoAndScrollsBeyond) {
    using L = TreasureBossResultView::GridLayout;
    // Up to six items the first number grows with the count: 84 per item, 15 between items and 20
    // on top, so 104 for one and 599 for six. From seven on it is fixed at 604, and the thirteenth
    // item turns scrolling on.
    const std::vector<std::pair<size_t, L>> rows{
        {1, {104, 105, 25, false}},
        {6, {6 * 84 + 5 * 15 + 20, 105, 25, false}},
        {7, {604, 204, 40, false}},
        {12, {604, 204, 40, false}},
        {13, {604, 228, 40, true}},
    };
    for (const auto& [n, layout] : rows) {
        EXPECT_EQ(TreasureBossResultView::gridLayout(n), layout) << n;
    }
}

TEST_F(TreasureDesk, TheResultWindowCountsDownFromTenAndLeaves) {
    P::SC_DUP_TREASURE_HUNTING_GROUND_GET_RESULT msg;
    for (auto [tid, count] : {std::pair{100001, 3}, std::pair{1060001, 1}, std::pair{100002, 1}}) {
        auto* kv = msg.add_item_list();
        kv->set_key(tid);
        kv->set_value(count);
    }
    receive(msg);
    auto* view = dynamic_cast<TreasureBossResultView*>(t.ui().getOpenedUI(TreasureBossController::kResultView));
    ASSERT_NE(view, nullptr);
    std::vector<int64_t> colours;
    for (const auto& item : view->getAwardList()) {
        colours.push_back(item->getColor());
    }
    // Read from the back the colours must not fall, which means they do not rise from the front.
    // Equal qualities may stand side by side in any order.
    EXPECT_TRUE(std::is_sorted(colours.rbegin(), colours.rend())) << "highest quality first";
    auto sure = view->getUI()->seek<engine::Button>("btnSure");
    EXPECT_EQ(sure->getTitleText(), LanguageUtil::getLanguage(10738, 10));
    // The extra 0.05 seconds keeps the check clear of the tick itself: nine ticks have passed and
    // the button reads 1. The next full second ends the countdown, closes the window and sends the
    // leave request.
    t.advance(9.05);
    EXPECT_EQ(sure->getTitleText(), LanguageUtil::getLanguage(10738, 1));
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_LEAVE>(), 0u);
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened(TreasureBossController::kResultView));
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_LEAVE>(), 1u);
    // More time passes after the closing to show that no timer is left that would send a second
    // leave.
    t.advance(2.0);
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_LEAVE>(), 1u) << "confirmed once";
}

} // namespace

namespace {

// --- the page in the hub ---

TEST_F(TreasurePage, TheHubShowsThePageOnItsModelAreaAndBadgesTheTabFromTheGifts) {
    ModuleOpenManager& open = t.module<ModuleOpenManager>();
    open.setModuleOpen(ModuleOpenConst::FunctionId::Boss, true);
    // As the first reply it also lights the menu point, so finding that point off below is the
    // work of the opened page.
    counters({{11, 10}});
    t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneConst::SceneType::TreasureBoss, DynValue{});
    t.advance(0.1);
    auto* hub = t.ui().getView<BossView>(BossView::kModuleName);
    ASSERT_NE(hub, nullptr);
    auto* page = dynamic_cast<TreasureBossView*>(hub->getNowTabShowView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getParent(), hub);
    ASSERT_NE(page->getStage(), nullptr);
    EXPECT_TRUE(page->getStage()->isActived());
    EXPECT_EQ(page->getStage()->getView3D()->getParent(), hub->getModelArea().get()) << "the stage stands in the hub";
    EXPECT_TRUE(hub->getModelArea()->isTouchEnabled());
    // The page turned the menu point off; the tab's badge still follows the claimable gift.
    EXPECT_FALSE(t.module<MainMenuManager>().getMainMenuRedPointState(ModuleOpenConst::FunctionId::TreasureBoss));
    bool badged = false;
    for (const auto& b : hub->getTabButtons()) {
        // The tab is found by its boss type and not by its place in the row, so reordering the
        // tabs does not matter.
        if (b->getParamInt("type") == int64_t(BossConst::BossType::TREASUREBOSS)) {
            auto area = b->seek<engine::Widget>(ThingTipIcon::kAreaName);
            // A tab counts as badged when the tip area exists and is attached to a parent.
            badged = area && area->getParentPtr();
        }
    }
    EXPECT_TRUE(badged);
    // A tap on the model area goes into the stage's scene and finds no model there.
    t.tap(*hub->getModelArea());
    EXPECT_FALSE(page->getStage()->isShowPlaying(1));
}

} // namespace
