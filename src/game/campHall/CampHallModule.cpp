/*
 * Registers the faction hall and the campfire dance with the feature registry: models,
 * controllers, wire protocols and windows, then one link into the activity window. Each window's
 * row pairs its class with a path, a display mode and a layer, so these are settled here and not
 * where a window is opened. The link step comes last and, unlike the others, fetches a module
 * through the registry to add its route.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "game/campHall/CampHallController.h"
#include "game/campHall/CampfireDanceController.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/campHall/view/CampHallTabView.h"
#include "game/campHall/view/CampHallView.h"
#include "game/campHall/view/CampLevelUpPropsView.h"
#include "game/campHall/view/CampStepDupCompleteView.h"
#include "game/campHall/view/CampStepDupSceneInfoView.h"
#include "game/campHall/view/CampStepSuccessView.h"
#include "game/campHall/view/CampStepView.h"
#include "game/campHall/view/CampSubStepSuccessView.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerCampHall(FeatureRegistry& r) {
    r.model<CampfireDanceManager>();
    r.model<CampHallManager>();
    r.controller<CampHallController>();
    r.controller<CampfireDanceController>();
    r.protocol("CampHallProtocol");
    r.protocol("CampFireDanceProtocol");
    r.view<CampStepView>(UIRow::of("game/campHall/view/CampStepView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    // The panel is registered as neither full screen nor modal, though it shares the main layer
    // with the full-screen windows.
    r.view<CampStepDupSceneInfoView>(
        UIRow::of("game/campHall/view/CampStepDupSceneInfoView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<CampStepDupCompleteView>(
        UIRow::of("game/campHall/view/CampStepDupCompleteView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // Both success pop-ups use the tip layer, while the plain modal windows here use the frame
    // layer.
    r.view<CampStepSuccessView>(
        UIRow::of("game/campHall/view/CampStepSuccessView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<CampSubStepSuccessView>(
        UIRow::of("game/campHall/view/CampSubStepSuccessView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<CampHallView>(UIRow::of("game/campHall/view/CampHallView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    r.view<CampLevelUpPropsView>(
        UIRow::of("game/campHall/view/CampLevelUpPropsView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // The faction function container, opened on a function type.
    r.view<CampHallTabView>(
        UIRow::of("game/campHall/view/CampHallTabView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    // Ties the ForceBoss function id to the activity-view event with ActivityTab::Boss, 4, as its
    // number. Renumbering the tab constants therefore changes what this link carries.
    links.route(F::ForceBoss, Rows::number(Event::CAMP_OPEN_ACTIVITY_VIEW, CampHallConst::ActivityTab::Boss));
}
