/*
 * Shows one item cell with two benefit texts and turns either button into a recharge request. The
 * gift arrives as the first view argument and stays in mData as a copy until the view closes.
 * Continue buys that gift, while OK looks up the privilege among the current charge gifts at the
 * moment of the click.
 */
#include "game/activity/sevenDayActivity/view/SevenPromptView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/VipEvents.h"

namespace {
const std::vector<SevenDayGiftRecord>& currentGifts() {
    // Static, because the function returns a reference even when there is no record.
    static const std::vector<SevenDayGiftRecord> kNone;
    const SevenDayActivityVo* vo = app().modules().get<SevenDayActivityManager>().getSevenDayActivityInfo();
    return vo ? vo->getChargeGiftInfo() : kNone;
}
constexpr int kSevenPromptViewPrivilege = 1;
} // namespace

void SevenPromptView::configUI() {
    BaseViewT103::configUI();
    setTitle("tips");
}

void SevenPromptView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    // Cleared first, so that an opening without a gift record leaves nothing for continue to buy.
    mData.reset();
    if (const auto* gift = args.find<SevenDayGiftRecord>(0)) {
        setData(*gift);
    }
}

bool SevenPromptView::deactive() {
    mData.reset();
    // There may be no cell, for example when no gift was passed and setData never ran.
    if (PropsGrid* cell = PropsGrid::findItem(*getWidget("conItem"))) {
        cell->cache();
    }
    return BaseViewT103::deactive();
}

void SevenPromptView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent<&SevenPromptView::onClickBtnContinueHandler>(getWidget("btnContinue"), engine::WidgetEvents::Clicked);
    bindEvent<&SevenPromptView::onClickBtnOkHandler>(getWidget("btnOk"), engine::WidgetEvents::Clicked);
}

void SevenPromptView::setData(const SevenDayGiftRecord& giftRecord) {
    mData = giftRecord;
    // The privilege item of the gift as the current list holds it, not as it was handed over.
    int64_t doubleTid = 0;
    // Matches by id. If the gift is no longer listed, doubleTid stays 0 and the lookup below is
    // made with 0.
    for (const SevenDayGiftRecord& gift : currentGifts()) {
        if (gift.id == giftRecord.id) {
            doubleTid = gift.doubleTid;
        }
    }
    PropsGrid& cell = PropsGrid::getItem(getWidget("conItem"));
    cell.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(doubleTid), 0);
    cell.setIsShowNumLabel(false);
    getWidget<engine::RichLabel>("rlblLine1")->setText(LanguageUtil::getLanguage(kFirstLine));
    getWidget<engine::RichLabel>("rlblLine2")->setText(LanguageUtil::getLanguage(kSecondLine));
}

void SevenPromptView::onClickBtnContinueHandler() {
    if (!mData) {
        return;
    }
    // The id is copied and sent before close, because deactive resets mData.
    const int64_t goodsId = mData->goodsId;
    app().globalEvents().dispatchEvent(Event::REQUEST_RECHARGE_MONEY, goodsId);
    close();
}

void SevenPromptView::onClickBtnOkHandler() {
    const SevenDayGiftRecord* privilege = nullptr;
    for (const SevenDayGiftRecord& gift : currentGifts()) {
        if (gift.interId == kSevenPromptViewPrivilege) {
            privilege = &gift;
            break;
        }
    }
    // With no privilege in the list the click sends nothing and the view stays open.
    if (!privilege) {
        return;
    }
    const int64_t goodsId = privilege->goodsId;
    app().globalEvents().dispatchEvent(Event::REQUEST_RECHARGE_MONEY, goodsId);
    close();
}
