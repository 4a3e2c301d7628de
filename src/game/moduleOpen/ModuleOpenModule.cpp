#include "core/global/FeatureRegistry.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"

void registerModuleOpen(FeatureRegistry& r) {
    r.model<ModuleOpenManager>();
    r.model<NewOpenTipManager>();
    // The view base clears and hears the markers of the function it opens.
    ModulesDefine& modules = r.modules();
    r.hooks().newOpenTips = [&modules]() -> NewOpenTipSource* { return modules.find<NewOpenTipManager>(); };
}
