#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "core/framework/Model.h"
#include "game/equip/model/vo/EquipBaseVo.h"
#include "game/equip/model/vo/SuitInfoVo.h"

// The equipment catalogue: the entries of `equip_attr_cfg` by item template id and the suits
// of `equip_suit_cfg` by suit id, each wrapped on its first request.
class EquipManager : public Model {
public:
    static constexpr std::string_view kModuleName = "EquipManager";
    explicit EquipManager(AppContext& ctx) : Model(ctx) {}

    // Null for a template that is no catalogued equipment.
    const EquipBaseVo* getEquipBaseVoByTid(int64_t tid);
    // 0 for a template the catalogue lacks.
    int64_t getEquipScoreByTid(int64_t tid);
    // Null for a template without a suit, or whose suit has no row.
    const SuitInfoVo* getSuitInfoByPropsTid(int64_t tid);

private:
    std::unordered_map<int64_t, std::unique_ptr<EquipBaseVo>> mEquips;
    std::unordered_map<int64_t, std::unique_ptr<SuitInfoVo>> mSuits;
};
