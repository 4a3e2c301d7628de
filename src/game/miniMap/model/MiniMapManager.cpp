#include "game/miniMap/model/MiniMapManager.h"

#include "core/utils/LanguageUtil.h"
#include "game/message/Message.h"
#include "core/global/ModulesDefine.h"

void MiniMapManager::flyMap(int64_t sceneId, bool alert, std::optional<engine::Vector3> position) {
    auto it = mPoints.find(sceneId);
    if (it == mPoints.end() || !it->second.activated) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kPointNotActivated));
        return;
    }
    PathRequest r;
    r.sceneId = sceneId;
    r.position = position ? *position : it->second.position;
    r.useTransfer = true;
    r.alert = alert;
    dispatchEvent(LocalEvent::FIND_PATH_REQUEST, r);
}
