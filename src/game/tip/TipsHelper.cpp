#include "game/tip/TipsHelper.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"

namespace TipsHelper {

void showTips(std::string_view type, const std::shared_ptr<engine::Widget>& anchor,
              const std::vector<std::string>& texts) {
    AppContext::current().game().ui().open(type, nullptr, anchor, texts);
}

View* showTips(std::string_view type, const std::shared_ptr<engine::Widget>& anchor, TipsData data) {
    AppContext& ctx = AppContext::current();
    if (TipsRequestLog* log = ctx.modules().find<TipsRequestLog>()) {
        log->requests.push_back({std::string(type), anchor, data, std::nullopt, true});
    }
    return ctx.game().ui().open(type, nullptr, anchor, std::move(data));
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
    if (View* view = AppContext::current().game().ui().getOpenedUI(type); view && view->getUI()) {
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
