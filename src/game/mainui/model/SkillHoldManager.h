#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Model.h"

// The event ids of the skill panel; the panels dispatch them on themselves.
class SkillHoldManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SkillHoldManager";
    struct SkillIndex {
        int64_t index = 0;
    };
    struct LocalEvent {
        // (SkillIndex)
        static constexpr int64_t USE_SKILL = 1;
        // (SkillIndex)
        static constexpr int64_t SHOW_SKILL_CALC_AREA = 2;
        static constexpr int64_t HIDE_SKILL_CALC_AREA = 3;
        static constexpr int64_t CHANGE_TARGET = 4;
    };
    explicit SkillHoldManager(AppContext& ctx) : Model(ctx) {}
};
