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
#include "game/mainui/view/sub/OneVSManyHpStepAward.h"
#include "game/mainui/view/sub/TargetRoleHeadUtil.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"

namespace {
constexpr double kHostilityPeriod = 0.3;
constexpr const char* kHostileColour = "ff5f5f";
constexpr const char* kFriendColour = "c6c4bb";

AppContext& app() { return AppContext::current(); }
bool isEnemy(const LivethingVo& vo) { return app().modules().get<FightUtil>().isEnemyThing(&vo); }
} // namespace

TargetPlayerHeadView::TargetPlayerHeadView(const ViewInit& init) : TargetHeadBaseView(init) {}
TargetPlayerHeadView::~TargetPlayerHeadView() = default;

void TargetPlayerHeadView::configUI() {
    TargetHeadBaseView::configUI();
    mShowArea = getWidget("showArea");
    mHeadArea = getWidget("headArea");
    mImgHeadIcon = getWidget<engine::Picture>("imgHeadIcon");
    mLabName = getWidget<engine::Label>("labName");
    mLabLevel = getWidget<engine::Label>("labLevel");
    mPbHp = getWidget<engine::ProgressBar>("pbHp");
    mLabHp = getWidget<engine::Label>("labHp");
    mPbHp1 = getWidget<engine::ProgressBar>("pbHp1");
    mLabHp1 = getWidget<engine::Label>("labHp1");
    mPbShield = getWidget<engine::ProgressBar>("pbShield");
    mPosY = mShowArea->getPositionY();
}

void TargetPlayerHeadView::active(const ViewArgs& args) {
    TargetHeadBaseView::active(args);
    mShowArea->setPosition(mShowArea->getPositionX(), getPositionY());
}

bool TargetPlayerHeadView::deactive() {
    const bool result = TargetHeadBaseView::deactive();
    if (mHpStepAward && mHpStepAward->isActived()) {
        mHpStepAward->deactive();
    }
    stopTimer();
    return result;
}

void TargetPlayerHeadView::bindAllEvents() {
    TargetHeadBaseView::bindAllEvents();
    bindEvent<&TargetPlayerHeadView::onClickHeadAreaHandler>(mHeadArea, engine::WidgetEvents::Clicked);
}

double TargetPlayerHeadView::getPositionY() const { return TargetRoleHeadUtil::positionY(mPosY); }

void TargetPlayerHeadView::setData(const std::shared_ptr<LivethingVo>& vo) {
    TargetHeadBaseView::setData(vo);
    if (vo) {
        mImgHeadIcon->loadTexture(TargetRoleHeadUtil::portraitOf(*vo, true));
    }
    checkHostility();
    setName();
    setHp();
    setShield();
    startTimer();
    checkShowOneVsManyAward();
}

void TargetPlayerHeadView::startTimer() {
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
    TargetHeadBaseView::addVoEvent();
    if (auto vo = getVo()) {
        namespace E = LivethingVoEvent;
        vo->addEventListener<&TargetPlayerHeadView::onNameChangeHandler>(E::NAME_CHANGE, this);
        vo->addEventListener<&TargetPlayerHeadView::onNameChangeHandler>(E::LEVEL_CHANGE, this);
        vo->addEventListener<&TargetPlayerHeadView::onHpChangeHandler>(E::MAX_HP_CHANGE, this);
        vo->addEventListener<&TargetPlayerHeadView::onHpChangeHandler>(E::SHOW_HP_CHANGE, this);
        vo->addEventListener<&TargetPlayerHeadView::onShieldChangeHandler>(E::PET_SHIELD_CHANGE, this);
        vo->addEventListener<&TargetPlayerHeadView::onShieldChangeHandler>(E::PET_MAX_SHIELD_CHANGE, this);
    }
}

void TargetPlayerHeadView::removeVoEvent() {
    TargetHeadBaseView::removeVoEvent();
    if (auto vo = getVo()) {
        namespace E = LivethingVoEvent;
        vo->removeEventListener<&TargetPlayerHeadView::onNameChangeHandler>(E::NAME_CHANGE, this);
        vo->removeEventListener<&TargetPlayerHeadView::onNameChangeHandler>(E::LEVEL_CHANGE, this);
        vo->removeEventListener<&TargetPlayerHeadView::onHpChangeHandler>(E::MAX_HP_CHANGE, this);
        vo->removeEventListener<&TargetPlayerHeadView::onHpChangeHandler>(E::SHOW_HP_CHANGE, this);
        vo->removeEventListener<&TargetPlayerHeadView::onShieldChangeHandler>(E::PET_SHIELD_CHANGE, this);
        vo->removeEventListener<&TargetPlayerHeadView::onShieldChangeHandler>(E::PET_MAX_SHIELD_CHANGE, this);
    }
}

bool TargetPlayerHeadView::getIsShowBuff() const { return !TargetRoleHeadUtil::isOverlord(getVo().get()); }

void TargetPlayerHeadView::checkShowOneVsManyAward() {
    TargetRoleHeadUtil::checkShowOneVsManyAward(mHpStepAward, getVo(), mLabHp->getParentPtr(), mPbHp);
}

void TargetPlayerHeadView::setName() {
    auto vo = getVo();
    if (!vo) {
        return;
    }
    const bool robot = vo->getIsRobot();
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
    const std::string text = std::to_string(vo->getShowHP()) + "/" + std::to_string(vo->getMaxHp());
    const double pct = HeadBarUtil::percent(vo->getShowHP(), vo->getMaxHp());
    mLabHp->setText(text);
    mLabHp1->setText(text);
    mPbHp->setPercent(pct);
    mPbHp1->setPercent(pct);
}

void TargetPlayerHeadView::setShield() {
    auto vo = getVo();
    const auto* player = dynamic_cast<const PlayerLivethingVo*>(vo.get());
    const int64_t shield = player ? player->getPetShield() : 0;
    const int64_t max = player ? player->getPetMaxShield() : 0;
    mPbShield->setPercent(HeadBarUtil::percent(shield, max));
}

void TargetPlayerHeadView::onClickHeadAreaHandler() {
    if (auto vo = getVo()) {
        TargetRoleHeadUtil::openRoleMenu(*vo);
    }
}
