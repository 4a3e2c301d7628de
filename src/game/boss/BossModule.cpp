#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/boss/BossController.h"
#include "game/boss/BossModes.h"
#include "game/boss/BossUtil.h"
#include "game/boss/devilSquare/DevilSquareController.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/view/BossAllDropView.h"
#include "game/boss/view/BossDropShowView.h"
#include "game/boss/view/BossDropTab.h"
#include "game/boss/view/BossGiftView.h"
#include "game/boss/view/BossView.h"

void registerWorldBoss(FeatureRegistry& r);

void registerBoss(FeatureRegistry& r) {
    r.model<BossUtil>();
    r.model<BossManager>();
    r.model<DevilSquareManager>();
    addBossMode<DevilSquareController>(r);
    r.controller<BossController>();
    r.view<BossView>(UIRow::of("game/boss/view/BossView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_FRAME));
    r.view<BossAllDropView>(UIRow::of("game/boss/view/BossAllDropView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<BossDropTab>(UIRow::of("game/boss/view/BossDropTab", UIDefine::TAB, std::nullopt));
    r.view<BossDropShowView>(UIRow::of("game/boss/view/BossDropShowView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<BossGiftView>(UIRow::of("game/boss/view/BossGiftView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.protocol("BossProtocol");
    registerWorldBoss(r);
    r.protocol("DevilSquareProtocol");
}
