/*
 * Splits a boss's hit points into several stacked bars and animates the one in progress. setData
 * writes level and name and calls setHp(true), which draws the gauge without a transition; later
 * hit point events call setHp(false), which animates from what is shown. gaugeOf and colourOf do
 * the arithmetic without touching widgets. The last bar count and the shadow's timer id are the
 * state carried from one refresh to the next.
 */
#include "game/mainui/view/sub/TargetBossHeadView.h"

#include "core/global/ModulesDefine.h"
#include <cmath>
#include <string>

#include "core/utils/LanguageUtil.h"
#include "core/utils/MathUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/vo/LivethingVo.h"

namespace {
constexpr int64_t kLevelUnitText = 60067;
constexpr double kTargetBossHeadViewTrailDelay = 0.1;
constexpr double kNameGap = 5;

// Colour 3 with suffix "_1" gives "main.BossHeadHpBar3_1.png", the shadow's texture for that
// colour.
std::string barStyle(int colour, std::string_view suffix = {}) {
    return "main.BossHeadHpBar" + std::to_string(colour) + std::string(suffix) + ".png";
}
} // namespace

TargetBossHeadView::Gauge TargetBossHeadView::gaugeOf(int64_t hp, int64_t max, int64_t n) {
    // No maximum yet, or no hit points: nothing left to draw.
    if (max <= 0 || hp <= 0) {
        return {0, 0};
    }
    // A count of 0 or less is taken as one bar, which also keeps the division below from dividing
    // by zero.
    const int64_t bars = std::max<int64_t>(n, 1);
    // Rounded up so that a full gauge never needs more bars than asked for: 1000 in 3 bars gives
    // 334 each, while 333 would leave a fourth bar for the last point. With 1000 in 4 bars and 600
    // left, per is 250, left is 3 and the fill is 100 / 250, or 40 per cent.
    const int64_t per = (max + bars - 1) / bars;
    Gauge g;
    g.left = (hp + per - 1) / per;
    const int64_t rest = hp % per;
    g.pct = static_cast<double>(rest) / static_cast<double>(per) * 100;
    // A remainder of 0 means a bar that is exactly full, not empty. A full target also shows 100,
    // since rounding up can leave its top bar short: 1000 % 334 is 332, which would draw as 99.4.
    if ((rest == 0 && hp != 0) || hp == max) {
        g.pct = 100;
    }
    return g;
}

// Colour 1 is kept for the last bar, and the others cycle through 2 to 5: 5 left gives 5, 6 left
// gives 2 again.
int TargetBossHeadView::colourOf(int64_t left) {
    if (left <= 1) {
        return 1;
    }
    return 2 + static_cast<int>((left - 2) % 4);
}

std::string TargetBossHeadView::percentText(int64_t hp, int64_t max) {
    const double share = max > 0 ? static_cast<double>(hp) / static_cast<double>(max) * 100 : 0;
    return numberToText(ExtendMath::round(share, 2));
}

void TargetBossHeadView::configUI() {
    TargetHeadBaseView::configUI();
    mPbHp1 = getWidget<engine::ProgressBar>("pbHp1");
    mPbHpShadow = getWidget<engine::ProgressBar>("pbHpShadow");
    mPbHp2 = getWidget<engine::ProgressBar>("pbHp2");
    mLabName = getWidget<engine::Label>("labName");
    mLabLv = getWidget<engine::Label>("labLv");
    mLabHpCount = getWidget<engine::Label>("labHpCount");
    mLabBar = getWidget<engine::Label>("labBar");
    mLastBarNum = 0;
}

bool TargetBossHeadView::deactive() {
    const bool result = TargetHeadBaseView::deactive();
    stopDelayCallback();
    return result;
}

void TargetBossHeadView::stopDelayCallback() {
    if (mDelayTimeId != 0) {
        killTimer(mDelayTimeId);
        mDelayTimeId = 0;
    }
}

void TargetBossHeadView::setData(const std::shared_ptr<LivethingVo>& vo) {
    TargetHeadBaseView::setData(vo);
    if (!vo) {
        return;
    }
    mLabLv->setText(std::to_string(levelOf(*vo)) + " " + LanguageUtil::getLanguage(kLevelUnitText));
    mLabLv->adjustLayout();
    mLabName->setText(nameOf(*vo));
    // The name starts where the level text ends, so the level must be set and laid out before its
    // width is read.
    mLabName->setPosition(mLabLv->getPositionX() + mLabLv->getContentSize().width + kNameGap, mLabName->getPositionY());
    setHp(true);
}

void TargetBossHeadView::addVoEvent() {
    TargetHeadBaseView::addVoEvent();
    if (auto vo = getVo()) {
        vo->addEventListener<&TargetBossHeadView::onHpChangeHandler>(LivethingVoEvent::MAX_HP_CHANGE, this);
        vo->addEventListener<&TargetBossHeadView::onHpChangeHandler>(LivethingVoEvent::SHOW_HP_CHANGE, this);
    }
}

// Mirrors addVoEvent pair by pair. It must run while getVo() still returns the object the
// listeners were added to, or they stay on the old one.
void TargetBossHeadView::removeVoEvent() {
    TargetHeadBaseView::removeVoEvent();
    if (auto vo = getVo()) {
        vo->removeEventListener<&TargetBossHeadView::onHpChangeHandler>(LivethingVoEvent::MAX_HP_CHANGE, this);
        vo->removeEventListener<&TargetBossHeadView::onHpChangeHandler>(LivethingVoEvent::SHOW_HP_CHANGE, this);
    }
}

void TargetBossHeadView::setHp(bool first) {
    auto vo = getVo();
    if (!vo) {
        return;
    }
    stopDelayCallback();
    const int64_t hp = vo->getShowHP();
    const int64_t max = vo->getMaxHp();
    const Gauge g = gaugeOf(hp, max, vo->getHpBarCount());
    mLabBar->setText(percentText(hp, max) + "%");
    // The textures and the count change only when a bar is crossed; first forces them for a new
    // target that happens to have the same count.
    if (g.left != mLastBarNum || first) {
        mLastBarNum = g.left;
        const bool more = g.left > 1;
        mPbHp2->setVisible(more);
        mLabHpCount->setVisible(more);
        mLabHpCount->setText("x" + std::to_string(g.left));
        // At 0 bars left the front bars keep the last bar's colour.
        const int colour = colourOf(g.left);
        mPbHp1->loadTexture(barStyle(colour));
        mPbHpShadow->loadTexture(barStyle(colour, "_1"));
        if (more) {
            mPbHp2->loadTexture(barStyle(colourOf(g.left - 1)));
        }
        // Crossing into another bar restarts front and shadow at full, and they then run to the
        // new fill: going from 3 bars to 2 at 40 per cent sets 100, then heads for 40. A new
        // target, or one with no bars left, takes its fill at once.
        const double start = first || g.left == 0 ? g.pct : 100;
        mPbHp1->setPercent(start);
        mPbHpShadow->setPercent(start);
    }
    mPbHp1->setTargetValue(g.pct / 100 * mPbHp1->getMaxValue());
    const double target = g.pct / 100 * mPbHpShadow->getMaxValue();
    mDelayTimeId = setTimer(kTargetBossHeadViewTrailDelay, [this, target] {
        stopDelayCallback();
        // setHp starts the timer without asking whether the view is active, so the test is made
        // when it fires.
        if (isActived()) {
            mPbHpShadow->setTargetValue(target);
        }
    });
}
