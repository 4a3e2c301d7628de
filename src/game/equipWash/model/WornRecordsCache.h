#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class EquipDataManager;
class EquipDataVo;
class RoleEquipManager;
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
