/*
 * Serves item templates and the drop-to-item index from configuration tables, filling both on
 * demand, and records move requests in memory. The static lookups go through the current context.
 */
#include "game/props/model/PropsManager.h"

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/props/model/vo/PropsVo.h"

const PropsBaseVo* PropsManager::getPropsBaseVoByTid(int64_t tid) {
    if (auto it = mBaseVos.find(tid); it != mBaseVos.end()) {
        return &it->second;
    }
    cfg::View row = ConfigManager::getConfig("item_data", tid);
    if (!row) {
        return nullptr;
    }
    // A rehash of an unordered_map moves no elements, so template pointers already handed out stay
    // valid.
    return &mBaseVos.emplace(tid, PropsBaseVo(tid, std::move(row))).first->second;
}

void PropsManager::moveProps(std::shared_ptr<const PropsVo> item, int toBagType) {
    if (!item) {
        return;
    }
    // The log line reads the item before the next statement moves the pointer away.
    log_info("moveProps: item", item->getId(), "to bag type", toBagType, "(no item packet to send yet)");
    mMoveRequests.push_back({std::move(item), toBagType});
}

PropsManager* PropsManager::find() {
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    return modules ? modules->find<PropsManager>() : nullptr;
}

PropsCatalogue* PropsCatalogue::find() { return PropsManager::find(); }

std::optional<int64_t> PropsManager::getItemByDropId(int64_t dropId) {
    if (!mDropItems) {
        // Creating the map before the rows are read marks the index as built, so even an empty
        // table is walked once.
        mDropItems.emplace();
        // A list table: its key is a position, so the rows are indexed by their own `id`.
        ConfigManager::forEachRow("drop_mapping", [&](const ConfigManager::RowKey&, const cfg::View& row) {
            // If two rows share an id, emplace keeps the first one met.
            mDropItems->emplace(row.getInt("id"), row.getInt("item"));
        });
    }
    auto it = mDropItems->find(dropId);
    if (it == mDropItems->end()) {
        return std::nullopt;
    }
    return it->second;
}
