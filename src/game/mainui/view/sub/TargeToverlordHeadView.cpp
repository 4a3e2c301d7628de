#include "game/mainui/view/sub/TargeToverlordHeadView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/mainui/view/sub/HeadBarUtil.h"
#include "game/mainui/view/sub/OneVSManyHpStepAward.h"
#include "game/mainui/view/sub/TargetRoleHeadUtil.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/vo/LivethingVo.h"

namespace {
constexpr double kTrailDelay = 0.1;
constexpr const char* kNameColour = "c6c4bb";
} // namespace

TargeToverlordHeadView::TargeToverlordHeadView(const ViewInit& init) : TargetHeadBaseView(init) {}
TargeToverlordHeadView::~TargeToverlordHeadView() = default;

void TargeToverlordHeadView::configUI() {
    TargetHeadBaseView::configUI();
    mShowArea = getWidget("showArea");
    mHeadArea = getWidget("headArea");
    mImgHeadIcon = getWidget<engine::Picture>("imgHeadIcon");
    mLabName = getWidget<engine::Label>("labName");
    mLabLevel = getWidget<engine::Label>("labLevel");
    mPbHp1 = getWidget<engine::ProgressBar>("pbHp1");
    mLabBar = getWidget<engine::Label>("labBar");
    mPbHpShadow = getWidget<engine::ProgressBar>("pbHpShadow");
    mPosY = mShowArea->getPositionY();
}

void TargeToverlordHeadView::active(const ViewArgs& args) {
    TargetHeadBaseView::active(args);
    mShowArea->setPosition(mShowArea->getPositionX(), getPositionY());
}

bool TargeToverlordHeadView::deactive() {
    const bool result = TargetHeadBaseView::deactive();
    stopDelay();
    if (mHpStepAward && mHpStepAward->isActived()) {
        mHpStepAward->deactive();
    }
    resetView();
    return result;
}

void TargeToverlordHeadView::bindAllEvents() {
    TargetHeadBaseView::bindAllEvents();
    bindEvent<&TargeToverlordHeadView::onClickHeadAreaHandler>(mHeadArea, engine::WidgetEvents::Clicked);
}

double TargeToverlordHeadView::getPositionY() const { return TargetRoleHeadUtil::positionY(mPosY); }

void TargeToverlordHeadView::stopDelay() {
    if (mDelayTimeId != 0) {
        killTimer(mDelayTimeId);
        mDelayTimeId = 0;
    }
}

void TargeToverlordHeadView::setData(const std::shared_ptr<LivethingVo>& vo) {
    TargetHeadBaseView::setData(vo);
    if (vo) {
        mImgHeadIcon->loadTexture(TargetRoleHeadUtil::portraitOf(*vo, false));
    }
    setName();
    setHp();
    checkShowOneVsManyAward();
}

void TargeToverlordHeadView::addVoEvent() {
    TargetHeadBaseView::addVoEvent();
    if (auto vo = getVo()) {
        namespace E = LivethingVoEvent;
        vo->addEventListener<&TargeToverlordHeadView::onNameChangeHandler>(E::NAME_CHANGE, this);
        vo->addEventListener<&TargeToverlordHeadView::onNameChangeHandler>(E::LEVEL_CHANGE, this);
        vo->addEventListener<&TargeToverlordHeadView::onHpChangeHandler>(E::MAX_HP_CHANGE, this);
        vo->addEventListener<&TargeToverlordHeadView::onHpChangeHandler>(E::SHOW_HP_CHANGE, this);
    }
}

void TargeToverlordHeadView::removeVoEvent() {
    TargetHeadBaseView::removeVoEvent();
    if (auto vo = getVo()) {
        namespace E = LivethingVoEvent;
        vo->removeEventListener<&TargeToverlordHeadView::onNameChangeHandler>(E::NAME_CHANGE, this);
        vo->removeEventListener<&TargeToverlordHeadView::onNameChangeHandler>(E::LEVEL_CHANGE, this);
        vo->removeEventListener<&TargeToverlordHeadView::onHpChangeHandler>(E::MAX_HP_CHANGE, this);
        vo->removeEventListener<&TargeToverlordHeadView::onHpChangeHandler>(E::SHOW_HP_CHANGE, this);
    }
}

bool TargeToverlordHeadView::getIsShowBuff() const { return !TargetRoleHeadUtil::isOverlord(getVo().get()); }

void TargeToverlordHeadView::checkShowOneVsManyAward() {
    TargetRoleHeadUtil::checkShowOneVsManyAward(mHpStepAward, getVo(), mPbHp1, mPbHp1);
}

void TargeToverlordHeadView::setName() {
    auto vo = getVo();
    if (!vo) {
        return;
    }
    mLabLevel->setText(std::to_string(levelOf(*vo)));
    mLabName->setText(TargetRoleHeadUtil::campTag(vo->getCamp()) + " " + nameOf(*vo));
    Color::setLabelColor(*mLabName, kNameColour);
}

void TargeToverlordHeadView::setHp() {
    auto vo = getVo();
    if (!vo) {
        return;
    }
    mLabBar->setText(std::to_string(vo->getShowHP()) + "/" + std::to_string(vo->getMaxHp()));
    const double pct = HeadBarUtil::percent(vo->getShowHP(), vo->getMaxHp());
    mPbHp1->setTargetValue(pct / 100 * mPbHp1->getMaxValue());
    stopDelay();
    const double target = pct / 100 * mPbHpShadow->getMaxValue();
    mDelayTimeId = setTimer(kTrailDelay, [this, target] {
        stopDelay();
        mPbHpShadow->setTargetValue(target);
    });
}

void TargeToverlordHeadView::onClickHeadAreaHandler() {
    if (auto vo = getVo()) {
        TargetRoleHeadUtil::openRoleMenu(*vo);
    }
}
