#include "core/global/FeatureRegistry.h"
#include "game/common/CommonController.h"
#include "game/common/CommonHooks.h"
#include "game/common/FilterWordsManager.h"
#include "game/common/FlyPropsIconHelper.h"
#include "game/common/battle/BattleController.h"
#include "game/common/battle/view/StartBattle.h"
#include "game/common/battle/view/StartCountDown.h"
#include "game/common/frameOptimize/FrameOptimizeHelper.h"
#include "game/common/ThingTipIconKit.h"
#include "game/common/UpAndDownMaskView.h"
#include "game/common/uiAnimation/IconShakeHelper.h"
#include "game/common/view/CommonExitView.h"
#include "game/common/view/GetNewSkillView.h"
#include "game/effect/util/ResourceLoadStatics.h"

void registerCommon(FeatureRegistry& r) {
    r.controller<FrameOptimizeHelper>();
    r.controller<BattleController>();
    r.controller<CommonController>();
    FlyPropsIconHelper& fly = r.publish(std::make_unique<FlyPropsIconHelper>());
    ResourceLoadStatics& loads = r.publish(std::make_unique<ResourceLoadStatics>(r.ctx()));
    r.publish(std::make_unique<ThingTipIconKit>());
    r.publish(std::make_unique<FilterWordsManager>());
    // The shared shaker; owners that shake keep instances of their own.
    r.publish(std::make_unique<IconShakeHelper>());
    // Installed by the features above that the exit panel and the governor read.
    r.publish(std::make_unique<CommonHooks>());
    // One of the HUD views of scenes with an exit.
    r.view<CommonExitView>(UIRow::of("game/common/view/CommonExitView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // The fight's countdown and banner: plain windows over the others.
    r.view<StartCountDown>(UIRow::of("game/common/battle/view/StartCountDown", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<StartBattle>(UIRow::of("game/common/battle/view/StartBattle", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    // The letterbox: a plain window on the frame layer.
    r.view<UpAndDownMaskView>(UIRow::of("game/common/UpAndDownMaskView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    // The new-skill window of the growth lines, opened by name.
    r.view<GetNewSkillView>(UIRow::of("game/common/view/GetNewSkillView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    CoreHooks& hooks = r.hooks();
    hooks.recordSoundLoad = [&loads](const std::string& path) { loads.load(ResourceType::Sound, path); };
    // A window that covers the screen ends the currency flights under it.
    hooks.beforeFullScreenOpen = [&fly] { fly.killFlyEffect(); };
}
