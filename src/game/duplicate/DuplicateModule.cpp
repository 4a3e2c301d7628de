#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/duplicate/DupMainController.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/duplicate/model/DupTypeManager.h"
#include "game/duplicate/view/DupMisstionCompleteView.h"
#include "game/duplicate/view/DupOddTimeNotifiView.h"

void registerDuplicate(FeatureRegistry& r) {
    r.model<DupMainManager>();
    r.model<DupTypeManager>();
    r.controller<DupMainController>();
    r.protocol("DupProtocol");
    r.view<DupOddTimeNotifiView>(
        UIRow::of("game/duplicate/view/DupOddTimeNotifiView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<DupMisstionCompleteView>(
        UIRow::of("game/duplicate/view/DupMisstionCompleteView", UIDefine::POP_UP, UIDefine::UI_ORDER_FRAME));
}
