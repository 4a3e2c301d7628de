#include "core/global/FeatureRegistry.h"
#include "game/common/FilterWordsManager.h"
#include "game/common/FlyPropsIconHelper.h"
#include "game/common/frameOptimize/FrameOptimizeHelper.h"
#include "game/common/ThingTipIconKit.h"
#include "game/common/view/CommonExitView.h"
#include "game/common/util/ResourceLoadStatics.h"

void registerCommon(FeatureRegistry& r) {
    r.controller<FrameOptimizeHelper>();
    FlyPropsIconHelper& fly = r.publish(std::make_unique<FlyPropsIconHelper>());
    ResourceLoadStatics& loads = r.publish(std::make_unique<ResourceLoadStatics>(r.ctx()));
    r.publish(std::make_unique<ThingTipIconKit>());
    r.publish(std::make_unique<FilterWordsManager>());
    // One of the HUD views of scenes with an exit.
    r.view<CommonExitView>(UIRow::of("game/common/view/CommonExitView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    CoreHooks& hooks = r.hooks();
    hooks.recordSoundLoad = [&loads](const std::string& path) { loads.load(ResourceType::Sound, path); };
    // A window that covers the screen ends the currency flights under it.
    hooks.beforeFullScreenOpen = [&fly] { fly.killFlyEffect(); };
}
