/*
 * Runs a once-a-second countdown whose value decides what is on show. showNotifi sets the count,
 * pops the picture in and starts the timer; tick then lowers the count, swaps the picture for the
 * floor number at 1, runs the end action at 0 and closes the window at -1. The timer id also tells
 * tick whether the end action restarted or closed the notice. Deactivating drops a pending end
 * action without running it.
 */
#include "game/dup/tower/view/TowerOddDescView.h"

#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/scene/URLManager.h"

void TowerOddDescView::configUI() {
    mImgDesc = getWidget<engine::Picture>("imgDesc");
    mWtLvUp = getWidget("wtLvUp");
    mLabLvl = getWidget<engine::Label>("labLvl");
}

void TowerOddDescView::active(const ViewArgs& args) { View::active(args); }

bool TowerOddDescView::deactive() {
    const bool done = View::deactive();
    stopTimer();
    mCount = 0;
    mFinishCB = OwnerCallBack();
    TweenLite::killTweenOf(mImgDesc);
    TweenLite::killTweenOf(mLabLvl);
    return done;
}

void TowerOddDescView::showNotifi(int64_t oddTime, OwnerCallBack finishCB) {
    // Undoes what the last second of an earlier countdown left: the picture hidden and the floor
    // panel shown.
    mImgDesc->setVisible(true);
    mWtLvUp->setVisible(false);
    mFinishCB = std::move(finishCB);
    mFinished = false;
    stopTimer();
    mCount = oddTime;
    mTimerId = setTimer(1, [this] { tick(); });
    // Entry 0 belongs to count 1; a count outside the table keeps the texture already loaded.
    if (mCount >= 1 && size_t(mCount) <= kDescPictures.size()) {
        mImgDesc->loadTexture(kDescPictures[size_t(mCount - 1)]);
    }
    mImgDesc->sizeToImage();
    TweenLite::killTweenOf(mImgDesc);
    mImgDesc->setScale(kPopScale);
    TweenOptions pop;
    pop.scaleX = 1;
    pop.scaleY = 1;
    TweenLite::to(mImgDesc, kPopSeconds, std::move(pop));
    AppContext::current().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(kSound)), 1,
                                                    1);
}

// From a start of 3 the ticks give 2, 1 (floor number), 0 (end action) and -1 (close).
void TowerOddDescView::tick() {
    --mCount;
    if (mCount == 1) {
        mImgDesc->setVisible(false);
        mWtLvUp->setVisible(true);
        mLabLvl->setText(std::to_string(AppContext::current().modules().get<TowersManager>().getSelectFloor()));
        mWtLvUp->setSize({kPanelWidth, mWtLvUp->getSize().height});
        mWtLvUp->setPosition(0, mWtLvUp->getPositionY());
        TweenLite::killTweenOf(mLabLvl);
        mLabLvl->setOpacity(0);
        if (auto effect = AppContext::current().modules().get<UIEffectManager>().play(kFloorEffect, mWtLvUp)) {
            effect->setPosition(mWtLvUp->getSize().width / 2, mWtLvUp->getSize().height / 2);
        }
        TweenOptions fade;
        fade.alpha = 1;
        TweenLite::to(mLabLvl, kFadeSeconds, std::move(fade));
    }
    if (mCount <= 0 && !mFinished) {
        mFinished = true;
        // Taken before it runs: the action may call showNotifi again, which then stands.
        OwnerCallBack finish = std::exchange(mFinishCB, OwnerCallBack());
        // A restart puts a new id in mTimerId and a close empties it, so a changed id means this
        // countdown is over and must not touch the window.
        const int64_t before = mTimerId.value_or(0);
        finish();
        if (mTimerId.value_or(0) != before) {
            return;
        }
    }
    if (mCount <= -1) {
        stopTimer();
        if (isActived()) {
            close();
        }
    }
}

void TowerOddDescView::stopTimer() {
    if (mTimerId) {
        killTimer(*mTimerId);
        mTimerId.reset();
    }
}
