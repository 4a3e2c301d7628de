/*
 * Each opening starts from the layout: configUI notes every sliding widget's resting x once, and
 * layOut throws the widgets off to the sides and lets slideIn bring them back to those values. The
 * timer started in active and the button both end in close, which fades the show area before the
 * base class closes the view. deactive stops whatever timer, effect or tween is still running, so
 * the next opening begins clean.
 */
#include "game/campWar/view/CampWarTransitionView.h"

#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampConst.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

namespace {

constexpr int64_t kOwnCaptured = 20099;
constexpr int64_t kOtherCaptured = 20098;
constexpr double kSlideDelay = 0.3;
constexpr double kSettle = 0.15;

} // namespace

// Example with CAMP_3 as destroyer: 1,2,3 becomes 1,3,2 and then 3,1,2. CAMP_1, or a value that is
// none of the three, leaves the ascending order as it is.
std::array<int, 3> CampWarTransitionView::campOrder(int destroyer) {
    std::array<int, 3> order{CampConst::CAMP_1, CampConst::CAMP_2, CampConst::CAMP_3};
    for (size_t i = 1; i < order.size(); ++i) {
        if (order[i] == destroyer) {
            // Moved to the front, the ones before it keep their order.
            for (size_t j = i; j > 0; --j) {
                std::swap(order[j], order[j - 1]);
            }
        }
    }
    return order;
}

void CampWarTransitionView::configUI() {
    View::configUI();
    mShowArea = getWidget("showArea");
    mBtnGo = mShowArea->seekByName("btnGo");
    mEffectArea = getWidget("effectArea");
    for (size_t i = 0; i < mCamps.size(); ++i) {
        mCamps[i] = getWidget("imgCamp" + std::to_string(i + 1));
        // Read before any slide has moved the widget; read later, it could be a point in the
        // middle of a tween.
        mCampX[i] = mCamps[i]->getPositionX();
    }
    for (size_t i = 0; i < mInfos.size(); ++i) {
        mInfos[i] = getWidget("imgInfo" + std::to_string(i + 1));
        mInfoX[i] = mInfos[i]->getPositionX();
    }
}

void CampWarTransitionView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampWarTransitionView::close>(mBtnGo, engine::WidgetEvents::Clicked);
}

void CampWarTransitionView::active(const ViewArgs& args) {
    View::active(args);
    mClosing = false;
    // While the check is running, a repeated active call neither adds a second timer nor replays
    // the slides. After close has reset the handle, the show is laid out again.
    if (!mEndCheck) {
        Timer& timer = app().game().timer();
        mEndCheck = TimerHandle(timer, timer.addTimer(1.0, [](CampWarTransitionView& v) { v.endCheck(); }, this));
        layOut();
    }
}

void CampWarTransitionView::endCheck() {
    const int64_t end = app().modules().get<CampWarManager>().getDestoryTowerData().time;
    // An end time equal to the current time already counts as passed.
    if (end <= app().gameManager().getClientTime()) {
        mEndCheck.reset();
        close();
    }
}

// Waits kSlideDelay at the start point, runs to the overshoot point in moveTime, then settles back
// in kSettle. A faction picture needs 0.3 + 0.25 + 0.15 = 0.7 seconds.
void CampWarTransitionView::slideIn(const std::shared_ptr<engine::Widget>& w, double from, double to,
                                    double over, double moveTime) {
    TweenLite::killTweenOf(w);
    w->setPosition({from, w->getPositionY()});
    TweenOptions move;
    move.delay = kSlideDelay;
    move.x = over;
    move.onComplete = [w, to](const std::vector<std::any>&) {
        TweenOptions settle;
        settle.x = to;
        TweenLite::to(w, kSettle, std::move(settle));
    };
    TweenLite::to(w, moveTime, std::move(move));
}

void CampWarTransitionView::layOut() {
    // Also stops a fade-out begun by close, whose completion would close the view that is just
    // being shown.
    TweenLite::killTweenOf(mShowArea);
    mShowArea->setOpacity(0);
    TweenOptions fade;
    fade.alpha = 1;
    TweenLite::to(mShowArea, 0.3, std::move(fade));

    const int destroyer = static_cast<int>(app().modules().get<CampWarManager>().getDestoryTowerData().campId);
    const bool own = app().modules().get<RoleManager>().getRoleBaseVo().getCamp() == destroyer;
    mBtnGo->seek<engine::Label>("labText")->setText(LanguageUtil::getLanguage(own ? kOwnCaptured : kOtherCaptured));

    const double w = app().game().getScreenSize().width;
    const std::array<int, 3> order = campOrder(destroyer);
    // The third picture starts as far behind the second as it rests, so both travel the same
    // distance. With a width of 1000 and rests at 100 and 300 they start at 500 and 700, and each
    // moves 430 to its overshoot point.
    const std::array<double, 3> starts{-w / 2, w / 2, w / 2 + (mCampX[2] - mCampX[1])};
    for (size_t i = 0; i < mCamps.size(); ++i) {
        if (auto pic = std::dynamic_pointer_cast<engine::Picture>(mCamps[i])) {
            pic->loadTexture(URLManager::getCampBgURL(std::to_string(order[i])));
        }
        const double over = i == 0 ? mCampX[i] + 30 : mCampX[i] - 30;
        slideIn(mCamps[i], starts[i], mCampX[i], over, 0.25);
    }
    slideIn(mInfos[0], -w / 2, mInfoX[0], mInfoX[0] + 40, 0.3);
    slideIn(mInfos[1], w / 2, mInfoX[1], mInfoX[1] - 40, 0.3);

    UIEffectManager::disposeIfLive(mEffect);
    mEffect = app().modules().get<UIEffectManager>().play(kEffect, mEffectArea);
    if (mEffect) {
        const engine::Size size = mEffectArea->getSize();
        mEffect->setPosition({size.width / 2, size.height / 2});
    }
}

void CampWarTransitionView::close() {
    // Button and timer can both arrive here during the fade; only the first call starts it.
    if (mClosing) {
        return;
    }
    mClosing = true;
    mEndCheck.reset();
    TweenLite::killTweenOf(mShowArea);
    TweenOptions fade;
    fade.alpha = 0;
    fade.onComplete = [this](const std::vector<std::any>&) { View::close(); };
    TweenLite::to(mShowArea, kFadeOut, std::move(fade));
}

bool CampWarTransitionView::deactive() {
    mEndCheck.reset();
    UIEffectManager::disposeIfLive(mEffect);
    // The fade's completion uses this view, so it must not fire after deactivation.
    TweenLite::killTweenOf(mShowArea);
    for (const auto& w : mCamps) {
        TweenLite::killTweenOf(w);
    }
    for (const auto& w : mInfos) {
        TweenLite::killTweenOf(w);
    }
    mClosing = false;
    return View::deactive();
}
