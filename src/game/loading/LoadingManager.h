#pragma once
#include <string_view>
#include "core/framework/Model.h"

// The model of the loading screens. Start-up creates it; nothing of it is used yet.
class LoadingManager : public Model {
public:
    static constexpr std::string_view kModuleName = "LoadingManager";
    explicit LoadingManager(AppContext& ctx) : Model(ctx) {}
};
