#include "game/duplicate/model/DupMainManager.h"

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"

void DupMainManager::setExitParam(std::optional<ExitParams> params) {
    if (params && params->time) {
        *params->time += ctx().gameManager().getClientTime();
    }
    mExitParam = std::move(params);
    dispatchEvent(LocalEvent::EXIT_PARAMS_CHANGE);
}
