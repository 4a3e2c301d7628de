/*
 * Offers runes as cards and reports the chosen one through SELECTED_RUNE_UPDATE. active loads the
 * offer, starts the countdown and selects the first card, so a choice exists from the start unless
 * the offer is empty. The button and the end of the countdown both lead to confirm, and mConfirmed
 * lets it run once per opening. confirm freezes the choice, plays its effect and, after a delay,
 * dispatches the rune and closes. Card numbers count from 1 in select and mSelected, but array
 * positions count from 0.
 */
#include "game/dup/growDup/view/GrowDupSelectRuneView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/dup/growDup/model/GrowDupManager.h"
#include "game/dup/growDup/view/GrowDupRuneCell.h"
#include "game/dup/growDup/view/GrowDupViewUtil.h"
#include "game/effect/UIEffectManager.h"

void GrowDupSelectRuneView::configUI() {
    View::configUI();
    for (size_t i = 0; i < mCards.size(); ++i) {
        mCards[i].bg = getWidget("imgItemBg" + std::to_string(i + 1));
        mCards[i].anchor = getWidget("imgEffect" + std::to_string(i + 1));
    }
    mLabTime = getWidget<engine::Label>("labTime");
    mBtn = getWidget("btn");
}

// Bounds each loop over the offer: with five runes offered it gives 3, with two it gives 2, so
// neither mOffer nor mCards is read past its end.
size_t GrowDupSelectRuneView::offered() const { return std::min(mOffer.size(), mCards.size()); }

void GrowDupSelectRuneView::active(const ViewArgs& args) {
    View::active(args);
    mSelected.reset();
    mOffer.clear();
    mConfirmed = false;
    mBtn->setVisible(true);
    mOffer = service<GrowDupManager>().getDupTramsSkillList();
    for (size_t i = 0; i < offered(); ++i) {
        if (const GrowDupRuneBaseVo* rune = service<GrowDupManager>().getGrowDupRuneConfigDicById(mOffer[i])) {
            GrowDupRuneCell::fill(*mCards[i].bg, *rune);
        }
    }
    mTime = kCountdown;
    mLabTime->setText(GrowDupViewUtil::countdownCaption(kCaption, mTime));
    Timer& timer = app().game().timer();
    mCountdown = TimerHandle(timer, timer.addTimer(
                                        1.0,
                                        [](GrowDupSelectRuneView& v) {
                                            --v.mTime;
                                            v.mLabTime->setText(GrowDupViewUtil::countdownCaption(kCaption, v.mTime));
                                            if (v.mTime > 0) {
                                                return;
                                            }
                                            // The countdown keeps running after the button is
                                            // tapped, so it may end during the confirm delay. The
                                            // mConfirmed test below then stops it from restarting
                                            // that delay.
                                            if (v.mSelected) {
                                                v.mCountdown.reset();
                                                v.mBtn->setVisible(false);
                                                if (!v.mConfirmed) {
                                                    v.confirm();
                                                }
                                            } else {
                                                // Nothing was offered: nothing to choose.
                                                v.mCountdown.reset();
                                                v.close();
                                            }
                                        },
                                        this));
    // Runs last because select needs mOffer to be filled. With an empty offer mSelected stays
    // empty, which is what the countdown's end checks.
    if (offered() > 0) {
        select(1);
    }
}

bool GrowDupSelectRuneView::deactive() {
    mCountdown.reset();
    // Cancels a report still waiting, since its callback reads mSelected and mOffer, which are
    // cleared next.
    mConfirm.reset();
    mSelected.reset();
    mOffer.clear();
    disposeEffects();
    mConfirmed = false;
    return View::deactive();
}

void GrowDupSelectRuneView::bindAllEvents() {
    View::bindAllEvents();
    for (size_t i = 0; i < mCards.size(); ++i) {
        bindEvent(mCards[i].bg, engine::WidgetEvents::Clicked,
                  [this, i](const engine::WidgetEvent&) { onTapCard(i + 1); });
    }
    bindEvent<&GrowDupSelectRuneView::onTapBtn>(mBtn, engine::WidgetEvents::Clicked);
}

// Both arrays are updated together, so an id of 0 means that the card has no effect. Safe to
// repeat on cards that never had one.
void GrowDupSelectRuneView::disposeEffects() {
    for (size_t i = 0; i < mEffects.size(); ++i) {
        UIEffectManager::disposeIfLive(mEffects[i]);
        mEffectIds[i] = 0;
    }
}

// Replaces the card's entry without disposing the old effect, so callers dispose it first. The
// effect sits at the parent's centre, shifted by kEffectOffsetY: in a parent of 200 by 300 it goes
// to 100, 100.
void GrowDupSelectRuneView::playOn(size_t i, int64_t effectId, const engine::Widget::Ptr& parent) {
    std::shared_ptr<engine::Widget> effect = app().modules().get<UIEffectManager>().play(effectId, parent);
    const engine::Size size = parent->getSize();
    effect->setPosition({size.width / 2, size.height / 2 + kEffectOffsetY});
    mEffects[i] = std::move(effect);
    mEffectIds[i] = effectId;
}

// Restarts the effects of all offered cards, since a change of choice alters two of them. The
// rune's level is added to the base id: with level 2 runes and k = 2, card 2 plays 8710 and the
// others play 8702. A rune without configuration counts as level 0. k must lie between 1 and
// offered().
void GrowDupSelectRuneView::select(size_t k) {
    disposeEffects();
    for (size_t i = 0; i < offered(); ++i) {
        const GrowDupRuneBaseVo* rune = service<GrowDupManager>().getGrowDupRuneConfigDicById(mOffer[i]);
        const int64_t level = rune ? rune->getLevel() : 0;
        if (i + 1 == k) {
            playOn(i, kSelectedEffect + level, mCards[i].anchor);
        } else {
            playOn(i, kNotSelectedEffect + level, mCards[i].bg);
        }
    }
    mSelected = k;
}

void GrowDupSelectRuneView::onTapCard(size_t k) {
    // A card beyond the offer holds no rune.
    if (!mConfirmed && k <= offered()) {
        select(k);
    }
}

void GrowDupSelectRuneView::onTapBtn() {
    // Nothing is selected when the offer was empty; the button then does nothing and the countdown
    // closes the window.
    if (!mSelected) {
        return;
    }
    mBtn->setVisible(false);
    if (!mConfirmed) {
        confirm();
    }
}

// Needs a selection and must run once per opening, which both callers check. The flag is set first
// and makes onTapCard ignore further taps, so the reported rune is the one whose effect plays.
void GrowDupSelectRuneView::confirm() {
    mConfirmed = true;
    // Always a valid position in mOffer, because select is called with card numbers from 1 to
    // offered() and is the one place that sets mSelected.
    const size_t i = *mSelected - 1;
    if (mEffects[i]) {
        UIEffectManager::disposeIfLive(mEffects[i]);
        const GrowDupRuneBaseVo* rune = service<GrowDupManager>().getGrowDupRuneConfigDicById(mOffer[i]);
        playOn(i, kConfirmedEffect + (rune ? rune->getLevel() : 0), mCards[i].anchor);
    }
    Timer& timer = app().game().timer();
    mConfirm = TimerHandle(timer, timer.delayCallback(
                                      kConfirmDelay,
                                      [](GrowDupSelectRuneView& v) {
                                          v.mConfirm = TimerHandle();
                                          // Copied before the dispatch, because deactive clears
                                          // both mOffer and mSelected and the event's handlers
                                          // might close the window.
                                          const int64_t rune = v.mOffer[*v.mSelected - 1];
                                          app().globalEvents().dispatchEvent(Event::SELECTED_RUNE_UPDATE, rune);
                                          v.close();
                                      },
                                      this));
}
