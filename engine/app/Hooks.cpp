#include "engine/app/Hooks.h"

namespace engine {

bool Hooks::call(const std::string& name, const HookArgs& args) const {
    auto it = mHooks.find(name);
    if (it == mHooks.end()) {
        return false;
    }
    Fn fn = it->second; // a hook may re-register hooks
    fn(args);
    return true;
}

} // namespace engine
