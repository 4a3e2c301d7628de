#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/tip/PropsGrid.h"

class AppContext;
class KeyValueVo;

// The fixed materials of a forge page: one slot per material (template id and needed count),
// each with its pooled item cell and its name in the item's colour.
namespace EquipMaterialSlots {

struct Slot {
    std::shared_ptr<engine::Widget> ui;
    int64_t tid = 0;
    int64_t need = 0;
    PropsGrid::CellRef grid;
};

// Lays the slots out side by side from x = 0 for the materials, hiding (and giving back the
// cells of) the slots beyond them; answers the x after the last slot shown. The cells show no
// count, and an equipment's step mark only with `showEquipStep`.
double draw(AppContext& ctx, std::vector<Slot>& slots, const std::vector<KeyValueVo>& materials, double gridScale,
            bool showEquipStep = true);

} // namespace EquipMaterialSlots
