#include "game/singleBoss/PersonalBossController.h"

#include <utility>

#include "SingleBossProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/event/Event.h"
#include "game/guide/model/GuideManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/tip/Alert.h"

namespace {

namespace FunctionId = ModuleOpenConst::FunctionId;
using SceneConst::SceneType;

constexpr int64_t kPrisonLeaveText = 11110;
constexpr int64_t kTreasureLeaveText = 25002;
// The faction assist thank-you window; the prison does not reopen over it.
constexpr std::string_view kAssistThankView = "CampAssistThankView";

} // namespace

PersonalBossController::PersonalBossController(AppContext& ctx, SceneType sceneType, int64_t functionId)
    : BossModeController(ctx), mSceneType(sceneType), mFunctionId(functionId) {}

bool PersonalBossController::mayReopen() const {
    return !ctx().modules().get<GuideManager>().getConsistentGuide(mFunctionId);
}

void PersonalBossController::openView(SceneType) {
    if (mayReopen()) {
        dispatchGlobalEvent(Event::REQUEST_OPEN_BOSS, mSceneType, DynValue{});
    }
}

void PersonalBossController::confirmExit(int64_t textId, std::function<void()> onConfirm) {
    confirm(LanguageUtil::getLanguage(textId), std::move(onConfirm));
}

void PersonalBossController::confirm(std::string content, std::function<void()> onConfirm) {
    AlertData data;
    data.type = 2;
    data.content = std::move(content);
    data.sender = this;
    data.yesCallback = std::move(onConfirm);
    ctx().modules().get<Alert>().show(std::move(data));
}

SingleBossController::SingleBossController(AppContext& ctx)
    : PersonalBossController(ctx, SceneType::BossSelf, FunctionId::SingleBoss) {
    init();
}

void SingleBossController::registerMsgHandler() {
    addMsgListener<&SingleBossController::onOwnerInfo>();
    addMsgListener<&SingleBossController::onDepotUpdate>();
}

bool SingleBossController::mayReopen() const {
    return PersonalBossController::mayReopen() && !ctx().game().ui().isOpened(kAssistThankView);
}

void SingleBossController::exitBoss() { ctx().modules().get<SingleBossManager>().cleanAllData(); }

void SingleBossController::loadingData() { sendNetMsg(SingleBossProtocol::CS_SELF_BOSS_INFO{}); }

void SingleBossController::onExitBossHandler() {
    confirmExit(kPrisonLeaveText, [this] { sendNetMsg(SingleBossProtocol::CS_EXIT_SELF_BOSS_MAP{}); });
}

void SingleBossController::onOwnerInfo(const SingleBossProtocol::SC_SELF_BOSS_OWNER_INFO& msg) {
    ctx().modules().get<SingleBossManager>().setBelogName(msg.player_name());
}

void SingleBossController::onDepotUpdate(const SingleBossProtocol::SC_SELF_BOSS_DEPOT_UPDATE& msg) {
    ctx().modules().get<SingleBossManager>().parseBossDropInfoMsg(msg);
}

TreasureBossController::TreasureBossController(AppContext& ctx)
    : PersonalBossController(ctx, SceneType::TreasureBoss, FunctionId::TreasureBoss) {
    init();
}

void TreasureBossController::loadingData() { sendNetMsg(SingleBossProtocol::CS_DUP_TREASURE_HUNTING_GROUND_INFO{}); }

void TreasureBossController::onExitBossHandler() {
    confirmExit(kTreasureLeaveText,
                [this] { sendNetMsg(SingleBossProtocol::CS_DUP_TREASURE_HUNTING_GROUND_GET_RESULT{}); });
}
