#pragma once
#include <cstdint>

class EquipBaseVo;
class SuitInfoVo;

// The equipment catalogue as the worn sets and the bag window read it. The forge's
// `EquipManager` holds it and is installed through `BagHooks::equipCatalogue`.
class EquipCatalogue {
public:
    // Null for a template that is no catalogued equipment.
    virtual const EquipBaseVo* getEquipBaseVoByTid(int64_t tid) const = 0;
    // 0 for a template the catalogue lacks.
    virtual int64_t getEquipScoreByTid(int64_t tid) const = 0;
    // Null for a template without a suit, or whose suit has no row.
    virtual const SuitInfoVo* getSuitInfoByPropsTid(int64_t tid) const = 0;

protected:
    ~EquipCatalogue() = default;
};
