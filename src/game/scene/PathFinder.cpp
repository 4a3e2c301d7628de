#include "game/scene/PathFinder.h"

#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "engine/scene/Pather.h"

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
    if (len <= distance || len == 0) {
        return from;
    }
    const engine::Vector3 point{to.x + dx / len * distance, from.y, to.z + dz / len * distance};
    return revisePoint(from, point, false);
}

std::vector<engine::Vector3> PathFinder::findPath(const engine::Vector3& start, const engine::Vector3& end, int) const {
    const engine::Pather* p = pather();
    if (!p) {
        return {};
    }
    return p->findPath(start, end, GridConsts::Layers::Walk);
}

void PathFinder::setCell(int64_t col, int64_t row, int value) {
    if (engine::Pather* p = pather()) {
        p->setValue({col, row}, value);
    }
}

int PathFinder::getCell(int64_t col, int64_t row) const {
    const engine::Pather* p = pather();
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
            int value = 0;
            if (rows[r][c] == '#') {
                value = GridConsts::Layers::Walk | GridConsts::Layers::SkillCollision;
            } else if (rows[r][c] == 'S') {
                value = GridConsts::Layers::Safe;
            }
            p->setValue({originCol + static_cast<int64_t>(c), originRow + static_cast<int64_t>(r)}, value);
        }
    }
    p->setBounds({originCol, originRow}, static_cast<int64_t>(width), static_cast<int64_t>(rows.size()));
}

void PathFinder::clear() {
    if (engine::Pather* p = pather()) {
        p->clear();
    }
}
