/*
 * Checks scene layouts in three steps, from the raw text of a table file up to a role walking
 * through the finished scene. The first tests parse text straight into a SceneLayoutVo and look at
 * its rows, and at the geometry of a wall, without a client. The next ones start a client and read
 * the shipped layouts through SceneManager, the mini map and the boss lookup. The last ones hand
 * the client two small scenes, 9001 and 9002, move a role through them and compare the recorded
 * bus events, as text and in order, with what the areas and doors should raise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/global/ConfigManager.h"
#include "core/global/ConfigParser.h"
#include "core/global/ConfigView.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/scene/CameraController.h"
#include "game/scene/Livething.h"
#include "game/scene/PathFinder.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/ObstructLivethingVo.h"
#include "game/audio/AudioEvents.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/scene/vo/SceneLayoutVo.h"

// The dialogue text is a standard variant: its printer is declared before the recorder's template.
class BusRecorder;
std::string busText(const BusRecorder&, const DialogueId& id);

#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

// A text is printed in quotes and a number bare, so an id held as the text 25 and one held as the
// number 25 give different lines. get_if answers null for the alternative the variant does not
// hold, which leads on to the next test; whatever is neither text nor number prints as nil.
std::string busText(const BusRecorder&, const DialogueId& id) {
    if (const auto* text = std::get_if<std::string>(&id)) {
        return "\"" + *text + "\"";
    }
    if (const auto* n = std::get_if<int64_t>(&id)) {
        return std::to_string(*n);
    }
    return "nil";
}
// Prints the kind, the parameters in brackets, then the editor id: kind 7 with the parameters 25
// and 0 from area 8 becomes "{7 [25,0] 8}". The expected lines of the area tests are written in
// this form, so a change here changes them all.
std::string busText(const BusRecorder&, const SceneTriggerEvent& e) {
    std::string params;
    for (int64_t p : e.params) {
        // The comma goes before a number, and an empty `params` marks the first one. That holds
        // because a printed number has at least one character, so the text is no longer empty
        // after the first round.
        params += (params.empty() ? "" : ",") + std::to_string(p);
    }
    return "{" + std::to_string(e.kind) + " [" + params + "] " + std::to_string(e.editorId) + "}";
}
std::string busText(const BusRecorder&, const LivethingTarget& t) {
    return "{" + std::to_string(t.type) + " " + std::to_string(t.id) + "}";
}
// The state is part of the line, so the door test can tell from the text alone that a door was
// announced while it blocked: door 22 prints as "door 22 blocking".
std::string busText(const BusRecorder&, const ObstructLivethingVo& door) {
    return "door " + std::to_string(door.getID()) + (door.getObstructAble() ? " blocking" : " open");
}

namespace {

// A layout read from text, as the scene service reads a file.
struct Parsed {
    // The view that the layout is read from points into this document, which therefore has to
    // outlive the reading. Declared before `vo`, it is also destroyed after it, and returning a
    // Parsed by value moves the pointer without moving the document itself.
    std::unique_ptr<cfg::Document> doc;
    SceneLayoutVo vo;
};
// A text that does not parse fails the test with the line and message of the error, but the caller
// goes on with a default layout: the function returns a value, so googletest's fatal ASSERT macros
// cannot be used in it.
Parsed parse(const std::string& text) {
    cfg::ParseError err;
    Parsed p;
    p.doc = cfg::parseTableFile("config/maps/1", text, err);
    EXPECT_TRUE(p.doc) << err.line << ": " << err.message;
    if (p.doc) {
        p.vo = SceneLayoutVo::parse(cfg::View(&p.doc->root().tableValue(), "maps/1", std::string()));
    }
    return p;
}

// Each case holds single quotes to one rule: they may be empty, may hold the other kind of quote,
// may enclose a key and may follow a `local`. Refused are a text closed by the wrong quote, one
// that runs over a line break, and the byte 0xff, which is not valid in UTF-8.
TEST(SceneLayoutFile, ASingleQuotedTextParsesInAnyTableFileWithTheDoubleQuotedRules) {
    struct Case {
        const char* text;
        bool ok;
        const char* value; // the field `v` when it parses
    };
    const Case cases[] = {
        {"return { v = '' }", true, ""},
        {"return { v = 'abc' }", true, "abc"},
        {"return { v = '火\"焰' }", true, "火\"焰"},
        {"return { ['v'] = 'x' }", true, "x"},
        {"local t = { v = '' } return t", true, ""},
        {"return { v = 'abc\" }", false, nullptr},
        {"return { v = 'two\nlines' }", false, nullptr},
        {"return { v = '\xff' }", false, nullptr},
    };
    for (const Case& c : cases) {
        cfg::ParseError err;
        auto doc = cfg::parseTableFile("config/any", c.text, err);
        ASSERT_EQ(doc != nullptr, c.ok) << c.text << ": " << err.message;
        // The refused cases carry a null `value`, so the comparison may run only when a document
        // came back.
        if (doc) {
            EXPECT_EQ(cfg::View(&doc->root().tableValue(), "any", std::string()).getString("v"), c.value) << c.text;
        }
    }
}

// Only the scene id and an empty npcBornAttrs are written. Sections that are absent altogether
// must read as empty maps, so that readers can loop over them without asking first whether they
// exist.
TEST(SceneLayoutFile, TheSmallestLayoutGivesEmptyLists) {
    Parsed p = parse("return { sceneId = 1, npcBornAttrs = {}, }");
    const SceneLayoutVo& vo = p.vo;
    EXPECT_EQ(vo.getSceneId(), 1);
    EXPECT_TRUE(vo.getTriggerDic().empty());
    EXPECT_TRUE(vo.getExitDic().empty());
    EXPECT_TRUE(vo.getTransferDic().empty());
    EXPECT_TRUE(vo.getRevivalDic().empty());
    EXPECT_TRUE(vo.getMonsterPointDic().empty());
    EXPECT_TRUE(vo.getSceneNpcDic().empty());
    EXPECT_TRUE(vo.getNpcBornAttrs().empty());
    EXPECT_TRUE(vo.getObstructDic().empty());
    EXPECT_TRUE(vo.getPlotDic().empty());
    EXPECT_TRUE(vo.getBossDic().empty());
}

// The values sit at the edges of what a reader must keep: a negative coordinate, 2147483647 as the
// largest signed 32-bit number, negative degrees, fractions, both kinds of empty text and empty
// lists. Some rows leave out optional fields on purpose, which the end of the test relies on.
const char* kFull = R"(return {
    sceneId = 1,
    trigger = {
        [9] = { name = "", shape = 0, worldPos = { 100, -5, 200 }, width = 600, height = 400, enterEvent = 7, enterEventParams = { 25, 0 }, leaveEvent = 0, leaveEventParams = {}, isBegin = 0 },
    },
    exits = {
        [94] = { name = "", shape = 0, worldPos = { 10, 0, 20 }, width = 300, height = 300, portalID = 1001 },
    },
    revival_area = {
        [4] = { name = "", shape = 0, worldPos = { 1, 2, 3 }, width = 500 , height = 500, degree = 0 },
    },
    always_npc_area = {
        [30] = { name = "首领", shape = 0, worldPos = { 700, 0, 800 }, width = 1, height = 1, npcGroupID = 1051, count = 1, refreshCount = 0, refreshRandom = 0, positionRandom = 0, delayRange1 = 0, delayRange2 = 0, loopCount = 2, minimumSurvive = 2147483647, degree1 = -99, degree2 = -99, finishEvent = 0, finishEventParams = {}, isEnd = 0, isExported = 1, exportOrder = 0, pathID = 0 },
        [31] = { name = "首领", shape = 0, worldPos = { 900, 0, 950 }, width = 1, height = 1, npcGroupID = 1051, count = 1, refreshCount = 0, refreshRandom = 0, positionRandom = 1, delayRange1 = 0, delayRange2 = 0, loopCount = 0, minimumSurvive = 0, degree1 = 0, degree2 = 360, finishEvent = 0, finishEventParams = {}, isEnd = 0, isExported = 1, exportOrder = 0, pathID = 0 },
    },
    npcBornAttrs = {
        [1032102] = { bornBGM = 0, bornPlot = 2147483647, bornAnimEnabled = 0, bornCharacterAnim = '', bornCharacterPos = { 0.000000, 0.000000 } },
    },
    npc = {
        [12] = { id = 200103, worldPos = { 5, 0, 6 }, pathId = 72, isExported = 1 },
    },
    obstructs = {
        [28] = { name = "", shape = 1, worldPos = { 50, 0, 60 }, width = 4000, height = 5000, depth = 5000, effectID = 6051, effectScale = 2.000000, rotationY = -91.756973 },
    },
    transfers = {
        [40] = { name = "", shape = 0, worldPos = { 300, 0, 400 }, width = 300, height = 300, transferID = 1009901 },
    },
    plots = {
        [50] = { name = "", shape = 0, worldPos = { 1, 0, 1 }, width = 600, height = 600, plotID = 100 },
    },
})";

TEST(SceneLayoutFile, EverySectionReadsTypedWithLargeValuesFacingsAndMissingFieldsAsWritten) {
    Parsed p = parse(kFull);
    const SceneLayoutVo& vo = p.vo;
    // The rows are fetched with at(), which throws for a missing id. A section that lost its row
    // thus fails the test instead of comparing a default row made on the spot, as operator[] would
    // do.
    const TriggerRow& dialog = vo.getTriggerDic().at(9);
    EXPECT_EQ(dialog.enterEvent, 7);
    // The trailing 0 counts: the list keeps both numbers as written, and the dialogue area's text
    // "25,0" further down depends on that.
    EXPECT_EQ(dialog.enterParams, (std::vector<int64_t>{25, 0}));
    EXPECT_EQ(dialog.pos.y, -5);
    EXPECT_EQ(dialog.width, 600);
    EXPECT_EQ(dialog.height, 400);
    const SpawnRow& fixed = vo.getMonsterPointDic().at(30);
    EXPECT_EQ(fixed.minimumSurvive, 2147483647);
    EXPECT_EQ(fixed.degree1, -99);
    EXPECT_EQ(fixed.loopCount, 2);
    EXPECT_EQ(vo.getMonsterPointDic().at(31).degree2, 360);
    EXPECT_EQ(vo.getNpcBornAttrs().at(1032102).bornPlot, 2147483647);
    EXPECT_EQ(vo.getNpcBornAttrs().at(1032102).bornCharacterAnim, "");
    EXPECT_EQ(vo.getNpcBornAttrs().at(1032102).bornCharacterPos, (std::vector<double>{0, 0}));
    const ObstructRow& wall = vo.getObstructDic().at(28);
    EXPECT_EQ(wall.shape, 1);
    EXPECT_EQ(wall.depth, 5000);
    EXPECT_EQ(wall.effectId, 6051);
    EXPECT_DOUBLE_EQ(wall.effectScale, 2.0);
    EXPECT_DOUBLE_EQ(wall.rotationY, -91.756973);
    EXPECT_EQ(vo.getPlotDic().at(50).plotId, 100);
    // What may be missing reads 0: the exit, transfer and revival carry no faction and no map flag.
    EXPECT_EQ(vo.getExitDic().at(94).getTid(), 1001);
    EXPECT_FALSE(vo.getExitDic().at(94).getShowAtMiniMap());
    EXPECT_EQ(vo.getExitDic().at(94).getCampId(), 0);
    EXPECT_FALSE(vo.getTransferDic().at(40).getShowAtMiniMap());
    EXPECT_EQ(vo.getRevivalDic().at(4).campId, 0);
    EXPECT_EQ(vo.getSceneNpcDic().at(12).mapSort, 0);
    EXPECT_EQ(vo.getSceneNpcDic().at(12).pathId, 72);
}

TEST(SceneLayoutFile, ASectionInDescendingIdsEqualsTheAscendingOne) {
    const char* up = R"(return { sceneId = 1, npcBornAttrs = {}, npc = {
        [3] = { id = 11, worldPos = { 1, 0, 2 }, pathId = 0, isExported = 1, mapSort = 1 },
        [7] = { id = 12, worldPos = { 3, 0, 4 }, pathId = 0, isExported = 1, mapSort = 2 },
        [20] = { id = 13, worldPos = { 5, 0, 6 }, pathId = 0, isExported = 0, mapSort = 3 },
    } })";
    const char* down = R"(return { sceneId = 1, npcBornAttrs = {}, npc = {
        [20] = { id = 13, worldPos = { 5, 0, 6 }, pathId = 0, isExported = 0, mapSort = 3 },
        [7] = { id = 12, worldPos = { 3, 0, 4 }, pathId = 0, isExported = 1, mapSort = 2 },
        [3] = { id = 11, worldPos = { 1, 0, 2 }, pathId = 0, isExported = 1, mapSort = 1 },
    } })";
    Parsed a = parse(up);
    Parsed b = parse(down);
    // The loop below walks through the ids of `a` alone. Equal sizes, together with at() finding
    // each of these ids in `b`, prove that both hold the same ids and that `b` has none besides.
    ASSERT_EQ(a.vo.getSceneNpcDic().size(), 3u);
    ASSERT_EQ(b.vo.getSceneNpcDic().size(), 3u);
    for (const auto& [id, npc] : a.vo.getSceneNpcDic()) {
        const NpcPlacement& other = b.vo.getSceneNpcDic().at(id);
        EXPECT_EQ(npc.getTid(), other.getTid()) << id;
        EXPECT_EQ(npc.getPosition().x, other.getPosition().x) << id;
        EXPECT_EQ(npc.mapSort, other.mapSort) << id;
        EXPECT_EQ(npc.getShowAtMiniMap(), other.getShowAtMiniMap()) << id;
    }
}

// The wall's box turns with it: width along its own x, depth across.
TEST(SceneLayoutFile, AWallBlocksTheSegmentsThatEnterItsTurnedBox) {
    // The extents are full lengths around the centre. Unturned, the box reaches from 500 to 1500
    // in x and from 950 to 1050 in z; turned by 90 degrees the two ranges change places. So the
    // line at x = 1400 cuts the unturned box and passes beside the turned one.
    ObstructRow wall;
    wall.pos = {1000, 0, 1000};
    wall.width = 1000;
    wall.depth = 100;
    struct Case {
        double rotation;
        engine::Vector3 from, to;
        bool crosses;
    };
    const Case cases[] = {
        {0, {1000, 0, 800}, {1000, 0, 1200}, true},   // straight through
        {0, {1400, 0, 800}, {1400, 0, 1200}, true},   // near its end
        {0, {1600, 0, 800}, {1600, 0, 1200}, false},  // past its end
        {0, {800, 0, 900}, {1200, 0, 900}, false},    // along it, outside
        {90, {1000, 0, 800}, {1000, 0, 1200}, true},  // along it once turned
        {90, {1400, 0, 800}, {1400, 0, 1200}, false}, // beside it once turned
        {90, {800, 0, 1400}, {1200, 0, 1400}, true},  // across its turned length
    };
    for (const Case& c : cases) {
        // One wall serves all cases and only its angle changes, so crosses() has to work from the
        // current fields at each call.
        wall.rotationY = c.rotation;
        EXPECT_EQ(wall.crosses(c.from, c.to), c.crosses) << c.rotation << " " << c.from.x << "," << c.from.z;
    }
    // The segment is the one that went straight through in the first case. With no depth the box
    // has no inside, and even a line through its centre must not count as blocked.
    wall.depth = 0;
    wall.rotationY = 0;
    EXPECT_FALSE(wall.crosses({1000, 0, 800}, {1000, 0, 1200}));
}

// The shipped catalogue as the scene service and its readers find it.
struct ShippedLayouts : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    SceneManager& scene() { return t.module<SceneManager>(); }
};

TEST_F(ShippedLayouts, TheEmptyScenesLoadWithEmptyListsAndNpc200103StandsInTwoScenes) {
    for (int64_t id : {1016, 1024, 1026, 1031, 10302}) {
        const SceneLayoutVo* vo = scene().getSceneLayoutConfigData(id);
        ASSERT_NE(vo, nullptr) << id;
        EXPECT_EQ(vo->getSceneId(), id);
        EXPECT_TRUE(vo->getExitDic().empty() && vo->getTransferDic().empty() && vo->getSceneNpcDic().empty() &&
                    vo->getMonsterPointDic().empty() && vo->getTriggerDic().empty())
            << id;
    }
    for (int64_t id : {10031, 10103}) {
        const SceneLayoutVo* vo = scene().getSceneLayoutConfigData(id);
        ASSERT_NE(vo, nullptr) << id;
        int found = 0;
        for (const auto& [editorId, npc] : vo->getSceneNpcDic()) {
            // The comparison adds 1 or 0, so the sum is the number of placements of this npc in
            // the scene, and a second one would fail the test as surely as none.
            found += npc.getTid() == 200103;
        }
        EXPECT_EQ(found, 1) << id;
    }
    // A scene without a file has none, said once.
    EXPECT_EQ(scene().getSceneLayoutConfigData(424242), nullptr);
    // The lookup is repeated on purpose. If the failure were reported at each request, the log
    // would hold the path twice and the count below would be 2 instead of 1.
    EXPECT_EQ(scene().getSceneLayoutConfigData(424242), nullptr);
    const std::string missing = "config/maps/424242.tbl";
    EXPECT_EQ(std::count_if(t.log().lines.begin(), t.log().lines.end(),
                            [&](const auto& line) { return line.text.find(missing) != std::string::npos; }),
              1);
    // The dungeon portal item's exit 94 leads through portal 1001.
    EXPECT_EQ(scene().getSceneLayoutConfigData(10099)->getExitDic().at(94).getTid(), 1001);
}

// The first half looks at what the mini map lists for scene 10099, the second at how a boss
// template is turned into a position in scene 1004.
TEST_F(ShippedLayouts, TheMapListsNoneOf10099sExitsAndTransfersAndTheBossLookupFindsEachSpawnPoint) {
    const SceneLayoutVo* home = scene().getSceneLayoutConfigData(10099);
    ASSERT_NE(home, nullptr);
    // The portals are given names before the map reads the scene, so that missing base data is not
    // what keeps its list empty.
    for (const auto& [id, exit] : home->getExitDic()) {
        scene().addExitBaseData({exit.getTid(), "门" + std::to_string(id)});
    }
    for (const auto& [id, circle] : home->getTransferDic()) {
        scene().addTransferBaseData({circle.getTid(), "阵" + std::to_string(id)});
    }
    ASSERT_EQ(home->getExitDic().size(), 3u);
    ASSERT_EQ(home->getTransferDic().size(), 2u);
    MiniMapManager& map = t.module<MiniMapManager>();
    map.parseSceneMapConfigById(10099);
    const auto* exits = map.getSmallBtnDataList(10099, MiniMapConsts::BigButtonType::Exit);
    // Both a null list and an empty one mean that there is nothing to show, so either is accepted.
    EXPECT_TRUE(exits == nullptr || exits->empty());

    // The boss home: templates 1051 to 1057 once each, 21102 at four points.
    const SceneLayoutVo* bossHome = scene().getSceneLayoutConfigData(1004);
    ASSERT_NE(bossHome, nullptr);
    int points21102 = 0;
    for (const auto& [id, point] : bossHome->getMonsterPointDic()) {
        points21102 += point.getMonsterGroupId() == 21102;
        // The lookup is compared with the layout's own row, not with written coordinates, so
        // moving the point in the data does not break the test. The pair holds x and z; the height
        // is left out.
        if (point.getMonsterGroupId() == 1053) {
            const auto [x, z] = BossBaseManager::getBossPosByScene(scene(), 1053, 1004);
            EXPECT_EQ(x, point.getPosition().x);
            EXPECT_EQ(z, point.getPosition().z);
        }
    }
    EXPECT_EQ(points21102, 4);
    // A template without a point in the scene gives the pair 0, 0 and no error.
    EXPECT_EQ(BossBaseManager::getBossPosByScene(scene(), 99999, 1004), (std::pair<double, double>{0, 0}));
}

// Scene 9001: two camera zones that touch along x = 1000, and a dialogue area; 9002: a wall
// across the way and one without extent.
const char* kAreas = R"(return {
    sceneId = 9001,
    trigger = {
        [5] = { name = "", shape = 0, worldPos = { 500, 0, 500 }, width = 1000, height = 1000, enterEvent = 11, enterEventParams = { 2 }, leaveEvent = 11, leaveEventParams = { 1 }, isBegin = 0 },
        [3] = { name = "", shape = 0, worldPos = { 1500, 0, 500 }, width = 1000, height = 1000, enterEvent = 11, enterEventParams = { 3 }, leaveEvent = 11, leaveEventParams = { 1 }, isBegin = 0 },
        [8] = { name = "", shape = 0, worldPos = { 500, 0, 3000 }, width = 400, height = 400, enterEvent = 7, enterEventParams = { 25, 0 }, leaveEvent = 0, leaveEventParams = {}, isBegin = 0 },
        [9] = { name = "", shape = 0, worldPos = { 3000, 0, 3000 }, width = 400, height = 400, enterEvent = 11, enterEventParams = { 900 }, leaveEvent = 11, leaveEventParams = { 1 }, isBegin = 0 },
        [12] = { name = "", shape = 0, worldPos = { 6000, 0, 6000 }, width = 400, height = 400, enterEvent = 12, enterEventParams = { 1002151 }, leaveEvent = 12, leaveEventParams = { 1002151 }, isBegin = 0 },
    },
    npcBornAttrs = {},
})";
// Wall 22 is turned by 90 degrees, so its width of 2000 runs along z, from -500 to 1500, and its
// depth of 100 covers x from 950 to 1050. A walk from x = 500 to x = 1500 at z = 500 meets it in
// the middle. Wall 23 has a width of 0 and is still made as a door.
const char* kWalls = R"(return {
    sceneId = 9002,
    npcBornAttrs = {},
    obstructs = {
        [22] = { name = "", shape = 0, worldPos = { 1000, 0, 500 }, width = 2000, height = 1000, depth = 100, effectID = 6051, effectScale = 1.000000, rotationY = 90.000000 },
        [23] = { name = "", shape = 0, worldPos = { 1000, 0, 5000 }, width = 0, height = 1000, depth = 100, effectID = 0, effectScale = 1.000000, rotationY = 0.000000 },
    },
})";

// Puts the two scenes under the paths where the scene service looks for layouts, so they take the
// same way in as shipped ones. The tests enter a scene first and then move the role, either by
// setting its position, which is a single step, or by walking.
struct SceneAreas : ::testing::Test {
    ClientFixture t{FixtureOptions{.files = {{"config/maps/9001.tbl", kAreas}, {"config/maps/9002.tbl", kWalls}}},
                    Start::NoWindows};
    // Not owned here: the scene manager receives the role's data and hands back the object. It is
    // made at the first entry and used again for later scenes, so it has to outlast a change of
    // scene.
    Livething* role = nullptr;
    SceneManager& scene() { return t.module<SceneManager>(); }

    void enter(int64_t sceneId, const engine::Vector3& at) {
        if (role == nullptr) {
            auto vo = std::make_unique<PlayerLivethingVo>();
            vo->setID(1);
            vo->setIsRole(true);
            role = &scene().addSceneObjectData(std::move(vo), LivethingConst::Player);
        }
        // The position and the current scene are both in place before the event goes out, so
        // whoever listens for the entry finds the role where it is to start. A role that starts
        // inside an area is reported as entering it.
        role->setPosition(at);
        scene().setCurSceneBaseVo(SceneBaseVo{sceneId, SceneConst::SceneType::Normal, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    // Unlike setting the position, this moves the role over time, so doors on the way can stop it.
    // The time has to cover the longest walk, about 5025 units from (1500, 500) to (1000, 5500);
    // otherwise the role would be measured while still on its way.
    void walkTo(const engine::Vector3& to) {
        role->movePath({to}, 0, nullptr);
        t.advance(20);
    }
};

TEST_F(SceneAreas, ADialogueAreaRaisesTheDungeonEventsWithItsTextAndTheFlowRemembersTheTrigger) {
    BusRecorder rec(t.bus(), Event::ENTER_DUP_DIALOG_TRIGGER, Event::LEAVE_DUP_DIALOG_TRIGGER,
                    Event::SCENE_TRIGGER_ENTER, Event::SCENE_TRIGGER_LEAVE);
    // Area 8 covers x from 300 to 700 and z from 2800 to 3200, so the start at z = 2000 lies
    // outside it, and also outside area 5, which ends at z = 1000.
    enter(9001, {500, 0, 2000});
    EXPECT_TRUE(rec.lines.empty());
    role->setPosition({500, 0, 3000});
    role->setPosition({520, 0, 3010});
    role->setPosition({500, 0, 2000});
    // Three moves give three lines. The dungeon event comes before the general one, and the second
    // move stays inside and raises nothing. The area's leaveEvent is 0, so no general leave
    // follows, yet the dialogue's own leave is raised with the text of the entry.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"ENTER_DUP_DIALOG_TRIGGER \"25,0\" 8", "SCENE_TRIGGER_ENTER {7 [25,0] 8}",
                                                   "LEAVE_DUP_DIALOG_TRIGGER \"25,0\""}));
    // The flow finds the trigger by the first parameter, 25, and still knows it after the role has
    // left the area.
    EXPECT_EQ(t.module<DupMainManager>().getTriggerId(25), 8);
}

TEST_F(SceneAreas, ABossAreaTellsTheBossFeaturesItsBossOnBothCrossings) {
    BusRecorder rec(t.bus(), Event::ENTER_BOSS_AREA, Event::LEAVE_BOSS_AREA);
    enter(9001, {500, 0, 2000});
    // Area 12 reaches from 5800 to 6200 in both directions, so the following step to x = 6100
    // stays inside and must not announce the boss a second time.
    role->setPosition({6000, 0, 6000});
    role->setPosition({6100, 0, 6000});
    role->setPosition({500, 0, 2000});
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"ENTER_BOSS_AREA 1002151", "LEAVE_BOSS_AREA 1002151"}));
}

TEST_F(SceneAreas, CameraZonesApplyTheirPresetLeavingFirstWhenAStepCrossesFromOneToTheNext) {
    CameraController& camera = t.module<CameraController>();
    const double height2 = ConfigManager::getCameraArgs(2).getReal("height");
    const double height1 = ConfigManager::getCameraArgs(1).getReal("height");
    // The heights are read from the configuration. Were they equal, the height checks below could
    // not tell one preset from the other, so the test stops here.
    ASSERT_NE(height1, height2);
    enter(9001, {500, 0, 2000});
    role->setPosition({500, 0, 500});
    EXPECT_EQ(camera.getPreset(), 2);
    EXPECT_EQ(camera.getOffsetHeight(), height2);
    // One step from zone 5 into zone 3: 5's leave (preset 1), then 3's enter (preset 3).
    BusRecorder rec(t.bus(), Event::SCENE_TRIGGER_ENTER, Event::SCENE_TRIGGER_LEAVE);
    // The next area has the lower id, 3 against 5. Handling the areas one by one in ascending
    // order would enter 3 first and then leave 5, and the camera would end with preset 1. All
    // leaves must therefore come before the enters.
    role->setPosition({1200, 0, 500});
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"SCENE_TRIGGER_LEAVE {11 [1] 5}", "SCENE_TRIGGER_ENTER {11 [3] 3}"}));
    EXPECT_EQ(camera.getPreset(), 3);
    role->setPosition({1200, 0, 2000});
    EXPECT_EQ(camera.getPreset(), 1);
    EXPECT_EQ(camera.getOffsetHeight(), height1);
    // A preset without a row leaves the camera as it is.
    camera.setOffsetHeight(777);
    // Area 9 asks for preset 900. The height of 777 belongs to neither preset checked above, so
    // applying or resetting anything here would show.
    role->setPosition({3000, 0, 3000});
    EXPECT_EQ(camera.getPreset(), 1);
    EXPECT_EQ(camera.getOffsetHeight(), 777);
}

TEST_F(SceneAreas, LeavingTheSceneInsideAnAreaRaisesNoLeaveAndTheNextSceneStartsOutside) {
    enter(9001, {500, 0, 500});
    // Recording starts after the entry, so the enter of area 5 is not among the lines and the list
    // has to stay empty until the scene is entered again.
    BusRecorder rec(t.bus(), Event::SCENE_TRIGGER_ENTER, Event::SCENE_TRIGGER_LEAVE);
    EXPECT_TRUE(scene().getTriggerAreas().size() == 5);
    t.bus().dispatchEvent(Event::LEAVE_SCENE);
    enter(9002, {500, 0, 500});
    // If area 5 were still held as occupied, this first move in a scene without areas would raise
    // its leave.
    role->setPosition({600, 0, 600});
    EXPECT_TRUE(rec.lines.empty());
    // Back in the first scene at the same point: entered afresh.
    enter(9001, {500, 0, 500});
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"SCENE_TRIGGER_ENTER {11 [2] 5}"}));
}

TEST_F(SceneAreas, ADoorMadeAtEntryBlocksTheWalkWhileSetAndLetsItThroughWhenCleared) {
    BusRecorder adds(scene(), SceneManager::DataEvent::ADD_OBSTRUCT);
    BusRecorder hits(t.bus(), Event::MOVE_COLLISION_BODY);
    enter(9002, {500, 0, 500});
    // Both walls are announced as blocking, even the one without extent: the flag says whether a
    // door is set, while its box decides what it stops.
    EXPECT_EQ(adds.lines, (std::vector<std::string>{"ADD_OBSTRUCT door 22 blocking", "ADD_OBSTRUCT door 23 blocking"}));
    // The cast gives null both for a missing object and for one of another type, so the check
    // below covers the two. The scene owns the door, and the pointer is good only until the next
    // scene is entered.
    auto* door = dynamic_cast<ObstructLivethingVo*>(scene().getLivethingVoByID(22, LivethingConst::Obstruct));
    ASSERT_NE(door, nullptr);
    ASSERT_NE(scene().getCurrentSceneObstructConfig(22), nullptr);
    EXPECT_EQ(scene().getCurrentSceneObstructConfig(22)->getPosition().x, 1000);

    walkTo({1500, 0, 500});
    EXPECT_LT(role->getPosition().x, 1000);
    EXPECT_FALSE(role->isMoving());
    // Steps refused one after the other against it are one contact: one event.
    EXPECT_FALSE(scene().checkRoleStep(role->getPosition(), {1500, 0, 500}));
    EXPECT_FALSE(scene().checkRoleStep(role->getPosition(), {1500, 0, 500}));
    // The walk that ran into the wall raised the one event. The two refused steps after it
    // continue the same contact and add none.
    EXPECT_EQ(hits.lines, (std::vector<std::string>{"MOVE_COLLISION_BODY {" + std::to_string(LivethingConst::Obstruct) +
                                                    " 22}"}));
    // The path search goes round the wall while it blocks.
    const ObstructRow& wall = *scene().getCurrentSceneObstructConfig(22);
    const std::vector<engine::Vector3> around = t.module<PathFinder>().findPath(role->getPosition(), {1500, 0, 500});
    ASSERT_FALSE(around.empty());
    double farthest = 0;
    for (const engine::Vector3& point : around) {
        // A segment from a point to itself asks whether that point lies inside the wall's box.
        EXPECT_FALSE(wall.crosses(point, point)) << point.x << "," << point.z;
        farthest = std::max(farthest, std::abs(point.z - 500));
    }
    // The wall reaches 1000 to either side of z = 500, so a path that passes it must have a point
    // farther away than that.
    EXPECT_GT(farthest, 1000); // round one of its ends
    EXPECT_NEAR(around.back().x, 1500, 50);

    door->setObstructAble(false);
    walkTo({1500, 0, 500});
    // The same walk as before now arrives exactly, so it was the door's flag that stopped it, and
    // passing through raises no further collision.
    EXPECT_EQ(role->getPosition().x, 1500);
    EXPECT_EQ(hits.lines.size(), 1u);
    // A wall without extent never blocks.
    walkTo({1000, 0, 5500});
    EXPECT_EQ(role->getPosition().z, 5500);
    // The next scene takes its doors with it.
    enter(9001, {500, 0, 500});
    // Door ids come from the layout, so a door left behind would go on blocking in a scene whose
    // layout does not have it.
    EXPECT_EQ(scene().getLivethingVoByID(22, LivethingConst::Obstruct), nullptr);
}

} // namespace
