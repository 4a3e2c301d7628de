/*
 * Reads the wash tables once at construction and answers from them what a wash line is worth, what
 * a wash costs and which resonance nodes exist. For the tab's red point, checkTabThingTip gets the
 * services, takes the worn set's records from the cache, compares their orange lines with the
 * active node count, then tests single positions through checkPos. Both steps count with
 * countOrange, so the quality bands drive them. A new count from setResonanceActiveNum runs the
 * same check again before it is announced.
 */
#include "game/equipWash/model/EquipWashManager.h"

#include <algorithm>

#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/model/EquipRows.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/equipWash/model/WornLookups.h"
#include "game/props/PropsConst.h"

namespace {
// The forge tab type the wash red point is stored under; the forge lists no such tab.
constexpr int kWashTabType = 3;
} // namespace

EquipWashManager::EquipWashManager(AppContext& ctx) : Model(ctx) { parseEquipConfig(); }

void EquipWashManager::parseEquipConfig() {
    EquipRows::eachRow("equip_wash_cfg", [&](int64_t, const cfg::View& row) {
        mMaxValues[int(row.getInt("pos"))][int(row.getInt("type"))] = row.getInt("val");
    });
    EquipRows::eachRow("equip_wash_quality_cfg", [&](int64_t, const cfg::View& row) {
        mQualityBands[int(row.getInt("quality"))] = {row.getReal("min"), row.getReal("max")};
    });
    int lines = 0;
    EquipRows::eachRow("equip_wash_lock_cfg", [&](int64_t, const cfg::View& row) {
        const int num = int(row.getInt("lock_num"));
        // Rows may come in any order, so the largest is kept: locks 0 to 4 end at 4, which makes
        // five lines. Without rows it stays 0, which makes one line.
        lines = std::max(lines, num);
        mLockCosts[num] = {EquipRows::keyValues(row, "consume", "tid", "num"), EquipRows::addList(row, "add")};
    });
    // The lock rows give the shape of a piece's lists: one line more than the most locks.
    mMaxAttNum = lines + 1;
    EquipRows::eachRow("equip_wash_mold_cfg", [&](int64_t tid, const cfg::View& row) {
        // The entry is created before the list is read, so a mould without attributes is found
        // with an empty map and null is left for a tid without a row.
        std::map<int, int>& atts = mMouldAtts[tid];
        if (cfg::View list = row.getTable("attr")) {
            for (size_t i = 1; i <= list.size(); ++i) {
                cfg::View e = list.getTable(int64_t(i));
                atts[int(e.getInt("num"))] = int(e.getInt("type"));
            }
        }
        std::vector<int>& pos = mMouldPos[tid];
        for (int64_t p : EquipRows::ints(row, "pos")) {
            pos.push_back(int(p));
        }
    });
    // Collected in a map first, so the nodes come out by ascending key whatever the order of the
    // rows; the gap test below relies on that.
    std::map<int64_t, EquipWashResonanceVo> nodes;
    EquipRows::eachRow("equip_wash_suit_cfg", [&](int64_t key, const cfg::View& row) {
        nodes[key].parseConfigData(key, row);
    });
    // The chain is nodes 1 to n: it ends before the first gap.
    for (auto& [key, node] : nodes) {
        // The next key must be the size plus one. With keys 1, 2 and 4, the size is 2 when 4 comes
        // up, 3 was expected, and the chain keeps two nodes.
        if (key != int64_t(mResonance.size()) + 1) {
            log_error("equip_wash_suit_cfg: the nodes stop at", mResonance.size(), "before node", key);
            break;
        }
        mResonance.push_back(std::move(node));
    }
    log_info("equip_wash_cfg:", mMaxValues.size(), "positions; equip_wash_quality_cfg:", mQualityBands.size(),
             "bands; equip_wash_lock_cfg:", mLockCosts.size(), "prices,", mMaxAttNum,
             "lines; equip_wash_mold_cfg:", mMouldAtts.size(), "moulds; equip_wash_suit_cfg:", mResonance.size(),
             "nodes");
}

int64_t EquipWashManager::getMaxValueByPosAndType(int64_t pos, int64_t type) const {
    auto slot = mMaxValues.find(int(pos));
    if (slot == mMaxValues.end()) {
        return 0;
    }
    auto it = slot->second.find(int(type));
    return it == slot->second.end() ? 0 : it->second;
}

std::optional<EquipWashManager::QualityAndMax> EquipWashManager::getQualityAndMaxValue(int64_t pos, int64_t type,
                                                                                      double ratio) const {
    // Bands are tried by ascending quality, so a ratio on a bound shared by two bands gets the
    // lower quality: with 1 as 0 to 0.5 and 2 as 0.5 to 1, a ratio of 0.5 gives 1.
    for (const auto& [quality, band] : mQualityBands) {
        if (band.first <= ratio && ratio <= band.second) {
            return QualityAndMax{quality, getMaxValueByPosAndType(pos, type)};
        }
    }
    return std::nullopt;
}

bool EquipWashManager::isOrange(int64_t pos, const WashLine& line) const {
    // The ratio alone decides; position and type only feed the maximum, which is ignored here.
    const std::optional<QualityAndMax> q = getQualityAndMaxValue(pos, line.type, line.ratio);
    return q && q->quality == PropsConst::ColorType::ORANGE;
}

int EquipWashManager::countOrange(int64_t pos, std::span<const WashLine> lines, size_t limit) const {
    int n = 0;
    for (size_t i = 0; i < lines.size() && i < limit; ++i) {
        n += isOrange(pos, lines[i]) ? 1 : 0;
    }
    return n;
}

const EquipWashManager::LockCost* EquipWashManager::getLockConsumeByNum(int64_t lockNum) const {
    auto it = mLockCosts.find(int(lockNum));
    return it == mLockCosts.end() ? nullptr : &it->second;
}

const std::map<int, int>* EquipWashManager::getMouldAttTypeListByTid(int64_t tid) const {
    auto it = mMouldAtts.find(tid);
    return it == mMouldAtts.end() ? nullptr : &it->second;
}

bool EquipWashManager::checkMouldPos(int64_t tid, int64_t pos) const {
    auto it = mMouldPos.find(tid);
    return it != mMouldPos.end() && std::find(it->second.begin(), it->second.end(), pos) != it->second.end();
}

const EquipWashResonanceVo* EquipWashManager::getResonanceVoByIndex(int index) const {
    return index >= 1 && size_t(index) <= mResonance.size() ? &mResonance[size_t(index - 1)] : nullptr;
}

void EquipWashManager::setResonanceActiveNum(int count) {
    if (count == mResonanceActiveNum) {
        return;
    }
    // Stored before the check, which compares against it, and announced last, so listeners find
    // both the count and the red point up to date.
    mResonanceActiveNum = count;
    checkTabThingTip();
    dispatchEvent(LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE);
}

int EquipWashManager::orangeOf(const WornRecordsCache::Records& records) const {
    int n = 0;
    for (const EquipDataVo* record : records) {
        if (record) {
            n += countOrange(record->getSubType(), record->getWashAttList());
        }
    }
    return n;
}

int EquipWashManager::getOrangeAttNum() const {
    const WornLookups with = mServices.lookups(ctx().modules());
    return orangeOf(mWornRecords.of(with, EquipConst::ZS_LV_WASH));
}

std::vector<KeyValueVo> EquipWashManager::getNowResonanceTotalAtt() const {
    std::vector<KeyValueVo> out;
    // A reported count above the chain's length stops at the first missing node; a count of 0
    // gives an empty list.
    for (int i = 1; i <= mResonanceActiveNum; ++i) {
        const EquipWashResonanceVo* node = getResonanceVoByIndex(i);
        if (!node) {
            break;
        }
        for (const KeyValueVo& att : node->getAttList()) {
            // The linear search keeps the order of first appearance: A 10 from node 1, then A 5
            // and B 3 from node 2, give A 15, B 3.
            auto it = std::find_if(out.begin(), out.end(), [&](const KeyValueVo& kv) { return kv.getKey() == att.getKey(); });
            if (it == out.end()) {
                out.push_back(att);
            } else {
                *it = KeyValueVo(it->getKey(), it->getValue() + att.getValue());
            }
        }
    }
    return out;
}

bool EquipWashManager::checkEquipPosThingTip(int pos) const {
    const WornLookups with = mServices.lookups(ctx().modules());
    return checkPos(pos, with.wornRecord(EquipConst::ZS_LV_WASH, pos), with);
}

bool EquipWashManager::checkPos(int pos, const EquipDataVo* data, const WornLookups& with) const {
    if (!data) {
        return false;
    }
    const std::span<const WashLine> saved = data->getWashAttList();
    const std::span<const WashLine> unsaved = data->getWashUnsavedAttList();
    // With nothing saved yet, a waiting result lights the position whatever its quality.
    if (saved.empty() && !unsaved.empty()) {
        return true;
    }
    const int savedOrange = countOrange(pos, saved);
    // Strictly more: two unsaved orange lines against two saved ones do not light it.
    if (countOrange(pos, unsaved) > savedOrange) {
        return true;
    }
    // Every line is already orange, so there is nothing left to wash for. Below this, the count is
    // at most the largest lock number in the table.
    if (savedOrange >= mMaxAttNum) {
        return false;
    }
    // Locking every orange line: whether the bag pays the items of that wash.
    const LockCost* cost = getLockConsumeByNum(savedOrange);
    if (!cost || cost->consume.empty()) {
        return false;
    }
    const KeyValueVo& first = cost->consume[0];
    if (with.bag.getPropsNumByTid(first.getKey()) < first.getValue()) {
        return false;
    }
    return cost->consume.size() < 2 || with.bag.getPropsNumByTid(cost->consume[1].getKey()) >= cost->consume[1].getValue();
}

void EquipWashManager::checkTabThingTip() {
    const WornLookups with = mServices.lookups(ctx().modules());
    const WornRecordsCache::Records& records = mWornRecords.of(with, EquipConst::ZS_LV_WASH);
    bool state = orangeOf(records) > mResonanceActiveNum;
    // The weapons, the armour, then the jewellery, up to the first lit position.
    auto walk = [&](const auto& positions) {
        for (int pos : positions) {
            // Once the state is true, the short circuit skips the remaining checks. The position
            // indexes the record array directly, so the lists must stay within its bounds.
            state = state || checkPos(pos, records[size_t(pos)], with);
        }
    };
    walk(EquipConst::getWeaponTypeList());
    walk(EquipConst::getArmorTypeList());
    walk(EquipConst::getJewelryTypeList());
    // The hub is the forge found by the lookups call above, so that call has to come first.
    mServices.hub().setThingTipState(kWashTabType, state);
}
