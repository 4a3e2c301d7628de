#include "game/boss/worldBoss/view/WorldBossView.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/WidgetEvent.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/worldBoss/model/WorldBossManager.h"
#include "game/boss/worldBoss/view/WorldBossLogView.h"
#include "game/scene/SceneManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr int64_t kHelpText = 10900;

AppContext& app() { return AppContext::current(); }
WorldBossManager& world() { return app().modules().get<WorldBossManager>(); }
BossManager& boss() { return app().modules().get<BossManager>(); }

} // namespace

void WorldBossView::active(const ViewArgs& args) {
    View::active(args);
    // Nothing chosen yet: the page starts at the boss nearest the role's level.
    if (world().getSelectBossTid() == 0) {
        world().setSelectBossTid(world().getBossNearRole());
    }
    boss().dispatchEvent(BossManager::LocalEvent::BOSS_CHANGE_BG);
    showSelectedModel();
}

bool WorldBossView::deactive() {
    boss().dispatchEvent(BossManager::LocalEvent::BOSS_DEL_MODEL);
    return View::deactive();
}

void WorldBossView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&WorldBossView::onEnterClick>(getWidget("btnEnter"), engine::WidgetEvents::Clicked);
    bindEvent<&WorldBossView::onDropClick>(getWidget("btnDrop"), engine::WidgetEvents::Clicked);
    bindEvent<&WorldBossView::onKillLogClick>(getWidget("btnKillLog"), engine::WidgetEvents::Clicked);
}

void WorldBossView::showQs(const std::shared_ptr<engine::Widget>& button) {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, button, {LanguageUtil::getLanguage(kHelpText)});
}

void WorldBossView::showSelectedModel() {
    const int64_t tid = world().getSelectBossTid();
    const MonsterBaseVo* monster = app().modules().get<SceneManager>().getMonsterBaseDataByTid(tid);
    if (tid == 0 || !monster) {
        return;
    }
    boss().dispatchEvent(BossManager::LocalEvent::BOSS_MODEL_CHANGE,
                         ShowcaseRecord{monster->getModelId(), monster->getLeftWeapon(), monster->getRightWeapon(), {}, {}});
}

void WorldBossView::onEnterClick() {
    world().dispatchEvent(WorldBossManager::LocalEvent::REQUEST_ENTER_BOSS_HOME_MAP,
                          std::optional<int64_t>(world().getSelectBossTid()));
}

void WorldBossView::onDropClick() {
    const BossBaseVo* record = world().getWorldBossBaseVo(world().getSelectBossTid());
    if (!record) {
        return;
    }
    boss().dispatchEvent(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW,
                         OpenAllDropArgs{record, std::nullopt, std::nullopt});
}

void WorldBossView::onKillLogClick() {
    world().dispatchEvent(WorldBossManager::LocalEvent::REQ_BOSS_KILL_DROP_LIST);
    app().game().ui().open(std::string(WorldBossLogView::kModuleName));
}
