/*
 * Turns the server's item records into item objects kept by instance id, and answers lookups by
 * id, template, type, position and tab from them. A full load rebuilds the map and the counts from
 * nothing, while an update applies differences to both, and each ends with its event. Totals by
 * template come from the running counts; lookups by template, type or position scan the map. The
 * flat list, the tab lists and the stack count are derived from the map and dropped by
 * `onItemsChanged`, so a change of `mData` has to call it before listeners are told.
 */
#include "game/bag/model/BagBaseManager.h"

#include <algorithm>

#include "PropsProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/bag/BagConst.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"

std::shared_ptr<PropsVo> BagBaseManager::makeItem(const PropsProtocol::pt_bag_props& record, int bagType,
                                                  PropsManager* catalogue) const {
    auto item = std::make_shared<PropsVo>();
    item->setPropsBagMsgData(record, bagType, catalogue);
    return item;
}

PropsManager* BagBaseManager::catalogue() const { return ctx().modules().find<PropsManager>(); }

// The list owns nothing: its raw pointers rest on the shared items in `mData`. The stale flag may
// start false because the map and the list both start empty.
const std::vector<const PropsVo*>& BagBaseManager::getItemList() const {
    if (mItemListStale) {
        mItemList.clear();
        mItemList.reserve(mData.size());
        for (const auto& [id, item] : mData) {
            mItemList.push_back(item.get());
        }
        mItemListStale = false;
    }
    return mItemList;
}

// Dropping a tab list releases only the store's own share, so a window still holding one keeps it
// unchanged. The flat list is merely marked, as its rebuild waits for the next request.
void BagBaseManager::onItemsChanged() {
    mItemListStale = true;
    mTabLists.fill(nullptr);
    mBagDataLen.reset();
}

void BagBaseManager::clearData() {
    mData.clear();
    onItemsChanged();
    mNumDic.clear();
    mLastNumDic.clear();
    // Written directly, since `setBagSize` would send BAG_SIZE_CHANGE and a clear is silent.
    mBagSize = 0;
    mWasInit = false;
}

void BagBaseManager::parseDataMsg(int bagType, int64_t bagSize, const Records& records) {
    mWasInit = true;
    // The old cells are reused for the new items where the ids stay: a reload mostly keeps them.
    std::map<int64_t, std::shared_ptr<PropsVo>> old;
    // After the swap `mData` is empty and `old` holds the previous items. What no record claims
    // goes away with `old` at the end, unless someone else still shares it.
    old.swap(mData);
    mNumDic.clear();
    mLastNumDic.clear();
    PropsManager* props = catalogue();
    // The stacks that are not task items, counted on the way: the bag's checks ask at once.
    int64_t shown = 0;
    for (const PropsProtocol::pt_bag_props& record : records) {
        std::shared_ptr<PropsVo> item = makeItem(record, bagType, props);
        const int64_t tid = item->getTid();
        const int64_t count = item->getCount();
        // Servers send stores in id order: the end is the usual place.
        std::map<int64_t, std::shared_ptr<PropsVo>>::iterator it;
        // Taking the map node over saves an allocation for an id that stays. Its old item is
        // dropped at once, because a non-null item in the cell is what marks a repeated id below.
        if (auto cell = old.extract(item->getId())) {
            cell.mapped() = nullptr;
            it = mData.insert(mData.end(), std::move(cell));
        } else {
            it = mData.try_emplace(mData.end(), item->getId(), nullptr);
        }
        // Example: id 4 comes first with 5 of template 7, then with 2. The template's count runs
        // 5, 0, 2 and the stack count 1, 0, 1.
        if (it->second) {
            // A repeated id replaces the earlier record: its count goes first, so that the
            // counts stay the sums over the stored items.
            saveNum(it->second->getTid(), -it->second->getCount());
            shown -= it->second->getIsTaskProps() ? 0 : 1;
        }
        shown += item->getIsTaskProps() ? 0 : 1;
        it->second = std::move(item);
        saveNum(tid, count);
    }
    onItemsChanged();
    // Has to follow `onItemsChanged`, which resets this very value.
    mBagDataLen = shown;
    // May send BAG_SIZE_CHANGE; items and counts are final by now, so its listeners can read them.
    setBagSize(bagSize);
    dispatchEvent(EventName::INIT_COMPLETE);
}

void BagBaseManager::parseDataUpdateMsg(const Records& records, const std::vector<int64_t>& removedIds, int bagType) {
    BagUpdateRecord change;
    PropsManager* props = catalogue();
    for (const PropsProtocol::pt_bag_props& record : records) {
        // Without a catalogue, or with a template it lacks, the record is passed over and changes
        // neither items nor counts. A full load makes no such check.
        if (!props || !props->getPropsBaseVoByTid(record.tid())) {
            if (mData.count(record.id()) != 0) {
                log_debug("bag update: item", record.id(), "names template", record.tid(),
                          "that the catalogue lacks; the stored item stays");
            }
            continue;
        }
        std::shared_ptr<PropsVo> item = makeItem(record, bagType, props);
        auto it = mData.find(item->getId());
        if (it == mData.end()) {
            // The store and the change record share one item. A second record of the same new id
            // finds it in the map and is reported as an update as well.
            change.add_list.push_back(item);
            saveNum(item->getTid(), item->getCount());
            mData.emplace(item->getId(), item);
            continue;
        }
        // A reference to the cell, not a copy: the old template and count have to be read before
        // the cell is overwritten below.
        const std::shared_ptr<PropsVo>& old = it->second;
        change.update_list.push_back(item);
        if (old->getTid() != item->getTid()) {
            saveNum(old->getTid(), -old->getCount());
            saveNum(item->getTid(), item->getCount());
        } else {
            // One step with the difference keeps the last count meaningful. A single stack going
            // from 5 to 8 saves +3 and leaves 5 as the last count; taking off 5 and then adding 8
            // would leave 0.
            saveNum(item->getTid(), item->getCount() - old->getCount());
        }
        it->second = item;
    }
    // Removals run after the records, so an id named in both ends up gone. Ids the store does not
    // hold are skipped.
    for (int64_t id : removedIds) {
        auto it = mData.find(id);
        if (it == mData.end()) {
            continue;
        }
        saveNum(it->second->getTid(), -it->second->getCount());
        // The change record takes its share before the erase, so listeners can still read the
        // removed item.
        change.del_list.push_back(it->second);
        mData.erase(it);
    }
    onItemsChanged();
    dispatchEvent(EventName::UPDATE_COMPLETE, change);
}

// The last count is the one before the latest step, not before the whole message: stacks of 5 and
// 3 growing to 6 and 4 take the total through 8, 9 and 10, and the last count ends at 9. A new
// template starts from 0, and one that falls to 0 keeps its entry.
void BagBaseManager::saveNum(int64_t tid, int64_t delta) {
    int64_t& now = mNumDic[tid];
    mLastNumDic[tid] = now;
    now += delta;
}

BagBaseManager::Item BagBaseManager::getPropsVoById(int64_t id) const {
    auto it = mData.find(id);
    return it == mData.end() ? nullptr : it->second;
}

// With several stacks of the template, the one with the lowest instance id is returned.
BagBaseManager::Item BagBaseManager::getPropsVoByTid(int64_t tid) const {
    for (const auto& [id, item] : mData) {
        if (item->getTid() == tid) {
            return item;
        }
    }
    return nullptr;
}

BagBaseManager::ItemList BagBaseManager::getListByTid(int64_t tid, bool merge) const {
    ItemList list;
    for (const auto& [id, item] : mData) {
        if (item->getTid() == tid) {
            list.push_back(item);
        }
    }
    return merge ? setListGatherSame(list) : list;
}

// The result follows the order of `tids`. They should be distinct: a template with 5 pieces named
// twice is listed twice, and merges to 10.
BagBaseManager::ItemList BagBaseManager::getListByTidList(const std::vector<int64_t>& tids, bool merge) const {
    ItemList list;
    for (int64_t tid : tids) {
        ItemList one = getListByTid(tid);
        list.insert(list.end(), one.begin(), one.end());
    }
    return merge ? setListGatherSame(list) : list;
}

int64_t BagBaseManager::getPropsNumByTid(int64_t tid) const {
    auto it = mNumDic.find(tid);
    return it == mNumDic.end() ? 0 : it->second;
}

int64_t BagBaseManager::getPropsLastNumByTid(int64_t tid) const {
    auto it = mLastNumDic.find(tid);
    return it == mLastNumDic.end() ? 0 : it->second;
}

// Only a bind value of exactly 1 counts as bound; every other value goes to the second sum.
std::pair<int64_t, int64_t> BagBaseManager::getBindCountAndNoBindCountByTid(int64_t tid) const {
    std::pair<int64_t, int64_t> counts{0, 0};
    for (const auto& [id, item] : mData) {
        if (item->getTid() == tid) {
            (item->getIsBindVal() == 1 ? counts.first : counts.second) += item->getCount();
        }
    }
    return counts;
}

// Example: 5 of template 7, 1 of template 9 and 3 of template 7 become 8 of template 7 and 1 of
// template 9. Null entries are skipped.
BagBaseManager::ItemList BagBaseManager::setListGatherSame(const ItemList& list) {
    std::vector<std::shared_ptr<PropsVo>> merged;
    std::unordered_map<int64_t, size_t> at;
    for (const Item& item : list) {
        if (!item) {
            continue;
        }
        // The size before the push is the index the clone is about to get, so later items of the
        // template find it there.
        auto [it, added] = at.try_emplace(item->getTid(), merged.size());
        if (added) {
            merged.push_back(item->clone());
        } else {
            merged[it->second]->setCount(merged[it->second]->getCount() + item->getCount());
        }
    }
    return ItemList(merged.begin(), merged.end());
}

// The tie on instance id fixes the order of equal sort values, which `std::sort` alone would leave
// open. The entries must not be null.
void BagBaseManager::sortList(ItemList& list) {
    std::sort(list.begin(), list.end(), [](const Item& a, const Item& b) {
        return a->getSort() != b->getSort() ? a->getSort() > b->getSort() : a->getId() < b->getId();
    });
}

BagBaseManager::ItemList BagBaseManager::getPropsListByType(int64_t type) const {
    ItemList list;
    for (const auto& [id, item] : mData) {
        if (item->getType() == type) {
            list.push_back(item);
        }
    }
    sortList(list);
    return list;
}

BagBaseManager::ItemList BagBaseManager::getPropsListByTypeAndSubType(int64_t type, int64_t subType) const {
    ItemList list;
    for (const auto& [id, item] : mData) {
        if (item->getType() == type && item->getSubType() == subType) {
            list.push_back(item);
        }
    }
    sortList(list);
    return list;
}

bool BagBaseManager::checkHasPropsByTypeAndSubType(int64_t type, int64_t subType) const {
    return std::any_of(mData.begin(), mData.end(),
                       [&](const auto& e) { return e.second->getType() == type && e.second->getSubType() == subType; });
}

BagBaseManager::Item BagBaseManager::getPropsVoByPos(int pos) const {
    for (const auto& [id, item] : mData) {
        if (item->getPos() == pos) {
            return item;
        }
    }
    return nullptr;
}

namespace {

// The cache slot of a filter the store answers itself.
std::optional<size_t> tabListSlot(std::optional<int> filter) {
    // The slot is the filter's distance from All, so `mTabLists` needs room for every value up to
    // Task. Pet equipment gets no slot: its list belongs to another manager, whose changes do not
    // clear this cache.
    if (!filter || *filter == BagConst::ViewTabType::PetEquip || *filter < BagConst::ViewTabType::All ||
        *filter > BagConst::ViewTabType::Task) {
        return std::nullopt;
    }
    return static_cast<size_t>(*filter - BagConst::ViewTabType::All);
}

} // namespace

BagBaseManager::ItemList BagBaseManager::getDataByTabType(std::optional<int> filter) const {
    if (filter == BagConst::ViewTabType::PetEquip) {
        const PetEquipManager* pet = ctx().modules().find<PetEquipManager>();
        return pet ? pet->getBagList() : ItemList{};
    }
    // Copies a list that is already cached but does not fill the cache; only
    // `getSharedDataByTabType` does that.
    if (std::optional<size_t> slot = tabListSlot(filter); slot && mTabLists[*slot]) {
        return *mTabLists[*slot];
    }
    return makeTabList(filter);
}

BagBaseManager::ItemList BagBaseManager::makeTabList(std::optional<int> filter) const {
    // Sorted as keys, then copied once: the list refreshes whole windows at every change.
    struct Key {
        int64_t sort;
        int64_t id;
        const std::shared_ptr<PropsVo>* item;
    };
    // The keys point at the shared pointers inside `mData`, so sorting touches no reference
    // counts. The map must not change until the list below is filled.
    std::vector<Key> keys;
    keys.reserve(mData.size());
    for (const auto& [id, item] : mData) {
        if (checkPropIsShowInTabType(filter, item)) {
            keys.push_back({item->getSort(), id, &item});
        }
    }
    // Has to give the same order as `sortList`, or a tab would order its items differently from
    // the type lists.
    std::sort(keys.begin(), keys.end(),
              [](const Key& a, const Key& b) { return a.sort != b.sort ? a.sort > b.sort : a.id < b.id; });
    ItemList list;
    list.reserve(keys.size());
    for (const Key& k : keys) {
        list.push_back(*k.item);
    }
    return list;
}

std::shared_ptr<const BagBaseManager::ItemList> BagBaseManager::getSharedDataByTabType(
    std::optional<int> filter) const {
    std::optional<size_t> slot = tabListSlot(filter);
    if (!slot) {
        // A filter without a slot gets a fresh list at every call, so an unchanged pointer means
        // an unchanged list only for the store's own filters.
        return std::make_shared<const ItemList>(getDataByTabType(filter));
    }
    std::shared_ptr<const ItemList>& cached = mTabLists[*slot];
    if (!cached) {
        cached = std::make_shared<const ItemList>(makeTabList(filter));
    }
    return cached;
}

// The erase works on this call's own copy; the cached list keeps all its colours.
BagBaseManager::ItemList BagBaseManager::getDataByTabTypeAndColor(std::optional<int> filter, int64_t color) const {
    ItemList list = getDataByTabType(filter);
    std::erase_if(list, [color](const Item& item) { return item->getColor() != color; });
    return list;
}

bool BagBaseManager::sortPropList(const Item& a, const Item& b) { return a->getSort() > b->getSort(); }

// No filter, a null item, pet equipment and unknown filters show nothing, so `makeTabList` returns
// an empty list for them.
bool BagBaseManager::checkPropIsShowInTabType(std::optional<int> filter, const Item& item) {
    if (!filter || !item) {
        return false;
    }
    switch (*filter) {
    case BagConst::ViewTabType::All: return !item->getIsTaskProps();
    case BagConst::ViewTabType::Props: return item->getIsNormalProps() || item->getIsFigureProps();
    case BagConst::ViewTabType::Equip: return item->getIsRoleEquip();
    case BagConst::ViewTabType::Task: return item->getIsTaskProps();
    default: return false;
    }
}

void BagBaseManager::setBagSize(int64_t size) {
    if (size == mBagSize) {
        return;
    }
    mBagSize = size;
    dispatchEvent(EventName::BAG_SIZE_CHANGE);
}

int64_t BagBaseManager::getBagDataLen() const {
    // An empty optional means not counted yet, which differs from a count of 0.
    if (!mBagDataLen) {
        mBagDataLen =
            std::count_if(mData.begin(), mData.end(), [](const auto& e) { return !e.second->getIsTaskProps(); });
    }
    return *mBagDataLen;
}

// The load check matters because an unloaded store has 0 stacks and 0 cells, and 0 >= 0 would read
// as full.
bool BagBaseManager::getIsFull() const { return mWasInit && getBagDataLen() >= mBagSize; }
