/*
 * Lets the player choose a ticket count and pay for it. The step buttons and the number pad all
 * end in setCount, which limits the count, writes it to the input box and prices it. The pad keeps
 * a typed value of its own beside the count, since its digits build up a number that may run past
 * the limit. Each opening starts again from a count of 1, and a purchase prices the count once
 * more before handing it to the callback and closing the window.
 */
#include "game/asynOneVsOne/view/AsynOneVsOneBuyNumView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRepeat.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/event/AssetsEvents.h"
#include "game/message/Message.h"
#include "game/role/model/RoleManager.h"
#include "game/role/CurrencyType.h"

namespace {

constexpr int64_t kCancelText = 10665;
constexpr int64_t kDescText = 10640;
constexpr int64_t kPriceCaption = 10666;
constexpr int64_t kChallengeLine = 10636;
constexpr int64_t kBuyAndChallenge = 10663;
constexpr int64_t kBuyOnly = 10664;
constexpr int64_t kLimitToast = 10667;

int64_t gold() { return app().modules().get<RoleManager>().getRoleVo().getGold(); }

} // namespace

void AsynOneVsOneBuyNumView::configUI() {
    BaseViewT104::configUI();
    setTitle("buy");
    mInput = getWidget<engine::EditBox>("EditboxInput");
    mLabPrice = getWidget<engine::Label>("labPrice");
    mLabDesc1 = getWidget<engine::Label>("labDesc1");
    mBtnBuy = getWidget<engine::Button>("btnBuy");
    mPad = getWidget("calculatorKbArea");
    getWidget<engine::Button>("btnCancel")->setTitleText(LanguageUtil::getLanguage(kCancelText));
    getWidget<engine::Label>("labDesc")->setText(LanguageUtil::getLanguage(kDescText) + "：");
    getWidget<engine::Label>("labPriceLb")->setText(LanguageUtil::getLanguage(kPriceCaption));
    mLabDesc1->setText(LanguageUtil::getLanguage(kChallengeLine));
    mLabDesc1->setVisible(false);
    mInput->setText("1");
    mLabPrice->setText("0");
    mPad->setVisible(false);
    // Held, the count buttons step on by themselves.
    engine::ButtonRepeat::setEnabled(getWidget<engine::Button>("btnAdd"), true);
    engine::ButtonRepeat::setEnabled(getWidget<engine::Button>("btnSub"), true);
}

void AsynOneVsOneBuyNumView::active(const ViewArgs& args) {
    BaseViewT104::active(args);
    mOpponentId = args.as<Args>().opponentId;
    mCount = 1;
    mLabDesc1->setVisible(mOpponentId.has_value());
    // The opponent changes only the wording here; onBuy hands the callback the count alone.
    mBtnBuy->setTitleText(LanguageUtil::getLanguage(mOpponentId ? kBuyAndChallenge : kBuyOnly));
    setCount(1);
}

bool AsynOneVsOneBuyNumView::deactive() {
    const bool was = BaseViewT104::deactive();
    // The pad may still be open when the window goes, and its mask has to go with it.
    closePad();
    return was;
}

void AsynOneVsOneBuyNumView::bindAllEvents() {
    BaseViewT104::bindAllEvents();
    namespace W = engine::WidgetEvents;
    bindEvent<&AsynOneVsOneBuyNumView::onAdd>(getWidget("btnAdd"), W::Clicked);
    bindEvent<&AsynOneVsOneBuyNumView::onSub>(getWidget("btnSub"), W::Clicked);
    bindEvent<&AsynOneVsOneBuyNumView::openPad>(getWidget("imgCountBg"), W::Clicked);
    bindEvent<&AsynOneVsOneBuyNumView::onClear>(getWidget("btnClear"), W::Clicked);
    bindEvent<&AsynOneVsOneBuyNumView::closePad>(getWidget("btnSure"), W::Clicked);
    bindEvent<&AsynOneVsOneBuyNumView::onBuy>(mBtnBuy, W::Clicked);
    bindEvent(getWidget("btnCancel"), W::Clicked, [this](const engine::WidgetEvent&) { close(); });
    // Binds btnNum0 to btnNum9. The digit is captured by value because the loop variable is gone
    // by the time of a click.
    for (int digit = 0; digit <= 9; ++digit) {
        bindEvent(getWidget("btnNum" + std::to_string(digit)), W::Clicked,
                  [this, digit](const engine::WidgetEvent&) { onDigit(digit); });
    }
}

std::optional<int64_t> AsynOneVsOneBuyNumView::getPrice() const {
    const auto& panel = app().modules().get<AsynOneVsOneManager>().getPanelVo();
    return panel ? panel->getPriceByNum(mCount) : std::nullopt;
}

void AsynOneVsOneBuyNumView::setCount(int64_t n) {
    // Going too high is answered with a toast, going too low is not: 1000 shows it and becomes
    // 999, while 0 silently becomes 1.
    if (n > BUY_MAX) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kLimitToast));
    }
    mCount = int(std::clamp<int64_t>(n, 1, BUY_MAX));
    mInput->setText(std::to_string(mCount));
    // Without a ladder no price is shown: 0 would read as free.
    const std::optional<int64_t> price = getPrice();
    mLabPrice->setText(price ? std::to_string(*price) : std::string());
    if (price) {
        mLabPrice->setTextColor(*price <= gold() ? Color::getEnoughGreen() : Color::getNotEnoughRed());
    }
}

void AsynOneVsOneBuyNumView::openPad() {
    mTypedValue = 0;
    // A touch outside the pad closes it.
    showFullScreenMaskView(mPad, nullptr, std::nullopt, true);
}

void AsynOneVsOneBuyNumView::closePad() {
    // deactive also calls this with the pad already closed, and then there is no mask to take
    // down.
    if (mPad->isVisible()) {
        hideFullScreenMaskView(mPad);
    }
    mPad->setVisible(false);
}

void AsynOneVsOneBuyNumView::onDigit(int digit) { setPadValue(mTypedValue * 10 + digit); }

// Typing 1, 2, 3, 4 gives 1, 12, 123 and 1234, and the last of these sets the count to 999. A
// further 5 makes 12345, which is held at 9999.
void AsynOneVsOneBuyNumView::setPadValue(int64_t n) {
    // The smallest count is 1, so a 0 typed first counts as 1.
    if (n == 0) {
        n = 1;
    }
    if (n == mTypedValue) {
        return;
    }
    // The typed value keeps every digit; the count stops at the limit. Beyond the limit the
    // typed value stops growing, so a long run of digits cannot overflow it.
    mTypedValue = std::min<int64_t>(n, int64_t(BUY_MAX) * 10 + 9);
    setCount(n);
}

void AsynOneVsOneBuyNumView::onClear() {
    // The order matters: the first call brings the count back to 1, and zeroing the typed value
    // after it lets the next digit start a new number. Left at 1, a typed 5 would make 15.
    setPadValue(1);
    mTypedValue = 0;
}

void AsynOneVsOneBuyNumView::onBuy() {
    const std::optional<int64_t> price = getPrice();
    if (!price) {
        log_error("AsynOneVsOneBuyNumView: no price ladder, nothing bought");
        return;
    }
    // A price equal to the gold passes. If the gold falls short, the alert goes out and the window
    // stays open with its count and callback kept.
    if (*price > gold()) {
        app().globalEvents().dispatchEvent(Event::ASSETS_ALERT, int(ShopConst::CurrencyType::Gold));
        return;
    }
    if (mBuyCallBack) {
        // Moved out and cleared before the call, so a callback that sets a new one while it runs
        // does not have it wiped afterwards.
        AsynOneVsOneBuyCallBack callBack = std::move(mBuyCallBack);
        mBuyCallBack = nullptr;
        callBack(mCount);
    }
    close();
}
