#include "core/global/FeatureRegistry.h"
#include "game/common/FlyPropsIconHelper.h"
#include "game/common/frameOptimize/FrameOptimizeHelper.h"
#include "game/common/util/ResourceLoadStatics.h"

void registerCommon(FeatureRegistry& r) {
    r.controller<FrameOptimizeHelper>();
    FlyPropsIconHelper& fly = r.publish(std::make_unique<FlyPropsIconHelper>());
    ResourceLoadStatics& loads = r.publish(std::make_unique<ResourceLoadStatics>(r.ctx()));
    CoreHooks& hooks = r.hooks();
    hooks.recordSoundLoad = [&loads](const std::string& path) { loads.load(ResourceType::Sound, path); };
    // A window that covers the screen ends the currency flights under it.
    hooks.beforeFullScreenOpen = [&fly] { fly.killFlyEffect(); };
}
