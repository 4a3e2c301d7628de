/*
 * Shows the result of a tower floor and turns the player's choice into an event on TowersManager.
 * active() plays a sound and calls fill(), which picks the fail or success display from the
 * completion status and fills stars and awards in both cases. successAmimationFinish() shows the
 * success panel and starts the countdown, whose end calls the same onNext() as the buttons. The
 * countdown, the delayed star reveals and the award cells outlast a fill, so deactive() and dtor()
 * both clear them.
 */
#include "game/dup/tower/view/TowerCompleteView.h"

#include <fmt/format.h>

#include <string>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/dup/model/TowerConst.h"
#include "game/tip/AwardCells.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/message/Message.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"

namespace {
void towerCompleteViewToast(int64_t text) { app().modules().get<Message>().show(LanguageUtil::getLanguage(text)); }
} // namespace

TowerCompleteView::~TowerCompleteView() = default;

void TowerCompleteView::configUI() {
    DupComplete::configUI();
    mFail = getWidget("fail");
    mSuccess = getWidget("success");
    mStarPanel = getWidget("starPanel");
    mMaxStarPanel = getWidget("maxStarPanel");
    mTxtNext = getWidget<engine::Label>("txtNext");
    mTxtNext1 = getWidget<engine::Label>("txtNext1");
    for (size_t k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        mStars[k] = getWidget<engine::Picture>("star" + n);
        mTxtStars[k] = getWidget<engine::RichLabel>("txtStar" + n);
        mGrids[k] = getWidget<engine::GridView>("gvStar" + n);
    }
    getWidget("iconItem1_1")->setVisible(false);
}

void TowerCompleteView::active(const ViewArgs& args) {
    DupComplete::active(args);
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(kSound)), 1, 1);
    fill();
}

bool TowerCompleteView::deactive() {
    const bool done = DupComplete::deactive();
    // Both kinds of timer call into this object, so none may run on after the close.
    stopTimedown();
    stopReveals();
    cacheCells();
    return done;
}

// Repeats the cleanup of deactive() for a view destroyed while still active. After a normal close
// there is nothing left to stop, since the stop methods reset their ids.
void TowerCompleteView::dtor() {
    stopTimedown();
    stopReveals();
    cacheCells();
    DupComplete::dtor();
}

void TowerCompleteView::bindAllEvents() {
    DupComplete::bindAllEvents();
    for (const char* name : {"btnExit", "btnExit1", "btnExit2"}) {
        bindEvent<&TowerCompleteView::onExit>(getWidget(name), engine::WidgetEvents::Clicked);
    }
    bindEvent<&TowerCompleteView::onReplay>(getWidget("btnReplay1"), engine::WidgetEvents::Clicked);
    for (const char* name : {"btnNext", "btnNext1"}) {
        bindEvent<&TowerCompleteView::onNext>(getWidget(name), engine::WidgetEvents::Clicked);
    }
    for (size_t tier = 0; tier < mGrids.size(); ++tier) {
        // A lambda per grid captures the tier, because e.index tells only the place within that
        // grid.
        bindEvent(mGrids[tier], engine::WidgetEvents::ItemEnter,
                  [this, tier](const engine::WidgetEvent& e) { onAwardEnter(tier, e); });
        bindEvent(mGrids[tier], engine::WidgetEvents::ItemLeave,
                  [this](const engine::WidgetEvent& e) { onAwardLeave(e); });
    }
}

void TowerCompleteView::fill() {
    if (service<TowersManager>().getCompleteStatus() == TowerConst::CompleteStatue::Fail) {
        showFail();
    } else {
        showSuccess();
    }
    showStars();
    showAwards();
}

void TowerCompleteView::showFail() {
    DupComplete::showFail();
    mFail->setVisible(true);
    mSuccess->setVisible(false);
}

void TowerCompleteView::successAmimationFinish() {
    const auto& trace = service<TowersManager>().getTraceSceneInfo();
    if (!trace) {
        towerCompleteViewToast(kNoFloorText);
        return;
    }
    mFail->setVisible(false);
    mSuccess->setVisible(true);
    // Three stars or more count as full. The same test picks the panel and the label that shows
    // the countdown, so the two must change together.
    const bool full = service<TowersManager>().getStarNum(trace->floor) >= 3;
    mMaxStarPanel->setVisible(full);
    mStarPanel->setVisible(!full);
    startTimedown(full ? mTxtNext1 : mTxtNext);
}

// Stops a countdown already running, or its id would be lost, and calls tick() at once so the
// label does not wait a second. With TIMEDOWN at 3, the label shows 2, 1 and 0 at seconds 0, 1 and
// 2, and onNext() runs at second 3.
void TowerCompleteView::startTimedown(const std::shared_ptr<engine::Label>& label) {
    stopTimedown();
    mCountLabel = label;
    mCount = TowerConst::TIMEDOWN;
    mTimer = setTimer(1, [this] { tick(); });
    tick();
}

void TowerCompleteView::tick() {
    if (mCount <= 0) {
        // Stopped before onNext(), which may only show a toast and leave the window open; a timer
        // still running would repeat that toast every second.
        stopTimedown();
        onNext();
        return;
    }
    --mCount;
    mCountLabel->setText(fmt::format(fmt::runtime(TowerConst::TIMEDOWN_STR), mCount));
}

void TowerCompleteView::stopTimedown() {
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
}

// Unmet conditions are drawn at once, while lit ones start hidden and appear one after another.
// Pending reveals are cancelled first, so a refill does not mix with the previous one.
void TowerCompleteView::showStars() {
    stopReveals();
    const auto& trace = service<TowersManager>().getTraceSceneInfo();
    if (!trace) {
        return;
    }
    const TowerVo* floor = service<TowersManager>().getFloorData(trace->floor);
    if (!floor) {
        return;
    }
    const bool full = service<TowersManager>().getStarNum(trace->floor) >= 3;
    const auto conditions = floor->getStarList();
    for (size_t k = 0; k < mStars.size(); ++k) {
        // A fade left from an earlier fill would go on changing the opacity set below.
        TweenLite::killTweenOf(mTxtStars[k]);
        if (k >= conditions.size()) {
            mStars[k]->setVisible(false);
            mTxtStars[k]->setText("");
            continue;
        }
        // A full floor lights all its conditions, even one whose own isOpen() is false.
        const bool lit = conditions[k]->isOpen() || full;
        mStars[k]->loadTexture(lit ? kLitStar : kUnlitStar);
        std::string text = Color::getColorHtml(lit ? TowerConst::STAR_BLUE : TowerConst::STAR_WHILE,
                                               LanguageUtil::getLanguage(conditions[k]->getLanguageId()));
        if (!lit) {
            text += Color::getColorHtml(kUnmetColor, LanguageUtil::getLanguage(kUnmetText));
        }
        mTxtStars[k]->setText(text);
        if (!lit) {
            mStars[k]->setVisible(true);
            mTxtStars[k]->setOpacity(1);
            continue;
        }
        mStars[k]->setVisible(false);
        mTxtStars[k]->setOpacity(0);
        // The three places start at 0, 0.3 and 0.6 seconds; each text takes 0.6 seconds to fade
        // in, so neighbouring fades overlap and the last ends at 1.2.
        const double delay = double(k) * kStarStep;
        TweenOptions fade;
        fade.alpha = 1;
        fade.delay = delay;
        TweenLite::to(mTxtStars[k], kStarFade, std::move(fade));
        if (k == 0) {
            revealStar(k);
        } else {
            // A view timer fires repeatedly: the first firing reveals and ends it.
            mReveals[k] = setTimer(delay, [this, k] {
                killTimer(mReveals[k]);
                mReveals[k] = 0;
                revealStar(k);
            });
        }
    }
}

void TowerCompleteView::revealStar(size_t k) {
    mStars[k]->setVisible(true);
    if (auto effect = app().modules().get<UIEffectManager>().play(kStarEffect, mStars[k])) {
        effect->setPosition(mStars[k]->getSize().width / 2, mStars[k]->getSize().height / 2);
    }
}

// An id of 0 marks a reveal that is not pending, so repeated calls do nothing more.
void TowerCompleteView::stopReveals() {
    for (int64_t& id : mReveals) {
        if (id != 0) {
            killTimer(id);
            id = 0;
        }
    }
}

// Lays each tier out as one row: five awards give five columns and horizontal scrolling, three or
// fewer do not scroll. An empty tier still gets one column, with an item count of 0.
void TowerCompleteView::showAwards() {
    const auto& entries = service<TowersManager>().getComplateAwardArr();
    for (size_t tier = 0; tier < mGrids.size(); ++tier) {
        const size_t count = tier < entries.size() ? entries[tier].awards.size() : 0;
        auto& grid = *mGrids[tier];
        grid.setDirection(count > kFixedAwards ? engine::ScrollView::Direction::Horizontal
                                               : engine::ScrollView::Direction::None);
        grid.setColumns(int(std::max<size_t>(count, 1)));
        grid.setItemCount(count);
        grid.reloadData();
    }
}

void TowerCompleteView::onAwardEnter(size_t tier, const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    auto mark = e.item->seekByName("wtGet");
    const auto& entries = service<TowersManager>().getComplateAwardArr();
    const TowersManager::CompleteAward* entry = tier < entries.size() ? &entries[tier] : nullptr;
    // Awards are drawn only for tiers in state newGet or hadGet, and only for an index inside the
    // tier's list. Otherwise the mark is hidden and the cell released, as the grid item may still
    // hold an earlier award.
    const bool shown =
        entry && (entry->state == TowerConst::AwardType::newGet || entry->state == TowerConst::AwardType::hadGet) &&
        e.index >= 0 && size_t(e.index) < entry->awards.size();
    if (!shown) {
        if (mark) {
            mark->setVisible(false);
        }
        AwardCells::release(e.item);
        return;
    }
    AwardCells::take(e.item, kCellScale).setDataByPropsVo(entry->awards[size_t(e.index)], std::nullopt);
    if (mark) {
        mark->setVisible(entry->state == TowerConst::AwardType::hadGet);
        mark->setOrder(kGetOrder);
    }
}

void TowerCompleteView::onAwardLeave(const engine::WidgetEvent& e) { AwardCells::release(e.item); }

void TowerCompleteView::cacheCells() {
    for (const auto& grid : mGrids) {
        AwardCells::releaseAll(grid.get());
    }
}

void TowerCompleteView::onExit() {
    service<TowersManager>().dispatchEvent(TowersManager::LocalEvent::CS_REQUEST_EIXT);
    close();
}

void TowerCompleteView::onReplay() {
    service<TowersManager>().dispatchEvent(TowersManager::LocalEvent::CS_REQUEST_REPLAY);
    close();
}

void TowerCompleteView::onNext() {
    const auto& trace = service<TowersManager>().getTraceSceneInfo();
    if (!trace) {
        towerCompleteViewToast(kNoFloorText);
        return;
    }
    const TowerVo* floor = service<TowersManager>().getFloorData(trace->floor);
    // A next id of 0 or below means no floor follows. The window then stays open, so the player
    // can still leave or replay.
    if (!floor || floor->getNextDupID() <= 0) {
        towerCompleteViewToast(kLastFloorText);
        return;
    }
    service<TowersManager>().dispatchEvent(TowersManager::LocalEvent::CS_REQUEST_NEXT);
    close();
}
