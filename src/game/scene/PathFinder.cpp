/*
 * Answers movement questions over the game's pather and fills that pather's grid; it holds no grid
 * of its own. Methods reach the pather through pather(), which also brings the cell size into
 * line, so new code should not fetch it from the game directly. Without a pather, lines count as
 * free, points come back unrevised, searches give an empty path and loads do nothing. findPath is
 * the one query that writes to the grid, and it undoes its writes before returning.
 */
#include "game/scene/PathFinder.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Pather.h"
#include "game/scene/SceneManager.h"

PathFinder::PathFinder(AppContext& ctx) : mCtx(ctx) {}

engine::Pather* PathFinder::pather() const {
    engine::Pather* p = mCtx.hasGame() ? mCtx.game().getPather() : nullptr;
    // The scene's grid takes the game's cell on first use: the scene is built after this.
    if (p && p->getCellSize() != GridConsts::GridLength) {
        p->setCellSize(GridConsts::GridLength);
    }
    return p;
}

bool PathFinder::isCanStraightLine(const engine::Vector3& from, const engine::Vector3& to, int layer) const {
    const engine::Pather* p = pather();
    return !p || p->isLineFree(from, to, layer);
}

bool PathFinder::hasPhysicsBody(const engine::Vector3& from, const engine::Vector3& to, double width) const {
    const engine::Pather* p = pather();
    // No pather means no bodies, hence false here where the line test above answers true.
    return p && p->hasBody(from, to, width);
}

engine::Vector3 PathFinder::revisePoint(const engine::Vector3& from, const engine::Vector3& to,
                                        bool ignoreObstacles) const {
    const engine::Pather* p = pather();
    if (ignoreObstacles || !p) {
        return to;
    }
    return p->revisePoint(from, to, GridConsts::Layers::Walk);
}

engine::Vector3 PathFinder::getAttackMovePoint2(const engine::Vector3& from, const engine::Vector3& to,
                                                double distance) const {
    const double dx = from.x - to.x;
    const double dz = from.z - to.z;
    const double len = std::hypot(dx, dz);
    // The test for 0 guards the division below when distance is negative; otherwise the first test
    // already covers it.
    if (len <= distance || len == 0) {
        return from;
    }
    // With from at x 500, to at x 0 and distance 150, dx and len are 500, so the point lies at x
    // 150. The height stays that of from.
    const engine::Vector3 point{to.x + dx / len * distance, from.y, to.z + dz / len * distance};
    return revisePoint(from, point, false);
}

std::vector<engine::Vector3> PathFinder::findPath(const engine::Vector3& start, const engine::Vector3& end, int) const {
    engine::Pather* p = pather();
    if (!p) {
        return {};
    }
    const auto* scene = mCtx.modules().find<SceneManager>();
    if (scene == nullptr) {
        return p->findPath(start, end, GridConsts::Layers::Walk);
    }
    // The blocking walls close their cells for this search; the grid is put back after it.
    std::vector<std::pair<engine::Pather::Cell, int>> closed;
    for (const ObstructRow* wall : scene->getBlockingObstructs()) {
        // Half the diagonal: a wall of 300 by 400 gives 250, enough for the cell range to hold a
        // rectangle centred on pos at any angle.
        const double reach = std::hypot(static_cast<double>(wall->width), static_cast<double>(wall->depth)) / 2;
        const engine::Pather::Cell first = p->cellOf(wall->pos.x - reach, wall->pos.z - reach);
        const engine::Pather::Cell last = p->cellOf(wall->pos.x + reach, wall->pos.z + reach);
        for (int64_t col = first.col; col <= last.col; ++col) {
            for (int64_t row = first.row; row <= last.row; ++row) {
                const engine::Pather::Cell cell{col, row};
                const engine::Vector3 centre = p->cellCentre(cell);
                const int value = p->getValue(cell);
                // Cells already closed are skipped, so a cell under two walls is saved once, with
                // its value from before the search. The wall is tested against the cell's centre,
                // passed as a segment of no length.
                if ((value & GridConsts::Layers::Walk) == 0 && wall->crosses(centre, centre)) {
                    closed.emplace_back(cell, value);
                    // Or-ing the bit in keeps the cell's other layers, such as Safe.
                    p->setValue(cell, value | GridConsts::Layers::Walk);
                }
            }
        }
    }
    std::vector<engine::Vector3> path = p->findPath(start, end, GridConsts::Layers::Walk);
    // This must follow the search on every path out; a return added before it would leave the
    // walls' cells closed for later queries.
    for (const auto& [cell, value] : closed) {
        p->setValue(cell, value);
    }
    return path;
}

void PathFinder::setCell(int64_t col, int64_t row, int value) {
    if (engine::Pather* p = pather()) {
        p->setValue({col, row}, value);
    }
}

int PathFinder::getCell(int64_t col, int64_t row) const {
    const engine::Pather* p = pather();
    // The 0 given without a pather is also the value loadRows writes for a free cell.
    return p ? p->getValue({col, row}) : 0;
}

void PathFinder::addPhysicsBody(const engine::Vector3& centre, double radius) {
    if (engine::Pather* p = pather()) {
        p->addBody(centre, radius);
    }
}

void PathFinder::loadRows(int64_t originCol, int64_t originRow, const std::vector<std::string>& rows) {
    engine::Pather* p = pather();
    if (!p) {
        return;
    }
    size_t width = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        width = std::max(width, rows[r].size());
        for (size_t c = 0; c < rows[r].size(); ++c) {
            // Characters other than '#' and 'S' write 0, so loading over an older grid also frees
            // cells.
            int value = 0;
            if (rows[r][c] == '#') {
                value = GridConsts::Layers::Walk | GridConsts::Layers::SkillCollision;
            } else if (rows[r][c] == 'S') {
                value = GridConsts::Layers::Safe;
            }
            p->setValue({originCol + static_cast<int64_t>(c), originRow + static_cast<int64_t>(r)}, value);
        }
    }
    // The bounds take the longest row: "..#" and "S" at column 10, row 20 block cell (12, 20),
    // mark (10, 21) safe and give a width of 3 and a height of 2.
    p->setBounds({originCol, originRow}, static_cast<int64_t>(width), static_cast<int64_t>(rows.size()));
}

void PathFinder::clear() {
    if (engine::Pather* p = pather()) {
        p->clear();
    }
}
