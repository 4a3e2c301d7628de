/*
 * Links the costume windows, the server and FashionManager. Window events become requests carrying
 * a costume tid, and sending one changes no state here; the replies arrive as separate messages
 * that update the model, show a text, play a sound or open a window. Apart from that, bag events
 * run checkThingTip, which evaluates the red dots once the feature is open and until then waits
 * for unlock events through listenUnlock.
 */
#include "game/fashion/FashionController.h"

#include <string>
#include <vector>

#include "FashionProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/fashion/FashionEvents.h"
#include "game/fashion/model/FashionManager.h"
#include "game/fashion/view/FashionGetView.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/URLManager.h"

namespace P = FashionProtocol;

FashionManager& FashionController::model() { return ctx().modules().get<FashionManager>(); }

void FashionController::listNotification() {
    addGlobalEventHandler<&FashionController::onUpgradeHandler>(Event::FASHION_UPGRADE);
    addGlobalEventHandler<&FashionController::onClickNewHandler>(Event::FASHION_CLICK_NEW);
    addGlobalEventHandler<&FashionController::onSaveHandler>(Event::FASHION_SAVE);
    addGlobalEventHandler<&FashionController::onOpenExpireViewHandler>(Event::OPEN_FASHION_EXPIRE_VIEW);
    // Bag events are heard whether or not the feature is open, so checkThingTip tests the gate on
    // each call.
    BagManager& bag = ctx().modules().get<BagManager>();
    mBagListeners.addEvent<&FashionController::checkThingTip>(bag, BagBaseManager::EventName::INIT_COMPLETE, this);
    mBagListeners.addEvent<&FashionController::checkThingTip>(bag, BagBaseManager::EventName::UPDATE_COMPLETE, this);
}

void FashionController::registerMsgHandler() {
    addMsgListener<&FashionController::onInfo>();
    addMsgListener<&FashionController::onWear>();
    addMsgListener<&FashionController::onUpgrade>();
    addMsgListener<&FashionController::onClick>();
    addMsgListener<&FashionController::onActiveSucc>();
    addMsgListener<&FashionController::onOutdate>();
}

void FashionController::onGameRestartedHandler() { model().resetData(); }

void FashionController::checkThingTip() {
    if (ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::Fashion)) {
        listenUnlock(false);
        model().checkThingTip();
        return;
    }
    listenUnlock(true);
}

// mUnlockListening makes repeated calls with the same value do nothing, so a run of bag updates
// before the unlock does not stack listeners. The first switch-on finds the list empty and adds
// both events; a later one, if the list still holds them after stopAll, restarts them instead of
// adding them twice.
void FashionController::listenUnlock(bool on) {
    if (on == mUnlockListening) {
        return;
    }
    mUnlockListening = on;
    if (!on) {
        mUnlockListeners.stopAll();
        return;
    }
    ModuleOpenManager& unlock = ctx().modules().get<ModuleOpenManager>();
    if (mUnlockListeners.empty()) {
        mUnlockListeners.addEvent<&FashionController::checkThingTip>(
            unlock, ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
        mUnlockListeners.addEvent<&FashionController::checkThingTip>(
            unlock, ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    } else {
        mUnlockListeners.startAll(unlock);
    }
}

void FashionController::playSound(std::string_view id) {
    ctx().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(id)), 1, 1);
}

// Only sends the request: the text, the sound and FASHION_UPGRADE_SUCCESS wait for onUpgrade. The
// tid is narrowed to 32 bits for the message.
void FashionController::onUpgradeHandler(const int64_t& tid) {
    P::CS_FASHION_UPGRADE msg;
    msg.set_id(static_cast<int32_t>(tid));
    sendNetMsg(msg);
}

void FashionController::onClickNewHandler(const int64_t& tid) {
    P::CS_FASHION_CLICK msg;
    msg.set_id(static_cast<int32_t>(tid));
    sendNetMsg(msg);
}

void FashionController::onSaveHandler(const int64_t& tid) {
    P::CS_FASHION_WEAR msg;
    msg.set_id(static_cast<int32_t>(tid));
    sendNetMsg(msg);
}

void FashionController::onOpenExpireViewHandler() { ctx().game().ui().open(kExpireView); }

void FashionController::onInfo(const P::SC_FASHION_INFO& msg) {
    model().parseListMsg({msg.fashion_list().begin(), msg.fashion_list().end()}, msg.total_fight());
}

// The worn state arrives with the next costume list.
void FashionController::onWear(const P::SC_FASHION_WEAR& msg) {
    if (msg.result() != 0) {
        return;
    }
    FashionManager& m = model();
    // The selection is kept per type, which is taken from the table row, so an unknown tid ends
    // before any text or sound.
    const FashionBaseVo* vo = m.getBaseVoByTid(msg.id());
    if (vo == nullptr) {
        log_warn("FashionController: a worn costume the table lacks:", msg.id());
        return;
    }
    m.setNowSelectType(vo->getType());
    m.setNowSelectTid(vo->getType(), msg.id());
    ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kWearText));
    playSound("ui_sz_chuandai");
}

void FashionController::onUpgrade(const P::SC_FASHION_UPGRADE& msg) {
    // Any result other than 0 ends here without a text, a sound or the success event.
    if (msg.result() != 0) {
        return;
    }
    ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kUpgradeText));
    playSound("ui_sz_jinjie");
    dispatchGlobalEvent(Event::FASHION_UPGRADE_SUCCESS, int64_t(msg.id()), int(msg.star()));
}

void FashionController::onClick(const P::SC_FASHION_CLICK& msg) {
    model().setNowSelectFight(msg.tid(), msg.fight(), msg.fight_next_star());
}

void FashionController::onActiveSucc(const P::SC_FASHION_ACTIVE_SUCC& msg) {
    // The row is checked before opening, so an unknown tid does not bring up a window with no
    // costume to show.
    if (model().getBaseVoByTid(msg.id()) == nullptr) {
        log_warn("FashionController: an activated costume the table lacks:", msg.id());
        return;
    }
    auto* view = dynamic_cast<FashionGetView*>(ctx().game().ui().open(kGetView));
    playSound("ui_sz_jihuo");
    // The cast gives null if open() returns null or another type of window; the sound has been
    // requested by then, and only setData is skipped.
    if (view != nullptr) {
        view->setData(msg.id());
    }
}

// Only records the tid in the model; the expiry window opens separately, on
// OPEN_FASHION_EXPIRE_VIEW.
void FashionController::onOutdate(const P::SC_FASHION_OUTDATE& msg) {
    if (model().getBaseVoByTid(msg.id()) == nullptr) {
        log_warn("FashionController: an expired costume the table lacks:", msg.id());
        return;
    }
    model().setExpireRemindTid(msg.id());
}
