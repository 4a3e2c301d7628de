#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/access/model/AccessManager.h"
#include "game/access/view/AccessTipsView.h"

void registerAccess(FeatureRegistry& r) {
    r.model<AccessManager>();
    // On the tip layer; a touch beside it closes it.
    r.view<AccessTipsView>(UIRow::of("game/access/view/AccessTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
}
