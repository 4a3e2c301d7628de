/*
 * Shows two cards side by side, each with its price button, benefits, remaining days, daily gift
 * and a countdown to the next gift. Opening writes the texts for a card not held, then refrehPanel
 * lays the current state over them and runs again whenever the manager reports a refresh. Each
 * panel owns its countdown timer and icon effect, both ended in deactive. Buying and claiming only
 * send requests; the panels follow when refreshed data comes in.
 */
#include "game/investmentActivity/view/tab/MoonCardTab.h"

#include <array>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/common/FlyPropsIconHelper.h"
#include "game/common/ThingTipIcon.h"
#include "game/common/model/MainUIManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/investmentActivity/MoonCardController.h"
#include "game/investmentActivity/consts/MoonCardConst.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/investmentActivity/view/MoonCardEffects.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/TipsBaseView.h"
#include "game/vip/VipEvents.h"

namespace {
constexpr int64_t kDaySeconds = 86400;
// This array and kBuyButtons are indexed by panel, so their order must match mPanels: left first,
// then right.
constexpr std::array<int64_t, 2> kIconEffects{42012, 42013};
constexpr std::array<const char*, 2> kBuyButtons{"btn30", "btn98"};

void setText(const engine::Widget::Ptr& root, const char* name, const std::string& text) {
    root->seek<engine::Label>(name)->setText(text);
}
void setRich(const engine::Widget::Ptr& root, const char* name, const std::string& text) {
    root->seek<engine::RichLabel>(name)->setText(text);
}
// Writes the three benefit lines in the wording for a held card or for one not held. A number the
// manager does not have is shown as 0.
void setBenefits(const engine::Widget::Ptr& root, int cardType, bool held) {
    const MoonCardManager& m = service<MoonCardManager>();
    setRich(root, "richDesc1", LanguageUtil::getLanguage(held ? 14308 : 14303, m.getDescNum(cardType).value_or(0)));
    setRich(root, "richDesc2", LanguageUtil::getLanguage(held ? 14311 : 14310, m.getFreeNum(cardType).value_or(0)));
    setRich(root, "richDesc3", LanguageUtil::getLanguage(held ? 14313 : 14312, m.getPayNum(cardType).value_or(0)));
}
} // namespace

void MoonCardTab::configUI() {
    View::configUI();
    // Set before anything else here, since binding, filling and refreshing all reach their widgets
    // through these roots.
    mPanels[0].root = getWidget("imgLeft");
    mPanels[1].root = getWidget("imgRight");
}

void MoonCardTab::active(const ViewArgs& args) {
    View::active(args);
    const MoonCardManager& m = service<MoonCardManager>();
    for (int type = 1; type <= 2; ++type) {
        const engine::Widget::Ptr& root = mPanels[index(type)].root;
        setText(root, "labNowGet", LanguageUtil::getLanguage(14306, m.getGoodsNow(type).value_or(0)));
        // Without a reward the daily amount reads 0.
        const auto reward = m.getReward(type);
        setText(root, "lblEverDay", numberToText(reward ? reward->second : 0));
        setBenefits(root, type, false);
    }
    // Must follow the loop above: refrehPanel rewrites the benefits just for held cards and relies
    // on the other wording being there already.
    refrehPanel();
    setText(mPanels[1].root, "labTips", LanguageUtil::getLanguage(14307));
    auto& effects = app().modules().get<UIEffectManager>();
    for (size_t i = 0; i < mPanels.size(); ++i) {
        // Clears an effect left from an earlier opening, so a panel does not carry two.
        UIEffectManager::disposeIfLive(mPanels[i].iconEffect);
        mPanels[i].iconEffect = effects.play(kIconEffects[i], mPanels[i].root->seekByName("imgIcon"));
    }
}

bool MoonCardTab::deactive() {
    TipsHelper::hideTips(kTipsView);
    for (Panel& panel : mPanels) {
        // The timer callback uses this and the panel, so it is stopped before the tab closes.
        stopCountdown(panel);
        UIEffectManager::disposeIfLive(panel.iconEffect);
    }
    return View::deactive();
}

void MoonCardTab::bindAllEvents() {
    View::bindAllEvents();
    bindEvent(getWidget(kBuyButtons[0]), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { onClickBuy(1); });
    bindEvent(getWidget(kBuyButtons[1]), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { onClickBuy(2); });
    // Both panels have a button of this name, so each is looked up under its own root.
    bindEvent(mPanels[0].root->seekByName("btnGet"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { onClickGet(static_cast<int>(MoonCardConst::CardType::While)); });
    bindEvent(mPanels[1].root->seekByName("btnGet"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { onClickGet(static_cast<int>(MoonCardConst::CardType::Black)); });
    bindEvent<&MoonCardTab::onClickHelp>(getWidget("btnHelp"), engine::WidgetEvents::Clicked);
}

void MoonCardTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<MoonCardManager>().addEventListener<&MoonCardTab::refrehPanel>(MoonCardManager::LocalEvent::REFRESH_MAIN_VIEW, this);
}

void MoonCardTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // The manager may already be gone at teardown; there is then nothing to remove the listener
    // from.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (MoonCardManager* m = modules ? modules->find<MoonCardManager>() : nullptr) {
        m->removeEventListener<&MoonCardTab::refrehPanel>(MoonCardManager::LocalEvent::REFRESH_MAIN_VIEW, this);
    }
}

// Rebuilds both panels from the manager's data in two passes: the first works out which cards are
// held and which gifts are open, the second sets the visibility. A card missing from the data
// keeps both flags false and so appears as not bought.
void MoonCardTab::refrehPanel() {
    const int64_t nextRefresh = TimeUtil::getNextRefreshTime();
    const int64_t now = app().gameManager().getClientTime();
    // The old timers end first, as a refresh can come while one is running and would otherwise
    // leave two on a panel.
    for (Panel& panel : mPanels) {
        stopCountdown(panel);
    }
    std::array<bool, 2> held{false, false};
    std::array<bool, 2> giftOpen{false, false};
    for (const auto& [type, card] : service<MoonCardManager>().getMoonCardData()) {
        const size_t i = index(type);
        Panel& panel = mPanels[i];
        giftOpen[i] = card.getGifState() == 0;
        if (!giftOpen[i]) {
            // Runs for an expired card too; only a held card shows it.
            tickCountdown(panel, nextRefresh);
            // The call above has already written the text, so the label is right before the first
            // tick. No timer starts once the refresh time is reached. The callback holds a
            // reference to the panel, so the elements of mPanels must stay in place while it runs.
            if (app().gameManager().getClientTime() < nextRefresh) {
                panel.timer = setTimer(1, [this, &panel, nextRefresh] { tickCountdown(panel, nextRefresh); });
            }
        }
        // At the exact end time the card no longer counts as held.
        held[i] = now < card.getEndTime();
        if (held[i]) {
            // Whole days, rounded down: 216000 seconds left give 2, and the last day gives 0.
            const int64_t days = (card.getEndTime() - now) / kDaySeconds;
            setRich(panel.root, "richTime", LanguageUtil::getLanguage(14305, days));
        }
    }
    for (int type = 1; type <= 2; ++type) {
        const size_t i = index(type);
        const engine::Widget::Ptr& root = mPanels[i].root;
        root->seekByName("imgNoBuy")->setVisible(!held[i]);
        root->seekByName("imgBuy")->setVisible(held[i]);
        getWidget(kBuyButtons[i])->setVisible(!held[i]);
        if (held[i]) {
            setBenefits(root, type, true);
        }
        // A held card shows either the claim button or the countdown label, never both; an expired
        // one shows neither, even with its gift open.
        const bool claim = held[i] && giftOpen[i];
        auto get = root->seekByName("btnGet");
        get->setVisible(claim);
        if (claim) {
            ThingTipIcon::show(get);
        } else {
            // Hidden explicitly, because an earlier refresh may have put the icon on this button.
            ThingTipIcon::hide(get);
        }
        root->seekByName("lblNextTime")->setVisible(held[i] && !giftOpen[i]);
    }
}

// Computes the time left from the clock on each call instead of counting down, so late ticks do
// not add up to an error.
void MoonCardTab::tickCountdown(Panel& panel, int64_t nextRefresh) {
    const int64_t left = nextRefresh - app().gameManager().getClientTime();
    if (left > 0) {
        setText(panel.root, "lblNextTime", TimeUtil::secondChineseTime5(left) + LanguageUtil::getLanguage(65026));
    } else {
        // The last text stays until the next refresh.
        stopCountdown(panel);
    }
}

void MoonCardTab::stopCountdown(Panel& panel) {
    // May be called with no timer running. Clearing the id keeps a later call from killing the
    // same timer twice.
    if (panel.timer) {
        killTimer(*panel.timer);
        panel.timer.reset();
    }
}

void MoonCardTab::onClickBuy(int cardType) {
    const ChargeGiftVo* goods = service<MoonCardManager>().getMoonCardCharge(cardType);
    if (!goods) {
        return; // the goods have not arrived yet
    }
    app().globalEvents().dispatchEvent(Event::REQUEST_RECHARGE_MONEY, goods->getGoodsID());
}

// The effect plays right after the request, without waiting for the answer.
void MoonCardTab::onClickGet(int cardType) {
    app().modules().get<MoonCardController>().onReqMoonCardGiftTake(cardType);
    doAction(cardType);
}

void MoonCardTab::doAction(int cardType) {
    const engine::Widget::Ptr& root = mPanels[index(cardType)].root;
    mClaimEffect = playGemEffect(kClaimEffect, root->seekByName("imgDam"), "juqi").effect;
}

void MoonCardTab::onClickHelp() {
    auto button = getWidget("btnHelp");
    View* shown = TipsHelper::showTips(kTipsView, nullptr, TipsConst::MoonCardTipsData{true});
    // Up and to the left of the button: the tip's panel, not its screen-sized root, is measured.
    if (auto* tip = dynamic_cast<TipsBaseView*>(shown)) {
        const engine::Vector2 at = button->getScreenPosition();
        const engine::Rect area = tip->getPanelScreenRect();
        TipsHelper::setPos(kTipsView, {at.x - area.width, at.y - area.height, 0, 0, 0, 0});
    }
}
