/*
 * Holds the quenching tables and the server's last report on the resonance, and derives the quench
 * tab's red point from both. The tables are read once at creation and then looked up by slot,
 * position or level. The controller feeds in the reported values, and the setters announce them
 * with local events after storing them. The red point lights when a worn piece can pay for its
 * current slot and still has an open one, or when the next resonance level is affordable. The
 * forge and the detail records reach this object through callbacks that the destructor must take
 * back.
 */
#include "game/equipWash/model/EquipExerciseManager.h"

#include <algorithm>

#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/model/vo/EquipBaseVo.h"
#include "game/equip/EquipHooks.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/model/EquipRows.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/equipData/model/vo/AttOrder.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/equipWash/model/WornLookups.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"

EquipExerciseManager::EquipExerciseManager(AppContext& ctx) : Model(ctx) {
    // Both callbacks installed below read these tables, so they are filled first.
    parseConfigData();
    // The forge's red-point triggers reach the quenching tab through its hook, and the detail
    // records find their quench gains through this table, while this lives.
    if (EquipHooks* hooks = ctx.modules().find<EquipHooks>()) {
        hooks->checkExerciseThingTip = [this] { checkTabThingTip(); };
    }
    if (EquipDataManager* details = ctx.modules().find<EquipDataManager>()) {
        details->setQuenchSlots([this](int position) {
            // The caller gets its own copy, and an empty list stands for a position without a row.
            const std::vector<QuenchSlot>* slots = getQuenching(position);
            return slots ? *slots : std::vector<QuenchSlot>();
        });
    }
}

EquipExerciseManager::~EquipExerciseManager() {
    // The registry may be going: its rows go newest first, so the hooks are still there.
    ModulesDefine* modules = ctx().modulesOrNull();
    if (EquipHooks* hooks = modules ? modules->find<EquipHooks>() : nullptr) {
        // This callback and the next one capture this object, so leaving either in place would let
        // a later call reach a destroyed manager.
        hooks->checkExerciseThingTip = nullptr;
    }
    if (EquipDataManager* details = modules ? modules->find<EquipDataManager>() : nullptr) {
        details->setQuenchSlots(nullptr);
    }
}

void EquipExerciseManager::parseConfigData() {
    EquipRows::eachRow("equip_quenching_consume", [&](int64_t, const cfg::View& row) {
        mConsume.push_back({row.getInt("order"), EquipRows::keyValues(row, "quenching_consume", "tid", "num"),
                            EquipRows::addList(row, "quenching_add")});
    });
    // A slot number is later used as an index into this vector, so the orders have to run 1, 2, 3
    // and so on for slot n to find the row of order n. Rows with equal order keep the sequence in
    // which they were read.
    std::stable_sort(mConsume.begin(), mConsume.end(),
                     [](const ConsumeRow& a, const ConsumeRow& b) { return a.order < b.order; });
    EquipRows::eachRow("equip_quenching", [&](int64_t pos, const cfg::View& row) {
        // The entry is made even when the row has no attr list, so such a position yields an empty
        // list rather than null.
        std::vector<QuenchSlot>& slots = mQuenching[int(pos)];
        if (cfg::View list = row.getTable("attr")) {
            // Lists in the configuration count from 1, hence the inclusive upper bound.
            for (size_t i = 1; i <= list.size(); ++i) {
                cfg::View e = list.getTable(int64_t(i));
                slots.push_back({int(e.getInt("order")), e.getInt("type"), e.getInt("val"), e.getInt("color"),
                                 e.getInt("times")});
            }
        }
    });
    // Positions are small numbers: the red point reads their rows by index.
    for (const auto& [pos, slots] : mQuenching) {
        if (pos >= 0 && pos < kIndexedPositions) {
            // The vector only grows, whatever order the positions come in, and skipped positions
            // stay null. Positions 1 and 4 give a size of 5 with 0, 2 and 3 null.
            mQuenchingByPos.resize(std::max(mQuenchingByPos.size(), size_t(pos) + 1), nullptr);
            // Points into the map's own vector, so this index is built after the whole table has
            // been read.
            mQuenchingByPos[size_t(pos)] = &slots;
        }
    }
    std::map<int64_t, EquipExerciseResonanceVo> levels;
    EquipRows::eachRow("equip_quenching_suit_cfg", [&](int64_t key, const cfg::View& row) {
        // Collected in an ordered map first, because the gap test below needs the levels in rising
        // order.
        levels[key].parseConfigData(key, row);
    });
    // The chain is levels 1 to N: it ends before the first gap.
    for (auto& [key, level] : levels) {
        // The next key must be one more than the levels accepted so far. With keys 1, 2 and 4, the
        // third step expects 3, finds 4 and stops, leaving a chain of two levels.
        if (key != int64_t(mResonance.size()) + 1) {
            log_error("equip_quenching_suit_cfg: the levels stop at", mResonance.size(), "before level", key);
            break;
        }
        mResonance.push_back(std::move(level));
    }
    log_info("equip_quenching:", mQuenching.size(), "positions; equip_quenching_consume:", mConsume.size(),
             "prices; equip_quenching_suit_cfg:", mResonance.size(), "levels");
}

const EquipExerciseManager::ConsumeRow* EquipExerciseManager::getConsumeConfig(int64_t slot) const {
    // Slots count from 1: with three rows, slot 3 reads index 2, while 0 and 4 give null. The
    // lower bound is tested first, so a negative slot never reaches the unsigned comparison.
    return slot >= 1 && size_t(slot) <= mConsume.size() ? &mConsume[size_t(slot - 1)] : nullptr;
}

// For small positions the index alone decides, and a position past its end or with a null entry
// has no row. Other positions go through the map.
const std::vector<QuenchSlot>* EquipExerciseManager::getQuenching(int position) const {
    if (position >= 0 && position < kIndexedPositions) {
        return size_t(position) < mQuenchingByPos.size() ? mQuenchingByPos[size_t(position)] : nullptr;
    }
    auto it = mQuenching.find(position);
    return it == mQuenching.end() ? nullptr : &it->second;
}

std::vector<QuenchSlot> EquipExerciseManager::getQuenchingAttr(int position) const {
    const std::vector<QuenchSlot>* slots = getQuenching(position);
    if (!slots) {
        return {};
    }
    // Sorts a copy for display; the stored slots keep the table's order.
    return sortByAttOrder(*slots, [](const QuenchSlot& s) { return KeyValueVo(s.type, s.val); });
}

std::vector<KeyValueVo> EquipExerciseManager::getMaterialList(int64_t slot) const {
    const ConsumeRow* row = getConsumeConfig(slot);
    return row ? row->materials : std::vector<KeyValueVo>();
}

std::vector<SynthesisEquipAddVo> EquipExerciseManager::getQuenchingAddData(int64_t slot) const {
    const ConsumeRow* row = getConsumeConfig(slot);
    return row ? row->adds : std::vector<SynthesisEquipAddVo>();
}

const EquipExerciseResonanceVo* EquipExerciseManager::getResonanceVoByIndex(int index) const {
    // Level n sits at index n - 1. Null for level 0 or one past the chain is what tells callers
    // that there is nothing to activate.
    return index >= 1 && size_t(index) <= mResonance.size() ? &mResonance[size_t(index - 1)] : nullptr;
}

void EquipExerciseManager::setResonanceActiveNum(int count) {
    // A repeated report of the same count causes no event, so listeners react only to real
    // changes.
    if (count == mResonanceActiveNum) {
        return;
    }
    mResonanceActiveNum = count;
    dispatchEvent(LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE, count);
}

void EquipExerciseManager::setQuenchingSuitAttr(int type, int lv, std::vector<SuitAttr> list) {
    if (type == 1) {
        // Sorted once here, so the getter hands out the stored list.
        mAllAttrLst = sortByAttOrder(std::move(list), [](const SuitAttr& a) { return a.att; });
    } else {
        // Only one level is kept: emplace on the optional discards the previous level together
        // with its list.
        mLvAttrLst.emplace(lv, sortByAttOrder(std::move(list), [](const SuitAttr& a) { return a.att; }));
    }
    // Dispatched after storing, so a listener that calls a getter from here already sees the new
    // list.
    dispatchEvent(LocalEvent::ATTR_REFRESH, type, lv);
    checkTabThingTip();
}

std::vector<EquipExerciseManager::SuitAttr> EquipExerciseManager::getLvAttrLst(int lv) const {
    // Another level than the stored one gives an empty list, not the attributes of the wrong
    // level.
    return mLvAttrLst && mLvAttrLst->first == lv ? mLvAttrLst->second : std::vector<SuitAttr>();
}

std::vector<EquipExerciseManager::Cost> EquipExerciseManager::getConsumeProps(int level) const {
    std::vector<Cost> out;
    const EquipExerciseResonanceVo* vo = getResonanceVoByIndex(level);
    if (!vo) {
        return out;
    }
    for (const KeyValueVo& m : vo->getMaterialLst()) {
        // Bag items carry colour 0. The colour points added below carry their own colour, by which
        // getHeldNum looks up the reported count instead of the bag.
        out.push_back({m.getKey(), m.getValue(), 0});
    }
    for (const EquipExerciseResonanceVo::ColorPoint& p : vo->getColorPoints()) {
        // Points that cost nothing are left out, by the same test canActive uses, so the list
        // shown and the decision agree.
        if (p.cost > 0) {
            out.push_back({p.itemShow, p.cost, p.color});
        }
    }
    return out;
}

int64_t EquipExerciseManager::getColorNum(int64_t color) const {
    auto it = std::find_if(mColorLst.begin(), mColorLst.end(), [color](const KeyValueVo& kv) { return kv.getKey() == color; });
    // A colour the server did not list counts as none held.
    return it == mColorLst.end() ? 0 : it->getValue();
}

int64_t EquipExerciseManager::getHeldNum(const Cost& cost) const {
    return cost.isColorPoint() ? getColorNum(cost.color) : ctx().modules().get<BagManager>().getPropsNumByTid(cost.tid);
}

bool EquipExerciseManager::getCanActiveByIndex() const { return canActive(ctx().modules().get<BagManager>()); }

bool EquipExerciseManager::canActive(const BagManager& bag) const {
    // The level after the active ones is the only candidate. With 3 of 3 active, level 4 has no
    // row and the answer is false.
    const EquipExerciseResonanceVo* next = getResonanceVoByIndex(mResonanceActiveNum + 1);
    if (!next) {
        return false;
    }
    // The cost list of the level, read in place.
    for (const KeyValueVo& m : next->getMaterialLst()) {
        if (bag.getPropsNumByTid(m.getKey()) < m.getValue()) {
            return false;
        }
    }
    for (const EquipExerciseResonanceVo::ColorPoint& p : next->getColorPoints()) {
        // A colour point without a cost can't block the activation, even when that colour was
        // never reported.
        if (p.cost > 0 && getColorNum(p.color) < p.cost) {
            return false;
        }
    }
    return true;
}

bool EquipExerciseManager::checkPosIsCanUpgrade(int position) const {
    return checkPos(position, WornLookups(ctx().modules()));
}

bool EquipExerciseManager::checkPos(int position, const WornLookups& with) const {
    const EquipDataVo* data = with.wornRecord(EquipConst::ZS_LV_EXERCISE, position);
    return data && checkRecord(position, *data, with);
}

bool EquipExerciseManager::checkRecord(int position, const EquipDataVo& data, const WornLookups& with) const {
    const EquipExerciseAttVo& state = data.getExerciseAttVo();
    // Both halves are needed: a payable price is of no use when each slot is full, and an open
    // slot is of no use without the materials.
    return canPay(state.getPos(), with) && hasOpenSlot(position, state);
}

bool EquipExerciseManager::canPay(int64_t slot, const WornLookups& with) const {
    const ConsumeRow* price = getConsumeConfig(slot);
    if (!price) {
        // A slot without a price row asks for nothing, which leaves the decision to hasOpenSlot.
        return true;
    }
    for (const KeyValueVo& cost : price->materials) {
        if (with.bag.getPropsNumByTid(cost.getKey()) < cost.getValue()) {
            return false;
        }
    }
    for (const SynthesisEquipAddVo& add : price->adds) {
        // The fitting spare pieces are counted for each requirement: 3 asked for and 2 found means
        // the price can't be paid.
        if (int64_t(with.forge.getAddMaterialListByVo(add).size()) < add.getNum()) {
            return false;
        }
    }
    return true;
}

bool EquipExerciseManager::hasOpenSlot(int position, const EquipExerciseAttVo& state) const {
    const std::vector<QuenchSlot>* slots = getQuenching(position);
    if (!slots) {
        return false;
    }
    return std::any_of(slots->begin(), slots->end(), [&](const QuenchSlot& s) {
        // A slot is open while its count differs from its limit: 3 of 5 leaves 2 and is open, 5 of
        // 5 leaves 0 and is not. A slot the piece's record has no count for is not treated as
        // open.
        const std::optional<int64_t> count = state.getCountByOrder(s.order);
        return count && s.times - *count != 0;
    });
}

void EquipExerciseManager::checkTabThingTip() {
    const WornLookups with = mServices.lookups(ctx().modules());
    // The worn tier-3 pieces by position, the guard left out.
    const WornLookups::Records& records = mWornRecords.of(with, EquipConst::ZS_LV_EXERCISE);
    // Pieces at the same slot pay the same price: each price is tested once per check.
    uint64_t tested = 0;
    // Two masks are needed, since a cleared bit here alone could mean either unaffordable or not
    // yet tested.
    uint64_t paid = 0;
    auto pays = [&](int64_t slot) {
        // Shifting a 64-bit value by a negative amount or by 64 and more is undefined, so slots
        // outside 0 to 63 skip the masks and are tested each time.
        if (slot < 0 || slot >= 64) {
            return canPay(slot, with);
        }
        // Slot 3 uses bit value 8; a second piece at slot 3 then finds the bit in tested and
        // reuses the result.
        const uint64_t bit = uint64_t(1) << slot;
        if ((tested & bit) == 0) {
            tested |= bit;
            paid |= canPay(slot, with) ? bit : 0;
        }
        return (paid & bit) != 0;
    };
    bool state = false;
    auto walk = [&](const auto& positions) {
        for (int pos : positions) {
            const EquipDataVo* record = records[size_t(pos)];
            // The order matters: the null test must come before the record is read, and nothing
            // more is computed once a piece has qualified.
            state = state || (record && pays(record->getExerciseAttVo().getPos()) &&
                              hasOpenSlot(pos, record->getExerciseAttVo()));
        }
    };
    walk(EquipConst::getWeaponTypeList());
    walk(EquipConst::getArmorTypeList());
    walk(EquipConst::getJewelryTypeList());
    // The resonance can light the tab by itself, even when no worn piece can be quenched.
    state = state || canActive(with.bag);
    // The state is passed on when false too, which is what turns the point off.
    mServices.hub().setThingTipState(int(EquipConst::TabType::Exercise.type), state);
}

bool EquipExerciseManager::checkAddItemThingTip(int64_t need) const {
    ModulesDefine& m = ctx().modules();
    const EquipManager& forge = m.get<EquipManager>();
    const int64_t career = m.get<RoleManager>().getRoleBaseVo().getCareer();
    int64_t found = 0;
    for (const BagManager::Item& item : m.get<BagManager>().getPropsListByType(PropsConst::PropsType::RoleEquip)) {
        // An empty bag entry yields null and is skipped, as is an item the forge has no base row
        // for.
        const EquipBaseVo* base = item ? forge.getEquipBaseVoByTid(item->getTid()) : nullptr;
        // A piece counts only if tier, colour and career all match.
        if (base && base->getZsLv() == EquipConst::ZS_LV_EXERCISE &&
            base->getColor() == EquipConst::ZS_LV_EXERCISE_COLOR && base->getJob() == career) {
            ++found;
        }
    }
    // With a need of 0 the answer is true even for an empty bag.
    return found >= need;
}

void EquipExerciseManager::clearData() {
    mColorLst.clear();
    mAllAttrLst.clear();
    mLvAttrLst.reset();
    // Assigned directly rather than through setResonanceActiveNum, so clearing sends no change
    // event.
    mResonanceActiveNum = 0;
    // Unset again, as at creation: the next character's combat power is unknown until reported.
    mFight.reset();
}
