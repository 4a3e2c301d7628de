#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class BagManager;
class EquipDataManager;
class EquipDataVo;
class EquipManager;
class ModulesDefine;
class RoleEquipManager;
class RoleManager;
struct WornLookups;

// The detail records of a worn set by position, kept between red-point checks: looked up
// again only once the worn sets, the records, their services or the role changed.
class WornRecordsCache {
public:
    // Positions 0 to the last one (the grail).
    using Records = std::array<const EquipDataVo*, 12>;
    const Records& of(const WornLookups& with, int zsLv);

private:
    struct Key {
        const RoleEquipManager* worn = nullptr;
        uint64_t wornGeneration = 0;
        const EquipDataManager* details = nullptr;
        uint64_t detailsGeneration = 0;
        int64_t role = 0;
        int zsLv = 0;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> mKey;
    Records mRecords{};
};

// The services of the lookups, found once for a manager's life instead of once per check. A
// published module keeps its place until the registry goes, which drops its rows newest
// first: the ones found hold while the registry has at least as many rows as then.
class WornServices {
public:
    // Defined with the lookups.
    inline WornLookups lookups(ModulesDefine& m);
    // The forge of the last lookups, where the tab red points are published.
    EquipManager& hub() const { return *mForge; }

private:
    void resolve(ModulesDefine& m);

    ModulesDefine* mModules = nullptr;
    size_t mPublished = 0;
    RoleEquipManager* mWorn = nullptr;
    EquipDataManager* mDetails = nullptr;
    BagManager* mBag = nullptr;
    EquipManager* mForge = nullptr;
    RoleManager* mRole = nullptr;
};
