#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"
#include "game/equipData/model/vo/EquipEnchantAttVo.h"
#include "game/equipData/model/vo/EquipExerciseAttVo.h"
#include "game/equipData/model/vo/QuenchSlot.h"

namespace EquipDataProtocol {
class SC_EQUIP_DETAIL;
}
class PropsBaseVo;

// One wash line: the attribute and its share (0 to 1) of the position's maximum.
struct WashLine {
    int type = 0;
    double ratio = 0;
    int getKey() const { return type; }
    double getValue() const { return ratio; }
};

// The forge state of one equipment piece as the server last reported it. It never changes:
// a new detail replaces the record, so the lists it hands out live as long as this record.
class EquipDataVo {
public:
    // The quench slots of the piece's position give its quench gains (none: no gains).
    EquipDataVo(const EquipDataProtocol::SC_EQUIP_DETAIL& msg, const PropsBaseVo* base,
                std::span<const QuenchSlot> quenchSlots = {});

    int64_t getId() const { return mId; }
    int64_t getOwnerId() const { return mOwnerId; }
    int getSource() const { return mSource; }
    int64_t getTid() const { return mTid; }
    int getZsLv() const { return mZsLv; }
    int getSubType() const { return mSubType; }
    // `EquipConst::Type`.
    int getEquipType() const { return mEquipType; }
    std::string_view getName() const;
    int64_t getColor() const { return mColor; }
    std::string_view getColorStrForLabel() const;
    int getEquipStar() const { return mStar; }
    bool getIsJewelryEquip() const;
    int getStrengthenLv() const { return mStrengthenLv; }
    int getEvolutionLv() const { return mEvolutionLv; }
    // Steps passed; the next is this + 1.
    int getEvolutionStep() const { return mEvolutionStep; }
    bool getIsMaxEvolutionLv() const { return mIsMaxEvolutionLv; }
    bool getIsMaxEvolutionStep() const { return mIsMaxEvolutionStep; }
    // Hole (1, 2) to gem template id; an empty hole has no entry.
    const std::map<int, int64_t>& getGemList() const { return mGemList; }
    bool getWasBlessing() const { return mWasBlessing; }
    int getRebirthLv() const { return mRebirthLv; }
    bool getIsMaxRebirthLv() const { return mIsMaxRebirthLv; }
    const std::vector<KeyValueVo>& getRebirthTipsShowAttList() const { return mRebirthAtts; }

    // Enchanting: list position = row index - 1.
    int getEnchantLv() const { return mEnchantLv; }
    std::span<const EquipEnchantAttVo> getEnchantAttList() const { return mEnchantAtts; }
    std::span<const EquipEnchantAttVo> getEnchantNewAttList() const { return mEnchantNewAtts; }
    // The locked rows (1 to 3); its size is the lock count.
    std::span<const int> getEnchantLockList() const { return mEnchantLocks; }
    bool getEnchantIsLockByIndex(int row) const;
    // A non-empty current list, all at the maximum.
    bool getEnchantIsAllMax() const;
    // Every row locked and every current attribute at the maximum.
    bool getEnchantIsAllLockAndAllMax() const;

    // Quenching.
    const EquipExerciseAttVo& getExerciseAttVo() const { return mExercise; }

    // Washing: each list empty or one entry per line in line order; the locked line numbers.
    std::span<const WashLine> getWashAttList() const { return mWashAtts; }
    std::span<const WashLine> getWashUnsavedAttList() const { return mWashUnsavedAtts; }
    std::span<const int> getWashLockList() const { return mWashLocks; }

private:
    int64_t mId = 0;
    int64_t mOwnerId = 0;
    int mSource = 0;
    int64_t mTid = 0;
    const PropsBaseVo* mBase = nullptr;
    int mZsLv = 0;
    int mSubType = 0;
    int mEquipType = 0;
    int64_t mColor = 0;
    int mStar = 0;
    int mStrengthenLv = 0;
    int mEvolutionLv = 0;
    int mEvolutionStep = 0;
    bool mIsMaxEvolutionLv = false;
    bool mIsMaxEvolutionStep = false;
    std::map<int, int64_t> mGemList;
    bool mWasBlessing = false;
    int mRebirthLv = 0;
    bool mIsMaxRebirthLv = false;
    std::vector<KeyValueVo> mRebirthAtts;
    int mEnchantLv = 0;
    std::vector<EquipEnchantAttVo> mEnchantAtts;
    std::vector<EquipEnchantAttVo> mEnchantNewAtts;
    std::vector<int> mEnchantLocks;
    EquipExerciseAttVo mExercise;
    std::vector<WashLine> mWashAtts;
    std::vector<WashLine> mWashUnsavedAtts;
    std::vector<int> mWashLocks;
};
