/*
 * Shows a target's level, camp-tagged name and hit points, with a shadow bar that sets off 0.1 s
 * after the front bar. setData runs the base class first, then refreshes name and hit points from
 * getVo(). configUI must have run before, because the bars are used without a null test.
 */
#include "game/mainui/view/sub/TargeToverlordHeadView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/mainui/view/sub/HeadBarUtil.h"
#include "game/mainui/view/sub/TargetRoleHeadUtil.h"
#include "game/scene/vo/LivethingVo.h"

namespace {
constexpr double kTrailDelay = 0.1;
constexpr const char* kNameColour = "c6c4bb";
} // namespace

TargeToverlordHeadView::TargeToverlordHeadView(const ViewInit& init) : TargetRoleHeadView(init) {}
TargeToverlordHeadView::~TargeToverlordHeadView() = default;

void TargeToverlordHeadView::configUI() {
    TargetRoleHeadView::configUI();
    mPbHp1 = getWidget<engine::ProgressBar>("pbHp1");
    mLabBar = getWidget<engine::Label>("labBar");
    mPbHpShadow = getWidget<engine::ProgressBar>("pbHpShadow");
}

void TargeToverlordHeadView::active(const ViewArgs& args) { TargetRoleHeadView::active(args); }

bool TargeToverlordHeadView::deactive() {
    const bool result = TargetRoleHeadView::deactive();
    // A shadow step still waiting would otherwise move the bar after the head has closed.
    stopDelay();
    resetView();
    return result;
}

void TargeToverlordHeadView::stopDelay() {
    if (mDelayTimeId != 0) {
        killTimer(mDelayTimeId);
        mDelayTimeId = 0;
    }
}

void TargeToverlordHeadView::setData(const std::shared_ptr<LivethingVo>& vo) {
    TargetRoleHeadView::setData(vo);
    setName();
    setHp();
    checkShowOneVsManyAward(mPbHp1, mPbHp1);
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
    // Drops the step of an earlier change, so that the shadow heads only for the newest value.
    stopDelay();
    const double target = pct / 100 * mPbHpShadow->getMaxValue();
    // setTimer repeats until killed, so the callback ends its own timer on its first run. The
    // target is captured in the shadow bar's own scale: 50 per cent of a maximum of 200 gives 100.
    mDelayTimeId = setTimer(kTrailDelay, [this, target] {
        stopDelay();
        mPbHpShadow->setTargetValue(target);
    });
}
