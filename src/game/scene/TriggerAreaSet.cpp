/*
 * Tracks which trigger boxes hold a point and reports only the changes. Rows are kept by pointer,
 * so the layout must live until the next `reset`.
 */
#include "game/scene/TriggerAreaSet.h"

#include <cmath>

void TriggerAreaSet::reset(const SceneLayoutVo* layout) {
    mAreas.clear();
    if (layout != nullptr) {
        for (const auto& [id, area] : layout->getTriggerDic()) {
            mAreas.push_back({area.pos.x, area.pos.z, static_cast<double>(area.width),
                              static_cast<double>(area.height), &area, false});
        }
    }
}

void TriggerAreaSet::update(double x, double z, std::vector<const TriggerRow*>& left,
                            std::vector<const TriggerRow*>& entered) {
    for (Area& a : mAreas) {
        // Edges count as inside: width 10 at x 100 covers 95 to 105. Both output lists are
        // appended to, not cleared.
        const bool inside = std::abs(x - a.x) * 2 <= a.width && std::abs(z - a.z) * 2 <= a.height;
        if (inside != a.inside) {
            a.inside = inside;
            (inside ? entered : left).push_back(a.row);
        }
    }
}
