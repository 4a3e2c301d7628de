#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/math/Vector3.h"
#include "game/scene/LivethingConst.h"

class Livething;
enum class FlyTextType : int;

// What the scene asks of the folders above it. The scene's registration publishes it, theirs
// install the hooks; an uninstalled hook answers as if that folder were not there.
struct SceneHooks {
    static constexpr std::string_view kModuleName = "SceneHooks";
    // The dungeon catalogue, by scene id: a scene it names, one of its growth dungeons, and
    // the growth dungeon of the Titan sub type.
    std::function<bool(int64_t sceneTid)> isDupScene;
    std::function<bool(int64_t sceneTid)> isGrowDupScene;
    std::function<bool(int64_t sceneTid)> isGrowTitanDupScene;
    // What a hit shows on an actor, drawn by the folders that own the presentation: the
    // divine shield's hit effect, and the floating combat text (`Livething::flyText`).
    std::function<void(Livething& actor)> playGodShieldHitEffect;
    std::function<void(Livething& actor, LivethingConst::LivethingType attackerType, const engine::Vector3& sourcePoint,
                       const engine::Vector3& targetPoint, int hurtType, int64_t value, FlyTextType style)>
        flyText;
    // The resource paths' sound table (`URLManager::getAudioURL`): the file of an `audio` row
    // by its text id, none for an id without a row.
    std::function<std::optional<std::string_view>(std::string_view audioId)> audioFileName;
};
