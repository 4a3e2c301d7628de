/*
 * Joins the boss feature to the game: the hub's models and controller, its windows, its protocols
 * and the links that open it. A mode's controller is not built at this point. `addBossMode` only
 * stores a factory, and `BossUtil::init` later creates the controller and files it under its scene
 * types. The function-id links at the end know no window either. They dispatch `REQUEST_OPEN_BOSS`
 * with a scene type and leave the opening to whoever listens.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "game/boss/BossController.h"
#include "game/boss/BossModes.h"
#include "game/boss/BossUtil.h"
#include "game/boss/devilSquare/DevilSquareController.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/devilSquare/view/DevilSquareHurtRankView.h"
#include "game/boss/devilSquare/view/DevilSquareLuckyView.h"
#include "game/boss/devilSquare/view/DevilSquareSceneInfo.h"
#include "game/boss/devilSquare/view/DevilSquareStateListView.h"
#include "game/boss/devilSquare/view/DevilSquareView.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/view/BossAllDropView.h"
#include "game/boss/view/BossDropShowView.h"
#include "game/boss/view/BossDropTab.h"
#include "game/boss/view/BossGiftView.h"
#include "game/boss/view/BossView.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/scene/SceneConst.h"

// Declared by hand instead of through a header, so the signature must stay equal to the
// definition's or the program no longer links.
void registerWorldBoss(FeatureRegistry& r);

void registerBoss(FeatureRegistry& r) {
    r.model<BossUtil>();
    r.model<BossManager>();
    r.model<DevilSquareManager>();
    // Joining is not enough to run: the class's `kModuleName` must also stand in
    // `BossConst::BossCtrls`, otherwise `BossUtil::init` logs an error and creates nothing.
    addBossMode<DevilSquareController>(r);
    r.controller<BossController>();
    r.view<BossView>(UIRow::of("game/boss/view/BossView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_FRAME));
    r.view<BossAllDropView>(UIRow::of("game/boss/view/BossAllDropView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    // The tab rows pass no UI order, while the windows name one.
    r.view<BossDropTab>(UIRow::of("game/boss/view/BossDropTab", UIDefine::TAB, std::nullopt));
    r.view<BossDropShowView>(UIRow::of("game/boss/view/BossDropShowView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<BossGiftView>(UIRow::of("game/boss/view/BossGiftView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.protocol("BossProtocol");
    registerWorldBoss(r);
    r.protocol("DevilSquareProtocol");
    r.view<DevilSquareView>(UIRow::of("game/boss/devilSquare/view/DevilSquareView", UIDefine::TAB, std::nullopt));
    r.view<DevilSquareSceneInfo>(UIRow::of("game/boss/devilSquare/view/DevilSquareSceneInfo", UIDefine::NONE,
                                           UIDefine::UI_ORDER_MAIN));
    r.view<DevilSquareHurtRankView>(UIRow::of("game/boss/devilSquare/view/DevilSquareHurtRankView", UIDefine::NONE,
                                              UIDefine::UI_ORDER_MAIN));
    r.view<DevilSquareLuckyView>(UIRow::of("game/boss/devilSquare/view/DevilSquareLuckyView", UIDefine::NONE,
                                           UIDefine::UI_ORDER_MAIN));
    r.view<DevilSquareStateListView>(UIRow::of("game/boss/devilSquare/view/DevilSquareStateListView", UIDefine::NONE,
                                               UIDefine::UI_ORDER_MAIN));
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    using SceneConst::SceneType;
    // `links` is captured by reference because this helper is used only inside this function. The
    // routed callback is kept longer, so it holds `scene` and `withParams` by value and takes the
    // link util as an argument.
    auto boss = [&links](int64_t id, SceneType scene, bool withParams) {
        links.route(id, [scene, withParams](OpenLinkUtil& self, const OpenLinkUtil::Call& c) -> std::optional<bool> {
            self.ctx().globalEvents().dispatchEvent(Event::REQUEST_OPEN_BOSS, scene,
                                                    withParams ? c.params : DynValue());
            return true;
        });
    };
    boss(F::Boss, SceneType::BossSelf, true);
    boss(F::SingleBoss, SceneType::BossSelf, true);
    boss(F::WorldBoss, SceneType::WorldBoss, true);
    // With `false` the link's own parameters are dropped. A HeartBoss link dispatches its scene
    // type with a default `DynValue`, whereas a WorldBoss link hands on `c.params`.
    boss(F::HeartBoss, SceneType::HeartBoss, false);
    boss(F::DevilSquare, SceneType::DevilSquare_Boss, false);
    boss(F::TreasureBoss, SceneType::TreasureBoss, false);
}
