/*
 * Shows the progress of a running growth dungeon: goal bar, three star rows, elapsed time, egg
 * health and, in the Titan sub type, the guardian button. fill paints from the managers' stored
 * values when the view opens; after that global events repaint single parts through the same
 * helpers. Two one-second timers run beside them, one counting the time since the trace's start,
 * the other watching the time star's deadline. deactive gives up both timers and the delayed egg
 * callbacks, which call back into this view.
 */
#include "game/dup/growDup/view/GrowDupInfoView.h"

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/HudEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/dup/growDup/model/GrowDupManager.h"
#include "game/dup/growDup/view/GrowDupViewUtil.h"
#include "game/dup/model/TowerConst.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/message/Message.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"

namespace {

using Sub = DupConst::GrowDupSubType;

constexpr const char* kGotColour = "#74fd54";
constexpr const char* kNotGotColour = "#c6c4bb";
constexpr const char* kLitStar = "common2.Icon_55.png";
constexpr const char* kDarkStar = "common2.Icon_56.png";
constexpr int64_t kSpiralCount = 9163;
constexpr int64_t kTimeCaption = 9164;
constexpr int64_t kGuardCaption = 9161;
constexpr int64_t kGuardCooling = 9162;
// Compared with an entry's star_id, whereas kTimeStar is compared with its type, the 1-based star
// row.
constexpr int64_t kSpiralStar = 14;
constexpr int64_t kTimeStar = 2;

int64_t now() { return app().gameManager().getClientTime(); }

} // namespace

void GrowDupInfoView::configUI() {
    TeamAndAutoView::configUI();
    mListPanel = getWidget("listPanel");
    setAutoPanel(*mListPanel);
    mLabGrowName = getWidget<engine::Label>("labGrowName");
    mPb = getWidget<engine::ProgressBar>("pb");
    mLabBar = getWidget<engine::Label>("labBar");
    mLabLang = getWidget<engine::Label>("labLang");
    mPb1 = getWidget<engine::ProgressBar>("pb1");
    mLabBar1 = getWidget<engine::Label>("labBar1");
    for (size_t i = 0; i < mRows.size(); ++i) {
        mRows[i].richDesc = getWidget<engine::RichLabel>("richDesc" + std::to_string(i + 1));
        mRows[i].imgStar = getWidget<engine::Picture>("imgStar" + std::to_string(i + 1));
    }
    mWt1 = getWidget("wt1");
    mImgLine = getWidget("imgLine");
    mRichEndTime = getWidget<engine::RichLabel>("richEndTime");
    mWt2 = getWidget("wt2");
    mBtn = getWidget("btn");
    mLabTimeDesc = mBtn->seek<engine::Label>("labTimeDesc");
    mTimeArea = getWidget("timeArea");
    mBtnBossDrop = getWidget("btnBossDrop");
    // The layout position is the fixed base for the slide in onTeamPanelChange, so it is read
    // before any tween has moved the button.
    mDropX = mBtnBossDrop->getPositionX();
}

// Looks the sub type up from the current scene on each call. An empty result equals neither Titan
// nor Spiral, so such a scene falls through to the ordinary goal display.
std::optional<int> GrowDupInfoView::subType() const {
    auto& m = app().modules();
    return m.get<DupMainManager>().getDupSubTypeBySceneId(m.get<SceneManager>().curSceneTid());
}

void GrowDupInfoView::active(const ViewArgs& args) {
    TeamAndAutoView::active(args);
    mEggEffect = false;
    mTimeArea->setVisible(false);
    if (subType() == int(Sub::Titan)) {
        // Paints the stored cooling at once, since onCooling repaints only when an event arrives
        // while the view is listening.
        showGuard(service<GrowDupManager>().getGuardianCoolingTime());
    }
    fill();
}

bool GrowDupInfoView::deactive() {
    const bool result = TeamAndAutoView::deactive();
    mDupId.reset();
    mElapsedTimer.reset();
    mTimeStarTimer.reset();
    mEggClears.clear();
    // Cleared by hand, because the delayed callbacks that would do it are given up with their
    // handles.
    mEggEffect = false;
    // The modules may be gone by now; the path event needs the player's id from them and is
    // skipped in that case.
    if (auto* m = app().modulesOrNull()) {
        const int64_t self = m->get<RoleManager>().getRoleBaseVo().getID();
        app().globalEvents().dispatchEvent(Event::HIDE_LIVETHING_TARGET_PATH,
                                           LivethingTarget{self, int(LivethingConst::Player)});
    }
    return result;
}

void GrowDupInfoView::bindAllEvents() {
    TeamAndAutoView::bindAllEvents();
    bindEvent<&GrowDupInfoView::onTapGuard>(mBtn, engine::WidgetEvents::Clicked);
    bindEvent<&GrowDupInfoView::onTapDrop>(mBtnBossDrop, engine::WidgetEvents::Clicked);
}

void GrowDupInfoView::unbindAllEvents() { TeamAndAutoView::unbindAllEvents(); }

void GrowDupInfoView::addAllGlobalEventHandler() {
    TeamAndAutoView::addAllGlobalEventHandler();
    addGlobalEventHandler<&GrowDupInfoView::onTrace>(Event::GROW_DUP_TRACE_INFO_UPDATE);
    addGlobalEventHandler<&GrowDupInfoView::onStarUpdate>(Event::DUP_STAR_UPDATE);
    addGlobalEventHandler<&GrowDupInfoView::onReport>(Event::UPDATE_GROW_DUP_TRANS_ERPORT);
    addGlobalEventHandler<&GrowDupInfoView::onEggHp>(Event::GROW_DUP_EGG_HP_CHANGE);
    addGlobalEventHandler<&GrowDupInfoView::onCooling>(Event::UPDATE_GUARDIAN_COOLING_TIME);
    addGlobalEventHandler<&GrowDupInfoView::onTeamPanelChange>(Event::TEAM_PANEL_CHANGE);
}

void GrowDupInfoView::removeAllGlobalEventHandler() { TeamAndAutoView::removeAllGlobalEventHandler(); }

void GrowDupInfoView::fill() {
    const bool titan = subType() == int(Sub::Titan);
    mLabLang->setVisible(!titan);
    mWt2->setVisible(titan);
    mBtn->setVisible(titan);
    mPb1->setPercent(100);
    // Titan hides the goal label, so the star block, the line and the time text use their own
    // heights there.
    mWt1->setPosition(mWt1->getPositionX(), titan ? 18 : 49);
    mImgLine->setPosition(mImgLine->getPositionX(), titan ? 4 : 31);
    mRichEndTime->setPosition(mRichEndTime->getPositionX(), titan ? 65 : 107);
    if (app().modules().get<SceneTypeManager>().isGrowDupScene()) {
        // The trace goes first: in Spiral it stores the maximum count that starUpdate needs for
        // its label. Passing true keeps stars that are already dark from playing their effect on
        // opening.
        traceUpdate();
        starUpdate(true);
    }
    const auto [maxHp, hp] = service<GrowDupManager>().getDupTransEggHpInfo();
    showEgg(maxHp, hp);
}

// The event's record is ignored and the manager's copy is read instead, so the manager must be
// updated before the event is sent.
void GrowDupInfoView::onTrace(const GrowDup::TraceRecord&) { traceUpdate(); }

void GrowDupInfoView::traceUpdate() {
    const GrowDup::TraceRecord* trace = service<GrowDupManager>().getMsgTraceData();
    if (!trace || !app().modules().get<SceneTypeManager>().isGrowDupScene()) {
        return;
    }
    // Set before the row lookup, so the drop button knows the dungeon even when the row is absent.
    mDupId = trace->dup_id;
    const DupBaseVo* row = app().modules().get<DupMainManager>().getDupBaseVo(trace->dup_id);
    if (!row) {
        return;
    }
    const std::optional<int> sub = subType();
    if (sub == int(Sub::Titan)) {
        // Titan and Spiral measure progress by mission number against a fixed 4 or 8, not by the
        // trace's counters: mission 3 in Titan gives 75 percent and "3/4". The cast comes before
        // the division because whole numbers would give 0.
        mPb->setPercent(double(trace->mission_id) / 4 * 100);
        mLabBar->setText(std::to_string(trace->mission_id) + "/4");
    } else if (sub == int(Sub::Spiral)) {
        mPb->setPercent(double(trace->mission_id) / 8 * 100);
        mLabBar->setText(std::to_string(trace->mission_id) + "/8");
        service<GrowDupManager>().setSpiralMonMaxCount(trace->max_progress);
    } else {
        // A goal without a maximum shows an empty bar.
        mPb->setPercent(trace->max_progress > 0 ? double(trace->cur_progress) / double(trace->max_progress) * 100 : 0);
        mLabBar->setText(std::to_string(trace->cur_progress) + "/" + std::to_string(trace->max_progress));
        mLabLang->setText(LanguageUtil::getLanguage(trace->mission_language));
    }
    mLabGrowName->setText(std::string(row->getName()));
    if (const GrowDupBaseVo* cfg = service<GrowDupManager>().getGrowDupCfgByTid(trace->dup_id)) {
        const auto& stars = cfg->getDupStars();
        for (size_t i = 0; i < mRows.size() && i < stars.size(); ++i) {
            mRows[i].richDesc->setText(LanguageUtil::getLanguage(stars[i].lang));
        }
    }
    // A start time of 0 means there is nothing to count from, so a clock that is already running
    // is left alone.
    if (trace->start_time != 0) {
        startElapsed(trace->start_time);
    }
}

void GrowDupInfoView::showTime(const std::string& time) {
    mRichEndTime->setText(HtmlUtil::color(LanguageUtil::getLanguage(kTimeCaption), "#5ea7d1") +
                          HtmlUtil::color(time, "#74fd54"));
}

void GrowDupInfoView::startElapsed(int64_t startTime) {
    mElapsedTimer.reset();
    // One second less, because tick adds it back when called directly below: started at 100 and
    // now 130, this stores 29 and the first text shows 30 seconds. A start ahead of the client's
    // clock gives a negative value, which tick shows as zero.
    mElapsed = now() - startTime - 1;
    auto tick = [](GrowDupInfoView& v) {
        ++v.mElapsed;
        v.showTime(TimeUtil::secondNormalTime(v.mElapsed < 0 ? 0 : v.mElapsed, false));
    };
    tick(*this);
    Timer& timer = app().game().timer();
    mElapsedTimer = TimerHandle(timer, timer.addTimer(1.0, tick, this));
}

void GrowDupInfoView::onStarUpdate(const std::vector<DupStarEntry>&, int64_t) { starUpdate(false); }

// Rows count from 1, and a number outside the three rows is ignored. The effect marks a star that
// is not gained, so asking for it on a gained star does nothing.
void GrowDupInfoView::colourRow(int64_t row, bool got, bool effect) {
    if (row < 1 || row > int64_t(mRows.size())) {
        return;
    }
    StarRow& r = mRows[size_t(row - 1)];
    r.richDesc->setTextColor(GrowDupViewUtil::colour(got ? kGotColour : kNotGotColour));
    r.imgStar->loadTexture(got ? kLitStar : kDarkStar);
    if (!got && effect) {
        std::shared_ptr<engine::Widget> fx = app().modules().get<UIEffectManager>().play(kDarkStarEffect, r.imgStar);
        const engine::Size size = r.imgStar->getSize();
        fx->setPosition({size.width / 2, size.height / 2});
        ++mDarkStarEffects;
    }
}

void GrowDupInfoView::starUpdate(bool firstFill) {
    const DupStarInfo* info = app().modules().get<DupMainManager>().getDupStarInfo();
    // The star info comes from the manager shared by the dungeons, so an id without a growth row
    // is turned away here.
    if (!info || !service<GrowDupManager>().getGrowDupCfgByTid(info->dup_id)) {
        return;
    }
    for (const DupStarEntry& e : info->star_list) {
        colourRow(e.type, e.state == TowerConst::StarGetState::Get, !firstFill);
        // Needs the maximum stored by a Spiral trace; until one has come the label keeps its text.
        if (e.star_id == kSpiralStar && service<GrowDupManager>().getSpiralMonMaxCount()) {
            mLabLang->setText(LanguageUtil::getLanguage(kSpiralCount) + ":" + std::to_string(e.count) + "/" +
                              std::to_string(*service<GrowDupManager>().getSpiralMonMaxCount()));
        }
        if (e.type == kTimeStar) {
            // For this row the entry's count is a point in client time, not an amount; it becomes
            // the deadline.
            startTimeStar(e.count);
        }
    }
}

void GrowDupInfoView::startTimeStar(int64_t deadline) {
    mTimeStarTimer.reset();
    mDeadline = deadline;
    Timer& timer = app().game().timer();
    mTimeStarTimer = TimerHandle(timer, timer.addTimer(
                                            1.0, [](GrowDupInfoView& v) { v.checkTimeStar(); }, this));
    // Checked at once so that a deadline already past shows without waiting a second. The handle
    // has to be assigned before this call, because the check resets it on expiry.
    checkTimeStar();
}

void GrowDupInfoView::checkTimeStar() {
    // The deadline second itself still counts as in time: with a deadline of 100 nothing happens
    // at 100, and the expiry runs at 101. It then drops its own timer, so it happens once per
    // deadline.
    if (mDeadline - now() >= 0) {
        return;
    }
    mTimeArea->setVisible(false);
    showTime("00:00:00");
    mTimeStarTimer.reset();
}

// Applies the final star states from the settlement, without dark star effects.
void GrowDupInfoView::onReport(const GrowDup::SettleRecord& record) {
    if (!service<GrowDupManager>().getGrowDupCfgByTid(record.dupTid)) {
        return;
    }
    for (const GrowDup::StarState& s : record.list) {
        colourRow(s.type, s.state == TowerConst::StarGetState::Get, false);
    }
}

void GrowDupInfoView::onEggHp(const EggHpChange& change) {
    // A hit needs a known earlier value that was higher; a first report or a rise in health plays
    // nothing.
    const bool hit = change.previousHp && *change.previousHp > change.hp;
    service<GrowDupManager>().setEggHp(change.hp);
    // The flag holds back further effects while one is playing, so quick successive hits don't
    // stack them on the bar. A later delayed callback lowers it again.
    if (!mEggEffect && change.hp != change.maxHp && hit) {
        mEggEffect = true;
        std::shared_ptr<engine::Widget> fx = app().modules().get<UIEffectManager>().play(kEggHitEffect, mPb1);
        const engine::Size size = mPb1->getSize();
        fx->setPosition({size.width / 2, size.height / 2 + 1});
        ++mEggEffectsPlayed;
    }
    Timer& timer = app().game().timer();
    mEggClears.emplace_back(timer, timer.delayCallback(
                                       kEggEffectSeconds, [](GrowDupInfoView& v) { v.mEggEffect = false; }, this));
    showEgg(change.maxHp, change.hp);
}

void GrowDupInfoView::showEgg(int64_t maxHp, int64_t hp) {
    // Before the first report the maximum is 0: an empty bar.
    mPb1->setPercent(maxHp > 0 ? double(hp) / double(maxHp) * 100 : 0);
    mLabBar1->setText(std::to_string(hp) + "/" + std::to_string(maxHp));
}

void GrowDupInfoView::showGuard(int seconds) {
    // mBtn is held as a plain widget; if it is not a Button, the textures are skipped and the
    // caption still changes.
    auto button = std::dynamic_pointer_cast<engine::Button>(mBtn);
    if (seconds > 0) {
        if (button) {
            button->loadTextures("component2.Btn_52.png");
        }
        mLabTimeDesc->setText(GrowDupViewUtil::countdownCaption(kGuardCaption, seconds));
        mLabTimeDesc->setTextColor(GrowDupViewUtil::colour("#c6c4bb"));
        mLabTimeDesc->setParam("textStyle", std::string("t3"));
    } else {
        if (button) {
            button->loadTextures("component2.Btn_22.png");
        }
        mLabTimeDesc->setText(LanguageUtil::getLanguage(kGuardCaption));
        mLabTimeDesc->setTextColor(GrowDupViewUtil::colour("#412400"));
        mLabTimeDesc->setParam("textStyle", std::string("t4"));
    }
}

void GrowDupInfoView::onCooling(int seconds) { showGuard(seconds); }

void GrowDupInfoView::onTapGuard() {
    if (subType() != int(Sub::Titan)) {
        return;
    }
    const int cooling = service<GrowDupManager>().getGuardianCoolingTime();
    if (cooling > 0) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kGuardCooling));
        // Repaints from the stored seconds, so the button agrees with the message just shown.
        showGuard(cooling);
        return;
    }
    // Painted before the events go out: if starting the cooling leads straight to onCooling,
    // painting afterwards would wipe out the fresh countdown.
    showGuard(0);
    app().globalEvents().dispatchEvent(Event::START_GUARDIAN_COOLING_TIME, true);
    app().globalEvents().dispatchEvent(Event::GROW_DUP_TRANS_RETUEN);
}

// The id is still empty before the first trace, so listeners must accept an event without a
// dungeon.
void GrowDupInfoView::onTapDrop() { app().globalEvents().dispatchEvent(Event::OPEN_GROW_DUP_BAG, mDupId); }

void GrowDupInfoView::onTeamPanelChange() {
    // Stops a slide still under way, so two tweens don't pull the button to different places when
    // the panel is toggled quickly.
    TweenLite::killTweenOf(mBtnBossDrop);
    TweenOptions move;
    // Both targets are measured from mDropX and not from the current position, so repeated toggles
    // can't add up to a drift.
    move.x = app().modules().get<MainUIManager>().getRightTraceIsExtend() ? mDropX : mDropX + kDropShift;
    TweenLite::to(mBtnBossDrop, 0.2, std::move(move));
}
