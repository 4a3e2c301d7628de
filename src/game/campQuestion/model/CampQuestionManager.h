#pragma once
#include <string_view>

#include "core/framework/Model.h"

// The campfire party's model, as far as other features ask about it.
class CampQuestionManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampQuestionManager";
    explicit CampQuestionManager(AppContext& ctx) : Model(ctx) {}

    // The player is in the own faction's base while the party runs.
    bool getPartyState() const;
};
