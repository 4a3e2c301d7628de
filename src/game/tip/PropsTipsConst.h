#pragma once
#include <cstdint>
#include <string_view>

#include "game/tip/TipsConst.h"

class PropsVo;

// The part of the item constants (`PropsConst`) that opens tips: it lives with the tips, above
// the item records.
namespace PropsConst {

// The tip kind (`TipsConst::TipsType`) that shows an item: the equipment tip for role
// equipment, the gift-pack tip for a gift pack whose gift row ships, the item tip for
// everything else. The gift-pack tip reads the item tip's data too.
std::string_view getPropsTipsTypeByVo(const PropsVo& vo);

// Opens the template's item tip together with its first where-to-get hint (none without one).
// The needed count and the flag go to the item tip as they are; `type` is the item tip's kind.
void openPropsTipsAndAccess(int64_t tid, int64_t need = 0, bool flag = false,
                            std::string_view type = TipsConst::TipsType::NormalProps);

} // namespace PropsConst
