/*
 * Connects the faction academy to the server, the bag and the faction data. Skill and panel
 * requests start as local events of `CampStudyManager` and leave as packets; the replies are
 * written back into that same manager, which holds the learned state. Bag and faction changes make
 * both red points be worked out again. Opening the academy goes through a level check and ends in
 * an event for the main view, not in a window opened here.
 */
#include "game/camp/CampStudyController.h"

#include <vector>

#include "CampProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampStudyManager.h"
#include "game/event/Event.h"
#include "game/message/Message.h"

namespace {

namespace CampP = CampProtocol;
constexpr int64_t kNoAcademyText = 70161;

CampStudyManager& study(AppContext& ctx) { return ctx.modules().get<CampStudyManager>(); }

} // namespace

void CampStudyController::listNotification() {
    addGlobalEventHandler<&CampStudyController::openStudyView>(Event::CAMP_STUDY_VIEW);
    using E = CampStudyManager::LocalEvent;
    CampStudyManager& m = study(ctx());
    m.addEventListener<&CampStudyController::onLevUpSkillHandler>(E::CS_LevUp_Skill, this);
    // The manager serves as the request channel: whoever raises these two local events needs to
    // know neither this controller nor the packets.
    m.addEventListener<&CampStudyController::onStudyInfoReqHandler>(E::CS_STUDY_INFO, this);
    auto& bag = ctx().modules().get<BagManager>();
    bag.addEventListener<&CampStudyController::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
    // A full bag load and a later bag update are separate events, so both are needed to keep the
    // red points current from login onwards.
    bag.addEventListener<&CampStudyController::refreshRedPoints>(BagBaseManager::EventName::INIT_COMPLETE, this);
    ctx().modules().get<CampManager>().addEventListener<&CampStudyController::refreshRedPoints>(
        CampManager::LocalEvent::CAMP_INFO_UPDATE, this);
}

void CampStudyController::registerMsgHandler() {
    addMsgListener<&CampStudyController::onPanelInfoHandler>();
    addMsgListener<&CampStudyController::onLearnResultHandler>();
    addMsgListener<&CampStudyController::onPetFightHandler>();
}

// The next role must not see this one's academy before the server speaks.
void CampStudyController::onGameRestartedHandler() { study(ctx()).clearLearned(); }

void CampStudyController::openStudyView(const std::optional<int64_t>& studyType) {
    const CampInfoVo* info = ctx().modules().get<CampManager>().getCampInfoVo();
    // A null info object must be ruled out before the level is read. A level equal to
    // `CAMP_STUDY_OPEN_LEVEL` is enough; one below it gets the message.
    if (!info || info->getLevel() < CampConst::CAMP_STUDY_OPEN_LEVEL) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kNoAcademyText));
        return;
    }
    // The type is stored before the event goes out, because the event carries only the tab. A
    // request without a type falls back to the role page.
    study(ctx()).setStudyType(studyType.value_or(CampConst::StudyType::Role));
    dispatchGlobalEvent(Event::CAMP_OPEN_MAIN_VIEW, CampConst::TabType::CAMP_STUDY.type);
}

void CampStudyController::onLevUpSkillHandler(const int64_t& studyType, const int64_t& id) {
    CampP::CS_CAMP_LAB_LEARN_SKILL out;
    out.set_skill_type(static_cast<int32_t>(studyType));
    out.set_skill_id(static_cast<int32_t>(id));
    sendNetMsg(out);
}

void CampStudyController::onStudyInfoReqHandler() { sendNetMsg(CampP::CS_CAMP_LAB_PANEL_INFO()); }

void CampStudyController::onBagUpdateHandler(const BagUpdateRecord&) { refreshRedPoints(); }

// The results are not used: the two calls are made for their effect inside the manager.
void CampStudyController::refreshRedPoints() {
    study(ctx()).isRedPointByRole();
    study(ctx()).isRedPointByPet();
}

void CampStudyController::onPanelInfoHandler(const CampP::SC_CAMP_LAB_PANEL_INFO& msg) {
    // The packet's lists are copied into 64-bit vectors for the manager. An empty list arrives as
    // an empty vector, not as a skipped update.
    study(ctx()).parseStudyInfomsg(std::vector<int64_t>(msg.player_skill_id_list().begin(),
                                                        msg.player_skill_id_list().end()),
                                   std::vector<int64_t>(msg.pet_skill_id_list().begin(),
                                                        msg.pet_skill_id_list().end()));
}

void CampStudyController::onLearnResultHandler(const CampP::SC_CAMP_LAB_LEARN_SKILL_RESULT& msg) {
    // One learned skill is passed on by type and id, without asking for the whole panel again.
    study(ctx()).parseStudySkillId(msg.skill_type(), msg.skill_id());
}

void CampStudyController::onPetFightHandler(const CampP::SC_PET_ADD_FIGHT_TOTAL& msg) {
    study(ctx()).setPetFightTotal(msg.fightnum());
}
