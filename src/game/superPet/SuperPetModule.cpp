/*
 * Registers the controller and routes the SuperPet function id to an event, so following that link
 * sends OPEN_SUPER_PET_VIEW rather than calling the controller.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/superPet/SuperPetController.h"

void registerSuperPet(FeatureRegistry& r) {
    r.controller<SuperPetController>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::SuperPet, Rows::plain(Event::OPEN_SUPER_PET_VIEW));
}
