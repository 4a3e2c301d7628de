#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/pet/model/vo/PetBaseVo.h"
#include "game/pet/model/vo/PetVo.h"

// The pet templates and the pets the player owns. No pet table ships: whoever has the
// templates hands them in, and a template id without one answers none; the owned pets are
// handed in by whoever receives the pet list.
class PetInfoManager : public Model {
public:
    static constexpr std::string_view kModuleName = "PetInfoManager";
    struct LocalEvent {
        // The owned pets were replaced by a full list.
        static constexpr EventName<> INIT_PET_LIST_COMPLETE{"INIT_PET_LIST_COMPLETE"};
        // A pet joined the owned ones.
        static constexpr EventName<> UPDATE_NEW_PET{"UPDATE_NEW_PET"};
    };
    explicit PetInfoManager(AppContext& ctx) : Model(ctx) {}

    // A second record of a template replaces the first.
    void addPetBaseVo(PetBaseVo::Data data);
    // Null for a template the service does not hold.
    const PetBaseVo* getPetBaseVoByTid(int64_t tid) const;

    // Replaces the owned pets; sends INIT_PET_LIST_COMPLETE.
    void setPetList(const std::vector<PetVo>& pets);
    // Adds an owned pet (replacing one of the same template); sends UPDATE_NEW_PET.
    void addNewPet(PetVo pet);
    // The owned pet of the template, or null.
    const PetVo* getPetVoByTid(int64_t tid) const;

private:
    std::map<int64_t, PetBaseVo> mTemplates;
    std::map<int64_t, PetVo> mPets;
};
