#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

// What the services below the role (the scene, the skills, the resource paths) ask of the
// own role. The role's registration publishes it; an asker that finds it missing, or a hook
// not installed, takes the answer it gives before the role's data exists.
struct RoleHooks {
    static constexpr std::string_view kModuleName = "RoleHooks";
    // The own role's career; 0 while the role model is not made.
    std::function<int()> career;
    // The own role's faction (of its live record); 0 while the role model is not made.
    std::function<int64_t()> campId;
    // The own role's sex (`LivethingConst::Sex`); the role model must be made.
    std::function<int()> sex;
};
