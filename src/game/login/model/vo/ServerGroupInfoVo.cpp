/*
 * Fills a server group from JSON; a missing or null name, or an unreadable id, leaves the held
 * value alone.
 */
#include "game/login/model/vo/ServerGroupInfoVo.h"

#include "core/utils/JsonValue.h"

void ServerGroupInfoVo::parseData(const nlohmann::json& record) {
    if (std::optional<int64_t> id = JsonValue::integerAt(record, "srv_type")) {
        mGroupId = *id;
    }
    if (record.is_object() && record.contains("type_name") && !record["type_name"].is_null()) {
        mGroupName = JsonValue::text(record["type_name"]);
    }
}
