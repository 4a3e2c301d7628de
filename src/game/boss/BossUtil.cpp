/*
 * Finds the controller and the manager that belong to a boss scene type and steers them as the
 * player comes and goes. `init` fills two maps keyed by scene type, and before it has run each
 * lookup answers null. `enterBoss` picks the current pair and settles the target boss before the
 * mode starts, while `exitBoss` undoes both. A scene type without a controller or manager is
 * passed over silently.
 */
#include "game/boss/BossUtil.h"

#include <set>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/BossManager.h"
#include "game/camp/model/CampAssistManager.h"

BossUtil::~BossUtil() {
    // The controllers go before the published rows that borrow them.
    mCtrlDic.clear();
    // The map and this pointer only borrow what `mCtrls` owns. Emptying them first means a mode
    // that asks the registry during its own destruction finds nothing.
    mCurCtrl = nullptr;
    mCtrls.clear();
}

// Each call forgets the current mode, but the tables are built only by the first one.
void BossUtil::init() {
    mCurCtrl = nullptr;
    setCurManager(nullptr);
    if (mInit) {
        return;
    }
    mInit = true;
    ModulesDefine& modules = ctx().modules();
    for (const BossConst::BossManagerRow& row : BossConst::BossTypeToManager) {
        // A model that is absent or is no `BossBaseManager` gives null here and gets no entry, so
        // `getManager` answers null for its scene type.
        if (auto* manager = dynamic_cast<BossBaseManager*>(modules.find<Model>(row.managerName))) {
            mManagerDic[row.sceneType] = manager;
        }
    }
    if (auto* hub = modules.find<BossManager>()) {
        hub->findModeStates = [this](int modeKey) -> const IBossModeStates* {
            return getManager(SceneType(modeKey));
        };
    }
    const BossModeRows* rows = modules.find<BossModeRows>();
    if (rows == nullptr) {
        return;
    }
    std::set<std::string_view> known;
    for (const BossConst::BossCtrlRow& ctrl : BossConst::BossCtrls) {
        known.insert(ctrl.className);
    }
    for (const BossModeRows::Row& row : rows->rows()) {
        if (known.count(row.className) == 0) {
            log_error("BossUtil: the boss mode ", row.className, " is no row of BossCtrls");
        }
    }
    // `BossCtrls` leads the outer loop, so modes are created in that table's order, not in the
    // order they joined.
    for (const BossConst::BossCtrlRow& ctrl : BossConst::BossCtrls) {
        for (const BossModeRows::Row& row : rows->rows()) {
            if (row.className != ctrl.className) {
                continue;
            }
            log_info("init boss mode controller : " + std::string(ctrl.className));
            std::unique_ptr<BossModeController> made = row.factory(ctx());
            BossModeController* mode = made.get();
            // Ownership moves into `mCtrls` before publishing, since the published row only
            // borrows the controller.
            mCtrls.push_back(std::move(made));
            row.publisher(modules, *mode);
            for (SceneType type : ctrl.sceneTypes) {
                mCtrlDic[type] = mode;
            }
            break;
        }
    }
}

BossModeController* BossUtil::getCtrl(SceneType sceneType) const {
    auto it = mCtrlDic.find(sceneType);
    return it == mCtrlDic.end() ? nullptr : it->second;
}

BossBaseManager* BossUtil::getManager(SceneType sceneType) const {
    auto it = mManagerDic.find(sceneType);
    return it == mManagerDic.end() ? nullptr : it->second;
}

void BossUtil::loadingData() {
    // The walk goes by scene type, so a controller filed under two types is called twice.
    for (const auto& [type, ctrl] : mCtrlDic) {
        if (ctrl->offersLoadingData()) {
            ctrl->loadingData();
        }
    }
}

void BossUtil::enterBoss(SceneType sceneType, std::optional<SceneType> preSceneType) {
    mCurCtrl = getCtrl(sceneType);
    setCurManager(getManager(sceneType));
    if (BossBaseManager* manager = getCurManager()) {
        const CampAssistManager& assist = ctx().modules().get<CampAssistManager>();
        // While assisting, the assisted target replaces the present one. Otherwise the selected
        // boss only fills a gap: with no target (or 0) and selection 12 the target becomes 12, but
        // a target of 7 stays 7.
        if (assist.isAssistState()) {
            if (const auto info = assist.getStateInfo()) {
                manager->setTargetBossTid(info->targetTid);
            }
        } else if (manager->getTargetBossTid().value_or(0) == 0 && manager->getSelectBossTid() > 0) {
            manager->setTargetBossTid(manager->getSelectBossTid());
        }
    }
    if (mCurCtrl) {
        // Called last, so the mode already finds its target and the current manager in place.
        mCurCtrl->enterBoss(preSceneType);
    }
}

void BossUtil::exitBoss(SceneType sceneType) {
    // The controller is found by the given scene type, but the manager cleared below is the one
    // `enterBoss` made current. The target goes only after the mode's `exitBoss`, which can
    // therefore still read it.
    if (BossModeController* ctrl = getCtrl(sceneType)) {
        ctrl->exitBoss();
    }
    mCurCtrl = nullptr;
    // A mode without a manager has no target to clear.
    if (BossBaseManager* manager = getCurManager()) {
        manager->setTargetBossTid(std::nullopt);
    }
    setCurManager(nullptr);
}

void BossUtil::openFuncView(SceneType sceneType) {
    BossModeController* ctrl = getCtrl(sceneType);
    if (ctrl && ctrl->offersOpenView()) {
        ctrl->openView(sceneType);
    }
}

void BossUtil::requestExithandler(SceneType sceneType) {
    BossModeController* ctrl = getCtrl(sceneType);
    if (ctrl && ctrl->offersExitHandler()) {
        ctrl->onExitBossHandler();
    }
}

void BossUtil::hubClosed() {
    // Walks the owned controllers instead of the map, so a mode with several scene types hears of
    // the closing once.
    for (const auto& ctrl : mCtrls) {
        ctrl->onHubClose();
    }
}
