#include "game/tip/TipsHelper.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "game/tip/view/TipsBaseView.h"

namespace TipsHelper {

namespace {

bool isItemTips(std::string_view type) {
    namespace T = TipsConst::TipsType;
    return type == T::NormalProps || type == T::PropsFigure || type == T::NormalEquips || type == T::PetEquipView ||
           type == T::PetEquipMaterialView || type == T::PropsGiftBag;
}

// One tip on screen: a new one closes the others, but for the where-to-get panel that an item
// tip opens beside itself; one of the same kind goes too, so that the new one shows its data.
void closeOthers(UI& ui, std::string_view type) {
    for (std::string_view other : TipsConst::TipsType::kAll) {
        if (!ui.isOpened(other)) {
            continue;
        }
        if (type == TipsConst::TipsType::Access && isItemTips(other)) {
            continue;
        }
        hideTips(other);
    }
}

// A tip whose record is gone shows nothing and closes at once.
View* keepIfShown(std::string_view type, View* view) {
    if (auto* tip = dynamic_cast<TipsBaseView*>(view); tip && tip->isEmpty()) {
        hideTips(type);
        return nullptr;
    }
    return view;
}

} // namespace

void showTips(std::string_view type, const std::shared_ptr<engine::Widget>& anchor,
              const std::vector<std::string>& texts) {
    UI& ui = AppContext::current().game().ui();
    closeOthers(ui, type);
    keepIfShown(type, ui.open(type, nullptr, anchor, texts));
}

View* showTips(std::string_view type, const std::shared_ptr<engine::Widget>& anchor, TipsData data) {
    AppContext& ctx = AppContext::current();
    UI& ui = ctx.game().ui();
    closeOthers(ui, type);
    if (TipsRequestLog* log = ctx.modules().find<TipsRequestLog>()) {
        log->requests.push_back({std::string(type), anchor, data, std::nullopt, true});
    }
    return keepIfShown(type, ui.open(type, nullptr, anchor, std::move(data)));
}

int TipsRequest::getOverViewType() const {
    const auto* overview = std::get_if<TipsConst::ArmorShieldOverViewData>(&data);
    return overview ? overview->overViewType : 0;
}

namespace {
TipsRequest* lastOpened(std::string_view type) {
    TipsRequestLog* log = AppContext::current().modules().find<TipsRequestLog>();
    if (log == nullptr) {
        return nullptr;
    }
    // A tip closed by a touch beside it, or by its own button, is no longer open.
    if (const UIList* rows = &AppContext::current().uiList(); rows->has(std::string(type)) &&
                                                             !AppContext::current().game().ui().isOpened(type)) {
        for (TipsRequest& request : log->requests) {
            if (request.type == type) {
                request.opened = false;
            }
        }
        return nullptr;
    }
    for (auto it = log->requests.rbegin(); it != log->requests.rend(); ++it) {
        if (it->type == type && it->opened) {
            return &*it;
        }
    }
    return nullptr;
}
} // namespace

void setPos(std::string_view type, const TipsPos& pos) {
    if (TipsRequest* request = lastOpened(type)) {
        request->pos = pos;
    }
    View* view = AppContext::current().game().ui().getOpenedUI(type);
    if (auto* tip = dynamic_cast<TipsBaseView*>(view)) {
        tip->setTipsPos(pos);
    } else if (view && view->getUI()) {
        view->getUI()->setPosition(pos.x, pos.y);
    }
}

const TipsRequest* getOpenedTipsByType(std::string_view type) { return lastOpened(type); }

void hideTips(std::string_view type) {
    if (TipsRequest* request = lastOpened(type)) {
        request->opened = false;
    }
    AppContext::current().game().ui().close(type);
}

} // namespace TipsHelper
