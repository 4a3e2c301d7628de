/*
 * Adds portrait, name, level and award marks to the buff row of the base head. Record events
 * arrive here and are passed on to setName and setHp, which the concrete head implements. setData
 * only stores the record and loads the portrait, so the concrete head must draw its name and bars
 * itself after calling it.
 */
#include "game/mainui/view/sub/TargetRoleHeadView.h"

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/mainui/view/sub/OneVSManyHpStepAward.h"
#include "game/mainui/view/sub/TargetRoleHeadUtil.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/vo/LivethingVo.h"

TargetRoleHeadView::TargetRoleHeadView(const ViewInit& init) : TargetHeadBaseView(init) {}
// Defined here because the unique_ptr member needs the complete OneVSManyHpStepAward to delete it,
// and the header only declares that class.
TargetRoleHeadView::~TargetRoleHeadView() = default;

void TargetRoleHeadView::configUI() {
    TargetHeadBaseView::configUI();
    mShowArea = getWidget("showArea");
    mHeadArea = getWidget("headArea");
    mImgHeadIcon = getWidget<engine::Picture>("imgHeadIcon");
    mLabName = getWidget<engine::Label>("labName");
    mLabLevel = getWidget<engine::Label>("labLevel");
    // Keeps the y from the layout before active moves the panel.
    mPosY = mShowArea->getPositionY();
}

void TargetRoleHeadView::active(const ViewArgs& args) {
    TargetHeadBaseView::active(args);
    // Recomputed from the stored y on every opening, so the faction war offset is applied once and
    // disappears in other scenes.
    mShowArea->setPosition(mShowArea->getPositionX(), TargetRoleHeadUtil::positionY(mPosY));
}

bool TargetRoleHeadView::deactive() {
    const bool result = TargetHeadBaseView::deactive();
    // The marks are made only for an overlord, so the pointer may still be null.
    if (mHpStepAward && mHpStepAward->isActived()) {
        mHpStepAward->deactive();
    }
    return result;
}

void TargetRoleHeadView::bindAllEvents() {
    TargetHeadBaseView::bindAllEvents();
    bindEvent<&TargetRoleHeadView::onClickHeadAreaHandler>(mHeadArea, engine::WidgetEvents::Clicked);
}

void TargetRoleHeadView::setData(const std::shared_ptr<LivethingVo>& vo) {
    TargetHeadBaseView::setData(vo);
    if (vo) {
        // The portrait is loaded only here; none of the events listened to below reloads it.
        mImgHeadIcon->loadTexture(TargetRoleHeadUtil::portraitOf(*vo, getRobotPortrait()));
    }
}

void TargetRoleHeadView::addVoEvent() {
    TargetHeadBaseView::addVoEvent();
    if (auto vo = getVo()) {
        namespace E = LivethingVoEvent;
        vo->addEventListener<&TargetRoleHeadView::onNameChangeHandler>(E::NAME_CHANGE, this);
        // Shares the name handler because a head's setName also writes the level, as in
        // TargetPlayerHeadView.
        vo->addEventListener<&TargetRoleHeadView::onNameChangeHandler>(E::LEVEL_CHANGE, this);
        vo->addEventListener<&TargetRoleHeadView::onHpChangeHandler>(E::MAX_HP_CHANGE, this);
        vo->addEventListener<&TargetRoleHeadView::onHpChangeHandler>(E::SHOW_HP_CHANGE, this);
    }
}

void TargetRoleHeadView::removeVoEvent() {
    TargetHeadBaseView::removeVoEvent();
    if (auto vo = getVo()) {
        namespace E = LivethingVoEvent;
        vo->removeEventListener<&TargetRoleHeadView::onNameChangeHandler>(E::NAME_CHANGE, this);
        vo->removeEventListener<&TargetRoleHeadView::onNameChangeHandler>(E::LEVEL_CHANGE, this);
        vo->removeEventListener<&TargetRoleHeadView::onHpChangeHandler>(E::MAX_HP_CHANGE, this);
        vo->removeEventListener<&TargetRoleHeadView::onHpChangeHandler>(E::SHOW_HP_CHANGE, this);
    }
}

// The base stores the new record before it draws the row, so the answer already applies to the new
// actor.
bool TargetRoleHeadView::getIsShowBuff() const { return !TargetRoleHeadUtil::isOverlord(getVo().get()); }

void TargetRoleHeadView::checkShowOneVsManyAward(const engine::Widget::Ptr& parent, const engine::Widget::Ptr& bar) {
    // The award pointer is passed by reference so that the helper can create the object in this
    // head.
    TargetRoleHeadUtil::checkShowOneVsManyAward(mHpStepAward, getVo(), parent, bar);
}

void TargetRoleHeadView::onClickHeadAreaHandler() {
    // Holding the shared pointer keeps the record alive during the call; if the actor is gone, the
    // tap does nothing.
    if (auto vo = getVo()) {
        TargetRoleHeadUtil::openRoleMenu(*vo);
    }
}
