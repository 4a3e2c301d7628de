/*
 * Shows an elite target on one bar, with level and coloured name in a single rich text label.
 * setData picks the bar's texture for the target, then writes name and hit points; after that the
 * target's own events refresh either part separately. Both refreshes read getVo() and leave the
 * widgets unchanged when it is null.
 */
#include "game/mainui/view/sub/TargetEliteHeadView.h"

#include "core/global/ModulesDefine.h"
#include <string>

#include "core/utils/HtmlUtil.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/mainui/view/sub/HeadBarUtil.h"
#include "game/scene/LivethingUtil.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/vo/LivethingVo.h"

void TargetEliteHeadView::configUI() {
    TargetHeadBaseView::configUI();
    mShowArea = getWidget("showArea");
    mPbHp = getWidget<engine::ProgressBar>("pbHp");
    mLabName = getWidget<engine::RichLabel>("labName");
    mPosY = mShowArea->getPositionY();
}

void TargetEliteHeadView::active(const ViewArgs& args) {
    TargetHeadBaseView::active(args);
    mShowArea->setPosition(mShowArea->getPositionX(), getPositionY());
}

void TargetEliteHeadView::setData(const std::shared_ptr<LivethingVo>& vo) {
    TargetHeadBaseView::setData(vo);
    if (vo) {
        // The style name is optional: without one the bar keeps the texture it already has,
        // possibly that of the previous target.
        if (auto style = LivethingUtil::getLivethingHpBarStyleName(LivethingUtil::getLivethingHpBarStyle(*vo))) {
            mPbHp->loadTexture(std::string(*style));
        }
    }
    setName();
    setHp();
}

void TargetEliteHeadView::addVoEvent() {
    TargetHeadBaseView::addVoEvent();
    if (auto vo = getVo()) {
        namespace E = LivethingVoEvent;
        vo->addEventListener<&TargetEliteHeadView::onHpChangeHandler>(E::MAX_HP_CHANGE, this);
        vo->addEventListener<&TargetEliteHeadView::onHpChangeHandler>(E::SHOW_HP_CHANGE, this);
        vo->addEventListener<&TargetEliteHeadView::onNameChangeHandler>(E::NAME_CHANGE, this);
    }
}

// Each listener added in addVoEvent needs its counterpart here, with the same event and handler,
// or the target would keep calling this view.
void TargetEliteHeadView::removeVoEvent() {
    TargetHeadBaseView::removeVoEvent();
    if (auto vo = getVo()) {
        namespace E = LivethingVoEvent;
        vo->removeEventListener<&TargetEliteHeadView::onHpChangeHandler>(E::MAX_HP_CHANGE, this);
        vo->removeEventListener<&TargetEliteHeadView::onHpChangeHandler>(E::SHOW_HP_CHANGE, this);
        vo->removeEventListener<&TargetEliteHeadView::onNameChangeHandler>(E::NAME_CHANGE, this);
    }
}

// Only the name is escaped, and before the colour markup goes round it; escaping the finished
// string would turn the colour tags into visible text.
void TargetEliteHeadView::setName() {
    auto vo = getVo();
    if (!vo) {
        return;
    }
    // A robot pet's name is typed by a player: it joins the markup as text.
    mLabName->setText("Lv" + std::to_string(levelOf(*vo)) + " " +
                      HtmlUtil::color(HtmlUtil::escape(nameOf(*vo)), LivethingUtil::getLivetingNameColor(*vo)));
}

void TargetEliteHeadView::setHp() {
    auto vo = getVo();
    if (!vo) {
        return;
    }
    // The fill is set directly, with no shadow or delay timer, so nothing is left pending when the
    // head closes.
    mPbHp->setPercent(HeadBarUtil::percent(vo->getShowHP(), vo->getMaxHp()));
}
