#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/http/HttpClient.h"
#include "game/sdk/VoiceName.h"
#include "game/web/WebArg.h"
#include "game/web/WebCallback.h"
#include "game/web/WebReply.h"

class ServerInfoVo;

// The client's one gateway to the web backends and the voice-file server: signed form bodies,
// the requests, the URL codec. Stateless; every callback is optional and runs later, from the
// HTTP client's poll, never inside the sending call (but for a voice file already present).
// Nothing returns a handle and nothing can be cancelled. A request whose base address is
// empty is not sent: its failure callback gets "no base address" on the next poll.
namespace WebUtil {

struct Status {
    static constexpr int Success = 1;
    static constexpr int Fail = 0;
};

using TextCallback = WebCallback<const std::string&>;
using ReplyCallback = WebCallback<const engine::HttpReply&>;
using ErrorCallback = WebCallback<const engine::HttpError&>;
// (ok, download URL, reply or error text)
using UploadCallback = WebCallback<bool, const std::string&, const std::string&>;
// (ok, local path; empty when not ok)
using DownloadCallback = WebCallback<bool, const std::string&>;

// Account backend.
void sendLoginRequest(TextCallback onSuccess = {}, TextCallback onFailure = {});
// Sends nothing and calls nothing without goods id or amount.
void requestPayGoods(std::optional<int64_t> itemId, std::optional<int64_t> money, TextCallback onSuccess = {},
                     TextCallback onFailure = {});
void sendPhoneCodeRequest(ReplyCallback onSuccess = {}, ErrorCallback onFailure = {});
void sendCheckPhoneCodeRequest(ReplyCallback onSuccess = {}, ErrorCallback onFailure = {});

// Server-manager backend. A server id of 0 sends no `srv_id`.
void sendRecommendSrvSingleRequest(const std::string& userName, int64_t serverId, TextCallback onSuccess = {},
                                   TextCallback onFailure = {});
void sendServerListRequest(const std::string& type, const std::string& group, TextCallback onSuccess = {},
                           TextCallback onFailure = {});

// Management backend. Without a server record the bulletin sends 0 for both flags.
void sendBulletinRequest(const ServerInfoVo* serverInfo, TextCallback onSuccess = {}, TextCallback onFailure = {});
// The report's lines joined by "<br/>". Only whitelisted fields go, and every known secret
// in the text is masked; the reply is ignored.
void sendScriptErrorRequest(const std::string& errorText);
// Once per step and device, and only with the SDK login on; a reply of any status marks the
// step as sent.
void uploadLoginStep(int64_t code);

// "GET" (no body) or "POST" (a form body); any other method is an assertion.
void sendHttpRequest(const std::string& url, const std::string& method, const std::string& body,
                     ReplyCallback onSuccess = {}, ErrorCallback onFailure = {});

// Voice-file server. The name must pass `isValidVoiceName`; a bad one is refused with an
// error line and a false answer on the next frame.
void uploadVoice(const std::string& filePath, UploadCallback callback, const std::string& fileName,
                 std::optional<int64_t> time = std::nullopt, std::optional<std::string> sign = std::nullopt);
// Keeps only a 2xx reply whose body is an Ogg stream of at most 4 MiB.
void downloadVoice(DownloadCallback callback, const std::string& fileName, int64_t time);
// The largest voice file kept; nothing larger is received.
inline constexpr size_t kMaxVoiceBytes = 4u << 20;
// The largest reply of the account, server-manager and management backends that is received
// (the server list, the largest real one, is a few KiB).
inline constexpr size_t kMaxReplyBytes = 1u << 20;
// Deeper replies are refused as invalid: real ones nest three or four deep.
inline constexpr int kMaxReplyDepth = 64;
// A reply's message is shown as a toast of at most this many characters.
inline constexpr size_t kMaxMessageChars = 512;
// A token, key or name of a reply longer than this makes the reply invalid.
inline constexpr size_t kMaxReplyFieldBytes = 4096;
// Reply texts are logged cut to this many bytes.
inline constexpr size_t kMaxLoggedReplyBytes = 1600;

// The text cut to `kMaxLoggedReplyBytes`, on a character boundary, for a log line.
std::string forLog(std::string_view text);

// The URL, "?" and the signed body.
std::string generateSignURLByGet(const std::string& url, const WebArgs& args);
// data (the argument string), time (device epoch seconds) and sign (MD5 of data, time and
// the channel's web key), as an argument string.
std::string generateSignURLArgsByPost(const WebArgs& args);
// key=value for every argument with a value, joined by "&", each encoded.
std::string generateSignURLArgs(const WebArgs& args);
std::string encodeURL(std::string_view text);
std::string decodeURL(std::string_view text);
// 1 Android, 2 iOS, 1 elsewhere.
int getDevOS();

// Any reply text: ok when it is a JSON object whose `status`, a number or a numeric text,
// equals Success.
WebReply readReply(std::string_view text);

} // namespace WebUtil
