#pragma once
#include <functional>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// A function handed to the host among a call's arguments; the host invokes it on the main
// thread with one value (a text on Android, an object on iOS).
class HostCallback {
public:
    explicit HostCallback(std::function<void(const nlohmann::json&)> fn)
        : mFn(std::make_shared<std::function<void(const nlohmann::json&)>>(std::move(fn))) {}
    void operator()(const nlohmann::json& payload) const { (*mFn)(payload); }

private:
    std::shared_ptr<std::function<void(const nlohmann::json&)>> mFn;
};

} // namespace engine
