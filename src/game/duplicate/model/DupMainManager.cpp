/*
 * Holds the dungeon data that the windows and the controller read: a catalogue built from
 * configuration on first use, and the state that server messages bring. The catalogue getters
 * build it themselves, so they can be called in any order. The parse methods store first and
 * dispatch afterwards, so a listener can read the new state back from here. Some changes are told
 * through the manager's own events, others through the global ones.
 */
#include "game/duplicate/model/DupMainManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/GameManager.h"
#include "core/utils/LogUtil.h"
#include "game/bag/model/BagBaseManager.h"
#include "game/props/model/vo/PropsVo.h"

DupMainManager::~DupMainManager() = default;

void DupMainManager::buildCatalogue() {
    if (mCatalogueBuilt) {
        return;
    }
    mCatalogueBuilt = true;
    ConfigManager::forEachRow("dup_config", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        const std::optional<int64_t> tid = key.asNumber();
        if (!tid) {
            return;
        }
        // `mDupBaseVos` owns the record, while the groups and the scene index keep plain pointers
        // to it. Those pointers hold only while the entry is neither replaced nor erased.
        auto vo = std::make_unique<DupBaseVo>(*tid, row);
        const DupBaseVo* p = vo.get();
        mDupBaseVos[*tid] = std::move(vo);
        mGroups[p->getGroupId()].push_back(p);
        // Several dungeons may share a scene; that is worth a warning only when their type or
        // sub-type differs, since the scene lookups answer with those two values.
        auto [it, added] = mSceneDups.try_emplace(p->getSceneTid(), p);
        if (!added && (it->second->getType() != p->getType() || it->second->getSubType() != p->getSubType())) {
            // The first row read keeps the scene.
            log_warn("dup_config: scene", p->getSceneTid(), "is named by dungeons", it->second->getTid(), "and",
                     *tid, "of other types; it keeps", it->second->getTid());
        }
    });
}

const DupBaseVo* DupMainManager::getDupBaseVo(int64_t tid) {
    buildCatalogue();
    auto it = mDupBaseVos.find(tid);
    return it == mDupBaseVos.end() ? nullptr : it->second.get();
}

const std::vector<const DupBaseVo*>* DupMainManager::getDupListByGroupId(int64_t groupId) {
    buildCatalogue();
    auto it = mGroups.find(groupId);
    return it == mGroups.end() ? nullptr : &it->second;
}

// Equip is also the answer for a scene outside the catalogue, so ask `isDupScene` first where that
// difference matters.
DupConst::DupType DupMainManager::getDupTypeBySceneId(int64_t sceneId) {
    buildCatalogue();
    auto it = mSceneDups.find(sceneId);
    return it == mSceneDups.end() ? DupConst::DupType::Equip : DupConst::DupType(it->second->getType());
}

std::optional<int> DupMainManager::getDupSubTypeBySceneId(int64_t sceneId) {
    buildCatalogue();
    auto it = mSceneDups.find(sceneId);
    return it == mSceneDups.end() ? std::nullopt : std::optional<int>(it->second->getSubType());
}

bool DupMainManager::isDupScene(int64_t sceneId) {
    buildCatalogue();
    return mSceneDups.count(sceneId) != 0;
}

void DupMainManager::parseDupInfoMsgData(int64_t sceneId, int64_t dupId, int dupType, int dupSubType) {
    mCurDupData = CurDupData{sceneId, dupId, dupType, dupSubType};
    dispatchEvent(LocalEvent::DUP_INFO_CHNAGE);
}

// Clears the current dungeon, the waiting plots and the stars. The finish and fail results, the
// dungeon bag and the exit parameters stay as they are.
void DupMainManager::reset() {
    mCurDupData = CurDupData{};
    mPlotQueue.clear();
    mStarInfo.reset();
}

// The first list for a dungeon is kept whole. Later ones for the same dungeon update the held
// entries by type: with types 1 and 2 held, a message carrying only type 2 changes that entry and
// leaves type 1, and a type not held is not added.
void DupMainManager::parseDupStarMsgData(const std::vector<DupStarEntry>& starList, int64_t dupId) {
    if (!mStarInfo || mStarInfo->dup_id != dupId) {
        mStarInfo = DupStarInfo{starList, dupId};
    } else {
        for (DupStarEntry& held : mStarInfo->star_list) {
            for (const DupStarEntry& got : starList) {
                if (got.type == held.type) {
                    held.count = got.count;
                    held.count2 = got.count2;
                    held.state = got.state;
                }
            }
        }
    }
    // Listeners get the list as received, which may be only part of what `mStarInfo` holds.
    ctx().globalEvents().dispatchEvent(Event::DUP_STAR_UPDATE, starList, dupId);
}

const DupPlotVo* DupMainManager::getDupPlotVo(int64_t id) {
    if (!mPlotsBuilt) {
        mPlotsBuilt = true;
        ConfigManager::forEachRow("dup_plot", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
            if (std::optional<int64_t> plotId = key.asNumber()) {
                // `try_emplace` leaves an entry that is already there untouched.
                mPlotVos.try_emplace(*plotId, *plotId, row);
            }
        });
    }
    auto it = mPlotVos.find(id);
    return it == mPlotVos.end() ? nullptr : &it->second;
}

void DupMainManager::setPlot(int64_t plotId) {
    if (plotId > 0) {
        mPlotQueue.push_back(plotId);
    }
}

// Takes the oldest waiting plot out of the queue, so each queued id is handed out once.
std::optional<int64_t> DupMainManager::getPlot() {
    if (mPlotQueue.empty()) {
        return std::nullopt;
    }
    int64_t id = mPlotQueue.front();
    mPlotQueue.pop_front();
    return id;
}

// 0 means that no trigger is recorded for the plot.
int64_t DupMainManager::getTriggerId(int64_t plotId) const {
    auto it = mTriggerMap.find(plotId);
    return it == mTriggerMap.end() ? 0 : it->second;
}

void DupMainManager::parseDupFinishMsg(int64_t dupId, int64_t passTime,
                                       std::vector<PropsProtocol::pt_bag_props> gotList, std::vector<int64_t> helpId,
                                       std::vector<int64_t> bossList) {
    mFinishInfo = DupFinishInfo{dupId, passTime, std::move(gotList), std::move(helpId), std::move(bossList)};
    dispatchGlobalEvent(Event::DUP_FINISH);
}

void DupMainManager::parseDupFailMsg(int64_t dupId, std::vector<int64_t> typeList, int64_t dupType) {
    mFailInfo = DupFailInfo{dupId, std::move(typeList), dupType};
    dispatchGlobalEvent(Event::DUP_FAIL);
}

// Type 0 replaces the bag, and any other type adds to the money and experience. Only type 1 also
// merges items: with 3 of a tid held, a record of 2 more makes 5. Under other types each record
// becomes an entry of its own, even when its tid is already there.
void DupMainManager::parseDupBagMsg(int64_t type, int64_t money, int64_t exp,
                                    const google::protobuf::RepeatedPtrField<PropsProtocol::pt_bag_props>& list) {
    if (type == 0) {
        mMoney = money;
        mExp = exp;
        mPropsList.clear();
    } else {
        mMoney += money;
        mExp += exp;
    }
    for (const PropsProtocol::pt_bag_props& record : list) {
        if (type == 1) {
            auto held = std::find_if(mPropsList.begin(), mPropsList.end(),
                                     [&](const std::shared_ptr<PropsVo>& p) { return p->getTid() == record.tid(); });
            // Role equipment is not stacked, so a second piece with the same tid gets its own
            // entry.
            if (held != mPropsList.end() && !(*held)->getIsRoleEquip()) {
                (*held)->setCount((*held)->getCount() + record.count());
                continue;
            }
        }
        auto item = std::make_shared<PropsVo>();
        item->setPropsMsgData(record);
        mPropsList.push_back(std::move(item));
    }
    // Equal sorts keep their arrival order.
    std::stable_sort(mPropsList.begin(), mPropsList.end(),
                     [](const std::shared_ptr<PropsVo>& a, const std::shared_ptr<PropsVo>& b) {
                         return BagBaseManager::sortPropList(a, b);
                     });
    // Sent after the sort, so listeners read the list in its final order.
    dispatchEvent(LocalEvent::DUP_BAG_UPDATE);
}

DupBag DupMainManager::getDupBag() const {
    DupBag bag{mMoney, mExp, {}};
    bag.propsList.assign(mPropsList.begin(), mPropsList.end());
    return bag;
}

// `time` comes in relative to now and is stored as a moment on the client clock: 30 given at
// client time 1000 becomes 1030. Passing a stored value back in would add the clock twice. No
// parameters clears the held ones, and listeners are told in either case.
void DupMainManager::setExitParam(std::optional<ExitParams> params) {
    if (params && params->time) {
        *params->time += ctx().gameManager().getClientTime();
    }
    mExitParam = std::move(params);
    dispatchEvent(LocalEvent::EXIT_PARAMS_CHANGE);
}
