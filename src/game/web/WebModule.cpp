#include <memory>

#include "core/global/FeatureRegistry.h"
#include "game/web/WebLifetime.h"
#include "game/web/WebUtil.h"

void registerWeb(FeatureRegistry& r) {
    r.publish(std::make_unique<WebLifetime>());
    r.ctx().errors().setReportSink([](const std::string& report) { WebUtil::sendScriptErrorRequest(report); });
}
