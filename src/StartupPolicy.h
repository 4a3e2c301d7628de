#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Forward.h"

// The program's start-up policy: what loads, in which order, and which loading steps run.
namespace StartupPolicy {

// The first rows of the controllers, in their order, by name. A name without a row is
// skipped: most of these controllers come with later features.
inline constexpr std::array<std::string_view, 22> kFirstControllers{
    "GameController",
    "FrameOptimizeHelper",
    "SubPackageController",
    "LogoController",
    "LoadingController",
    "LoginController",
    "LoginStaticsController",
    "CgController",
    "RoleController",
    "FlyController",
    "DebugController",
    "Alert",
    "Guide",
    "PlayOrderController",
    "CommonController",
    "SceneController",
    "SceneRotationController",
    "SceneScaleController",
    "ThingInteractiveController",
    "FollowController",
    "CameraEffectController",
    "BaseCameraEffectSubCtrl",
};

// The core in its fixed order: the bus, the registry, then the services the core load
// publishes from the feature folders, each at its place.
void loadCore(AppContext& ctx);
// The game state first, then the program's own rows, then every feature folder's
// registration in the order of the folder list.
void loadFeatures(AppContext& ctx);
// What `start` of `Game` runs: the start-up rows, then the loading steps over every row.
void start(Game& game);

// The controller names in the order the loading steps create them.
std::vector<std::string> controllerOrder(AppContext& ctx);

} // namespace StartupPolicy
