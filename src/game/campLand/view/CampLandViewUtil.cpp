/*
 * Gives the territory windows shared access to the territory services and draws a faction's badge
 * and level. land() hands out a reference and suits code that runs while the services are up; the
 * live variants return a pointer that has to be tested. The badge and header functions write into
 * widgets that the passed view must have under fixed names.
 */
#include "game/campLand/view/CampLandViewUtil.h"

#include <optional>
#include <string>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campLand/model/CampLandInformationManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/scene/URLManager.h"

namespace CampLandViewUtil {

CampLandManager& land() { return service<CampLandManager>(); }

CampLandManager* liveLand() {
    ModulesDefine* modules = liveModules();
    return modules ? modules->find<CampLandManager>() : nullptr;
}

CampLandInformationManager* liveInfo() {
    ModulesDefine* modules = liveModules();
    return modules ? modules->find<CampLandInformationManager>() : nullptr;
}

int64_t ownCampOrFirst() {
    // Either the faction service or its number may be absent, and both cases end in 1.
    CampHallFaction* faction = app().modules().find<CampHallFaction>();
    const std::optional<int64_t> camp = faction ? faction->campId() : std::nullopt;
    return camp.value_or(1);
}

void showCampBadge(View& view, int64_t camp) {
    const std::string n = std::to_string(camp);
    view.getWidget<engine::Picture>("imgcampBg")->loadTexture("unpack/campIconBg" + n + ".png");
    view.getWidget<engine::Picture>("imgCampIcon")->loadTexture(URLManager::getCampIcon(n));
    view.getWidget<engine::Picture>("imgCampName")->loadTexture(URLManager::getCampNameIcon(n));
}

void showOwnCampHeader(View& view) {
    constexpr int64_t kLevelText = 2031;
    CampHallFaction* faction = app().modules().find<CampHallFaction>();
    const std::optional<int64_t> camp = faction ? faction->campId() : std::nullopt;
    // Past this return faction is not null, since the number can only have come from it; the level
    // line below relies on that.
    if (!camp) {
        return;
    }
    showCampBadge(view, *camp);
    // A missing level is shown as 0.
    view.getWidget<engine::Label>("labLev")->setText(std::to_string(faction->campLevel().value_or(0)) +
                                                     LanguageUtil::getLanguage(kLevelText));
}

} // namespace CampLandViewUtil
