#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/framework/Model.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/equipData/model/vo/QuenchSlot.h"

// The forge records of single pieces, by owner, instance id and source, as the server sends
// them; the forge only reads them.
class EquipDataManager : public Model {
public:
    static constexpr std::string_view kModuleName = "EquipDataManager";
    explicit EquipDataManager(AppContext& ctx) : Model(ctx) {}

    // Null while no record of the piece has arrived.
    const EquipDataVo* getEquipData(int64_t playerId, int64_t propsId, int source) const;
    // Stores the record in place of the piece's last one and announces it.
    void parseEquipDetail(const EquipDataProtocol::SC_EQUIP_DETAIL& msg);

    // The quench slots of a position, from the quenching feature's table; installed by it and
    // cleared again when it goes. Without it, records carry no quench gains.
    using QuenchSlots = std::function<std::vector<QuenchSlot>(int position)>;
    void setQuenchSlots(QuenchSlots hook) { mQuenchSlots = std::move(hook); }

    void reset() override;
    // Changes with every record stored and every reset; unique among the instances, so that
    // a reader keeping record addresses knows when to look again.
    uint64_t getGeneration() const { return mGeneration; }

private:
    using Key = std::tuple<int64_t, int64_t, int>;
    struct KeyHash {
        size_t operator()(const Key& k) const {
            const size_t a = std::hash<int64_t>()(std::get<0>(k)), b = std::hash<int64_t>()(std::get<1>(k));
            return (a * 0x9e3779b97f4a7c15ULL) ^ b ^ (size_t(std::get<2>(k)) << 48);
        }
    };
    // The red points look a record up for every worn piece they test.
    std::unordered_map<Key, EquipDataVo, KeyHash> mRecords;
    QuenchSlots mQuenchSlots;
    static uint64_t nextGeneration();
    uint64_t mGeneration = nextGeneration();
};
