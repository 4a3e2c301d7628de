#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// One game server of the server-manager backend or of the built-in development list. The
// id and the flags are read from a number or a numeric text.
class ServerInfoVo {
public:
    ServerInfoVo() { init(); }

    void init();
    void parseData(const nlohmann::json& record);

    int64_t getServerId() const { return mServerId; }
    int64_t getGroupId() const { return mGroupId; }
    const std::string& getServerName() const { return mServerName; }
    const std::string& getDomain() const { return mDomain; }
    int64_t getClientPort() const { return mClientPort; }
    // 1 normal, 0 maintenance.
    int64_t getStatus() const { return mStatus; }
    int64_t getOpenTime() const { return mOpenTime; }
    int64_t getIsRecommend() const { return mIsRecommend; }
    int64_t getIsHotUpdate() const { return mIsHotUpdate; }
    const std::string& getHotUpdateUrl() const { return mHotUpdateUrl; }
    // 0 smooth, 1 busy, 2 full.
    int64_t getStyleStatus() const { return mStyleStatus; }
    std::string getShowStatus() const;
    // The state icon's image name for a status and a display status, each a number, a
    // numeric text or absent.
    static std::string calcStautsIcon(const nlohmann::json& status, const nlohmann::json& styleStatus);
    const std::string& getMaintainNotice() const { return mMaintainNotice; }
    int64_t getMaintainTime() const { return mMaintainTime; }
    std::optional<int64_t> getPfId() const { return mPfId; }
    std::optional<int64_t> getChannel() const { return mChannel; }
    std::optional<int64_t> getSubChannel() const { return mSubChannel; }
    int64_t getIsGrayscale() const { return mIsGrayscale; }
    int64_t getIsMerge() const { return mIsMerge; }

private:
    int64_t mServerId;
    int64_t mGroupId;
    std::string mServerName;
    std::string mDomain;
    int64_t mClientPort;
    int64_t mStatus;
    int64_t mOpenTime;
    int64_t mIsRecommend;
    int64_t mIsHotUpdate;
    std::string mHotUpdateUrl;
    int64_t mStyleStatus;
    std::string mMaintainNotice;
    int64_t mMaintainTime;
    std::optional<int64_t> mSort;
    std::optional<int64_t> mPfId;
    std::optional<int64_t> mChannel;
    std::optional<int64_t> mSubChannel;
    int64_t mIsGrayscale;
    int64_t mIsMerge;
};
