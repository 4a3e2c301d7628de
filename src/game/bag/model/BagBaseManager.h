#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/props/BagUpdateRecord.h"

namespace PropsProtocol {
class pt_bag_props;
}
class PropsManager;
class PropsVo;

// The common item store: the client's copy of one store of the server's, filled only by its
// two parse operations, with running counts by template id. Items are shared: a replaced or
// removed item stays valid for whoever holds it, and readers get them read-only.
class BagBaseManager : public Model {
public:
    using Item = std::shared_ptr<const PropsVo>;
    using ItemList = std::vector<Item>;
    using Records = std::vector<PropsProtocol::pt_bag_props>;

    // The stores' own events.
    struct EventName {
        // A full load ended.
        static constexpr ::EventName<> INIT_COMPLETE{"INIT_COMPLETE"};
        // An update ended, also when nothing changed.
        static constexpr ::EventName<BagUpdateRecord> UPDATE_COMPLETE{"UPDATE_COMPLETE"};
        static constexpr ::EventName<> BAG_SIZE_CHANGE{"BAG_SIZE_CHANGE"};
        // Reserved: no store sends it.
        static constexpr ::EventName<> ADD_TREASURE_MAP{"ADD_TREASURE_MAP"};
        // The bag's red-point flag changed.
        static constexpr ::EventName<> THING_TIP_CHANGE{"THING_TIP_CHANGE"};
    };

    explicit BagBaseManager(AppContext& ctx) : Model(ctx) {}

    // Back to the start: no items, no counts, size 0, not loaded; nothing is sent.
    virtual void clearData();
    // A full load: the store becomes the records; ends with INIT_COMPLETE.
    virtual void parseDataMsg(int bagType, int64_t bagSize, const Records& records);
    // An update: records changed or added, instance ids removed; ends with UPDATE_COMPLETE.
    virtual void parseDataUpdateMsg(const Records& records, const std::vector<int64_t>& removedIds, int bagType);
    // The one writer of the counts: the previous count becomes the current one, which then
    // grows by the delta.
    void saveNum(int64_t tid, int64_t delta);

    // By instance id, in instance-id order.
    const std::map<int64_t, std::shared_ptr<PropsVo>>& getData() const { return mData; }
    // The same items as one flat list in instance-id order, for scans that visit every item
    // (the forge's candidate search); valid until the next change of the store. Made on the
    // first request after a change, so loads do not pay for it.
    const std::vector<const PropsVo*>& getItemList() const;
    virtual Item getPropsVoById(int64_t id) const;
    virtual Item getPropsVoByTid(int64_t tid) const;
    ItemList getListByTid(int64_t tid, bool merge = false) const;
    ItemList getListByTidList(const std::vector<int64_t>& tids, bool merge = false) const;
    int64_t getPropsNumByTid(int64_t tid) const;
    int64_t getPropsLastNumByTid(int64_t tid) const;
    // The summed counts of the template's bound and unbound items.
    std::pair<int64_t, int64_t> getBindCountAndNoBindCountByTid(int64_t tid) const;
    // One entry per template in first-seen order: a clone of its first item holding the sum
    // of its counts; the items given are not changed.
    static ItemList setListGatherSame(const ItemList& list);
    ItemList getPropsListByType(int64_t type) const;
    ItemList getPropsListByTypeAndSubType(int64_t type, int64_t subType) const;
    bool checkHasPropsByTypeAndSubType(int64_t type, int64_t subType) const;
    Item getPropsVoByPos(int pos) const;
    // A filter of `BagConst::ViewTabType`; pet equipment is the pet-equipment list as it is.
    ItemList getDataByTabType(std::optional<int> filter) const;
    // The same list, shared: the store keeps the list of each of its own filters until its
    // next change, so that windows refreshing with nothing changed neither sort nor copy.
    // A list handed out never changes.
    std::shared_ptr<const ItemList> getSharedDataByTabType(std::optional<int> filter) const;
    ItemList getDataByTabTypeAndColor(std::optional<int> filter, int64_t color) const;
    // Highest sort value first.
    static bool sortPropList(const Item& a, const Item& b);
    static bool checkPropIsShowInTabType(std::optional<int> filter, const Item& item);
    void setBagSize(int64_t size);
    int64_t getBagSize() const { return mBagSize; }
    // The stacks that are not task items.
    int64_t getBagDataLen() const;
    // Never before the first full load; after it, at least as many stacks as cells.
    bool getIsFull() const;
    bool getWasInit() const { return mWasInit; }

protected:
    // Sorted by `sortPropList`, equal values by instance id.
    static void sortList(ItemList& list);
    // The item filled from the record for the store of that bag type.
    std::shared_ptr<PropsVo> makeItem(const PropsProtocol::pt_bag_props& record, int bagType,
                                      PropsManager* catalogue) const;
    PropsManager* catalogue() const;
    // The filter's sorted list, made anew.
    ItemList makeTabList(std::optional<int> filter) const;
    // To be called after every change of `mData`: drops what is derived from it.
    void onItemsChanged();

    std::map<int64_t, std::shared_ptr<PropsVo>> mData;
    mutable std::vector<const PropsVo*> mItemList;
    mutable bool mItemListStale = false;
    // The sorted lists of the filters All to Task (pet equipment excluded), made on request.
    mutable std::array<std::shared_ptr<const ItemList>, 5> mTabLists;
    mutable std::optional<int64_t> mBagDataLen;
    std::unordered_map<int64_t, int64_t> mNumDic;
    std::unordered_map<int64_t, int64_t> mLastNumDic;
    int64_t mBagSize = 0;
    bool mWasInit = false;
};
