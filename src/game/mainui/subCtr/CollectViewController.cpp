/*
 * Runs the gathering button from two sides: direct calls that offer or withdraw a skill, and the
 * own role's cast events. Both go through showCollectView, which opens the view or refills the
 * open one; a starting cast then also starts the progress on it. While the role is casting, offers
 * and withdrawals leave a running bar alone, and the stop event removes it.
 */
#include "game/mainui/subCtr/CollectViewController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/view/sub/CollectView.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/skill/model/SkillManager.h"

void CollectViewController::init() {
    // The base set-up runs first, then the role's cast events are hooked up.
    SubUIBaseController::init();
    listenRole();
}

void CollectViewController::listNotification() {
    addGlobalEventHandler<&CollectViewController::onCloseAll>(Event::CLOSE_ALL_THING_INTERACTIVE_VIEW);
}

void CollectViewController::onGameRestartedHandler() { listenRole(); }

void CollectViewController::listenRole() {
    // The record is one object for the run: registering again is the same listener.
    auto& record = ctx().modules().get<RoleManager>().getRoleBaseVo();
    record.addEventListener<&CollectViewController::onStartSing>(LivethingVoEvent::START_SING, this);
    record.addEventListener<&CollectViewController::onStopSing>(LivethingVoEvent::STOP_SING, this);
}

void CollectViewController::showCollectView(int64_t skillId, bool isSingStart, std::optional<bool> isCheck) {
    auto& m = ctx().modules();
    auto* hud = m.find<MainUIController>();
    // The HUD root is looked up on each call rather than kept from init, since the HUD may come
    // later; without one the parent is null.
    mParent = hud ? hud->getView() : nullptr;
    // A new interaction target does not replace the bar of a running gathering.
    if (m.get<RoleManager>().getRoleBaseVo().isSinging() && !isSingStart && hud && hud->getDynamicViewShow(kView)) {
        return;
    }
    UI& ui = ctx().game().ui();
    // An open view is reused, so a second offer only replaces its data. The cast gives null for no
    // view as well as for one of another class.
    auto* view = dynamic_cast<CollectView*>(ui.getOpenedUI(kView));
    if (!view) {
        view = dynamic_cast<CollectView*>(ui.open(kView, mParent));
    }
    if (view) {
        view->setData(m.get<SkillManager>().getFightSkillVo(skillId, true), isCheck);
    }
}

void CollectViewController::hideCollectView() {
    // The skill type is not looked at: during any cast the record reports, the view stays and
    // onStopSing closes it.
    if (ctx().modules().get<RoleManager>().getRoleBaseVo().isSinging()) {
        return;
    }
    ctx().game().ui().close(kView);
}

void CollectViewController::onStartSing(const int64_t& /*skillId*/) {
    auto& m = ctx().modules();
    const auto& record = m.get<RoleManager>().getRoleBaseVo();
    // The skill id comes from the record, as do the times below, so the event's own argument is
    // not needed.
    const int64_t singSkill = record.getSingSkillId();
    if (m.get<SkillManager>().getSkillType(singSkill) != SkillConst::SkillType::Sing) {
        return;
    }
    // Passing true skips the guard for running casts; the record may already report singing here,
    // and the new cast must still get its data. The call also refreshes mParent, which the open
    // below uses.
    showCollectView(singSkill, true);
    UI& ui = ctx().game().ui();
    auto* view = dynamic_cast<CollectView*>(ui.getOpenedUI(kView));
    if (!view) {
        view = dynamic_cast<CollectView*>(ui.open(kView, mParent));
    }
    if (view) {
        // The first value is the full length of the cast: a start of 1000 and an end of 4000 give
        // 3000.
        view->startSing(record.getSingEndTime() - record.getSingStartTime(), record.getSingLastTime(), true);
    }
}

// Closes without the isSinging test of hideCollectView, so the end of a cast removes the view
// whatever the record says at that moment.
void CollectViewController::onStopSing() { ctx().game().ui().close(kView); }

// Goes through hideCollectView, so a running gathering outlives the global close.
void CollectViewController::onCloseAll() { hideCollectView(); }
