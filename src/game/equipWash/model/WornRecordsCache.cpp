#include "game/equipWash/model/WornRecordsCache.h"

#include "game/equipWash/model/WornLookups.h"

const WornRecordsCache::Records& WornRecordsCache::of(const WornLookups& with, int zsLv) {
    const Key key{&with.worn, with.worn.getGeneration(), &with.details, with.details.getGeneration(), with.role, zsLv};
    if (mKey != key) {
        mRecords = with.wornRecords(zsLv);
        mKey = key;
    }
    return mRecords;
}
