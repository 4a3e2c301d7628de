#include "game/scene/vo/SceneLayoutVo.h"

#include <functional>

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

// A field that may be missing reads 0.
int64_t intOr0(const cfg::View& row, std::string_view field) { return row.has(field) ? row.getInt(field) : 0; }

SceneLayoutEntry entryOf(int64_t id, const cfg::View& row) {
    SceneLayoutEntry e;
    e.id = id;
    if (row.has("worldPos")) {
        const cfg::View p = row.getTable("worldPos");
        e.position = {static_cast<double>(p.getInt(1)), static_cast<double>(p.getInt(2)),
                      static_cast<double>(p.getInt(3))};
    }
    e.showAtMiniMap = intOr0(row, "isExported") == 1;
    e.campId = intOr0(row, "campID");
    return e;
}

} // namespace

SceneLayoutVo SceneLayoutVo::parse(const cfg::View& record) {
    SceneLayoutVo vo;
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
    forEachRow(record, "npc", [&](int64_t id, const cfg::View& row) {
        SceneLayoutEntry e = entryOf(id, row);
        e.tid = intOr0(row, "id");
        vo.mNpcs[id] = e;
    });
    for (const char* section : {"npc_area", "always_npc_area"}) {
        forEachRow(record, section, [&](int64_t id, const cfg::View& row) {
            SceneLayoutEntry e = entryOf(id, row);
            e.tid = intOr0(row, "npcGroupID");
            e.exportOrder = intOr0(row, "exportOrder");
            vo.mMonsterPoints[id] = e;
        });
    }
    return vo;
}
