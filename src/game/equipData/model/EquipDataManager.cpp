/*
 * Keeps the latest record of each (owner, id, source) key. A detail message is built into a
 * record, stored, and only then announced.
 */
#include "game/equipData/model/EquipDataManager.h"

#include "EquipDataProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/props/model/PropsManager.h"

// The counter is shared by all instances, so a newly made manager cannot repeat a number another
// one gave.
uint64_t EquipDataManager::nextGeneration() {
    static uint64_t last = 0;
    return ++last;
}

void EquipDataManager::reset() {
    mRecords.clear();
    mGeneration = nextGeneration();
}

const EquipDataVo* EquipDataManager::getEquipData(int64_t playerId, int64_t propsId, int source) const {
    auto it = mRecords.find({playerId, propsId, source});
    return it == mRecords.end() ? nullptr : &it->second;
}

void EquipDataManager::parseEquipDetail(const EquipDataProtocol::SC_EQUIP_DETAIL& msg) {
    PropsManager* props = ctx().modules().find<PropsManager>();
    const std::tuple<int64_t, int64_t, int> key{msg.player_id(), msg.id(), msg.source()};
    const std::vector<QuenchSlot> slots = mQuenchSlots ? mQuenchSlots(msg.sub_type()) : std::vector<QuenchSlot>();
    // An existing key is assigned in place: a pointer from `getEquipData` stays valid and shows
    // the new state.
    auto [it, added] = mRecords.insert_or_assign(
        key, EquipDataVo(msg, props ? props->getPropsBaseVoByTid(msg.tid()) : nullptr, slots));
    // Changed before the event, so listeners already see the new generation.
    mGeneration = nextGeneration();
    dispatchGlobalEvent(Event::UPDATE_EQUIP_DETAIL, it->second);
}
