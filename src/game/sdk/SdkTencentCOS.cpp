/*
 * Moves voice files between the device's voice folder and the cloud bucket through the host's
 * storage class. A checked id gets ".ogg" appended and goes to the host, whose registered
 * callbacks turn a finished transfer into a global event. The failure counts in SdkState, keyed by
 * file name with its extension, tie an upload to its error callback and decide between another
 * attempt and giving up. init has to run before the first transfer, since it hands over the
 * settings and the callbacks.
 */
#include "game/sdk/SdkTencentCOS.h"

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/utils/JsonValue.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/host/ChannelConfig.h"
#include "engine/host/HostBridge.h"
#include "game/debug/model/DebugManager.h"
#include "game/sdk/SdkBridge.h"
#include "game/sdk/SdkEvents.h"
#include "game/sdk/SdkState.h"
#include "game/sdk/SdkXunfei.h"
#include "game/sdk/VoiceName.h"

namespace {

using SdkBridge::state;

std::string sdkTencentCOSTextOf(const nlohmann::json& v) { return JsonValue::text(v); }

// The host's JSON of a transfer: the voice folder and the file's name in it.
nlohmann::json transfer(const std::string& fileName) {
    // The record is dumped and the text wrapped again as a JSON string, so the host gets one
    // string argument, as the Java signature demands, and not an object.
    return nlohmann::json(nlohmann::json{{"localPath", SdkXunfei::getChatVoicePath()}, {"fileName", fileName}}.dump());
}

bool acceptedId(const std::string& id, const char* operation) {
    if (WebUtil::isValidVoiceName(id)) {
        return true;
    }
    log_error(operation, "refused: the voice id is not a voice-file name");
    return false;
}

} // namespace

std::string SdkTencentCOS::BucketName() {
    AppContext& ctx = AppContext::current();
    if (ctx.hasGame()) {
        return theGame().channelData().voiceBucket();
    }
    // Before `Game` has read it, the bridges read the channel file themselves.
    engine::ChannelConfig c;
    std::string text;
    // The parse runs only after a successful read. If either fails, the answer is "", and init
    // still sends its settings with that empty bucket.
    if (!ctx.engine().files().readRes(engine::ChannelConfig::kFileName, text) || !c.loadFromText(text)) {
        log_error("SdkTencentCOS: the channel file cannot be read; no voice bucket");
        return "";
    }
    return c.voiceBucket();
}

void SdkTencentCOS::init() {
    if (SdkBridge::android()) {
        const nlohmann::json settings = {{"bucket", BucketName()}, {"region", Region}, {"cosPath", cosPath}};
        SdkBridge::callAndroid(kAndroidClass, "initService", {nlohmann::json(settings.dump())},
                               "(Ljava/lang/String;)V");
    } else if (engine::HostBridge* h = SdkBridge::ios()) {
        // Its reply is not used.
        h->callIos(kIosClass, "initService");
    }
    // Running init again forgets earlier failures, so every file gets its full number of attempts
    // back.
    state().uploadErrorMap.clear();
    registerScriptFunc();
}

void SdkTencentCOS::registerScriptFunc() {
    using SdkBridge::handle;
    if (SdkBridge::android()) {
        SdkBridge::callAndroid(kAndroidClass, "registerTencentCOSScriptFunc",
                               {handle(&onGetSecretIdSuccess), handle(&onGetSecretIdError), handle(&onDownLoadProgress),
                                handle(&onDownLoadSuccess), handle(&onDownLoadError), handle(&onUpLoadSuccess),
                                handle(&onUpLoadError)},
                               "(IIIIIII)V");
    } else if (SdkBridge::ios()) {
        SdkBridge::callIos(kIosClass, "registerTencentCOSScriptFunc", engine::HostRecord{});
    }
}

// The announcement's filePath is not read: the name sent is built from the id alone.
void SdkTencentCOS::upLoad(const ChatVoiceAnnouncement& record) { upLoad(record.id); }

void SdkTencentCOS::upLoad(const std::string& id) {
    if (!acceptedId(id, "SdkTencentCOS.upLoad")) {
        return;
    }
    const std::string fileName = id + ".ogg";
    log_info("SdkTencentCOS.upLoad", id, SdkXunfei::getChatVoicePath());
    if (SdkBridge::android()) {
        SdkBridge::callAndroid(kAndroidClass, "transferUploadObject", {transfer(fileName)}, "(Ljava/lang/String;)V");
    } else if (SdkBridge::ios()) {
        SdkBridge::callIos(kIosClass, "transferUploadObject", engine::HostRecord{});
    }
}

void SdkTencentCOS::downLoad(const std::string& id) {
    if (!acceptedId(id, "SdkTencentCOS.downLoad")) {
        return;
    }
    AppContext& ctx = AppContext::current();
    const std::string fileName = id + ".ogg";
    // The relative folder has to stay the same as the "speech" suffix that SdkState puts into
    // chatVoicePath, or the check looks in another place than the host writes to.
    const bool present = ctx.engine().files().isWritableFile("speech/" + fileName);
    log_info("SdkTencentCOS.downLoad", fileName, SdkXunfei::getChatVoicePath(), present);
    if (present) {
        // A file already on the device raises the same event as a finished download, so listeners
        // need no second path.
        ctx.globalEvents().dispatchEvent(Event::CHAT_VOICE_DOWN_LOAD_SUCCESS, fileName);
        return;
    }
    if (SdkBridge::android()) {
        SdkBridge::callAndroid(kAndroidClass, "transferDownloadObject", {transfer(fileName)}, "(Ljava/lang/String;)V");
    } else if (SdkBridge::ios()) {
        SdkBridge::callIos(kIosClass, "transferDownloadObject", engine::HostRecord{});
    }
}

int SdkTencentCOS::uploadFailures(const std::string& fileName) {
    const auto& m = state().uploadErrorMap;
    // find leaves the map alone, where operator[] would add an entry for each name asked about.
    auto it = m.find(fileName);
    return it == m.end() ? 0 : it->second;
}

void SdkTencentCOS::onGetSecretIdSuccess(const nlohmann::json&) {}
void SdkTencentCOS::onGetSecretIdError(const nlohmann::json&) {}
void SdkTencentCOS::onDownLoadProgress(const nlohmann::json&) {}

void SdkTencentCOS::onDownLoadSuccess(const nlohmann::json& value) {
    AppContext::current().globalEvents().dispatchEvent(Event::CHAT_VOICE_DOWN_LOAD_SUCCESS, sdkTencentCOSTextOf(value));
}

void SdkTencentCOS::onDownLoadError(const nlohmann::json& value) {
    std::optional<nlohmann::json> r = SdkBridge::payloadRecord(value);
    log_info("SdkTencentCOS.onDownLoadError", r && r->contains("msg") ? sdkTencentCOSTextOf((*r)["msg"]) : sdkTencentCOSTextOf(value));
}

void SdkTencentCOS::onUpLoadSuccess(const nlohmann::json& value) {
    const std::string fileName = sdkTencentCOSTextOf(value);
    // A success wipes the count, so a later failure of the same name starts from 1 again.
    state().uploadErrorMap[fileName] = 0;
    AppContext::current().globalEvents().dispatchEvent(Event::CHAT_VOICE_UPLOAD_SUCCESS, fileName);
}

void SdkTencentCOS::onUpLoadError(const nlohmann::json& value) {
    std::optional<nlohmann::json> r = SdkBridge::payloadRecord(value);
    const std::string fileName = r && r->contains("fileName") ? sdkTencentCOSTextOf((*r)["fileName"]) : "";
    const std::string msg = r && r->contains("msg") ? sdkTencentCOSTextOf((*r)["msg"]) : "";
    log_info("SdkTencentCOS.onUpLoadError", msg);
    log_error("上传失败", fileName);
    // A new name starts at 0, so the first two failures give 1 and 2 and retry, and the third
    // reaches the limit and stops. The count stays at 3: a later upload of that name that fails
    // gives 4 and gets no retry until a success or init resets it.
    const int count = ++state().uploadErrorMap[fileName];
    log_error("上传失败", count);
    if (count >= kMaxUploadFailures) {
        DebugManager::log(AppContext::current(), DebugManager::DebugLogType::Voice, "上传语音失败 " + msg);
        return;
    }
    // upLoad appends the extension itself, so "12.ogg" is cut back to "12"; otherwise the retry
    // would ask for "12.ogg.ogg".
    std::string id = fileName;
    if (id.ends_with(".ogg")) {
        id.resize(id.size() - 4);
    }
    // The id is captured by value because this callback has returned by the time the retry runs.
    theGame().timer().delayToNextFrame([id](SdkState&, double) { upLoad(id); }, &state());
}
