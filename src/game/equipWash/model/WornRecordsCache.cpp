/*
 * Keeps the worn records and the service pointers between red-point checks, renewing each only
 * when what it was found from has changed.
 */
#include "game/equipWash/model/WornRecordsCache.h"

#include "game/equipWash/model/WornLookups.h"

const WornRecordsCache::Records& WornRecordsCache::of(const WornLookups& with, int zsLv) {
    const Key key{&with.worn, with.worn.getGeneration(), &with.details, with.details.getGeneration(), with.role, zsLv};
    // One set is held at a time: asking for another zsLv overwrites the records that an earlier
    // returned reference still points to.
    if (mKey != key) {
        mRecords = with.wornRecords(zsLv);
        mKey = key;
    }
    return mRecords;
}

void WornServices::resolve(ModulesDefine& m) {
    // All are found before any is kept: a missing one fails as the lookups by name do.
    RoleEquipManager& worn = m.get<RoleEquipManager>();
    EquipDataManager& details = m.get<EquipDataManager>();
    BagManager& bag = m.get<BagManager>();
    EquipManager& forge = m.get<EquipManager>();
    RoleManager& role = m.get<RoleManager>();
    mWorn = &worn;
    mDetails = &details;
    mBag = &bag;
    mForge = &forge;
    mRole = &role;
    mModules = &m;
    mPublished = m.publishedCount();
}
