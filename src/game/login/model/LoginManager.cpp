/*
 * Keeps the login's account, server and role data and answers questions about servers from it.
 * Servers come from the development settings file, from web lists and from the player's own role
 * list, and all of them are filed by id in mServerMap, which the lookups by id and by group read.
 * getServerListData is the entry for the list screens: it answers from what is held or sends a web
 * request, whose reply is parsed into the same members before the caller's callback runs. The
 * lists held as optionals tell "not received yet" from "received but empty".
 */
#include "game/login/model/LoginManager.h"

#include <random>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/JsonValue.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/TimeUtil.h"
#include "engine/Engine.h"
#include "engine/http/Md5.h"
#include "game/debug/model/DebugManager.h"
#include "game/login/LoginEvents.h"
#include "game/loginStatics/LoginStaticsEvents.h"
#include "game/message/Message.h"
#include "game/scene/LivethingConst.h"
#include "game/web/LoginStaticsConst.h"
#include "game/web/WebUtil.h"

// One list request with its own retry count.
struct LoginManager::ListRequest {
    ServerListCallback callback;
    FailureCallback onFailure;
    std::optional<int64_t> group; // none: the recommended servers
    // Resends made so far: 0 on the first send, raised before each retry. The request is shared by
    // the callbacks of all its sends, so the count carries over from one to the next.
    int retries = 0;
};

template <class... A>
void LoginManager::debugLog(const A&... values) {
    DebugManager::log(ctx(), DebugManager::DebugLogType::Login, values...);
}

LoginManager::LoginManager(AppContext& ctx) : Model(ctx) {
    parseRandomNameConfig();
    // In SDK mode the file is not opened: the token starts empty, so the key never leaves.
    if (!ctx.config().SDKLogin) {
        readDevSettings();
        // This has to follow readDevSettings, which fills mSignKey; calcLoginToken later mixes
        // mToken into the developer signature.
        mToken = mSignKey;
    }
    if (!ctx.config().HideLocalServerList) {
        initServerList();
    }
}

void LoginManager::readDevSettings() {
    std::string text;
    nlohmann::json dev;
    if (ctx().engine().files().readRes(kDevSettingsFile, text)) {
        // With exceptions switched off, malformed text gives a discarded value instead of a throw.
        // That value is not an object, just like the null left by an unreadable file, so both
        // cases end in the error branch below.
        dev = nlohmann::json::parse(text, nullptr, false);
    }
    if (dev.is_object() && dev.contains("devSignKey") && dev["devSignKey"].is_string() &&
        dev["devSignKey"].get<std::string>().size() == kSignKeyLength) {
        mSignKey = dev["devSignKey"].get<std::string>();
    } else {
        log_error(std::string("the development settings ") + kDevSettingsFile + " have no sign key of " +
                  std::to_string(kSignKeyLength) + " characters: developer logins are signed with an empty key");
    }
}

// Loads the development servers. When the file or its array is missing, it logs the error and
// leaves the lists as they were.
void LoginManager::initServerList() {
    std::string text;
    nlohmann::json dev;
    if (ctx().engine().files().readRes(kDevSettingsFile, text)) {
        dev = nlohmann::json::parse(text, nullptr, false);
    }
    if (!dev.is_object() || !dev.contains("devServers") || !dev["devServers"].is_array()) {
        log_error(std::string("the development settings ") + kDevSettingsFile + " have no server list");
        return;
    }
    for (const nlohmann::json& record : dev["devServers"]) {
        // One object is shared by both lists and both maps. parseWebServerList later clears
        // mServerList, while mLocalServerList goes on holding these servers. If two records have
        // the same id, the lists keep both and the maps keep the later one.
        auto vo = std::make_shared<ServerInfoVo>();
        vo->parseData(record);
        mLocalServerList.push_back(vo);
        mServerList.push_back(vo);
        mLocalServerMap[vo->getServerId()] = vo;
        mServerMap[vo->getServerId()] = vo;
    }
}

// Finds, for each of the six name columns, the last row before its first empty cell, so that
// getRandonNameBySex can draw from 1 to that row without hitting a blank. Rows count from 1: in a
// table of 5 rows, a column first empty at row 4 gives 3, a full column gives 5, and one empty at
// row 1 gives 0. Filled cells after a gap are not used.
void LoginManager::parseRandomNameConfig() {
    cfg::View table = ConfigManager::getRandomNameConfigData();
    const int64_t rows = static_cast<int64_t>(table.size());
    for (int j = 0; j < 6; ++j) {
        const std::string column = "name" + std::to_string(j + 1);
        int64_t last = rows;
        for (int64_t row = 1; row <= rows; ++row) {
            if (table.getTable(row).getString(column).empty()) {
                last = row - 1;
                break;
            }
        }
        mRandomNameMaxIndex[j] = last;
    }
}

// Joins one random part from each of three neighbouring columns: name1 to name3 for Man, name4 to
// name6 for any other value. The parts are drawn independently, so they may come from different
// rows. If none of the three columns has a usable row, the result is empty.
std::string LoginManager::getRandonNameBySex(int sex) {
    const int first = sex == static_cast<int>(LivethingConst::Sex::Man) ? 0 : 3;
    cfg::View table = ConfigManager::getRandomNameConfigData();
    std::string name;
    for (int j = first; j < first + 3; ++j) {
        const int64_t last = mRandomNameMaxIndex[j];
        if (last < 1) {
            // A column without a usable row gives nothing rather than a draw from 1..0.
            log_error("random_name: column name" + std::to_string(j + 1) + " has no usable row");
            continue;
        }
        // Both bounds are included, and the distribution needs the lower one not to exceed the
        // upper, which the check above ensures.
        std::uniform_int_distribution<int64_t> pick(1, last);
        name += table.getTable(pick(ctx().random())).getString("name" + std::to_string(j + 1));
    }
    return name;
}

std::optional<std::string> LoginManager::getOriginAccount() const {
    return mOriginAccount ? mOriginAccount : mUserName;
}

std::optional<int64_t> LoginManager::getOriginServerID() const {
    // An origin id of 0 or less counts as not set: origin 0 with current server 12 gives 12,
    // origin 5 gives 5.
    return mOriginServerId && *mOriginServerId > 0 ? mOriginServerId : mServerId;
}

// The event goes out on every call, also when the id is unchanged or absent, so listeners must
// cope with repeats.
void LoginManager::setServerID(std::optional<int64_t> id) {
    mServerId = id;
    dispatchGlobalEvent(Event::CHECK_LOGIN_NOTICE_VIEW);
}

// Returns a server id that mServerMap knows, replacing the stored one if it is missing or unknown.
// The first recommended server is preferred, then the last of mServerList; with neither, the id
// becomes empty. For example, a stored id 7 that is not in the map, with 12 and 15 recommended,
// turns into 12. The new id is written straight to mServerId, so unlike setServerID this raises no
// CHECK_LOGIN_NOTICE_VIEW.
std::optional<int64_t> LoginManager::getAdjustServerID() {
    if (!mServerId || !mServerMap.contains(*mServerId)) {
        ServerRef pick;
        if (mRecommendServerList && !mRecommendServerList->empty()) {
            pick = mRecommendServerList->front();
        } else if (!mServerList.empty()) {
            pick = mServerList.back();
        }
        mServerId = pick ? std::optional(pick->getServerId()) : std::nullopt;
    }
    return mServerId;
}

void LoginManager::setPlayerList(std::vector<pt::pt_login_player> list) {
    // The sizes must be compared before the move below replaces the old list. A list that shrinks,
    // say from 3 roles to 2, is taken as a completed deletion and shows the message; the first
    // list received has nothing to be compared with and stays silent.
    const bool shorter = mPlayerList && mPlayerList->size() > list.size();
    mPlayerList = std::move(list);
    if (shorter) {
        ctx().modules().get<Message>().show("删除成功");
    }
}

// Files a parsed server under its id, replacing an earlier entry with that id. Lists that hold the
// replaced object keep it alive through their own shared pointers and go on showing the old data.
LoginManager::ServerRef LoginManager::fileServer(const nlohmann::json& record) {
    auto vo = std::make_shared<ServerInfoVo>();
    vo->parseData(record);
    mServerMap[vo->getServerId()] = vo;
    return vo;
}

void LoginManager::parseWebServerListGroup(const nlohmann::json& groups) {
    // Starts a fresh list before the type check, so a reply that is not an array still counts as
    // received, with no groups.
    mServerGroupList.emplace();
    if (groups.is_array()) {
        for (const nlohmann::json& g : groups) {
            ServerGroupInfoVo vo;
            vo.parseData(g);
            mServerGroupList->push_back(vo);
        }
    }
    debugLog("parseWebServerListGroup", mServerGroupList->size());
}

// Reads an object whose keys are server ids written as text and whose values describe the player's
// roles there. Each call rebuilds the player list, while mServerMap only gains or replaces
// entries.
void LoginManager::parsePlayerServerList(const nlohmann::json& entries) {
    mMyPlayerInfoList.emplace();
    if (entries.is_object()) {
        for (const auto& [key, entry] : entries.items()) {
            if (!entry.is_object() || !entry.contains("srv_info")) {
                continue; // a hidden server
            }
            // The key is the id under which both maps file the entry; one that does not read as an
            // integer is skipped.
            std::optional<int64_t> id = JsonValue::integer(nlohmann::json(key));
            if (!id) {
                continue;
            }
            MyPlayerInfoVo vo;
            vo.parseData(entry);
            // The server info has to be copied out before the next line moves vo into the list.
            mServerMap[*id] = std::make_shared<ServerInfoVo>(vo.getServerInfo());
            (*mMyPlayerInfoList)[*id] = std::move(vo);
        }
    }
    debugLog("parsePlayerServerList", mMyPlayerInfoList->size());
}

// Replaces mServerList with the servers of this one reply, while mServerMap keeps those of earlier
// replies. The group number is used only for the log; getServerListByGroup goes by the group id in
// each record.
void LoginManager::parseWebServerList(int64_t group, const nlohmann::json& servers) {
    mServerList.clear();
    if (servers.is_array()) {
        for (const nlohmann::json& s : servers) {
            mServerList.push_back(fileServer(s));
        }
    }
    debugLog("parseWebServerList", group, mServerList.size());
}

void LoginManager::parseRecommendServerList(const nlohmann::json& servers) {
    // Once this has run, even with an empty reply, getServerListData answers "Recommend" from
    // memory and sends no further request.
    mRecommendServerList.emplace();
    if (servers.is_array()) {
        for (const nlohmann::json& s : servers) {
            mRecommendServerList->push_back(fileServer(s));
        }
    }
    debugLog("parseRecommendServerList", mRecommendServerList->size());
}

// Goes through all servers known so far, whichever list brought them in. A group can therefore
// come back partly filled before it was ever requested, for instance with just the one server that
// was also recommended.
LoginManager::ServerList LoginManager::getServerListByGroup(int64_t group) const {
    ServerList out;
    for (const auto& [id, vo] : mServerMap) {
        if (vo->getGroupId() == group) {
            out.push_back(vo);
        }
    }
    return out;
}

const MyPlayerInfoVo* LoginManager::getMyPlayerInfoByServerId(int64_t id) const {
    if (!mMyPlayerInfoList) {
        return nullptr;
    }
    auto it = mMyPlayerInfoList->find(id);
    return it == mMyPlayerInfoList->end() ? nullptr : &it->second;
}

// Builds new objects on each call, so changing one of them does not touch the stored player data
// or mServerMap.
LoginManager::ServerList LoginManager::getPlayerListServer() const {
    ServerList out;
    if (mMyPlayerInfoList) {
        for (const auto& [id, vo] : *mMyPlayerInfoList) {
            out.push_back(std::make_shared<ServerInfoVo>(vo.getServerInfo()));
        }
    }
    return out;
}

// The pointer stays owned by the shared pointers in this model. A later reply can replace the map
// entry and free the object, so use it at once and do not store it. An unknown id gives null.
const ServerInfoVo* LoginManager::getServerInfoById(int64_t id) const {
    auto it = mServerMap.find(id);
    return it == mServerMap.end() ? nullptr : it->second.get();
}

std::optional<std::string> LoginManager::getServerNameByID(int64_t id) const {
    const ServerInfoVo* vo = getServerInfoById(id);
    return vo ? std::optional(vo->getServerName()) : std::nullopt;
}

std::optional<std::string> LoginManager::getWebServerCdnByID(int64_t id) const {
    const ServerInfoVo* vo = getServerInfoById(id);
    return vo ? std::optional(vo->getHotUpdateUrl()) : std::nullopt;
}

// Raised on this model rather than as a global event, and also when the camp has not changed.
void LoginManager::setRecommendCamp(int camp) {
    mRecommendCamp = camp;
    dispatchEvent(LocalEvent::RECOMMEND_CAMP_CHANGE);
}

std::optional<int64_t> LoginManager::getLoginAdult() const {
    return ctx().config().SDKLogin ? mLoginAdult : std::optional<int64_t>(0);
}

// In developer mode each call reads the clock, so two calls may differ. calcLoginToken's digest
// depends on the time passed to it, so read the time once and use that value throughout.
std::optional<int64_t> LoginManager::getLoginTime() const {
    return ctx().config().SDKLogin ? mLoginTime : std::optional(TimeUtil::getTimestamp());
}

// SDK mode hands back the stored token untouched. Developer mode hashes account, time and token
// joined without separators: account "abc", time 1000 and token "k" give the MD5 of "abc1000k".
// The unnamed parameters play no part in either.
std::string LoginManager::calcLoginToken(int64_t, const std::string& account, int64_t time,
                                         std::optional<int64_t>) const {
    if (ctx().config().SDKLogin) {
        return mToken;
    }
    return engine::md5Hex(account + numberToText(time) + mToken);
}

// The type is one of three fixed words or a group id written as text, such as "3". Answers from
// memory run the callback before this method returns; web answers run it later, so callers must
// handle both. onFailure is used only on the web paths, and a type that is neither a known word
// nor a number gives an empty list.
void LoginManager::getServerListData(const std::string& type, ServerListCallback callback, FailureCallback onFailure) {
    const bool web = ctx().config().ReqWebServerList;
    if (type == "PlayerList") {
        callback(getPlayerListServer());
    } else if (type == "Recommend") {
        if (!mRecommendServerList && web) {
            requestRecommendServer(std::move(callback), std::move(onFailure));
        } else {
            callback(mRecommendServerList.value_or(ServerList{}));
        }
    } else if (type == "LocalServer") {
        callback(mLocalServerList);
    } else {
        std::optional<int64_t> group = JsonValue::integer(nlohmann::json(type));
        if (!group) {
            callback(ServerList{});
            return;
        }
        ServerList list = getServerListByGroup(*group);
        // A non-empty list is not enough, because servers from other lists can fill a group
        // partly; the group must also have been requested. With web requests off, whatever is held
        // is returned, even if empty.
        if ((list.empty() || !mHadRequestGroup.contains(*group)) && web) {
            requestCertainGroupServerList(*group, std::move(callback), std::move(onFailure));
        } else {
            callback(list);
        }
    }
}

void LoginManager::requestRecommendServer(ServerListCallback callback, FailureCallback onFailure) {
    auto req = std::make_shared<ListRequest>(ListRequest{std::move(callback), std::move(onFailure), std::nullopt, 0});
    sendRecommend(req);
}

void LoginManager::requestCertainGroupServerList(int64_t group, ServerListCallback callback,
                                                 FailureCallback onFailure) {
    auto req = std::make_shared<ListRequest>(ListRequest{std::move(callback), std::move(onFailure), group, 0});
    // The mark 0 means asked but not yet answered. getServerListData tests only for presence, so
    // while the request is under way a group with some known servers is answered from memory.
    mHadRequestGroup[group] = 0;
    sendGroup(req);
}

// Sends the request and, when the sending fails, calls itself again with the same ListRequest, up
// to kMaxRetries resends after the first. A reply that arrives but is not ok is final: it goes to
// onFailure without a retry.
void LoginManager::sendRecommend(const std::shared_ptr<ListRequest>& req) {
    debugLog("requestRecommendServer", req->retries == 0 ? "send" : "retry", req->retries);
    WebUtil::sendServerListRequest("recommend_srv_list", "",
                                   WebUtil::TextCallback(
                                       [this, req](const std::string& text) {
                                           WebReply reply = WebUtil::readReply(text);
                                           debugLog("requestRecommendServer reply", reply.ok ? "ok" : "refused");
                                           if (!reply.ok) {
                                               req->onFailure();
                                               return;
                                           }
                                           // Parsing must come before the callback, which
                                           // dereferences the optional list that this call fills.
                                           parseRecommendServerList(reply.data);
                                           dispatchGlobalEvent(Event::SEND_LOGIN_STATICS,
                                                               LoginStaticsConst::AnchorType::RespServerList_2);
                                           req->callback(*mRecommendServerList);
                                       },
                                       lifetimeToken()),
                                   WebUtil::TextCallback(
                                       [this, req](const std::string& text) {
                                           debugLog("requestRecommendServer failed", text);
                                           if (req->retries < kMaxRetries) {
                                               ++req->retries;
                                               sendRecommend(req);
                                           } else {
                                               req->onFailure();
                                           }
                                       },
                                       lifetimeToken()));
    // Retries pass through here too, so a request sent three times is reported three times.
    dispatchGlobalEvent(Event::SEND_LOGIN_STATICS, LoginStaticsConst::AnchorType::ReqServerList_2);
}

void LoginManager::sendGroup(const std::shared_ptr<ListRequest>& req) {
    // Needs a request with its group set, as requestCertainGroupServerList makes it; the
    // recommended request carries none and must not come here.
    const int64_t group = *req->group;
    debugLog("requestCertainGroupServerList", group, req->retries == 0 ? "send" : "retry", req->retries);
    WebUtil::sendServerListRequest("groups_srv_list", numberToText(group),
                                   WebUtil::TextCallback(
                                       [this, req, group](const std::string& text) {
                                           WebReply reply = WebUtil::readReply(text);
                                           debugLog("requestCertainGroupServerList reply", group,
                                                    reply.ok ? "ok" : "refused");
                                           if (!reply.ok) {
                                               req->onFailure();
                                               return;
                                           }
                                           parseWebServerList(group, reply.data);
                                           dispatchGlobalEvent(Event::SEND_LOGIN_STATICS,
                                                               LoginStaticsConst::AnchorType::RespServerList_2);
                                           // The answer is taken from mServerMap, not from
                                           // mServerList, so it also holds servers of this group
                                           // known from other lists.
                                           req->callback(getServerListByGroup(group));
                                           // Puts the mark back if a retry removed it, so that
                                           // later calls for a non-empty group are answered from
                                           // memory.
                                           mHadRequestGroup[group] = 1;
                                       },
                                       lifetimeToken()),
                                   WebUtil::TextCallback(
                                       [this, req, group](const std::string& text) {
                                           debugLog("requestCertainGroupServerList failed", group, text);
                                           if (req->retries < kMaxRetries) {
                                               ++req->retries;
                                               // With the mark gone, another getServerListData call
                                               // for this group sends its own request instead of
                                               // settling for a partial list. This request does not
                                               // set the mark again until a good reply arrives.
                                               mHadRequestGroup.erase(group);
                                               sendGroup(req);
                                           } else {
                                               req->onFailure();
                                           }
                                       },
                                       lifetimeToken()));
    dispatchGlobalEvent(Event::SEND_LOGIN_STATICS, LoginStaticsConst::AnchorType::ReqServerList_2);
}

// Gives 0 alike when the player list has not arrived, when the server is not in it and when it
// lists no roles there.
int64_t LoginManager::getPlayerNumByServerId(int64_t id) const {
    const MyPlayerInfoVo* vo = getMyPlayerInfoByServerId(id);
    return vo ? static_cast<int64_t>(vo->playerList.size()) : 0;
}
