/*
 * Shows the faction scores when the war ends. active plays an effect at once but keeps the score
 * area transparent until a one-shot timer calls reveal, which fades it in. showResultList fills
 * the score items independently of that timing. The close button shuts the view and then asks for
 * the statistics view on its award tab.
 */
#include "game/campWar/view/CampWarResultView.h"

#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarEvents.h"
#include "game/effect/UIEffectManager.h"
#include "game/scene/URLManager.h"

namespace {

constexpr int64_t kCloseCaption = 20042;
constexpr int64_t kScoreCaption = 20024;
constexpr size_t kItems = 3;

} // namespace

void CampWarResultView::configUI() {
    View::configUI();
    mShowArea = getWidget("showArea");
    mShowArea->setVisible(false);
    mEffectUI = getWidget("effectUI");
    if (auto lab = getWidget("btnClose")->seek<engine::Label>("labText")) {
        lab->setText(LanguageUtil::getLanguage(kCloseCaption));
    }
}

void CampWarResultView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampWarResultView::onClose>(getWidget("btnClose"), engine::WidgetEvents::Clicked);
}

// The caller's alpha is dropped: the backdrop takes kModalOpacity, 0.4, whatever is passed.
void CampWarResultView::setModal(bool enabled, bool clickClose, std::optional<double> /*alpha*/) {
    View::setModal(enabled, clickClose, kModalOpacity);
}

void CampWarResultView::active(const ViewArgs& args) {
    View::active(args);
    if (auto effect = app().modules().get<UIEffectManager>().play(kEffect, mEffectUI)) {
        effect->setPosition({200, 0});
    }
    // A timer or fade left from an earlier opening would disturb this one, so both go before the
    // area is made transparent again.
    mReveal.reset();
    TweenLite::killTweenOf(mShowArea);
    mShowArea->setVisible(true);
    mShowArea->setOpacity(0);
    Timer& timer = app().game().timer();
    mReveal = TimerHandle(timer, timer.delayCallback(kRevealDelay, [](CampWarResultView& v) { v.reveal(); }, this));
}

void CampWarResultView::reveal() {
    // The timer has fired; dropping its handle makes isRevealPending report false from here on.
    mReveal.reset();
    TweenOptions fade;
    fade.alpha = 1;
    TweenLite::to(mShowArea, 0.3, std::move(fade));
}

void CampWarResultView::showResultList(const std::vector<CampWarScoreVo>& list) {
    for (size_t i = 0; i < list.size() && i < kItems; ++i) {
        // Entries go into the items in the order given, with no sorting here: list[0] fills item1.
        const auto item = getWidget("item" + std::to_string(i + 1));
        if (!item) {
            continue;
        }
        if (auto bg = item->seek<engine::Picture>("imgBg")) {
            bg->loadTexture(URLManager::getCampBgURL(std::to_string(list[i].campID)));
        }
        item->seek<engine::Label>("labScore")->setText(std::to_string(list[i].score));
        item->seek<engine::Label>("labDesc")->setText(LanguageUtil::getLanguage(kScoreCaption));
    }
}

void CampWarResultView::onClose() {
    close();
    app().globalEvents().dispatchEvent(Event::OPEN_CAMP_WAR_STATISTIC_VIEW,
                                       std::optional<int>(CampWarConst::StatisticViewTab::Award));
}

bool CampWarResultView::deactive() {
    // The pending callback works on this view, so it is cancelled before the view goes inactive.
    mReveal.reset();
    TweenLite::killTweenOf(mShowArea);
    return View::deactive();
}
