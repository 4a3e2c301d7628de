/*
 * Fills the head of a player-like actor with name, level, health and pet shield. Health exists
 * twice, as a bar and text for hostile actors and another pair for the rest; setHp writes both and
 * checkHostility shows one. setData draws everything once, after which record events refresh the
 * texts and bars. Hostility is polled by a timer that runs from setData until deactive.
 */
#include "game/mainui/view/sub/TargetPlayerHeadView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/fight/utils/FightUtil.h"
#include "game/mainui/view/sub/HeadBarUtil.h"
#include "game/mainui/view/sub/TargetRoleHeadUtil.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"

namespace {
constexpr double kHostilityPeriod = 0.3;
constexpr const char* kHostileColour = "ff5f5f";
constexpr const char* kFriendColour = "c6c4bb";

// Asks FightUtil anew on each call; the answer is not cached.
bool isEnemy(const LivethingVo& vo) { return app().modules().get<FightUtil>().isEnemyThing(&vo); }
} // namespace

TargetPlayerHeadView::TargetPlayerHeadView(const ViewInit& init) : TargetRoleHeadView(init) {}
TargetPlayerHeadView::~TargetPlayerHeadView() = default;

void TargetPlayerHeadView::configUI() {
    TargetRoleHeadView::configUI();
    mPbHp = getWidget<engine::ProgressBar>("pbHp");
    mLabHp = getWidget<engine::Label>("labHp");
    mPbHp1 = getWidget<engine::ProgressBar>("pbHp1");
    mLabHp1 = getWidget<engine::Label>("labHp1");
    mPbShield = getWidget<engine::ProgressBar>("pbShield");
}

void TargetPlayerHeadView::active(const ViewArgs& args) { TargetRoleHeadView::active(args); }

bool TargetPlayerHeadView::deactive() {
    const bool result = TargetRoleHeadView::deactive();
    // The base has already let go of the record, but the timer belongs to this class and has to be
    // stopped here.
    stopTimer();
    return result;
}

void TargetPlayerHeadView::setData(const std::shared_ptr<LivethingVo>& vo) {
    // Must come first: it stores the record that the calls below read through getVo().
    TargetRoleHeadView::setData(vo);
    checkHostility();
    setName();
    setHp();
    setShield();
    startTimer();
    // An overlord can reach this head through the team list, which opens it without chooseVariant.
    // The marks are measured on the non-hostile bar.
    checkShowOneVsManyAward(mLabHp->getParentPtr(), mPbHp);
}

void TargetPlayerHeadView::startTimer() {
    // setData runs for each new target on the same head, so the former timer is stopped first;
    // otherwise its id would be overwritten and it could no longer be killed.
    stopTimer();
    mTimerId = setTimer(kHostilityPeriod, [this] { checkHostility(); });
}

void TargetPlayerHeadView::stopTimer() {
    if (mTimerId != 0) {
        killTimer(mTimerId);
        mTimerId = 0;
    }
}

void TargetPlayerHeadView::checkHostility() {
    auto vo = getVo();
    // The timer keeps running after the actor's record is gone, so a tick may find none.
    if (!vo) {
        return;
    }
    const bool enemy = isEnemy(*vo);
    mPbHp1->setVisible(enemy);
    mLabHp1->setVisible(enemy);
    mPbHp->setVisible(!enemy);
    mLabHp->setVisible(!enemy);
}

void TargetPlayerHeadView::addVoEvent() {
    TargetRoleHeadView::addVoEvent();
    if (auto vo = getVo()) {
        namespace E = LivethingVoEvent;
        vo->addEventListener<&TargetPlayerHeadView::onShieldChangeHandler>(E::PET_SHIELD_CHANGE, this);
        vo->addEventListener<&TargetPlayerHeadView::onShieldChangeHandler>(E::PET_MAX_SHIELD_CHANGE, this);
    }
}

// Called from resetView while the record is still held, so getVo() can still find it.
void TargetPlayerHeadView::removeVoEvent() {
    TargetRoleHeadView::removeVoEvent();
    if (auto vo = getVo()) {
        namespace E = LivethingVoEvent;
        vo->removeEventListener<&TargetPlayerHeadView::onShieldChangeHandler>(E::PET_SHIELD_CHANGE, this);
        vo->removeEventListener<&TargetPlayerHeadView::onShieldChangeHandler>(E::PET_MAX_SHIELD_CHANGE, this);
    }
}

void TargetPlayerHeadView::setName() {
    auto vo = getVo();
    if (!vo) {
        return;
    }
    const bool robot = vo->getIsRobot();
    // A robot shows the level from RoleManager's role record instead of its own.
    const int64_t level = robot ? app().modules().get<RoleManager>().getRoleBaseVo().getLevel() : levelOf(*vo);
    mLabLevel->setText(std::to_string(level));
    // A plain label: the name is shown as typed, never read as markup.
    mLabName->setText(TargetRoleHeadUtil::campTag(vo->getCamp()) + " " + nameOf(*vo));
    Color::setLabelColor(*mLabName, isEnemy(*vo) ? kHostileColour : kFriendColour);
}

void TargetPlayerHeadView::setHp() {
    auto vo = getVo();
    if (!vo) {
        return;
    }
    // For 50 of 200 health both labels read "50/200". Writing both pairs means the one
    // checkHostility reveals is already current.
    const std::string text = std::to_string(vo->getShowHP()) + "/" + std::to_string(vo->getMaxHp());
    const double pct = HeadBarUtil::percent(vo->getShowHP(), vo->getMaxHp());
    mLabHp->setText(text);
    mLabHp1->setText(text);
    mPbHp->setPercent(pct);
    mPbHp1->setPercent(pct);
}

void TargetPlayerHeadView::setShield() {
    auto vo = getVo();
    // The cast gives null both without a record and for a record that is not a PlayerLivethingVo,
    // such as a robot's monster record. The bar is then drawn from 0 of 0.
    const auto* player = dynamic_cast<const PlayerLivethingVo*>(vo.get());
    const int64_t shield = player ? player->getPetShield() : 0;
    const int64_t max = player ? player->getPetMaxShield() : 0;
    mPbShield->setPercent(HeadBarUtil::percent(shield, max));
}
