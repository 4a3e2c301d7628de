#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/equipWash/model/WornRecordsCache.h"
#include "game/equipWash/model/vo/EquipWashResonanceVo.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

struct WashLine;
class EquipDataVo;
struct WornLookups;

// Washing of the worn tier-2 set: the five wash tables, read once, the resonance count the
// server reports, the prompts the player silenced for the life of the process, and the wash
// tab's red point. A piece's wash lines are read from its detail record, never kept here.
class EquipWashManager : public Model {
public:
    static constexpr std::string_view kModuleName = "EquipWashManager";
    struct LocalEvent {
        static constexpr EventName<> RESONANCE_ACTIVE_NUM_CHANGE{"EQUIP_WASH_RESONANCE_ACTIVE_NUM_CHANGE"};
    };
    // The price of one wash with a number of locked lines: items, then spare pieces.
    struct LockCost {
        std::vector<KeyValueVo> consume;
        std::vector<SynthesisEquipAddVo> addList;
    };
    struct QualityAndMax {
        int64_t quality = 0;
        int64_t max = 0;
        bool operator==(const QualityAndMax&) const = default;
    };

    explicit EquipWashManager(AppContext& ctx);

    // 0 when the table has no row for the pair.
    int64_t getMaxValueByPosAndType(int64_t pos, int64_t type) const;
    // The band holding the ratio (bounds inclusive) with the slot's maximum; none in a gap.
    std::optional<QualityAndMax> getQualityAndMaxValue(int64_t pos, int64_t type, double ratio) const;
    bool isOrange(int64_t pos, const WashLine& line) const;
    // Orange lines among the first `limit` of the list.
    int countOrange(int64_t pos, std::span<const WashLine> lines, size_t limit = SIZE_MAX) const;
    // Null for a lock count without a row.
    const LockCost* getLockConsumeByNum(int64_t lockNum) const;
    // Line number to attribute id; null for a tid that is no mould.
    const std::map<int, int>* getMouldAttTypeListByTid(int64_t tid) const;
    bool checkMouldPos(int64_t tid, int64_t pos) const;
    // The number of wash lines of a piece.
    int getMaxAttNum() const { return mMaxAttNum; }

    // Silences the prompt for the life of the process; with `on` false it asks again.
    void setIsNoRemind(int key, bool on = true) {
        if (on) {
            mNoRemind.insert(key);
        } else {
            mNoRemind.erase(key);
        }
    }
    bool getIsNoRemind(int key) const { return mNoRemind.count(key) != 0; }

    int getResonanceMaxNum() const { return int(mResonance.size()); }
    // Null outside 1 to n.
    const EquipWashResonanceVo* getResonanceVoByIndex(int index) const;
    // A changed count recomputes the tab's red point and is announced; the same does nothing.
    void setResonanceActiveNum(int count);
    int getResonanceActiveNum() const { return mResonanceActiveNum; }
    // Saved orange lines over the worn tier-2 set.
    int getOrangeAttNum() const;
    // The active nodes' attributes summed, each at the place it first appears.
    std::vector<KeyValueVo> getNowResonanceTotalAtt() const;

    bool checkEquipPosThingTip(int pos) const;
    // Publishes the wash tab's red point (type 3) in the forge's store.
    void checkTabThingTip();

private:
    void parseEquipConfig();
    int orangeOf(const WornRecordsCache::Records& records) const;
    bool checkPos(int pos, const EquipDataVo* data, const WornLookups& with) const;

    std::map<int, std::map<int, int64_t>> mMaxValues;
    std::map<int, std::pair<double, double>> mQualityBands;
    std::map<int, LockCost> mLockCosts;
    std::map<int64_t, std::map<int, int>> mMouldAtts;
    std::map<int64_t, std::vector<int>> mMouldPos;
    int mMaxAttNum = 0;
    // Node i at i - 1.
    std::vector<EquipWashResonanceVo> mResonance;
    // Memory only: never stored, never reset.
    std::set<int> mNoRemind;
    int mResonanceActiveNum = 0;
    mutable WornRecordsCache mWornRecords;
    mutable WornServices mServices;
};
