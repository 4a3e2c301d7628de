/*
 * Shows the week card in one of two states, picked by the seconds left: running, with a countdown
 * and the renew face, or not running, with the price face. A one-second timer drives the countdown
 * and, when it ends, switches to the other state through showState. The buy button sends the
 * recharge request for the offer's goods and closes the view. Closing also stops the timer and
 * returns the award cells.
 */
#include "game/camp/view/task/CampTaskPrivilegeView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/camp/model/CampTaskManager.h"
#include "game/vip/VipEvents.h"

namespace {
// Zero or less means the card is not running.
int64_t weekCardLeft() { return service<CampTaskManager>().getWeekCardTime() - AppContext::current().gameManager().getClientTime(); }
} // namespace

// More than a day uses the longer format: 86401 seconds takes it, 86400 does not.
std::string CampTaskPrivilegeView::leftText(int64_t left) {
    const std::string time = left > kOneDay ? TimeUtil::secondChineseTime2(left) : TimeUtil::secondNormalTime(left);
    return LanguageUtil::getLanguage(kLeftText) + "：<font color='#74fd55'>" + time + "</font></font>";
}

void CampTaskPrivilegeView::configUI() {
    getWidget<engine::Label>("labDesc")->setText(LanguageUtil::getLanguage(kDescText));
    const auto& lines = service<CampTaskManager>().getPrivilegeList();
    for (size_t i = 0; i < lines.size(); ++i) {
        getWidget<engine::RichLabel>("item_" + std::to_string(i + 1))->setText(LanguageUtil::getLanguage(lines[i]));
    }
    mLabTime = getWidget<engine::RichLabel>("labTime");
}

void CampTaskPrivilegeView::active(const ViewArgs& args) {
    View::active(args);
    showState();
    // The offer may be null here; the strip is then emptied, while showState leaves its texts and
    // faces as they were.
    mStrip.fill(getWidget<engine::ScrollView>("awardStrip"), service<CampTaskManager>().getGoodsInfo());
}

bool CampTaskPrivilegeView::deactive() {
    stopTimer();
    mStrip.clear();
    return View::deactive();
}

void CampTaskPrivilegeView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampTaskPrivilegeView::onBuyClicked>(getWidget("btnBuy"), engine::WidgetEvents::Clicked);
}

void CampTaskPrivilegeView::setPos(double x, double y) { getWidget("showArea")->setPosition(x, y); }

// Picks the state anew on each call, so it serves both the opening and the moment the card runs
// out. The old timer is stopped in both branches, which keeps at most one running.
void CampTaskPrivilegeView::showState() {
    const ChargeGiftVo* offer = service<CampTaskManager>().getGoodsInfo();
    if (offer == nullptr) {
        return;
    }
    if (weekCardLeft() > 0) {
        getWidget("renewFace")->setVisible(true);
        getWidget("priceFace")->setVisible(false);
        Color::setLabelColor(*mLabTime, "#74fd55");
        stopTimer();
        mTimer = setTimer(1.0, [this] { updateTime(); });
        // Fills the text at once; the first timer call comes a second later.
        updateTime();
    } else {
        stopTimer();
        getWidget("renewFace")->setVisible(false);
        getWidget("priceFace")->setVisible(true);
        // The stored price is divided by 100 for display, so 3000 is shown as 30.
        getWidget<engine::Label>("labPrice")->setText(LanguageUtil::getLanguage(kPriceText, offer->getRmb() / 100));
        Color::setLabelColor(*mLabTime, "#ff5f5f");
        mLabTime->setText(LanguageUtil::getLanguage(kNotActiveText));
    }
}

void CampTaskPrivilegeView::updateTime() {
    const int64_t left = weekCardLeft();
    if (left <= 0) {
        // Stopped here and not left to showState, which returns early when there is no offer and
        // would let the timer tick on.
        stopTimer();
        showState();
        return;
    }
    mLabTime->setText(leftText(left));
}

void CampTaskPrivilegeView::stopTimer() {
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
}

// Without an offer the click does nothing and the view stays open. With one, the view closes even
// if the goods id is missing or 0; that case is logged and no request is sent.
void CampTaskPrivilegeView::onBuyClicked() {
    if (service<CampTaskManager>().getGoodsInfo() == nullptr) {
        return;
    }
    if (const std::optional<int64_t> goods = service<CampTaskManager>().getGoodsID(); goods && *goods != 0) {
        AppContext::current().globalEvents().dispatchEvent(Event::REQUEST_RECHARGE_MONEY, *goods);
    } else {
        log_error("商品ID异常！");
    }
    close();
}
