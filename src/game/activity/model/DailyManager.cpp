#include "game/activity/model/DailyManager.h"

#include <algorithm>

#include "core/global/ModulesDefine.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/activity/model/TavrinManager.h"
#include "game/mainui/model/MainMenuManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace {
MainUIActivityVo::Data entryOf(const LimitActivityBaseVo& base, const LimitActivityVo* live) {
    MainUIActivityVo::Data d;
    d.type = ActivityConst::TabType::LimitActivityTab.type;
    d.id = base.getId();
    d.icon = base.getIcon();
    if (live) {
        d.subState = live->getSubState();
        d.curCount = live->getCurCount();
        d.maxCount = live->getMaxCount();
    }
    return d;
}
} // namespace

std::vector<DailyManager::Ptr> DailyManager::getEnterIconList() const {
    auto& m = ctx().modules();
    auto& limits = m.get<LimitActivityManager>();
    const auto& unlock = m.get<ModuleOpenManager>();
    std::vector<Ptr> list;
    const std::vector<int64_t> running = limits.getRunningIds();
    for (int64_t id : running) {
        const LimitActivityBaseVo* base = limits.getBaseVoById(id);
        if (!base || !base->getShowIcon() ||
            (base->getFunctionId() != 0 && !unlock.getIsModuleOpenByTid(base->getFunctionId()))) {
            continue;
        }
        list.push_back(std::make_shared<MainUIActivityVo>(entryOf(*base, &limits.getVoById(id))));
    }
    const int64_t prepare = limits.getPerpareId();
    if (prepare != 0 && std::find(running.begin(), running.end(), prepare) == running.end()) {
        if (const LimitActivityBaseVo* base = limits.getBaseVoById(prepare)) {
            list.push_back(std::make_shared<MainUIActivityVo>(entryOf(*base, nullptr)));
        }
    }
    for (const auto& tavrin : m.get<TavrinManager>().getCanDoTavrniList()) {
        list.push_back(tavrin);
    }
    return list;
}

void DailyManager::setRedPointByKey(int64_t key, bool flag) {
    auto it = mRedPointDic.find(key);
    if (it == mRedPointDic.end() || it->second != flag) {
        mRedPointDic[key] = flag;
        dispatchEvent(LocalEvent::UPDATE_REDPOINT, key, flag);
    }
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::Daily,
                                                                    getIsDailyRedPoint());
}

bool DailyManager::getRedPointByKey(int64_t key) const {
    auto it = mRedPointDic.find(key);
    return it != mRedPointDic.end() && it->second;
}

bool DailyManager::getIsDailyRedPoint() const {
    return std::any_of(mRedPointDic.begin(), mRedPointDic.end(), [](const auto& e) { return e.second; });
}
