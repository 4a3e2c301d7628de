#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "engine/math/Vector2.h"

class PropsVo;
struct BagUpdateRecord;

// The queue of quick-use offers: items just gained that can be used at once, or equipment that
// beats what is worn in its slot. Entries are copies taken at admission, so changing an
// entry's count never touches the bag's item; the batch-use item, set by the item-use
// service, is shown before every queued offer.
class GetResNotifiManager : public Model {
public:
    static constexpr std::string_view kModuleName = "GetResNotifiManager";
    struct LocalEvent {
        // The queue changed.
        static constexpr EventName<> SHOW_LIST_CHANGE{"SHOW_LIST_CHANGE"};
        // The batch-use item changed.
        static constexpr EventName<> BATCH_USE_CHANGE{"BATCH_USE_CHANGE"};
    };
    using Entry = std::shared_ptr<PropsVo>;
    using Item = std::shared_ptr<const PropsVo>;

    // Which admission rule decided about an item.
    enum class AddResult {
        NotReady,
        AuctionAlreadyQueued,
        PetOwnedOrLocked,
        NoArmorLevelUp,
        NoShieldLevelUp,
        OtherCareer,
        NotRemindOrLevelTooLow,
        // Equipment the equipment catalogue lacks: it cannot be judged, so it is not offered.
        NoEquipEntry,
        TierAbove,
        WornScoreHigher,
        QueuedScoreHigher,
        FeatureLocked,
        MergedIntoEntry,
        QueueCondition,
        Appended,
    };

    explicit GetResNotifiManager(AppContext& ctx) : Model(ctx) {}

    // Keeps the queue's head, offers the whole bag again and sorts; sends SHOW_LIST_CHANGE.
    // Nothing before readiness.
    void initShowList();
    // The bag, the worn equipment, the unlock list and the faction information have arrived.
    bool getWasInitComplete() const;

    void onBagUpdateHandler(const BagUpdateRecord& record);
    void onRoleLvChangeHandler();
    void onZsLvChangeHandler();
    void onArmorInitCompHandler();
    void onShieldInitCompHandler();
    void onPetListChangeHandler();
    void onModuleOpenHandler(const std::vector<int64_t>& functionIds);

    // Admission of one item; sends nothing.
    AddResult checkAddProps(const PropsVo& item);
    // Equipment of another career that could be sold at the auction house.
    bool checkIsAuctionProps(const PropsVo& item) const;
    // Removal for an item that left the bag; sends no SHOW_LIST_CHANGE of its own.
    void checkDelProps(const PropsVo& item);
    void sortList();
    // The queue as the pop-up may show it now, in queue order.
    std::vector<Entry> getShowList() const;
    // Whether the queue takes the item at all (judged once, at admission).
    bool checkSpecialProps(const PropsVo& item) const;
    // Whether a queued entry may show now.
    bool checkLimitPopProps(const PropsVo& item) const;

    // Sends BATCH_USE_CHANGE.
    void setBatchUseVo(Item item);
    const Item& getBatchUseVo() const { return mBatchUseVo; }

    // Drops the offer the window showed (the batch-use item, or the head of the visible list).
    void onCloseViewDelOne(const Item& item);
    // Drops the queued entries of a used template, equipment excepted.
    void onUsePropsByTidHandler(int64_t tid);

    void setPropsItemPos(std::optional<engine::Vector2> pos) { mPropsItemPos = pos; }
    std::optional<engine::Vector2> getPropsItemPos() const { return mPropsItemPos; }

    // Empties the queue and the batch-use item; sends SHOW_LIST_CHANGE.
    void resetData();

    const std::vector<Entry>& getList() const { return mList; }

private:
    void offerBag(const std::function<bool(const PropsVo&)>& which);
    int64_t bagTotal(int64_t tid) const;
    bool isUnlocked(int64_t functionId) const;
    int64_t roleLevel() const;

    std::vector<Entry> mList;
    Item mBatchUseVo;
    std::optional<engine::Vector2> mPropsItemPos;
    // Templates already warned about for lacking a catalogue entry.
    std::set<int64_t> mWarnedNoEquipEntry;
};
