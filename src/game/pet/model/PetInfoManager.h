#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"
#include "game/pet/model/vo/PetBaseVo.h"

// The pet templates. No pet table ships: whoever has the templates hands them in, and a
// template id without one answers none.
class PetInfoManager : public Model {
public:
    static constexpr std::string_view kModuleName = "PetInfoManager";
    explicit PetInfoManager(AppContext& ctx) : Model(ctx) {}

    // A second record of a template replaces the first.
    void addPetBaseVo(PetBaseVo::Data data);
    // Null for a template the service does not hold.
    const PetBaseVo* getPetBaseVoByTid(int64_t tid) const;

private:
    std::map<int64_t, PetBaseVo> mTemplates;
};
