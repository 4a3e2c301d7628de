/*
 * Drives the war's scene HUD: countdown, faction scores, current objective, make-up tip, guide
 * text and a queue of kill and chat notices. active paints the first three and starts a timer
 * whose tick asks for the objective's hit points and redraws the countdown; events and outside
 * calls bring the rest. mObjectiveId ties the objective's parts together: updateTowerInfo sets it,
 * and the request, the hit point update and the click read it. Animations are chained tweens whose
 * callbacks check that the view still exists, and deactive stops them along with the timers and
 * effects.
 */
#include "game/campWar/view/CampWarSceneView.h"

#include <algorithm>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarEvents.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/campWar/view/CampWarSceneRules.h"
#include "game/camp/model/CampConst.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/model/vo/ChatVo.h"
#include "game/common/HudEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/findPath/FindPathManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/AutoFightManager.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"

namespace {
namespace CampWarSceneViewRules = CampWarSceneRules;
using WarEvent = CampWarManager::LocalEvent;
constexpr const char* kKillColour = "#d6c2a6";
constexpr const char* kKillNumColour = "#ff5f5f";
constexpr int kFrontOrder = 1000;
} // namespace

CampWarSceneView::~CampWarSceneView() = default;

// Looks up the widgets and records where the movable ones rest, before any tween has shifted them.
// Later code returns to mTipX, mGuidePosition, mStatisticX and the two stored orders, so these
// reads must stay ahead of any move.
void CampWarSceneView::configUI() {
    mTopArea = getWidget("topArea");
    mLabTitle = mTopArea->seek<engine::Label>("labTitle");
    mStepDescIcon = mTopArea->seekByName("imgStepDescIcon");
    mCampArea = mTopArea->seekByName("wtCampArea");
    mNormalTimeArea = mTopArea->seekByName("normalTimeArea");
    mReadyTimeArea = mTopArea->seekByName("readyTimeArea");
    mStepEndTimeArea = mTopArea->seekByName("stepEndTimeArea");
    mSecondBeginTimeArea = mTopArea->seekByName("secondBeginTimeArea");
    for (size_t i = 0; i < mBars.size(); ++i) {
        Bar& bar = mBars[i];
        bar.root = mCampArea->seekByName("camp" + std::to_string(i + 1));
        bar.pb = bar.root->seek<engine::ProgressBar>("pb");
        bar.labScore = bar.root->seek<engine::Label>("labScore");
        bar.root->seek<engine::Picture>("imgCamp")->loadTexture(CampConst::CampIcon(int64_t(i + 1)));
        // The bar counts in score points, so its maximum is the same 20000 that scoreEndX scales
        // by; changing one without the other would part the effect from the bar's end.
        bar.pb->setMaxValue(double(CampWarSceneViewRules::kScoreScale));
        bar.pb->setAnimationEnabled(false);
        bar.pb->setValue(0);
        bar.labScore->setText("0");
    }
    mTowerArea = getWidget("towerArea");
    mTowerIcon = mTowerArea->seek<engine::Picture>("imgIcon");
    mTowerName = mTowerArea->seek<engine::Label>("labName");
    mTowerHp = mTowerArea->seek<engine::Label>("labHp");
    mTowerHpBar = mTowerArea->seek<engine::ProgressBar>("pbHp");
    mTowerDes = mTowerArea->seek<engine::Picture>("imgDes");
    mImgFind = mTowerArea->seekByName("imgFind");
    // The bar is fed by hpPercent, so full health is 100 and not the element's maximum hit points.
    mTowerHpBar->setMaxValue(100);
    mTowerArea->setParam("scale_disabled", int64_t{1});

    mMakeUpTip = getWidget("makeUpTip");
    mMakeUpTip->seek<engine::Label>("labDesc1")->setText(LanguageUtil::getLanguage(kTipText1));
    mMakeUpTip->seek<engine::Label>("labDesc2")->setText(LanguageUtil::getLanguage(kTipText2));
    mMakeUpTip->seekByName("btnOk")->seek<engine::Label>("labText")->setText(LanguageUtil::getLanguage(kTipOkText));
    mTipX = mMakeUpTip->getPositionX();

    mGuideItem = getWidget("guideItem");
    mGuidePosition = {mGuideItem->getPositionX(), mGuideItem->getPositionY()};
    mStatistic = getWidget("wtStatistic");
    mStatisticX = mStatistic->getPositionX();
    mMessageItem = getWidget("messageItem");
    mKillMsgArea = getWidget("killMsgArea");
    mMessageOrder = mMessageItem->getOrder();
    mKillOrder = mKillMsgArea->getOrder();
    mKillMsgArea->seekByName("imgRightHead")->setGrey(true);
    mStartFight = getWidget("startFight");

    mStartFight->setVisible(false);
    mStepEndTimeArea->setVisible(false);
    mMakeUpTip->setVisible(false);
    mGuideItem->setVisible(false);
    mMessageItem->setVisible(false);
    mKillMsgArea->setVisible(false);
    mKillMsgArea->setOpacity(0);
}

void CampWarSceneView::active(const ViewArgs& args) {
    View::active(args);
    // A leftover mIsPlaying would make pushMessage queue notices without starting them, so it is
    // cleared along with the queue.
    mMessages.clear();
    mIsPlaying = false;
    mUpdateTimer = setTimer(1, [this] { onTick(); });
    // Fills the HUD now instead of waiting for the first tick, which would bring only the hit
    // point request and the countdown, not the scores or the objective.
    infoUpdate();
    updateStatisticPosition();
    checkFindState();
}

bool CampWarSceneView::deactive() {
    // The base class's answer is kept and returned at the end; the clean-up below runs whatever it
    // is.
    const bool done = View::deactive();
    stopFind();
    mMessages.clear();
    killTimer(mUpdateTimer);
    mUpdateTimer = 0;
    mStartFight->setVisible(false);
    mStepEndTimeArea->setVisible(false);
    mMakeUpTip->setVisible(false);
    TweenLite::killTweenOf(mGuideItem);
    mGuideItem->setVisible(false);
    mIsPlaying = false;
    // Also puts the drawing orders back. The queue was emptied above, so no further notice
    // follows.
    stopMessages();
    TweenLite::killTweenOf(mStartFight->seekByName("imgIcon"));
    TweenLite::killTweenOf(mStatistic);
    TweenLite::killTweenOf(mMakeUpTip);
    disposeScoreEffects();
    return done;
}

void CampWarSceneView::dtor() {
    // The find effect is played on mTowerArea and the score effects on the bars, so they are
    // released before View::dtor runs.
    UIEffectManager::disposeIfLive(mFindEffect);
    disposeScoreEffects();
    View::dtor();
}

void CampWarSceneView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampWarSceneView::onClickTower>(mTowerArea, engine::WidgetEvents::Clicked);
    bindEvent<&CampWarSceneView::onClickStatistic>(getWidget("btnStatistic"), engine::WidgetEvents::Clicked);
    bindEvent<&CampWarSceneView::slideTipOut>(mMakeUpTip->seekByName("btnOk"), engine::WidgetEvents::Clicked);
    bindEvent<&CampWarSceneView::slideTipOut>(mMakeUpTip->seekByName("btnClose"), engine::WidgetEvents::Clicked);
}

void CampWarSceneView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&CampWarSceneView::updateStatisticPosition>(Event::TEAM_PANEL_CHANGE);
    ModulesDefine& m = modules();
    // Each listener added from here on has its twin in removeAllGlobalEventHandler. A new one must
    // be added in both places, or the module would keep calling a view that has stopped listening.
    m.get<CampWarManager>().addEventListener<&CampWarSceneView::updateTowerInfo>(WarEvent::DoorListUpdate, this);
    m.get<RoleManager>().getRoleBaseVo().addEventListener<&CampWarSceneView::showMakeUpTipArea>(
        LivethingVoEvent::MAKE_UP_CHANGE, this);
    m.get<ChatManager>().addEventListener<&CampWarSceneView::onNewMessage>(ChatEvents::LocalEvent::NEW_MESSAGE, this);
    m.get<FindPathManager>().addEventListener<&CampWarSceneView::checkFindState>(
        FindPathManager::LocalEvent::FIND_PATH_STATE_CHAGNE, this);
    m.get<AutoFightManager>().addEventListener<&CampWarSceneView::checkFindState>(
        AutoFightManager::LocalEvent::AUTO_FIGHT_STATE_CHANGE, this);
    mListening = true;
}

void CampWarSceneView::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // Without a matching add there is nothing to take off the modules, so a repeated removal ends
    // here.
    if (!mListening) {
        return;
    }
    mListening = false;
    ModulesDefine& m = modules();
    m.get<CampWarManager>().removeEventListener<&CampWarSceneView::updateTowerInfo>(WarEvent::DoorListUpdate, this);
    m.get<RoleManager>().getRoleBaseVo().removeEventListener<&CampWarSceneView::showMakeUpTipArea>(
        LivethingVoEvent::MAKE_UP_CHANGE, this);
    m.get<ChatManager>().removeEventListener<&CampWarSceneView::onNewMessage>(ChatEvents::LocalEvent::NEW_MESSAGE,
                                                                              this);
    m.get<FindPathManager>().removeEventListener<&CampWarSceneView::checkFindState>(
        FindPathManager::LocalEvent::FIND_PATH_STATE_CHAGNE, this);
    m.get<AutoFightManager>().removeEventListener<&CampWarSceneView::checkFindState>(
        AutoFightManager::LocalEvent::AUTO_FIGHT_STATE_CHANGE, this);
}

void CampWarSceneView::infoUpdate() {
    updateTimeArea();
    updateTopCampScore();
    updateTowerInfo();
}

void CampWarSceneView::onTick() {
    reqTowerHp();
    updateTimeArea();
}

void CampWarSceneView::updateTimeArea() {
    CampWarManager& w = service<CampWarManager>();
    const CampWarSceneViewRules::TimeResult r = CampWarSceneViewRules::timeArea({w.getState(), w.getChangeTime(), w.getCurStateEndTime(),
                                                 app().gameManager().getClientTime(), mSecondMark});
    // All four areas are hidden first, since the one shown at the last update may not be the one
    // chosen now. TimeArea::None then leaves the whole countdown off the screen.
    mNormalTimeArea->setVisible(false);
    mReadyTimeArea->setVisible(false);
    mStepEndTimeArea->setVisible(false);
    mSecondBeginTimeArea->setVisible(false);
    mStepDescIcon->setVisible(r.readyLook);
    mCampArea->setVisible(!r.readyLook);
    mLabTitle->setText(LanguageUtil::getLanguage(r.titleText));
    // Handed back to timeArea at the next update; this is how the end of the second-stage
    // countdown is noticed.
    mSecondMark = r.secondMark;
    engine::Widget::Ptr area;
    switch (r.area) {
    case CampWarSceneViewRules::TimeArea::Normal:
        area = mNormalTimeArea;
        area->seek<engine::Label>("labDes")->setText(LanguageUtil::getLanguage(r.normalText));
        break;
    case CampWarSceneViewRules::TimeArea::Ready: area = mReadyTimeArea; break;
    case CampWarSceneViewRules::TimeArea::StepEnd:
        area = mStepEndTimeArea;
        area->seek<engine::Picture>("imgIcon")->loadTexture(r.stepEndImage);
        break;
    case CampWarSceneViewRules::TimeArea::SecondBegin: area = mSecondBeginTimeArea; break;
    case CampWarSceneViewRules::TimeArea::None: break;
    }
    if (area) {
        area->setVisible(true);
        area->seek<engine::Label>("labTime")->setText(r.timeText);
    }
    // The guide resumes once the switch is over; it hears this only while the HUD is open.
    if (r.roundStart) {
        // Sent last, with mSecondMark already cleared, so a handler that leads back to
        // updateTimeArea does not raise the event again.
        app().globalEvents().dispatchEvent(Event::CAMP_WAR_ROUND_START);
    }
}

void CampWarSceneView::updateTopCampScore() {
    UIEffectManager& effects = modules().get<UIEffectManager>();
    for (const auto& entry : service<CampWarManager>().getScoreList()) {
        // The layout has the three attacking factions' bars only.
        if (entry.campID < 1 || entry.campID > int64_t(mBars.size())) {
            continue;
        }
        Bar& bar = mBars[size_t(entry.campID - 1)];
        // The bar stops at 20000 while the label is given the full score: 26000 fills the bar, but
        // the text is made from 26000.
        const int64_t capped = std::min(entry.score, CampWarSceneViewRules::kScoreScale);
        bar.pb->setValue(double(capped));
        bar.labScore->setText(numberToText(entry.score));
        const double barX = bar.pb->getPositionX();
        const double width = bar.pb->getSize().width;
        const double endX = CampWarSceneViewRules::scoreEndX(barX, width, entry.score);
        if (capped > 0) {
            // Each bar keeps one effect and moves it; playing another at every update would pile
            // them up.
            if (!bar.effect) {
                bar.effect = effects.play(kScoreEffect, bar.pb);
            }
            bar.effect->setPosition(endX - kScoreEffectBack, bar.pb->getSize().height / 2);
        } else {
            // At 0 or below there is no bar end to mark, so the effect goes, and scoreLabelX
            // leaves out its gap of 5.
            UIEffectManager::disposeIfLive(bar.effect);
        }
        bar.labScore->setPosition(CampWarSceneViewRules::scoreLabelX(barX, width, entry.score), bar.labScore->getPositionY());
    }
}

void CampWarSceneView::disposeScoreEffects() {
    for (Bar& bar : mBars) {
        UIEffectManager::disposeIfLive(bar.effect);
    }
}

std::optional<int64_t> CampWarSceneView::getObjectiveId() const { return mObjectiveId; }

void CampWarSceneView::updateTowerInfo() {
    CampWarManager& w = service<CampWarManager>();
    const CampWarElementVo* d = w.getNowShowElementData();
    if (d == nullptr) {
        mTowerArea->setVisible(false);
        // Clearing the id also stops the hit point requests and the click, and makes updateTowerHp
        // drop figures still on their way.
        mObjectiveId.reset();
        return;
    }
    mTowerArea->setVisible(true);
    mTowerIcon->loadTexture("campWar_towerIcon" + numberToText(d->showType) + ".png");
    mTowerName->setText(d->name);
    // Must come before reqTowerHp, which reads it; otherwise the request would name the previous
    // objective, or none.
    mObjectiveId = d->id;
    reqTowerHp();
    const bool defender =
        modules().get<RoleManager>().getRoleBaseVo().getBattleCamp() == CampWarConst::WarCamp::Camp_4;
    // For a tower (show type 1) in stage 2 this is 7 for a defender and 6 for an attacker, so an
    // attacker sees campWar_sceneTowerDes6.png.
    const int index = CampWarSceneViewRules::towerDescIndex(d->showType, w.getState(), defender);
    mTowerDes->loadTexture("campWar_sceneTowerDes" + numberToText(index) + ".png");
    mTowerDes->fitToStyleSize();
}

// Returns nothing: the figures reach the HUD through updateTowerHp. Without an objective no
// request is sent.
void CampWarSceneView::reqTowerHp() {
    if (mObjectiveId) {
        app().globalEvents().dispatchEvent(Event::GET_CAMP_WAR_ELEMENT_HP, *mObjectiveId);
    }
}

void CampWarSceneView::updateTowerHp(int64_t id, int64_t hp, int64_t maxHp) {
    // Figures for an objective that has since been replaced must not overwrite those of the
    // current one.
    if (!mObjectiveId || *mObjectiveId != id) {
        return;
    }
    mTowerArea->setVisible(true);
    mTowerHp->setText(CampWarSceneViewRules::hpPercentText(hp, maxHp));
    mTowerHpBar->setValue(CampWarSceneViewRules::hpPercent(hp, maxHp));
}

void CampWarSceneView::onClickTower() {
    if (!mObjectiveId) {
        return;
    }
    // The view keeps only the id, so the place and the monster come from the table row. An id
    // without a row makes the click do nothing.
    const CampWarElementBaseVo* row = service<CampWarManager>().getElementBaseVo(*mObjectiveId);
    if (row == nullptr) {
        return;
    }
    AutoFightVo vo;
    vo.sceneTid = modules().get<SceneManager>().curSceneTid();
    vo.isMeetFight = true;
    vo.xPos = double(row->posX());
    // posY holds the scene's z, which is passed on as the second coordinate.
    vo.yPos = double(row->posY());
    vo.monsterTid = row->monTid();
    app().globalEvents().dispatchEvent(Event::START_AUTO_FIGHT, std::optional<AutoFightVo>(vo),
                                       std::optional<bool>());
}

void CampWarSceneView::onClickStatistic() {
    app().globalEvents().dispatchEvent(Event::OPEN_CAMP_WAR_STATISTIC_VIEW,
                                       std::optional<int>(CampWarConst::StatisticViewTab::Statistic));
}

void CampWarSceneView::updateStatisticPosition() {
    const bool extended = modules().get<MainUIManager>().getRightTraceIsExtend();
    TweenOptions o;
    // The target is worked out from the stored resting x and not from the current one, so repeated
    // calls or an interrupted tween cannot make the button drift.
    o.x = extended ? mStatisticX : mStatisticX + kStatisticShift;
    TweenLite::to(mStatistic, 0.2, std::move(o));
}

// Ends the blinking and removes the effect, but leaves mImgFind at whatever opacity the tween had
// reached; checkFindState sets it back to 1 before blinking again.
void CampWarSceneView::stopFind() {
    killTimer(mBlinkTimer);
    mBlinkTimer = 0;
    UIEffectManager::disposeIfLive(mFindEffect);
    TweenLite::killTweenOf(mImgFind);
}

// Runs on path changes and auto-fight changes alike, yet the auto-fight flag alone decides: the
// hint shows while auto-fight is off.
void CampWarSceneView::checkFindState() {
    const bool autoFight = modules().get<AutoFightManager>().getIsAutoFight();
    mImgFind->setVisible(!autoFight);
    // Stopped before anything is started again, because this can run several times with auto-fight
    // still off and would otherwise stack timers and effects.
    stopFind();
    if (autoFight) {
        return;
    }
    const engine::Size size = mTowerArea->getSize();
    mFindEffect = modules().get<UIEffectManager>().play(kFindEffect, mTowerArea);
    mFindEffect->setPosition(size.width / 2 - 1, size.height / 2 - 1);
    mFindEffect->setScale(0.68, 0.63);
    mImgFind->setOpacity(1);
    // The picture is opaque at this point, so the first tick fades it out and the second brings it
    // back. Timer period and fade length are both 1, so one fade follows another without a pause.
    mBlinkToZero = true;
    mBlinkTimer = setTimer(1, [this] { onFindBlink(); });
}

void CampWarSceneView::onFindBlink() {
    TweenOptions o;
    o.alpha = mBlinkToZero ? 0.0 : 1.0;
    mBlinkToZero = !mBlinkToZero;
    TweenLite::to(mImgFind, 1, std::move(o));
}

void CampWarSceneView::showMakeUpTipArea() {
    const bool wearing = modules().get<RoleManager>().getRoleBaseVo().getMakeUpID() > 0;
    // The tip slides in only if it is not yet visible. Every other case falls through to
    // slideTipOut: the make-up is gone, the war has ended, or another change arrives while the tip
    // is up.
    if (wearing && service<CampWarManager>().getState() != CampWarConst::State::End && !mMakeUpTip->isVisible()) {
        TweenLite::killTweenOf(mMakeUpTip);
        mMakeUpTip->setVisible(true);
        mMakeUpTip->setOpacity(0);
        // The slide starts at the resting place mTipX; x = 0 is where the tip stands while it is
        // read.
        mMakeUpTip->setPosition(mTipX, mMakeUpTip->getPositionY());
        TweenOptions in;
        in.x = 0.0;
        in.alpha = 1.0;
        const LifetimeToken token = lifetimeToken();
        in.onComplete = [this, token](const std::vector<std::any>&) {
            // The token is tested first: once it has expired the view is gone, and isActived()
            // would be called on a destroyed object.
            if (token.expired() || !isActived()) {
                return;
            }
            TweenOptions stay;
            // A tween of length 0 behind a delay serves as the waiting timer. As it belongs to
            // mMakeUpTip, the same killTweenOf that stops the slides cancels the wait too.
            stay.delay = kTipStay;
            stay.alpha = 1.0;
            stay.onComplete = [this, token](const std::vector<std::any>&) {
                if (!token.expired() && isActived()) {
                    slideTipOut();
                }
            };
            TweenLite::to(mMakeUpTip, 0, std::move(stay));
        };
        TweenLite::to(mMakeUpTip, kTipSlide, std::move(in));
        return;
    }
    slideTipOut();
}

void CampWarSceneView::slideTipOut() {
    if (!mMakeUpTip->isVisible()) {
        return;
    }
    TweenLite::killTweenOf(mMakeUpTip);
    // A slide-in that was cut short leaves the tip part way and half transparent, so it is put in
    // its full place before it leaves.
    mMakeUpTip->setPosition(0, mMakeUpTip->getPositionY());
    mMakeUpTip->setOpacity(1);
    TweenOptions out;
    out.x = mTipX;
    out.alpha = 0.0;
    const LifetimeToken token = lifetimeToken();
    out.onComplete = [this, token](const std::vector<std::any>&) {
        if (!token.expired()) {
            // The tip counts as visible until this moment, so a make-up change during the
            // slide-out restarts the slide-out and does not bring the tip back in.
            mMakeUpTip->setVisible(false);
        }
    };
    TweenLite::to(mMakeUpTip, kTipSlide, std::move(out));
}

void CampWarSceneView::showGuideText() {
    const int target = service<CampWarManager>().getGudieTarget();
    // Target 0 shows nothing new and leaves a guide text that is already running alone.
    if (target == 0) {
        return;
    }
    TweenLite::killTweenOf(mGuideItem);
    mGuideItem->seek<engine::Label>("labText")->setText(LanguageUtil::getLanguage(CampWarConst::getGuideText(target)));
    // A finished run leaves the item at (50, 50) with scale 0.1, so place, opacity and scale are
    // all set anew. Scale 3 is the start of the zoom down to 1.
    mGuideItem->setPosition(mGuidePosition);
    mGuideItem->setOpacity(1);
    mGuideItem->setScale(3);
    mGuideItem->setVisible(true);
    const LifetimeToken token = lifetimeToken();
    auto alive = [this, token] { return !token.expired() && isActived(); };
    // Three tweens follow one another, each started by the one before: zoom 0.15, hold 3 + 0.5,
    // shrink 0.3, together 3.95. Killing the current one ends the whole chain.
    TweenOptions zoom;
    zoom.scaleX = 1.0;
    zoom.scaleY = 1.0;
    zoom.ease = Ease::In;
    zoom.onComplete = [this, alive](const std::vector<std::any>&) {
        if (!alive()) {
            return;
        }
        TweenOptions stay;
        stay.delay = 3.0;
        // The opacity is already 1, so this tween changes nothing visible and only holds the text
        // in place.
        stay.alpha = 1.0;
        stay.onComplete = [this, alive](const std::vector<std::any>&) {
            if (!alive()) {
                return;
            }
            TweenOptions away;
            away.scaleX = 0.1;
            away.scaleY = 0.1;
            away.x = 50.0;
            away.y = 50.0;
            away.onComplete = [this, alive](const std::vector<std::any>&) {
                if (alive()) {
                    mGuideItem->setVisible(false);
                }
            };
            TweenLite::to(mGuideItem, 0.3, std::move(away));
        };
        TweenLite::to(mGuideItem, 0.5, std::move(stay));
    };
    TweenLite::to(mGuideItem, 0.15, std::move(zoom));
}

void CampWarSceneView::showKillInfo(int type, int noticeType, int64_t num,
                                    const std::vector<CampWarKillPlayer>& players) {
    // Kill notices share one queue with chat messages, so the two kinds appear one at a time in
    // order of arrival.
    pushMessage(KillNotice{type, noticeType, num, players});
}

void CampWarSceneView::onNewMessage(const std::shared_ptr<const ChatVo>& record, const int64_t&) {
    if (record && record->location == ChatConsts::ChatLocation::CenterDown) {
        pushMessage(record);
    }
}

void CampWarSceneView::pushMessage(Message message) {
    mMessages.push_back(std::move(message));
    // While a notice plays, the end of its fade-out calls showNextMessage, so a new entry only has
    // to wait in the queue.
    if (!mIsPlaying) {
        showNextMessage();
    }
}

void CampWarSceneView::stopMessages() {
    for (const engine::Widget::Ptr& w : {mKillMsgArea, mMessageItem}) {
        // Killing the tweens also drops the callbacks that move the queue on, so the callers reset
        // mIsPlaying themselves.
        TweenLite::killTweenOf(w);
        w->setVisible(false);
    }
    // playMessage raises the widget to kFrontOrder; a notice stopped half-way would otherwise stay
    // in front the next time.
    mKillMsgArea->setOrder(mKillOrder);
    mMessageItem->setOrder(mMessageOrder);
}

void CampWarSceneView::showNextMessage() {
    if (mMessages.empty()) {
        mIsPlaying = false;
        stopMessages();
        return;
    }
    // Moved out before pop_front destroys the element, so the notice stays available while the
    // widgets are filled.
    Message next = std::move(mMessages.front());
    mMessages.pop_front();
    mIsPlaying = true;
    if (const auto* kill = std::get_if<KillNotice>(&next)) {
        fillKillNotice(*kill);
        playMessage(mKillMsgArea);
    } else if (const auto& chat = std::get<std::shared_ptr<const ChatVo>>(next)) {
        fillChatNotice(*chat);
        playMessage(mMessageItem);
    } else {
        // An empty chat pointer starts no tween, so no callback would come. The queue is moved on
        // from here, or it would stall with mIsPlaying set.
        showNextMessage();
    }
}

void CampWarSceneView::fillKillNotice(const KillNotice& notice) {
    engine::Widget& area = *mKillMsgArea;
    // The number gets its own colour inside the line, and the whole line is then wrapped in
    // kKillColour, which leaves the words around the number in that colour.
    const std::string line = LanguageUtil::getLanguage(kKillCountText) +
                             HtmlUtil::color(numberToText(notice.num), kKillNumColour) +
                             LanguageUtil::getLanguage(notice.type == 1 ? kKillPlayerText : kKillArmourText);
    area.seek<engine::RichLabel>("labDes")->setText(HtmlUtil::color(line, kKillColour));
    area.seek<engine::Picture>("imgType")->loadTexture("campWar_killType" + numberToText(notice.noticeType) + ".png");
    const RoleInfoManager& info = modules().get<RoleInfoManager>();
    // A side the notice lacks stays empty; the notice still shows.
    auto side = [&](const char* nameW, const char* campW, const char* headW, size_t i, const char* robHead) {
        // Entry 0 goes left and entry 1 right. Name, faction and head are set even for a missing
        // player, because the area is reused and would otherwise keep those of the previous
        // notice.
        const CampWarKillPlayer* p = i < notice.playerList.size() ? &notice.playerList[i] : nullptr;
        area.seek<engine::Label>(nameW)->setText(p ? p->name : std::string());
        area.seek<engine::Picture>(campW)->loadTexture(p ? CampConst::CampIcon(p->campId) : "");
        std::string head;
        // Only type 1, a player kill, shows avatars. Other types take the fixed picture, even on a
        // side that has no player.
        if (notice.type != 1) {
            head = robHead;
        } else if (p) {
            head = URLManager::getHeadIconURL(info.getPlayerAvatarHeadIconResIdByTid(p->avatar));
        }
        area.seek<engine::Picture>(headW)->loadTexture(std::move(head));
    };
    side("labLeftName", "imgLeftCamp", "imgLeftHead", 0, "campWar_killRobHead1.png");
    side("labRightName", "imgRightCamp", "imgRightHead", 1, "campWar_killRobHead2.png");
}

void CampWarSceneView::fillChatNotice(const ChatVo& record) {
    // The chat builds the HUD's form from escaped parts.
    mMessageItem->seek<engine::RichLabel>("labText")->setText(record.getContent(true));
    app().game().audio().playEffect(URLManager::getAudioURL(kWarningSound), 1, 1);
}

void CampWarSceneView::playMessage(const engine::Widget::Ptr& widget) {
    TweenLite::killTweenOf(widget);
    widget->setVisible(true);
    widget->setOpacity(0);
    // The callbacks name the widget through the view: a widget holding itself would never go.
    const bool kill = widget == mKillMsgArea;
    // Kept in front only while the notice plays; the last callback, or stopMessages, puts the
    // stored order back.
    widget->setOrder(kFrontOrder);
    const LifetimeToken token = lifetimeToken();
    auto alive = [this, token] { return !token.expired() && isActived(); };
    TweenOptions in;
    in.alpha = 1.0;
    in.onComplete = [this, kill, alive](const std::vector<std::any>&) {
        if (!alive()) {
            return;
        }
        // Second half of the notice: it stays fully visible for kNoticeStay, then fades out over
        // kNoticeFade.
        TweenOptions out;
        out.delay = kNoticeStay;
        out.alpha = 0.0;
        out.onComplete = [this, kill, alive](const std::vector<std::any>&) {
            if (!alive()) {
                return;
            }
            const engine::Widget::Ptr& w = kill ? mKillMsgArea : mMessageItem;
            // Order and visibility are settled before showNextMessage, because the next notice may
            // use the same widget; hiding it afterwards would blank the notice just started.
            w->setOrder(kill ? mKillOrder : mMessageOrder);
            w->setVisible(false);
            showNextMessage();
        };
        TweenLite::to(kill ? mKillMsgArea : mMessageItem, kNoticeFade, std::move(out));
    };
    TweenLite::to(widget, kNoticeFade, std::move(in));
}
