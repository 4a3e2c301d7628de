#pragma once
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/framework/Model.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/equipWash/model/vo/EquipEnchantVo.h"
#include "game/equipWash/model/WornRecordsCache.h"

class EquipDataVo;
struct WornLookups;

// Enchanting of the worn tier-2 set: its four tables, read once, the enchant tab's red point,
// and the prompts the player silenced for the life of the process. A piece's enchant state is
// read from its detail record, never kept here.
class EquipEnchantManager : public Model {
public:
    static constexpr std::string_view kModuleName = "EquipEnchantManager";
    explicit EquipEnchantManager(AppContext& ctx);
    ~EquipEnchantManager() override;

    // Null for a level without a row.
    const EquipEnchantVo* getConfigDataByLv(int64_t lv) const;
    // The first cost of the n-th lock; none outside the table's counts.
    std::optional<KeyValueVo> getLockConsumeByLockNum(int64_t num) const;
    int64_t getMaxLv() const { return mMaxLv; }
    // Also the rows the tab shows.
    int64_t getMaxLockNum() const { return mMaxLockNum; }
    // (type, 0) of every type that can appear on the position, heavier attributes first.
    std::vector<KeyValueVo> getAttShowList(int64_t pos) const;
    bool checkAttIsRare(int64_t type) const { return mRareTypes.count(type) != 0; }
    // The bar picture of a share of the maximum in percent.
    std::string_view getProgressStyleByPencent(double percent) const;

    // Silences the prompt for the life of the process; with `on` false it asks again.
    void setNoRemind(int num, bool on = true) {
        if (on) {
            mNoRemind.insert(num);
        } else {
            mNoRemind.erase(num);
        }
    }
    bool getIsNoRemind(int num) const { return mNoRemind.count(num) != 0; }

    // Whether the player can do something useful on the worn piece of the position.
    bool checkEquipPosThingTip(int pos) const;
    // The first position whose rule holds lights the forge's enchant tab.
    void checkTabThingTip();

private:
    void parseConfigData();
    using Lookups = WornLookups;
    bool checkPos(int pos, const Lookups& with) const;
    // The position's rule on the worn piece's record.
    bool checkEquipThingTip(const EquipDataVo& data, const Lookups& with) const;
    // A level the table lacks is reported once.
    const EquipEnchantVo* levelRow(int64_t lv) const;

    std::map<int64_t, EquipEnchantVo> mLevels;
    int64_t mMaxLv = 0;
    std::map<int64_t, std::vector<KeyValueVo>> mLockPrices;
    int64_t mMaxLockNum = 0;
    std::map<int64_t, std::vector<int64_t>> mShowTypes;
    std::unordered_set<int64_t> mRareTypes;
    // (max_rate, color_type) in row order.
    std::vector<std::pair<double, int64_t>> mColorSteps;
    // Memory only: never stored, never reset.
    std::set<int> mNoRemind;
    mutable std::set<int64_t> mReportedLevels;
    // The worn set's detail records of the last check.
    WornRecordsCache mWornRecords;
    // The services the checks read.
    WornServices mServices;
};
