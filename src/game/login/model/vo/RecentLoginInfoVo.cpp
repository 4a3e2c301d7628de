/*
 * Reads one recent login from JSON; a field yielding no integer keeps its value.
 */
#include "game/login/model/vo/RecentLoginInfoVo.h"

#include "core/utils/JsonValue.h"

void RecentLoginInfoVo::parseData(const nlohmann::json& record) {
    mServerId = JsonValue::integerAt(record, "srv_id").value_or(mServerId);
    mLoginTime = JsonValue::integerAt(record, "login_time").value_or(mLoginTime);
}
