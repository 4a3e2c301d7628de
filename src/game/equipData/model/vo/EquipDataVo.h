#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"

namespace EquipDataProtocol {
class SC_EQUIP_DETAIL;
}
class PropsBaseVo;

// The forge state of one equipment piece as the server last reported it.
class EquipDataVo {
public:
    EquipDataVo(const EquipDataProtocol::SC_EQUIP_DETAIL& msg, const PropsBaseVo* base);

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
};
