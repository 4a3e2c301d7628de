/*
 * Registers the two synthesis models and ties the feature's function ids to one event,
 * OPEN_SYNTHESIS_VIEW. The Compose link names no tab, while the other four pass the tab type to
 * open on. The types come from SynthesisConst, so renumbering a tab there carries over to these
 * links and to the recipe index alike.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/synthesis/SynthesisConst.h"
#include "game/synthesis/model/SynthesisEquipUpQualityManager.h"
#include "game/synthesis/model/SynthesisManager.h"

void registerSynthesis(FeatureRegistry& r) {
    r.model<SynthesisManager>();
    r.model<SynthesisEquipUpQualityManager>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::Compose, Rows::bare(Event::OPEN_SYNTHESIS_VIEW));
    links.route(F::SynthesisProps, Rows::tab(Event::OPEN_SYNTHESIS_VIEW, SynthesisConst::TabType::Props.type));
    links.route(F::SynthesisStone, Rows::tab(Event::OPEN_SYNTHESIS_VIEW, SynthesisConst::TabType::Gem.type));
    links.route(F::SynthesisDefend, Rows::tab(Event::OPEN_SYNTHESIS_VIEW, SynthesisConst::TabType::Defend.type));
    links.route(F::SynthesisJewelry, Rows::tab(Event::OPEN_SYNTHESIS_VIEW, SynthesisConst::TabType::Jewelry.type));
}
