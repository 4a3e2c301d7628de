/*
 * Parses the shipped scene layouts and holds each against one record shape per section, plus rules
 * that span rows and sections, such as an editor id used twice. shippedLayouts reads config/maps
 * into documents keyed by the number in the file name, and checkLayout turns one record into
 * failure strings without asserting anything itself. The first test reports those strings, the
 * second pins row counts, and the third feeds hand-written broken layouts to the same checkLayout.
 * kSections drives both the search for unknown sections and the checks of known ones, so a new
 * section has to be entered there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "config_tables/TableShapes.h"
#include "core/global/ConfigParser.h"

namespace {

namespace fs = std::filesystem;
using shapes::Field;
using shapes::Kind;
using shapes::RecordShape;

// req leaves Field's third member at its default, while opt sets it to false so that a row may
// omit the field.
Field req(std::string_view name, Kind kind) { return {name, kind}; }
Field opt(std::string_view name, Kind kind) { return {name, kind, false}; }

// These shapes are named objects because kSections keeps pointers to them.
const RecordShape kTrigger{"trigger area",
                           {req("name", Kind::Text), req("shape", Kind::Int), req("worldPos", Kind::IntList),
                            req("width", Kind::Int), req("height", Kind::Int), req("enterEvent", Kind::Int),
                            req("enterEventParams", Kind::IntList), req("leaveEvent", Kind::Int),
                            req("leaveEventParams", Kind::IntList), req("isBegin", Kind::Int)}};
const RecordShape kExit{"exit",
                        {req("name", Kind::Text), opt("campID", Kind::Int), req("shape", Kind::Int),
                         req("worldPos", Kind::IntList), req("width", Kind::Int), req("height", Kind::Int),
                         req("portalID", Kind::Int), opt("isExported", Kind::Int)}};
const RecordShape kRevival{"revival area",
                           {req("name", Kind::Text), opt("campID", Kind::Int), req("shape", Kind::Int),
                            req("worldPos", Kind::IntList), req("width", Kind::Int), req("height", Kind::Int),
                            req("degree", Kind::Int)}};
// Serves both npc_area and always_npc_area, so a field changed here changes what both sections
// must hold.
const RecordShape kSpawn{"spawn point",
                         {req("name", Kind::Text),          req("shape", Kind::Int),          req("worldPos", Kind::IntList),
                          req("width", Kind::Int),          req("height", Kind::Int),         req("npcGroupID", Kind::Int),
                          req("count", Kind::Int),          req("refreshCount", Kind::Int),   req("refreshRandom", Kind::Int),
                          req("positionRandom", Kind::Int), req("delayRange1", Kind::Int),    req("delayRange2", Kind::Int),
                          req("loopCount", Kind::Int),      req("minimumSurvive", Kind::Int), req("degree1", Kind::Int),
                          req("degree2", Kind::Int),        req("finishEvent", Kind::Int),
                          req("finishEventParams", Kind::IntList), req("isEnd", Kind::Int), req("isExported", Kind::Int),
                          req("exportOrder", Kind::Int),    req("pathID", Kind::Int)}};
const RecordShape kBorn{"NPC birth attributes",
                        {req("bornBGM", Kind::Int), req("bornPlot", Kind::Int), req("bornAnimEnabled", Kind::Int),
                         req("bornCharacterAnim", Kind::Text), req("bornCharacterPos", Kind::RealList)}};
// The `id` field is the NPC's own number and not the row key, which is the editor id. `pathId`
// ends in a small d here but is `pathID` in the spawn points; each section needs its own spelling.
const RecordShape kNpc{"NPC placement",
                       {req("id", Kind::Int), req("worldPos", Kind::IntList), req("pathId", Kind::Int),
                        req("isExported", Kind::Int), opt("mapSort", Kind::Int)}};
// effectScale and rotationY are real, and an integer literal doesn't pass for one: the last test
// expects `effectScale = 1` to fail with "expected real, found integer".
const RecordShape kObstruct{"wall",
                            {req("name", Kind::Text), req("shape", Kind::Int), req("worldPos", Kind::IntList),
                             req("width", Kind::Int), req("height", Kind::Int), req("depth", Kind::Int),
                             req("effectID", Kind::Int), req("effectScale", Kind::Real), req("rotationY", Kind::Real)}};
const RecordShape kTransfer{"transfer circle",
                            {req("name", Kind::Text), opt("campID", Kind::Int), req("shape", Kind::Int),
                             req("worldPos", Kind::IntList), req("width", Kind::Int), req("height", Kind::Int),
                             req("transferID", Kind::Int), opt("isExported", Kind::Int)}};
const RecordShape kPlot{"plot area",
                        {req("name", Kind::Text), req("shape", Kind::Int), req("worldPos", Kind::IntList),
                         req("width", Kind::Int), req("height", Kind::Int), req("plotID", Kind::Int)}};

// The sections in the exporter's order; every one but the birth attributes may be absent.
const std::vector<std::pair<std::string_view, const RecordShape*>> kSections{
    {"trigger", &kTrigger},   {"exits", &kExit},         {"revival_area", &kRevival},
    {"npc_area", &kSpawn},    {"always_npc_area", &kSpawn}, {"npcBornAttrs", &kBorn},
    {"npc", &kNpc},           {"obstructs", &kObstruct}, {"transfers", &kTransfer},
    {"plots", &kPlot}};

// Owns one parsed file. The Table references the tests take come out of `doc`, so the Layout has
// to outlive them. The unique_ptr makes it move-only.
struct Layout {
    int64_t id = 0;
    std::unique_ptr<cfg::Document> doc;
};

// Reads the folder afresh on each call, without going into subfolders. The file stem has to be a
// number, as in 101.tbl, because std::stoll throws on a stem with no leading digits.
std::map<int64_t, Layout> shippedLayouts() {
    std::map<int64_t, Layout> out;
    for (const auto& e : fs::directory_iterator(fs::path(CLIENT_RES_DIR) / "config" / "maps")) {
        if (e.path().extension() != ".tbl") {
            continue;
        }
        // Binary mode hands the parser the file's bytes without line-ending translation.
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        cfg::ParseError err;
        Layout l;
        l.id = std::stoll(e.path().stem().string());
        l.doc = cfg::parseTableFile("config/maps/" + e.path().stem().string(), text.str(), err);
        // EXPECT is used because a fatal ASSERT needs a function returning void. An unparsed file
        // is left out of the map, so the first test's count of 40 fails as well.
        EXPECT_TRUE(l.doc) << e.path() << ":" << err.line << ": " << err.message;
        if (l.doc) {
            // Reading l.id next to std::move(l) is fine: moving a Layout leaves its integer as it
            // was.
            out.emplace(l.id, std::move(l));
        }
    }
    return out;
}

// Every failure of one layout: a field of a wrong kind or missing, an unknown section, a
// `sceneId` other than the file's, an editor id used twice, an NPC placed twice.
std::vector<std::string> checkLayout(int64_t sceneId, const cfg::Table& record) {
    // Failures are collected instead of stopping at the first, so a layout with several breaks
    // reports them together and the broken-layout test can search for the one it planted.
    std::vector<std::string> out;
    const std::string name = "maps/" + std::to_string(sceneId);
    // An absent id, a non-integer and a wrong number give the same message. The null test has to
    // come first, since find gives null for a field that isn't there.
    const cfg::Value* id = record.find("sceneId");
    if (!id || !id->isInt() || id->intValue() != sceneId) {
        out.push_back(name + ".sceneId: expected the file's scene id");
    }
    // This is the one section whose absence is a failure. An empty table is enough, as in
    // `npcBornAttrs = {}`.
    if (!record.find("npcBornAttrs")) {
        out.push_back(name + ".npcBornAttrs: missing");
    }
    // Goes from the record's fields to kSections, the reverse of the loop below. That loop takes a
    // misspelled section for an absent one and skips it, so a stray `walls` is caught here alone.
    for (size_t i = 0; i < record.fieldCount(); ++i) {
        const std::string_view field = record.fieldName(i);
        // sceneId is a plain number and has no entry in kSections, so it is let through by name.
        bool known = field == "sceneId";
        for (const auto& [section, shape] : kSections) {
            known = known || field == section;
        }
        if (!known) {
            out.push_back(name + "." + std::string(field) + ": a section layouts lack");
        }
    }
    // Declared outside the section loop because an editor id must be unique across sections, not
    // just within one.
    std::set<int64_t> editorIds;
    // Kept apart from editorIds: an NPC number may equal some row's editor id without a clash.
    std::set<int64_t> npcIds;
    // Sections are visited in kSections order, not file order. With id 3 in both plots and
    // transfers, transfers takes it first and the failure names plots[3], even when plots is
    // written first.
    for (const auto& [section, shape] : kSections) {
        const cfg::Value* rows = record.find(section);
        if (!rows) {
            continue;
        }
        // A section of another type has no rows to walk, so it gets one failure and is passed over
        // before tableValue is called.
        if (!rows->isTable()) {
            out.push_back(name + "." + std::string(section) + ": expected a table");
            continue;
        }
        // The full path serves as the table name, which is how a shape failure comes to read like
        // maps/7.obstructs[4].effectScale.
        const std::string table = name + "." + std::string(section);
        const shapes::TableShape tableShape{table, shape};
        for (std::string& f : shapes::check(tableShape, rows->tableValue())) {
            out.push_back(std::move(f));
        }
        const cfg::Table& t = rows->tableValue();
        // Runs for one row and shares both id sets with the other sections. The keys of
        // npcBornAttrs stay out of the editor ids, so its row 1 doesn't clash with a trigger 1.
        auto visit = [&](int64_t key, const cfg::Value& row) {
            if (section != "npcBornAttrs" && !editorIds.insert(key).second) {
                out.push_back(table + "[" + std::to_string(key) + "]: editor id used twice");
            }
            // A row or id of the wrong type is passed over here because the shape check above
            // already covers it.
            if (section == "npc" && row.isTable()) {
                const cfg::Value* npc = row.tableValue().find("id");
                if (npc && npc->isInt() && !npcIds.insert(npc->intValue()).second) {
                    out.push_back(table + "[" + std::to_string(key) + "].id: NPC placed twice");
                }
            }
        };
        // Rows written without keys are numbered from 1, so index 0 is visited as editor id 1.
        // Otherwise the integer keys themselves are the editor ids.
        if (t.isList()) {
            for (size_t i = 0; i < t.list().size(); ++i) {
                visit(static_cast<int64_t>(i) + 1, t.list()[i]);
            }
        } else {
            for (const cfg::IntEntry& e : t.intEntries()) {
                visit(e.key, e.value);
            }
        }
    }
    return out;
}

// Gives 0 alike for an absent section, one that isn't a table and an empty one, so a count of 0
// doesn't show that the section exists.
size_t count(const cfg::Table& record, std::string_view section) {
    const cfg::Value* rows = record.find(section);
    return rows && rows->isTable() ? rows->tableValue().size() : 0;
}

TEST(SceneLayoutShapes, EveryShippedLayoutKeepsItsShapeAndItsInvariants) {
    const auto layouts = shippedLayouts();
    // Adding or removing a layout means changing this number.
    ASSERT_EQ(layouts.size(), 40u);
    for (const auto& [id, layout] : layouts) {
        // The id from the file name is the expected sceneId, so a file copied under a new name
        // without editing its sceneId fails.
        for (const std::string& failure : checkLayout(id, layout.doc->root().tableValue())) {
            ADD_FAILURE() << failure;
        }
    }
}

TEST(SceneLayoutShapes, TheCatalogueHoldsItsScenesWithTheirCounts) {
    const auto layouts = shippedLayouts();
    struct Case {
        int64_t scene;
        std::string_view section;
        size_t rows;
    };
    const Case cases[] = {
        {101, "trigger", 6},    {101, "exits", 2},       {101, "revival_area", 4}, {102, "trigger", 13},
        {103, "npc", 17},       {103, "transfers", 1},   {107, "trigger", 11},     {10101, "trigger", 3},
        {10101, "obstructs", 3}, {10102, "obstructs", 3}, {10104, "always_npc_area", 4}, {1003, "npc", 5},
        {1004, "revival_area", 7}, {1004, "always_npc_area", 11}, {1009, "npc", 8}, {1032, "npc", 12},
        {10031, "obstructs", 1}, {10091, "always_npc_area", 5}, {10099, "trigger", 5}, {10099, "exits", 3},
        {10099, "revival_area", 4}, {10099, "npc", 7}, {10099, "transfers", 2}, {10099, "plots", 1},
        {10099, "obstructs", 0}, {10321, "npc", 9},    {10322, "obstructs", 1}, {10323, "always_npc_area", 7},
        {10323, "obstructs", 2}, {10324, "always_npc_area", 1},
    };
    for (const Case& c : cases) {
        auto it = layouts.find(c.scene);
        // Has to be fatal, because the next line dereferences the iterator.
        ASSERT_NE(it, layouts.end()) << c.scene;
        EXPECT_EQ(count(it->second.doc->root().tableValue(), c.section), c.rows) << c.scene << " " << c.section;
    }
    // These scenes have no content. The field count is what proves that no other section is there,
    // since count alone would also give 0 for an empty one.
    for (int64_t empty : {1016, 1024, 1026, 1031, 10302}) {
        const cfg::Table& record = layouts.at(empty).doc->root().tableValue();
        EXPECT_EQ(record.fieldCount(), 2u) << empty; // sceneId and the empty birth attributes
        EXPECT_EQ(count(record, "npcBornAttrs"), 0u) << empty;
    }
}

// A broken copy of a layout names the scene, the section, the editor id and the field.
TEST(SceneLayoutShapes, ABrokenLayoutNamesWhatBreaks) {
    struct Case {
        const char* text;
        std::string failure;
    };
    // Each text is the inside of a table file, checked as scene 7. The first case therefore fails
    // by claiming scene 8, and the plots case needs two rows with the same key 3 in different
    // sections.
    const Case cases[] = {
        {"sceneId = 8, npcBornAttrs = {}", "maps/7.sceneId: expected the file's scene id"},
        {"sceneId = 7", "maps/7.npcBornAttrs: missing"},
        {"sceneId = 7, npcBornAttrs = {}, walls = {}", "maps/7.walls: a section layouts lack"},
        {"sceneId = 7, npcBornAttrs = {}, plots = { [3] = { name = '', shape = 0, worldPos = { 1, 2, 3 }, width = 1, "
         "height = 1, plotID = 1 } }, transfers = { [3] = { name = '', shape = 0, worldPos = { 1, 2, 3 }, width = 1, "
         "height = 1, transferID = 1 } }",
         "maps/7.plots[3]: editor id used twice"},
        {"sceneId = 7, npcBornAttrs = {}, npc = { [1] = { id = 5, worldPos = { 1, 2, 3 }, pathId = 0, isExported = 1 }, "
         "[2] = { id = 5, worldPos = { 1, 2, 3 }, pathId = 0, isExported = 1 } }",
         "maps/7.npc[2].id: NPC placed twice"},
        {"sceneId = 7, npcBornAttrs = {}, obstructs = { [4] = { name = '', shape = 0, worldPos = { 1, 2, 3 }, width = 1, "
         "height = 1, depth = 1, effectID = 0, effectScale = 1, rotationY = 0.000000 } }",
         "maps/7.obstructs[4].effectScale: expected real, found integer"},
    };
    for (const Case& c : cases) {
        cfg::ParseError err;
        // The wrapper turns the fragment into a chunk that returns a table, so a case has to parse
        // and may break only the layout rules.
        auto doc = cfg::parseTableFile("config/maps/7", std::string("return { ") + c.text + " }", err);
        ASSERT_TRUE(doc) << c.text << ": " << err.message;
        const std::vector<std::string> failures = checkLayout(7, doc->root().tableValue());
        // Looks for the one expected message and tolerates others beside it; a miss prints the
        // whole list.
        EXPECT_NE(std::find(failures.begin(), failures.end(), c.failure), failures.end())
            << c.failure << "\namong:\n" << testing::PrintToString(failures);
    }
}

} // namespace
