#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "core/framework/Model.h"
#include "game/skill/model/vo/SkillBaseVo.h"

// The skill catalogue, as far as it is used so far: the skill templates of `skill_data` by
// template id, each wrapped on its first request.
class SkillManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SkillManager";
    explicit SkillManager(AppContext& ctx) : Model(ctx) {}

    // Null for a template id the table lacks.
    const SkillBaseVo* getSkillBaseVoByTid(int64_t tid);

private:
    std::unordered_map<int64_t, SkillBaseVo> mBaseVos;
};
