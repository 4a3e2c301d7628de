/*
 * Copies a ready-made set of texts and an icon path into a tip panel and places that panel by its
 * anchor. configUI() looks up the widgets once, and setData() writes to them without null checks,
 * so it must come later. No skill is looked up here; the opener prepares every string.
 */
#include "game/figure/view/tips/GrowSkillTipsView.h"

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"

void GrowSkillTipsView::configUI() {
    TipsBaseView::configUI();
    mLabType = getWidget<engine::Label>("labType");
    mLabName = getWidget<engine::Label>("labName");
    mImgIcon = getWidget<engine::Picture>("imgIcon");
    mRlblOneDec = getWidget<engine::RichLabel>("rlblOneDec");
    mRlblCurDec = getWidget<engine::RichLabel>("rlblCurDec");
    mRlblNextDec = getWidget<engine::RichLabel>("rlblNextDec");
    mRlblMaxDec = getWidget<engine::RichLabel>("rlblMaxDec");
    mRlblLvUpDec = getWidget<engine::RichLabel>("rlblLvUpDec");
    mRlblActiveDec = getWidget<engine::RichLabel>("rlblActiveDec");
}

void GrowSkillTipsView::active(const ViewArgs& args) {
    // The base is activated first, so the placement below is applied on top of its work.
    TipsBaseView::active(args);
    // The one place the skill tips take.
    setPosType(TipsConst::SkillTipPosType::MID_LEFT);
}

bool GrowSkillTipsView::deactive() { return TipsBaseView::deactive(); }

bool GrowSkillTipsView::setData(const ViewArgs& args) {
    const auto* data = dataOf<TipsConst::GrowSkillTipsData>(args);
    // A payload of another type is refused before any widget changes.
    if (!data) {
        return false;
    }
    mLabType->setText(data->typeStr);
    mLabName->setText(data->name);
    mImgIcon->loadTexture(data->iconUrl);
    mRlblOneDec->setText(data->oneDec);
    mRlblCurDec->setText(data->curDec);
    mRlblNextDec->setText(data->nextDec);
    mRlblMaxDec->setText(data->maxDec);
    mRlblLvUpDec->setText(data->lvUpDec);
    mRlblActiveDec->setText(data->activeDec);
    return true;
}

void GrowSkillTipsView::setPosType(TipsConst::SkillTipPosType type) {
    const auto anchor = mAnchor.lock();
    // The anchor is held weakly and may be gone by now; then the position is left as it is.
    if (!anchor || type != TipsConst::SkillTipPosType::MID_LEFT) {
        return;
    }
    const engine::Rect at = screenRectOf(*anchor);
    TipsHelper::TipsPos pos;
    pos.x = at.x;
    // Vertical middle of the anchor: y = 200 and height = 60 give 230.
    pos.y = at.y + at.height / 2;
    pos.hAlign = static_cast<int>(engine::Widget::HAlign::Right);
    pos.vAlign = static_cast<int>(engine::Widget::VAlign::Center);
    setTipsPos(pos);
}
