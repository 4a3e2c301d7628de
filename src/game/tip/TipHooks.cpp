/*
 * Returns the published hook record, or publishes an empty one on first call.
 */
#include "game/tip/TipHooks.h"

#include "core/global/ModulesDefine.h"

TipHooks& TipHooks::of(ModulesDefine& modules) {
    if (TipHooks* hooks = modules.find<TipHooks>()) {
        return *hooks;
    }
    return modules.publish(std::make_unique<TipHooks>());
}
