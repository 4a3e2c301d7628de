/*
 * Keeps a progress bar, its percentage label and a glow effect in step. configUI finds the
 * widgets, and a derived screen's activation chooses mPicture and calls startBar. Later progress
 * goes through setValue, which passes the number through limitValue, stores it in the bar, redraws
 * through showFill and calls onBarFull when the bar is full. The glow lives from startBar to
 * deactive.
 */
#include "game/loading/view/LoadingBaseView.h"

#include <algorithm>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/effect/UIEffectManager.h"
#include "game/loading/LoadingManager.h"
#include "game/scene/SceneManager.h"

void LoadingBaseView::configUI() {
    mBar = getWidget<engine::ProgressBar>("pbLoading");
    mRate = getWidget<engine::Label>("lblRate");
    mTips = getWidget<engine::Label>("lblTips");
    mBg = getWidget<engine::Picture>("imgBg");
}

void LoadingBaseView::active(const ViewArgs& args) { View::active(args); }

bool LoadingBaseView::deactive() {
    if (mGlow) {
        AppContext::current().modules().get<UIEffectManager>().dispose(mGlow);
        mGlow.reset();
    }
    return View::deactive();
}

void LoadingBaseView::onShow(const ViewArgs& args) {
    View::onShow(args);
    setBackgroundImage(mPicture);
}

void LoadingBaseView::startBar(double max, const std::string& tip, double value) {
    mBar->setMaxValue(max);
    setTips(tip);
    // A second start without a deactivation reuses the glow, so there is one effect to dispose of.
    if (!mGlow) {
        mGlow = AppContext::current().modules().get<UIEffectManager>().play(kGlowEffect, mBar->getParentPtr());
    }
    const engine::Vector2 at = mBar->getScreenPosition();
    mGlow->setScreenPosition({at.x, at.y + 4});
    mGlow->setOrder(mBar->getOrder() + 1);
    // This comes last: showFill moves the glow along to the fill's edge and keeps the height set
    // above.
    setValue(value);
}

std::string LoadingBaseView::sceneTip(bool create) {
    ModulesDefine& modules = AppContext::current().modules();
    // find may give null, and the tip is then asked for without a scene.
    const SceneManager* scene = modules.find<SceneManager>();
    return modules.get<LoadingManager>().getLoadingTips(scene ? std::optional(scene->curSceneTid()) : std::nullopt, create);
}

void LoadingBaseView::setMaximumValue(double max) {
    mBar->setMaxValue(max);
    showFill();
}

void LoadingBaseView::setValue(double value) {
    mBar->setValue(limitValue(value));
    showFill();
    const double max = mBar->getMaxValue();
    // The bar's own value is compared, not the argument, since limitValue may have changed it. A
    // maximum of 0 does not count as full.
    if (max > 0 && mBar->getValue() == max) {
        onBarFull();
    }
}

void LoadingBaseView::showFill() {
    const double max = mBar->getMaxValue();
    const double value = mBar->getValue();
    if (mGlow) {
        // A bar 200 wide on screen at 30 of 120 has a fill of 0.25, which puts the glow 50 from
        // its left end.
        const double fill = max > 0 ? std::clamp(value / max, 0.0, 1.0) : 0.0;
        const double width = mBar->getSize().width * mBar->getScreenScale().x;
        mGlow->setScreenPosition({mBar->getScreenPosition().x + width * fill, mGlow->getScreenPosition().y});
    }
    // Scaled before the division, so that whole steps give exact percentages.
    const double percent = max > 0 ? value * 100 / max : 0;
    // Rounded down, so 59 of 60 (98.33) shows 98% and 100% waits for the full bar.
    std::string rate = numberToText(static_cast<int64_t>(std::floor(percent)));
    rate += "%";
    mRate->setText(std::move(rate));
}

void LoadingBaseView::setTips(const std::string& text) { mTips->setText(text); }

void LoadingBaseView::setBackgroundImage(const std::string& path) { mBg->loadTexture(path); }
