/*
 * Drives the award tab of the camp war statistic view through a test client: server messages
 * arrive over the wire, taps land at screen positions, and the tests read back widgets, chest
 * animations and recorded claim requests. The fixture connects, enters an ordinary scene and
 * reports an ended war, so each test begins from the same state. A test then opens the tab and
 * sends the award information, which the chests and state labels wait for. Drops, openings and
 * pop-ins take client time, so a check has to follow an advance long enough for the step it looks
 * at.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "camp_war/CampWarScene.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/resource/Avatar.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Label.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarEvents.h"
#include "game/campWar/view/CampWarStatisticView.h"
#include "game/campWar/view/tab/CampWarAwardTab.h"
#include "game/event/Event.h"
#include "game/reward/RewardConst.h"
#include "game/scene/ActionConst.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "support/client/ServerWire.h"

using namespace campwartest;

namespace {

namespace A = CampWarConst::AwardViewType;
namespace St = RewardConst::AwardState;

// The defaults describe rank 1 with no title, an empty title list and no award states. Each entry
// of states pairs an award kind with its claim state, and a kind left out is not sent.
struct AwardInfo {
    int rank = 1;
    int64_t title = 0;
    std::vector<int64_t> mvpTitles{};
    std::vector<std::pair<int, int>> states{};
};

// The order of the members matters: they are built as declared, and both wire and w take t in
// their constructors.
struct CampWarAwards : ::testing::Test {
    ClientFixture t{awardStageRes(), Start::NoWindows};
    ServerWire wire{t};
    WarScene w{t};

    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        t.module<SceneManager>().setCurSceneBaseVo({1001, SceneConst::SceneType::Normal, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        t.advance(0.1);
        // Only End is sent here. Tests that need the change from Step_2 to End call
        // endFromSecondStage as well, before they open the tab.
        P::SC_CAMP_WAR_INFO m;
        m.set_state(S::End);
        m.set_join_state(1);
        wire.receive(m);
    }
    // Builds a new message on each call, so titles and states of an earlier call do not carry over
    // into the next one. The short advance gives the open tab time to take the message in before
    // the test reads it.
    void awardInfo(const AwardInfo& a) {
        P::SC_CAMP_WAR_AWARD_INFO m;
        m.set_state(1);
        m.set_rank(a.rank);
        m.set_title_award(a.title);
        for (int64_t tid : a.mvpTitles) {
            m.add_mvp_titles(tid);
        }
        for (auto [kind, state] : a.states) {
            *m.add_award_state() = awardState(kind, state);
        }
        wire.receive(m);
        t.advance(0.1);
    }
    // Gives null when the view is not open or its current tab is a different one, so callers
    // assert on the result before they use it.
    CampWarAwardTab* open() {
        t.bus().dispatchEvent(Event::OPEN_CAMP_WAR_STATISTIC_VIEW, std::optional<int>(CampWarConst::StatisticViewTab::Award));
        t.advance(0.1);
        auto* v = dynamic_cast<CampWarStatisticView*>(t.ui().getOpenedUI(CampWarStatisticView::kModuleName));
        return v ? dynamic_cast<CampWarAwardTab*>(v->getNowTabShowView()) : nullptr;
    }
    static std::string text(const engine::Widget& w, const char* name) { return w.seek<engine::Label>(name)->getText(); }
    // The war ends from its second stage: the chests drop at the next showing.
    void endFromSecondStage() {
        // SetUp has already left the war at End, so Step_2 has to go first for the second message
        // to be a change of state.
        for (int state : {S::Step_2, S::End}) {
            P::SC_CAMP_WAR_INFO m;
            m.set_state(state);
            m.set_join_state(1);
            wire.receive(m);
        }
        t.advance(0.1);
    }
    // A tap on the model area where the chest stands.
    void tapChest(CampWarAwardTab& tab, int kind) {
        View3DCampWarAwardComponent& stage = *tab.getStage();
        // The chest's node marks its foot; the point aimed at lies 50 units higher so that the tap
        // meets the body.
        const engine::Vector3 foot = stage.node("box_node", kind)->getWorldPosition();
        // The projected point is used as a fraction of the view, so it is scaled by the size of
        // the model area before it becomes a screen position. A fraction of 0.5 in an area 600
        // wide gives a local x of 300.
        const engine::Vector2 n = stage.getScene()->getMainCamera()->worldToScreen({foot.x, foot.y + 50, foot.z});
        const auto area = tab.getWidget("modelArea");
        const engine::Vector2 at = area->convertToScreen({n.x * area->getSize().width, n.y * area->getSize().height});
        t.tap(at.x, at.y);
    }
    // A tap on the model area near its top corner, where no chest stands.
    void tapBesideTheChests(CampWarAwardTab& tab) {
        const auto area = tab.getWidget("modelArea");
        const engine::Vector2 at = area->convertToScreen({area->getSize().width * 0.05, area->getSize().height * 0.05});
        // Makes sure the model area itself takes the touch; if another widget covered the point,
        // the tap would prove nothing about closing. A failure leaves only this helper, so the
        // calling test runs on without the tap.
        ASSERT_EQ(t.touchTakerAt(*area, at), area.get());
        t.tap(at.x, at.y);
    }
    // An empty result means that nothing plays on the base layer, which the closing test uses as
    // its sign that a chest never started to drop.
    static std::string chestAnimation(CampWarAwardTab& tab, int kind) {
        const auto* play = tab.getStage()->getChest(kind)->getAvatar()->animations().current(ActionConst::AnimationProprity::BASE);
        return play ? play->name : "";
    }
};

TEST_F(CampWarAwards, TheDiscountFollowsTheRankAndTheRebirthTier) {
    struct Case {
        int rank;
        int64_t tier;
        std::optional<std::string> discount;
    };
    // At tier 3, ranks 1 and 2 get a discount and rank 3 gets none. Rank 1 is repeated at tiers 0
    // and 7 to show that the rank alone is not enough.
    const Case cases[] = {{1, 3, "5"}, {2, 3, "8"}, {3, 3, std::nullopt}, {1, 0, std::nullopt}, {1, 7, std::nullopt}};
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    for (const Case& c : cases) {
        // Rank and tier share one number in the trace: rank 2 at tier 3 reads as 23.
        SCOPED_TRACE(c.rank * 10 + c.tier);
        w.role().setZhuanShengLevel(c.tier);
        awardInfo({.rank = c.rank});
        const auto area = tab->getWidget("jumpBuyArea");
        EXPECT_EQ(area->isVisible(), c.discount.has_value());
        if (c.discount) {
            EXPECT_EQ(text(*area, "labDiscount"), *c.discount);
            EXPECT_EQ(text(*area, "labRank"), std::to_string(c.rank));
        }
    }
}

TEST_F(CampWarAwards, TheParticipationAreaIsShorterWithoutATitle) {
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    awardInfo({.title = 0});
    const auto area = tab->areaOf(A::Attend);
    EXPECT_DOUBLE_EQ(area->getSize().height, CampWarAwardTab::kPlainHeight);
    EXPECT_DOUBLE_EQ(area->seekByName("imgBg")->getSize().height, CampWarAwardTab::kPlainHeight);
    EXPECT_FALSE(area->seekByName("itemAward")->isVisible());
    EXPECT_FALSE(area->seekByName("imgDecor1")->isVisible());
    // The grid's position is kept from the plain layout because only the shift between the two
    // layouts is checked, not an absolute place.
    const double plainGridY = area->seekByName("gvAward")->getPositionY();
    awardInfo({.title = 100001});
    EXPECT_DOUBLE_EQ(area->getSize().height, CampWarAwardTab::kTitledHeight);
    EXPECT_TRUE(area->seekByName("itemAward")->isVisible());
    EXPECT_TRUE(area->seekByName("imgDecor2")->isVisible());
    EXPECT_DOUBLE_EQ(area->seekByName("gvAward")->getPositionY() - plainGridY, CampWarAwardTab::kTitleRow);
    EXPECT_FALSE(text(*area, "txtAwardName").empty());
}

TEST_F(CampWarAwards, TheMvpArrowsStepWithinTheTitles) {
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    awardInfo({.mvpTitles = {100001, 100002, 1011010}});
    const auto area = tab->areaOf(A::Mvp);
    area->setVisible(true); // as its chest's touch shows it
    const auto left = area->seekByName("btnLeft");
    const auto right = area->seekByName("btnRight");
    EXPECT_EQ(tab->getMvpIndex(), 1);
    EXPECT_TRUE(left->isGrey());
    EXPECT_FALSE(right->isGrey());
    std::vector<int> steps;
    std::vector<std::string> names;
    // The index counts from 1, so three taps over three titles give 2, 3 and 3 again: the last tap
    // finds the arrow at its end and does not wrap round.
    for (int i = 0; i < 3; ++i) {
        t.tap(*right);
        steps.push_back(tab->getMvpIndex());
        names.push_back(text(*area, "txtAwardName"));
    }
    EXPECT_EQ(steps, (std::vector<int>{2, 3, 3}));
    EXPECT_NE(names[0], names[1]);
    EXPECT_TRUE(right->isGrey());
    EXPECT_FALSE(left->isGrey());
    // One tap more than needed: from 3 the index goes to 2, then 1, and stays there.
    t.tap(*left);
    t.tap(*left);
    t.tap(*left);
    EXPECT_EQ(tab->getMvpIndex(), 1);
    EXPECT_TRUE(left->isGrey());
}

TEST_F(CampWarAwards, AnEmptyMvpListHidesTheTitleAndGreysBothArrows) {
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    awardInfo({.mvpTitles = {}});
    const auto area = tab->areaOf(A::Mvp);
    EXPECT_FALSE(area->seekByName("itemAward")->isVisible());
    EXPECT_FALSE(area->seekByName("txtAwardName")->isVisible());
    EXPECT_TRUE(area->seekByName("btnLeft")->isGrey());
    EXPECT_TRUE(area->seekByName("btnRight")->isGrey());
    area->setVisible(true); // as its chest's touch shows it
    t.tap(*area->seekByName("btnRight"));
    // With no titles the index still rests at 1 rather than 0, and a tap on the grey arrow leaves
    // it there.
    EXPECT_EQ(tab->getMvpIndex(), 1);
}

TEST_F(CampWarAwards, StateLabelsFollowTheClaimWithoutReopening) {
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->isStateShown()) << "the award information has not arrived";
    awardInfo({.states = {{A::Attend, St::Can}, {A::Mvp, St::No}, {A::Rank, St::Had}}});
    EXPECT_TRUE(tab->isStateShown());
    EXPECT_TRUE(w.war().getPlayAwardBoxHasDown());
    const auto label = [&](int kind) { return tab->areaOf(kind)->seek<engine::Label>("txtState"); };
    EXPECT_EQ(label(A::Mvp)->getText(), LanguageUtil::getLanguage(20062));
    EXPECT_EQ(label(A::Mvp)->getTextColor(), Color::convertToColor("#ff5f5f"));
    EXPECT_EQ(label(A::Rank)->getText(), LanguageUtil::getLanguage(20063));
    // Kept for the comparison after the claim, where the same label must read differently without
    // the tab being opened again.
    const std::string canText = label(A::Attend)->getText();

    // The answer to a claim carries the state of a single award, unlike the full award message,
    // and the tab must update that label from it alone.
    P::SC_CAMP_WAR_AWARD_GET got;
    *got.mutable_award_state() = awardState(A::Attend, St::Had);
    wire.receive(got);
    t.advance(0.1);
    EXPECT_EQ(label(A::Attend)->getText(), LanguageUtil::getLanguage(20063));
    EXPECT_EQ(label(A::Attend)->getTextColor(), Color::convertToColor("#74fd54"));
    EXPECT_NE(canText, label(A::Attend)->getText());
}

TEST_F(CampWarAwards, AChestTouchClaimsOrShowsItsAwardAndAnEmptyTouchClosesAll) {
    BusRecorder claims{t.bus(), Event::REQ_CAMP_WAR_GET_AWARD};
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    awardInfo({.states = {{A::Attend, St::Can}, {A::Mvp, St::No}, {A::Rank, St::Had}}});
    t.advance(2.5); // the chests have dropped and rest, their signs shown

    // The order matters: the Rank touch comes second, so it has to close the Mvp area and bring
    // the Mvp sign back while it hides its own.
    tapChest(*tab, A::Mvp);
    tapChest(*tab, A::Rank);
    t.advance(0.5);
    EXPECT_TRUE(claims.lines.empty()) << "a chest that is not claimable never claims";
    EXPECT_FALSE(tab->areaOf(A::Mvp)->isVisible()) << "the next touch closes it";
    EXPECT_TRUE(tab->areaOf(A::Rank)->isVisible());
    EXPECT_DOUBLE_EQ(tab->areaOf(A::Rank)->getScale().x, 1.0);
    EXPECT_FALSE(tab->signOf(A::Rank)->isVisible());
    EXPECT_TRUE(tab->signOf(A::Mvp)->isVisible());

    // A claimable chest claims once its opening has played.
    tapChest(*tab, A::Attend);
    t.advance(1.2);
    // The recorded line is the event's name followed by the award kind, here 1 for Attend.
    EXPECT_EQ(claims.lines, std::vector<std::string>{"REQ_CAMP_WAR_GET_AWARD 1"});
    EXPECT_FALSE(tab->areaOf(A::Attend)->isVisible()) << "a claim shows nothing";
    EXPECT_FALSE(tab->areaOf(A::Rank)->isVisible());

    // A touch on the model area beside every chest closes what a chest showed.
    tapChest(*tab, A::Rank);
    t.advance(0.5);
    ASSERT_TRUE(tab->areaOf(A::Rank)->isVisible());
    tapBesideTheChests(*tab);
    // Covers all four chests, including Score, for which no state was sent. Each sign must be back
    // at its resting scale of 0.6.
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(tab->areaOf(kind)->isVisible());
        EXPECT_TRUE(tab->signOf(kind)->isVisible());
        EXPECT_DOUBLE_EQ(tab->signOf(kind)->getScale().x, 0.6);
    }
    // The one claim is still the Attend one, so neither the second Rank touch nor the closing
    // touch added another.
    EXPECT_EQ(claims.lines.size(), 1u);
}

TEST_F(CampWarAwards, TheChestsDropOnceAndTheirSignsPopInAsEachComesToRest) {
    // Has to run before the tab opens, because the drop belongs to the next showing.
    endFromSecondStage();
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->getStage()->isActived());
    t.advance(0.5);
    EXPECT_FALSE(tab->getStage()->getChest(A::Attend)->getAvatar()->getNode()->getParent())
        << "no chest before the award information";
    awardInfo({.states = {{A::Attend, St::Can}, {A::Mvp, St::No}, {A::Rank, St::Can}, {A::Score, St::No}}});
    // A few frames are enough to catch the chest in its fall, playing show02, while its sign is
    // still hidden.
    t.frames(3);
    EXPECT_EQ(chestAnimation(*tab, A::Attend), "show02");
    EXPECT_FALSE(tab->signOf(A::Attend)->isVisible());
    t.advance(2.5);
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(tab->signOf(kind)->isVisible());
        EXPECT_DOUBLE_EQ(tab->signOf(kind)->getScale().x, 0.6);
    }
    EXPECT_EQ(chestAnimation(*tab, A::Mvp), "ban01");

    // Reopened, the chests stand at rest at once.
    t.ui().close(CampWarStatisticView::kModuleName);
    t.advance(0.5);
    EXPECT_FALSE(tab->getStage()->isActived());
    tab = open();
    ASSERT_NE(tab, nullptr);
    awardInfo({.states = {{A::Attend, St::Can}, {A::Mvp, St::No}, {A::Rank, St::Can}, {A::Score, St::No}}});
    t.frames(3);
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_NE(chestAnimation(*tab, kind), "show02") << kind;
    }
    // At rest the animation follows the state: show01 for a claimable chest, ban01 for one whose
    // award is not available.
    EXPECT_EQ(chestAnimation(*tab, A::Attend), "show01");
    EXPECT_EQ(chestAnimation(*tab, A::Score), "ban01");
}

TEST_F(CampWarAwards, AClaimableChestTouchedTwiceWithinItsOpeningClaimsOnce) {
    BusRecorder claims{t.bus(), Event::REQ_CAMP_WAR_GET_AWARD};
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    awardInfo({.states = {{A::Attend, St::Can}, {A::Mvp, St::No}, {A::Rank, St::Had}, {A::Score, St::Had}}});
    t.advance(2.5);
    tapChest(*tab, A::Attend);
    EXPECT_EQ(chestAnimation(*tab, A::Attend), "open01");
    // The second tap falls 0.4 seconds into the opening. At about 0.8 seconds nothing has been
    // claimed, and at about 1.1 the single claim is out, so the repeated tap neither hurries nor
    // restarts the opening.
    t.advance(0.4);
    tapChest(*tab, A::Attend);
    t.advance(0.4);
    EXPECT_TRUE(claims.lines.empty()) << "the claim waits for the opening";
    t.advance(0.3);
    EXPECT_EQ(claims.lines, std::vector<std::string>{"REQ_CAMP_WAR_GET_AWARD 1"});
    // Waits out a further second, in which a claim queued by the second tap would show up.
    t.advance(1);
    EXPECT_EQ(claims.lines.size(), 1u);

    // The answer puts the chest and its label into the claimed state.
    P::SC_CAMP_WAR_AWARD_GET got;
    *got.mutable_award_state() = awardState(A::Attend, St::Had);
    wire.receive(got);
    t.frames(2);
    EXPECT_EQ(chestAnimation(*tab, A::Attend), "open02");
    EXPECT_EQ(text(*tab->areaOf(A::Attend), "txtState"), LanguageUtil::getLanguage(20063));

    // A claimed chest shows its area instead.
    tapChest(*tab, A::Rank);
    EXPECT_TRUE(tab->areaOf(A::Rank)->isVisible());
    EXPECT_EQ(claims.lines.size(), 1u);
}

TEST_F(CampWarAwards, ClosingDuringADropOrAnOpeningLeavesNothingLate) {
    BusRecorder claims{t.bus(), Event::REQ_CAMP_WAR_GET_AWARD};
    endFromSecondStage();
    auto* tab = open();
    ASSERT_NE(tab, nullptr);
    awardInfo({.states = {{A::Attend, St::Can}, {A::Mvp, St::Can}, {A::Rank, St::Can}, {A::Score, St::Can}}});
    // By 0.7 seconds the Attend chest already answers a tap. The assertion below confirms that its
    // opening is running when the view closes.
    t.advance(0.7);
    tapChest(*tab, A::Attend);
    ASSERT_EQ(chestAnimation(*tab, A::Attend), "open01");
    t.ui().close(CampWarStatisticView::kModuleName);
    t.frames(1);
    // Opened again at once, before the closed showing's drops were due.
    tab = open();
    ASSERT_NE(tab, nullptr);
    // Longer than both the opening and the whole drop, so a timer left over from the closed
    // showing would have fired by now. No award information is sent after the reopening, so the
    // chests have no reason of their own to appear.
    t.advance(3);
    EXPECT_TRUE(claims.lines.empty()) << "no late answer of the opening";
    for (int kind : {A::Mvp, A::Rank}) {
        EXPECT_EQ(chestAnimation(*tab, kind), "") << "no late drop, kind " << kind;
        EXPECT_FALSE(tab->signOf(kind)->isVisible());
    }
}

} // namespace

