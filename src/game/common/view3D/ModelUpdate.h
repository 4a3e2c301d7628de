#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/model/ViewModelConst.h"

// What a single-model stage is told to show. One record serves every stage of that family:
// a stage reads the keys it knows and ignores the others.
struct ModelUpdate {
    // Selects the actions; none plays the monster's.
    std::optional<ViewModelConst::ModelType> modelType{};
    // A body model record (ModelManager); 0 for none.
    int64_t body = 0;
    int64_t rightWeaponModelId = 0;
    int64_t leftWeaponModelId = 0;
    int career = 0;
    // The silhouette picture shown while a model loads.
    std::optional<std::string> imageShadowURL{};
    // The show action once before the idle loop.
    bool isPlayShowAction = true;
    // A node below the model root to hang the model on; none: the root.
    std::optional<std::string> subNodeStr{};
    // The model effect, shown only when positive, on a node of EffectNodeType.
    std::optional<int64_t> effectId{};
    std::optional<int> effectNodeType{};
    std::optional<std::string> effectNode{};
    // The stages by resource name: the model's resource name ("avatar/<url>.avatar").
    std::optional<std::string> url{};
    // The armour activation stage: the whole model paths before and after activation.
    std::optional<std::string> url_ago{};
    std::optional<std::string> url_after{};
};
