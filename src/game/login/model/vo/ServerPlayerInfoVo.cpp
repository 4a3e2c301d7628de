/*
 * Fills one role from its JSON record, field by field, so a partial record leaves the other fields
 * as they were.
 */
#include "game/login/model/vo/ServerPlayerInfoVo.h"

#include "core/utils/JsonValue.h"

void ServerPlayerInfoVo::parseData(const nlohmann::json& r) {
    if (!r.is_object()) {
        return;
    }
    // Writes only when the key yields an integer; otherwise the field keeps its value.
    auto readInt = [&](const char* key, int64_t& field) {
        if (std::optional<int64_t> v = JsonValue::integerAt(r, key)) {
            field = *v;
        }
    };
    readInt("player_id", mPlayerId);
    if (r.contains("player_name") && !r["player_name"].is_null()) {
        mPlayerName = JsonValue::text(r["player_name"]);
    }
    readInt("level", mLevel);
    readInt("mSex", mSex);
    readInt("vip_level", mVipLevel);
    if (std::optional<int64_t> t = JsonValue::integerAt(r, "last_update_time")) {
        mLastUpdateTime = t;
    }
}
