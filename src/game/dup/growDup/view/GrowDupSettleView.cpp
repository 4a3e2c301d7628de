/*
 * Fills the result window from the settle record held by GrowDupManager: the win or lose area,
 * star rows, awards, drops and one of two countdowns. setData does the whole fill and first clears
 * what an earlier one left, so a repeated call starts afresh. The star loop sorts the star types
 * into met and unmet lists, from which the awards then take their places. When a sweep is possible
 * its countdown ends in onSweep, otherwise the closing countdown ends in onClose. deactive cancels
 * the timers and gives the item grids back.
 */
#include "game/dup/growDup/view/GrowDupSettleView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/dup/growDup/model/GrowDupManager.h"
#include "game/dup/growDup/view/GrowDupViewUtil.h"
#include "game/dup/model/TowerConst.h"
#include "game/duplicate/DupEvents.h"
#include "game/effect/UIEffectManager.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"

namespace {

constexpr const char* kMetColour = "#74fd54";
constexpr const char* kUnmetColour = "#c6c4bb";
constexpr const char* kGrowDupSettleViewLitStar = "common2.Icon_55.png";
constexpr const char* kGrowDupSettleViewDarkStar = "common2.Icon_56.png";
constexpr int64_t kLoserHint = 31104;
constexpr int64_t kSweepCaption = 9167;
constexpr int64_t kCloseCaption = 9168;
constexpr int64_t kNoTries = 9169;
constexpr const char* kSound = "sound/ui/ui_reward.ogg";

} // namespace

void GrowDupSettleView::configUI() {
    DupComplete::configUI();
    setHightTypePosition();
    mWinArea = getWidget("winArea");
    mLoserArea = getWidget("loserArea");
    mBtnClose = getWidget("btnClose");
    mBtnFailClose = getWidget("btnFailClose");
    mBtnSweep = getWidget("btnSweep");
    mBtnLeave = getWidget("btnLeave");
    // Both close buttons have a child called labTime, so each search starts from its own button.
    mLabCloseTime = mBtnClose->seek<engine::Label>("labTime");
    mLabFailCloseTime = mBtnFailClose->seek<engine::Label>("labTime");
    mLabSweep = mBtnSweep->seek<engine::Label>("labSweep");
    mLabLoserDesc = getWidget<engine::Label>("labLoserDesc");
    mTemplate = getWidget("templatePropsItem");
    // The template serves as the source for the drop cells and is not shown itself; setData makes
    // each clone visible.
    mTemplate->setVisible(false);
    mLvItem = getWidget<engine::ListView>("lvItem");
    const engine::Widget::Ptr conditions = getWidget("imgCondition");
    const engine::Widget::Ptr stars = getWidget("starArea");
    for (size_t i = 0; i < mRows.size(); ++i) {
        // The condition rows and star areas are children named 1 to 3, while mRows counts from 0.
        const std::string n = std::to_string(i + 1);
        Row& row = mRows[i];
        row.area = conditions->getChildByName(n);
        row.richDesc = row.area->seek<engine::RichLabel>("richDesc");
        row.imgStar = row.area->seek<engine::Picture>("imgStar");
        row.starArea = stars->getChildByName(n);
    }
}

void GrowDupSettleView::active(const ViewArgs& args) {
    DupComplete::active(args);
    setData();
}

bool GrowDupSettleView::deactive() {
    const bool result = DupComplete::deactive();
    // With the id gone, remainingTries returns 0, so a late onSweep cannot dispatch for a closed
    // dungeon.
    mDupTid.reset();
    mRes.reset();
    mSweepTimer.reset();
    mCloseTimer.reset();
    clearCells();
    return result;
}

void GrowDupSettleView::bindAllEvents() {
    DupComplete::bindAllEvents();
    for (const auto& b : {mBtnClose, mBtnFailClose, mBtnLeave}) {
        bindEvent<&GrowDupSettleView::onClose>(b, engine::WidgetEvents::Clicked);
    }
    bindEvent<&GrowDupSettleView::onSweep>(mBtnSweep, engine::WidgetEvents::Clicked);
}

// Runs before each fill and on closing. The row timers go first, since they would light stars of
// the old result. The grids are given back before the drop cells they were obtained for leave the
// list.
void GrowDupSettleView::clearCells() {
    mRowTimers.clear();
    mAwardGrids.giveBack();
    mDropGrids.giveBack();
    for (const auto& cell : mDropCells) {
        cell->setVisible(false);
        cell->removeFromParent();
    }
    mDropCells.clear();
}

// Without a dungeon the answer is 0, so callers need no separate test for an empty mDupTid.
int64_t GrowDupSettleView::remainingTries() const { return mDupTid ? service<GrowDupManager>().remainingTriesOfDup(*mDupTid) : 0; }

// The flag is unnamed because this version does not use it. Hiding comes first and filling second,
// so a null record returns early with no star rows, and a record with fewer than three stars
// leaves the remaining rows hidden.
void GrowDupSettleView::setData(bool) {
    app().game().audio().playEffect(kSound, 1, 1);
    const GrowDup::SettleRecord* info = service<GrowDupManager>().getDupSettleInfo();
    mDupTid = info ? std::optional<int64_t>(info->dupTid) : std::nullopt;
    mRes = info ? std::optional<int64_t>(info->res) : std::nullopt;
    clearCells();
    for (Row& row : mRows) {
        // A fade from an earlier fill would go on changing the opacity of a label that is about to
        // be reused.
        TweenLite::killTweenOf(row.richDesc);
        row.area->setVisible(false);
        row.starArea->setVisible(false);
    }
    for (const auto& b : {mBtnClose, mBtnLeave, mBtnSweep}) {
        b->setVisible(false);
    }
    if (!info) {
        return;
    }
    const bool won = info->res == TowerConst::CompleteStatue::Sucess;
    mLoserArea->setVisible(!won);
    mWinArea->setVisible(won);
    if (won) {
        showSuccess();
    } else {
        showFail();
    }

    const GrowDupBaseVo* cfg = service<GrowDupManager>().getGrowDupCfgByTid(info->dupTid);
    // The configuration can be null for an unknown dungeon id; the hint is then hidden and the
    // star texts below fall back to language id 0.
    mLabLoserDesc->setVisible(cfg && cfg->getTrans() == 1);
    if (cfg && cfg->getTrans() == 1) {
        mLabLoserDesc->setText(LanguageUtil::getLanguage(kLoserHint));
    }

    // Star rows in the order of the list.
    std::vector<int64_t> metTypes, unmetTypes;
    Timer& timer = app().game().timer();
    for (size_t i = 0; i < info->list.size() && i < mRows.size(); ++i) {
        const GrowDup::StarState& s = info->list[i];
        Row& row = mRows[i];
        row.area->setVisible(true);
        // Binding to a const reference keeps the temporary empty vector alive until the end of
        // this pass when there is no configuration.
        const auto& stars = cfg ? cfg->getDupStars() : std::vector<GrowDupBaseVo::Star>{};
        // Star types count from 1, so type 2 reads stars[1]. A type outside the list gives
        // language id 0 instead of reading past the end.
        const int64_t lang = s.type >= 1 && size_t(s.type) <= stars.size() ? stars[size_t(s.type - 1)].lang : 0;
        row.richDesc->setText(LanguageUtil::getLanguage(lang));
        if (s.state == TowerConst::StarGetState::Get) {
            metTypes.push_back(s.type);
            row.richDesc->setTextColor(GrowDupViewUtil::colour(kMetColour));
            row.imgStar->loadTexture(kGrowDupSettleViewLitStar);
            // A met star starts hidden with its text transparent; the timer and the fade below
            // reveal them together, as they share one delay.
            row.imgStar->setVisible(false);
            row.richDesc->setOpacity(0);
            // The star's row number names its award area.
            const size_t areaIndex = s.type >= 1 && s.type <= 3 ? size_t(s.type - 1) : i;
            // The delay follows the position in the list, not the number of met stars: with rows
            // met, unmet and met, the stars appear after 0 and 2 steps, leaving a gap for the
            // middle row.
            const double delay = double(i) * kRowStep;
            TweenOptions fade;
            fade.delay = delay;
            fade.alpha = 1;
            TweenLite::to(row.richDesc, kFadeSeconds, std::move(fade));
            // Each handle is kept so that clearCells can cancel a reveal that has not happened
            // yet. The callback captures positions rather than references to the rows and looks
            // them up again when it runs.
            mRowTimers.emplace_back(timer, timer.delayCallback(
                                               delay,
                                               [i, areaIndex](GrowDupSettleView& v) {
                                                   Row& r = v.mRows[i];
                                                   r.imgStar->setVisible(true);
                                                   v.mRows[areaIndex].starArea->setVisible(true);
                                                   app().modules().get<UIEffectManager>().play(kStarEffect, r.imgStar);
                                               },
                                               this));
        } else {
            unmetTypes.push_back(s.type);
            row.richDesc->setTextColor(GrowDupViewUtil::colour(kUnmetColour));
            row.imgStar->loadTexture(kGrowDupSettleViewDarkStar);
            row.imgStar->setVisible(true);
            // Set back explicitly, because an earlier fill may have left this label transparent.
            row.richDesc->setOpacity(1);
        }
    }

    // Awards into the rows: gained entries to the met rows, the others to the unmet rows.
    size_t nextMet = 0, nextUnmet = 0;
    // Entries carry no star type, so they are paired by order within their kind. With met types 1
    // and 3 and unmet type 2, entries that are newGet, not gained and hadGet go to rows 1, 2 and
    // 3. The two counters move separately, so an entry of one kind never uses up a row of the
    // other.
    for (const GrowDup::AwardEntry& entry : info->awards) {
        const bool gained =
            entry.state == TowerConst::AwardType::newGet || entry.state == TowerConst::AwardType::hadGet;
        std::optional<int64_t> type;
        if (gained && nextMet < metTypes.size()) {
            type = metTypes[nextMet++];
        } else if (!gained && nextUnmet < unmetTypes.size()) {
            type = unmetTypes[nextUnmet++];
        }
        if (!type) {
            continue; // no row left of that kind
        }
        for (size_t k = 0; k < entry.awards.size(); ++k) {
            const engine::Widget::Ptr cell =
                getUI()->seekByName("iconItem" + std::to_string(*type) + "_" + std::to_string(k + 1));
            if (!cell) {
                continue;
            }
            // A new object for each award, since it is handed over to the grid by the move below.
            auto item = std::make_shared<PropsVo>();
            item->setPropsMsgData(entry.awards[k]);
            PropsGrid& grid = PropsGrid::getItem(app(), cell);
            grid.setScale(0.8);
            grid.setDataByPropsVo(std::move(item), std::nullopt);
            mAwardGrids.add(grid);
        }
    }

    const int64_t tries = remainingTries();
    // Both the record and the tries left have to allow a sweep. The close button and the leave and
    // sweep pair depend on this one value, so they are not shown together.
    const bool sweep = info->isCanSweep == 1 && tries > 0;
    mBtnClose->setVisible(!sweep);
    mBtnLeave->setVisible(sweep);
    mBtnSweep->setVisible(sweep);

    // Drops, highest quality first.
    std::vector<GrowDup::DropEntry> drops = info->drop_awards;
    std::stable_sort(drops.begin(), drops.end(), [](const auto& a, const auto& b) { return a.color > b.color; });
    PropsManager& props = app().modules().get<PropsManager>();
    for (const GrowDup::DropEntry& d : drops) {
        engine::Widget::Ptr cell = mTemplate->clone();
        // The clone comes from a hidden template, so it has to be made visible.
        cell->setVisible(true);
        mLvItem->pushBackItem(cell);
        // Remembered so that clearCells can take it out of the list again; otherwise a second fill
        // would add its drops below the old ones.
        mDropCells.push_back(cell);
        PropsGrid& grid = PropsGrid::getItem(app(), cell);
        grid.setDataByPropsBaseVo(props.getPropsBaseVoByTid(d.tid), d.count);
        mDropGrids.add(grid);
    }

    // Both are stopped before one is started, so a refill that changes the kind of countdown
    // cannot leave the other running.
    mSweepTimer.reset();
    mCloseTimer.reset();
    if (sweep) {
        startSweepCountdown();
    } else {
        startCloseCountdown();
    }
}

// The caption begins at the full kCountdown and drops by one each second; the tick that reaches 0
// starts the sweep.
void GrowDupSettleView::startSweepCountdown() {
    mSweepTimer.reset();
    mSweepCount = kCountdown;
    mLabSweep->setText(GrowDupViewUtil::countdownCaption(kSweepCaption, mSweepCount));
    Timer& timer = app().game().timer();
    mSweepTimer = TimerHandle(timer, timer.addTimer(
                                         1.0,
                                         [](GrowDupSettleView& v) {
                                             --v.mSweepCount;
                                             v.mLabSweep->setText(
                                                 GrowDupViewUtil::countdownCaption(kSweepCaption, v.mSweepCount));
                                             if (v.mSweepCount <= 0) {
                                                 // Stopped before the call because onSweep may just
                                                 // show a message and leave the window open, and a
                                                 // running timer would then repeat that message every
                                                 // second.
                                                 v.mSweepTimer.reset();
                                                 v.onSweep();
                                             }
                                         },
                                         this));
}

void GrowDupSettleView::startCloseCountdown() {
    mCloseTimer.reset();
    mCloseCount = kCountdown;
    Timer& timer = app().game().timer();
    // The timer is stored before the first step, so that closeStep can reset it if that step
    // already ends the count.
    mCloseTimer = TimerHandle(timer, timer.addTimer(
                                         1.0, [](GrowDupSettleView& v) { v.closeStep(); }, this));
    // The first step runs at once, so the caption begins at kCountdown - 1. A count of 3 would
    // show 2, 1 and 0, and close on the third tick.
    closeStep();
}

void GrowDupSettleView::closeStep() {
    --mCloseCount;
    const std::string caption = GrowDupViewUtil::countdownCaption(kCloseCaption, mCloseCount);
    // The win and lose areas have their own close buttons, and both labels are updated so neither
    // area needs a test here.
    mLabCloseTime->setText(caption);
    mLabFailCloseTime->setText(caption);
    // Ends below 0 rather than at 0, which keeps the 0 on show for a full second and makes up for
    // the immediate first step.
    if (mCloseCount < 0) {
        mCloseTimer.reset();
        onClose();
    }
}

// Shared by three buttons and the closing countdown. The exit request carries no data from this
// window, so it can follow close even though deactive clears the members.
void GrowDupSettleView::onClose() {
    close();
    app().globalEvents().dispatchEvent(Event::REQUEST_COMMON_EXIT);
}

void GrowDupSettleView::onSweep() {
    // Checked again at the moment of use, since the tries may have changed after the buttons were
    // laid out. It also guards the dereference of mDupTid below, because an empty id counts as 0
    // tries and returns here.
    if (remainingTries() < 1) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoTries));
        return;
    }
    app().globalEvents().dispatchEvent(Event::DUP_SWEEP, *mDupTid, 1, 0, std::optional<bool>());
}
