#include "game/findPath/FindPathManager.h"

void FindPathManager::cancelAutoPath() {
    if (!mIsAutoFindPath) {
        return;
    }
    mIsAutoFindPath = false;
    dispatchEvent(LocalEvent::FIND_PATH_CANCEL);
}
