/*
 * Ties a controller's listeners to its own lifetime. init registers the common events first, then
 * calls the virtual hooks in which a feature adds its global events and its packet handlers. Each
 * packet handler is both added to the network and listed here, and the destructor walks that list
 * to take them off again.
 */
#include "core/framework/Controller.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/CoreEvents.h"

Controller::Controller(AppContext& ctx) : mCtx(ctx) {}

Controller::~Controller() {
    removeAllGlobalEventHandler();
    // The saved pointer is used only while its token is live, since the network may be destroyed
    // before the controller.
    if (mNetwork && !mNetworkToken.expired()) {
        for (const MsgHandler& h : mMsgHandlers) {
            mNetwork->removeListener(EventType::number(h.id), h.ref);
        }
    }
}

void Controller::init() {
    registerCommonNotification();
    listNotification();
    registerMsgHandler();
}

// The controller's own versions of the four handlers are reached through the virtual call.
void Controller::registerCommonNotification() {
    addGlobalEventHandler<&Controller::onGameStartedHandler>(Event::GAME_START);
    addGlobalEventHandler<&Controller::onDisconnectedHandler>(Event::DIS_CONNECTED);
    addGlobalEventHandler<&Controller::onReconnectedHandler>(Event::RECONNECTED);
    addGlobalEventHandler<&Controller::onGameRestartedHandler>(Event::GAME_RESTARTED);
}

void Controller::onReconnectedHandler() { onGameRestartedHandler(); }

EventSet& Controller::bus() { return mGlobalEventHandler.bus(); }

Network& Controller::network() {
    Network& n = mCtx.game().network();
    // Comparing addresses is not enough: a new network can occupy the address of a destroyed one,
    // and then only the expired token shows the change.
    if (mNetwork != &n || mNetworkToken.expired()) {
        mNetwork = &n;
        mNetworkToken = n.lifetimeToken();
    }
    return n;
}

void Controller::removeAllGlobalEventHandler() { mGlobalEventHandler.removeAll(); }

void Controller::sendNetMsg(const google::protobuf::Message& msg) { network().sendMsg(msg); }

void Controller::addPacketListener(Network& net, uint32_t id, const ListenerRef& ref) {
    net.addListener(EventType::number(id), ref);
    mMsgHandlers.push_back({id, ref});
}
