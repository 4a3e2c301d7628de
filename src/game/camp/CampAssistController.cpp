#include "game/camp/CampAssistController.h"

#include "CampAssistProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/message/Message.h"

namespace {
constexpr int64_t kTooOftenText = 16019;
} // namespace

void CampAssistController::listNotification() {
    addGlobalEventHandler<&CampAssistController::onAssistRequestHandler>(Event::CAMP_ASSIST_REQUEST);
}

void CampAssistController::onAssistRequestHandler(const CampConst::AssistPlayType& type, const int64_t& target) {
    auto& assist = ctx().modules().get<CampAssistManager>();
    // Relive-cut requests are never held back.
    if (!assist.isAssist(type) && type != CampConst::AssistPlayType::SingleBoss_CD) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kTooOftenText));
        return;
    }
    assist.setAssistTime(type, ctx().game().getTimer());
    CampAssistProtocol::CS_CAMP_HELP_REQUEST out;
    out.set_type(int32_t(type));
    out.set_target(target);
    sendNetMsg(out);
}
