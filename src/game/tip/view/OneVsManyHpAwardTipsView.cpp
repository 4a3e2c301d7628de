/*
 * Fills a tip with a threshold line and the item cells of one award package. Activation goes to
 * the base class unchanged; setData does the filling and returns false when no data came. Closing
 * gives the cells back and clears the arguments.
 */
#include "game/tip/view/OneVsManyHpAwardTipsView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Label.h"
#include "game/reward/model/RewardPackageManager.h"

void OneVsManyHpAwardTipsView::configUI() {
    TipsBaseView::configUI();
    mLabDes = getWidget<engine::Label>("labDes");
    mCells.bind(*this, "imgGrid_", kCells);
}

void OneVsManyHpAwardTipsView::active(const ViewArgs& args) { TipsBaseView::active(args); }

bool OneVsManyHpAwardTipsView::deactive() {
    const bool was = TipsBaseView::deactive();
    mCells.giveBack();
    mArgs = {};
    return was;
}

bool OneVsManyHpAwardTipsView::setData(const ViewArgs& args) {
    const Args* data = dataOf<Args>(args);
    // Replaced even when no data came, so getArgs() does not report an earlier step.
    mArgs = data ? *data : Args{};
    if (!data) {
        return false;
    }
    mLabDes->setText("霸主生命低于" + numberToText(mArgs.hp) + "%时掉落");
    RewardPackageManager* rewards = AppContext::current().modules().find<RewardPackageManager>();
    // Without a reward manager the threshold text still stands over an empty list.
    mCells.show(rewards ? rewards->getPropsVoListById(mArgs.award) : RewardPackageManager::PropsList{});
    return true;
}
