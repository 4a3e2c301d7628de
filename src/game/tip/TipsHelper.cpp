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
        log->requests.push_back({std::string(type), anchor, data});
    }
    return ctx.game().ui().open(type, nullptr, anchor, std::move(data));
}

} // namespace TipsHelper
