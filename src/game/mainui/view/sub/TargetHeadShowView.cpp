/*
 * Opens, reuses and closes the head that matches the current selection. Two global events drive
 * it: a changed target, whose head chooseVariant picks, and a picked team member, who gets the
 * player head directly. Both close a head of the wrong kind, open one if none is left, and hand it
 * the record through setData. mInfoView and mInfoName are set and cleared together, and the name
 * is what the next event is compared with.
 */
#include "game/mainui/view/sub/TargetHeadShowView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/view/sub/TargetHeadBaseView.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/LivethingVo.h"

namespace {
constexpr const char* kPlayerHead = "TargetPlayerHeadView";
constexpr const char* kOverlordHead = "TargeToverlordHeadView";
constexpr const char* kEliteHead = "TargetEliteHeadView";
constexpr const char* kBossHead = "TargetBossHeadView";
constexpr const char* kTowerHead = "TargetCampWarTowerHeadView";
constexpr const char* kTreasureHead = "TargetTreasureMapBossHeadView";
} // namespace

void TargetHeadShowView::active(const ViewArgs& args) {
    View::active(args);
    setOrder(2000);
    // The event reports only later changes, so a target selected before the page opened is picked
    // up here.
    onSelectTargetChange();
}

bool TargetHeadShowView::deactive() {
    const bool result = View::deactive();
    closeInfoView();
    return result;
}

void TargetHeadShowView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&TargetHeadShowView::onSelectTargetChange>(Event::SELECT_TARGET_CHANGE);
    addGlobalEventHandler<&TargetHeadShowView::onSelectTeamItemChange>(Event::SELECT_TEAM_ITEM_CHANGE);
}

// The order of the tests decides. Robots and robot pets can have type Monster, so they are sorted
// out before the monster rules. In a treasure map boss scene every remaining monster gets the
// treasure head, even one whose id or type would match a rule below.
std::string TargetHeadShowView::chooseVariant(const LivethingVo& vo) {
    using namespace LivethingConst;
    const SceneTypeManager& scene = AppContext::current().modules().get<SceneTypeManager>();
    const LivethingType type = vo.getType();
    if (type == Player || (type == Monster && vo.getIsRobot())) {
        return scene.isInOneVsManyBattleScene() && vo.getBattleCamp() == 1 ? kOverlordHead : kPlayerHead;
    }
    if (type == Pet || (type == Monster && vo.getIsRobotPet())) {
        return kEliteHead;
    }
    if (type != Monster) {
        return {};
    }
    const int64_t tid = vo.getTid();
    if (scene.isInTreasureMapBoss()) {
        return kTreasureHead;
    }
    if (tid == Monster_2001 || tid == Monster_2002) {
        return kTowerHead;
    }
    if (vo.getMonsterType() == MonsterType::Boss || tid == Monster_2003 || tid == Monster_2004) {
        return kBossHead;
    }
    // Elites in these two scenes fall through to the empty name and get no head.
    if (vo.getMonsterType() == MonsterType::Elite && !scene.isInDevilSquareScene() && !scene.isGrowDupScene()) {
        return kEliteHead;
    }
    return {};
}

void TargetHeadShowView::onSelectTargetChange() {
    Livething* target = AppContext::current().modules().get<SceneManager>().getSelectTarget();
    std::shared_ptr<LivethingVo> vo = target ? target->getVoPtr() : nullptr;
    const std::string chosen = vo ? chooseVariant(*vo) : std::string();
    // Moving from one player to another keeps the open head and only changes its record, while
    // moving from a player to a boss closes it first. Without a target the chosen name is empty,
    // which differs from any open head's name.
    if (mInfoView && mInfoName != chosen) {
        closeInfoView();
    }
    if (!chosen.empty() && !mInfoView) {
        openInfoView(chosen);
    }
    if (mInfoView) {
        mInfoView->setData(vo);
    }
}

void TargetHeadShowView::onSelectTeamItemChange(const std::shared_ptr<LivethingVo>& vo) {
    // The team list bypasses chooseVariant, so the scene and the battle camp have no influence
    // here.
    if (mInfoView && mInfoName != kPlayerHead) {
        closeInfoView();
    }
    if (!mInfoView) {
        openInfoView(kPlayerHead);
    }
    if (mInfoView) {
        mInfoView->setData(vo);
    }
}

void TargetHeadShowView::openInfoView(const std::string& name) {
    View* opened = AppContext::current().game().ui().open(name, this);
    // If the opened view is missing or is not a target head, the cast gives null and the name
    // stays empty, so callers check mInfoView again before using it.
    mInfoView = dynamic_cast<TargetHeadBaseView*>(opened);
    mInfoName = mInfoView ? name : std::string();
}

void TargetHeadShowView::closeInfoView() {
    if (mInfoView) {
        mInfoView = nullptr;
        // Needs the name, so it is cleared only afterwards; the pointer is already null while the
        // view closes.
        AppContext::current().game().ui().close(mInfoName);
        mInfoName.clear();
    }
}
