/*
 * Fills the purchase pop-up from the buy record kept by the boss manager, each time the window
 * opens. Opening runs draw, which reads the record, looks up the boss and its monster, and puts
 * the best awards into the item slots. The slots hold raw pointers to grids obtained from
 * PropsGrid, so closing must hand them back through releaseSlots before the base class finishes.
 */
#include "game/singleBoss/view/SingleBossGainGiftView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"

void SingleBossGainGiftView::configUI() {
    BaseViewT105::configUI();
    setTitle(kTitle);
    setBgHeight(kBgHeight);
}

void SingleBossGainGiftView::bindAllEvents() {
    BaseViewT105::bindAllEvents();
    bindEvent(getWidget("btnExit"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

void SingleBossGainGiftView::active(const ViewArgs& args) {
    BaseViewT105::active(args);
    draw();
}

bool SingleBossGainGiftView::deactive() {
    releaseSlots();
    return BaseViewT105::deactive();
}

const PropsGrid* SingleBossGainGiftView::getSlotItem(int slot) const {
    return slot >= 1 && slot <= int(mSlots.size()) ? mSlots[size_t(slot - 1)] : nullptr;
}

// Clears each pointer after handing the grid back, so a second call does nothing and the next draw
// fetches new cells.
void SingleBossGainGiftView::releaseSlots() {
    for (PropsGrid*& grid : mSlots) {
        if (grid != nullptr) {
            grid->cache();
            grid = nullptr;
        }
    }
}

void SingleBossGainGiftView::draw() {
    AppContext& ctx = app();
    const SingleBossManager& m = ctx.modules().get<SingleBossManager>();
    const SingleBossManager::BuySuccessInfo& info = m.getBuySuccessInfo();
    const SingleBossBaseVo* boss = m.getSingleBossBaseVo(info.bossTid);
    // Without a bought boss or its table row, nothing below can be filled, so the window keeps its
    // previous content.
    if (info.bossTid == 0 || boss == nullptr) {
        log_error("购买成功信息为空!");
        return;
    }
    // Both numbers count down from the boss's own floor. Floor 4 gives floor 3 and step 2, floor 2
    // gives floor 1 and step 0, and floor 1 gives floor 0, which selects the one-line panel.
    const int floor = boss->getFloor() - 1;
    const int step = floor <= 1 ? 0 : floor - 1;
    getWidget<engine::Picture>("imgHead")->loadTexture(URLManager::getSingleBossSweepResultHeadURL(std::to_string(info.bossTid)));
    const MonsterBaseVo* monster = ctx.modules().get<SceneManager>().getMonsterBaseDataByTid(info.bossTid);
    auto name = getWidget<engine::Label>("labName");
    name->setText(monster ? monster->getName() : std::string());
    Color::setLabelColor(*name, BossConst::singleBossNameColor(boss->getColor()));
    getWidget<engine::Label>("labLv")->setText((monster ? std::to_string(monster->getLevel()) : std::string()) +
                                               LanguageUtil::getLanguage(kLevelText));

    auto more = getWidget("wtMore");
    auto zero = getWidget("wtZero");
    more->setVisible(floor > 0);
    zero->setVisible(floor <= 0);
    if (floor > 0) {
        more->seek<engine::RichLabel>("richTxt1")->setText(LanguageUtil::getLanguage(kStepText, step));
        more->seek<engine::RichLabel>("richTxt2")->setText(LanguageUtil::getLanguage(kFloorText, floor));
    } else {
        zero->seek<engine::RichLabel>("richTxt1")->setText(LanguageUtil::getLanguage(kStepText, step));
    }

    // A fresh play of the treasure-box glow at every opening.
    if (auto effect = getWidget<engine::EffectView>("effectViewHead")) {
        effect->setEffectFile(ctx.engine().resources().acquire(engine::ResourceKind::Effect, kHeadEffect));
    }

    // Sorts a copy because the record belongs to the manager. The stable sort keeps items of equal
    // colour in the order received, and items beyond the last slot are not shown.
    std::vector<std::shared_ptr<PropsVo>> awards = info.awardList;
    std::stable_sort(awards.begin(), awards.end(), [](const auto& a, const auto& b) { return a->getColor() > b->getColor(); });
    for (size_t i = 0; i < mSlots.size(); ++i) {
        if (i >= awards.size()) {
            if (mSlots[i] != nullptr) {
                mSlots[i]->cache();
                mSlots[i] = nullptr;
            }
            continue;
        }
        if (mSlots[i] == nullptr) {
            // Slots count from 0 here but the widgets from 1, so slot 0 sits on itembg1. A cell
            // already in place is reused and only gets new data.
            mSlots[i] = &PropsGrid::getItem(ctx, getWidget("itembg" + std::to_string(i + 1)));
            mSlots[i]->setScale(kItemScale);
        }
        mSlots[i]->setDataByPropsVo(awards[i], TipsConst::PropsTipsSource::JustLook);
    }
}
