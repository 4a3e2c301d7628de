/*
 * Lets the player pick a count for one item, shows the total price and hands the count to the
 * opener's callback. Opening must store the request and the limit before it calls setCount(1),
 * since setCount clamps against the one and multiplies by the unit price of the other. The plus
 * and minus buttons go through setCount too, so the count and its two labels change together.
 */
#include "game/tip/view/PropsBuyAreaView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/framework/ViewArgs.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/PropsGrid.h"

void PropsBuyAreaView::configUI() { View::configUI(); }

void PropsBuyAreaView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent(getWidget("btnAdd"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { setCount(mCount + 1); });
    bindEvent(getWidget("btnSub"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { setCount(mCount - 1); });
    bindEvent(getWidget("btnConfirm"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { onClickConfirm(); });
    bindEvent(getWidget("btnCancel"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

void PropsBuyAreaView::active(const ViewArgs& args) {
    View::active(args);
    const auto* request = args.find<Request>(0);
    mRequest = request ? *request : Request{};
    // At least 1, so that the clamp in setCount has a valid range: no limit gives 999, a limit of
    // 0 gives 1.
    mMost = std::max<int64_t>(1, mRequest.most.value_or(kMostCount));
    AppContext& app = AppContext::current();
    mGrid = &PropsGrid::getItem(app, getWidget("wtProps"));
    mGrid->setDataByPropsBaseVo(app.modules().get<PropsManager>().getPropsBaseVoByTid(mRequest.tid));
    mGrid->setIsShowNumLabel(false);
    setCount(1);
}

bool PropsBuyAreaView::deactive() {
    if (!View::deactive()) {
        return false;
    }
    if (mGrid) {
        mGrid->cache();
        // Cleared so that a later deactivation does not hand the same cell back twice.
        mGrid = nullptr;
    }
    mRequest = Request{};
    return true;
}

void PropsBuyAreaView::setCount(int64_t count) {
    // At either end a tap changes nothing: with a limit of 5, plus at 5 stays at 5 and minus at 1
    // stays at 1.
    mCount = std::clamp<int64_t>(count, 1, mMost);
    getWidget<engine::Label>("labCount")->setText(std::to_string(mCount));
    getWidget<engine::RichLabel>("richPrice")->setText(std::to_string(mRequest.unitPrice * mCount));
}

void PropsBuyAreaView::onClickConfirm() {
    // Taken first: the answer may open or close windows.
    auto onConfirm = std::exchange(mRequest.onConfirm, {});
    // Also read before closing. The exchange above left the stored callback empty, so a second
    // confirm has nothing to call.
    const int64_t count = mCount;
    close();
    if (onConfirm) {
        onConfirm(count);
    }
}
