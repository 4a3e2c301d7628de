/*
 * Runs the wish tab. Opening asks for the wish state, and REFRESH_WISH_VIEW then redraws the
 * labels, picks the free, paid or end button and restarts the countdown to the next free wish.
 * When that countdown ends it can ask for the state again. A click sends the wish and brackets its
 * effect with a START and an END event; while mEndTimer is set, an END is still owed.
 */
#include "game/investmentActivity/view/tab/BlessingTab.h"

#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "game/bag/BagEvents.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/event/AssetsEvents.h"
#include "game/investmentActivity/MoonCardController.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/investmentActivity/view/MoonCardEffects.h"
#include "game/message/Message.h"
#include "game/role/CurrencyType.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/TipsHelper.h"

namespace {
MoonCardController& controller() { return app().modules().get<MoonCardController>(); }
constexpr std::string_view kPray = "pray";
constexpr const char* kWishSound = "ui_qf_getqzb";

void setText(const engine::Widget::Ptr& w, const std::string& text) {
    std::static_pointer_cast<engine::Label>(w)->setText(text);
}
} // namespace

void BlessingTab::active(const ViewArgs& args) {
    View::active(args);
    controller().onReqWishInfo();
    // Hidden until there is a countdown or a free wish to tell of; the labels are filled by
    // onRefreshWish().
    getWidget("img8")->setVisible(false);
    UIEffectManager::disposeIfLive(mIdleEffect);
    mIdleEffect = app().modules().get<UIEffectManager>().play(kIdleEffect, getWidget("wtEffect2"));
}

bool BlessingTab::deactive() {
    UIEffectManager::disposeIfLive(mIdleEffect);
    UIEffectManager::disposeIfLive(mWishEffect);
    // Every START gets its END.
    endEffectNow();
    // The timer's callback holds this, so it must not go on ticking after the tab has closed.
    stopCountdown();
    return View::deactive();
}

void BlessingTab::bindAllEvents() {
    View::bindAllEvents();
    bindEvent(getWidget("btnFree"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { onClickBuy(false); });
    bindEvent(getWidget("btnPay"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { onClickBuy(true); });
    bindEvent<&BlessingTab::onClickEnd>(getWidget("btnEnd"), engine::WidgetEvents::Clicked);
    bindEvent(getWidget("btnAdd"), engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) { app().game().ui().open("BlessingTips", nullptr, 2); });
    bindEvent(getWidget("btnHelp"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) {
        TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, getWidget("btnHelp"),
                             std::vector<std::string>{LanguageUtil::getLanguage(18001)});
    });
}

void BlessingTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    // This listener sits on the manager, not on the global events, so
    // removeAllGlobalEventHandler() has to take it off by hand.
    service<MoonCardManager>().addEventListener<&BlessingTab::onRefreshWish>(MoonCardManager::LocalEvent::REFRESH_WISH_VIEW, this);
}

void BlessingTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // This can run while the application is being taken down, so the manager is looked up step by
    // step and skipped if it is gone.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (MoonCardManager* m = modules ? modules->find<MoonCardManager>() : nullptr) {
        m->removeEventListener<&BlessingTab::onRefreshWish>(MoonCardManager::LocalEvent::REFRESH_WISH_VIEW, this);
    }
}

// Row n of the wish table describes the n-th wish. With 3 used, 1 free and 5 at most, row 4 gives
// the price and the reward, the label tells that 2 of 5 remain, and the paid button is shown
// because 3 is not below 1 but is below 5.
void BlessingTab::onRefreshWish() {
    const MoonCardManager::WishData w = service<MoonCardManager>().getWishData();
    const int64_t u = w.usedTimes;
    const int64_t m = w.maxTimes;
    auto btnFree = getWidget("btnFree");
    auto btnPay = getWidget("btnPay");
    auto btnEnd = getWidget("btnEnd");
    btnFree->setVisible(false);
    btnPay->setVisible(false);
    btnEnd->setVisible(false);
    const cfg::View next = ConfigManager::getConfig(kPray, u + 1);
    // With no further wish to describe, the reward shown is that of the last wish made, row u.
    if (u == m || !next) {
        // Counters past the table's last row keep the label as it was.
        if (const cfg::View last = ConfigManager::getConfig(kPray, u)) {
            setText(getWidget("lblReward"), numberToText(last.getInt("reward")));
        }
    } else {
        setText(btnPay->seekByName("lblMoney"), numberToText(next.getInt("consume")));
        // Before the first wish the reward is read from row 0, though the price already comes from
        // row 1.
        const cfg::View shown = u == 0 ? ConfigManager::getConfig(kPray, 0) : next;
        setText(getWidget("lblReward"), numberToText(shown.getInt("reward")));
    }
    if (w.freeTimes > 0) {
        ThingTipIcon::show(btnFree);
    }
    startFreeCountdown(static_cast<double>(w.timeForNextFree));
    const int64_t remaining = m - u;
    setText(getWidget("lblDesc1"), LanguageUtil::getLanguage(remaining == 0 ? 65013 : 65021, remaining, m));
    // Used wishes count against the free ones first, so a free wish is open only while u is below
    // freeTimes. This has to follow startFreeCountdown(), which hides img8 and may write lblTime;
    // in the other order the free caption would be lost.
    if (u < w.freeTimes) {
        btnFree->setVisible(true);
        getWidget("img8")->setVisible(true);
        setText(getWidget("lblTime"), LanguageUtil::getLanguage(65014));
    } else if (u < m) {
        btnPay->setVisible(true);
    } else {
        btnEnd->setVisible(true);
    }
    setText(btnEnd->seekByName("lblBtnDesc"), LanguageUtil::getLanguage(service<MoonCardManager>().isMaxWishNum() ? 65015 : 65016));
}

// Stops a running countdown first, since each redraw comes through here and two timers would count
// mLeft down twice as fast.
void BlessingTab::startFreeCountdown(double seconds) {
    getWidget("img8")->setVisible(false);
    stopCountdown();
    mLeft = seconds;
    if (mLeft <= 0) {
        return; // none running: nothing is asked
    }
    // Kept for the end of the countdown: the state is asked for again only if there were no free
    // wishes when it began.
    mFreeAtStart = service<MoonCardManager>().getWishData().freeTimes;
    mCountdown = setTimer(1, [this] { tickCountdown(); });
    // The timer first fires after a second; this call shows the time at once.
    tickCountdown();
}

// Shows the time left, then takes off a second. Started with 2, it shows 2 at once and 1 a second
// later, and on the third call hides the label and stops. Rounding up keeps a last fraction of a
// second from showing as 0.
void BlessingTab::tickCountdown() {
    if (mLeft > 0) {
        const auto whole = static_cast<int64_t>(std::ceil(mLeft));
        setText(getWidget("lblTime"), TimeUtil::secondChineseTime3(whole) + LanguageUtil::getLanguage(65012));
        mLeft -= 1;
        getWidget("img8")->setVisible(true);
        return;
    }
    // Whole seconds end at exactly 0: the free wish that came back is asked for then too.
    getWidget("img8")->setVisible(false);
    stopCountdown();
    if (mFreeAtStart == 0) {
        controller().onReqWishInfo();
    }
}

void BlessingTab::stopCountdown() {
    if (mCountdown) {
        killTimer(*mCountdown);
        mCountdown.reset();
    }
}

// Called by the timer, by the next click and on closing. Whichever comes first sends the END and
// clears mEndTimer, so the later ones do nothing and no END is sent twice.
void BlessingTab::endEffectNow() {
    if (mEndTimer) {
        killTimer(*mEndTimer);
        mEndTimer.reset();
        app().globalEvents().dispatchEvent(Event::EXCHANGE_TAVRIN_COIN_EFFECT_END);
    }
}

void BlessingTab::onClickBuy(bool paid) {
    // A click during a running effect closes that one first, so START and END alternate instead of
    // nesting.
    endEffectNow();
    mEndTimer = setTimer(kEffectSeconds, [this] { endEffectNow(); });
    app().globalEvents().dispatchEvent(Event::EXCHANGE_TAVRIN_COIN_EFFECT_START);
    if (paid) {
        // The same row that gave the button its price: after 3 wishes, row 4. Gold equal to the
        // price is enough; with less, the alert for missing gold is raised and no wish is sent.
        const cfg::View row = ConfigManager::getConfig(kPray, service<MoonCardManager>().getWishData().usedTimes + 1);
        if (!row) {
            return;
        }
        const int64_t gold = app().modules().get<RoleManager>().getRoleVo().getGold();
        if (gold < row.getInt("consume")) {
            app().globalEvents().dispatchEvent(Event::ASSETS_ALERT, static_cast<int>(ShopConst::CurrencyType::Gold));
            return;
        }
    }
    // The effect starts without waiting for an answer; counts and buttons follow with the next
    // REFRESH_WISH_VIEW.
    controller().onReqMakeAWish();
    doAction();
}

// Both branches choose the caption by the same test as onRefreshWish(), so a click leaves it in
// step with the manager. Argument 1 opens the prompt with the next VIP step alone.
void BlessingTab::onClickEnd() {
    auto caption = getWidget("btnEnd")->seekByName("lblBtnDesc");
    if (service<MoonCardManager>().isMaxWishNum()) {
        app().game().ui().open("BlessingTips", nullptr, 1);
        setText(caption, LanguageUtil::getLanguage(65015));
    } else {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(18000));
        setText(caption, LanguageUtil::getLanguage(65016));
    }
}

void BlessingTab::doAction() {
    // Wishes can follow each other faster than the effect plays, so the former one is ended before
    // the new one takes its place.
    UIEffectManager::disposeIfLive(mWishEffect);
    const GemEffect played = playGemEffect(kWishEffect, getWidget("wtEffect2"), "xishou_001");
    mWishEffect = played.effect;
    // The sound belongs to the gems' flight and is left out when they had no target.
    if (!played.steered) {
        return;
    }
    Audio& audio = app().game().audio();
    // Stops the former wish's sound so that quick wishes do not overlap.
    if (mSound) {
        audio.stop(mSound);
    }
    mSound = audio.playEffect(URLManager::getAudioURL(kWishSound), 1, 1);
}
