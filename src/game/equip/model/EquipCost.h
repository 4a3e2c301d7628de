#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"

class AppContext;
class BagManager;
class EquipDataManager;
class EquipDataVo;
class EquipManager;
class RoleEquipManager;
class SynthesisEquipAddVo;

// What the forge models share when they test pieces and prices against the live state. A
// check finds the services once and then asks them for every piece and price it tests; the bag
// does not change during one check, so it counts the fitting pieces of a requirement once.
namespace EquipCost {

class Reader {
public:
    explicit Reader(AppContext& ctx);

    // The forge record of the piece worn at that tier and position; null when the slot is
    // empty or its record has not arrived.
    const EquipDataVo* getWornEquipData(int zsLv, int pos) const;
    // The bag holds every material (template id, count) and, for each add-equipment
    // requirement on its own, enough fitting pieces.
    bool checkIsEnough(std::span<const KeyValueVo> materials, std::span<const SynthesisEquipAddVo> adds) const;
    const BagManager* bag() const { return mBag; }
    int64_t roleId() const { return mRoleId; }

private:
    const RoleEquipManager* mWorn;
    const EquipDataManager* mData;
    const BagManager* mBag;
    const EquipManager* mEquip;
    int64_t mRoleId = 0;
    // The requirements counted so far, with their counts.
    mutable std::vector<std::pair<const SynthesisEquipAddVo*, int64_t>> mCounted;
};

} // namespace EquipCost
