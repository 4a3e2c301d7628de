/*
 * Lets a player put one item up for auction. create checks the item, loads the layout onto the
 * host and calls setData, which resets the form; the buttons then change count and channel through
 * setters that also redraw them. Confirming checks the password, raises AUCTION_SELL and listens
 * for the put-way answer. mWaiting and that listener are switched on and off together, and the
 * flag blocks a second confirm in between.
 */
#include "game/auction/view/AuctionSellPanel.h"

#include <algorithm>
#include <functional>
#include <string>

#include "AuctionProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/Engine.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetEvent.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/AuctionEvents.h"
#include "game/auction/model/AuctionManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"

namespace {

namespace C = AuctionConst;
using PutWayAnswer = AuctionProtocol::SC_AUCTION_PUT_WAY;

bool passwordAllowed() {
    return app().modules().get<RoleManager>().getRoleBaseVo().getVipLv() >= C::PasswordVipLv;
}

bool isPassword(const std::string& text) {
    // Leading zeros are kept because the password stays text: "012345" passes, while "12345" and
    // "12345a" do not.
    return text.size() == C::PwLimitNum && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool AuctionSellPanel::getIsCanPutUp(const PropsVo& item) {
    // find instead of get: without a ModuleOpenManager the answer is simply no, and the catalogue
    // and item are not asked.
    const ModuleOpenManager* open = app().modules().find<ModuleOpenManager>();
    return open && open->getIsModuleOpenByTid(ModuleOpenConst::FunctionId::Auction) &&
           app().modules().get<AuctionManager>().getBaseVoByTid(item.getTid()) != nullptr &&
           item.getIsCanAuction(app().gameManager().getClientTime());
}

std::shared_ptr<AuctionSellPanel> AuctionSellPanel::create(const engine::Widget::Ptr& host,
                                                           const std::shared_ptr<const PropsVo>& item) {
    if (!host || !item || !getIsCanPutUp(*item)) {
        return nullptr;
    }
    auto panel = std::make_shared<AuctionSellPanel>(host);
    panel->setData(item);
    return panel;
}

AuctionSellPanel::AuctionSellPanel(const engine::Widget::Ptr& parent)
    : mUI(app().engine().uiSystem().layouts().load(UI_FILENAME)) {
    parent->addChild(mUI);
    // The handlers capture this, so each connection is stored in a member and ends with the panel.
    const auto on = [this](const char* name, std::function<void()> fn) {
        return mUI->seek<engine::Widget>(name)->connect(engine::WidgetEvents::Clicked,
                                                       [fn](const engine::WidgetEvent&) { fn(); });
    };
    mMinus = on("btnMinus", [this] { setCount(mCount - 1); });
    mAdd = on("btnAdd", [this] { setCount(mCount + 1); });
    mWorld = on("btnWorld", [this] { setChannel(C::AuctionChannelType::World); });
    mCamp = on("btnCamp", [this] { setChannel(C::AuctionChannelType::Camp); });
    mSure = on("btnSure", [this] { onSure(); });
}

// A panel that goes while it waits leaves the answer's listener to lapse with it.
AuctionSellPanel::~AuctionSellPanel() {
    // The host also holds the widget, so dropping mUI alone would leave the panel on screen. The
    // parent is tested because the widget may have been detached already.
    if (mUI && mUI->getParent()) {
        mUI->removeFromParent();
    }
}

void AuctionSellPanel::setData(std::shared_ptr<const PropsVo> item) {
    // A wait started for the previous item must end first, or the confirm button would stay
    // blocked for the new one.
    stopWaiting();
    mItem = std::move(item);
    const AuctionBaseVo* base = mItem ? app().modules().get<AuctionManager>().getBaseVoByTid(mItem->getTid()) : nullptr;
    // A stack of 20 allows 20 units if the catalogue sells it in batches, otherwise 1. The floor
    // of 1 keeps the upper bound valid for the clamp in setCount.
    mMaxCount = base && base->getIsCanBatchSell() ? std::max<int64_t>(1, mItem->getCount()) : 1;
    mCount = 0;
    setCount(1);
    setChannel(C::AuctionChannelType::World);
    mUI->seek<engine::Widget>("passwordArea")->setVisible(passwordAllowed());
    mUI->seek<engine::EditBox>("ebPassword")->setText("");
}

void AuctionSellPanel::setCount(int64_t count) {
    // The buttons pass mCount plus or minus one unchecked, so the limits are kept here: with a
    // maximum of 20, 21 becomes 20 and 0 becomes 1.
    mCount = std::clamp<int64_t>(count, 1, mMaxCount);
    mUI->seek<engine::Label>("labCount")->setText(std::to_string(mCount));
}

void AuctionSellPanel::setChannel(int channel) {
    mChannel = channel;
    mUI->seek<engine::Widget>("btnWorld")->seek<engine::Widget>("imgSelect")->setVisible(channel == C::AuctionChannelType::World);
    mUI->seek<engine::Widget>("btnCamp")->seek<engine::Widget>("imgSelect")->setVisible(channel == C::AuctionChannelType::Camp);
}

void AuctionSellPanel::onSure() {
    if (!mItem || mWaiting) {
        return;
    }
    // Below the VIP level the field is hidden and nothing typed counts.
    const std::string password = passwordAllowed() ? mUI->seek<engine::EditBox>("ebPassword")->getText() : std::string();
    // An empty field means a listing without a password. A malformed one returns before mWaiting
    // is set, so the player can correct it and confirm again.
    if (!password.empty() && !isPassword(password)) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kPasswordText));
        return;
    }
    AuctionSellRequest request;
    request.itemId = std::to_string(mItem->getId());
    request.count = int(mCount);
    request.channel = mChannel;
    request.password = password;
    request.sellType = mItem->getIsPetEquip() ? C::SellPropsType::PetEquip : C::SellPropsType::Normal;
    app().globalEvents().dispatchEvent(Event::AUCTION_SELL, request);
    // Any answer ends the wait: it names the new listing, not the item, and the panel has one
    // put-up out at a time.
    mWaiting = true;
    app().game().network().addMsgListener<PutWayAnswer, &AuctionSellPanel::onPutWayAnswer>(this);
}

void AuctionSellPanel::onPutWayAnswer() { stopWaiting(); }

void AuctionSellPanel::stopWaiting() {
    // The guard lets setData call this on a panel that never sent anything; the listener is
    // removed only if onSure added it.
    if (!mWaiting) {
        return;
    }
    mWaiting = false;
    app().game().network().removeMsgListener<PutWayAnswer, &AuctionSellPanel::onPutWayAnswer>(this);
}
