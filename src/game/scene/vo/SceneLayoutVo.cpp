/*
 * Turns a scene's configuration record into dictionaries of typed rows, and tests whether a ground
 * segment meets a wall. Parsing walks each section through one visitor that receives a row's id
 * and view; shared helpers read the common fields and the section's own lambda adds the rest. An
 * absent section leaves its dictionary empty and absent fields read as 0 or empty, so a sparse
 * record still parses. Parsing leaves the boss list empty; bosses are added afterwards.
 */
#include "game/scene/vo/SceneLayoutVo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/global/ConfigValue.h"
#include "core/global/ConfigView.h"

namespace {

// Every row of a section, with its editor id; a section whose ids run 1..n reads as a list.
void forEachRow(const cfg::View& record, std::string_view section,
                const std::function<void(int64_t, const cfg::View&)>& visit) {
    if (!record.has(section)) {
        return;
    }
    const cfg::View rows = record.getTable(section);
    const cfg::Table& t = *rows.table();
    // A list stores no keys, so the id is the position counted from 1: three rows are visited as
    // 1, 2 and 3.
    if (t.isList()) {
        for (size_t i = 0; i < t.list().size(); ++i) {
            visit(static_cast<int64_t>(i) + 1, rows.getTable(static_cast<int64_t>(i) + 1));
        }
        return;
    }
    for (const cfg::IntEntry& e : t.intEntries()) {
        visit(e.key, rows.getTable(e.key));
    }
}

// A field that may be missing reads 0 (or empty).
int64_t intOr0(const cfg::View& row, std::string_view field) { return row.has(field) ? row.getInt(field) : 0; }
double realOr0(const cfg::View& row, std::string_view field) { return row.has(field) ? row.getReal(field) : 0; }
std::string textOf(const cfg::View& row, std::string_view field) {
    return row.has(field) ? std::string(row.getString(field)) : std::string();
}
std::vector<int64_t> intsOf(const cfg::View& row, std::string_view field) {
    std::vector<int64_t> out;
    if (!row.has(field)) {
        return out;
    }
    const cfg::View list = row.getTable(field);
    // Configuration lists count from 1, so the loop includes size() itself; the order of the
    // values is kept.
    for (size_t i = 1; i <= list.size(); ++i) {
        out.push_back(list.getInt(static_cast<int64_t>(i)));
    }
    return out;
}
engine::Vector3 posOf(const cfg::View& row) {
    if (!row.has("worldPos")) {
        return {};
    }
    const cfg::View p = row.getTable("worldPos");
    return {p.getReal(1), p.getReal(2), p.getReal(3)};
}

// The fields every area-like row shares.
template <class Row>
Row areaOf(int64_t id, const cfg::View& row) {
    Row a;
    a.id = id;
    a.name = textOf(row, "name");
    a.shape = intOr0(row, "shape");
    a.pos = posOf(row);
    a.width = intOr0(row, "width");
    a.height = intOr0(row, "height");
    return a;
}

// Leaves `tid` at 0, because each section keeps that reference under a different field name; the
// caller fills it in afterwards.
SceneLayoutEntry entryOf(int64_t id, const cfg::View& row) {
    SceneLayoutEntry e;
    e.id = id;
    e.name = textOf(row, "name");
    e.shape = intOr0(row, "shape");
    e.position = posOf(row);
    e.width = intOr0(row, "width");
    e.height = intOr0(row, "height");
    // Only the value 1 puts the entry on the map; a missing field or any other number hides it.
    e.showAtMiniMap = intOr0(row, "isExported") == 1;
    e.campId = intOr0(row, "campID");
    return e;
}

} // namespace

bool ObstructRow::crosses(const engine::Vector3& from, const engine::Vector3& to) const {
    // The bounds below are inclusive, so without this check a wall of zero width or depth could
    // still be hit by a segment running through its line.
    if (width <= 0 || depth <= 0) {
        return false;
    }
    // Into the wall's own frame: x along its length, z across it.
    const double turn = rotationY * std::numbers::pi / 180.0;
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    const auto local = [&](const engine::Vector3& p, double& lx, double& lz) {
        const double dx = p.x - pos.x;
        const double dz = p.z - pos.z;
        // Undoes the wall's turn. At 90 degrees the cosine is about 0 and the sine 1, so a point 3
        // along world x from the centre gets lx near 0 and lz 3, which is across the wall.
        lx = dx * c - dz * s;
        lz = dx * s + dz * c;
    };
    double ax = 0, az = 0, bx = 0, bz = 0;
    local(from, ax, az);
    local(to, bx, bz);
    const double hx = static_cast<double>(width) / 2;
    const double hz = static_cast<double>(depth) / 2;
    // The segment against the box, slab by slab.
    double t0 = 0;
    // t0 to t1 is the stretch of the segment inside the slabs tried so far, with 0 at `from` and 1
    // at `to`.
    double t1 = 1;
    const auto clip = [&](double a, double b, double half) {
        const double d = b - a;
        // A segment parallel to the slab would divide by zero. It is inside for its whole length
        // or not at all, so the stretch stays unchanged.
        if (d == 0) {
            return std::abs(a) <= half;
        }
        // The fractions at which the segment meets the two faces. Going from -3 to 3 with half 1
        // gives 2/6 and 4/6, so the middle third is inside.
        double lo = (-half - a) / d;
        double hi = (half - a) / d;
        // A segment running towards smaller values meets the far face first: from 3 to -3 the two
        // come out as 4/6 and 2/6.
        if (lo > hi) {
            std::swap(lo, hi);
        }
        t0 = std::max(t0, lo);
        t1 = std::min(t1, hi);
        return t0 <= t1;
    };
    // Both clips narrow the same stretch, so the segment must be within length and depth at the
    // same moment. With both halves 1, going from (-4, 0) to (0, 4) is inside x from 0.75 and
    // inside z only until 0.25, so it misses.
    return clip(ax, bx, hx) && clip(az, bz, hz);
}

SceneLayoutVo SceneLayoutVo::parse(const cfg::View& record) {
    SceneLayoutVo vo;
    vo.mSceneId = intOr0(record, "sceneId");
    forEachRow(record, "trigger", [&](int64_t id, const cfg::View& row) {
        TriggerRow t = areaOf<TriggerRow>(id, row);
        t.enterEvent = intOr0(row, "enterEvent");
        t.enterParams = intsOf(row, "enterEventParams");
        t.leaveEvent = intOr0(row, "leaveEvent");
        t.leaveParams = intsOf(row, "leaveEventParams");
        t.isBegin = intOr0(row, "isBegin");
        vo.mTriggers[id] = std::move(t);
    });
    forEachRow(record, "transfers", [&](int64_t id, const cfg::View& row) {
        SceneLayoutEntry e = entryOf(id, row);
        e.tid = intOr0(row, "transferID");
        vo.mTransfers[id] = e;
    });
    forEachRow(record, "exits", [&](int64_t id, const cfg::View& row) {
        SceneLayoutEntry e = entryOf(id, row);
        e.tid = intOr0(row, "portalID");
        vo.mExits[id] = e;
    });
    forEachRow(record, "revival_area", [&](int64_t id, const cfg::View& row) {
        RevivalRow r = areaOf<RevivalRow>(id, row);
        r.campId = intOr0(row, "campID");
        r.degree = intOr0(row, "degree");
        vo.mRevivals[id] = std::move(r);
    });
    forEachRow(record, "npc", [&](int64_t id, const cfg::View& row) {
        NpcPlacement n;
        // Copies only the shared entry part and leaves the NPC's own fields at their defaults. It
        // must come before `tid` is set, since the copy would put it back to 0.
        static_cast<SceneLayoutEntry&>(n) = entryOf(id, row);
        // The row's "id" field is the NPC template; the editor id is the key the row was visited
        // under.
        n.tid = intOr0(row, "id");
        n.pathId = intOr0(row, "pathId");
        n.mapSort = intOr0(row, "mapSort");
        vo.mNpcs[id] = std::move(n);
    });
    // Both sections fill one dictionary, so ids share one space: if both hold id 3, the
    // "always_npc_area" row replaces the other.
    for (const char* section : {"npc_area", "always_npc_area"}) {
        forEachRow(record, section, [&](int64_t id, const cfg::View& row) {
            SpawnRow s;
            static_cast<SceneLayoutEntry&>(s) = entryOf(id, row);
            s.tid = intOr0(row, "npcGroupID");
            s.exportOrder = intOr0(row, "exportOrder");
            s.count = intOr0(row, "count");
            s.refreshCount = intOr0(row, "refreshCount");
            s.refreshRandom = intOr0(row, "refreshRandom");
            s.positionRandom = intOr0(row, "positionRandom");
            s.delayRange1 = intOr0(row, "delayRange1");
            s.delayRange2 = intOr0(row, "delayRange2");
            s.loopCount = intOr0(row, "loopCount");
            s.minimumSurvive = intOr0(row, "minimumSurvive");
            s.degree1 = intOr0(row, "degree1");
            s.degree2 = intOr0(row, "degree2");
            s.finishEvent = intOr0(row, "finishEvent");
            s.finishEventParams = intsOf(row, "finishEventParams");
            s.isEnd = intOr0(row, "isEnd");
            s.pathId = intOr0(row, "pathID");
            vo.mMonsterPoints[id] = std::move(s);
        });
    }
    forEachRow(record, "npcBornAttrs", [&](int64_t npcId, const cfg::View& row) {
        NpcBornAttrs b;
        b.bornBGM = intOr0(row, "bornBGM");
        b.bornPlot = intOr0(row, "bornPlot");
        b.bornAnimEnabled = intOr0(row, "bornAnimEnabled");
        b.bornCharacterAnim = textOf(row, "bornCharacterAnim");
        // Keeps as many numbers as the row lists, and none when the field is missing, so readers
        // must check the size before indexing.
        if (row.has("bornCharacterPos")) {
            const cfg::View p = row.getTable("bornCharacterPos");
            for (size_t i = 1; i <= p.size(); ++i) {
                b.bornCharacterPos.push_back(p.getReal(static_cast<int64_t>(i)));
            }
        }
        vo.mNpcBornAttrs[npcId] = std::move(b);
    });
    forEachRow(record, "obstructs", [&](int64_t id, const cfg::View& row) {
        ObstructRow o = areaOf<ObstructRow>(id, row);
        // A row without a depth gets 0, and `crosses` then reports false for every segment.
        o.depth = intOr0(row, "depth");
        o.effectId = intOr0(row, "effectID");
        o.effectScale = realOr0(row, "effectScale");
        o.rotationY = realOr0(row, "rotationY");
        vo.mObstructs[id] = std::move(o);
    });
    forEachRow(record, "plots", [&](int64_t id, const cfg::View& row) {
        PlotArea p = areaOf<PlotArea>(id, row);
        p.plotId = intOr0(row, "plotID");
        vo.mPlots[id] = std::move(p);
    });
    return vo;
}
