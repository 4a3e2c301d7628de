#include "game/web/WebUtil.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/ExtendTable.h"
#include "core/utils/JsonValue.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/PlatformUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/Engine.h"
#include "engine/audio/OggInfo.h"
#include "engine/host/ChannelConfig.h"
#include "engine/http/Md5.h"
#include "engine/text/Utf8.h"
#include "game/debug/model/DebugManager.h"
#include "game/role/model/RoleManager.h"
#include "game/sdk/AccountHooks.h"
#include "game/sdk/SdkInfo.h"
#include "game/web/LoginStaticsConst.h"
#include "game/web/ServerInfoVo.h"
#include "game/web/WebLifetime.h"

namespace WebUtil {

namespace {

using Log = DebugManager::DebugLogType;

AppContext& ctx() { return AppContext::current(); }
engine::ChannelConfig& channel() { return theGame().channelData(); }
engine::HttpClient& http() { return ctx().engine().http(); }
LifetimeToken ownToken() { return ctx().modules().get<WebLifetime>().lifetimeToken(); }

template <class... A>
void debugLog(int type, const A&... values) {
    DebugManager::log(ctx(), type, values...);
}

// The account the player logs in with, as the login feature publishes it.
const AccountHooks* account() { return ctx().modules().find<AccountHooks>(); }

// The own role's record is read through these, from start-up on: 0 and "" before a role.
int64_t roleId() {
    const RoleManager* r = ctx().modules().find<RoleManager>();
    return r ? r->getRoleBaseVo().getID() : 0;
}
int64_t roleLevel() {
    const RoleManager* r = ctx().modules().find<RoleManager>();
    return r ? r->getRoleBaseVo().getLevel() : 0;
}
std::string roleName() {
    const RoleManager* r = ctx().modules().find<RoleManager>();
    return r ? r->getRoleBaseVo().getName() : "";
}

std::optional<int64_t> serverId() {
    const AccountHooks* a = account();
    return a ? a->serverId() : std::nullopt;
}
std::optional<std::string> userName() {
    const AccountHooks* a = account();
    return a ? a->userName() : std::nullopt;
}

std::string base(const std::optional<std::string>& b) { return b.value_or(""); }

std::string valueText(const WebArg::Value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) {
        return *s;
    }
    if (const auto* i = std::get_if<int64_t>(&v)) {
        return numberToText(*i);
    }
    return numberToText(std::get<double>(v));
}

// A signed request ready to go.
struct Signed {
    std::string url;
    std::string body;
    bool hasBase = false;
};

Signed prepare(const std::string& baseUrl, const std::string& path, const WebArgs& args) {
    return Signed{baseUrl + path, generateSignURLArgsByPost(args), !baseUrl.empty()};
}

void noBase(std::function<void(const engine::HttpError&)> onError) {
    http().failLater(std::move(onError), engine::HttpError{0, "no base address"});
}

// Posts the signed body as a form; the reply's text or the error's text go on, unless the
// client's context has ended meanwhile.
void post(const Signed& s, std::function<void(const std::string&)> onText,
          std::function<void(const std::string&)> onError) {
    LifetimeToken token = ownToken();
    auto errorFn = [token, onError](const engine::HttpError& e) {
        if (!token.expired() && onError) {
            onError(e.text);
        }
    };
    if (!s.hasBase) {
        noBase(errorFn);
        return;
    }
    http().post(
        s.url, {}, s.body,
        [token, onText](const engine::HttpReply& r) {
            if (!token.expired() && onText) {
                onText(r.body);
            }
        },
        errorFn, kMaxReplyBytes);
}

// A request with the debug lines of the bulletin, server-list and payment requests.
void postLogged(int logType, const char* name, const Signed& s, TextCallback onSuccess, TextCallback onFailure) {
    debugLog(logType, name, s.url, s.body);
    post(
        s,
        [logType, onSuccess](const std::string& text) {
            debugLog(logType, forLog(text));
            onSuccess(text);
        },
        [logType, onFailure](const std::string& text) {
            debugLog(logType, forLog(text));
            onFailure(text);
        });
}

WebArgs channelIds() {
    engine::ChannelConfig& c = channel();
    return {{"pf_id", c.platformId()}, {"channel_id", c.channelId()}, {"sub_channel_id", c.subChannelId()}};
}

WebArgs joined(WebArgs a, const WebArgs& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The record printer's form of the device fields the report may carry; the tokens, the
// phone login's number and code and the host's other fields stay out.
std::string printDevice() {
    const DeviceInfo& d = SdkInfo::getDeviceInfo();
    TablePtr t = DynTable::make();
    t->set("deviceId", d.deviceId);
    t->set("androidId", d.androidId);
    t->set("versionRelease", d.versionRelease);
    t->set("model", d.model);
    t->set("versionCode", d.versionCode);
    t->set("versionName", d.versionName);
    t->set("packageVersion", SdkInfo::getPackageVersion());
    t->set("packageName", SdkInfo::getPackageName());
    return ExtendTable::print(DynValue(t));
}

// Every secret the client knows, read now; each non-empty one becomes "***".
std::string maskSecrets(std::string text) {
    const SdkRecord& sdk = SdkInfo::getSdkInfo();
    const DeviceInfo& dev = SdkInfo::getDeviceInfo();
    std::vector<std::string> secrets{channel().webKey(), sdk.token,       sdk.accessToken,
                                     dev.token,          dev.accessToken, dev.phoneCode};
    if (const AccountHooks* a = account()) {
        for (std::string& secret : a->secrets()) {
            secrets.push_back(std::move(secret));
        }
    }
    std::erase_if(secrets, [](const std::string& s) { return s.empty(); });
    // The longer first, so that a secret inside another is not left half shown.
    std::sort(secrets.begin(), secrets.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    for (const std::string& s : secrets) {
        for (size_t pos = 0; (pos = text.find(s, pos)) != std::string::npos; pos += 3) {
            text.replace(pos, s.size(), "***");
        }
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t pos; (pos = text.find(from, start)) != std::string_view::npos; start = pos + from.size()) {
        out.append(text.substr(start, pos - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    return (std::tolower(static_cast<unsigned char>(c)) - 'a') + 10;
}

std::string voiceBase() { return ctx().config().ChatVoiceServer; }

void refuseVoiceName(const std::string& name, std::function<void()> answer) {
    log_error("voice file name refused: ", name);
    LifetimeToken token = ownToken();
    http().failLater(
        [token, answer](const engine::HttpError&) {
            if (!token.expired()) {
                answer();
            }
        },
        engine::HttpError{0, "invalid voice file name"});
}

// The body is kept only when it is a readable Ogg stream; it goes to a file beside the target
// that is renamed into place, so the cache never holds a partial or foreign file.
bool keepVoiceFile(const engine::HttpReply& r, const std::string& path) {
    if (r.status < 200 || r.status > 299 || r.body.empty() || r.body.size() > kMaxVoiceBytes) {
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(r.body.data(), static_cast<std::streamsize>(r.body.size()));
        if (!out) {
            std::filesystem::remove(part, ec);
            return false;
        }
    }
    if (!engine::readOggLength(part)) {
        std::filesystem::remove(part, ec);
        return false;
    }
    std::filesystem::rename(part, path, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}

// Appends the text encoded as `encodeURL` does.
void appendEncoded(std::string& out, std::string_view text) {
    // Bytes kept as they are: ASCII letters, digits, "-", "_", "." and "~".
    static constexpr std::array<bool, 256> kKept = [] {
        std::array<bool, 256> t{};
        for (int c = 0; c < 256; ++c) {
            t[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                   c == '.' || c == '~';
        }
        return t;
    }();
    static constexpr char kHex[] = "0123456789ABCDEF";
    size_t size = 0;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        size += kKept[c] || c == ' ' ? 1 : c == '\n' ? 6 : 3;
    }
    const size_t at = out.size();
    out.resize(at + size);
    char* p = out.data() + at;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (kKept[c]) {
            *p++ = ch;
        } else if (c == ' ') {
            *p++ = '+';
        } else {
            if (c == '\n') {
                // A line feed goes as carriage return and line feed.
                *p++ = '%';
                *p++ = '0';
                *p++ = 'D';
            }
            *p++ = '%';
            *p++ = kHex[c >> 4];
            *p++ = kHex[c & 0x0f];
        }
    }
}

} // namespace

void sendLoginRequest(TextCallback onSuccess, TextCallback onFailure) {
    const SdkRecord& sdk = SdkInfo::getSdkInfo();
    WebArgs args{{"account_id", sdk.userid}, {"sid", sdk.token}};
    args = joined(args, channelIds());
    args.insert(args.end(), {{"pgid", sdk.pgid},
                             {"adult", sdk.adult},
                             {"pf_channel", sdk.pfChannelId},
                             {"ext_info", sdk.ext_info}});
    Signed s = prepare(base(ctx().config().SdkWebUrl), "/User/login/g/5", args);
    // The body and the reply carry the authorisation code and the login token: never logged.
    debugLog(Log::Login, "sendLoginRequest", s.url);
    post(
        s,
        [onSuccess](const std::string& text) {
            debugLog(Log::Login, "sendLoginRequest reply arrived");
            onSuccess(text);
        },
        [onFailure](const std::string& text) {
            debugLog(Log::Login, "sendLoginRequest failed", text);
            onFailure(text);
        });
}

void requestPayGoods(std::optional<int64_t> itemId, std::optional<int64_t> money, TextCallback onSuccess,
                     TextCallback onFailure) {
    if (!itemId || !money) {
        debugLog(Log::Pay, "itemid or moeny为空");
        return;
    }
    const SdkRecord& sdk = SdkInfo::getSdkInfo();
    WebArgs args = joined({{"devOS", getDevOS()}}, channelIds());
    args.insert(args.end(), {{"account_id", sdk.userid},
                             {"player_id", roleId()},
                             {"player_name", roleName()},
                             {"level", roleLevel()},
                             {"itemId", *itemId},
                             {"srv_id", serverId()},
                             {"money", *money},
                             {"moneyType", 1},
                             {"pgid", sdk.pgid}});
    std::string path = "/Pay/order/g/5/pf/" + numberToText(channel().platformId());
    postLogged(Log::Pay, "requestPayGoods", prepare(base(ctx().config().SdkWebUrl), path, args), onSuccess, onFailure);
}

void sendBulletinRequest(const ServerInfoVo* serverInfo, TextCallback onSuccess, TextCallback onFailure) {
    if (!serverInfo) {
        debugLog(Log::Login, "发送公告请求,服务器Vo为空");
    }
    WebArgs args = joined(channelIds(), {{"is_grayscale", serverInfo ? serverInfo->getIsGrayscale() : 0},
                                         {"is_merge", serverInfo ? serverInfo->getIsMerge() : 0}});
    postLogged(Log::Login, "sendBulletinRequest",
               prepare(base(ctx().config().GmsWebUrl), "/Api/Bulletin/getLoginBulletin/g/5", args), onSuccess,
               onFailure);
}

void sendScriptErrorRequest(const std::string& errorText) {
    // Before `Game` there is no channel file to sign with: the error stays in the log.
    if (!ctx().hasGame()) {
        log_warn("the error report is not sent: the client has not started");
        return;
    }
    const AccountHooks* a = account();
    WebArgs args = joined({{"version", channel().version()}, {"devOS", getDevOS()}, {"mobile", ""}}, channelIds());
    args.insert(args.end(), {{"srv_id", serverId()},
                             {"accountId", a ? a->loginUid() : std::nullopt},
                             {"accountName", userName()},
                             {"device", printDevice()},
                             {"content", maskSecrets(replaceAll(errorText, "<br/>", "\n"))},
                             {"playerId", roleId()},
                             {"playerName", roleName()},
                             {"level", roleLevel()},
                             {"deviceTime", TimeUtil::getTimestamp()}});
    Signed s = prepare(base(ctx().config().GmsWebUrl), "/Api/ClientServer/clientBugLogs/g/5", args);
    post(s, {}, {});
    log_error(s.url + "?" + s.body);
}

void sendRecommendSrvSingleRequest(const std::string& name, int64_t srvId, TextCallback onSuccess,
                                   TextCallback onFailure) {
    engine::ChannelConfig& c = channel();
    WebArgs args{{"pf_id", c.platformId()},
                 {"channel_id", c.channelId()},
                 {"sub_channel", c.subChannelId()},
                 {"user_name", name},
                 {"game_version", c.version()},
                 {"dev_os", getDevOS()},
                 {"srv_id", srvId != 0 ? std::optional(srvId) : std::nullopt}};
    postLogged(Log::Login, "sendRecommendSrvSingleRequest",
               prepare(base(ctx().config().MgrWebUrl), "/ApiServer/pfRecommendSrvSingle/g/5", args), onSuccess,
               onFailure);
}

void sendServerListRequest(const std::string& type, const std::string& group, TextCallback onSuccess,
                           TextCallback onFailure) {
    engine::ChannelConfig& c = channel();
    WebArgs args{{"pf_id", c.platformId()}, {"channel_id", c.channelId()}, {"sub_channel", c.subChannelId()},
                 {"user_name", userName()}, {"game_version", c.version()}, {"type", type},
                 {"srv_group", group},      {"dev_os", getDevOS()}};
    postLogged(Log::Login, "sendServerListRequest",
               prepare(base(ctx().config().MgrWebUrl), "/ApiServerInfo/getSrvInfo/g/5", args), onSuccess, onFailure);
}

void uploadLoginStep(int64_t code) {
    if (!ctx().config().SDKLogin) {
        return;
    }
    const std::string key = "uploadLoginStepKey" + numberToText(code);
    if (theGame().userStorage().getValueBool(key) == true) {
        return;
    }
    const AccountHooks* a = account();
    const DeviceInfo& d = SdkInfo::getDeviceInfo();
    std::optional<int64_t> srv = code >= LoginStaticsConst::AnchorType::ConnectServer.code ? serverId() : 0;
    std::string ip;
    if (std::optional<int64_t> chosen = a ? a->serverId() : std::nullopt) {
        ip = a->serverDomain(*chosen);
    }
    WebArgs args{{"version", channel().version()}, {"devOS", getDevOS()}, {"devVer", d.model},      {"device", d.model},
                 {"deviceId", d.deviceId},         {"uuid", d.deviceId},  {"mobile", d.phoneNumber}};
    args = joined(args, channelIds());
    args.insert(args.end(), {{"srv_id", srv},
                             {"account_id", userName()},
                             {"player_id", roleId()},
                             {"ip", ip},
                             {"step", code},
                             {"deviceTime", TimeUtil::getTimestamp()}});
    Signed s = prepare(base(ctx().config().GmsWebUrl), "/Api/ClientServer/loginStepLogs/g/5", args);
    // Any reply marks the step; an error leaves it to be sent at its next report.
    post(s, [key](const std::string&) { theGame().userStorage().setValueBool(key, true); }, {});
}

namespace {

WebArgs phoneArgs() {
    return {{"pf_id", channel().platformId()}, {"version", channel().version()}, {"phone", SdkInfo::getPhoneNumber()}};
}

std::string accountBase() { return base(ctx().config().SdkWebUrl); }

void sendSignedByHttp(const std::string& path, const WebArgs& args, bool logBody, const char* name,
                      ReplyCallback onSuccess, ErrorCallback onFailure) {
    std::string b = accountBase();
    std::string body = generateSignURLArgsByPost(args);
    if (logBody) {
        debugLog(Log::Login, name, b + path, body);
    }
    if (b.empty()) {
        LifetimeToken token = ownToken();
        noBase([token, onFailure](const engine::HttpError& e) {
            if (!token.expired()) {
                onFailure(e);
            }
        });
        return;
    }
    sendHttpRequest(b + path, "POST", body, std::move(onSuccess), std::move(onFailure));
}

} // namespace

void sendPhoneCodeRequest(ReplyCallback onSuccess, ErrorCallback onFailure) {
    sendSignedByHttp("/PhoneCode/sendCode/g/5", phoneArgs(), true, "sendPhoneCodeRequest", std::move(onSuccess),
                     std::move(onFailure));
}

void sendCheckPhoneCodeRequest(ReplyCallback onSuccess, ErrorCallback onFailure) {
    WebArgs args = phoneArgs();
    args.push_back({"code", SdkInfo::getPhoneCode()});
    // The body holds the verification code: nothing of this request is logged here.
    sendSignedByHttp("/PhoneCode/checkCode/g/5", args, false, "sendCheckPhoneCodeRequest", std::move(onSuccess),
                     std::move(onFailure));
}

void sendHttpRequest(const std::string& url, const std::string& method, const std::string& body,
                     ReplyCallback onSuccess, ErrorCallback onFailure) {
    GAME_ASSERT(method == "GET" || method == "POST", "sendHttpRequest: the method must be GET or POST, not " + method);
    debugLog(Log::System, "sendHttpRequest", url);
    LifetimeToken token = ownToken();
    auto onReply = [token, onSuccess](const engine::HttpReply& r) {
        if (!token.expired()) {
            onSuccess(r);
        }
    };
    auto onError = [token, onFailure](const engine::HttpError& e) {
        if (!token.expired()) {
            onFailure(e);
        }
    };
    if (method == "GET") {
        http().get(url, {}, onReply, onError, kMaxReplyBytes);
    } else {
        http().post(url, {"Content-Type: application/x-www-form-urlencoded"}, body, onReply, onError, kMaxReplyBytes);
    }
}

void uploadVoice(const std::string& filePath, UploadCallback callback, const std::string& fileName,
                 std::optional<int64_t> time, std::optional<std::string> sign) {
    if (!isValidVoiceName(fileName)) {
        refuseVoiceName(fileName, [callback] { callback(false, "", "invalid voice file name"); });
        return;
    }
    const std::string t = numberToText(time.value_or(TimeUtil::getTimestamp()));
    const std::string b = voiceBase();
    const std::string uploadUrl =
        b + "/upload?file=" + encodeURL(fileName) + "&time=" + encodeURL(t) + "&sign=" + encodeURL(sign.value_or(""));
    const std::string downloadUrl = b + "/index?fileName=" + encodeURL(fileName) + "&time=" + encodeURL(t);
    log_info("uploadVoice: ", uploadUrl);
    LifetimeToken token = ownToken();
    auto onError = [token, callback, downloadUrl](const engine::HttpError& e) {
        if (!token.expired()) {
            log_info("uploadVoice failed: ", downloadUrl, e.text);
            callback(false, downloadUrl, e.text);
        }
    };
    if (b.empty()) {
        noBase(onError);
        return;
    }
    http().postFile(
        uploadUrl, "inputfile", filePath,
        [token, callback, downloadUrl](const engine::HttpReply& r) {
            if (token.expired()) {
                return;
            }
            // An error page is no reply to an upload: the file was not stored.
            if (r.status < 200 || r.status > 299) {
                const std::string why = "HTTP " + numberToText(static_cast<int64_t>(r.status));
                log_info("uploadVoice failed: ", downloadUrl, why);
                callback(false, downloadUrl, why);
                return;
            }
            log_info("uploadVoice done: ", downloadUrl);
            callback(true, downloadUrl, r.body);
        },
        onError, kMaxReplyBytes);
}

void downloadVoice(DownloadCallback callback, const std::string& fileName, int64_t time) {
    if (!isValidVoiceName(fileName)) {
        refuseVoiceName(fileName, [callback] { callback(false, ""); });
        return;
    }
    const std::string path = PlatformUtil::getWriteableDir() + "speech/" + fileName + ".ogg";
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        callback(true, path);
        return;
    }
    const std::string b = voiceBase();
    const std::string url =
        b + "/index?fileName=" + encodeURL(fileName + ".ogg") + "&time=" + encodeURL(numberToText(time));
    log_info("downloadVoice: ", url);
    LifetimeToken token = ownToken();
    // A failure answers on the next frame, whether no reply came or the reply was refused.
    auto failNextFrame = [token, callback] {
        if (!token.expired()) {
            WebLifetime& owner = ctx().modules().get<WebLifetime>();
            theGame().timer().delayToNextFrame([callback](WebLifetime&, double) { callback(false, ""); }, &owner);
        }
    };
    if (b.empty()) {
        noBase([failNextFrame](const engine::HttpError&) { failNextFrame(); });
        return;
    }
    http().get(
        url, {},
        [token, callback, path, url, failNextFrame](const engine::HttpReply& r) {
            if (token.expired()) {
                return;
            }
            if (keepVoiceFile(r, path)) {
                log_info("downloadVoice done: ", url);
                callback(true, path);
            } else {
                log_info("downloadVoice refused: ", url, r.status);
                failNextFrame();
            }
        },
        [url, failNextFrame](const engine::HttpError& e) {
            log_info("downloadVoice failed: ", url, e.text);
            failNextFrame();
        },
        kMaxVoiceBytes);
}

std::string generateSignURLByGet(const std::string& url, const WebArgs& args) {
    return url + "?" + generateSignURLArgsByPost(args);
}

std::string generateSignURLArgsByPost(const WebArgs& args) {
    const std::string data = generateSignURLArgs(args);
    const std::string time = numberToText(TimeUtil::getTimestamp());
    const std::string sign = engine::md5Hex(data + time + channel().webKey());
    return generateSignURLArgs({{"data", data}, {"time", time}, {"sign", sign}});
}

std::string generateSignURLArgs(const WebArgs& args) {
    std::string out;
    out.reserve(256);
    for (const WebArg& a : args) {
        if (!a.value) {
            continue;
        }
        if (!out.empty()) {
            out += '&';
        }
        appendEncoded(out, a.key);
        out += '=';
        if (const auto* text = std::get_if<std::string>(&*a.value)) {
            appendEncoded(out, *text);
        } else {
            appendEncoded(out, valueText(*a.value));
        }
    }
    return out;
}

std::string encodeURL(std::string_view text) {
    std::string out;
    appendEncoded(out, text);
    return out;
}

std::string decodeURL(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return replaceAll(out, "\r\n", "\n");
}

int getDevOS() { return PlatformUtil::isIos() ? 2 : 1; }

WebReply readReply(std::string_view text) {
    WebReply r;
    // Copying or printing a value walks it recursively: nothing deeper than the bound is read.
    if (!JsonValue::withinDepth(text, kMaxReplyDepth)) {
        log_error("web reply refused: nested deeper than " + std::to_string(kMaxReplyDepth));
        return r;
    }
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return r;
    }
    auto status = j.find("status");
    r.ok = status != j.end() && JsonValue::number(*status) == double(Status::Success);
    if (auto data = j.find("data"); data != j.end()) {
        r.data = std::move(*data);
    }
    if (auto message = j.find("message"); message != j.end() && !message->is_null()) {
        r.message = ExtendString::GetMaxLenString(JsonValue::text(*message), kMaxMessageChars);
    }
    return r;
}

std::string forLog(std::string_view text) {
    if (text.size() <= kMaxLoggedReplyBytes) {
        return std::string(text);
    }
    size_t end = kMaxLoggedReplyBytes;
    while (end > 0 && engine::text::isUtf8Follower(static_cast<unsigned char>(text[end]))) {
        --end;
    }
    return std::string(text.substr(0, end)) + "...";
}

} // namespace WebUtil
