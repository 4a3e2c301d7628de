#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "core/framework/Model.h"
#include "game/pet/model/vo/PetBaseVo.h"

// The pet templates, handed in by whoever reads them until the pet feature reads its table.
class PetInfoManager : public Model {
public:
    static constexpr std::string_view kModuleName = "PetInfoManager";
    explicit PetInfoManager(AppContext& ctx) : Model(ctx) {}

    // Null for a template the service does not hold.
    const PetBaseVo* getPetBaseVoByTid(int64_t tid) const {
        auto it = mBaseVos.find(tid);
        return it == mBaseVos.end() ? nullptr : &it->second;
    }
    // A second record of a template replaces the first.
    void setPetBaseVo(PetBaseVo vo) {
        const int64_t tid = vo.getTid();
        mBaseVos.insert_or_assign(tid, std::move(vo));
    }

private:
    std::unordered_map<int64_t, PetBaseVo> mBaseVos;
};
