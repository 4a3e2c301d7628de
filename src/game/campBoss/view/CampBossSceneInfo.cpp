/*
 * Keeps the faction boss's HUD panel in step with the model. On activation it subscribes to the
 * manager's change events, one update method for each part of the panel, and then runs all of
 * these methods once to show what is already known. The methods take no arguments and read the
 * managers afresh, so they can be called in any order and as often as needed. The countdown timer
 * and the button effect are the resources it holds, and deactive gives up both.
 */
#include "game/campBoss/view/CampBossSceneInfo.h"

#include <algorithm>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampBossManager.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/view/CampSceneInfoSide.h"
#include "game/camp/model/vo/CampInfoVo.h"
#include "game/effect/UIEffectManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {
using E = CampBossManager::LocalEvent;
// The first pair colours the player rows, the second the faction rows; in each the own entry
// stands out from the others.
constexpr const char* kOwnColour = "#fff295";
constexpr const char* kOtherColour = "#c6c3ba";
constexpr const char* kOwnCampColour = "#fff396";
constexpr const char* kOtherCampColour = "#c6c4bb";
} // namespace

// Works on digits instead of floating point, so no rounding can creep in. 250 gives 2 and a rest
// of 50, hence "2.5"; 205 gives "2.05"; 300 gives "3"; -5 gives "-0.05", which is why the sign is
// written separately from the whole part.
std::string CampBossSceneInfo::hundredthsText(int64_t hundredths) {
    const bool negative = hundredths < 0;
    // The subtraction is done unsigned because the smallest int64_t has no positive counterpart
    // and negating it directly would overflow.
    const uint64_t value = negative ? 0 - uint64_t(hundredths) : uint64_t(hundredths);
    std::string text = (negative ? "-" : "") + std::to_string(value / 100);
    const uint64_t rest = value % 100;
    if (rest != 0) {
        // The tens digit is written even when it is 0, otherwise 205 would read as 2.5; the last
        // digit is written only when it is not 0.
        text += "." + std::to_string(rest / 10);
        if (rest % 10 != 0) {
            text += std::to_string(rest % 10);
        }
    }
    return text;
}

std::string CampBossSceneInfo::percentText(int64_t hundredths) { return hundredthsText(hundredths) + "%"; }

void CampBossSceneInfo::configUI() {
    TaskHudView::configUI();
    setAutoPanel(*getWidget("basePanel"));
    // The button's resting place is noted before any slide moves it; setIsExtend derives both of
    // its targets from this value.
    mInspireX = getWidget("btnInspire")->getPosition().x;
}

void CampBossSceneInfo::active(const ViewArgs& args) {
    // The base's activation turns to the activity side; the side it had is decided on here.
    const TeamConsts::AutoState remembered = mAutoState;
    TaskHudView::active(args);
    setTaskBtnShow(true);
    // This has to follow the base's activation, which would otherwise overwrite the side chosen
    // here.
    showCampSceneInfoSide(*this, remembered, modules());
    CampBossManager& m = service<CampBossManager>();
    m.addEventListener<&CampBossSceneInfo::updateCampRank>(E::CAMP_RANK_CHANGE, this);
    m.addEventListener<&CampBossSceneInfo::updatePlayerRank>(E::PLAYER_RANK_CHANGE, this);
    m.addEventListener<&CampBossSceneInfo::updateMyRank>(E::MY_RANK_CHANGE, this);
    m.addEventListener<&CampBossSceneInfo::updateHurtRate>(E::HURT_RATE_CHANGE, this);
    m.addEventListener<&CampBossSceneInfo::updateTime>(E::BOSS_STATE_CHANGE, this);
    m.addEventListener<&CampBossSceneInfo::updateInspireEffect>(E::INSPIRE_CHANGE, this);
    // The faction rows depend on the player's own faction too, because its row is coloured
    // differently, so a change of the faction info redraws them.
    modules().get<CampManager>().addEventListener<&CampBossSceneInfo::updateCampRank>(
        CampManager::LocalEvent::CAMP_INFO_UPDATE, this);
    // The listeners report only later changes; these calls show the state the managers already
    // hold.
    updatePlayerRank();
    updateMyRank();
    updateCampRank();
    updateHurtRate();
    updateTime();
    updateInspireEffect();
}

// Between scenes the panel turns to its activity side, so that it opens there next time.
bool CampBossSceneInfo::deactive() {
    if (!AppContext::current().gameManager().getServerEnterScene()) {
        showAutoView();
    }
    // Mirrors the registrations in active: a listener added there needs its removal here, or the
    // manager would go on calling a closed panel.
    CampBossManager& m = service<CampBossManager>();
    m.removeEventListener<&CampBossSceneInfo::updateCampRank>(E::CAMP_RANK_CHANGE, this);
    m.removeEventListener<&CampBossSceneInfo::updatePlayerRank>(E::PLAYER_RANK_CHANGE, this);
    m.removeEventListener<&CampBossSceneInfo::updateMyRank>(E::MY_RANK_CHANGE, this);
    m.removeEventListener<&CampBossSceneInfo::updateHurtRate>(E::HURT_RATE_CHANGE, this);
    m.removeEventListener<&CampBossSceneInfo::updateTime>(E::BOSS_STATE_CHANGE, this);
    m.removeEventListener<&CampBossSceneInfo::updateInspireEffect>(E::INSPIRE_CHANGE, this);
    modules().get<CampManager>().removeEventListener<&CampBossSceneInfo::updateCampRank>(
        CampManager::LocalEvent::CAMP_INFO_UPDATE, this);
    // The base's answer is kept so that the timer and the effect are cleaned up whatever it is.
    const bool done = TaskHudView::deactive();
    stopTimer();
    UIEffectManager::disposeIfLive(mEffect);
    return done;
}

void CampBossSceneInfo::bindAllEvents() {
    TaskHudView::bindAllEvents();
    // The links only raise an event on the manager; opening the window is left to whoever listens
    // there.
    bindEvent(getWidget("richMore"), engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) { service<CampBossManager>().dispatchEvent(E::OPEN_DETAIL_VIEW); });
    bindEvent(getWidget("btnInspire"), engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) { service<CampBossManager>().dispatchEvent(E::OPEN_INSPIRE_VIEW); });
    bindEvent(getWidget("btnHelp"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) {
        TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, getWidget("btnHelp"),
                             std::vector<std::string>{LanguageUtil::getLanguage(kCampHelpText)});
    });
    bindEvent(getWidget("btnHelp1"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) {
        TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, getWidget("btnHelp1"),
                             std::vector<std::string>{LanguageUtil::getLanguage(kPlayerHelpText)});
    });
    // The two buttons work as tabs over the same data: each shows its own list and hides the
    // other, and neither needs a refresh because both lists are updated even while hidden.
    bindEvent(getWidget("btnFightRank"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) {
        getWidget("wtCampRank")->setVisible(true);
        getWidget("wtPlayer")->setVisible(false);
    });
    bindEvent(getWidget("btnFightRecord"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) {
        getWidget("wtPlayer")->setVisible(true);
        getWidget("wtCampRank")->setVisible(false);
    });
}

void CampBossSceneInfo::addAllGlobalEventHandler() {
    TaskHudView::addAllGlobalEventHandler();
    addGlobalEventHandler<&CampBossSceneInfo::onTipShow>(Event::CAMP_TASK_TIP_SHOW);
    addGlobalEventHandler<&CampBossSceneInfo::onTipHidden>(Event::CAMP_TASK_TIP_HIDDEN);
}

void CampBossSceneInfo::onTipShow() { showAutoView(); }

void CampBossSceneInfo::onTipHidden() { showTaskView(); }

// Fills the three fixed rows from the start of the list and hides those without an entry, so two
// players leave the third row hidden. The number shown is the rank stored in the record, not the
// row's position.
void CampBossSceneInfo::updatePlayerRank() {
    const auto& list = service<CampBossManager>().getSimplePlayerList();
    const int64_t own = modules().get<RoleManager>().getRoleBaseVo().getID();
    for (size_t i = 0; i < 3; ++i) {
        auto row = getWidget("wtPlayer" + std::to_string(i + 1));
        if (i >= list.size()) {
            row->setVisible(false);
            continue;
        }
        // A row hidden by an earlier, shorter list has to be shown again.
        row->setVisible(true);
        const CampBossHurtVo& vo = list[i];
        auto name = row->seek<engine::Label>("labPlayer");
        auto hurt = row->seek<engine::Label>("labHurt");
        name->setText(std::to_string(vo.getRank()) + "." + vo.getPlayName());
        hurt->setText(ExtendString::convertNumberUnit(double(vo.getHurt()), 0.01));
        const char* colour = vo.getPlayerId() == own ? kOwnColour : kOtherColour;
        Color::setLabelColor(*name, colour);
        Color::setLabelColor(*hurt, colour);
    }
}

void CampBossSceneInfo::updateMyRank() {
    auto row = getWidget("wtMy");
    const auto& my = service<CampBossManager>().getMyHurtInfo();
    // Without a damage record of the own player the row shows the role's name and 0, so it is
    // never left blank.
    if (!my) {
        row->seek<engine::Label>("labPlayer")->setText(modules().get<RoleManager>().getRoleBaseVo().getName());
        row->seek<engine::Label>("labHurt")->setText("0");
        return;
    }
    row->seek<engine::Label>("labPlayer")->setText(LanguageUtil::getLanguage(kMyNameText));
    row->seek<engine::Label>("labHurt")->setText(ExtendString::convertNumberUnit(double(my->getHurt()), 0.01));
}

// Works like updatePlayerRank, except that the rank shown is the position in the list, so the rows
// are right only if the manager keeps the list in ranking order.
void CampBossSceneInfo::updateCampRank() {
    const auto& list = service<CampBossManager>().getCampHurtInfo();
    const CampInfoVo* info = modules().get<CampManager>().getCampInfoVo();
    // Until the faction info is there, CAMP_1 is taken as the own faction, which affects only the
    // colour.
    const int64_t ownCamp = info ? info->getCamp() : CampConst::CAMP_1;
    for (size_t i = 0; i < 3; ++i) {
        auto row = getWidget("wtRank" + std::to_string(i + 1));
        if (i >= list.size()) {
            row->setVisible(false);
            continue;
        }
        row->setVisible(true);
        const CampBossManager::CampHurt& entry = list[i];
        auto rank = row->seek<engine::Label>("labRank");
        rank->setText(LanguageUtil::getLanguage(kCampRankText, int64_t(i + 1)));
        Color::setLabelColor(*rank, entry.campId == ownCamp ? kOwnCampColour : kOtherCampColour);
        row->seek<engine::Picture>("imgCampIcon")->loadTexture(CampConst::CampIcon(entry.campId));
        row->seek<engine::Label>("labValue")->setText(ExtendString::convertNumberUnit(double(entry.cusHp), 0.01));
    }
}

void CampBossSceneInfo::updateHurtRate() {
    getWidget("btnInspire")->seek<engine::Label>("labValue")->setText(percentText(service<CampBossManager>().getHurtRate()));
}

// One countdown at a time, started again from the model's finish time.
void CampBossSceneInfo::updateTime() {
    // The finish time may have changed with the boss state, so the old timer goes first; otherwise
    // two would run and only the newer could be stopped.
    stopTimer();
    showTimeLeft();
    // With no time left showTimeLeft has already written 00:00, and no timer is started.
    if (service<CampBossManager>().getFinishTime() - AppContext::current().gameManager().getClientTime() > 0) {
        mTimer = setTimer(1.0, [this] { showTimeLeft(); });
    }
}

void CampBossSceneInfo::showTimeLeft() {
    // The rest is worked out from the clock on each tick instead of being counted down, so late or
    // skipped ticks cause no drift.
    const int64_t left = service<CampBossManager>().getFinishTime() - AppContext::current().gameManager().getClientTime();
    auto label = getWidget<engine::Label>("labFinishTime");
    if (left <= 0) {
        label->setText("00:00");
        // The tick that reaches the end stops its own timer; when called from updateTime there is
        // none and this does nothing.
        stopTimer();
        return;
    }
    // The value is a duration, not a time of day: UTC keeps a local offset from being added to it.
    label->setText(TimeUtil::timeConversion(left, "mm:ss", TimeUtil::Zone::Utc));
}

void CampBossSceneInfo::stopTimer() {
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
}

// Runs on each INSPIRE_CHANGE but acts only when the effect and the remaining time disagree, so a
// running effect is not started over.
void CampBossSceneInfo::updateInspireEffect() {
    const bool left = service<CampBossManager>().getInspireInfo().time > 0;
    if (left && !mEffect) {
        auto button = getWidget("btnInspire");
        mEffect = modules().get<UIEffectManager>().play(kInspireEffect, button);
        // The effect may not come into being; mEffect then stays empty and the next change tries
        // again.
        if (mEffect) {
            mEffect->setPosition(button->getSize().width / 2, button->getSize().height / 2);
        }
    } else if (!left && mEffect) {
        UIEffectManager::disposeIfLive(mEffect);
    }
}

void CampBossSceneInfo::setIsExtend(bool isExtend) {
    // Leaving early on an unchanged state also lets a slide that is under way finish.
    if (isExtend == mIsExtend) {
        return;
    }
    auto button = getWidget("btnInspire");
    // A slide still running would pull the button towards its old target.
    TweenLite::killTweenOf(button);
    TweenOptions o;
    // mIsExtend still holds the old state, so true means the panel is folding. With a resting x of
    // 300 and a width of 80 the button goes to 260, and back to 300 on unfolding. Starting from
    // the stored x keeps interrupted slides from adding up.
    o.x = mIsExtend ? mInspireX - button->getSize().width / 2 : mInspireX;
    TweenLite::to(button, kSlideSeconds, std::move(o));
    // Comes last because the target above is chosen by the state before the change.
    TaskHudView::setIsExtend(isExtend);
}
