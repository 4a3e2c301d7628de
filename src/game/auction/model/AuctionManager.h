#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/auction/model/vo/AuctionBaseVo.h"
#include "game/auction/model/vo/AuctionHistoryRecord.h"
#include "game/auction/model/vo/AuctionListingRecord.h"
#include "game/auction/model/vo/AuctionRecordVo.h"
#include "game/auction/model/vo/AuctionVo.h"

// The auction house's data: the catalogue built once from its two tables, the role's selling
// and bidding lists, its history, the watch list with its pending notices, the sell and watch
// limits, the faction tab's red point, the HUD's reminder and the browse filter last chosen.
// The server decides every sale; this keeps what it reports.
class AuctionManager : public Model {
public:
    static constexpr std::string_view kModuleName = "AuctionManager";
    struct LocalEvent {
        // After a list is replaced, after every single update and after a deletion: the list type.
        static constexpr EventName<int> MY_LIST_CHANGE{"MY_LIST_CHANGE"};
        // Before MY_LIST_CHANGE: the list type and the record as it came.
        static constexpr EventName<int, AuctionListingRecord> MY_LIST_ITEM_UPDATE{"MY_LIST_ITEM_UPDATE"};
        // Before MY_LIST_CHANGE: the list type and the listing id.
        static constexpr EventName<int, std::string> MY_LIST_ITEM_DELETE{"MY_LIST_ITEM_DELETE"};
        // The record type.
        static constexpr EventName<int> RECORD_LIST_CHANGE{"RECORD_LIST_CHANGE"};
        static constexpr EventName<> FOCUS_LIST_CHANGE{"FOCUS_LIST_CHANGE"};
        // The faction tab's red point.
        static constexpr EventName<> THING_TIP_CHANGE{"THING_TIP_CHANGE"};
        // On every set, also an unchanged one.
        static constexpr EventName<> REMIND_PARAM_CHANGE{"REMIND_PARAM_CHANGE"};
    };
    // The HUD's reminder: its kind (`AuctionConst::RemindType`), the item and the price.
    struct RemindParam {
        int64_t type = 0;
        int64_t tid = 0;
        int64_t price = 0;
    };
    // The filters offered for a big type; an empty rebirth list: no rebirth filter.
    struct Condition {
        std::vector<int64_t> color;
        std::vector<int64_t> zhuansheng;
    };
    // The big types in the catalogue, ascending, and the most sub types under one of them.
    struct TabBigTypeList {
        std::vector<int> bigTypes;
        size_t maxSubTypeCount = 0;
    };
    using ListingList = std::vector<std::shared_ptr<AuctionVo>>;
    using RecordList = std::deque<AuctionRecordVo>;

    explicit AuctionManager(AppContext& ctx);

    // The catalogue record with its item template, or null for an item that cannot be auctioned.
    const AuctionBaseVo* getBaseVoByTid(int64_t tid);
    const std::vector<const AuctionBaseVo*>& getBaseVoListByTabType(int type, int subType) const;
    TabBigTypeList getTabBigTypeList() const;
    std::map<int, std::vector<int>> getTabTypeList() const;
    // The tids of a class (sub type 99: every sub type of the big type) that pass the rebirth
    // and colour filters (99 for all), by the template's sort value.
    std::vector<int64_t> getTidListByType(int type, int subType, int zsLv, int colour);
    // Big type 99: every colour and rebirth level offered; none for a big type without a row.
    std::optional<Condition> getConditionByBigType(int type) const;

    // A listing of the record, or null (with a warning, once per item) for an uncatalogued item.
    std::shared_ptr<AuctionVo> createAuctionVo(const AuctionListingRecord& record);

    // The role's lists: `Selling` and `Bidding` of `AuctionConst::MsgMyDataType`.
    void parseMyDataListMsg(int type, const std::vector<AuctionListingRecord>& list);
    void parseMyListUpdateMsg(int type, const AuctionListingRecord& record);
    void parseMyListDeleteMsg(int type, const std::string& id);
    // Empty when the role has no list of that type.
    const ListingList& getMyDataListByType(int type) const;
    std::shared_ptr<AuctionVo> getMyDataListByTypeAndId(int type, const std::string& id) const;

    void setSellMaxNum(int64_t limit) { mSellMaxNun = limit; }
    int64_t getSellMaxNum() const { return mSellMaxNun; }
    // Both channels hold as many of the role's listings as the limit allows; never before a limit.
    bool getSellIsFull() const;

    // The latest received first, at most `RecordMaxCount` per type.
    void parseRecordListMsg(int type, const std::vector<AuctionHistoryRecord>& list);
    const RecordList& getRecordByType(int type) const;

    // Stores the limit and appends the tids not yet held.
    void parseFocusList(int64_t limit, const std::vector<int64_t>& list);
    // True when the list changed; a refused watch shows the limit toast.
    bool changeFocusState(int64_t tid, bool watch);
    // Also while the limit is 0: nothing can be watched before the server sends it.
    bool getIsFocusFull() const;
    const std::vector<int64_t>& getFocusList() const { return mFocusList; }
    bool checkPropsWasFocus(int64_t tid) const;
    int64_t getFocusMaxNum() const { return mFocusMaxNum; }

    // Raises THING_TIP_CHANGE only on a change.
    void setCampTabThingTip(bool flag);
    bool getCampTabThingTip() const { return mCampTabThingTip; }

    const std::optional<RemindParam>& getRemindParam() const { return mRemindParam; }
    // Sends REMIND_PARAM_CHANGE on every set; none clears it.
    void setRemindParam(std::optional<RemindParam> param = std::nullopt);

    // Watched-item notices, key the channel and value the tid: one per tid pending.
    void addFocusShelf(int64_t channel, int64_t tid);
    // The most recently queued, taken off.
    std::optional<KeyValueVo> getOneFocusShelf();
    const std::vector<KeyValueVo>& getFocusShelfList() const { return mFocusShelfList; }

    void setNowSelectColor(std::optional<int> colour) { mNowSelectColor = colour; }
    const std::optional<int>& getNowSelectColor() const { return mNowSelectColor; }
    void setNowSelectZsLv(std::optional<int> level) { mNowSelectZsLv = level; }
    const std::optional<int>& getNowSelectZsLv() const { return mNowSelectZsLv; }

    // Forgets the login's data; the catalogue and both limits stay.
    void resetData();

private:
    void buildCatalogue();
    // The item template, on the record's first request.
    void fillTemplate(AuctionBaseVo& vo);
    // The catalogue record of a server record's item; null and a warning once per item without.
    const AuctionBaseVo* catalogued(int64_t tid, std::string_view what);

    std::unordered_map<int64_t, AuctionBaseVo> mBaseVoDicByTid;
    std::map<int, std::map<int, std::vector<const AuctionBaseVo*>>> mBaseVoDicByTabType;
    std::map<int, Condition> mConditionDic;
    std::vector<int64_t> mConditionColorList;
    std::vector<int64_t> mConditionZsLvList;
    std::map<int, ListingList> mMyDataList;
    std::map<int, RecordList> mRecordList;
    int64_t mSellMaxNun = 0;
    int64_t mFocusMaxNum = 0;
    std::vector<int64_t> mFocusList;
    bool mCampTabThingTip = false;
    std::optional<RemindParam> mRemindParam;
    std::vector<KeyValueVo> mFocusShelfList;
    std::optional<int> mNowSelectColor;
    std::optional<int> mNowSelectZsLv;
    // Items of server records without a catalogue row, warned about once each.
    std::unordered_set<int64_t> mWarnedTids;
};
