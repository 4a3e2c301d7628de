#include "game/web/ServerInfoVo.h"

#include "core/utils/JsonValue.h"

namespace {

void readInt(const nlohmann::json& r, const char* key, int64_t& field) {
    if (std::optional<int64_t> v = JsonValue::integerAt(r, key)) {
        field = *v;
    }
}

void readOptInt(const nlohmann::json& r, const char* key, std::optional<int64_t>& field) {
    if (std::optional<int64_t> v = JsonValue::integerAt(r, key)) {
        field = *v;
    }
}

void readText(const nlohmann::json& r, const char* key, std::string& field) {
    if (auto it = r.find(key); it != r.end() && !it->is_null()) {
        field = JsonValue::text(*it);
    }
}

} // namespace

void ServerInfoVo::init() {
    mServerId = 0;
    mGroupId = 0;
    mServerName.clear();
    mDomain.clear();
    mClientPort = 0;
    mStatus = 0;
    mOpenTime = 0;
    mIsRecommend = 0;
    mIsHotUpdate = 0;
    mHotUpdateUrl.clear();
    mStyleStatus = 0;
    mMaintainNotice.clear();
    mMaintainTime = 0;
    mSort.reset();
    mPfId.reset();
    mChannel.reset();
    mSubChannel.reset();
    mIsGrayscale = 0;
    mIsMerge = 0;
}

void ServerInfoVo::parseData(const nlohmann::json& r) {
    if (!r.is_object()) {
        return;
    }
    readInt(r, "srv_id", mServerId);
    readInt(r, "srv_type", mGroupId);
    readText(r, "srv_name", mServerName);
    readText(r, "domain", mDomain);
    readInt(r, "client_port", mClientPort);
    readInt(r, "status", mStatus);
    readInt(r, "open_time", mOpenTime);
    readInt(r, "is_recommend", mIsRecommend);
    readInt(r, "is_hot_update", mIsHotUpdate);
    readText(r, "cdn", mHotUpdateUrl);
    readInt(r, "style_status", mStyleStatus);
    readText(r, "maintain_notice", mMaintainNotice);
    readInt(r, "maintain_time", mMaintainTime);
    readOptInt(r, "sort", mSort);
    readOptInt(r, "pf_id", mPfId);
    readOptInt(r, "channel", mChannel);
    readOptInt(r, "subchannel", mSubChannel);
    readInt(r, "is_grayscale", mIsGrayscale);
    readInt(r, "is_merge", mIsMerge);
}

std::string ServerInfoVo::getShowStatus() const { return calcStautsIcon(mStatus, mStyleStatus); }

std::string ServerInfoVo::calcStautsIcon(const nlohmann::json& status, const nlohmann::json& styleStatus) {
    int icon = 4;
    if (JsonValue::number(status) != 0.0) {
        std::optional<double> style = JsonValue::number(styleStatus);
        if (style == 0.0) {
            icon = 3;
        } else if (style == 1.0) {
            icon = 2;
        } else if (style == 2.0) {
            icon = 1;
        }
    }
    return "login.ServerStateIcon" + std::to_string(icon) + ".png";
}
