/*
 * Adds the bag's notices to the common store: after each load or update it works out the red
 * points, and an update that brings the bag within the margin also raises the full prompt. The
 * base class does its work first, so the rules read the new counts, but listeners of the store's
 * own events run before the flags are refreshed.
 */
#include "game/bag/model/BagManager.h"

#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/tip/Alert.h"

void BagManager::parseDataMsg(int bagType, int64_t bagSize, const Records& records) {
    BagBaseManager::parseDataMsg(bagType, bagSize, records);
    checkIsNeedShowTip();
}

void BagManager::parseDataUpdateMsg(const Records& records, const std::vector<int64_t>& removedIds, int bagType) {
    // Taken before the base class changes the items, so that only crossing the margin prompts.
    // With 100 cells the limit is 95: going from 94 to 95 prompts, going from 95 to 100 does not.
    const int64_t before = getBagDataLen();
    BagBaseManager::parseDataUpdateMsg(records, removedIds, bagType);
    checkIsNeedShowTip();
    if (before < getBagSize() - FULL_ALERT_VALUE) {
        checkFullAlert();
    }
}

void BagManager::checkFullAlert() {
    // An unloaded bag has no capacity yet: it is neither full nor nearly so.
    if (!getWasInit() || getBagDataLen() < getBagSize() - FULL_ALERT_VALUE) {
        return;
    }
    Alert* alert = ctx().modules().find<Alert>();
    if (!alert) {
        return;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(getIsFull() ? 202194 : 202195);
    data.yesLabel = LanguageUtil::getLanguage(202193);
    data.sender = this;
    // Captures `this`, so the manager has to be alive when the button is pressed. The link module
    // is looked up only then.
    data.yesCallback = [this] {
        if (OpenLinkUtil* link = ctx().modules().find<OpenLinkUtil>()) {
            link->open(ModuleOpenConst::FunctionId::Bag);
        }
    };
    alert->show(std::move(data));
}

void BagManager::checkIsNeedShowTip() {
    const ModuleOpenManager* open = ctx().modules().find<ModuleOpenManager>();
    const bool exchangeDue = open && open->getIsModuleOpenByTid(ModuleOpenConst::FunctionId::ExchangeTavrinCoin) &&
                             getPropsNumByTid(PropsConst::PropsTid::TavrinCoinGem) > 0;
    // A full bag lights the menu button only; the bag's own flag below follows the exchange alone.
    const bool flag = exchangeDue || getIsFull();
    if (MainMenuManager* menu = ctx().modules().find<MainMenuManager>()) {
        // Set to the opposite first, so that every check announces the flag.
        menu->setMainMenuRedPointState(ModuleOpenConst::FunctionId::Bag, !flag);
        menu->setMainMenuRedPointState(ModuleOpenConst::FunctionId::Bag, flag);
    }
    setIsNeedShowThingTip(exchangeDue);
}

void BagManager::setIsNeedShowThingTip(bool show) {
    if (show == mIsNeedShowThingTip) {
        return;
    }
    // Stored before the event, so that listeners read the new value.
    mIsNeedShowThingTip = show;
    dispatchEvent(EventName::THING_TIP_CHANGE);
}

// A level never marked and one marked false both read as not new, and asking adds no entry.
bool BagManager::getIsNewByZsLv(int level) const {
    auto it = mNewZsLvDic.find(level);
    return it != mNewZsLvDic.end() && it->second;
}
