/*
 * Builds one piece's forge record from a server detail message and answers the questions that need
 * more than a stored field. The constructor does all the copying: simple fields and lists in the
 * initialiser list, then the quality fallback, gems, rebirth attributes and quench state in its
 * body. After that the record is only read. The template pointer is kept, not owned, and may be
 * null.
 */
#include "game/equipData/model/vo/EquipDataVo.h"

#include <algorithm>

#include "EquipDataProtocol.pb.h"
#include "core/utils/Color.h"
#include "game/equipData/EquipSlotConst.h"
#include "game/props/model/vo/PropsBaseVo.h"

namespace {

// The output is sized first and filled by index, so entry i of the message stays entry i here; the
// row numbers used for locks rely on that order.
template <class Repeated>
std::vector<EquipEnchantAttVo> enchantAtts(const Repeated& list) {
    std::vector<EquipEnchantAttVo> out(static_cast<size_t>(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        out[size_t(i)].parseMsgData(EquipEnchantAttVo::fromMsg(list[i]));
    }
    return out;
}

template <class Repeated>
std::vector<WashLine> washLines(const Repeated& list) {
    std::vector<WashLine> out;
    out.reserve(static_cast<size_t>(list.size()));
    for (const auto& line : list) {
        out.push_back({line.type(), line.ratio()});
    }
    return out;
}

} // namespace

// A null `base` is allowed: a quality of 0 then stays 0 and the name is empty.
EquipDataVo::EquipDataVo(const EquipDataProtocol::SC_EQUIP_DETAIL& msg, const PropsBaseVo* base,
                         std::span<const QuenchSlot> quenchSlots)
    : mId(msg.id()), mOwnerId(msg.player_id()), mSource(msg.source()), mTid(msg.tid()), mBase(base), mZsLv(msg.zs_lv()),
      mSubType(msg.sub_type()), mEquipType(msg.equip_type()), mColor(msg.color()), mStar(msg.star()),
      mStrengthenLv(msg.strengthen_lv()), mEvolutionLv(msg.evolution_lv()), mEvolutionStep(msg.evolution_step()),
      mIsMaxEvolutionLv(msg.is_max_evolution_lv() != 0), mIsMaxEvolutionStep(msg.is_max_evolution_step() != 0),
      mWasBlessing(msg.was_blessing() != 0), mRebirthLv(msg.rebirth_lv()),
      mIsMaxRebirthLv(msg.is_max_rebirth_lv() != 0), mEnchantLv(msg.enchant_lv()),
      mEnchantAtts(enchantAtts(msg.enchant_attr())), mEnchantNewAtts(enchantAtts(msg.enchant_new_attr())),
      mEnchantLocks(msg.enchant_lock().begin(), msg.enchant_lock().end()), mWashAtts(washLines(msg.wash_attr())),
      mWashUnsavedAtts(washLines(msg.wash_unsaved_attr())), mWashLocks(msg.wash_lock().begin(), msg.wash_lock().end()) {
    // Quality 0 is the template's own.
    if (mColor == 0 && base) {
        mColor = base->getColor();
    }
    // A gem id of 0 marks an empty hole and is skipped. With hole 1 holding 0 and hole 2 holding
    // 501, the map ends up as {2: 501}. If a hole came twice, the later gem would win.
    for (const auto& gem : msg.gems()) {
        if (gem.tid() != 0) {
            mGemList[gem.hole()] = gem.tid();
        }
    }
    for (const auto& att : msg.rebirth_atts()) {
        mRebirthAtts.emplace_back(att.key(), att.value());
    }
    std::vector<KeyValueVo> counts;
    counts.reserve(static_cast<size_t>(msg.exercise_num_size()));
    for (const auto& kv : msg.exercise_num()) {
        counts.emplace_back(kv.key(), kv.value());
    }
    // The quench slots are only read during this call, so the caller's list need not outlive the
    // constructor.
    mExercise.parseMsgData(msg.exercise_pos(), std::move(counts), mSubType, quenchSlots);
}

bool EquipDataVo::getEnchantIsLockByIndex(int row) const {
    return std::find(mEnchantLocks.begin(), mEnchantLocks.end(), row) != mEnchantLocks.end();
}

// The explicit test for an empty list is needed because `all_of` is true on an empty range.
bool EquipDataVo::getEnchantIsAllMax() const {
    return !mEnchantAtts.empty() &&
           std::all_of(mEnchantAtts.begin(), mEnchantAtts.end(), [](const EquipEnchantAttVo& a) { return a.getIsMax(); });
}

bool EquipDataVo::getEnchantIsAllLockAndAllMax() const {
    // Every row the current list holds is locked.
    for (size_t row = 1; row <= mEnchantAtts.size(); ++row) {
        // Rows count from 1 while list positions count from 0. With two attributes and locks {1},
        // row 2 fails and the result is false; with locks {1, 2} the maximum test decides.
        if (!getEnchantIsLockByIndex(int(row))) {
            return false;
        }
    }
    // An empty list passes the loop untested but is turned down here.
    return getEnchantIsAllMax();
}

std::string_view EquipDataVo::getName() const { return mBase ? mBase->getName() : std::string_view(); }

std::string_view EquipDataVo::getColorStrForLabel() const { return Color::getPropsColorStr(mColor); }

bool EquipDataVo::getIsJewelryEquip() const { return EquipConst::checkTypeIsJewelry(mSubType); }
