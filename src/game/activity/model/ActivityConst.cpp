/*
 * Maps tab types and contest stages to their texts and lists the tabs in a fixed order.
 */
#include "game/activity/model/ActivityConst.h"

#include "core/utils/LanguageUtil.h"

namespace ActivityConst {

int64_t getTabLabelId(int64_t type) {
    switch (type) {
    case 1: return 202085;
    case 2: return 202086;
    case 3: return 202087;
    case 4: return 202088;
    case 5:
    // Types 5 and 6 share one label; an unknown type gives 0.
    case 6: return 202089;
    case 7: return 50049;
    default: return 0;
    }
}

// The pointers refer to the shared tab descriptors, so callers must not delete them.
std::vector<const TabDescriptor*> getTypeList() {
    return {&TabType::DailyDo,     &TabType::LimitActivityTab, &TabType::TavrinTab,
            &TabType::CalendarTab, &TabType::FindResourcesTab, &TabType::BeStrongTab};
}

std::vector<const TabDescriptor*> getFakeTypeList() { return {&TabType::FakeBeStrongTab}; }

std::optional<std::string> getSubStateStr(int64_t subState) {
    switch (subState) {
    case LimitSubState::None: return LanguageUtil::getLanguage(14033);
    case LimitSubState::SignUp: return LanguageUtil::getLanguage(10356);
    case LimitSubState::JingCai: return LanguageUtil::getLanguage(10357);
    case LimitSubState::Fight: return LanguageUtil::getLanguage(10358);
    // An unknown stage gives no value, which callers can tell apart from the text for None.
    default: return std::nullopt;
    }
}

} // namespace ActivityConst
