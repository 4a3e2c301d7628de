#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"
#include "game/pet/model/vo/PetEquipVo.h"

// The pet-equipment templates, handed in by whoever reads them; an id without one answers
// none.
class PetEquipManager : public Model {
public:
    static constexpr std::string_view kModuleName = "PetEquipManager";
    explicit PetEquipManager(AppContext& ctx) : Model(ctx) {}

    void addBaseVo(PetEquipVo::Base base) { mBases[base.tid] = std::move(base); }
    const PetEquipVo::Base* getBaseVo(int64_t tid) const {
        auto it = mBases.find(tid);
        return it == mBases.end() ? nullptr : &it->second;
    }

private:
    std::map<int64_t, PetEquipVo::Base> mBases;
};
