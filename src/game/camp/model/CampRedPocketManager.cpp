/*
 * Holds the unposted and posted envelopes, the counts and the paid goods, and announces their
 * changes by events. Two signals come out of it: mHasNew, stored here, and the CampRedBag flag,
 * which hasRedPoint derives from the posted list and stores in CampManager. Code that changes the
 * posted list must do so before setHasNew or hasRedPoint, since the flag is computed from what
 * mSend holds at that moment.
 */
#include "game/camp/model/CampRedPocketManager.h"

#include <algorithm>

#include "CampRedPacketProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/camp/model/CampManager.h"
#include "pt.pb.h"

CampRedPocketManager::CampRedPocketManager(AppContext& ctx) : Model(ctx) {}

void CampRedPocketManager::initRedPocketData(
    const google::protobuf::RepeatedPtrField<CampRedPacketProtocol::pt_camp_unposted_envelope>& unsendList,
    const google::protobuf::RepeatedPtrField<CampRedPacketProtocol::pt_camp_envelope>& sendList) {
    // Both lists are replaced, not merged, so entries absent from the new records are gone.
    mUnpost.clear();
    mSend.clear();
    for (const auto& record : unsendList) {
        mUnpost.emplace_back().parseData(record);
    }
    for (const auto& record : sendList) {
        mSend.emplace_back().parseData(record);
    }
    const bool anyToGrab = std::any_of(mSend.begin(), mSend.end(),
                                       [](const CampSendRedPocketVo& vo) { return vo.state() == State::CanGrab; });
    // Only raises the new flag; a list with nothing to grab leaves it as it was.
    if (anyToGrab) {
        setHasNew(true);
    }
}

void CampRedPocketManager::setRedPocketNum(int64_t sendNum, int64_t getNum) {
    mSendNum = sendNum;
    mGetNum = getNum;
    dispatchEvent(LocalEvent::RED_POCKET_REFRESH_NUM);
}

void CampRedPocketManager::addSendPocket(const CampRedPacketProtocol::pt_camp_envelope& record) {
    // Appends without looking for the same id, which is why changeState goes through every posted
    // entry.
    mSend.emplace_back().parseData(record);
    setHasNew(true);
    dispatchEvent(LocalEvent::RED_POCKET_UPDATE);
}

void CampRedPocketManager::setHasNew(bool hasNew) {
    mHasNew = hasNew;
    dispatchEvent(LocalEvent::RED_POCKET_NEW);
    hasRedPoint();
    // Sent on every call with an empty key, whether or not hasRedPoint changed the flag.
    ctx().modules().get<CampManager>().dispatchEvent(CampManager::LocalEvent::FLAG_VALUE_CHANGE,
                                                     std::optional<CampConst::FlagKey>{});
}

std::vector<RedPocketEntry> CampRedPocketManager::getUnSendPocket() const {
    std::vector<RedPocketEntry> out;
    out.reserve(mUnpost.size() + mSend.size());
    for (const CampUnpostRedPocketVo& vo : mUnpost) {
        // An unposted envelope has no name to show, so that field stays empty.
        out.push_back({vo.id(), vo.type(), {}, vo.state(), vo.isSend()});
    }
    for (const CampSendRedPocketVo& vo : mSend) {
        out.push_back({vo.id(), vo.type(), vo.name(), vo.state(), vo.isSend()});
    }
    // Ascending state puts Unposted (0) first and Empty (3) last. Posted envelopes b, c and d with
    // states 3, 1 and 1 behind an unposted a come out as a, c, d, b.
    std::stable_sort(out.begin(), out.end(),
                     [](const RedPocketEntry& a, const RedPocketEntry& b) { return a.state < b.state; });
    return out;
}

// Reads the table on the first lookup only. mCfg is set even when no row was usable, so an empty
// table is not read again, and it is never rebuilt, so pointers from getRedPocketCfg stay valid as
// long as the manager.
void CampRedPocketManager::ensureCfg() const {
    if (mCfg) {
        return;
    }
    std::map<int64_t, CampRedPocketCfgVo> rows;
    ConfigManager::forEachRow("camp_envelope_cfg", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto type = key.asNumber()) {
            rows.emplace(*type, CampRedPocketCfgVo(*type, row));
        }
    });
    mCfg = std::move(rows);
}

const CampRedPocketCfgVo* CampRedPocketManager::getRedPocketCfg(int64_t type) const {
    ensureCfg();
    auto it = mCfg->find(type);
    return it == mCfg->end() ? nullptr : &it->second;
}

// Touches posted envelopes only and sends one event for each entry that really changes. The red
// point is recomputed even when no entry matched.
void CampRedPocketManager::changeState(int64_t id, int64_t state) {
    for (CampSendRedPocketVo& vo : mSend) {
        if (vo.id() == id && vo.state() != state) {
            vo.setState(state);
            dispatchEvent(LocalEvent::RED_POCKET_UPDATE);
        }
    }
    hasRedPoint();
}

// Drops the first unposted envelope with this id and ignores an unknown one. No event is sent, and
// the red point needs no update because it depends on mSend alone.
void CampRedPocketManager::removeSendRedPocket(int64_t id) {
    auto it =
        std::find_if(mUnpost.begin(), mUnpost.end(), [id](const CampUnpostRedPocketVo& vo) { return vo.id() == id; });
    if (it != mUnpost.end()) {
        mUnpost.erase(it);
    }
}

// Merges by getInterID: a later record replaces an earlier one, and goods missing from the list
// stay. The event goes out for an empty list too.
void CampRedPocketManager::setChargeData(const google::protobuf::RepeatedPtrField<pt::pt_charge_gift>& list) {
    for (const pt::pt_charge_gift& record : list) {
        ChargeGiftVo vo;
        vo.parseGoodsData(record);
        mGoods.insert_or_assign(vo.getInterID(), vo);
    }
    dispatchEvent(LocalEvent::RED_POCKET_BUY);
}

const ChargeGiftVo* CampRedPocketManager::getChargeData(int64_t type) const {
    auto it = mGoods.find(type);
    return it == mGoods.end() ? nullptr : &it->second;
}

bool CampRedPocketManager::isBuyRedPocket(int64_t type) const {
    const ChargeGiftVo* goods = getChargeData(type);
    return goods != nullptr && goods->getTimes() > goods->getLimits();
}

bool CampRedPocketManager::isTodayHasBuyCount() const {
    // Types run from 1 to kTypeCount; goods stored under other ids are not considered.
    for (int64_t type = 1; type <= kTypeCount; ++type) {
        const ChargeGiftVo* goods = getChargeData(type);
        if (goods != nullptr && goods->getLimits() - goods->getTimes() != 0) {
            return true;
        }
    }
    return false;
}

// Returns nothing despite its name: it writes the result to CampManager. With no posted envelopes
// any_of is false and the flag goes off.
void CampRedPocketManager::hasRedPoint() {
    const bool anyToGrab = std::any_of(mSend.begin(), mSend.end(),
                                       [](const CampSendRedPocketVo& vo) { return vo.state() == State::CanGrab; });
    ctx().modules().get<CampManager>().setFlagValue(CampConst::FlagKey::CampRedBag, anyToGrab);
}

void CampRedPocketManager::reset() {
    mUnpost.clear();
    mSend.clear();
    mSendNum = 0;
    mGetNum = 0;
    mGoods.clear();
    // Cleared directly and not through setHasNew, so CampManager is not called from here. The
    // config rows in mCfg stay.
    mHasNew = false;
    dispatchEvent(LocalEvent::RED_POCKET_NEW);
}
