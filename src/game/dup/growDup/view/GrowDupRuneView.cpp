/*
 * Takes a rune id from the first opening argument and, if a configuration exists for it, fills the
 * window's root widget as though it were a rune cell.
 */
#include "game/dup/growDup/view/GrowDupRuneView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/dup/growDup/model/GrowDupManager.h"
#include "game/dup/growDup/view/GrowDupRuneCell.h"

void GrowDupRuneView::active(const ViewArgs& args) {
    View::active(args);
    const int64_t* id = args.find<int64_t>(0);
    // Stored even when the lookup below finds nothing.
    mRune = id ? std::optional<int64_t>(*id) : std::nullopt;
    const GrowDupRuneBaseVo* rune =
        id ? AppContext::current().modules().get<GrowDupManager>().getGrowDupRuneConfigDicById(*id) : nullptr;
    if (rune) {
        GrowDupRuneCell::fill(*getUI(), *rune);
    }
}
