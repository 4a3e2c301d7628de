/*
 * Shows the player offered for a counterattack and strikes back on a tap. The offer itself lives
 * in CounterAttackManager; this view reads it anew on each timer check and closes once the target
 * is gone. showView arms one fill of the widgets, and later checks just test that the target is
 * still there. A tap selects the player, starts the counterattack and sets a mark, which lets the
 * next matching attack event close the prompt.
 */
#include "game/mainui/view/sub/CounterAttackTipView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/fight/CounterAttackController.h"
#include "game/fight/FightEvents.h"
#include "game/fight/model/CounterAttackManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/PlayerLivethingVo.h"

// The tap mark starts cleared, so a tap on an earlier offer can't close this one.
void CounterAttackTipView::active(const ViewArgs& args) {
    View::active(args);
    mHasClick = false;
    startTimer();
}

// The offer is cleared with the view, so a later check or tap finds no target left over from it.
bool CounterAttackTipView::deactive() {
    const bool done = View::deactive();
    mHasClick = false;
    stopTimer();
    app().modules().get<CounterAttackManager>().clearTipTargetID();
    return done;
}

void CounterAttackTipView::dtor() {
    stopTimer();
    View::dtor();
}

void CounterAttackTipView::configUI() {
    getWidget<engine::Label>("labDesc")->setText(LanguageUtil::getLanguage(238));
    getWidget<engine::Label>("labDesc2")->setText(LanguageUtil::getLanguage(239));
    getWidget("clickArea")->setParam("scale_disabled", int64_t(1));
}

void CounterAttackTipView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CounterAttackTipView::onBtnCloseClickHandler>(getWidget("btnClose"), engine::WidgetEvents::Clicked);
    bindEvent<&CounterAttackTipView::onAreaClickHandler>(getWidget("clickArea"), engine::WidgetEvents::Clicked);
}

void CounterAttackTipView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&CounterAttackTipView::onRoleAttTargetHandler>(Event::ROLE_ATT_TARGET);
}

// The flag makes checkData draw once and right away, without waiting up to 0.5 s for the timer.
// Call it again when the offer changes, since the timer alone never redraws.
void CounterAttackTipView::showView() {
    initData = true;
    checkData();
}

// Shared by showView and the timer. With no target the view closes before the flag is looked at,
// so nothing is drawn.
void CounterAttackTipView::checkData() {
    Livething* tip = app().modules().get<CounterAttackManager>().getTipTarget();
    if (!tip) {
        close();
        return;
    }
    if (initData) {
        initData = false;
        renderView(tip->getVo());
    }
}

// Anything but a player record leaves the widgets as they were.
void CounterAttackTipView::renderView(const LivethingVo& record) {
    const auto* player = dynamic_cast<const PlayerLivethingVo*>(&record);
    if (!player) {
        return;
    }
    getWidget<engine::Label>("labLv")->setText(std::to_string(player->getLevel()));
    // Names are typed by other players: shown as text, never as markup.
    getWidget<engine::RichLabel>("richName")->setText(HtmlUtil::escape(player->getName()));
    // The head icon goes through two steps: the player's icon id gives a resource id, and that
    // gives the texture's URL.
    const int64_t resId =
        app().modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(player->getHeadIcon());
    getWidget<engine::Picture>("imgHead")->loadTexture(URLManager::getHeadIconURL(resId));
}

// A target that vanished since the last check makes the tap do nothing; the next check closes the
// view.
void CounterAttackTipView::onAreaClickHandler() {
    auto& m = app().modules();
    CounterAttackManager& cam = m.get<CounterAttackManager>();
    Livething* tip = cam.getTipTarget();
    if (!tip) {
        return;
    }
    SceneManager& scene = m.get<SceneManager>();
    // When the selection has to change, the stop for a running counterattack goes out first. The
    // new one is switched on below, after it, so the stop doesn't come on top of it.
    if (tip != scene.getSelectTarget()) {
        app().globalEvents().dispatchEvent(Event::STOP_COUNTERATTACK);
        scene.setSelectTarget(tip, false, true);
    }
    mHasClick = true;
    cam.setCounterattack(true);
    m.get<CounterAttackController>().toCounterAttack(tip->getID(), tip->getType());
}

// Closes on four conditions together: a target id other than 0, an offer, the same id with the
// player type, and a tap before. Attacks made without a tap leave the prompt open.
void CounterAttackTipView::onRoleAttTargetHandler(int64_t, int64_t targetId, LivethingConst::LivethingType targetType) {
    const auto tipId = app().modules().get<CounterAttackManager>().getTipTargetID();
    if (targetId != 0 && tipId && *tipId == targetId && targetType == LivethingConst::Player && mHasClick) {
        close();
    }
}

void CounterAttackTipView::onBtnCloseClickHandler() { close(); }

// Any running timer is stopped first, so repeated calls leave one. Index 0 means none, which lets
// stopTimer be called from both deactive and dtor.
void CounterAttackTipView::startTimer() {
    stopTimer();
    Timer& timer = app().game().timer();
    mTimerIndex = timer.addTimer(
        kCheckPeriod, [](CounterAttackTipView& v) { v.checkData(); }, this);
}

void CounterAttackTipView::stopTimer() {
    if (mTimerIndex != 0) {
        app().game().timer().killTimer(mTimerIndex);
        mTimerIndex = 0;
    }
}
