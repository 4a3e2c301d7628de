/*
 * Looks up each tab's text once at construction and keeps a table of state numbers by function id,
 * which server lists fill and the getters read.
 */
#include "game/activity/model/ActivityManager.h"

#include "core/utils/LanguageUtil.h"
#include "game/activity/model/ActivityConst.h"
#include "pt.pb.h"

ActivityManager::ActivityManager(AppContext& ctx) : Model(ctx) {
    for (const auto& tabs : {ActivityConst::getTypeList(), ActivityConst::getFakeTypeList()}) {
        for (const TabDescriptor* tab : tabs) {
            mTabLabels.emplace(tab->type, LanguageUtil::getLanguage(ActivityConst::getTabLabelId(tab->type)));
        }
    }
}

void ActivityManager::parseActivityState(const google::protobuf::RepeatedPtrField<pt::pt_kv>& stateList) {
    for (const pt::pt_kv& e : stateList) {
        // An id listed twice keeps its last value.
        mActivityData[e.key()] = e.value();
    }
}

int64_t ActivityManager::getActivityStateByFunctionId(int64_t functionId) const {
    auto it = mActivityData.find(functionId);
    return it == mActivityData.end() ? ActivityConst::ACTIVITY_STATE_ING : it->second;
}

const std::string& ActivityManager::getTabLabel(const TabDescriptor& tab) const {
    // The getter returns a reference, so the fallback text has to outlive the call.
    static const std::string none;
    auto it = mTabLabels.find(tab.type);
    return it == mTabLabels.end() ? none : it->second;
}
