/*
 * Feeds trial and promotion messages to the client and checks the windows they bring up, reading
 * widgets by name. Trial tests put the player in a rank's trial, then send objectives or a result
 * and follow the countdown until the exit request goes out. Promotion tests set the current rank,
 * post the next one and compare the old and new values in the rows. The last two cover promotions
 * close together, which share one closing time and pass through the effect queue one after the
 * other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "DupProtocol.pb.h"
#include "camp_hall/CampHallWire.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/campHall/view/CampStepDupCompleteView.h"
#include "game/campHall/view/CampStepDupSceneInfoView.h"
#include "game/campHall/view/CampStepSuccessView.h"
#include "game/campHall/view/CampSubStepSuccessView.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/att/AttConst.h"
#include "game/tip/PropsGrid.h"

namespace {

using namespace halltest;

struct CampHallViews : HallWire {
    template <class V>
    V* open(std::string_view name) {
        // The short wait lets the window finish opening before it is looked up. The result can be
        // null, so callers assert it before use.
        t.ui().open(name);
        t.advance(0.1);
        return t.ui().getView<V>(name);
    }
    template <class W = engine::Widget>
    static std::shared_ptr<W> w(View& v, std::string_view name) {
        return v.getUI()->seek<W>(name);
    }
    static std::string text(View& v, std::string_view name) {
        if (auto l = w<engine::Label>(v, name)) {
            return l->getText();
        }
        auto r = w<engine::RichLabel>(v, name);
        return r ? r->getText() : std::string("<none>");
    }
    // Rows hold plain labels, and the name must exist in the row, as the result is dereferenced
    // directly.
    static std::string text(const engine::Widget& row, std::string_view name) {
        return row.seek<engine::Label>(name)->getText();
    }
    // Both ids are derived from the rank: rank 3 gives 19003 and 100003. A second call moves the
    // player to another trial, and an open panel follows it.
    void inTrial(int64_t rank) {
        t.module<DupMainManager>().parseDupInfoMsgData(19000 + rank, 100000 + rank,
                                                       int(DupConst::DupType::CampStepDup), 0);
    }
    // Each entry holds monster id, text id, count done and total, in that order: {20001, 14034, 1,
    // 3} is one of three. No time passes after the message, so callers rely on the panel updating
    // as it is received.
    void trace(const std::vector<std::array<int, 4>>& mons, int awardId) {
        H::SC_DUP_NOBLE_TRACE m;
        m.set_dup_time(kNow + 300);
        m.set_award_id(awardId);
        for (const auto& [tid, langId, count, total] : mons) {
            H::pt_noble_mon* mon = m.add_mon_list();
            mon->set_tid(tid);
            mon->set_lang_id(langId);
            mon->set_count(count);
            mon->set_total(total);
        }
        wire.receive(m);
    }
    // Type 1 is a won trial and type 2 a lost one. Awards are pairs of item id and count, and the
    // wait at the end lets the result window open.
    void report(int type, const std::vector<std::pair<int, int>>& awards) {
        H::SC_DUP_NOBLE_REPORT m;
        m.set_type(type);
        for (auto [tid, count] : awards) {
            pt::pt_kv* kv = m.add_award_list();
            kv->set_key(tid);
            kv->set_value(count);
        }
        wire.receive(m);
        t.advance(0.1);
    }
};

TEST_F(CampHallViews, TheTrialPanelNamesTheRankTheWinBrings) {
    inTrial(84);
    auto* v = open<CampStepDupSceneInfoView>(CampStepDupSceneInfoView::kModuleName);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "txtName"), hall().getStepName(84));
    EXPECT_EQ(text(*v, "labDesc"), LanguageUtil::getLanguage(14034, hall().getStepName(85)));
    // The panel stays open and has to follow the change of trial. Rank 85 has no successor, so a
    // fixed text takes the place of the next rank's name.
    inTrial(85);
    EXPECT_EQ(text(*v, "txtName"), hall().getStepName(85));
    EXPECT_EQ(text(*v, "labDesc"), lang(70069)) << "the highest rank";
}

TEST_F(CampHallViews, TheTrialPanelWordsTheFirstObjectiveAndSortsTheAwards) {
    // Only 20001 gets base data, and with it a name. The name must be known before the first trace
    // arrives, because the objective text is built from it.
    t.module<SceneManager>().addMonsterBaseData(MonsterBaseVo{20001, 1, 0, 0, "石魔", LivethingConst::MonsterType::Normal, 1});
    inTrial(3);
    auto* v = open<CampStepDupSceneInfoView>(CampStepDupSceneInfoView::kModuleName);
    ASSERT_NE(v, nullptr);
    // Two objectives arrive, but the text covers the first alone: the monster's name, 1 and 3.
    trace({{20001, 14034, 1, 3}, {20002, 14034, 0, 9}}, 80004);
    const std::string first = text(*v, "txtTarget");
    EXPECT_EQ(first, LanguageUtil::getLanguage(14034, std::string("石魔"), 1, 3));
    trace({{20001, 14034, 2, 3}}, 80004);
    EXPECT_EQ(text(*v, "txtTarget"), LanguageUtil::getLanguage(14034, std::string("石魔"), 2, 3));
    // No base data exists for 99999, so there is no name to show, and the text of the previous
    // trace has to survive.
    trace({{99999, 14034, 3, 3}}, 80004);
    EXPECT_EQ(text(*v, "txtTarget"), LanguageUtil::getLanguage(14034, std::string("石魔"), 2, 3))
        << "an unknown monster leaves the text";

    ASSERT_EQ(v->awardList().size(), 2u);
    EXPECT_GE(v->awardList()[0]->getColor(), v->awardList()[1]->getColor());
    // The strict comparison is the one that proves sorting, since two equal colours would satisfy
    // the check above in either order.
    EXPECT_GT(v->awardList()[0]->getColor(), v->awardList()[1]->getColor()) << "the package lists the lower first";
    auto grid = w<engine::GridView>(*v, "gvAward");
    EXPECT_EQ(grid->getItemCount(), 2u);
}

TEST_F(CampHallViews, AWonTrialCountsDownFromTenThenLeaves) {
    report(1, {{100001, 3}, {100002, 1}});
    auto* v = t.ui().getView<CampStepDupCompleteView>(CampStepDupCompleteView::kModuleName);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(w(*v, "wtFight")->isVisible());
    ASSERT_EQ(v->awardCells().size(), 2u);
    const double x1 = v->awardCells()[0]->getPosition().x;
    const double x2 = v->awardCells()[1]->getPosition().x;
    // The pitch is a cell's width plus a gap of 12. Two cells take 2 * d, and the first centre
    // lies half a pitch inside that span. With d = 100 in a panel of 400, the centres are at 150
    // and 250, evenly around 200.
    const double d = w(*v, "wtItemplate")->getSize().width + 12;
    EXPECT_DOUBLE_EQ(x2 - x1, d);
    EXPECT_DOUBLE_EQ(x1, (w(*v, "wtAward")->getSize().width - 2 * d) / 2 + d / 2) << "centred";
    ASSERT_NE(PropsGrid::findItem(*v->awardCells()[0]), nullptr);

    // The first label is read 0.1 seconds after the report, when it still shows ten. Nine steps of
    // a second add the rest, so the list runs from 10 down to 1.
    std::vector<std::string> labels{text(*v, "lab1")};
    for (int i = 0; i < 9; ++i) {
        t.advance(1.0);
        labels.push_back(text(*v, "lab1"));
    }
    EXPECT_EQ(labels.front(), LanguageUtil::getLanguage(70071, 10));
    EXPECT_EQ(labels.back(), LanguageUtil::getLanguage(70071, 1));
    // At 1 the player is still inside. The exit request goes out with the next tick, which also
    // closes the window.
    EXPECT_EQ(wire.sent<DupProtocol::CS_DUP_EXIT>(), 0u);
    t.advance(1.0);
    EXPECT_EQ(wire.sent<DupProtocol::CS_DUP_EXIT>(), 1u);
    EXPECT_FALSE(t.ui().isOpened(CampStepDupCompleteView::kModuleName));

    // A second trial starts again from ten with fresh cells.
    t.advance(0.5);
    // This report carries one award after one with two. The second cell is still in the list, so
    // it has to be hidden or the old award would show.
    report(1, {{100001, 3}});
    v = t.ui().getView<CampStepDupCompleteView>(CampStepDupCompleteView::kModuleName);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "lab1"), LanguageUtil::getLanguage(70071, 10));
    EXPECT_TRUE(v->awardCells()[0]->isVisible());
    EXPECT_FALSE(v->awardCells()[1]->isVisible());
    // The sent count adds up over the test: one exit from the countdown and one from this tap.
    t.tap(*w(*v, "btnExit"));
    t.advance(0.1);
    EXPECT_EQ(wire.sent<DupProtocol::CS_DUP_EXIT>(), 2u) << "a tap leaves at once";
}

// A loss starts no countdown. The wait of 15 seconds is longer than the ten after which a won
// trial leaves, so an exit by itself would show here.
TEST_F(CampHallViews, ALostTrialWaitsForTheTap) {
    report(2, {});
    auto* v = t.ui().getView<CampStepDupCompleteView>(CampStepDupCompleteView::kModuleName);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(w(*v, "wtFight")->isVisible());
    EXPECT_EQ(text(*v, "lab1"), lang(244));
    EXPECT_TRUE(v->failPanel()->isVisible());
    EXPECT_FALSE(v->isCounting());
    t.advance(15.0);
    EXPECT_TRUE(t.ui().isOpened(CampStepDupCompleteView::kModuleName));
    EXPECT_EQ(wire.sent<DupProtocol::CS_DUP_EXIT>(), 0u);
    t.tap(*w(*v, "btnExit"));
    t.advance(0.1);
    EXPECT_EQ(wire.sent<DupProtocol::CS_DUP_EXIT>(), 1u);
}

TEST_F(CampHallViews, TheFirstCertificationShowsTheNewRankAloneAndZerosBefore) {
    // The rank held before the promotion is set first, and postUp then brings the new one. From
    // rank 0 there is no earlier rank to compare with, so the window shows a single name and old
    // values of 0.
    hall().setStep(0);
    postUp(1);
    auto* v = t.ui().getView<CampSubStepSuccessView>(CampSubStepSuccessView::kModuleName);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(w<engine::Picture>(*v, "imgBaseTitle")->getTexture(),
              URLManager::getBaseViewTTitleURL(CampSubStepSuccessView::kActiveTitle));
    EXPECT_FALSE(w(*v, "wtHigh")->isVisible());
    EXPECT_TRUE(w(*v, "labFirstStepName")->isVisible());
    EXPECT_EQ(text(*v, "labFirstStepName"), "A1" + lang(2031));
    EXPECT_EQ(w<engine::Label>(*v, "labFirstStepName")->getFontName(), "fonts/campStep_10002.fnt");
    const auto rows = v->shownRows();
    ASSERT_EQ(rows.size(), 6u) << "territory locked: attributes only";
    for (const auto& row : rows) {
        EXPECT_EQ(text(*row, "labValue"), "0");
    }
    // The expected text goes through the shared attribute converter, so the check is on the value
    // 158 and not on a fixed format.
    EXPECT_EQ(text(*rows[0], "labNewValue"), AttConst::autoConvertAttValueStr(102, 158));
    const auto sounds = t.soundsPlayed();
    // Counted by a part of the path, so that the sound is neither missing nor played twice.
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                            [](const std::string& p) { return p.find("ui_zm_wjsj") != std::string::npos; }),
              1);
}

// Ranks 1 to 3 are the levels of step A, and rank 4 is B1. So 1 to 2 stays within a step and opens
// the level window, while 3 to 4 crosses into the next and opens the step window.
TEST_F(CampHallViews, ALevelUpAndAStepUp) {
    hall().setStep(1);
    postUp(2);
    auto* sub = t.ui().getView<CampSubStepSuccessView>(CampSubStepSuccessView::kModuleName);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(w(*sub, "wtHigh")->isVisible());
    EXPECT_FALSE(w(*sub, "labFirstStepName")->isVisible());
    EXPECT_EQ(w<engine::Picture>(*sub, "imgBaseTitle")->getTexture(),
              URLManager::getBaseViewTTitleURL(CampSubStepSuccessView::kSuccessTitle));
    EXPECT_EQ(text(*sub, "labStepName1"), "A1" + lang(2031));
    EXPECT_EQ(text(*sub, "labStepName2"), "A2" + lang(2031));
    // The first window must be gone before the next promotion, which would otherwise wait behind
    // it in the queue.
    t.ui().close(CampSubStepSuccessView::kModuleName);
    t.advance(0.5);

    // With the territory open, two more rows can follow the six attributes, which makes eight
    // below.
    t.module<ModuleOpenManager>().setModuleOpen(F::ForceLand, true);
    hall().setStep(3);
    postUp(4);
    t.advance(0.1);
    auto* step = t.ui().getView<CampStepSuccessView>(CampStepSuccessView::kModuleName);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(w<engine::Picture>(*step, "imgStepIcon1")->getTexture(), "image/campHall/step/icon/10001.png");
    EXPECT_EQ(w<engine::Picture>(*step, "imgStepIcon2")->getTexture(), "image/campHall/step/icon/10002.png");
    EXPECT_EQ(text(*step, "labStepName2"), "B1" + lang(2031));
    // Rank 3 to 4: the cap rises 1 to 2, the cost product 1 to 3.
    const auto rows = step->shownRows();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(text(*rows[6], "labName"), lang(84001));
    EXPECT_EQ(text(*rows[6], "labNewValue"), "2");
    EXPECT_EQ(text(*rows[7], "labName"), lang(84003));
    EXPECT_EQ(text(*rows[7], "labValue"), "1");
    EXPECT_EQ(text(*rows[7], "labNewValue"), "3");
    // Rows fill two columns in turn, so the odd indexes 1 and 7 share an x.
    EXPECT_DOUBLE_EQ(rows[7]->getPosition().x, rows[1]->getPosition().x) << "the right column";
}

TEST_F(CampHallViews, OnlyAHigherCostProductAddsOneStaminaRow) {
    t.module<ModuleOpenManager>().setModuleOpen(F::ForceLand, true);
    hall().setStep(4);
    postUp(5); // cap 2 and 2, cost product 3 then 4
    auto* v = t.ui().getView<CampSubStepSuccessView>(CampSubStepSuccessView::kModuleName);
    ASSERT_NE(v, nullptr);
    const auto rows = v->shownRows();
    // Six attribute rows plus one. The cap stays at 2 and gets no row, so the cost product moves
    // up to index 6, where the cap would have been.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(text(*rows[6], "labName"), lang(84003));
}

TEST_F(CampHallViews, TwoPromotionsWithinTenSecondsShareTheLaterTime) {
    hall().setStep(1);
    postUp(2);
    auto* first = t.ui().getView<CampSubStepSuccessView>(CampSubStepSuccessView::kModuleName);
    ASSERT_NE(first, nullptr);
    const std::string shown = text(*first, "labClose");
    // Six seconds pass, so the first window is still open when the second promotion moves the
    // shared closing time.
    t.advance(6.0);
    postUp(3);
    const int64_t end = hall().getStepSuccessTime();
    t.advance(1.0);
    // The last tick ran within the second before.
    const int64_t left = end - t.ctx().gameManager().getClientTime();
    const std::string now = text(*first, "labClose");
    EXPECT_TRUE(now == LanguageUtil::getLanguage(70064, left) || now == LanguageUtil::getLanguage(70064, left + 1))
        << now << ": the open window reads the later time";
    // Seven seconds after the first promotion its own ten would leave about 3. More than 5 can
    // therefore only come from the second promotion's time.
    EXPECT_GT(left, 5);
    EXPECT_TRUE(t.ui().isOpened(CampSubStepSuccessView::kModuleName));
    // This goes past the later closing time too, so the window has to be closed by now.
    t.advance(10.0);
    EXPECT_FALSE(t.ui().isOpened(CampSubStepSuccessView::kModuleName));
    EXPECT_FALSE(shown.empty());
}

// Two promotions in one moment: the second window waits in the queue behind the first, and
// its turn comes when the shared time is up, so it closes at once and the queue goes on.
TEST_F(CampHallViews, ALatePromotionWindowClosesAtOnceAndTheQueueGoesOn) {
    using Q = UIEffectPlayQueueHelper;
    struct Next : Lifetime {
        // Counting the calls tells an entry played once from one skipped or repeated.
        int calls = 0;
        void play() { ++calls; }
    } next;
    // The promotion time is the client time of the packet: past the first heartbeat, whose
    // answer sets the server's clock, so that it no longer jumps.
    t.advance(6.0);
    hall().setStep(2);
    postUp(3); // rank 2 is a level: the level-up window
    postUp(4); // rank 3 is a step: the step-up window waits
    Q::QueueItem after;
    // A plain callback queued behind the step window. It shows whether the queue moves on after a
    // window that closes as soon as it opens.
    after.action = Q::ActionType::CallBack;
    after.playPriority = Q::PlayPriority::VipView;
    after.callBack = Q::CallBack::of<&Next::play>(&next);
    t.module<Q>().addQueue(after);
    ASSERT_TRUE(t.ui().isOpened(CampSubStepSuccessView::kModuleName));
    EXPECT_EQ(t.ui().getUIObj(CampStepSuccessView::kModuleName), nullptr) << "waiting";
    // The step window and the callback wait, while the level window being shown no longer counts.
    EXPECT_EQ(t.module<Q>().waitingCount(), 2u);

    // Nine seconds stay within the ten, so the first window is still up and nothing behind it has
    // moved. The two seconds after that cross the end.
    t.advance(9.0);
    EXPECT_TRUE(t.ui().isOpened(CampSubStepSuccessView::kModuleName));
    EXPECT_EQ(next.calls, 0);
    t.advance(2.0);
    EXPECT_FALSE(t.ui().isOpened(CampSubStepSuccessView::kModuleName));
    // The object was null while waiting, so its existence now proves that the window was created.
    // Together with the closed state below, this tells a window that opened and closed from one
    // that never had its turn.
    EXPECT_NE(t.ui().getUIObj(CampStepSuccessView::kModuleName), nullptr) << "its turn came";
    EXPECT_FALSE(t.ui().isOpened(CampStepSuccessView::kModuleName)) << "closed at once";
    EXPECT_EQ(next.calls, 1) << "the queue played its next entry";
    EXPECT_EQ(t.module<Q>().waitingCount(), 0u);
    // More time must neither bring the window back nor play the callback again.
    t.advance(2.0);
    EXPECT_FALSE(t.ui().isOpened(CampStepSuccessView::kModuleName));
    EXPECT_EQ(next.calls, 1);
}

} // namespace
