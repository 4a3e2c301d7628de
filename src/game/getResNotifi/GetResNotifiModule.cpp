#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/getResNotifi/GetResNotifiController.h"
#include "game/getResNotifi/model/GetResNotifiManager.h"
#include "game/getResNotifi/view/PropsGetView.h"

void registerGetResNotifi(FeatureRegistry& r) {
    r.model<GetResNotifiManager>();
    r.controller<GetResNotifiController>();
    // A HUD panel: never full-screen, since a full-screen window holds it back.
    r.view<PropsGetView>(UIRow::of("game/getResNotifi/view/PropsGetView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
}
