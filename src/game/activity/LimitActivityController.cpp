#include "game/activity/LimitActivityController.h"

#include <algorithm>

#include "ActivityProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"

namespace {
using State = ActivityConst::LimitActivityState;
} // namespace

void LimitActivityController::listNotification() {
    addGlobalEventHandler<&LimitActivityController::onMainUIFinish>(Event::MAIN_UI_FINISH);
}

void LimitActivityController::registerMsgHandler() {
    addMsgListener<&LimitActivityController::onTodayOpenHandler>();
    addMsgListener<&LimitActivityController::onOpenStateHandler>();
    addMsgListener<&LimitActivityController::onAddOpenHandler>();
}

void LimitActivityController::onTodayOpenHandler(const ActivityProtocol::SC_ACTIVITY_TODAY_OPEN& msg) {
    ctx().modules().get<LimitActivityManager>().parseToDayOpenActivity({msg.id_list().begin(), msg.id_list().end()});
}

void LimitActivityController::onOpenStateHandler(const ActivityProtocol::SC_ACTIVITY_OPEN_STATE& msg) {
    ctx().modules().get<LimitActivityManager>().parseOpenState(msg.state_list());
}

// Heard so that the packet is known; it changes nothing.
void LimitActivityController::onAddOpenHandler(const ActivityProtocol::SC_ACTIVITY_ADD_OPEN&) {}

void LimitActivityController::onMainUIFinish(const std::optional<bool>&, const bool&) {
    // From the first built HUD on, every state update picks the entry again; registering
    // again at a later build adds no second listener.
    ctx().modules().get<LimitActivityManager>().addEventListener<&LimitActivityController::onActiveStateUpdate>(
        LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, this);
    dispatchGlobalEvent(Event::UPDATE_ACTIVITY_ENTER_ICON);
}

void LimitActivityController::onActiveStateUpdate(const std::vector<int64_t>&, const std::vector<int64_t>&) {
    dispatchGlobalEvent(Event::UPDATE_ACTIVITY_ENTER_ICON);
}

bool LimitActivityController::allowedHere(int64_t id) const {
    auto& m = ctx().modules();
    const LimitActivityBaseVo* base = m.get<LimitActivityManager>().getBaseVoById(id);
    if (!base) {
        return false;
    }
    if (base->getFunctionId() != 0 && !m.get<ModuleOpenManager>().getIsModuleOpenByTid(base->getFunctionId())) {
        return false;
    }
    if (!m.get<SceneTypeManager>().isInNormalScene()) {
        return false;
    }
    const int64_t map = m.get<SceneManager>().getCurSceneBaseVo().tid;
    const auto& banned = base->getBannedMaps();
    return std::find(banned.begin(), banned.end(), map) == banned.end();
}

bool LimitActivityController::isShowEnterIcon(int64_t id) const {
    auto& limits = ctx().modules().get<LimitActivityManager>();
    const LimitActivityBaseVo* base = limits.getBaseVoById(id);
    return base && limits.getStateById(id) == State::Star && allowedHere(id) && base->getShowIcon();
}

bool LimitActivityController::isShowPerpareIcon(int64_t id) const {
    const LimitActivityBaseVo* base = ctx().modules().get<LimitActivityManager>().getBaseVoById(id);
    return base && allowedHere(id) && base->getPreviewTime() > 0;
}

bool LimitActivityController::getIsSpeActivityShowIcon(int64_t id) const {
    auto& limits = ctx().modules().get<LimitActivityManager>();
    const LimitActivityVo& vo = limits.getVoById(id);
    namespace Sub = ActivityConst::LimitSubState;
    if (vo.getSubState() == Sub::SignUp) {
        return !vo.isSignUp;
    }
    return limits.getStateById(id) == State::Star &&
           (vo.getSubState() == Sub::Fight || vo.getSubState() == Sub::JingCai);
}

void LimitActivityController::linkToActivity(int64_t id, bool fromEntry) {
    if (id == 0) {
        return;
    }
    auto& m = ctx().modules();
    auto& limits = m.get<LimitActivityManager>();
    if (limits.getPerpareId() == id && limits.getStateById(id) != State::Star) {
        const LimitActivityBaseVo* base = limits.getBaseVoById(id);
        if (!base || !base->getCanEnterPrepare()) {
            m.get<Message>().show(LanguageUtil::getLanguage(kNoPrepareSceneText));
            return;
        }
        log_info("enter the preparation of activity ", id, fromEntry ? " from the HUD" : "");
        return;
    }
    m.get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Limit);
}
