/*
 * Joins the server's retrieval records with the rows of the configuration table and keeps the
 * result as one list. The constructor reads the rows once; a full message then rebuilds the list
 * and the red point, while an update only patches records already held. Both end with UPDATE_INFO,
 * sent once the list is complete.
 */
#include "game/activity/model/FindResourcesManager.h"

#include <algorithm>

#include "ActivityProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyManager.h"

FindResourcesManager::FindResourcesManager(AppContext& ctx) : Model(ctx) {
    ConfigManager::forEachRow(kTable, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (auto id = key.asNumber()) {
            mBaseDic[*id] = std::make_unique<FindResourcesBaseVo>(*id, row);
        }
    });
}

void FindResourcesManager::setFindResourcesData(const Records& list, int64_t rate) {
    mList.clear();
    for (const auto& record : list) {
        FindResourcesVo vo;
        vo.parseMsgData(record, rate);
        // A record whose id has no row still enters the list, just without base data.
        if (const auto* base = getFindResourcesDicByTid(record.id())) {
            vo.setBaseData(*base);
        }
        mList.push_back(std::move(vo));
    }
    // Retrievals left of 0, 0 and 2 give true; an empty list gives false and so clears the point.
    const bool red = std::any_of(mList.begin(), mList.end(), [](const auto& vo) { return vo.getTimes() > 0; });
    ctx().modules().get<DailyManager>().setRedPointByKey(ActivityConst::TabType::FindResourcesTab.type, red);
    dispatchEvent(LocalEvent::UPDATE_INFO);
}

void FindResourcesManager::updateFindResourcesData(const Records& list) {
    for (FindResourcesVo& vo : mList) {
        // There is no break after a match, so if an id comes twice the later record wins. An id
        // that is not held is ignored, not added.
        for (const auto& record : list) {
            if (record.id() != vo.getId()) {
                continue;
            }
            vo.setTimes(record.times());
            vo.setAwardList(FindResourcesVo::awardsOf(record));
            vo.setDiamond(record.diamond());
            vo.setVoucher(record.yb());
            vo.setActivePoint(record.hyd_left());
            vo.setGainActivePoint(record.hyd_gain());
        }
    }
    dispatchEvent(LocalEvent::UPDATE_INFO);
}

const FindResourcesBaseVo* FindResourcesManager::getFindResourcesDicByTid(int64_t id) const {
    auto it = mBaseDic.find(id);
    return it == mBaseDic.end() ? nullptr : it->second.get();
}
