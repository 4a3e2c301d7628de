/*
 * Builds sound names from constant tables keyed by ground type. A landing takes its name as it
 * stands; a step picks its table by mount, sprint or plain walking and usually gets the step index
 * appended. A ground missing from the table that is consulted gives an empty optional.
 */
#include "game/audio/AudioConst.h"

#include <charconv>

#include "game/makeUp/MakeUpConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/MoveConst.h"
#include "game/scene/vo/LivethingVo.h"

namespace AudioConst {

namespace {
template <size_t N>
const char* nameOf(const std::array<GroundAudioName, N>& table, int groundType) {
    for (const GroundAudioName& e : table) {
        if (e.groundType == groundType) {
            return e.name;
        }
    }
    return nullptr;
}

// Called for every step: one allocation for the whole name.
std::optional<std::string> withIndex(const char* prefix, int index) {
    if (prefix == nullptr) {
        return std::nullopt;
    }
    // The longest 32-bit int, -2147483648, takes 11 characters, so the buffer cannot run out and
    // the error code of to_chars needs no check.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    const std::string_view head(prefix);
    std::string out;
    out.reserve(head.size() + size_t(end - digits));
    out.append(head).append(digits, end);
    return out;
}
} // namespace

std::vector<std::string> getRandomBGMList() {
    return {"music_boss_random_1", "music_boss_random_2", "music_boss_random_3",
            "music_boss_random_4", "music_boss_random_5", "music_boss_random_6"};
}

std::optional<std::string_view> getJumpDownAudio(int groundType) {
    const char* name = nameOf(JumpDownAudioName, groundType);
    return name ? std::optional<std::string_view>(name) : std::nullopt;
}

std::optional<std::string> getMoveAudio(const LivethingVo& actor, int moveType, int groundType, int index,
                                        int64_t mountModelId, bool isFlyingMount) {
    // Tested before the move type, so a player in a mech gets this sound for jumps and landings
    // too, without an index.
    if (actor.getType() == LivethingConst::Player && MakeUpConst::isMache(actor.getMakeUpID())) {
        return std::string(Mache_Move);
    }
    if (moveType != FootStepAudioType::Move) {
        return std::nullopt;
    }
    if (mountModelId > 0) {
        // On grass with index 2, a walking mount gives footstep_grass_2 and a flying one
        // footstep_wing_2.
        return withIndex(isFlyingMount ? FlyHorseStepAudioName : nameOf(HorseFootStepAudioName, groundType), index);
    }
    if (actor.getMoveMode() == MoveConst::MoveModeType::Sprint) {
        return withIndex(nameOf(SprintFootStepAudioName, groundType), index);
    }
    // Relies on the swimming row of the table, since a std::string must not be built from a null
    // pointer.
    if (groundType == SceneConst::EarthSurfaceType::Swim) {
        return std::string(nameOf(FootStepAudioName, groundType));
    }
    return withIndex(nameOf(FootStepAudioName, groundType), index);
}

} // namespace AudioConst
