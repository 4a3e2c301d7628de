/*
 * Drives the Devil Square page with taps and model updates and checks both what it shows and what
 * it hands on. Values go in through the manager's parse methods, with no server connection, and
 * the page picks up the changes. A listener object on the boss module and the global bus collects
 * the page's requests, mostly as short text lines, so that their order can be compared. Some tests
 * fill the model before opening the page and others after, which covers filling at opening as well
 * as updating while open.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/Lifetime.h"
#include "core/framework/View.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/boss/BossConst.h"
#include "game/boss/BossEvents.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/devilSquare/view/DevilSquareView.h"
#include "game/boss/model/BossManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/tip/PropsGrid.h"
#include "support/client/ClientFixture.h"

namespace {

using State = BossConst::DevilSquareActivityState;
constexpr int64_t kNow = 1767225600;

// Notes the page's events in order of arrival. Enter requests are only counted, because the tests
// need to know that one was sent and nothing more.
struct HubEar : Lifetime {
    std::vector<std::string> lines;
    int enters = 0;
    void onBg() { lines.push_back("bg"); }
    void onModel(const ShowcaseRecord& r) { lines.push_back("model " + std::to_string(r.modelId)); }
    void onDel() { lines.push_back("del"); }
    void onDrop(const OpenAllDropArgs& a) {
        // The record is a variant. If it holds another alternative, or a null record, the line
        // says "drop 0"; a missing tab is likewise written as 0, so the handler never dereferences
        // an empty value.
        const BossBaseVo* const* one = std::get_if<const BossBaseVo*>(&a.record);
        const BossBaseVo* record = one ? *one : nullptr;
        lines.push_back("drop " + std::to_string(record ? record->getBossTid() : 0) + " tab " +
                        std::to_string(a.tab ? int(*a.tab) : 0));
    }
    void onEnter() { ++enters; }
};

struct DevilSquarePage : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    HubEar hub;

    void SetUp() override {
        // The clock is set before a page opens because the countdowns are measured against it.
        // Time moves on right after, so tests build end times from now() and not from kNow.
        t.ctx().gameManager().setServerTime(kNow);
        t.advance(0.5);
        BossManager& b = t.module<BossManager>();
        b.addEventListener<&HubEar::onBg>(BossManager::LocalEvent::BOSS_CHANGE_BG, &hub);
        b.addEventListener<&HubEar::onModel>(BossManager::LocalEvent::BOSS_MODEL_CHANGE, &hub);
        b.addEventListener<&HubEar::onDel>(BossManager::LocalEvent::BOSS_DEL_MODEL, &hub);
        b.addEventListener<&HubEar::onDrop>(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW, &hub);
        t.bus().addEventListener<&HubEar::onEnter>(Event::REQUEST_ENTER_DEVIL_SQUARE_MAP, &hub);
    }
    void TearDown() override {
        // hub is declared after t and is therefore destroyed first. Taking the listeners off here
        // means that no event raised while the client shuts down is aimed at it.
        BossManager& b = t.module<BossManager>();
        b.removeEventListener<&HubEar::onBg>(BossManager::LocalEvent::BOSS_CHANGE_BG, &hub);
        b.removeEventListener<&HubEar::onModel>(BossManager::LocalEvent::BOSS_MODEL_CHANGE, &hub);
        b.removeEventListener<&HubEar::onDel>(BossManager::LocalEvent::BOSS_DEL_MODEL, &hub);
        b.removeEventListener<&HubEar::onDrop>(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW, &hub);
        t.bus().removeEventListener<&HubEar::onEnter>(Event::REQUEST_ENTER_DEVIL_SQUARE_MAP, &hub);
    }
    DevilSquareManager& m() { return t.module<DevilSquareManager>(); }
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    DevilSquareView* open() {
        auto* v = dynamic_cast<DevilSquareView*>(t.ui().open("DevilSquareView"));
        t.advance(0.02);
        return v;
    }
    void close() {
        t.ui().close("DevilSquareView");
        t.advance(0.5);
    }
    template <class W = engine::Label>
    static std::shared_ptr<W> w(View* v, const char* name) {
        return v->getWidget<W>(name);
    }
    // Counts the running copies of one effect in a widget tree, root included. A node counts when
    // it carries the effect parameter and is named after the effect's resource, so 0 proves that
    // it was removed and 1 that it was not added twice.
    size_t effects(const engine::Widget::Ptr& root, int64_t id) {
        const std::string res(t.module<UIEffectManager>().getEffectBaseVo(id).getRes());
        size_t n = root->hasParam(UIEffectManager::kEffectTypeParam) && root->getName() == res ? 1 : 0;
        for (const auto& c : root->getChildren()) {
            n += effects(c, id);
        }
        return n;
    }
    // Finds a cell by the group stored on it, not by its index, so tests don't depend on the sort
    // order. Only visible cells are searched: a group scrolled out of view gives nullptr, just
    // like an unknown one.
    std::shared_ptr<engine::Widget> entry(View* v, int64_t group) {
        auto grid = v->getWidget<engine::GridView>("gridBoss");
        for (size_t i : grid->getVisibleIndices()) {
            if (grid->getCell(i)->getParamInt("bossGroup") == group) {
                return grid->getCell(i);
            }
        }
        return nullptr;
    }
};

TEST_F(DevilSquarePage, TheStateAreasAndTheirCountdowns) {
    // The end lies 3 h 0 min 5 s ahead, so after one second the label must read 03:00:04.
    m().parseActivityStateMsg(int(State::Closed), now() + 3 * 3600 + 5);
    auto* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getWidget("stateAreaClosed")->isVisible());
    EXPECT_FALSE(page->getWidget("btnEnter")->isVisible());
    EXPECT_FALSE(page->getWidget("txtCount")->isVisible());
    EXPECT_EQ(w(page, "txtClosed")->getText(), "12:00-24:00");
    t.advance(1.0);
    EXPECT_EQ(w(page, "txtOddTime")->getText(), "03:00:04");

    // The open page has to switch areas on its own here. Ninety seconds less the one that passes
    // below gives 01:29.
    m().parseActivityStateMsg(int(State::Boss), now() + 90);
    t.advance(0.02);
    EXPECT_FALSE(page->getWidget("stateAreaClosed")->isVisible());
    EXPECT_TRUE(page->getWidget("btnEnter")->isVisible());
    EXPECT_EQ(page->getWidget("btnEnter")->seek<engine::Label>("txt")->getText(), "立即前往");
    EXPECT_EQ(w<engine::Picture>(page, "imgAnger")->getTexture(), DevilSquareView::kAngerMaxFont);
    t.advance(1.0);
    EXPECT_EQ(w<engine::RichLabel>(page, "txtOddCount")->getText(),
              "入口关闭倒计时：<font color = '#74fd54'>01:29</font>");

    // An end time of 0 comes with a stage that has nothing to count, so the running countdown must
    // stop instead of going on with the old end.
    m().parseActivityStateMsg(int(State::BossClosed), 0);
    EXPECT_FALSE(page->isStateCounting());
    EXPECT_FALSE(page->getWidget("btnEnter")->isVisible());
    EXPECT_TRUE(page->getWidget("stateAreaBossClosed")->isVisible());
    EXPECT_EQ(w<engine::Picture>(page, "imgAnger")->getTexture(), DevilSquareView::kAngerMaxFont) << "kept";
    // The anger picture changes only now: the closed boss stage left the full-anger picture in
    // place, the closed minion stage replaces it.
    m().parseActivityStateMsg(int(State::MinionClosed), 0);
    EXPECT_EQ(w<engine::Picture>(page, "imgAnger")->getTexture(), DevilSquareView::kAngerNoMaxFont);
}

TEST_F(DevilSquarePage, TheMinionStageEntries) {
    struct Case {
        int64_t remaining, purchasable;
        const char* label;
        const char* count;
    } cases[] = {{0, 2, "购买门票", "剩余次数 <font color = '#fd0909'>0</font>"},
                 {0, 0, "立即前往", "剩余次数 <font color = '#fd0909'>0</font>"},
                 {3, 0, "立即前往", "剩余次数 <font color = '#74fd54'>3</font>"}};
    m().parseActivityStateMsg(int(State::Minion), now() + 600);
    auto* page = open();
    // The button offers a ticket only when no entry is left and one can be bought; with 0 and 0 it
    // keeps the enter text. The count is red at 0 and green above it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m().parseEnterTimesMsg(c.remaining, c.purchasable);
        EXPECT_EQ(page->getWidget("btnEnter")->seek<engine::Label>("txt")->getText(), c.label);
        EXPECT_EQ(w<engine::RichLabel>(page, "txtOddCount")->getText(), c.count);
    }
    // The minion stage has an end time too, yet the line shows the entries left, so no state
    // countdown may run.
    EXPECT_FALSE(page->isStateCounting());
    t.tap(*page->getWidget("btnEnter"));
    EXPECT_EQ(hub.enters, 1) << "the controller decides";
}

TEST_F(DevilSquarePage, AngerEffectsAndLuckGeometry) {
    auto* page = open();
    auto host = page->getWidget("imgAngerBg");
    // One point below the full value of 1200, so the ordinary effect must still be the one
    // playing.
    m().parseAngerMsg(1199);
    t.advance(0.1);
    EXPECT_EQ(page->getAngerEffectId(), DevilSquareView::kAngerEffect);
    EXPECT_EQ(effects(host, 6001), 1u);
    EXPECT_EQ(page->getAngerEffect()->getPosition().x, 349.5);
    // Reaching 1200 exactly already counts as full. The old effect has to go as the new one comes,
    // or both would play on the same host.
    m().parseAngerMsg(1200);
    t.advance(0.1);
    EXPECT_EQ(effects(host, 6001), 0u) << "disposed";
    EXPECT_EQ(effects(host, 6002), 1u);
    const auto kept = page->getAngerEffect();
    // Going further past the limit must not rebuild the effect, hence the comparison of the object
    // itself. The label shows the true 1250 while the bar stops at 100 percent.
    m().parseAngerMsg(1250);
    t.advance(0.1);
    EXPECT_EQ(page->getAngerEffect(), kept);
    EXPECT_EQ(w(page, "txtAnger")->getText(), "1250/1200");
    EXPECT_DOUBLE_EQ(w<engine::ProgressBar>(page, "barAnger")->getPercent(), 100);

    // The luck bar is half full at 100, which puts its maximum at 200. The effect's clipping width
    // and position must follow the same fill.
    m().parseLuckyMsg(100);
    t.advance(0.1);
    EXPECT_DOUBLE_EQ(w<engine::ProgressBar>(page, "barLucky")->getPercent(), 50);
    EXPECT_DOUBLE_EQ(page->getWidget("wtEffect")->getSize().width, 127);
    EXPECT_DOUBLE_EQ(page->getWidget("effectPro")->getPositionX(), 62.5);
    EXPECT_EQ(w(page, "txtLucky")->getText(), "幸运值 100");
    close();
    EXPECT_EQ(effects(host, 6002), 0u) << "disposed at deactivation";
}

TEST_F(DevilSquarePage, TheSelectedBossItsDropsAndTheKillLogButton) {
    auto* page = open();
    const auto frame = page->getWidget("imgBossSelect");
    // The background is announced before the model. The order is part of the check, so both lines
    // are read by index.
    EXPECT_EQ(hub.lines.front(), "bg");
    EXPECT_EQ(hub.lines.at(1), "model 2001") << "group 1 selected at first";
    ASSERT_NE(entry(page, 1), nullptr);
    // There is one selection frame for the whole page; it is moved by giving it a new parent, so
    // its parent tells which boss is selected.
    EXPECT_EQ(frame->getParent(), entry(page, 1).get());
    EXPECT_EQ(entry(page, 1)->seek<engine::Label>("txtBossLv")->getText(), "60级");
    EXPECT_EQ(page->getWidget("btnSuperBoss")->seek<engine::Label>("txtBossLv")->getText(), "60 级");
    EXPECT_EQ(w(page, "txtFight")->getText(), "推荐战力 26万");
    EXPECT_EQ(page->getWidget<engine::GridView>("gridBossAtt")->getItemCount(), 2u);
    EXPECT_TRUE(page->getWidget("btnKillLog")->isVisible());
    for (const char* slot : {"norDrop1", "bestDrop3"}) {
        EXPECT_NE(PropsGrid::findItem(*page->getWidget(slot)), nullptr) << slot;
    }
    // The super boss has its own button outside the grid, so selecting it must take the frame out
    // of the grid cell. Its group has no kill log button.
    t.tap(*page->getWidget("btnSuperBoss"));
    EXPECT_EQ(m().getSelectBossTid(), 5);
    EXPECT_EQ(frame->getParent(), page->getWidget("btnSuperBoss").get());
    EXPECT_FALSE(page->getWidget("btnKillLog")->isVisible()) << "group 5";
    EXPECT_EQ(hub.lines.back(), "model 2005");
    t.tap(*page->getWidget("btnAllDrop"));
    EXPECT_EQ(hub.lines.back(), "drop 5 tab 1");
    // The full-drop window opened over the page; it goes before the next tap.
    t.ui().close("BossAllDropView");
    t.frames(1);
    t.tap(*entry(page, 3));
    EXPECT_EQ(m().getSelectBossTid(), 3);
    EXPECT_TRUE(page->getWidget("btnKillLog")->isVisible());

    // A group without a record: no model, the frame detached.
    const size_t lines = hub.lines.size();
    // Selecting an unknown group must neither announce a model nor leave the frame on the boss
    // selected before.
    m().setSelectBossTid(99);
    EXPECT_EQ(hub.lines.size(), lines);
    EXPECT_EQ(frame->getParent(), nullptr);
    close();
    EXPECT_EQ(hub.lines.back(), "del");
    EXPECT_EQ(PropsGrid::findItem(*page->getWidget("norDrop1")), nullptr) << "cells back in the pool";
}

TEST_F(DevilSquarePage, ARevivingBossCountsDownToZeroAndStays) {
    // The three values are the group, its revival time and its count; a revival time of 0 further
    // down means alive.
    m().parseBossStateInfoListMsg(std::vector<DevilSquareBossState>{{2, now() + 10, 1}});
    auto* page = open();
    auto cell = entry(page, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->seek<engine::Picture>("imgBoss")->isGrey());
    EXPECT_TRUE(cell->seek<engine::Widget>("timebg")->isVisible());
    EXPECT_EQ(cell->seek<engine::RichLabel>("txtCount")->getText(),
              "<font color = '#b3b2bf'>可击败数量：</font><font color = '#ffb400'>1</font>");
    EXPECT_EQ(page->countdownEntries(), 1u);
    // Two seconds past the revival time: the text stops at zero instead of turning negative, and
    // the entry stays registered because only the server's next list brings the boss back.
    t.advance(12.0);
    EXPECT_EQ(cell->seek<engine::Label>("txtCdTime")->getText(), "00:00:00");
    EXPECT_TRUE(cell->seek<engine::Picture>("imgBoss")->isGrey()) << "until the next list";
    EXPECT_EQ(page->countdownEntries(), 1u);
    m().parseBossStateInfoListMsg(std::vector<DevilSquareBossState>{{2, 0, 1}});
    EXPECT_EQ(page->countdownEntries(), 0u);
    // The cell is looked up again because the new list may have refilled the grid. With the last
    // entry gone, the shared countdown must stop as well.
    EXPECT_FALSE(entry(page, 2)->seek<engine::Picture>("imgBoss")->isGrey());
    EXPECT_FALSE(page->isCounting());
}

TEST_F(DevilSquarePage, InformationAreasAndTheWatchBox) {
    auto* page = open();
    auto info = page->getWidget("bossInfoArea");
    auto log = page->getWidget("killLogArea");
    // The same button opens and closes its area, and the areas exclude each other: opening one
    // hides whichever was showing.
    t.tap(*page->getWidget("btnBossInfo"));
    EXPECT_TRUE(info->isVisible());
    t.tap(*page->getWidget("btnBossInfo"));
    EXPECT_FALSE(info->isVisible());
    t.tap(*page->getWidget("btnKillLog"));
    EXPECT_TRUE(log->isVisible());
    EXPECT_TRUE(page->getWidget("txtNoLog")->isVisible()) << "no log yet";
    t.tap(*page->getWidget("btnBossInfo"));
    EXPECT_FALSE(log->isVisible());
    EXPECT_TRUE(info->isVisible());
    page->showQs();
    EXPECT_TRUE(page->getWidget("areaDesc")->isVisible());
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(w(page, "txtDes")->getText(), LanguageUtil::getLanguage(DevilSquareView::kDescriptionText));

    // Group 1 is the selected one, so its log is the one on display. The test raises the change
    // event itself after storing the two records, and the grid must then replace the empty-log
    // text.
    m().parseBossKillLogMsg(1, {{kNow, "勇士"}, {kNow, "侠客"}});
    m().dispatchEvent(DevilSquareManager::LocalEvent::BOSS_KILL_LOG_CHANGE, int64_t{1});
    EXPECT_FALSE(page->getWidget("txtNoLog")->isVisible());
    EXPECT_EQ(page->getWidget<engine::GridView>("gridLog")->getItemCount(), 2u);

    t.tap(*page->getWidget("cbxWatch"));
    t.advance(0.5);
    EXPECT_TRUE(m().getHasWatchBossBorn(1));
    EXPECT_EQ(t.toasts(), std::vector<std::string>{LanguageUtil::getLanguage(10809)});
    close();
    // The box has to come back ticked from the manager's stored watch, not from the state of the
    // widget.
    page = open();
    EXPECT_TRUE(w<engine::CheckBox>(page, "cbxWatch")->isSelected());
    t.tap(*page->getWidget("cbxWatch"));
    EXPECT_FALSE(m().getHasWatchBossBorn(1));
}

} // namespace
