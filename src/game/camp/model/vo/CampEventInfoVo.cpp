/*
 * Holds one event record and composes its text on request, so changed parameters show in the next
 * call.
 */
#include "game/camp/model/vo/CampEventInfoVo.h"

#include "core/utils/LanguageUtil.h"
#include "pt.pb.h"

void CampEventInfoVo::parseServerData(const pt::pt_camp_event& record) {
    mEventTime = record.event_time();
    mLangId = record.lang_id();
    // assign replaces the old contents, so a refilled entry keeps no earlier parameters.
    mParamList.assign(record.param_list().begin(), record.param_list().end());
    mEventType = record.event_type();
    mEventTypeParams.assign(record.event_type_param().begin(), record.event_type_param().end());
}

std::string CampEventInfoVo::getText() const {
    std::vector<ExtendString::SubstituteArg> args(mParamList.begin(), mParamList.end());
    return LanguageUtil::getLanguageArgs(mLangId, args);
}
