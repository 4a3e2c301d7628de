#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/equipData/model/vo/QuenchSlot.h"
#include "game/equipWash/model/WornRecordsCache.h"
#include "game/equipWash/model/vo/EquipExerciseResonanceVo.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

class BagManager;
class EquipDataVo;
class EquipExerciseAttVo;
struct WornLookups;

// Quenching of the worn tier-3 set: the three quench tables, read once, the resonance state the
// server reports, and the quench tab's red point. A piece's quench state is read from its
// detail record, never kept here.
class EquipExerciseManager : public Model {
public:
    static constexpr std::string_view kModuleName = "EquipExerciseManager";
    struct LocalEvent {
        // The quenched piece.
        static constexpr EventName<int64_t> EQUIP_REFRESH{"EQUIP_EXERCISE_EQUIP_REFRESH"};
        // The reply's type (1 totals, 2 one level) and level.
        static constexpr EventName<int, int> ATTR_REFRESH{"EQUIP_EXERCISE_ATTR_REFRESH"};
        // The new number of activated levels.
        static constexpr EventName<int> RESONANCE_ACTIVE_NUM_CHANGE{"EQUIP_EXERCISE_RESONANCE_ACTIVE_NUM_CHANGE"};
    };
    // The price of one quench while a slot is current.
    struct ConsumeRow {
        int64_t order = 0;
        std::vector<KeyValueVo> materials;
        std::vector<SynthesisEquipAddVo> adds;
    };
    // An attribute of a resonance reply, with the server's `spe`.
    struct SuitAttr {
        KeyValueVo att;
        int64_t spe = 0;
        bool operator==(const SuitAttr&) const = default;
    };
    // One entry of a level's cost: an item from the bag (colour 0) or points of a colour, shown
    // as the item `tid`.
    struct Cost {
        int64_t tid = 0;
        int64_t num = 0;
        int64_t color = 0;
        bool isColorPoint() const { return color != 0; }
        bool operator==(const Cost&) const = default;
    };

    explicit EquipExerciseManager(AppContext& ctx);
    ~EquipExerciseManager() override;

    // The n-th consume row by ascending order for slot n; null without one.
    const ConsumeRow* getConsumeConfig(int64_t slot) const;
    // The position's slots in row order; null without a row.
    const std::vector<QuenchSlot>* getQuenching(int position) const;
    // The position's slots in display order; empty without a row.
    std::vector<QuenchSlot> getQuenchingAttr(int position) const;
    // (tid, num) of the slot's items, in row order; empty without a consume row.
    std::vector<KeyValueVo> getMaterialList(int64_t slot) const;
    std::vector<SynthesisEquipAddVo> getQuenchingAddData(int64_t slot) const;

    int getResonanceMaxNum() const { return int(mResonance.size()); }
    // Null outside 1 to N.
    const EquipExerciseResonanceVo* getResonanceVoByIndex(int index) const;
    // Announces a changed count; the same count does nothing.
    void setResonanceActiveNum(int count);
    int getResonanceActiveNum() const { return mResonanceActiveNum; }
    // Stores a reply (type 1 the totals, otherwise the one level), announces it and
    // recomputes the tab's red point.
    void setQuenchingSuitAttr(int type, int lv, std::vector<SuitAttr> list);
    // In display order, sorted when stored.
    const std::vector<SuitAttr>& getAllAttrLst() const { return mAllAttrLst; }
    // The level's attributes from the latest one-level reply, in display order; empty for
    // any other level.
    std::vector<SuitAttr> getLvAttrLst(int lv) const;
    // The level's materials then its colour points of a cost above 0; empty outside 1 to N.
    std::vector<Cost> getConsumeProps(int level) const;
    // Whether the next level can be paid now.
    bool getCanActiveByIndex() const;
    bool checkResonanceThing() const { return getCanActiveByIndex(); }
    // Held amount of a cost entry: the colour's points or the bag's count.
    int64_t getHeldNum(const Cost& cost) const;

    void setFight(int64_t value) { mFight = value; }
    // None before the first report since start or since a restart.
    std::optional<int64_t> getFight() const { return mFight; }
    void setColorLst(std::vector<KeyValueVo> list) { mColorLst = std::move(list); }
    const std::vector<KeyValueVo>& getColorLst() const { return mColorLst; }
    // The points of the first record of that colour; 0 when none.
    int64_t getColorNum(int64_t color) const;

    // Whether the worn tier-3 piece at the position can be quenched now.
    bool checkPosIsCanUpgrade(int position) const;
    // Publishes the quench tab's red point in the forge's store.
    void checkTabThingTip();
    // Whether the bag holds `need` spare pieces of tier 3, colour 4 and the own career.
    bool checkAddItemThingTip(int64_t need) const;

    // The reported state goes; the tables stay. Dispatches nothing.
    void clearData();

private:
    void parseConfigData();
    bool canActive(const BagManager& bag) const;
    bool checkPos(int position, const WornLookups& with) const;
    bool checkRecord(int position, const EquipDataVo& data, const WornLookups& with) const;
    // Whether the bag pays one quench at the slot; true without a price row.
    bool canPay(int64_t slot, const WornLookups& with) const;
    // Whether a slot of the position's row is below its cap.
    bool hasOpenSlot(int position, const EquipExerciseAttVo& state) const;

    std::vector<ConsumeRow> mConsume;
    std::map<int, std::vector<QuenchSlot>> mQuenching;
    // The rows of positions below this by position (null: none); the map holds the others.
    static constexpr int kIndexedPositions = 64;
    std::vector<const std::vector<QuenchSlot>*> mQuenchingByPos;
    // The worn set's detail records of the last check.
    WornRecordsCache mWornRecords;
    // The services the checks read.
    WornServices mServices;
    // Level i at i - 1.
    std::vector<EquipExerciseResonanceVo> mResonance;
    std::vector<KeyValueVo> mColorLst;
    int mResonanceActiveNum = 0;
    std::optional<int64_t> mFight;
    std::vector<SuitAttr> mAllAttrLst;
    std::optional<std::pair<int, std::vector<SuitAttr>>> mLvAttrLst;
};
