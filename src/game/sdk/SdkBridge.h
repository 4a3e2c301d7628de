#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/HostCall.h"
#include "engine/host/HostResult.h"

class SdkState;
namespace engine {
class HostBridge;
}

// What the phone bridges share in reaching the host: the state, the platform's bridge, the
// checked calls, callback handles and the decoding of callback payloads.
namespace SdkBridge {

SdkState& state();
// The host of the platform when it is that platform; null otherwise.
engine::HostBridge* android();
engine::HostBridge* ios();

// A failed call is an error whose message is the bridge's result text.
engine::HostResult checked(engine::HostResult r);
engine::HostResult callAndroid(const char* classPath, const char* method, std::vector<engine::HostArg> args,
                               const char* signature);
engine::HostResult callIos(const char* className, const char* method,
                           std::optional<engine::HostRecord> record = std::nullopt);

// A handle whose invocation runs the function under the protected call: an error in it
// reaches the error handler, not the host.
engine::HostCallback handle(std::function<void(const nlohmann::json&)> fn);

// The record a callback received: an Android JSON text decoded, an iOS record as it is;
// nothing when it is neither.
std::optional<nlohmann::json> payloadRecord(const nlohmann::json& payload);
// The record as JSON text, without the named fields: what a log line may show.
std::string withoutFields(nlohmann::json record, std::initializer_list<const char*> fields);
// A JSON object as the named arguments of an iOS call.
engine::HostRecord toHostRecord(const nlohmann::json& record);

} // namespace SdkBridge
