/*
 * Drives the host's speech recogniser and turns a finished recording into an announced Ogg file.
 * Begin-of-speech stores a time in SdkState, the result turns it into a length, and the upload
 * report is parsed, checked and converted before the event goes out with the text, path, id and
 * length. The event takes whatever length the state holds, so a recording's result has to arrive
 * before its upload report. init starts the recogniser first, then registers the callbacks and
 * sets the folder.
 */
#include "game/sdk/SdkXunfei.h"

#include <vector>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/JsonValue.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/TimeUtil.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "engine/audio/PcmToOgg.h"
#include "engine/host/HostBridge.h"
#include "game/debug/model/DebugManager.h"
#include "game/role/model/RoleManager.h"
#include "game/sdk/SdkBridge.h"
#include "game/sdk/SdkEvents.h"
#include "game/sdk/SdkState.h"
#include "game/sdk/VoiceName.h"

namespace {

using SdkBridge::state;

// The value of a volume or report callback: the text on Android, the record's `status` on iOS.
nlohmann::json valueOf(const nlohmann::json& value) {
    // A record without a status becomes null, which onStartUploadFile turns away because it is not
    // a string.
    if (value.is_object()) {
        auto it = value.find("status");
        return it == value.end() ? nlohmann::json() : *it;
    }
    return value;
}

// A plain call on the recogniser class; on other platforms the info line instead.
void callPlain(const char* method, const char* elsewhere) {
    if (SdkBridge::android()) {
        SdkBridge::callAndroid(SdkXunfei::kAndroidClass, method, {}, "()V");
    } else if (SdkBridge::ios()) {
        SdkBridge::callIos(SdkXunfei::kIosClass, method);
    } else {
        log_info(elsewhere);
    }
}

// All fields between the separators, the empty ones too.
std::vector<std::string_view> fields(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // "a&&b" gives "a", "" and "b", and an empty text gives one empty field, so the list is never
    // empty. The views point into the text, which has to outlive them.
    for (size_t pos; (pos = text.find(separator, start)) != std::string_view::npos; start = pos + 1) {
        out.push_back(text.substr(start, pos - start));
    }
    out.push_back(text.substr(start));
    return out;
}

// The recorded file must be a file of the voice folder itself, named by the voice-name rule.
bool isRecordingPath(const std::string& path) {
    // The slash belongs to the prefix: without it a path in a neighbouring folder such as
    // "speech2" would pass as well.
    const std::string folder = state().chatVoicePath + "/";
    if (!path.starts_with(folder)) {
        return false;
    }
    const std::string_view name = std::string_view(path).substr(folder.size());
    return name.ends_with(".pcm") && WebUtil::isValidVoiceName(name);
}

} // namespace

void SdkXunfei::init() {
    if (SdkBridge::android()) {
        SdkBridge::callAndroid(kAndroidClass, "onCreate", {}, "()V");
    } else if (engine::HostBridge* h = SdkBridge::ios()) {
        // Its reply is not used.
        h->callIos(kIosClass, "initSdk");
    }
    registerScriptFunc();
    setXunFeiPath();
}

bool SdkXunfei::hasRecordPermission() {
    if (SdkBridge::android()) {
        engine::HostResult r = SdkBridge::callAndroid(kAndroidClass, "hasRecordPermission", {}, "()Ljava/lang/String;");
        // Only the exact text "yes" grants the permission; other texts and answers that are not
        // text count as a refusal.
        return r.result.is_string() && r.result.get<std::string>() == "yes";
    }
    log_info("SdkXunFei.hasRecordPermission");
    // Every platform but Android gets true without the host being asked, iOS included.
    return true;
}

void SdkXunfei::startSpeechRecognizer() {
    // The name is chosen by the game and handed to the host.
    const std::string name = recordingName();
    if (SdkBridge::android()) {
        SdkBridge::callAndroid(kAndroidClass, "startSpeechRecognizer", {nlohmann::json(name)}, "(Ljava/lang/String;)V");
    } else if (SdkBridge::ios()) {
        SdkBridge::callIos(kIosClass, "startSpeechRecognizer", engine::HostRecord{{"fileName", nlohmann::json(name)}});
    } else {
        log_info("XunFeiSdk startRecord");
    }
}

void SdkXunfei::stopSpeechRecognizer() { callPlain("stopSpeechRecognizer", "XunFeiSdk stopRecord"); }

void SdkXunfei::cancelSpeechRecognizer() { callPlain("cancelSpeechRecognizer", "XunFeiSdk cancelSpeechRecognizer"); }

void SdkXunfei::setXunFeiPath() {
    const std::string& folder = getChatVoicePath();
    // The folder is made on every platform, even without a host. A failure is only logged, and the
    // path is still passed on. The literal has to match the suffix of chatVoicePath.
    if (!AppContext::current().engine().files().makeWritableDir("speech")) {
        log_error("the voice folder cannot be made: ", folder);
    }
    if (SdkBridge::android()) {
        SdkBridge::callAndroid(kAndroidClass, "setXunFeiPath", {nlohmann::json(folder)}, "(Ljava/lang/String;)V");
    } else if (SdkBridge::ios()) {
        SdkBridge::callIos(kIosClass, "setXunFeiPath", engine::HostRecord{{"path", nlohmann::json(folder)}});
    } else {
        log_info("XunFeiSdk setXunFeiPath");
    }
}

void SdkXunfei::registerScriptFunc() {
    using SdkBridge::handle;
    if (SdkBridge::android()) {
        // Android matches the seven handles by position, so their order must follow the host's
        // method; iOS looks them up by key.
        SdkBridge::callAndroid(kAndroidClass, "registerXunfeiScriptFunc",
                               {handle(&onResult), handle(&onEvent), handle(&onError), handle(&onEndOfSpeech),
                                handle(&onBeginOfSpeech), handle(&onStartUploadFile), handle(&onVolumeChange)},
                               "(IIIIIII)V");
    } else if (SdkBridge::ios()) {
        SdkBridge::callIos(kIosClass, "registerXunfeiScriptFunc",
                           engine::HostRecord{{"result", handle(&onResult)},
                                              {"event", handle(&onEvent)},
                                              {"errorF", handle(&onError)},
                                              {"endOfSpeech", handle(&onEndOfSpeech)},
                                              {"beginOfSpeech", handle(&onBeginOfSpeech)},
                                              {"startUploadFileFunc", handle(&onStartUploadFile)},
                                              {"volumeChangeFunc", handle(&onVolumeChange)}});
    }
}

const std::string& SdkXunfei::getChatVoicePath() { return state().chatVoicePath; }

int64_t SdkXunfei::getChatVoiceLength() { return state().chatVoiceLength; }

std::string SdkXunfei::recordingName() {
    AppContext& ctx = AppContext::current();
    const RoleManager* roles = ctx.modules().find<RoleManager>();
    const int64_t id = roles ? roles->getRoleBaseVo().getID() : 0;
    // The two numbers are joined without a separator: role 1001 at server time 1700000000 gives
    // "10011700000000". Without a role the name starts with 0. Two recordings of one role at the
    // same server time would get the same name.
    return numberToText(id) + numberToText(ctx.gameManager().getServerTime());
}

std::optional<SdkXunfei::RecordingReport> SdkXunfei::parseReport(std::string_view text) {
    std::vector<std::string_view> f = fields(text, '&');
    // A report needs the text, a field that is not used, the path and the id; fewer than four
    // fields cannot hold them.
    if (f.size() < 4) {
        return std::nullopt;
    }
    const size_t n = f.size();
    RecordingReport r;
    // The spoken text may itself contain the separator, so the last three fields are counted from
    // the end and everything before them is joined again. "a&b&x&p.pcm&7" has five fields: the
    // text becomes "a&b", "x" is skipped, the path is "p.pcm" and the id "7".
    for (size_t i = 0; i + 3 < n; ++i) {
        if (i > 0) {
            r.msg += '&';
        }
        r.msg += f[i];
    }
    r.pcmPath = std::string(f[n - 2]);
    r.id = std::string(f[n - 1]);
    return r;
}

void SdkXunfei::onBeginOfSpeech(const nlohmann::json&) {
    log_info("XunFeiSdk:onBeginOfSpeech");
    SdkState& s = state();
    // A second begin before a result replaces the first, so the length counts from the latest one.
    s.speechBegin = TimeUtil::getTimestamp();
    DebugManager::log(AppContext::current(), DebugManager::DebugLogType::Voice,
                      "XunFeiSdk:onBeginOfSpeech ChatVoiceLength = " + numberToText(*s.speechBegin));
}

void SdkXunfei::onEndOfSpeech(const nlohmann::json&) { log_info("XunFeiSdk:onEndOfSpeech"); }

void SdkXunfei::onResult(const nlohmann::json&) {
    log_info("XunFeiSdk:onResult");
    SdkState& s = state();
    // A result without its begin-of-speech has no length to tell.
    s.chatVoiceLength = s.speechBegin ? TimeUtil::getTimestamp() - *s.speechBegin : 0;
    // Each begin serves one result: begin at 100 and result at 107 give 7, and a further result
    // without a new begin gives 0.
    s.speechBegin.reset();
    DebugManager::log(AppContext::current(), DebugManager::DebugLogType::Voice,
                      "XunFeiSdk:onResult ChatVoiceLength = " + numberToText(s.chatVoiceLength));
}

void SdkXunfei::onEvent(const nlohmann::json&) { log_info("XunFeiSdk:onEvent"); }

void SdkXunfei::onError(const nlohmann::json&) { log_info("XunFeiSdk:onError"); }

void SdkXunfei::onVolumeChange(const nlohmann::json& value) {
    // A value that yields no number sets the volume to 0.
    state().xunfeiUtil.setVolume(JsonValue::number(valueOf(value)).value_or(0));
}

void SdkXunfei::onStartUploadFile(const nlohmann::json& value) {
    AppContext& ctx = AppContext::current();
    const nlohmann::json report = valueOf(value);
    std::optional<RecordingReport> r = report.is_string() ? parseReport(report.get<std::string>()) : std::nullopt;
    if (!r) {
        log_error("XunFeiSdk:onStartUploadFile: the report is not a recording report");
        return;
    }
    // Both checks come before any file is touched. The path decides what is read and where the Ogg
    // is written, and the id later becomes a file name in the storage bridge.
    if (!WebUtil::isValidVoiceName(r->id) || !isRecordingPath(r->pcmPath)) {
        log_error("XunFeiSdk:onStartUploadFile: the report names no recording of the voice folder");
        return;
    }
    // Taken before the conversion, so the announced time does not include how long that takes.
    const int64_t time = ctx.engine().clock().epochSeconds();
    // The last four characters are certain to be ".pcm", because isRecordingPath has just required
    // them; "7.pcm" becomes "7.ogg" in the same folder.
    const std::string ogg = r->pcmPath.substr(0, r->pcmPath.size() - 4) + ".ogg";
    log_info("XunFeiSdk pcm2ogg start", r->pcmPath, ogg);
    // The conversion runs inside the host's callback, which returns only when it is done.
    const bool ok = engine::pcmToOgg(r->pcmPath, ogg, kOggBlockSamples, kOggQuality);
    log_info("XunFeiSdk pcm2ogg end", ok);
    // A failed conversion raises no event, so nothing is announced for a file that was not written
    // properly.
    if (!ok) {
        log_error("pcm2ogg error:", r->pcmPath);
        return;
    }
    SdkState& s = state();
    ctx.globalEvents().dispatchEvent(Event::CHAT_VOICE_TRANSLATE_SUCCESS,
                                     ChatVoiceAnnouncement{.msg = r->msg,
                                                           .filePath = ogg,
                                                           .id = r->id,
                                                           .time = time,
                                                           .length = s.chatVoiceLength,
                                                           .sign = s.xunfeiUtil.getSign()});
}
