#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/model/AvatarAppearance.h"
#include "game/model/ShowModelAppearance.h"

class PlayerDisplayVo;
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
    // What the career's weapon actions begin with.
    std::string_view prefix;
};
inline constexpr CareerActions kCareerActions[] = {
    {LivethingConst::Career::Warrior, "idle_warrior", "idle_1v_warrior", "show_warrior", "warrior_"},
    {LivethingConst::Career::Mage, "idle_mage", "idle_1v_mage", "show_mage", "mage_"},
    {LivethingConst::Career::Striker, "idle_striker", "idle_1v_striker", "show_striker", "striker_"},
};

// What a single-model stage shows; it selects the actions.
enum class ModelType : int {
    Player = 1,
    Others = 2,
    Monster = 3,
    Pet = 4,
};
// The render quality an action is chosen for; the table names the same actions for both.
enum class QualityLevel : int {
    Middle = 1,
    High = 2,
};

// The action names of a model that is not a character.
inline constexpr std::string_view kModelIdleAction = "idle";
inline constexpr std::string_view kModelShowAction = "show";
// Follow a career's prefix: a character holding a weapon.
inline constexpr std::string_view kWeaponIdleAction = "dw_idle";
inline constexpr std::string_view kWeaponShowAction = "dw_show";

// "avatar/<born>.avatar"; a sex other than woman takes the man's born.
std::string getPlayerBorn(int sex);
// The born node holding the right or the left weapon (provisional names).
std::string_view getWeaponHangNodeName(bool isRight);
// An unknown career takes the warrior's actions.
std::string_view getPlayerModelIdleAction(int career);
std::string_view getPlayerOneVNModelIdleAction(int career);
std::string_view getPlayerModelShowAction(int career);
// An unknown career takes the warrior's prefix.
std::string_view getPlayerModelActionPrefixName(int career);
// The idle and show action of a stage model. A player without weapons plays its career's
// idle and show; one with a weapon in either hand the career's prefix followed by
// "dw_idle" or "dw_show"; monsters, pets, other models and a missing type the monster's.
std::string getModelIdleAction(std::optional<ModelType> modelType, QualityLevel qualityLevel, int64_t body = 0,
                               int64_t rightWeapon = 0, int64_t leftWeapon = 0, int career = 0);
std::string getModelShowAction(std::optional<ModelType> modelType, QualityLevel qualityLevel, int64_t body = 0,
                               int64_t rightWeapon = 0, int64_t leftWeapon = 0, int career = 0);
std::string getMonsterModelIdleAction(int64_t body = 0, int64_t rightWeapon = 0, int64_t leftWeapon = 0);
std::string getMonsterModelShowAction(int64_t body = 0, int64_t rightWeapon = 0, int64_t leftWeapon = 0);
// A fresh appearance of the own character: sex and career of the role record, the parts of
// the player record when one is given (the defaults otherwise); the wing and weapons 0.
AvatarAppearance getRoleModeParams(const RoleManager& role, const PlayerVo* player = nullptr);
// The look of a player for a role-model assembly: the career and the seven parts of the
// display record (a part it lacks shows none); the sex is the caller's.
ShowModelAppearance calcPlayerViewModel(const PlayerDisplayVo& display, int career);

} // namespace ViewModelConst
