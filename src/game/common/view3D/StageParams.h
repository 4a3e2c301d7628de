#pragma once
#include <string>

#include "engine/ui/Widget.h"

// The construction parameters of a stage with a scene of its own, with their
// defaults. `touch` and `isPlayShowAction` are the avatar stage's; the stage base
// reads neither.
struct StageParams {
    // The window widget that receives the stage widget; mandatory.
    engine::Widget::Ptr parent{};
    // The scene resource ("scene/<name>.scene", from URLManager::getMapResURL); mandatory.
    std::string scene{};
    bool showRP = true;
    std::string rpModel = "model/reflect/show_back02.mdl";
    std::string rpTexture = "model/reflect/texture/login_bg01.jpg";
    std::string vpRender = "RenderPaths/Toon.rp";
    // The name of the model root in the scene resource.
    std::string node = "Node";
    bool touch = true;
    bool isPlayShowAction = false;
    // The single-model stages: how far in degrees a drag may turn the model from its first
    // facing; 0 leaves it free.
    double angleOffsetLitmit = 0;
    // The stage by resource name: the scene's light maps on.
    bool showLightMap = false;
};
