#pragma once
#include <string>
#include <string_view>

#include "game/common/view3D/AvatarAppearance.h"

class PlayerVo;
class RoleManager;

// What the stages show a character with: the born of each sex, the weapon hang nodes, the
// stage actions of each career and the own character's appearance.
namespace ViewModelConst {

// The highest render order.
inline constexpr int MAX_RENDER_ORDER = 9999;

// The stage actions of one career. The names are ours; the single-model stages extend this
// table rather than naming actions a second time.
struct CareerActions {
    int career;
    std::string_view idle;
    std::string_view oneVNIdle; // idle with sheathed weapons
    std::string_view show;
};
inline constexpr CareerActions kCareerActions[] = {
    {LivethingConst::Career::Warrior, "idle_warrior", "idle_1v_warrior", "show_warrior"},
    {LivethingConst::Career::Mage, "idle_mage", "idle_1v_mage", "show_mage"},
    {LivethingConst::Career::Striker, "idle_striker", "idle_1v_striker", "show_striker"},
};

// "avatar/<born>.avatar"; a sex other than woman takes the man's born.
std::string getPlayerBorn(int sex);
// The born node holding the right or the left weapon (provisional names).
std::string_view getWeaponHangNodeName(bool isRight);
// An unknown career takes the warrior's actions.
std::string_view getPlayerModelIdleAction(int career);
std::string_view getPlayerOneVNModelIdleAction(int career);
std::string_view getPlayerModelShowAction(int career);
// A fresh appearance of the own character: sex and career of the role record, the parts of
// the player record when one is given (the defaults otherwise); the wing and weapons 0.
AvatarAppearance getRoleModeParams(const RoleManager& role, const PlayerVo* player = nullptr);

} // namespace ViewModelConst
