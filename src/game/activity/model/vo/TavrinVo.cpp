/*
 * Maps one server encounter entry onto the record and its HUD fields. State and type are fixed
 * here, and the id also serves as icon number.
 */
#include "game/activity/model/vo/TavrinVo.h"

#include "ActivityProtocol.pb.h"
#include "game/activity/model/ActivityConst.h"

void TavrinVo::parseMsgData(const ActivityProtocol::pt_rand_event& record) {
    setId(record.id());
    mSignId = record.sign_id();
    mTime = record.time();
    mInfo1 = record.info1();
    mInfo2 = record.info2();
    setState(static_cast<int64_t>(ActivityConst::LimitActivityState::Star));
    setOpenTime(record.start_time());
    setType(ActivityConst::TabType::TavrinTab.type);
    setIcon(record.id());
}
