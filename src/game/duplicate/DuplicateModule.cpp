/*
 * Puts the dungeon feature's models, controller, protocol and windows into the registry, then
 * fills in hooks through which the scene code and the common exit panel reach the dungeon manager.
 * The hooks look the manager up on each call instead of keeping a pointer to it. They hold the
 * module table by reference, so that table has to outlive them.
 */
#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/common/CommonHooks.h"
#include "game/common/view/CommonExitView.h"
#include "game/duplicate/DupMainController.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/duplicate/model/DupTypeManager.h"
#include "game/duplicate/view/DupMisstionCompleteView.h"
#include "game/duplicate/view/DupOddTimeNotifiView.h"
#include "game/scene/SceneHooks.h"

void registerDuplicate(FeatureRegistry& r) {
    r.model<DupMainManager>();
    r.model<DupTypeManager>();
    r.controller<DupMainController>();
    r.protocol("DupProtocol");
    r.view<DupOddTimeNotifiView>(
        UIRow::of("game/duplicate/view/DupOddTimeNotifiView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<DupMisstionCompleteView>(
        UIRow::of("game/duplicate/view/DupMisstionCompleteView", UIDefine::POP_UP, UIDefine::UI_ORDER_FRAME));
    // The scene's kinds read the dungeon catalogue through these.
    ModulesDefine& modules = r.modules();
    SceneHooks& scene = modules.get<SceneHooks>();
    // `find` may give null, and without a manager the answer is simply false.
    scene.isDupScene = [&modules](int64_t tid) {
        auto* dups = modules.find<DupMainManager>();
        return dups && dups->isDupScene(tid);
    };
    scene.isGrowDupScene = [&modules](int64_t tid) {
        auto* dups = modules.find<DupMainManager>();
        return dups && dups->isDupScene(tid) && dups->getDupTypeBySceneId(tid) == DupConst::DupType::GrowDup;
    };
    // Narrower than the hook above: type 3 with sub-type 3 passes both, while type 3 with sub-type
    // 2 passes only the other. An empty sub-type equals no number, so it fails here.
    scene.isGrowTitanDupScene = [&modules](int64_t tid) {
        auto* dups = modules.find<DupMainManager>();
        return dups && dups->isDupScene(tid) && dups->getDupTypeBySceneId(tid) == DupConst::DupType::GrowDup &&
               dups->getDupSubTypeBySceneId(tid) == int(DupConst::GrowDupSubType::Titan);
    };
    // The common exit panel shows the parameters and the trace width the dungeon manager keeps.
    if (auto* common = modules.find<CommonHooks>()) {
        common->getExitParam = [&modules] { return modules.get<DupMainManager>().getExitParam(); };
        common->getSceneWtWidth = [&modules] { return modules.get<DupMainManager>().getSceneWtWidth(); };
        // The manager is given the view's address, so the view has to be removed through the hook
        // below, with the same event and method, before it is destroyed.
        common->addExitParamsListener = [&modules](CommonExitView& view) {
            modules.get<DupMainManager>().addEventListener<&CommonExitView::updateView>(
                DupMainManager::LocalEvent::EXIT_PARAMS_CHANGE, &view);
        };
        // Removal uses `find` where adding uses `get`: a panel may close when there is no manager
        // left to unsubscribe from.
        common->removeExitParamsListener = [&modules](CommonExitView& view) {
            if (auto* dups = modules.find<DupMainManager>()) {
                dups->removeEventListener<&CommonExitView::updateView>(DupMainManager::LocalEvent::EXIT_PARAMS_CHANGE,
                                                                      &view);
            }
        };
    }
}
