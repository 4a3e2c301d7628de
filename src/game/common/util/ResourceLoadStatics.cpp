#include "game/common/util/ResourceLoadStatics.h"

#include "core/common/AppContext.h"
#include "core/utils/TimeUtil.h"

namespace {
// There is no quest service yet, so there is no main quest.
int64_t mainTaskId() { return 0; }
} // namespace

void ResourceLoadStatics::load(ResourceType type, std::string_view url) {
    if (!mCtx.config().DebugResourceLoad) {
        return;
    }
    auto& kind = mLoadedDic[type];
    if (kind.find(url) != kind.end()) {
        return;
    }
    if (mCtx.gameManager().getGameState() < GameState::ENTER_SCENE_SUCCESS) {
        return;
    }
    kind.emplace(std::string(url), Record{TimeUtil::getTimestamp(), mainTaskId()});
}
