/*
 * Serves transformation rows by id, reading the table on the first lookup, and turns the own
 * role's change to a non-zero make-up into a global event.
 */
#include "game/makeUp/model/MakeUpManager.h"

#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/makeUp/MakeUpEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"

MakeUpManager::MakeUpManager(AppContext& ctx) : Model(ctx) {
    ctx.modules().get<RoleManager>().getRoleBaseVo().addEventListener<&MakeUpManager::onRoleMakeUpChange>(
        LivethingVoEvent::MAKE_UP_CHANGE, this);
}

// A change to an armour is a mount; a change to none is the dismount.
void MakeUpManager::onRoleMakeUpChange() {
    if (ctx().modules().get<RoleManager>().getRoleBaseVo().getMakeUpID() != 0) {
        dispatchGlobalEvent(Event::MAKE_UP_COMPLETE);
    }
}

void MakeUpManager::parseConfigData(const cfg::View& table) {
    std::unordered_map<int64_t, MakeUpBaseVo> dic;
    const cfg::Table& t = *table.table();
    for (size_t i = 0; i < t.list().size(); ++i) {
        if (t.list()[i].isTable()) {
            // The list is indexed from 0 but ids start at 1, so index 0 becomes id 1; entries that
            // are not tables leave their id without a record.
            const int64_t id = int64_t(i) + 1;
            dic.insert_or_assign(id, MakeUpBaseVo(id, table.getTable(id)));
        }
    }
    for (const cfg::IntEntry& e : t.intEntries()) {
        if (e.value.isTable()) {
            dic.insert_or_assign(e.key, MakeUpBaseVo(e.key, table.getTable(e.key)));
        }
    }
    // The old records are replaced only after the new set is built; pointers handed out by
    // getMakeUpBaseVo do not outlive this step.
    mConfigDic = std::move(dic);
}

const MakeUpBaseVo* MakeUpManager::getMakeUpBaseVo(int64_t id) {
    if (!mIsInit) {
        parseConfigData(ConfigManager::getConfig("makeup"));
        mIsInit = true;
    }
    auto it = mConfigDic.find(id);
    return it == mConfigDic.end() ? nullptr : &it->second;
}
