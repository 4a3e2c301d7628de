/*
 * Stateless helpers that answer questions about a record by combining it with the scene, role and
 * team managers. The role head frame calls them for its position, portrait, menu and award marks,
 * and isOverlord also decides whether its buff row is shown. The award object belongs to the
 * calling head and is only created and switched here.
 */
#include "game/mainui/view/sub/TargetRoleHeadUtil.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Widget.h"
#include "game/camp/model/CampConst.h"
#include "game/mainui/view/sub/OneVSManyHpStepAward.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/team/model/TeamManager.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/model/vo/RoleMenuTipsVo.h"

namespace TargetRoleHeadUtil {

std::string campTag(int64_t camp) {
    switch (camp) {
    case CampConst::CAMP_1: return LanguageUtil::getLanguage(50014);
    case CampConst::CAMP_2: return LanguageUtil::getLanguage(50015);
    case CampConst::CAMP_3: return LanguageUtil::getLanguage(50016);
    default: return {};
    }
}

// A robot takes the sex-based portrait only when robotCase is set and its record is a monster
// record; otherwise its own head icon is used like any monster's. A record of neither class is
// looked up with icon 0.
std::string portraitOf(const LivethingVo& vo, bool robotCase) {
    const RoleInfoManager& info = AppContext::current().modules().get<RoleInfoManager>();
    const auto* monster = dynamic_cast<const MonsterLivethingVo*>(&vo);
    if (robotCase && vo.getIsRobot() && monster) {
        return URLManager::getHeadIconURL(info.getInitialHeadBycusSex(monster->getSex()));
    }
    int64_t icon = 0;
    if (const auto* player = dynamic_cast<const PlayerLivethingVo*>(&vo)) {
        icon = player->getHeadIcon();
    } else if (monster) {
        icon = monster->getHeadIcon();
    }
    return URLManager::getHeadIconURL(info.getPlayerAvatarHeadIconResIdByTid(icon));
}

// Stricter than the overlord test in TargetHeadShowView::chooseVariant, which does not exclude the
// own actor. The own overlord thus gets the overlord head but counts as false here, so it keeps
// its buff row and has no award marks. Null is accepted and gives false.
bool isOverlord(const LivethingVo* vo) {
    if (vo == nullptr) {
        return false;
    }
    AppContext& ctx = AppContext::current();
    return !ctx.modules().get<RoleManager>().checkIsRole(vo->getID()) && !vo->isRole() &&
           ctx.modules().get<SceneTypeManager>().isInOneVsManyBattleScene() && vo->getBattleCamp() == 1;
}

void openRoleMenu(const LivethingVo& vo) {
    if (vo.getType() == LivethingConst::Monster) {
        return;
    }
    AppContext& ctx = AppContext::current();
    RoleMenuTipsVo menu;
    menu.isShowSkillArea = false;
    menu.module = ctx.modules().get<RoleManager>().checkIsRole(vo.getID()) ? RoleMenuTipsConst::Module::TeamSelf
                                                                           : RoleMenuTipsConst::Module::TargetHead;
    const auto& team = ctx.modules().get<TeamManager>().getMemberIdListExcludeMyself();
    // Runs after the first choice so that a teammate's entry replaces TargetHead. The list leaves
    // out the own actor, so TeamSelf is kept for it.
    if (std::find(team.begin(), team.end(), vo.getID()) != team.end()) {
        menu.module = RoleMenuTipsConst::Module::Team;
    }
    menu.playerId = vo.getID();
    TipsHelper::showTips(TipsConst::TipsType::RoleMenu, nullptr, menu);
}

// Expects the y from the layout, not the current one: 100 gives 125 in a faction war, but passing
// 125 back in would give 150.
double positionY(double layoutY) {
    constexpr double kCampWarRise = 25;
    const bool campWar =
        AppContext::current().modules().get<SceneTypeManager>().isInScene(SceneConst::SceneType::CampWar);
    return campWar ? layoutY + kCampWarRise : layoutY;
}

void checkShowOneVsManyAward(std::unique_ptr<OneVSManyHpStepAward>& award, const std::shared_ptr<LivethingVo>& vo,
                             const std::shared_ptr<engine::Widget>& parent,
                             const std::shared_ptr<engine::Widget>& bar) {
    // A null record takes the other branch, so clearing a head also switches off its marks.
    if (isOverlord(vo.get())) {
        // The object is made once and then reused; a later overlord only activates it again with
        // the new record and bar width.
        if (!award) {
            award = std::make_unique<OneVSManyHpStepAward>();
        }
        award->active(parent, vo, bar, bar->getSize().width);
    } else if (award && award->isActived()) {
        // Deactivated but not destroyed, so the same object can serve the next overlord.
        award->deactive();
    }
}

} // namespace TargetRoleHeadUtil
