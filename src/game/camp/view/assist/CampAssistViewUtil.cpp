/*
 * Turns a player's optional fields into texture paths and text, and looks services up through
 * app() on each call instead of keeping them. Absent fields fall back to 0 or an empty string, so
 * a caller can draw a partly filled player without checking first. The last two functions also act
 * on open windows.
 */
#include "game/camp/view/assist/CampAssistViewUtil.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/base/vo/PlayerShowBaseVo.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/message/Message.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/subpackage/SubPackageManager.h"

namespace CampAssistViewUtil {

namespace {
constexpr int64_t kNoResText = 191008;
constexpr const char* kSubPackageView = "SubPackageView";
constexpr const char* kCampMainView = "CampMainView";
} // namespace

CampAssistManager& assist() { return app().modules().get<CampAssistManager>(); }

int64_t ownId() { return app().modules().get<RoleManager>().getRoleBaseVo().getID(); }

std::string headUrl(const PlayerShowBaseVo& player) {
    const int64_t res =
        app().modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(player.getHeadIcon().value_or(0));
    return URLManager::getHeadIconURL(res);
}

// A player of career 3 gives common2.CareerIcon3.png, and one without a career gives
// common2.CareerIcon0.png.
std::string careerUrl(const PlayerShowBaseVo& player) {
    return "common2.CareerIcon" + std::to_string(player.getCareer().value_or(0)) + ".png";
}

std::string nameOf(const PlayerShowBaseVo& player) { return player.getPlayerName().value_or(std::string()); }

// On false the player has already been told, by a message and the opened download window, so the
// caller just has to stop.
bool checkSceneRes(int64_t sceneTid) {
    if (app().modules().get<SubPackageManager>().checkSceneResComplete(sceneTid)) {
        return true;
    }
    app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoResText));
    app().game().ui().open(kSubPackageView);
    return false;
}

void closeCampMain() {
    UI& ui = app().game().ui();
    if (ui.isOpened(kCampMainView)) {
        ui.close(kCampMainView);
    }
}

} // namespace CampAssistViewUtil
