/*
 * Opens the boss windows on a test UI, feeds the model and reads the widgets back, so each test
 * follows a value from the model to what the player sees. Most tests change the model while the
 * window is open, which checks that the view listens, while others set it first and check what
 * opening shows. Countdowns depend on the client clock, so end times are given relative to now()
 * and the clock is stepped. The later fixture adds packages to the award table before the client
 * starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "camp_boss/CampBossWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/model/CampBossManager.h"
#include "game/camp/model/CampManager.h"
#include "game/campBoss/view/CampBossInspireView.h"
#include "game/campBoss/view/CampBossNoticeView.h"
#include "game/campBoss/view/CampBossResultViews.h"
#include "game/campBoss/view/CampBossSceneInfo.h"
#include "game/event/AssetsEvents.h"
#include "game/role/CurrencyType.h"
#include "game/role/model/vo/RoleVo.h"
#include "game/team/TeamConsts.h"
#include "game/tip/TipsConst.h"
#include "game/tip/view/HelpTipsView.h"

namespace {

using namespace campbosstest;
using BossState = CampBossConst::BossState;
using E = CampBossManager::LocalEvent;

struct CampBossViews : CampBossWire {
    using CampBossWire::CampBossWire;
    CampBossManager& m() { return t.module<CampBossManager>(); }
    // Read anew at each call, so an end time given as now() + 5 counts from where the stepped
    // clock stands.
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    template <class V>
    V* open() {
        // The clock moves 0.1 seconds before the view is fetched. A window that closes itself at
        // once may be gone by then, so such a test opens it through the UI directly.
        t.ui().open(V::kModuleName);
        t.advance(0.1);
        return t.ui().getView<V>(V::kModuleName);
    }
    template <class V>
    bool isOpen() {
        return t.ui().isOpened(V::kModuleName);
    }
    static std::string text(View& v, const engine::Widget::Ptr& w) {
        // Plain labels are tried first, then rich ones. Any other widget, or a null pointer, gives
        // "?", so a wrong name shows up as a failed comparison.
        if (auto l = std::dynamic_pointer_cast<engine::Label>(w)) {
            return l->getText();
        }
        if (auto r = std::dynamic_pointer_cast<engine::RichLabel>(w)) {
            return r->getText();
        }
        (void)v;
        return "?";
    }
    std::string text(View& v, std::string_view name) { return text(v, v.getWidget(name)); }
    // Looks for the label inside the row, because the rows use the same label names, such as
    // labPlayer.
    std::string rowText(View& v, const std::string& row, std::string_view label) {
        return text(v, v.getWidget(row)->seek<engine::Widget>(label));
    }
    PropsProtocol::pt_bag_props award(int64_t tid) {
        PropsProtocol::pt_bag_props p;
        p.set_tid(tid);
        p.set_count(1);
        return p;
    }
};

TEST_F(CampBossViews, ThePanelHidesMissingRowsAndShowsTheOwnRowBeforeAnyRecord) {
    // Has to be set before opening: the own row shows this name while no damage record has
    // arrived.
    t.module<RoleManager>().getRoleBaseVo().setName("阿木");
    auto* panel = open<CampBossSceneInfo>();
    ASSERT_NE(panel, nullptr);
    for (const std::string row : {"wtPlayer1", "wtPlayer2", "wtPlayer3", "wtRank1", "wtRank2", "wtRank3"}) {
        EXPECT_FALSE(panel->getWidget(row)->isVisible()) << row;
    }
    EXPECT_EQ(rowText(*panel, "wtMy", "labPlayer"), "阿木");
    EXPECT_EQ(rowText(*panel, "wtMy", "labHurt"), "0");

    // Records hold rank, player id, name and damage. There are two of them, so the third row has
    // to stay hidden; likewise the single faction record below fills just the first rank row.
    m().parseSimplePlayerHurtInfo({{1, 7001, "阿木", 1500}, {2, 8002, "乙", 900}});
    m().updateCampHurtInfo(2, 1000, 300);
    EXPECT_TRUE(panel->getWidget("wtPlayer2")->isVisible());
    EXPECT_FALSE(panel->getWidget("wtPlayer3")->isVisible());
    EXPECT_EQ(rowText(*panel, "wtPlayer1", "labPlayer"), "1.阿木");
    EXPECT_EQ(rowText(*panel, "wtPlayer2", "labPlayer"), "2.乙");
    auto own = panel->getWidget("wtPlayer1")->seek<engine::Label>("labPlayer");
    auto other = panel->getWidget("wtPlayer2")->seek<engine::Label>("labPlayer");
    // Row 1 carries the id 7001, the player's own, and so gets the highlight colour.
    EXPECT_EQ(own->getTextColor(), Color::convertToColor("#fff295"));
    EXPECT_EQ(other->getTextColor(), Color::convertToColor("#c6c3ba"));
    EXPECT_TRUE(panel->getWidget("wtRank1")->isVisible());
    EXPECT_FALSE(panel->getWidget("wtRank2")->isVisible());
    EXPECT_EQ(rowText(*panel, "wtRank1", "labRank"), LanguageUtil::getLanguage(10622, int64_t(1)));

    // Once the own record is in, the row shows a fixed text instead of the player's name.
    m().parseMyHurtInfo({2, 7001, "阿木", 900});
    EXPECT_EQ(rowText(*panel, "wtMy", "labPlayer"), lang(70082));
}

TEST_F(CampBossViews, EachHelpButtonTakesItsTapAndShowsItsOwnHelp) {
    auto* panel = open<CampBossSceneInfo>();
    ASSERT_NE(panel, nullptr);
    const std::pair<const char*, int64_t> cases[] = {{"btnHelp", CampBossSceneInfo::kCampHelpText},
                                                     {"btnHelp1", CampBossSceneInfo::kPlayerHelpText}};
    for (const auto& [button, text] : cases) {
        t.tap(*panel->getWidget(button));
        // The cast gives null both when no window is open and when it is of another type, so the
        // assertion below covers both.
        auto* help = dynamic_cast<HelpTipsView*>(t.ui().getOpenedUI(std::string(TipsConst::TipsType::HelpTipsView)));
        ASSERT_NE(help, nullptr) << button;
        EXPECT_EQ(help->getShownTexts(), std::vector<std::string>{lang(text)}) << button;
        // Closed before the next round, so the second button cannot pass on the first one's
        // window.
        t.ui().close(std::string(TipsConst::TipsType::HelpTipsView));
        t.advance(0.1);
    }
}

TEST_F(CampBossViews, ATapOnMoreOpensTheHurtRankWindow) {
    auto* panel = open<CampBossSceneInfo>();
    ASSERT_NE(panel, nullptr);
    const engine::Widget& more = *panel->getWidget("richMore");
    ASSERT_TRUE(more.isShownOnScreen());
    EXPECT_FALSE(isOpen<CampBossHurtRankView>());
    t.tap(more);
    t.advance(0.1);
    EXPECT_TRUE(isOpen<CampBossHurtRankView>());
}

TEST_F(CampBossViews, TheBonusDropsTrailingZeros) {
    struct Case {
        int64_t hundredths;
        const char* shown;
    };
    auto* panel = open<CampBossSceneInfo>();
    auto label = panel->getWidget("btnInspire")->seek<engine::Label>("labValue");
    EXPECT_EQ(label->getText(), "0%");
    // The model counts in hundredths of a percent: 1234 reads 12.34% and 250 reads 2.5%. Zeros are
    // dropped only after the point, so 1000 is 10% and not 1%.
    for (const Case c : {Case{250, "2.5%"}, Case{1000, "10%"}, Case{1234, "12.34%"}, Case{5, "0.05%"}, Case{0, "0%"}}) {
        m().setHurtRate(c.hundredths);
        EXPECT_EQ(label->getText(), c.shown) << c.hundredths;
    }
}

TEST_F(CampBossViews, ThePanelsCountdownIsOneAndNeverNegative) {
    auto* panel = open<CampBossSceneInfo>();
    EXPECT_EQ(text(*panel, "labFinishTime"), "00:00");
    EXPECT_FALSE(panel->isCounting());
    // Without an end time no countdown runs, and the text must not slip below zero as time passes.
    t.advance(3.0);
    EXPECT_EQ(text(*panel, "labFinishTime"), "00:00");

    const size_t before = panel->timerCount();
    m().setBossStateInfo(BossState::LIVING, now() + 600);
    t.advance(0.4);
    // Passing through the finished state is what lets the new end time in; a second living state
    // directly after the first would keep the old one.
    m().setBossStateInfo(BossState::FINISH, 0);
    m().setBossStateInfo(BossState::LIVING, now() + 124);
    // One timer more than before, although two countdowns were started: the second replaces the
    // first.
    EXPECT_EQ(panel->timerCount(), before + 1);
    // 124 seconds are two minutes and four seconds.
    EXPECT_EQ(text(*panel, "labFinishTime"), "02:04");
    t.advance(1.05);
    // Worked out from the clock's current reading, so it does not depend on how the fractional
    // steps fall within a second.
    EXPECT_EQ(text(*panel, "labFinishTime"),
              TimeUtil::timeConversion(m().getFinishTime() - now(), "mm:ss", TimeUtil::Zone::Utc));
    EXPECT_EQ(panel->timerCount(), before + 1);
}

TEST_F(CampBossViews, TheInspireEffectPlaysWhileInspirationsAreLeftAndTheButtonSlides) {
    auto* panel = open<CampBossSceneInfo>();
    EXPECT_FALSE(panel->hasInspireEffect());
    // The third argument is the number of inspirations left. The effect runs at 2 and still at 1,
    // and ends at 0.
    m().parseInspireInfoMsg(0, 0, 2, 10);
    EXPECT_TRUE(panel->hasInspireEffect());
    m().parseInspireInfoMsg(0, 0, 1, 10);
    EXPECT_TRUE(panel->hasInspireEffect());
    m().parseInspireInfoMsg(0, 0, 0, 10);
    EXPECT_FALSE(panel->hasInspireEffect());

    auto button = panel->getWidget("btnInspire");
    // Taken while the panel is extended; both positions below are measured from it.
    const double x = panel->getInspireBaseX();
    ASSERT_TRUE(panel->getIsExtend());
    panel->setIsExtend(false);
    t.advance(0.3);
    EXPECT_DOUBLE_EQ(button->getPosition().x, x - button->getSize().width / 2);
    // Collapsing a collapsed panel must not shift the button by another half of its width.
    panel->setIsExtend(false);
    t.advance(0.3);
    EXPECT_DOUBLE_EQ(button->getPosition().x, x - button->getSize().width / 2) << "an unchanged state moves nothing";
    panel->setIsExtend(true);
    t.advance(0.3);
    EXPECT_DOUBLE_EQ(button->getPosition().x, x);
}

TEST_F(CampBossViews, ANewcomerWithoutTheChoiceSeesTheActivitySide) {
    // Within one scene: the panel keeps the side it had.
    t.ctx().gameManager().setServerEnterScene(true);
    auto* panel = open<CampBossSceneInfo>();
    panel->showTaskView();
    ASSERT_EQ(panel->getAutoState(), TeamConsts::AutoState::TASK);
    t.ui().close(CampBossSceneInfo::kModuleName);
    // The level is checked when the panel opens: at 32 the activity side wins, although the panel
    // was last left on the task side.
    setLevel(32);
    panel = open<CampBossSceneInfo>();
    EXPECT_EQ(panel->getAutoState(), TeamConsts::AutoState::AUTO);

    // An older player, or one who chose the task, keeps the task side.
    panel->showTaskView();
    t.ui().close(CampBossSceneInfo::kModuleName);
    // The level is still 32, so the stored choice alone is what keeps the task side this time.
    t.module<CampManager>().setActivityTaskState(true);
    panel = open<CampBossSceneInfo>();
    EXPECT_EQ(panel->getAutoState(), TeamConsts::AutoState::TASK);
}

TEST_F(CampBossViews, TheNoticeWindowClosesAtOnceForAPastTime) {
    m().setNoticeTime(now() - 5);
    // Opened without the helper, whose clock step would let the window close before its label
    // could be read.
    t.ui().open(CampBossNoticeView::kModuleName);
    auto* notice = t.ui().getView<CampBossNoticeView>(CampBossNoticeView::kModuleName);
    ASSERT_NE(notice, nullptr);
    // This window writes the full-width colon, unlike the panel's countdown.
    EXPECT_EQ(text(*notice, "labTime"), "00：00");
    t.advance(0.05);
    EXPECT_FALSE(isOpen<CampBossNoticeView>());

    // 65 seconds read as one minute and five seconds.
    m().setNoticeTime(now() + 65);
    notice = open<CampBossNoticeView>();
    EXPECT_EQ(text(*notice, "labTime"), "01：05");
    t.advance(1.05);
    EXPECT_EQ(text(*notice, "labTime"), "01：04");
}

TEST_F(CampBossViews, TheWarmWindowCountsFiveToOneThenCloses) {
    auto* warm = open<CampBossWarmView>();
    // Sent after opening, since the open window takes the wave's time and the number of monsters
    // from the event.
    m().dispatchEvent(E::MON_NOTIC, now() + 5, int64_t(12));
    EXPECT_EQ(text(*warm, "labMonNum"), "12");
    std::vector<std::string> shown{text(*warm, "labTime")};
    for (int i = 0; i < 4; ++i) {
        // Each step is slightly over a second, so it crosses one tick of the countdown. Four of
        // them make 4.2 seconds and leave the window at "1"; the last step passes the five.
        t.advance(1.05);
        shown.push_back(text(*warm, "labTime"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_TRUE(isOpen<CampBossWarmView>());
    t.advance(1.0);
    EXPECT_FALSE(isOpen<CampBossWarmView>());

    warm = open<CampBossWarmView>();
    // The wave was due a second ago, so there is nothing to count.
    m().dispatchEvent(E::MON_NOTIC, now() - 1, int64_t(3));
    t.advance(0.05);
    EXPECT_FALSE(isOpen<CampBossWarmView>()) << "a wave already due closes the window at once";
}

TEST_F(CampBossViews, TheInspireWindowShowsItsFacesAndChecksTheBalance) {
    // A total of 300 shows as 3% and the second rate of 150 as 1.5. With no inspirations left, the
    // button gives way to btnNo, which answers a tap with a toast.
    m().parseInspireInfoMsg(300, 150, 0, 0);
    auto* view = open<CampBossInspireView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text(*view, "labTime"), "0");
    EXPECT_EQ(view->getWidget<engine::Label>("labTime")->getTextColor(), Color::getNotEnoughRed());
    EXPECT_FALSE(view->getWidget("btnInspire")->isVisible());
    EXPECT_TRUE(view->getWidget("btnNo")->isVisible());
    EXPECT_EQ(text(*view, "labCast"), lang(70084));
    EXPECT_EQ(text(*view, "labTotalAdd"), "3%");
    EXPECT_EQ(text(*view, "richAdd"), LanguageUtil::getLanguage(17157, std::string("1.5")));
    t.tap(*view->getWidget("btnNo"));
    ASSERT_FALSE(t.toasts().empty());
    EXPECT_EQ(t.toasts().back(), lang(17159));

    // A price above the balance: the shortage prompt and no request.
    t.module<RoleManager>().getRoleVo().setAmount(ShopConst::CurrencyType::TavrinCoin, 10);
    // The window stays open and takes the new figures: two inspirations left at a price of 20,
    // against a balance of 10.
    m().parseInspireInfoMsg(300, 150, 2, 20);
    EXPECT_TRUE(view->getWidget("btnInspire")->isVisible());
    EXPECT_NE(text(*view, "labCast").find(LanguageUtil::getLanguage(70083, int64_t(20))), std::string::npos);
    BusRecorder bus{t.bus(), Event::ASSETS_ALERT};
    BusRecorder asks{m(), E::CS_REQUEST_INSPIRE};
    t.tap(*view->getWidget("btnInspire"));
    // The prompt names the currency that is short, as its number.
    EXPECT_EQ(bus.lines, std::vector<std::string>{"ASSETS_ALERT " +
                                                  std::to_string(int(ShopConst::CurrencyType::TavrinCoin))});
    EXPECT_TRUE(asks.lines.empty());
    // A balance equal to the price is enough.
    t.module<RoleManager>().getRoleVo().setAmount(ShopConst::CurrencyType::TavrinCoin, 20);
    t.tap(*view->getWidget("btnInspire"));
    EXPECT_EQ(asks.lines.size(), 1u);
}

TEST_F(CampBossViews, TheRankWindowAsksForTheRankingAndShowsTheOwnLine) {
    // Has to listen before the window opens, because the ranking is asked for on opening.
    BusRecorder asks{m(), E::CS_REQUEST_RANK_DETAIL};
    auto* view = open<CampBossHurtRankView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(asks.lines.size(), 1u);
    EXPECT_EQ(rowText(*view, "wtMy", "labHurt"), "0");
    // A player without a record is shown with the rank 9999.
    EXPECT_EQ(rowText(*view, "wtMy", "labRank"), lang(70086) + "9999");

    // The package 300013 holds four drops, few enough for direction 0.
    m().parseRankDetailMsg({{1, 8001, "甲", 900}, {2, 7001, "乙", 800}}, 300013);
    EXPECT_EQ(view->getWidget<engine::GridView>("gvPlayer")->getItemCount(), 2u);
    EXPECT_EQ(view->getWidget<engine::GridView>("gvDrop")->getItemCount(), 4u);
    EXPECT_EQ(view->getDropDirection(), 0);
}

// The shipped award table with two packages of eight and nine drops.
FixtureOptions withDropPackages() {
    // Starts from the real table and adds to it, so the packages used elsewhere stay available.
    std::ifstream in(std::string(CLIENT_RES_DIR) + "/config/award_config.tbl");
    std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string rows;
    for (const auto& [id, n] : {std::pair{990008, 8}, std::pair{990009, 9}}) {
        rows += "    [" + std::to_string(id) + "] = { list = {";
        for (int i = 0; i < n; ++i) {
            // The comma goes before each drop except the first. The amounts run from 1 upwards,
            // which makes the drops of a package distinct.
            rows += std::string(i ? "," : "") + " { tid = 100001, num = " + std::to_string(i + 1) + " }";
        }
        rows += " } },\n";
    }
    // The rows go in just before the brace that closes the table. If the file's ending does not
    // match this text, rfind finds nothing and insert throws, so the fixture fails at once.
    table.insert(table.rfind("}\nreturn award_config"), rows);
    return FixtureOptions{.files = {{"config/award_config.tbl", table}}};
}

struct CampBossRankDrops : CampBossViews {
    // The options have to go in through the constructor, as the changed table must be in place
    // when the base fixture sets up.
    CampBossRankDrops() : CampBossViews(withDropPackages()) {}
};

TEST_F(CampBossRankDrops, EightDropsLieOneWayAndNineTheOther) {
    auto* view = open<CampBossHurtRankView>();
    ASSERT_NE(view, nullptr);
    auto drops = view->getWidget<engine::GridView>("gvDrop");
    // Eight is the largest number for direction 0 and nine the first for direction 1. The same
    // open window gets both lists, so it must switch while showing.
    m().parseRankDetailMsg({}, 990008);
    EXPECT_EQ(drops->getItemCount(), 8u);
    EXPECT_EQ(view->getDropDirection(), 0);
    m().parseRankDetailMsg({}, 990009);
    EXPECT_EQ(drops->getItemCount(), 9u);
    EXPECT_EQ(view->getDropDirection(), 1);
}

TEST_F(CampBossViews, TheResultGridsWidenWithTheAwardsAndAnUnknownPlaceHasNoText) {
    struct Case {
        size_t awards;
        double width;
    };
    // Up to six awards take 100 each in width. Seven would need 700 but the grid stops at 642.
    for (const Case c : {Case{3, 300}, Case{6, 600}, Case{7, 642}}) {
        SCOPED_TRACE(c.awards);
        std::vector<PropsProtocol::pt_bag_props> awards(c.awards, award(100001));
        m().parseResultMsg(1, 2, 75, 100, 1200, 5, awards);
        auto* view = open<CampBossSuccessView>();
        ASSERT_NE(view, nullptr);
        auto grid = view->getWidget<engine::GridView>("gvDrop");
        EXPECT_EQ(grid->getSize().width, c.width);
        EXPECT_EQ(grid->getItemCount(), c.awards);
        // The text belongs to the second place, given as the second argument of the result. The
        // fourth place further down has none and leaves the label empty.
        EXPECT_EQ(text(*view, "labAdd"), lang(17169));
        t.ui().close(CampBossSuccessView::kModuleName);
    }
    m().parseResultMsg(1, 4, 75, 100, 1200, 5, {});
    auto* view = open<CampBossSuccessView>();
    EXPECT_EQ(text(*view, "labAdd"), "");

    // Two of the three awards share an id, yet the width is 300: repeated awards are not merged.
    m().parseResultMsg(0, 2, 75, 100, 1200, 5, {award(100001), award(100002), award(100001)});
    auto* fail = open<CampBossFailView>();
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->getWidget<engine::GridView>("gvDrop")->getSize().width, 300);
    EXPECT_EQ(text(*fail, "labDesc"), lang(17167));
    EXPECT_TRUE(fail->getWidget("img2")->isGrey());
}

} // namespace
