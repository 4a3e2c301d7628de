/*
 * Unpacks one day's award record, building a new item object for each award.
 */
#include "game/activity/model/vo/FirstRechargeBaseVo.h"

#include "ActivityProtocol.pb.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"

void FirstRechargeBaseVo::parseMsgData(const ActivityProtocol::pt_first_recharge_award& record) {
    mDay = record.day();
    mModel = record.model_id();
    // Parsing again replaces the items; whoever still shares an old one keeps it alive.
    mAwards.clear();
    for (const auto& item : record.awards()) {
        auto props = std::make_shared<PropsVo>();
        props->setPropsBagMsgData(item, PropsConst::BagType::BAG_TYPE_BAG);
        mAwards.push_back(std::move(props));
    }
}
