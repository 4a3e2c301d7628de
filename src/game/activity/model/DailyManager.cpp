/*
 * Folds the red-point flags kept per key into one flag for the main menu, and gathers the HUD's
 * entry list from two other managers. A setter stores the flag, announces it and then pushes the
 * fold; the entry list is built afresh on each call and nothing of it is kept here.
 */
#include "game/activity/model/DailyManager.h"

#include <algorithm>
#include <memory>

#include "core/global/ModulesDefine.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/activity/model/TavrinManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"

std::vector<DailyManager::Ptr> DailyManager::getEnterIconList() const {
    auto& m = ctx().modules();
    auto& limits = m.get<LimitActivityManager>();
    std::vector<Ptr> list;
    // Copies: the HUD keeps its list while the server's next packets replace the records.
    for (const LimitVo* vo : limits.getOpenIngVoList()) {
        list.push_back(std::make_shared<LimitVo>(vo->clone()));
    }
    for (const LimitBaseVo* base : limits.getPerpareList()) {
        list.push_back(std::make_shared<LimitBaseVo>(base->getId(), base->row()));
    }
    // These entries are shared, not copied. The call also sends the encounters' TAB_RED_POINT, so
    // a listener of that event must not ask for this list again.
    for (const auto& tavrin : m.get<TavrinManager>().getCanDoTavrniList()) {
        list.push_back(tavrin);
    }
    return list;
}

void DailyManager::setRedPointByKey(int64_t key, bool flag) {
    auto it = mRedPointDic.find(key);
    // A missing key counts as a change, so a first `false` is announced too, although
    // getRedPointByKey already read it as false.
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
