/*
 * Shows a cast bar for the own role, driven by the start and stop events on the role's record. A
 * start that is not a gathering opens the view and hands it the skill's name and times; a stop
 * closes it. The record must hold the times by the time the start event is sent, since they are
 * read from there.
 */
#include "game/mainui/subCtr/SingBarController.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/mainui/view/sub/SingBar.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/skill/model/SkillManager.h"

void SingBarController::init() {
    SubUIBaseController::init();
    listenRole();
}

void SingBarController::onGameRestartedHandler() {
    listenRole();
    // A bar left from before the restart is closed, so it does not run on into the new session.
    ctx().game().ui().close(kView);
}

void SingBarController::listenRole() {
    // The record is one object for the run: registering again is the same listener.
    auto& record = ctx().modules().get<RoleManager>().getRoleBaseVo();
    record.addEventListener<&SingBarController::onStartSing>(LivethingVoEvent::START_SING, this);
    record.addEventListener<&SingBarController::onStopSing>(LivethingVoEvent::STOP_SING, this);
}

void SingBarController::onStartSing(const int64_t& skillId) {
    auto& m = ctx().modules();
    SkillManager& skills = m.get<SkillManager>();
    // Gatherings show the gathering button instead.
    if (skills.getSkillType(skillId) == SkillConst::SkillType::Sing) {
        // Returns before the view is opened, so a gathering leaves no empty bar.
        return;
    }
    auto* bar = dynamic_cast<SingBar*>(ctx().game().ui().open(kView));
    if (!bar) {
        return;
    }
    const auto& record = m.get<RoleManager>().getRoleBaseVo();
    // A skill without a base record still gets its bar, with an empty name. The length is end
    // minus start: 2000 to 4500 gives 2500.
    const SkillBaseVo* base = skills.getSkillBaseVoByTid(skillId);
    bar->startSing(base ? base->getName() : std::string(), record.getSingEndTime() - record.getSingStartTime(),
                   record.getSingLastTime());
}

// Runs for every stop event, gatherings included, without checking the skill type.
void SingBarController::onStopSing() { ctx().game().ui().close(kView); }
