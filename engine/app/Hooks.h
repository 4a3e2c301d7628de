#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using HookArg = std::variant<double, std::string>;
using HookArgs = std::vector<HookArg>;

// The global functions the engine calls by name (shutdown, orientation, editor links, ...).
class Hooks {
public:
    using Fn = std::function<void(const HookArgs&)>;
    void set(const std::string& name, Fn fn) { mHooks[name] = std::move(fn); }
    bool has(const std::string& name) const { return mHooks.count(name) != 0; }
    // Calls the hook if one is registered under the name; answers whether one was.
    bool call(const std::string& name, const HookArgs& args = {}) const;
    void clear() { mHooks.clear(); }

private:
    std::map<std::string, Fn> mHooks;
};

} // namespace engine
