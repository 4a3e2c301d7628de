/*
 * Backs the territory map editor: it collects tiles for a selected station, keeps finished
 * stations and exports them as CSV with the edges of each tile that form a border. A station is
 * selected, tiles are added or removed, finishOpt files the list under the station's id, and
 * finishFile writes all the filed stations. The border search is a pair of free functions without
 * state, shared by both exports and by parseGridNeighbor, which fills the neighbour table that
 * getGridNeighborInfo reads.
 */
#include "game/campLand/model/CampLandEditModelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <unordered_map>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/PlatformUtil.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/message/Message.h"

namespace CampLandEdit {

using CampLandMapConst::GridPos;

// Tries the six neighbours in edge order, so the result is ascending and free of duplicates. The
// predicate decides which neighbours matter. isConnect confirms the edge from the tile centres:
// edge 2 of an even column lies at offset (63, -35), whose squared length 5194 is within 8100, and
// so gives 2 again.
std::vector<int> edgesToward(GridPos tile, const std::function<bool(GridPos)>& counts) {
    std::vector<int> out;
    const engine::Vector2 from = CampLandMapConst::getPositionByGrid(tile);
    for (int edge = 1; edge <= 6; ++edge) {
        const GridPos other = CampLandMapConst::neighbour(tile, edge);
        if (!counts(other)) {
            continue;
        }
        if (auto e = CampLandMapConst::isConnect(from, CampLandMapConst::getPositionByGrid(other))) {
            out.push_back(*e);
        }
    }
    return out;
}

// The result runs parallel to the input: out[i][j] holds the edges of visited[i].tiles[j]. A
// border between two visited stations is recorded once, on the station that comes first in the
// list. If a tile of the first lies directly above a tile of the second, the upper one gets edge 4
// and the lower one does not get edge 1.
std::vector<std::vector<std::vector<int>>> edgesBetweenStations(const std::vector<StationTileList>& visited,
                                                              const std::vector<StationTileList>& alsoCompared) {
    // Which stations hold a tile: visited ones by their place, the others by id.
    struct Holder {
        bool visitedList;
        size_t index;
        int64_t id;
    };
    // A list per tile, because several stations may hold the same one.
    std::unordered_map<uint64_t, std::vector<Holder>> holders;
    for (size_t i = 0; i < visited.size(); ++i) {
        for (GridPos p : visited[i].tiles) {
            holders[CampLandMapConst::gridKey(p)].push_back({true, i, visited[i].id});
        }
    }
    for (size_t i = 0; i < alsoCompared.size(); ++i) {
        for (GridPos p : alsoCompared[i].tiles) {
            holders[CampLandMapConst::gridKey(p)].push_back({false, i, alsoCompared[i].id});
        }
    }
    std::vector<std::vector<std::vector<int>>> out;
    std::set<int64_t> visitedIds;
    for (size_t i = 0; i < visited.size(); ++i) {
        const StationTileList& station = visited[i];
        // Inserted before the tiles are examined, so the set holds this station and all earlier
        // ones when the predicate runs.
        visitedIds.insert(station.id);
        auto counts = [&](GridPos q) {
            auto it = holders.find(CampLandMapConst::gridKey(q));
            if (it == holders.end()) {
                return false;
            }
            return std::any_of(it->second.begin(), it->second.end(), [&](const Holder& h) {
                // A station has no border with itself, even when it appears in both lists with
                // different tiles.
                if (h.id == station.id) {
                    return false;
                }
                // Visited holders count only if they come later. The others count until a station
                // with their id has been visited, which keeps a border from being recorded again
                // from its second side.
                return h.visitedList ? h.index > i : visitedIds.count(h.id) == 0;
            });
        };
        std::vector<std::vector<int>> tiles;
        tiles.reserve(station.tiles.size());
        for (GridPos p : station.tiles) {
            tiles.push_back(edgesToward(p, counts));
        }
        out.push_back(std::move(tiles));
    }
    return out;
}

} // namespace CampLandEdit

namespace {

using CampLandEdit::StationTileList;

std::vector<StationTileList> tableStations(CampLandManager& land) {
    std::vector<StationTileList> out;
    for (const auto& [id, vo] : land.getAllStations()) {
        out.push_back({id, vo->getStationPointList()});
    }
    return out;
}

} // namespace

CampLandEditModelManager::CampLandEditModelManager(AppContext& ctx) : Model(ctx) {}

CampLandManager& CampLandEditModelManager::land() { return ctx().modules().get<CampLandManager>(); }

void CampLandEditModelManager::toast(std::string_view text) { ctx().modules().get<Message>().show(std::string(text)); }

void CampLandEditModelManager::startEditModel() {
    mEditModel = true;
    mShowSize = true;
}

// Only the two flags change; collected tiles and finished stations survive leaving the editor.
void CampLandEditModelManager::closeEditModel() {
    mEditModel = false;
    mShowSize = false;
}

void CampLandEditModelManager::setSelectStation(int64_t stationId) {
    if (!land().getStationVo(stationId)) {
        toast(fmt::format("{}{}", kBadStationText, stationId));
    }
    mStationId = stationId;
    // Tiles not yet filed by finishOpt are dropped here, even when the same station is selected
    // again.
    mList.clear();
}

bool CampLandEditModelManager::addPostion(int64_t x, int64_t y) {
    if (mStationId <= 0) {
        toast(kNoStationText);
        return false;
    }
    log_error("添加网格：", x, y);
    // No check for a tile already in the list; isLiving answers that question. delPostion removes
    // just the first match.
    mList.push_back({x, y, mStationId});
    return true;
}

void CampLandEditModelManager::delPostion(int64_t x, int64_t y) {
    auto it = std::find_if(mList.begin(), mList.end(), [&](const EditTile& t) { return t.x == x && t.y == y; });
    if (it != mList.end()) {
        mList.erase(it);
    }
}

std::optional<size_t> CampLandEditModelManager::isLiving(int64_t x, int64_t y) const {
    for (size_t i = 0; i < mList.size(); ++i) {
        if (mList[i].x == x && mList[i].y == y) {
            // The place is counted from 1: the first tile gives 1, and a missing tile gives no
            // value.
            return i + 1;
        }
    }
    return std::nullopt;
}

std::optional<int64_t> CampLandEditModelManager::getStationIdByFile(int64_t x, int64_t y) const {
    for (const auto& [id, tiles] : mFinished) {
        for (const EditTile& t : tiles) {
            if (t.x == x && t.y == y) {
                return id;
            }
        }
    }
    return std::nullopt;
}

void CampLandEditModelManager::finishOpt() {
    if (mStationId <= 0) {
        toast(kNoStationText);
        return;
    }
    // Replaces whatever was filed for this station before.
    mFinished[mStationId] = mList;
    dispatchEvent(LocalEvent::STATION_FINISH);
    // Reset after the dispatch. From here on addPostion refuses tiles until a station is selected
    // again, while the tile list itself stays until then.
    mStationId = 0;
}

// Finds the edges that face open ground. Two columns and rows each way cover every tile that can
// touch, since neighbours are one column or two rows apart; isConnect discards the rest, including
// the tile itself.
std::set<int> CampLandEditModelManager::getNoCampTileDir(int64_t x, int64_t y) {
    std::set<int> out;
    const engine::Vector2 centre = CampLandMapConst::getPositionByGrid(x, y);
    for (int64_t nx = x - 2; nx <= x + 2; ++nx) {
        for (int64_t ny = y - 2; ny <= y + 2; ++ny) {
            // Even rows hold no tiles. Tiles known to the table or to isHistoryLiving are not open
            // ground.
            if (ny % 2 == 0 || land().getRangeInfo(nx, ny) || isHistoryLiving(nx, ny)) {
                continue;
            }
            if (auto e = CampLandMapConst::isConnect(centre, CampLandMapConst::getPositionByGrid(nx, ny))) {
                out.insert(*e);
            }
        }
    }
    return out;
}

// Merges into the caller's set, which is changed, and returns the union in ascending order.
std::vector<int> CampLandEditModelManager::concatOrderlyDir(const std::vector<int>& list, std::set<int>& set) {
    set.insert(list.begin(), list.end());
    return {set.begin(), set.end()};
}

std::string CampLandEditModelManager::dirsLine(int64_t x, int64_t y, int64_t stationId,
                                               const std::vector<int>& stationEdges, bool trailing) {
    std::set<int> wild = getNoCampTileDir(x, y);
    const std::vector<int> dirs = concatOrderlyDir(stationEdges, wild);
    // Doubled braces print as single ones, and the quotes keep the edge list in one CSV field.
    // Station edge 4 with open edges 1 and 2 at (100000, 100001) for 14001 gives
    // 100000,100001,14001,"{1,2,4}", followed by a comma if trailing is set.
    return fmt::format("{},{},{},\"{{{}}}\"{}", x, y, stationId, fmt::join(dirs, ","), trailing ? "," : "");
}

bool CampLandEditModelManager::writeFile(std::string_view prefix, const std::vector<std::string>& lines) {
    // The name has a resolution of one second, so a second export with the same prefix within that
    // second overwrites the first.
    const std::string name = fmt::format("{}{}.csv", prefix, ctx().engine().clock().epochSeconds());
    const std::string path = PlatformUtil::getWriteableDir() + name;
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (!out) {
        log_warn("can't open file: ", path);
        return false;
    }
    log_info("dump ", name, " data to file: ", path);
    out << "x, y, stationId, dirs\n";
    for (const std::string& line : lines) {
        out << line << '\n';
    }
    return true;
}

void CampLandEditModelManager::finishFile() {
    std::vector<StationTileList> finished;
    for (const auto& [id, tiles] : mFinished) {
        StationTileList s{id, {}};
        for (const EditTile& t : tiles) {
            s.tiles.push_back({int32_t(t.x), int32_t(t.y)});
        }
        finished.push_back(std::move(s));
    }
    // Finished stations are compared with each other and with the table, so borders to stations
    // that were not edited are found as well.
    const auto edges = CampLandEdit::edgesBetweenStations(finished, tableStations(land()));
    std::vector<std::string> lines;
    for (size_t i = 0; i < finished.size(); ++i) {
        for (size_t j = 0; j < finished[i].tiles.size(); ++j) {
            const GridPos p = finished[i].tiles[j];
            lines.push_back(dirsLine(p.x, p.y, finished[i].id, edges[i][j], true));
        }
    }
    // If the file cannot be opened there is neither a notice nor ALL_FINISH.
    if (!writeFile("map_land_eidt_new_", lines)) {
        return;
    }
    toast(kExportedText);
    dispatchEvent(LocalEvent::ALL_FINISH);
}

// Exports the table's own stations and rebuilds the neighbour table on the way. That rebuild
// stands even if the file cannot be opened.
void CampLandEditModelManager::exprotConfigNeighbor() {
    const std::vector<StationTileList> stations = tableStations(land());
    const auto edges = CampLandEdit::edgesBetweenStations(stations, {});
    mNeighbor.clear();
    std::vector<std::string> lines;
    for (size_t i = 0; i < stations.size(); ++i) {
        for (size_t j = 0; j < stations[i].tiles.size(); ++j) {
            const GridPos p = stations[i].tiles[j];
            std::vector<int>& kept = mNeighbor[p.x][p.y];
            // Appended, not assigned, so a tile listed by two stations keeps the edges of both.
            // Edges to open ground go into the file only.
            kept.insert(kept.end(), edges[i][j].begin(), edges[i][j].end());
            lines.push_back(dirsLine(p.x, p.y, stations[i].id, edges[i][j], false));
        }
    }
    if (!writeFile("map_land_eidt_config_", lines)) {
        return;
    }
    toast(kExportedText);
}

// The map runs in ascending id order, so a shared border is kept on the tile of the lower id. Null
// stations are left out.
void CampLandEditModelManager::parseGridNeighbor(const std::map<int64_t, const StationVo*>& stations) {
    std::vector<StationTileList> list;
    for (const auto& [id, vo] : stations) {
        if (vo) {
            list.push_back({id, vo->getStationPointList()});
        }
    }
    const auto edges = CampLandEdit::edgesBetweenStations(list, {});
    mNeighbor.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = 0; j < list[i].tiles.size(); ++j) {
            std::vector<int>& kept = mNeighbor[list[i].tiles[j].x][list[i].tiles[j].y];
            kept.insert(kept.end(), edges[i][j].begin(), edges[i][j].end());
        }
    }
}

const std::vector<int>& CampLandEditModelManager::getGridNeighborInfo(int64_t x, int64_t y) const {
    // Static, so the returned reference stays valid for unknown tiles. An empty result can also
    // mean a known tile without recorded edges. References to stored lists end when the table is
    // rebuilt.
    static const std::vector<int> kNone;
    auto col = mNeighbor.find(x);
    if (col == mNeighbor.end()) {
        return kNone;
    }
    auto row = col->second.find(y);
    return row == col->second.end() ? kNone : row->second;
}
