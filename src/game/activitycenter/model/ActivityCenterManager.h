#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The activity centre's lifetime cumulative recharge: the gift rows with their claim states,
// the paid total and the server's claim records, the red point of the HUD's menu and the
// claim request.
class ActivityCenterManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ActivityCenterManager";
    struct LocalEvent {
        // A window asks to claim the gift id.
        static constexpr EventName<int64_t> GetGift{"GetGift"};
        static constexpr EventName<> MainViewRefresh{"MainViewRefresh"};
        static constexpr EventName<> UPDATE_REDPOINTS{"UPDATE_REDPOINTS"};
    };
    // An award of a gift: the item, its count and the career that gets it (0: every career).
    struct Award {
        int64_t tid = 0;
        int64_t num = 0;
        int64_t job = 0;
    };
    // A gift row: id, kind, title, the paid total it needs (hundredths) and its awards.
    struct GiftRow {
        int64_t tid = 0;
        int64_t type = 0;
        std::string strName;
        int64_t money = 0;
        std::vector<Award> reward;
    };
    // A reward entry: the row with its claim state.
    struct Entry {
        GiftRow row;
        // -1 no state from the server yet, 1 not claimed, 0 claimed.
        int state = -1;
    };
    struct GiftRecord {
        int64_t id = 0;
        int state = 0;
    };
    static constexpr int64_t kCumulativeKinds[] = {6, 7};

    explicit ActivityCenterManager(AppContext& ctx) : Model(ctx) { parseConfig(); }

    // The gift rows the entries come from; nothing fills them yet, so the list starts empty.
    void setDirectPurchaseConfig(std::vector<GiftRow> rows);
    const std::vector<Entry>& getRewardLst() const { return mRewardLst; }
    int64_t getPayMoney() const { return mPayMoney; }
    void setPayMoney(int64_t total) { mPayMoney = total; }
    std::optional<GiftRecord> getGiftDataLst(int64_t giftId) const;
    // The claim states of the packet: key the gift id, value the state.
    void parseGfitData(const std::vector<std::pair<int64_t, int>>& list);
    bool showRedPoint() const;
    bool showActivityCenter() const;
    // Forgets the server's data: no records, nothing paid, every state -1; no event.
    void clearData();
    void reset() override { clearData(); }

private:
    void parseConfig();

    std::vector<GiftRow> mDirectPurchaseConfig;
    std::vector<Entry> mRewardLst;
    int64_t mPayMoney = 0;
    std::map<int64_t, GiftRecord> mGiftData;
};
