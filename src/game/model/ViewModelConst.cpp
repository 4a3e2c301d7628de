/*
 * Turns character data into what the model stages need: avatar file, weapon node, action names and
 * appearance records. The player action getters look up `kCareerActions` by career, and
 * `getModelIdleAction` and `getModelShowAction` choose between the monster, armed and unarmed
 * names. The last two functions copy model ids out of role, player or display data and change none
 * of it.
 */
#include "game/model/ViewModelConst.h"

#include "game/role/PlayerDisplayVo.h"
#include "game/role/PlayerVo.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/role/model/RoleManager.h"

namespace ViewModelConst {

namespace {
const CareerActions& actionsOf(int career) {
    for (const CareerActions& a : kCareerActions) {
        if (a.career == career) {
            return a;
        }
    }
    // An unknown career gets the first entry's actions, so the table must not be empty.
    return kCareerActions[0];
}
} // namespace

std::string getPlayerBorn(int sex) {
    return sex == LivethingConst::Sex::Woman ? "avatar/born_woman.avatar" : "avatar/born_man.avatar";
}

std::string_view getWeaponHangNodeName(bool isRight) { return isRight ? "weapon_right_node" : "weapon_left_node"; }

std::string_view getPlayerModelIdleAction(int career) { return actionsOf(career).idle; }
std::string_view getPlayerOneVNModelIdleAction(int career) { return actionsOf(career).oneVNIdle; }
std::string_view getPlayerModelShowAction(int career) { return actionsOf(career).show; }

std::string_view getPlayerModelActionPrefixName(int career) { return actionsOf(career).prefix; }

// The three model ids are ignored: whatever the monster, the result is the shared
// `kModelIdleAction` or, below, `kModelShowAction`.
std::string getMonsterModelIdleAction(int64_t, int64_t, int64_t) { return std::string(kModelIdleAction); }
std::string getMonsterModelShowAction(int64_t, int64_t, int64_t) { return std::string(kModelShowAction); }

std::string getModelIdleAction(std::optional<ModelType> modelType, QualityLevel, int64_t body, int64_t rightWeapon,
                               int64_t leftWeapon, int career) {
    // An absent model type is unequal to Player as well, so it takes the monster path.
    if (modelType != ModelType::Player) {
        return getMonsterModelIdleAction(body, rightWeapon, leftWeapon);
    }
    // A weapon in either hand is enough: with left weapon 1001 and none on the right, the name is
    // the career's prefix followed by `kWeaponIdleAction`.
    if (rightWeapon > 0 || leftWeapon > 0) {
        return std::string(getPlayerModelActionPrefixName(career)) + std::string(kWeaponIdleAction);
    }
    return std::string(getPlayerModelIdleAction(career));
}

std::string getModelShowAction(std::optional<ModelType> modelType, QualityLevel, int64_t body, int64_t rightWeapon,
                               int64_t leftWeapon, int career) {
    if (modelType != ModelType::Player) {
        return getMonsterModelShowAction(body, rightWeapon, leftWeapon);
    }
    if (rightWeapon > 0 || leftWeapon > 0) {
        return std::string(getPlayerModelActionPrefixName(career)) + std::string(kWeaponShowAction);
    }
    return std::string(getPlayerModelShowAction(career));
}

AvatarAppearance getRoleModeParams(const RoleManager& role, const PlayerVo* player) {
    AvatarAppearance a;
    a.sex = role.getRoleBaseVo().getSex();
    a.career = role.getRoleBaseVo().getCareer();
    // From a given player only head, hair, body and leg are taken over; the weapons and the wing
    // keep their 0.
    if (player) {
        a.head = player->getShowHeadModelId();
        a.hair = player->getShowHairModelId();
        a.body = player->getShowBodyModelId();
        a.leg = player->getShowLegModelId();
        return a;
    }
    // The own role's shown models as the role service holds them; a body it never set keeps
    // the default one.
    const PlayerLivethingVo::Appearance& shown = role.getRoleBaseVo().getAppearance();
    a.head = shown.head;
    a.hair = shown.hair;
    a.body = shown.body != 0 ? shown.body : a.body;
    a.leg = shown.leg;
    a.leftWeapon = shown.leftWeapon;
    a.rightWeapon = shown.rightWeapon;
    a.wing = shown.growWing;
    return a;
}

// A part the display data lacks becomes 0, which shows nothing for it; unlike in
// `getRoleModeParams`, there is no default body of 1.
ShowModelAppearance calcPlayerViewModel(const PlayerDisplayVo& display, int career) {
    ShowModelAppearance a;
    a.career = career;
    a.head = display.getHead().value_or(0);
    a.hair = display.getHair().value_or(0);
    a.body = display.getBody().value_or(0);
    a.leg = display.getLeg().value_or(0);
    a.leftWeapon = display.getLeftWeapon().value_or(0);
    a.rightWeapon = display.getRightWeapon().value_or(0);
    a.wing = display.getGrowWing().value_or(0);
    return a;
}

} // namespace ViewModelConst
