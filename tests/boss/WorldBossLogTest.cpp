/*
 * Checks the drop log window in two ways: through the opened window, for its rows, empty notice
 * and scroll position, and through the text function alone, for the wording and colours of a line.
 * Records are handed straight to the manager with parseBossKillDropList, without a server packet,
 * and the window shows those of the selected boss. The boss therefore has to be selected before
 * the window opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldBossDesk.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/boss/worldBoss/view/WorldBossLogView.h"
#include "game/camp/model/CampConst.h"
#include "game/scene/vo/MonsterBaseVo.h"

using namespace worldbosstest;

namespace {

// 2026-12-30 00:05 UTC.
constexpr int64_t kDropTime = 1798589100;
constexpr int64_t kPotion = 100001; // quality 2 in the shipped item table

// The shipped client with 60101 selected, its template named and floor 1's scene known; the
// device clock eight hours ahead of UTC.
struct WorldBossLog : WorldBossDesk {
    // The base SetUp comes first, since the rest needs the connected client. The template and the
    // scene supply the boss and scene names that a log line shows.
    void SetUp() override {
        WorldBossDesk::SetUp();
        MonsterBaseVo m;
        m.tid = 60101;
        m.level = 50;
        m.name = "魔王";
        t.module<SceneManager>().addMonsterBaseData(m);
        SceneManager::SceneConfigData s;
        s.tid = kFloor1Scene;
        s.name = "幽暗森林";
        t.module<SceneManager>().addSceneConfigData(s);
        // 28800 seconds ahead, so the drop time of 00:05 UTC reads 08:05 in the row's time label.
        t.clock().setLocalOffset(8 * 3600);
        world().setSelectBossTid(60101);
        t.ui().close("MainUIView");
        t.advance(1.0);
    }
    // Leaves the boss tid and the top mark at their defaults: parseBossKillDropList fills in both,
    // while a test that formats a record directly has to set the tid itself.
    static WorldBossDropRecord drop(std::string name, int camp, int64_t item = kPotion, int64_t map = kFloor1Scene) {
        WorldBossDropRecord r;
        r.time = kDropTime;
        r.playeName = std::move(name);
        r.campId = camp;
        r.itemTid = item;
        r.mapTid = map;
        return r;
    }
    // Returns null if the window did not open as this type, so callers assert before they use it.
    WorldBossLogView* open() {
        auto* v = dynamic_cast<WorldBossLogView*>(t.ui().open("WorldBossLogView"));
        t.advance(0.1);
        return v;
    }
    engine::GridView& grid(WorldBossLogView& v) { return *v.getWidget<engine::GridView>("gvList"); }
    engine::Widget::Ptr row(WorldBossLogView& v, size_t i) { return grid(v).getCell(i); }
};

} // namespace

TEST_F(WorldBossLog, OpeningShowsTheHeldListAndTheAnswerFillsTheRowsFromTheTop) {
    WorldBossLogView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("noList")->isVisible()) << "nothing arrived yet";
    EXPECT_FALSE(v->getWidget("logItem")->isVisible());
    EXPECT_EQ(grid(*v).getItemCount(), 0u);

    // Twelve rows come first so that the list can be scrolled down; the five-row answer must then
    // bring it back to offset 0.
    std::vector<WorldBossDropRecord> many(12, drop("甲", 1));
    world().parseBossKillDropList(60101, {}, many);
    ASSERT_EQ(grid(*v).getItemCount(), 12u);
    grid(*v).setScrollOffset({0, 200});
    world().parseBossKillDropList(60101, {drop("甲", 1), drop("乙", 2)}, {drop("丙", 3), drop("丁", 1), drop("戊", 2)});
    t.advance(0.1);
    EXPECT_FALSE(v->getWidget("noList")->isVisible());
    ASSERT_EQ(v->getDataList().size(), 5u);
    EXPECT_EQ(grid(*v).getScrollOffset().y, 0) << "jumped to the top";
    for (size_t i = 0; i < 5; ++i) {
        auto cell = row(*v, i);
        ASSERT_NE(cell, nullptr) << i;
        // Two records came in the top list and three in the ordinary one, so only rows 0 and 1
        // carry the icon.
        EXPECT_EQ(cell->seek<engine::Widget>("imgTopIcon")->isVisible(), i < 2) << i;
    }
    EXPECT_EQ(row(*v, 2)->seek<engine::Label>("labTime")->getText(), "2026年12月30日 08时05分");

    // A report for another boss refreshes with the selected boss's list.
    world().parseBossKillDropList(60102, {}, {drop("己", 1)});
    EXPECT_EQ(v->getDataList().size(), 5u);
    t.ui().close("WorldBossLogView");
    t.advance(1.0);
    // The report for 60102 was stored while 60101 was selected, so selecting it and opening again
    // shows its one record without a new answer.
    world().setSelectBossTid(60102);
    v = open();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->getDataList().size(), 1u) << "the previous list of the selected boss";
    EXPECT_EQ(v->getDataList()[0].playeName, "己");
}

TEST_F(WorldBossLog, ALineNamesTheFinderTheSceneTheBossAndTheItemInTheirColours) {
    using HtmlUtil::color;
    const std::string potion = color("经验药水", Color::getPropsColorStr(2));
    const CampConst::CampLogName faction = CampConst::getCampNameForLog(2);
    // The colour is optional and is dereferenced below, so the test stops here if this camp has
    // none.
    ASSERT_TRUE(faction.colour);
    struct Case {
        WorldBossDropRecord record;
        std::string finder, scene, item;
    };
    // Camp 2 puts its coloured name before the finder, camp 0 adds nothing. Markup in a name is
    // escaped so that it shows as text. In the last case scene 777 and item 999999 are unknown:
    // the scene falls back to text 70169 and the item to its bare number in its own colour.
    const std::vector<Case> cases = {
        {drop("乙", 2), color(faction.name, *faction.colour) + color("乙", "#f1d593"), "幽暗森林", potion},
        {drop("<b>甲</b>", 0), color(HtmlUtil::escape("<b>甲</b>"), "#f1d593"), "幽暗森林", potion},
        {drop("丙", 0, 999999, 777), color("丙", "#f1d593"), LanguageUtil::getLanguage(70169),
         color("999999", "#a7a5a6")},
    };
    for (const Case& c : cases) {
        WorldBossDropRecord r = c.record;
        r.monsterTid = 60101;
        EXPECT_EQ(WorldBossLogView::logText(r),
                  LanguageUtil::getLanguage(70168, c.finder, c.scene, color("魔王", "#51fdff"), c.item))
            << c.record.playeName;
    }
    // Left in the log by the last case.
    EXPECT_TRUE(t.log().contains("WorldBossLogView: no item template 999999"));
}
