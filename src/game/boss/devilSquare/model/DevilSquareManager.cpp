/*
 * Holds the state of the wild lands on the client and announces its changes. The constructor turns
 * the configuration table into boss records; after that the parse methods store what they are
 * given and then dispatch a local event, so a listener that reads the getters finds the new
 * values. Hub data is keyed by boss group, scene data by monster template, and the two selections
 * are separate. Scene bosses live in an ordered map from which a flat list is rebuilt for display.
 * A restart empties the live state but leaves the records.
 */
#include "game/boss/devilSquare/model/DevilSquareManager.h"

#include <algorithm>
#include <memory>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ConfigValue.h"
#include "core/global/ConfigView.h"
#include "core/global/GameManager.h"
#include "game/boss/devilSquare/model/vo/DevilSquareBaseVo.h"
#include "game/scene/SceneConst.h"

namespace {

// Every table-valued entry under an integer key, list part first.
template <class Visit>
void eachKeyedRow(const cfg::View& table, Visit visit) {
    // A missing table counts as an empty one, so callers can pass a nested lookup without checking
    // it.
    if (!table) {
        return;
    }
    const cfg::Table& t = *table.table();
    for (size_t i = 0; i < t.list().size(); ++i) {
        if (t.list()[i].isTable()) {
            // The list part is indexed from 0 but keyed from 1: the element at index 0 is visited
            // as key 1, the one at index 4 as key 5. Entries that are not tables are skipped
            // without shifting the keys after them.
            const auto key = static_cast<int64_t>(i) + 1;
            visit(key, table.getTable(key));
        }
    }
    for (const cfg::IntEntry& e : t.intEntries()) {
        if (e.value.isTable()) {
            visit(e.key, table.getTable(e.key));
        }
    }
}

} // namespace

DevilSquareManager::DevilSquareManager(AppContext& ctx) : BossBaseManager(ctx) {
    mBossType = int(SceneConst::SceneType::DevilSquare_Minion);
    // During construction a virtual call resolves to this class, so the override below runs, not
    // one from a further subclass.
    parseBossHomeConfigData(ConfigManager::getConfig("square_config"));
}

void DevilSquareManager::parseBossHomeConfigData(const cfg::View& table) {
    BossBaseManager::parseBossHomeConfigData(table);
    std::vector<std::unique_ptr<DevilSquareBaseVo>> all;
    eachKeyedRow(table, [&](int64_t, const cfg::View& floorRow) {
        // Each map row overwrites the value for floor 1, so the last row visited decides it.
        setNeedVip(1, floorRow.getInt("vip"));
        eachKeyedRow(floorRow.getTable("mon_list"), [&](int64_t group, const cfg::View& bossRow) {
            auto vo = std::make_unique<DevilSquareBaseVo>();
            // The inner key becomes the group id and the map row's own key is dropped, so group
            // ids have to be unique across all map rows, not just within one.
            vo->parseConfigData(1, group, floorRow, bossRow);
            all.push_back(std::move(vo));
        });
    });
    // Filed in order, so that the floor's three lists come out sorted.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->getSort() < b->getSort(); });
    for (auto& vo : all) {
        // Read before the move, because the pointer is empty once the record has been handed over.
        const bool super = vo->getIsSuper();
        const BossBaseVo& added = addBossBaseVo(std::move(vo));
        if (super) {
            addSuperBoss(added);
        } else {
            addNormalBoss(added);
        }
    }
    floorList(1);
    mMaxFloor = 1;
}

const DevilSquareBaseVo* DevilSquareManager::getDevilSquareBaseVo(int64_t group) const {
    // The cast is unchecked: it relies on the records filed under this manager being the type
    // built in parseBossHomeConfigData. An absent record stays null through the cast.
    return static_cast<const DevilSquareBaseVo*>(getBossBaseVo(group));
}

void DevilSquareManager::setSelectBossTid(int64_t group) {
    // Reselecting the current group sends no event. The selection starts at 1, so choosing group 1
    // first is silent too.
    if (group == mSelectBossTid) {
        return;
    }
    mSelectBossTid = group;
    dispatchEvent(LocalEvent::SELECT_BOSS_CHANGE);
}

void DevilSquareManager::addBossBornWatch(int64_t group) {
    // The base updates the watch first, so listeners of the event see the new state.
    BossBaseManager::addBossBornWatch(group);
    dispatchEvent(LocalEvent::BOSS_WATCH_CHANGE, group);
}

void DevilSquareManager::removeBossBornWatch(int64_t group) {
    BossBaseManager::removeBossBornWatch(group);
    dispatchEvent(LocalEvent::BOSS_WATCH_CHANGE, group);
}

void DevilSquareManager::parseBossStateInfoListMsg(const std::vector<DevilSquareBossState>& list) {
    for (const DevilSquareBossState& s : list) {
        setBossStateCd(s.boss_tid, s.relive_time);
        mBossCount[s.boss_tid] = s.count;
    }
    dispatchEvent(LocalEvent::BOSS_STATE_LIST_CHANGE);
}

int64_t DevilSquareManager::getBossCount(int64_t group) const {
    auto it = mBossCount.find(group);
    // An unknown group reads as 0, the same as a group with none left to defeat.
    return it == mBossCount.end() ? 0 : it->second;
}

void DevilSquareManager::parseBossDetailInfoLisgMsg(const std::vector<DevilSquareDetailInfo>& list) {
    for (const DevilSquareDetailInfo& d : list) {
        mDetailDic[d.tid] = d;
    }
    // The map keeps its keys in order: the list comes out sorted by template id.
    mDetailList.clear();
    // Rebuilt whole after the merge: with templates 5 and 9 held and 7 arriving, the list becomes
    // 5, 7, 9. References into the old list are no longer valid afterwards.
    for (const auto& [tid, d] : mDetailDic) {
        mDetailList.push_back(d);
    }
    dispatchEvent(LocalEvent::DETAIL_BOSS_STATE_LIST_CHANGE);
    // Zero stands for no selection. The choice is made after the list event, so listeners already
    // have the list when the selection event reaches them; later lists leave an existing selection
    // alone.
    if (mDetailSelectBossTid == 0 && !mDetailList.empty()) {
        setDetailSelectBossTid(mDetailList.front().tid);
    }
}

const DevilSquareDetailInfo* DevilSquareManager::getDetailBossInfo(int64_t tid) const {
    auto it = mDetailDic.find(tid);
    // The pointer leads into the map; merges update the entry in place, and reStart invalidates
    // it.
    return it == mDetailDic.end() ? nullptr : &it->second;
}

int64_t DevilSquareManager::getDetailBossReliveTime(int64_t tid) const {
    const DevilSquareDetailInfo* d = getDetailBossInfo(tid);
    // Zero covers both a living boss and an unknown template; use getDetailBossInfo to tell them
    // apart.
    return d ? d->relive_time : 0;
}

int DevilSquareManager::getDetailBossState(int64_t tid) const {
    const DevilSquareDetailInfo* d = getDetailBossInfo(tid);
    return d ? d->fight_state : 0;
}

void DevilSquareManager::setDetailSelectBossTid(int64_t tid) {
    if (tid == mDetailSelectBossTid) {
        return;
    }
    mDetailSelectBossTid = tid;
    dispatchEvent(LocalEvent::DETAIL_SELECT_BOSS_CHANGE);
}

void DevilSquareManager::requestBossKillLog(int64_t group) { dispatchEvent(LocalEvent::REQUEST_KILL_LOG, group); }

void DevilSquareManager::parseBossKillLogMsg(int64_t group, const std::vector<BossKillRecord>& list) {
    BossBaseManager::parseBossKillLogMsg(group, list);
    dispatchEvent(LocalEvent::BOSS_KILL_LOG_CHANGE, group);
}

void DevilSquareManager::parseBossHurtMsg(int64_t tid, std::vector<BossHurtRecord> list) {
    BossBaseManager::parseBossHurtMsg(tid, std::move(list));
    dispatchEvent(LocalEvent::BOSS_HURT_CHANGE, tid);
}

void DevilSquareManager::parseMyHurtMsg(const BossHurtRecord& record, int64_t tid) {
    BossBaseManager::parseMyHurtMsg(record, tid);
    dispatchEvent(LocalEvent::MY_HURT_CHANGE);
}

void DevilSquareManager::parseAngerMsg(int64_t anger) {
    mAnger = anger;
    dispatchEvent(LocalEvent::ANGER_CHANGE);
}

void DevilSquareManager::parseMyAngerMsg(int64_t anger) {
    mMyAnger = anger;
    dispatchEvent(LocalEvent::MY_ANGER_CHANGE);
}

void DevilSquareManager::parseLuckyMsg(int64_t lucky) {
    mLucky = lucky;
    dispatchEvent(LocalEvent::LUCKY_CHANGE);
}

void DevilSquareManager::parseActivityStateMsg(int state, int64_t endTime) {
    mActivityState = state;
    mActivityStateEndTime = endTime;
    dispatchEvent(LocalEvent::ACTIVITY_STATE_CHANGE);
}

void DevilSquareManager::parseOddTimeMsg(int type, int64_t endTime) {
    // One end time is kept per type, so a new message replaces just its own type's.
    mNotifiOddTimeEnd[type] = endTime;
    dispatchEvent(LocalEvent::NOTIFI_ODD_TIME_CHANGE, type);
}

int64_t DevilSquareManager::getNotifiOddTimeEnd(int type) {
    // Taken by reference so that an expired time is cleared in the map itself. With an end of
    // 1000, a clock of 999 returns 1000, while a clock of 1000 stores and returns 0. Asking for an
    // unknown type adds an entry of 0.
    int64_t& end = mNotifiOddTimeEnd[type];
    if (end <= ctx().gameManager().getClientTime()) {
        end = 0;
    }
    return end;
}

void DevilSquareManager::parseEnterTimesMsg(int64_t remaining, int64_t purchasable) {
    mOddTimes = remaining;
    mCanBuyTimes = purchasable;
    dispatchEvent(LocalEvent::ENTER_TIMES_CHANGE);
}

void DevilSquareManager::reStart() {
    BossBaseManager::reStart();
    // These values must match the member initialisers in the header; a field added there needs its
    // reset here. No event is dispatched by these assignments, so views have to refresh by other
    // means.
    mSelectBossTid = 1;
    mOddTimes = 0;
    mCanBuyTimes = 0;
    mAnger = 0;
    mMyAnger = 0;
    mLucky = 0;
    mActivityState = int(ActivityState::Closed);
    mActivityStateEndTime = 0;
    mNotifiOddTimeEnd.clear();
    mBossCount.clear();
    mDetailDic.clear();
    mDetailList.clear();
    mDetailSelectBossTid = 0;
}
