/*
 * Fills the floor gift window from a GiftParams record and runs the sender's stored callback when
 * Buy is clicked. active() clears the callback and the award list, so updateView() has to come
 * after it in an opening. Award cells are not kept as members: they are looked up through their
 * slot widgets and given back in deactive(). The purchase itself happens elsewhere; the success
 * event from BossManager shows a message and closes the window.
 */
#include "game/boss/view/BossGiftView.h"

#include <memory>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/boss/model/BossManager.h"
#include "game/message/Message.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/props/model/vo/RewardBaseVo.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"

namespace {

// Null while the client shuts down.

} // namespace

void BossGiftView::configUI() {
    BaseViewT102::configUI();
    setTitle(kTitle);
    // Keeps the panel's x from the layout, because updateView() moves the panel for floor 0 and
    // must be able to put it back.
    mItemPanelX = getWidget("itemPanel")->getPositionX();
}

void BossGiftView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    // A callback of an earlier opening never runs for this one.
    mCallBack = nullptr;
    mList.clear();
    app().game().audio().playEffect(URLManager::getAudioURL("ui_zhankai"), 1, 1);
}

bool BossGiftView::deactive() {
    // Walks all the slots whatever the award count was; a slot without a cell yields null and is
    // passed over.
    for (size_t i = 0; i < kShownAwards; ++i) {
        // Found through its slot: a cell whose pool went first (at shutdown) is not touched.
        if (PropsGrid* grid = getCell(i)) {
            grid->cache();
        }
    }
    mCallBack = nullptr;
    return BaseViewT102::deactive();
}

void BossGiftView::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    bindEvent<&BossGiftView::onBuyClick>(getWidget("btnBuy"), engine::WidgetEvents::Clicked);
}

void BossGiftView::addAllGlobalEventHandler() {
    BaseViewT102::addAllGlobalEventHandler();
    app().modules().get<BossManager>().addEventListener<&BossGiftView::onBought>(
        BossManager::LocalEvent::BOSS_GIFT_BUY_SUCCESS, this);
}

void BossGiftView::removeAllGlobalEventHandler() {
    // During shutdown the module registry or the manager may be gone before this view, so both are
    // tested first.
    if (ModulesDefine* m = liveModules(); m && m->find<BossManager>()) {
        m->get<BossManager>().removeEventListener<&BossGiftView::onBought>(
            BossManager::LocalEvent::BOSS_GIFT_BUY_SUCCESS, this);
    }
    BaseViewT102::removeAllGlobalEventHandler();
}

void BossGiftView::updateView(const GiftParams& params) {
    mCallBack = params.callBack;
    mList = params.list;
    const int floor = params.floor;
    getWidget<engine::Label>("labBuy")->setText(LanguageUtil::getLanguage(kPriceText, params.price));
    getWidget<engine::Label>("labStep")->setText(std::to_string(stepOf(floor)) + LanguageUtil::getLanguage(kStepText));
    getWidget<engine::Label>("labFloor")->setText(std::to_string(floor));
    auto bg = getWidget<engine::Picture>("giftBg");
    auto labFloor = getWidget("labFloor");
    auto labStep = getWidget("labStep");
    auto equip = getWidget("imageEquip");
    auto itemPanel = getWidget("itemPanel");
    // Floor 3 shows "3" and step 2, floor 1 shows its number but hides the step, and floor 0 hides
    // both along with the equipment image.
    if (floor > 0) {
        bg->loadTexture(kFloorBg);
        labFloor->setVisible(true);
        labStep->setVisible(floor > 1);
        equip->setVisible(true);
        itemPanel->setPosition({mItemPanelX, itemPanel->getPositionY()});
    } else {
        bg->loadTexture(kFirstBg);
        labFloor->setVisible(false);
        labStep->setVisible(false);
        equip->setVisible(false);
        // The item panel takes the equipment image's place.
        itemPanel->setPosition({equip->getPositionX(), itemPanel->getPositionY()});
    }

    auto feedback = getWidget("wtFeedback");
    // Without a rebate the box is hidden and its labels are left alone. With one, the box width
    // follows the value: 99 gives 175, 100 gives 199 and 1000 gives 205.
    feedback->setVisible(params.feedBack.has_value());
    if (params.feedBack) {
        getWidget<engine::Label>("labFeedBacklev")->setText(std::to_string(params.feedBack->first));
        getWidget<engine::Label>("labFeedBackValue")->setText(std::to_string(params.feedBack->second));
        auto back = getWidget("imgFeedBackBg");
        back->setSize({feedbackWidth(params.feedBack->second), back->getSize().height});
    }

    // Awards past the third are not shown, and a null row is skipped.
    for (size_t i = 0; i < kShownAwards && i < mList.size(); ++i) {
        if (!mList[i]) {
            continue;
        }
        PropsGrid* grid = getCell(i);
        // A cell already in the slot is reused and gets new data; scale, shadow and effect are set
        // when it is first fetched. Slot names count from 1, so i = 0 is "itembg1".
        if (!grid) {
            grid = &PropsGrid::getItem(getWidget("itembg" + std::to_string(i + 1)));
            grid->setScale(kItemScale);
            grid->setIsShowShadow(true);
            grid->setIsShowEffect(true);
        }
        // A fresh record of the award row: the item's template, the award's count, bound value
        // and expiry.
        auto item = std::make_shared<PropsVo>();
        item->setRewardBaseVo(*mList[i]);
        grid->setDataByPropsVo(std::move(item), std::nullopt);
    }
}

void BossGiftView::onBuyClick() {
    // Calling an empty std::function throws, and the callback is empty until updateView() has run.
    if (mCallBack) {
        mCallBack();
    }
}

void BossGiftView::onBought(const int64_t&) {
    app().modules().get<Message>().show(LanguageUtil::getLanguage(kBoughtText));
    close();
}

// Gives null for an index past the shown slots as well as for a slot with no cell, so callers need
// one test.
PropsGrid* BossGiftView::getCell(size_t i) const {
    return i < kShownAwards ? PropsGrid::findItem(*getWidget("itembg" + std::to_string(i + 1))) : nullptr;
}
