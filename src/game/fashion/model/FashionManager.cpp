/*
 * Loads the costume base and star tables once at construction, merges the server's records over
 * them and answers the costume screens' queries. getDataByTid hands out the live record before the
 * config one through their common base type, so callers need not know which they hold. The records
 * keep a pointer back to this manager and ask it for the own sex and the star rows. Server data
 * enters through parseListMsg, which updates the records, then the total, then raises LIST_CHANGE,
 * and last evaluates the red dots. The selections and the display list are shared state that the
 * screens set and read here.
 */
#include "game/fashion/model/FashionManager.h"

#include <algorithm>

#include "FashionProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/RoleInfoConsts.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"

namespace {

// Handed out by reference for a part without costumes, so it must outlive the call.
const std::vector<int64_t> kNoTids;

} // namespace

FashionManager::FashionManager(AppContext& ctx) : Model(ctx) { loadConfig(); }

// Runs in the constructor's body, when the maps already exist. The records receive *this but only
// store its address while they are built, so nothing calls back into a half-filled manager.
void FashionManager::loadConfig() {
    ConfigManager::forEachRow("fashion_base", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        const std::optional<int64_t> tid = key.asNumber();
        if (!tid) {
            return;
        }
        // The first row of a tid wins. The added flag also keeps a repeated tid from being listed
        // twice under its part.
        auto [it, added] = mBaseDic.try_emplace(*tid, row, *tid, *this);
        if (added) {
            mBaseTidDicByType[it->second.getType()].push_back(*tid);
        }
    });
    ConfigManager::forEachRow("fashion_upgrade", [this](const ConfigManager::RowKey&, const cfg::View& row) {
        FashionUpgradeVo vo(row, *this);
        // Both keys are copied out first because the record itself is moved into the map below.
        const int64_t tid = vo.getTid();
        const int star = vo.getStar();
        // Here a later row for the same tid and star replaces the earlier one, unlike in the base
        // table.
        mUpgradeDic[tid].insert_or_assign(star, std::move(vo));
    });
}

// Costumes absent from the list keep their records, so a list may carry just the changed ones;
// removal happens in resetData alone.
void FashionManager::parseListMsg(const std::vector<FashionProtocol::pt_fashion>& list, int64_t totalFight) {
    for (const FashionProtocol::pt_fashion& msg : list) {
        const int64_t tid = msg.id();
        auto live = mInfoDic.find(tid);
        if (live == mInfoDic.end()) {
            const FashionBaseVo* base = getBaseVoByTid(tid);
            if (base == nullptr) {
                log_warn("FashionManager: a costume the table lacks is skipped:", tid);
                continue;
            }
            // Map nodes do not move, so pointers to other live records survive this insertion. A
            // config pointer fetched earlier for this tid stays a config record and must be
            // fetched again to see the live state.
            live = mInfoDic.emplace(tid, FashionVo(*base)).first;
        }
        live->second.parseMsgData(msg);
    }
    // Stored before the event so that listeners read the new total. The red dots follow the event,
    // so a LIST_CHANGE listener still sees the previous ones.
    mTotalFight = totalFight;
    dispatchEvent(LocalEvent::LIST_CHANGE);
    checkThingTip();
}

const FashionBaseVo* FashionManager::getDataByTid(int64_t tid) const {
    if (auto it = mInfoDic.find(tid); it != mInfoDic.end()) {
        return &it->second;
    }
    return getBaseVoByTid(tid);
}

const FashionBaseVo* FashionManager::getBaseVoByTid(int64_t tid) const {
    auto it = mBaseDic.find(tid);
    return it == mBaseDic.end() ? nullptr : &it->second;
}

const std::vector<int64_t>& FashionManager::getBaseTidListByType(Type type) const {
    auto it = mBaseTidDicByType.find(type);
    return it == mBaseTidDicByType.end() ? kNoTids : it->second;
}

// Walks the costumes in ascending tid, so the lowest one wins when several share an item. The
// result is the config record, which reports star 0 and inactive even for an owned costume.
const FashionBaseVo* FashionManager::getBaseVoByPropsTid(int64_t itemTid) const {
    for (const auto& [tid, vo] : mBaseDic) {
        if (vo.checkTidIsMaterial(itemTid)) {
            return &vo;
        }
    }
    return nullptr;
}

const FashionUpgradeVo* FashionManager::getUpgradeVo(int64_t tid, int star) const {
    auto stars = mUpgradeDic.find(tid);
    if (stars == mUpgradeDic.end()) {
        return nullptr;
    }
    auto it = stars->second.find(star);
    return it == stars->second.end() ? nullptr : &it->second;
}

int FashionManager::getMaxStarByTid(int64_t tid) const {
    auto stars = mUpgradeDic.find(tid);
    // The inner map is sorted by star, so its last key is the highest: rows for 1, 2 and 3 give 3.
    return stars == mUpgradeDic.end() || stars->second.empty() ? 0 : stars->second.rbegin()->first;
}

bool FashionManager::getIsActiveByTid(int64_t tid) const {
    const FashionBaseVo* vo = getDataByTid(tid);
    return vo != nullptr && vo->getIsActive();
}

void FashionManager::setNowSelectType(Type type) {
    if (type == mNowSelectType) {
        return;
    }
    mNowSelectType = type;
    dispatchEvent(LocalEvent::NOW_SELECT_TYPE_CHANGE);
}

// Each part remembers its own selection. With notify false the tid is stored silently, and a later
// call with the same tid then raises nothing either.
void FashionManager::setNowSelectTid(Type type, int64_t tid, bool notify) {
    auto it = mNowSelectTidDic.find(type);
    if (it != mNowSelectTidDic.end() && it->second == tid) {
        return;
    }
    mNowSelectTidDic[type] = tid;
    if (notify) {
        dispatchEvent(LocalEvent::NOW_SELECT_TID_CHANGE, type);
    }
}

std::optional<int64_t> FashionManager::getNowSelectTid(std::optional<Type> type) const {
    auto it = mNowSelectTidDic.find(type.value_or(mNowSelectType));
    return it == mNowSelectTidDic.end() ? std::nullopt : std::optional<int64_t>(it->second);
}

std::vector<int64_t> FashionManager::getShowTidListByType(Type type, bool refresh) {
    // The cached list does not record its part, so the part is taken from its first tid. The
    // emptiness test must come first, since front() needs an element.
    const bool otherPart = !mNowShowTidList.empty() && [&] {
        const FashionBaseVo* first = getBaseVoByTid(mNowShowTidList.front());
        return first == nullptr || first->getType() != type;
    }();
    // A costume that becomes active keeps its old place in the cached list until a call passes
    // refresh.
    if (refresh || mNowShowTidList.empty() || otherPart) {
        std::vector<int64_t> list = getBaseTidListByType(type);
        std::vector<std::pair<bool, int64_t>> keyed;
        keyed.reserve(list.size());
        for (int64_t tid : list) {
            // The flag is negated because false sorts before true: with 30 active and 10 and 20
            // not, the pairs (false,30), (true,10), (true,20) give 30, 10, 20.
            keyed.emplace_back(!getIsActiveByTid(tid), tid);
        }
        std::sort(keyed.begin(), keyed.end());
        mNowShowTidList.clear();
        for (const auto& [inactive, tid] : keyed) {
            mNowShowTidList.push_back(tid);
        }
    }
    return mNowShowTidList;
}

void FashionManager::setNowSelectFight(int64_t, int64_t fight, int64_t nextFight) {
    mNowSelectFight = fight;
    mNowSelectNextFight = nextFight;
    dispatchEvent(LocalEvent::NOW_SELECT_FIGHT_CHANGE);
}

std::vector<KeyValueVo> FashionManager::getTotalAttList() const {
    std::vector<KeyValueVo> total;
    for (const auto& [tid, vo] : mInfoDic) {
        // Just the current star's row is added, because a row holds totals and not the gain over
        // the star before.
        const FashionUpgradeVo* star = getUpgradeVo(tid, vo.getStar());
        if (star == nullptr) {
            continue;
        }
        for (const KeyValueVo& att : star->getAttList()) {
            auto it = std::find_if(total.begin(), total.end(),
                                   [&](const KeyValueVo& e) { return e.getKey() == att.getKey(); });
            // Attributes with the same key merge into one entry: 100 from one costume and 50 from
            // another give 150.
            if (it == total.end()) {
                total.push_back(att);
            } else {
                it->setValue(it->getValue() + att.getValue());
            }
        }
    }
    return total;
}

std::optional<int> FashionManager::getOwnSex() const {
    const RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    const int sex = role.getSex();
    // A role id of 0 means that the role record has not been filled yet, so its sex is not used.
    if (role.getID() == 0 || (sex != 1 && sex != 2)) {
        return std::nullopt;
    }
    return sex;
}

bool FashionManager::checkOneThingTip(const FashionBaseVo& vo) const {
    const BagManager& bag = ctx().modules().get<BagManager>();
    auto enough = [&](const std::optional<KeyValueVo>& item) {
        return item && bag.getPropsNumByTid(item->getKey()) >= item->getValue();
    };
    // A permanently active costume is judged by the cost of its next star; at star 2 it needs the
    // star-3 item in the bag. An unowned, expired or timed one falls through to its activation
    // items, where either kind is enough.
    if (vo.getIsActive() && vo.getExpireTime() == 0) {
        if (vo.getIsMaxStar() || !vo.getIsCanUpgrade()) {
            return false;
        }
        const FashionUpgradeVo* next = getUpgradeVo(vo.getTid(), vo.getStar() + 1);
        return next != nullptr && enough(next->getUpgradeProps());
    }
    return enough(vo.getActivityItem(FashionConst::LimitType::Permanent)) ||
           enough(vo.getActivityItem(FashionConst::LimitType::Timeliness));
}

void FashionManager::checkThingTip() {
    bool total = false;
    const bool open =
        ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::Fashion);
    if (open && getOwnSex()) {
        for (const auto& [type, tids] : mBaseTidDicByType) {
            std::map<int64_t, bool>& dots = mThingTipDic[type];
            for (int64_t tid : tids) {
                // The tids come from the base table, so getDataByTid cannot return null here.
                const bool dot = checkOneThingTip(*getDataByTid(tid));
                dots[tid] = dot;
                // There is no early exit once a dot is found, since the per-costume flags are
                // queried one by one afterwards.
                total = total || dot;
            }
        }
    }
    // Reported also when false, so that a dot shown earlier goes out.
    ctx().modules().get<RoleInfoManager>().setThingTipState(RoleInfoConsts::TabType::Fashion.type, total);
    dispatchEvent(LocalEvent::THING_TIP_CHANGE);
}

bool FashionManager::getThingTipByType(Type type) const {
    auto it = mThingTipDic.find(type);
    if (it == mThingTipDic.end()) {
        return false;
    }
    return std::any_of(it->second.begin(), it->second.end(), [](const auto& e) { return e.second; });
}

bool FashionManager::getThingTipByTypeAndTid(Type type, int64_t tid) const {
    auto it = mThingTipDic.find(type);
    if (it == mThingTipDic.end()) {
        return false;
    }
    auto dot = it->second.find(tid);
    return dot != it->second.end() && dot->second;
}

void FashionManager::setExpireRemindTid(std::optional<int64_t> tid) {
    if (tid == mExpireRemindTid) {
        return;
    }
    mExpireRemindTid = tid;
    dispatchEvent(LocalEvent::EXPIRE_REMIND_TID_CHANGE);
}

// Clears without raising events and leaves the config tables, which are loaded just once. Pointers
// to live records obtained earlier are invalid after this.
void FashionManager::resetData() {
    mInfoDic.clear();
    mNowSelectTidDic.clear();
    mNowShowTidList.clear();
}
