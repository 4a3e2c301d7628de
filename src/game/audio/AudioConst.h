#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/scene/SceneConst.h"

class LivethingVo;

// The sound names: ids of the `audio` table for the common UI sounds, the boss tracks, and
// the footsteps and landings by ground type.
namespace AudioConst {

// The common UI sounds.
namespace UIAudioConst {
inline constexpr const char* Normal_Button = "ui_button";
inline constexpr const char* Normal_QieHuan = "ui_qiehuan";
inline constexpr const char* Normal_ZhanKai = "ui_zhankai";
inline constexpr const char* Normal_ShouHui = "ui_shouhui";
inline constexpr const char* Normal_XuanZhong = "ui_xuanzhong";
} // namespace UIAudioConst

// One name of a footstep table, under its ground type. Grounds 6 (dead leaves) and 999 (air)
// have no names in any table.
struct GroundAudioName {
    int groundType;
    const char* name;
};

// Walking; a prefix, except on the swimming ground, whose name stands alone.
inline constexpr std::array<GroundAudioName, 6> FootStepAudioName{{
    {SceneConst::EarthSurfaceType::Grass, "foot_grass_run"},
    {SceneConst::EarthSurfaceType::Sand, "foot_sand_run"},
    {SceneConst::EarthSurfaceType::ShallowWater, "foot_water_run"},
    {SceneConst::EarthSurfaceType::Snow, "foot_snow_run"},
    {SceneConst::EarthSurfaceType::Brick, "foot_concrete_run"},
    {SceneConst::EarthSurfaceType::Swim, "foot_swimming"},
}};
// Mounted; a prefix.
inline constexpr std::array<GroundAudioName, 6> HorseFootStepAudioName{{
    {SceneConst::EarthSurfaceType::Grass, "footstep_grass_"},
    {SceneConst::EarthSurfaceType::Sand, "footstep_sand_"},
    {SceneConst::EarthSurfaceType::ShallowWater, "footstep_water_"},
    {SceneConst::EarthSurfaceType::Snow, "footstep_snow_"},
    {SceneConst::EarthSurfaceType::Brick, "footstep_concrete_"},
    {SceneConst::EarthSurfaceType::Swim, "footstep_swimming_"},
}};
// Sprinting on foot; a prefix.
inline constexpr std::array<GroundAudioName, 6> SprintFootStepAudioName{{
    {SceneConst::EarthSurfaceType::Grass, "foot_grass_gallop"},
    {SceneConst::EarthSurfaceType::Sand, "foot_sand_gallop"},
    {SceneConst::EarthSurfaceType::ShallowWater, "foot_water_gallop"},
    {SceneConst::EarthSurfaceType::Snow, "foot_snow_gallop"},
    {SceneConst::EarthSurfaceType::Brick, "foot_concrete_gallop"},
    {SceneConst::EarthSurfaceType::Swim, "foot_water_gallop"},
}};
// Landing.
inline constexpr std::array<GroundAudioName, 6> JumpDownAudioName{{
    {SceneConst::EarthSurfaceType::Grass, "foot_grass_land"},
    {SceneConst::EarthSurfaceType::Sand, "foot_sand_land"},
    {SceneConst::EarthSurfaceType::ShallowWater, "foot_water_land"},
    {SceneConst::EarthSurfaceType::Snow, "foot_snow_land"},
    {SceneConst::EarthSurfaceType::Brick, "foot_concrete_land"},
    {SceneConst::EarthSurfaceType::Swim, "foot_water_land"},
}};

// The prefix of a flying mount's steps, whatever the ground.
inline constexpr const char* FlyHorseStepAudioName = "footstep_wing_";
// Take-off.
inline constexpr const char* JUMP_UP_AUDIO = "foot_jump";
// A mech starts; a mech moves.
inline constexpr const char* Mache_Drive = "jijia_jiashi";
inline constexpr const char* Mache_Move = "jijia_move";

// What a step is.
namespace FootStepAudioType {
inline constexpr int Move = 1;
inline constexpr int JumpUp = 2;
inline constexpr int JumpDown = 3;
} // namespace FootStepAudioType

// A new list of the six boss tracks, "music_boss_random_1" to "music_boss_random_6".
std::vector<std::string> getRandomBGMList();
// The landing sound of the ground type, or none.
std::optional<std::string_view> getJumpDownAudio(int groundType);
// The sound of one step of the actor (`FootStepAudioType`), or none. A mount model id of 0
// or less means on foot.
std::optional<std::string> getMoveAudio(const LivethingVo& actor, int moveType, int groundType, int index,
                                        int64_t mountModelId, bool isFlyingMount);

} // namespace AudioConst
