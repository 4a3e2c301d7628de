#include "game/equipData/model/vo/EquipDataVo.h"

#include "EquipDataProtocol.pb.h"
#include "core/utils/Color.h"
#include "game/equipData/EquipSlotConst.h"
#include "game/props/model/vo/PropsBaseVo.h"

EquipDataVo::EquipDataVo(const EquipDataProtocol::SC_EQUIP_DETAIL& msg, const PropsBaseVo* base)
    : mId(msg.id()), mOwnerId(msg.player_id()), mSource(msg.source()), mTid(msg.tid()), mBase(base), mZsLv(msg.zs_lv()),
      mSubType(msg.sub_type()), mEquipType(msg.equip_type()), mColor(msg.color()), mStar(msg.star()),
      mStrengthenLv(msg.strengthen_lv()), mEvolutionLv(msg.evolution_lv()), mEvolutionStep(msg.evolution_step()),
      mIsMaxEvolutionLv(msg.is_max_evolution_lv() != 0), mIsMaxEvolutionStep(msg.is_max_evolution_step() != 0),
      mWasBlessing(msg.was_blessing() != 0), mRebirthLv(msg.rebirth_lv()),
      mIsMaxRebirthLv(msg.is_max_rebirth_lv() != 0) {
    // Quality 0 is the template's own.
    if (mColor == 0 && base) {
        mColor = base->getColor();
    }
    for (const auto& gem : msg.gems()) {
        if (gem.tid() != 0) {
            mGemList[gem.hole()] = gem.tid();
        }
    }
    for (const auto& att : msg.rebirth_atts()) {
        mRebirthAtts.emplace_back(att.key(), att.value());
    }
}

std::string_view EquipDataVo::getName() const { return mBase ? mBase->getName() : std::string_view(); }

std::string_view EquipDataVo::getColorStrForLabel() const { return Color::getPropsColorStr(mColor); }

bool EquipDataVo::getIsJewelryEquip() const { return EquipConst::checkTypeIsJewelry(mSubType); }
