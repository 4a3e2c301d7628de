/*
 * Reaches the host platform through the one SdkState found in the current AppContext. Outgoing
 * calls pass through checked, which turns a failed result into an error. Incoming payloads arrive
 * through handle, and payloadRecord brings them to one form, so callers can work with JSON objects
 * whichever platform sent them.
 */
#include "game/sdk/SdkBridge.h"

#include "core/common/AppContext.h"
#include "core/common/ProtectedCall.h"
#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/JsonValue.h"
#include "core/utils/PlatformUtil.h"
#include "engine/host/HostBridge.h"
#include "game/sdk/SdkState.h"

namespace SdkBridge {

SdkState& state() { return AppContext::current().modules().get<SdkState>(); }

engine::HostBridge* android() {
    engine::HostBridge* h = state().bridge();
    return h && PlatformUtil::isAndroid() ? h : nullptr;
}

engine::HostBridge* ios() {
    engine::HostBridge* h = state().bridge();
    return h && PlatformUtil::isIos() ? h : nullptr;
}

engine::HostResult checked(engine::HostResult r) {
    GAME_ASSERT(r.ok, JsonValue::text(r.result));
    return r;
}

// Needs a bridge to be present, which a non-null android() establishes; callIos relies on ios() in
// the same way.
engine::HostResult callAndroid(const char* classPath, const char* method, std::vector<engine::HostArg> args,
                               const char* signature) {
    return checked(state().bridge()->callAndroid(classPath, method, std::move(args), signature));
}

engine::HostResult callIos(const char* className, const char* method, std::optional<engine::HostRecord> record) {
    return checked(state().bridge()->callIos(className, method, std::move(record)));
}

engine::HostCallback handle(std::function<void(const nlohmann::json&)> fn) {
    return engine::HostCallback([fn = std::move(fn)](const nlohmann::json& payload) { pcall(fn, payload); });
}

std::optional<nlohmann::json> payloadRecord(const nlohmann::json& payload) {
    if (payload.is_object()) {
        return payload;
    }
    if (payload.is_string()) {
        // Exceptions are off, so malformed text comes back discarded instead of throwing; valid
        // JSON that is not an object, such as [1,2], is refused too.
        nlohmann::json j = nlohmann::json::parse(payload.get<std::string>(), nullptr, false);
        if (!j.is_discarded() && j.is_object()) {
            return j;
        }
    }
    return std::nullopt;
}

// The record is taken by value, so erasing fields leaves the caller's own record whole.
std::string withoutFields(nlohmann::json record, std::initializer_list<const char*> fields) {
    if (record.is_object()) {
        for (const char* f : fields) {
            record.erase(f);
        }
    }
    // A host text that is not UTF-8 still makes a line.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

engine::HostRecord toHostRecord(const nlohmann::json& record) {
    engine::HostRecord out;
    for (const auto& [key, value] : record.items()) {
        out.emplace(key, value);
    }
    return out;
}

} // namespace SdkBridge
