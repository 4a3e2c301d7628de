#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/framework/Model.h"
#include "game/login/model/vo/MyPlayerInfoVo.h"
#include "game/login/model/vo/ServerGroupInfoVo.h"
#include "game/web/ServerInfoVo.h"
#include "game/web/WebCallback.h"
#include "pt.pb.h"

// The login data model: the account, the chosen server, the values that sign the account
// login, the session code, the server catalogue, the role list, the recommended faction and
// the random role names, for one run. Server ids are one integer type, read from numbers and
// numeric texts. Nothing resets it.
class LoginManager : public Model {
public:
    static constexpr std::string_view kModuleName = "LoginManager";
    struct LocalEvent {
        // The recommended faction was set; no arguments.
        static constexpr int64_t RECOMMEND_CAMP_CHANGE = 1;
    };
    // The development settings: the sign key and the built-in server list.
    static constexpr const char* kDevSettingsFile = "dev.json";
    static constexpr size_t kSignKeyLength = 24;
    // Retries of a failed list request: it goes out at most one time more than this.
    static constexpr int kMaxRetries = 3;

    using ServerRef = std::shared_ptr<const ServerInfoVo>;
    using ServerList = std::vector<ServerRef>;
    using ServerListCallback = WebCallback<const ServerList&>;
    // Called once when a list request failed for good or its reply was refused.
    using FailureCallback = WebCallback<>;

    explicit LoginManager(AppContext& ctx);

    void initServerList();

    void setIsLoginSdking(bool v) { mIsLoginSdking = v; }
    bool getIsLoginSdking() const { return mIsLoginSdking; }

    void parseRandomNameConfig();
    // Three draws, one from each column of the sex: columns 1-3 for a man, 4-6 otherwise.
    std::string getRandonNameBySex(int sex);
    const std::array<int64_t, 6>& getRandomNameMaxIndex() const { return mRandomNameMaxIndex; }

    void setOriginAccount(std::optional<std::string> account) { mOriginAccount = std::move(account); }
    // The origin account when one is set, else the account name.
    std::optional<std::string> getOriginAccount() const;
    void setOriginServerID(std::optional<int64_t> id) { mOriginServerId = id; }
    // The origin server when it is above 0, else the chosen server.
    std::optional<int64_t> getOriginServerID() const;

    // Sends CHECK_LOGIN_NOTICE_VIEW.
    void setServerID(std::optional<int64_t> id);
    std::optional<int64_t> getServerID() const { return mServerId; }
    // A chosen server missing from the catalogue is replaced by the first recommended one,
    // else the last of the general list.
    std::optional<int64_t> getAdjustServerID();

    void setUserName(std::optional<std::string> name) { mUserName = std::move(name); }
    const std::optional<std::string>& getUserName() const { return mUserName; }
    void setLoginUid(std::optional<int64_t> uid) { mLoginUid = uid; }
    std::optional<int64_t> getLoginUid() const { return mLoginUid; }

    // Toasts "删除成功" when a held list had more roles than the new one.
    void setPlayerList(std::vector<pt::pt_login_player> list);
    void clearPlayerList() { mPlayerList.emplace(); }
    const std::optional<std::vector<pt::pt_login_player>>& getPlayerList() const { return mPlayerList; }
    void setLastLoginId(std::optional<int64_t> id) { mLastLoginId = id; }
    std::optional<int64_t> getLastLoginId() const { return mLastLoginId; }

    const std::map<int64_t, ServerRef>& getLocalServerMap() const { return mLocalServerMap; }
    const ServerList& getLocalServerList() const { return mLocalServerList; }

    void setNewRoleId(std::optional<int64_t> id) { mNewRoleId = id; }
    std::optional<int64_t> getNewRoleId() const { return mNewRoleId; }
    void setSelectRoleCareer(std::optional<int> career) { mSelectRoleCareer = career; }
    std::optional<int> getSelectRoleCareer() const { return mSelectRoleCareer; }
    void setSessionCode(std::string code) { mSessionCode = std::move(code); }
    const std::string& getSessionCode() const { return mSessionCode; }

    void parseWebServerListGroup(const nlohmann::json& groups);
    void parsePlayerServerList(const nlohmann::json& entries);
    void parseWebServerList(int64_t group, const nlohmann::json& servers);
    void parseRecommendServerList(const nlohmann::json& servers);
    const std::optional<std::vector<ServerGroupInfoVo>>& getServerGroupList() const { return mServerGroupList; }
    const std::optional<std::map<int64_t, MyPlayerInfoVo>>& getServerPlayerList() const { return mMyPlayerInfoList; }
    const std::optional<ServerList>& getRecommendServerList() const { return mRecommendServerList; }
    const ServerList& getServerList() const { return mServerList; }
    ServerList getServerListByGroup(int64_t group) const;
    const MyPlayerInfoVo* getMyPlayerInfoByServerId(int64_t id) const;
    ServerList getPlayerListServer() const;
    const ServerInfoVo* getServerInfoById(int64_t id) const;
    std::optional<std::string> getServerNameByID(int64_t id) const;
    std::optional<std::string> getWebServerCdnByID(int64_t id) const;

    // Raises RECOMMEND_CAMP_CHANGE.
    void setRecommendCamp(int camp);
    int getRecommendCamp() const { return mRecommendCamp; }
    std::optional<bool> getNotRecommendIsCrow() const { return mNotRecommendIsCrow; }
    void setNotRecommendIsCrow(std::optional<bool> v) { mNotRecommendIsCrow = v; }

    void setLoginToken(std::string token) { mToken = std::move(token); }
    void setLoginAdult(std::optional<int64_t> adult) { mLoginAdult = adult; }
    void setLoginTime(std::optional<int64_t> time) { mLoginTime = time; }
    // SDK mode: as the account backend gave them; developer mode: 0 and the device clock.
    std::optional<int64_t> getLoginAdult() const;
    std::optional<int64_t> getLoginTime() const;
    // SDK mode: the stored token; developer mode: MD5 of account, time and sign key.
    std::string calcLoginToken(int64_t platformId, const std::string& account, int64_t time,
                               std::optional<int64_t> adult) const;
    // The sign token as held (for masking it out of reports).
    const std::string& getToken() const { return mToken; }
    // The development sign key read at creation; empty in SDK mode.
    const std::string& getSignKey() const { return mSignKey; }

    // The servers of a page of the server choice: "PlayerList", "Recommend", "LocalServer" or
    // a group id; `onFailure` is passed on to a web request made for it.
    void getServerListData(const std::string& type, ServerListCallback callback, FailureCallback onFailure = {});
    void requestRecommendServer(ServerListCallback callback, FailureCallback onFailure = {});
    void requestCertainGroupServerList(int64_t group, ServerListCallback callback, FailureCallback onFailure = {});
    // Per group: 0 first request pending, 1 received; no entry otherwise.
    const std::map<int64_t, int>& getHadRequestGroup() const { return mHadRequestGroup; }

    void setIsCreatePlayer(std::optional<bool> v) { mIsCreatePlayer = v; }
    std::optional<bool> getIsCreatePlayer() const { return mIsCreatePlayer; }
    int64_t getPlayerNumByServerId(int64_t id) const;

private:
    struct ListRequest;
    void readDevSettings();
    ServerRef fileServer(const nlohmann::json& record);
    void sendRecommend(const std::shared_ptr<ListRequest>& req);
    void sendGroup(const std::shared_ptr<ListRequest>& req);
    template <class... A>
    void debugLog(const A&... values);

    std::optional<int64_t> mServerId;
    std::optional<std::string> mUserName;
    std::optional<int64_t> mLoginUid;
    std::string mToken;
    std::string mSignKey;
    std::optional<int64_t> mLoginTime;
    std::optional<int64_t> mLoginAdult;
    std::string mSessionCode;
    std::optional<std::string> mOriginAccount;
    std::optional<int64_t> mOriginServerId;
    std::optional<std::vector<pt::pt_login_player>> mPlayerList;
    std::optional<int64_t> mLastLoginId;
    std::optional<int64_t> mNewRoleId;
    std::optional<int> mSelectRoleCareer;
    std::optional<bool> mIsCreatePlayer;
    int mRecommendCamp = 1;
    std::optional<bool> mNotRecommendIsCrow;
    bool mIsLoginSdking = false;
    std::array<int64_t, 6> mRandomNameMaxIndex{};
    ServerList mLocalServerList;
    std::map<int64_t, ServerRef> mLocalServerMap;
    ServerList mServerList;
    std::map<int64_t, ServerRef> mServerMap;
    std::optional<std::vector<ServerGroupInfoVo>> mServerGroupList;
    std::optional<ServerList> mRecommendServerList;
    std::optional<std::map<int64_t, MyPlayerInfoVo>> mMyPlayerInfoList;
    std::map<int64_t, int> mHadRequestGroup;
};
