/*
 * Keeps the last mine state the server reported and tells listeners by events that it changed. The
 * parse and set methods write the fields, the log and the fighters, then dispatch, and readers
 * take the values back through the getters. Log entries are owned by mLogList while mLogById
 * points at the same objects, so the two must grow and be cleared together. The config tables are
 * read once in the constructor and survive resetAllData.
 */
#include "game/camp/model/CampMineManager.h"

#include <algorithm>

#include "CampMineProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/camp/model/CampConst.h"
#include "game/role/model/RoleManager.h"

namespace {

// Serves the member and the HP records alike, since both offer these accessors; a field added here
// must exist in both messages.
template <class Record>
void fillFighter(AsynOneVsOneSceneMemberInfoVo& vo, const Record& r) {
    vo.setHp(r.hp());
    vo.setMaxHp(r.hp_max());
    vo.setPetTid(r.pet_tid());
    vo.setPetHp(r.pet_hp());
    vo.setPetMaxHp(r.pet_hp_max());
    vo.setPetLv(r.pet_level());
}

} // namespace

CampMineManager::CampMineManager(AppContext& ctx) : Model(ctx) {
    ConfigManager::forEachRow("camp_ore", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto type = key.asNumber()) {
            // Rows whose key is not a number are skipped. For a repeated type try_emplace keeps
            // the first row, while the VIP table below keeps the last.
            mConfigDataDic.try_emplace(static_cast<int>(*type), static_cast<int>(*type), row);
        }
    });
    ConfigManager::forEachRow("camp_ore_vip_privilege", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto vip = key.asNumber()) {
            mVipTimesConfig[static_cast<int>(*vip)] = {static_cast<int>(row.getInt("ore_harvest_times")),
                                                       static_cast<int>(row.getInt("ore_rob_times"))};
        }
    });
}

void CampMineManager::parseInfoMsg(const Info& info) {
    mNowDigState = info.state;
    // May send MAIN_REMIND_STATE_CHANGE before the fields below are written, so its listeners can
    // rely on the new dig state but not on the new counts; those are complete at INFO_CHANGE.
    setMainIsRemind(info.state == CampConst::MineDigState::DigOut || info.state == CampConst::MineDigState::BeLoot);
    mNowType = info.pickaxType;
    mFreeUpgradeTimes = info.freeUpgradeTimes;
    mMaxFreeUpgradeTimes = info.maxFreeUpgradeTimes;
    mUpgradePrice = info.upgradePrice;
    mLastDigTimes = info.lastDigTimes;
    mMaxDigTimes = info.maxDigTimes;
    mLastLootTimes = info.lastLootTimes;
    mMaxLootTimes = info.maxLootTimes;
    mDigEndTime = info.digEndTime;
    mNowLucky = info.lucky;
    mNowDigLogId = info.digLogId;
    dispatchEvent(LocalEvent::INFO_CHANGE);
}

void CampMineManager::parseLogMsg(int64_t isInit, std::span<const CampMineProtocol::pt_camp_mine_log> records) {
    for (const CampMineProtocol::pt_camp_mine_log& record : records) {
        // operator[] adds a null slot for an unknown id, which marks the entry as new.
        CampMineLogVo*& held = mLogById[record.id()];
        if (!held) {
            // The bare address outlasts growth and sorting of the vector, because these move the
            // unique_ptr and not the entry.
            held = mLogList.emplace_back(std::make_unique<CampMineLogVo>()).get();
            held->parseMsgData(record);
            // The entry is parsed and filed by now, so getMainLogRemindParam can already find it
            // when the event goes out.
            if (isInit == 1 && !mMainLogRemindId && record.type() == CampConst::MineLogType::BeLoot) {
                setMainLogRemindParam(record.id());
            }
            continue;
        }
        // A known entry is updated in place, which keeps pointers from getLogVoById usable, and it
        // never sets the reminder.
        held->parseMsgData(record);
    }
    sortLogList();
    dispatchEvent(LocalEvent::LOG_LIST_CHANGE);
}

void CampMineManager::sortLogList() {
    // The comparison must stay strict, as std::sort requires; entries with equal times end up in
    // no fixed order.
    std::sort(mLogList.begin(), mLogList.end(),
              [](const std::unique_ptr<CampMineLogVo>& a, const std::unique_ptr<CampMineLogVo>& b) {
                  return a->getTime() > b->getTime();
              });
}

const CampMineVo* CampMineManager::getConfigDataByType(std::optional<int> type) const {
    if (!type) {
        return nullptr;
    }
    auto it = mConfigDataDic.find(*type);
    return it == mConfigDataDic.end() ? nullptr : &it->second;
}

bool CampMineManager::getNowIsMaxType() const { return mNowType == CampConst::MinePickaxType::VioletGold; }

const CampMineLogVo* CampMineManager::getLogVoById(int64_t id) const {
    auto it = mLogById.find(id);
    return it == mLogById.end() ? nullptr : it->second;
}

bool CampMineManager::getDigThingTip() const {
    // Before the first report the state is empty and gives no tip. Every state but Digging passes,
    // DigOut and BeLoot included.
    return mLastDigTimes > 0 && mNowDigState && *mNowDigState != CampConst::MineDigState::Digging;
}

void CampMineManager::setScenePlayerList(std::span<const CampMineProtocol::pt_camp_mine_member> records) {
    mScenePlayerList.clear();
    for (const CampMineProtocol::pt_camp_mine_member& r : records) {
        AsynOneVsOneSceneMemberInfoVo& vo = mScenePlayerList.emplace_back();
        const CampMineProtocol::pt_camp_mine_player& p = r.player();
        vo.setPlayerID(p.player_id());
        vo.setPlayerName(p.name());
        vo.setCareer(p.career());
        vo.setSex(p.sex());
        vo.setLevel(p.lvl());
        vo.setHeadIcon(p.head_icon());
        vo.setVipLevel(p.vip_level());
        vo.setCampNoble(p.camp_noble());
        vo.setCampId(p.camp_id());
        fillFighter(vo, r);
    }
    dispatchEvent(LocalEvent::SCENE_MEMEBER_LIST);
}

void CampMineManager::parseScenePlayerHpMsg(std::span<const CampMineProtocol::pt_camp_mine_hp> records) {
    for (const CampMineProtocol::pt_camp_mine_hp& r : records) {
        for (AsynOneVsOneSceneMemberInfoVo& vo : mScenePlayerList) {
            // An id that is not in the list is ignored; hits never add a fighter.
            if (vo.getPlayerID() == r.player_id()) {
                fillFighter(vo, r);
            }
        }
    }
    dispatchEvent(LocalEvent::MEMBER_HP_UPDATE);
}

void CampMineManager::setMainIsRemind(bool remind) {
    if (mMainIsRemind == remind) {
        return;
    }
    mMainIsRemind = remind;
    dispatchEvent(LocalEvent::MAIN_REMIND_STATE_CHANGE);
}

void CampMineManager::setMainLogRemindParam(std::optional<int64_t> logId) {
    mMainLogRemindId = logId;
    dispatchEvent(LocalEvent::MAIN_REMIND_LOG_PARAM_CHANGE);
}

const CampMineLogVo* CampMineManager::getMainLogRemindParam() const {
    // Only the id is stored, so a cleared log gives null here instead of a pointer to a destroyed
    // entry.
    return mMainLogRemindId ? getLogVoById(*mMainLogRemindId) : nullptr;
}

int CampMineManager::checkTimesIsMaxByType(MineTimesKind kind) const {
    const auto vip = static_cast<int>(ctx().modules().get<RoleManager>().getRoleBaseVo().getVipLv());
    auto limitOf = [kind](const VipTimes& t) { return kind == MineTimesKind::Dig ? t.digTimes : t.lootTimes; };
    auto own = mVipTimesConfig.find(vip);
    if (own == mVipTimesConfig.end()) {
        return 0;
    }
    const int limit = limitOf(own->second);
    // The map runs by ascending VIP level. With limits 3, 3 and 5 at levels 2, 3 and 4, a level 2
    // player gets 4: level 3 offers no more than his own 3.
    for (auto it = own; it != mVipTimesConfig.end(); ++it) {
        if (limitOf(it->second) > limit) {
            return it->first;
        }
    }
    return 0;
}

void CampMineManager::resetAllData() {
    mLogList.clear();
    mLogById.clear();
    mScenePlayerList.clear();
    mNowDigState.reset();
    mNowType = 0;
    mFreeUpgradeTimes = 0;
    mMaxFreeUpgradeTimes = 0;
    mUpgradePrice = 0;
    mLastDigTimes = 0;
    mMaxDigTimes = 0;
    mLastLootTimes = 0;
    mMaxLootTimes = 0;
    mDigEndTime = 0;
    mNowLucky = 0;
    mNowDigLogId = 0;
    mEndTime = 0;
    mLootSortType.reset();
    mJumpFunId.reset();
    mFightIsStart = false;
    // Comes after the fields are cleared, so a listener reads the emptied manager. The log
    // reminder needs its own check, because its setter dispatches on every call.
    setMainIsRemind(false);
    if (mMainLogRemindId) {
        setMainLogRemindParam(std::nullopt);
    }
}
