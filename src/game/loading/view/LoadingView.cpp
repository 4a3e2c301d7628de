#include "game/loading/view/LoadingView.h"

#include <cmath>
#include <iterator>
#include <random>

#include "core/common/AppContext.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"

void LoadingView::configUI() {
    mBar = getWidget<engine::ProgressBar>("pbLoading");
    mRate = getWidget<engine::Label>("lblRate");
    mTips = getWidget<engine::Label>("lblTips");
    mBg = getWidget<engine::Picture>("imgBg");
}

void LoadingView::active(const ViewArgs& args) {
    View::active(args);
    std::uniform_int_distribution<size_t> pick(0, std::size(kPictures) - 1);
    mPicture = kPictures[pick(AppContext::current().random())];
    setValue(0);
}

bool LoadingView::deactive() { return View::deactive(); }

void LoadingView::onShow(const ViewArgs& args) {
    View::onShow(args);
    setBackgroundImage(mPicture);
}

void LoadingView::setMaximumValue(double max) {
    mBar->setMaxValue(max);
    setValue(mBar->getValue());
}

void LoadingView::setValue(double value) {
    mBar->setValue(value);
    const double max = mBar->getMaxValue();
    // Scaled before the division, so that whole steps give exact percentages.
    const double percent = max > 0 ? mBar->getValue() * 100 / max : 0;
    std::string rate = numberToText(static_cast<int64_t>(std::floor(percent)));
    rate += "%";
    mRate->setText(std::move(rate));
}

void LoadingView::setTips(const std::string& text) { mTips->setText(text); }

void LoadingView::setBackgroundImage(const std::string& path) { mBg->loadTexture(path); }
