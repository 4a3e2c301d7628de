/*
 * Asks the player to confirm locking an enchant row at a price, and sends the lock request as a
 * global event. setData stores the piece, row and price and draws them; bag updates then redraw
 * the held count until the view closes. Confirming checks the bag once more and leads either to
 * the price item's access tip or to closing and dispatching. Closing clears the stored piece, so
 * setData has to run for each opening.
 */
#include "game/equipWash/view/EquipEnchantLockView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/bag/model/BagManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/PropsTipsConst.h"

void EquipEnchantLockView::configUI() {
    BaseViewT104::configUI();
    mLabDes = getWidget<engine::RichLabel>("labDes");
    mPropsItem = getWidget("propsItem");
    mLabNum = getWidget<engine::RichLabel>("labNum");
    mBtnSure = getWidget<engine::Button>("btnSure");
    mBtnCancel = getWidget<engine::Button>("btnCancel");
}

void EquipEnchantLockView::ctor() {
    BaseViewT104::ctor();
    setTitle("tips");
}

void EquipEnchantLockView::bindAllEvents() {
    BaseViewT104::bindAllEvents();
    bindEvent<&EquipEnchantLockView::onClickSureBtnHandler>(mBtnSure, engine::WidgetEvents::Clicked);
    bindEvent<&EquipEnchantLockView::onClickCancelBtnHandler>(mBtnCancel, engine::WidgetEvents::Clicked);
}

void EquipEnchantLockView::addAllGlobalEventHandler() {
    app().modules().get<BagManager>().addEventListener<&EquipEnchantLockView::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
}

void EquipEnchantLockView::removeAllGlobalEventHandler() {
    BaseViewT104::removeAllGlobalEventHandler();
    // The module set and the bag manager are both checked for null here, unlike on subscribing, so
    // a teardown without them skips the removal.
    ModulesDefine* m = liveModules();
    if (auto* bag = m ? m->find<BagManager>() : nullptr) {
        bag->removeEventListener<&EquipEnchantLockView::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                            this);
    }
}

bool EquipEnchantLockView::deactive() {
    const bool done = BaseViewT104::deactive();
    mId = 0;
    mRow = 0;
    mPrice = {};
    // The grid cell is borrowed in setData and handed back here, so a closed view holds none.
    mGrid.giveBack();
    return done;
}

void EquipEnchantLockView::setData(int64_t id, int row, KeyValueVo price) {
    mId = id;
    mRow = row;
    mPrice = price;
    const PropsBaseVo* item = app().modules().get<PropsManager>().getPropsBaseVoByTid(price.getKey());
    // With no record for the price item, the text is built with an empty name.
    mLabDes->setText(LanguageUtil::getLanguage(
        kLockText, item ? HtmlUtil::color(item->getName(), Color::getPropsColorStr(item->getColor())) : std::string()));
    bool fresh = false;
    PropsGrid& grid = mGrid.take(app(), mPropsItem, fresh);
    // The number label is turned off just once per fresh grid; labNum shows the count instead.
    if (fresh) {
        grid.setIsShowNumLabel(false);
    }
    grid.setDataByPropsBaseVo(item);
    updateNum();
}

// Key 0 means no price is set, as after deactive, and counts as none held without asking the bag.
int64_t EquipEnchantLockView::haveNum() const {
    return mPrice.getKey() ? app().modules().get<BagManager>().getPropsNumByTid(mPrice.getKey()) : 0;
}

void EquipEnchantLockView::updateNum() {
    const int64_t have = haveNum();
    // Held count first, then the price: 3 held for a price of 5 reads 3/5 with the 3 in the
    // not-enough colour, while 5 held already counts as enough.
    mLabNum->setText(HtmlUtil::color(std::to_string(have), have >= mPrice.getValue() ? Color::getEnoughGreenStr()
                                                                                      : Color::getNotEnoughRedStr()) +
                     "/" + std::to_string(mPrice.getValue()));
}

void EquipEnchantLockView::onClickSureBtnHandler() {
    // Id 0 marks a view without a piece, before setData or after closing, so the click does
    // nothing.
    if (!mId) {
        return;
    }
    // Counted again at the click; when short, the access tip opens and this view stays open with
    // its piece kept.
    if (haveNum() < mPrice.getValue()) {
        PropsConst::openPropsTipsAndAccess(mPrice.getKey(), mPrice.getValue(), true);
        return;
    }
    // Copied before close, because deactive resets both fields and the event would otherwise carry
    // zeros.
    const int64_t id = mId;
    const int row = mRow;
    close();
    app().globalEvents().dispatchEvent(Event::EQUIP_ENCHANT_LOCK, id, row, EquipConst::EnchantLockType::Lock);
}
