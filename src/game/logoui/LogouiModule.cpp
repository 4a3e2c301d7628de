#include "core/global/FeatureRegistry.h"
#include "game/logoui/LogoController.h"
#include "game/logoui/view/LogoView.h"

void registerLogoui(FeatureRegistry& r) {
    r.controller<LogoController>();
    // Shown at most once per run, above everything the start-up opens.
    UIRow logo = UIRow::of("game/logoui/view/LogoView", UIDefine::NONE, UIDefine::UI_ORDER_MAX);
    logo.disableCache = true;
    r.view<LogoView>(std::move(logo));
}
