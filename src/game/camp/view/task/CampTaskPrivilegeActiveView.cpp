/*
 * Opening the pop-up only prepares its fixed texts; setData then fills in the time, the awards,
 * the effect and the sound. It needs the widgets found by configUI, so it must come after opening.
 * While the week card has an end time, a one-second timer refreshes the text until nothing is
 * left. Closing gives back the timer, the effect and the award cells.
 */
#include "game/camp/view/task/CampTaskPrivilegeActiveView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/camp/model/CampTaskManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/scene/URLManager.h"

namespace {
// Seconds in a day. The comparison is strict, so exactly 86400 left still uses the shorter clock
// format and 86401 the other one.
constexpr int64_t kCampTaskPrivilegeActiveViewOneDay = 86400;
} // namespace

void CampTaskPrivilegeActiveView::configUI() {
    BaseViewT105::configUI();
    setBgHeight(kFrameHeight);
    setTitle("award_get");
    getWidget<engine::Label>("labConfirm")->setText(LanguageUtil::getLanguage(kConfirmText));
    const auto& lines = service<CampTaskManager>().getPrivilegeList();
    for (size_t i = 0; i < lines.size(); ++i) {
        getWidget<engine::RichLabel>("item_" + std::to_string(i + 1))->setText(LanguageUtil::getLanguage(lines[i]));
    }
    mLabTime = getWidget<engine::RichLabel>("labTime");
}

bool CampTaskPrivilegeActiveView::deactive() {
    stopTimer();
    UIEffectManager::disposeIfLive(mEffect);
    mEffect.reset();
    mStrip.clear();
    return BaseViewT105::deactive();
}

void CampTaskPrivilegeActiveView::bindAllEvents() {
    BaseViewT105::bindAllEvents();
    bindEvent(getWidget("btnConfirm"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

// May be called again while open: the old timer, cells and effect are dropped before new ones are
// made, so none of them pile up.
void CampTaskPrivilegeActiveView::setData() {
    stopTimer();
    // Tests only that an end time is set. One already past is handled by updateTime, which stops
    // the timer again, so the timer must be stored before that call.
    if (service<CampTaskManager>().getWeekCardTime() > 0) {
        Color::setLabelColor(*mLabTime, "#74fd55");
        mTimer = setTimer(1.0, [this] { updateTime(); });
        updateTime();
    } else {
        Color::setLabelColor(*mLabTime, "#ff5f5f");
    }
    mStrip.fill(getWidget<engine::ScrollView>("awardStrip"), service<CampTaskManager>().getGoodsInfo());
    AppContext& ctx = AppContext::current();
    UIEffectManager::disposeIfLive(mEffect);
    mEffect = ctx.modules().get<UIEffectManager>().play(kCardEffect, getWidget("imgCard"));
    ctx.game().audio().playEffect(URLManager::getAudioURL(std::string_view(kSound)), 1, 1);
}

// With an end time of 2000 and a client time of 1970 the text shows 30 seconds; from 2000 on it
// shows a plain 0 and the timer ends.
void CampTaskPrivilegeActiveView::updateTime() {
    const int64_t left = service<CampTaskManager>().getWeekCardTime() - AppContext::current().gameManager().getClientTime();
    if (left <= 0) {
        mLabTime->setText(LanguageUtil::getLanguage(kLeftText) + "0");
        stopTimer();
        return;
    }
    mLabTime->setText(LanguageUtil::getLanguage(kLeftText) +
                      (left > kCampTaskPrivilegeActiveViewOneDay ? TimeUtil::secondChineseTime2(left) : TimeUtil::secondNormalTime(left)));
}

void CampTaskPrivilegeActiveView::stopTimer() {
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
}
