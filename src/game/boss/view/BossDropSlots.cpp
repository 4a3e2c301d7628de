/*
 * Fills and empties a numbered row of item slots in a view. A slot's grid is found again through
 * its widget, so nothing is stored between calls, and `release` needs the same prefix and slot
 * count that `fill` was given.
 */
#include "game/boss/view/BossDropSlots.h"

#include "core/framework/View.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"

namespace {
constexpr double kGridScale = 0.8;
}

namespace BossDropSlots {

void fill(const View& view, const std::vector<std::shared_ptr<const PropsVo>>& list, const std::string& prefix,
          int slots, bool glowRare) {
    for (int n = 0; n < slots; ++n) {
        auto slot = view.getWidget(prefix + std::to_string(n + 1));
        PropsGrid* grid = PropsGrid::findItem(*slot);
        // With 3 drops and 5 slots, slots 4 and 5 return their grids and hide. Drops beyond the
        // slot count are not shown.
        if (size_t(n) >= list.size()) {
            if (grid) {
                grid->cache();
            }
            slot->setVisible(false);
            continue;
        }
        slot->setVisible(true);
        // Scale and label are set once, when the slot gets its grid; item and glow are set on
        // every fill.
        if (!grid) {
            grid = &PropsGrid::getItem(slot);
            grid->setScale(kGridScale);
            grid->setIsShowNumLabel(false);
        }
        grid->setDataByPropsVo(list[size_t(n)], std::nullopt);
        // Only the rare slots glow, from orange up.
        grid->setIsShowEffect(glowRare && list[size_t(n)]->getColor() >= PropsConst::ColorType::ORANGE);
    }
}

void release(const View& view, const std::string& prefix, int slots) {
    for (int n = 1; n <= slots; ++n) {
        if (PropsGrid* grid = PropsGrid::findItem(*view.getWidget(prefix + std::to_string(n)))) {
            grid->cache();
        }
    }
}

} // namespace BossDropSlots
