#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Vector2.h"

// The territory's hex grid: flat-topped tiles on odd rows only, columns 63 apart, odd columns
// shifted down half a row pitch. Plain constants and functions, no state.
namespace CampLandMapConst {

// A tile address: column and row.
struct GridPos {
    int32_t x = 0;
    int32_t y = 0;
    constexpr bool operator==(const GridPos&) const = default;
};

// The packed key of a tile in every per-tile map.
constexpr uint64_t gridKey(int64_t x, int64_t y) {
    return uint64_t(uint32_t(int32_t(x))) << 32 | uint32_t(int32_t(y));
}
constexpr uint64_t gridKey(GridPos p) { return gridKey(p.x, p.y); }

// Both corners belong to the rectangle; up holds the smallest x and y.
struct GridRect {
    GridPos up;
    GridPos bottom;
    constexpr bool operator==(const GridRect&) const = default;
};

inline constexpr int BG_BASE_WIDTH = 1024;
inline constexpr int BG_BASE_HEIGHT = 1024;
inline constexpr int BG_MAP_RADIUS = 2;
inline constexpr int MAP_WIDTH = (2 * BG_MAP_RADIUS + 1) * BG_BASE_WIDTH;
inline constexpr int MAP_HEIGHT = (2 * BG_MAP_RADIUS + 1) * BG_BASE_HEIGHT;
inline constexpr int TILE_WIDTH = 63;
inline constexpr int TILE_HEIGHT = 35;
inline constexpr int ITEM_PIXEL_WIDTH = 90;
inline constexpr GridPos TILE_START_POS{100000, 100000};
inline constexpr int CHECK_GRID_NUM = 20;
inline constexpr int CHECK_ADD_GRID_NUM = 15;
inline constexpr int CHECK_DEL_GRID_NUM = 25;

// The station the map opens on, per faction; 0 for none.
constexpr int64_t defaultStation(int64_t camp) {
    switch (camp) {
    case 1: return 14001;
    case 2: return 24001;
    case 3: return 34001;
    default: return 0;
    }
}
struct DefaultStation {
    int64_t camp;
    int64_t stationId;
};
inline constexpr DefaultStation CAMP_DEFAULT_STATION[] = {{1, 14001}, {2, 24001}, {3, 34001}};

// How a station shows: its label's language id, the label colour, the number of its state
// picture "campLandMap.state%d.png".
struct StationStateInfo {
    int64_t landId;
    std::string_view color;
    int icon;
};
namespace StationStateId {
inline constexpr int Taken = 1;
inline constexpr int Attacked = 2;
inline constexpr int Waste = 3;
inline constexpr int Open = 4;
inline constexpr int OtherFree = 5;
} // namespace StationStateId
// Indexed by state number; entry 0 is unused.
inline constexpr StationStateInfo StationState[] = {
    {0, "", 0},
    {40022, "#74fd54", 1},
    {40023, "#fcc61d", 2},
    {40024, "#c6c4bb", 3},
    {40025, "#fff396", 4},
    {40026, "#c6c4bb", 3},
};
constexpr const StationStateInfo* stationState(int state) {
    return state >= 1 && state <= 5 ? &StationState[state] : nullptr;
}

// The centre of tile (x, y) on the plane.
constexpr engine::Vector2 getPositionByGrid(int64_t x, int64_t y) {
    double mapX = MAP_WIDTH / 2.0 + double(x - TILE_START_POS.x) * TILE_WIDTH;
    double mapY = MAP_HEIGHT / 2.0 + double(y - TILE_START_POS.y) * TILE_HEIGHT;
    if (x % 2 != 0) {
        mapY += TILE_HEIGHT;
    }
    return {mapX, mapY};
}
constexpr engine::Vector2 getPositionByGrid(GridPos p) { return getPositionByGrid(p.x, p.y); }

// The tile at a map position: exact at tile centres, rounded up elsewhere. The odd-column shift
// comes off only on an odd column's centre line, so the row may come out even.
inline GridPos getTilePosition(double mapX, double mapY) {
    double cx = (mapX - MAP_WIDTH / 2.0) / TILE_WIDTH + TILE_START_POS.x;
    double shift = 0;
    if (cx == std::floor(cx) && std::fmod(cx, 2.0) != 0) {
        shift = TILE_HEIGHT;
    }
    double cy = (mapY - MAP_HEIGHT / 2.0 - shift) / TILE_HEIGHT + TILE_START_POS.y;
    return {int32_t(std::ceil(cx)), int32_t(std::ceil(cy))};
}
inline GridPos getTilePosition(engine::Vector2 p) { return getTilePosition(p.x, p.y); }

// The edge (1..6, clockwise from the top) of the tile at p1 across which the tile at p2 touches
// it; none when they do not touch.
constexpr std::optional<int> isConnect(engine::Vector2 p1, engine::Vector2 p2) {
    engine::Vector2 d = p2 - p1;
    if (d.lengthSquared() > double(ITEM_PIXEL_WIDTH) * ITEM_PIXEL_WIDTH) {
        return std::nullopt;
    }
    if (d.x == 0) {
        if (d.y < 0) return 1;
        if (d.y > 0) return 4;
        return std::nullopt;
    }
    if (d.y == 0) {
        return std::nullopt;
    }
    if (d.x > 0) {
        return d.y < 0 ? 2 : 3;
    }
    return d.y < 0 ? 6 : 5;
}

// The neighbour of a tile across an edge (1..6); the tile itself for any other number.
constexpr GridPos neighbour(GridPos p, int edge) {
    bool odd = p.x % 2 != 0;
    switch (edge) {
    case 1: return {p.x, p.y - 2};
    case 2: return odd ? GridPos{p.x + 1, p.y} : GridPos{p.x + 1, p.y - 2};
    case 3: return odd ? GridPos{p.x + 1, p.y + 2} : GridPos{p.x + 1, p.y};
    case 4: return {p.x, p.y + 2};
    case 5: return odd ? GridPos{p.x - 1, p.y + 2} : GridPos{p.x - 1, p.y};
    case 6: return odd ? GridPos{p.x - 1, p.y} : GridPos{p.x - 1, p.y - 2};
    default: return p;
    }
}

constexpr GridRect getGridRangXY(GridPos centre, int range = CHECK_GRID_NUM) {
    return {{centre.x - range, centre.y - range}, {centre.x + range, centre.y + range}};
}
constexpr bool isCanCreate(GridPos centre, int64_t x, int64_t y, int range = CHECK_GRID_NUM) {
    GridRect r = getGridRangXY(centre, range);
    return r.up.x <= x && x <= r.bottom.x && r.up.y <= y && y <= r.bottom.y;
}
constexpr bool isCanDelete(GridPos centre, int64_t x, int64_t y, int range = CHECK_GRID_NUM) {
    return !isCanCreate(centre, x, y, range);
}
constexpr GridRect formatRectPosition(GridPos centre) { return getGridRangXY(centre, CHECK_GRID_NUM); }
constexpr bool isSamePoint(GridPos a, GridPos b) { return a == b; }

// The overlap of the squares around the two centres; none without a last centre or when they
// do not meet.
constexpr std::optional<GridRect> getDifferenceRect(std::optional<GridPos> lastCentre, GridPos nowCentre) {
    if (!lastCentre) {
        return std::nullopt;
    }
    GridRect a = formatRectPosition(*lastCentre);
    GridRect b = formatRectPosition(nowCentre);
    GridRect o{{std::max(a.up.x, b.up.x), std::max(a.up.y, b.up.y)},
               {std::min(a.bottom.x, b.bottom.x), std::min(a.bottom.y, b.bottom.y)}};
    if (o.up.x <= o.bottom.x && o.up.y <= o.bottom.y) {
        return o;
    }
    return std::nullopt;
}

// Rectangles covering the part of nowRect outside the overlap. Each corner test runs on its
// own, so strips may overlap; consumers create only tiles that do not exist yet.
inline std::vector<GridRect> getAddRect(const GridRect& now, const GridRect& overlap) {
    std::vector<GridRect> out;
    GridPos nowTR{now.bottom.x, now.up.y};
    GridPos nowBL{now.up.x, now.bottom.y};
    GridPos ovTR{overlap.bottom.x, overlap.up.y};
    GridPos ovBL{overlap.up.x, overlap.bottom.y};
    if (now.up == overlap.up) {
        if (nowTR == ovTR) {
            out.push_back({ovBL, now.bottom});
        } else {
            out.push_back({ovBL, {overlap.bottom.x, now.bottom.y}});
            out.push_back({{overlap.bottom.x, now.up.y}, now.bottom});
        }
    }
    if (nowTR == ovTR) {
        out.push_back({now.up, {overlap.up.x, now.bottom.y}});
        out.push_back({ovBL, now.bottom});
    }
    if (nowBL == ovBL) {
        out.push_back({now.up, ovTR});
        if (now.bottom != overlap.bottom) {
            out.push_back({{overlap.bottom.x, now.up.y}, now.bottom});
        }
    }
    if (now.bottom == overlap.bottom) {
        out.push_back({now.up, {overlap.up.x, now.bottom.y}});
        out.push_back({{overlap.up.x, now.up.y}, ovTR});
    }
    return out;
}

// The first widget of the column -> row -> widget map whose position lies within half a tile
// picture of (mapX, mapY) on both axes, bounds included; null when none does. The widget type
// answers getPosition() with x and y.
template <class Outer>
auto getItemForPositioin(double mapX, double mapY, const Outer& itemLiving)
    -> std::remove_cvref_t<decltype(itemLiving.begin()->second.begin()->second)> {
    constexpr double half = ITEM_PIXEL_WIDTH / 2.0;
    for (const auto& [col, rows] : itemLiving) {
        for (const auto& [row, item] : rows) {
            if (!item) {
                continue;
            }
            auto pos = item->getPosition();
            if (std::abs(pos.x - mapX) <= half && std::abs(pos.y - mapY) <= half) {
                return item;
            }
        }
    }
    return nullptr;
}

} // namespace CampLandMapConst
