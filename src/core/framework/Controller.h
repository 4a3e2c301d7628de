#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/Forward.h"
#include "core/common/EventSet.h"
#include "core/common/Network.h"
#include "core/common/ScriptError.h"
#include "core/framework/GlobalHandlerList.h"
#include "core/framework/ListenerList.h"

namespace google::protobuf {
class Message;
}

// The base of every feature's controller. `init` registers the common game-life events,
// then the feature's global events, then its packet handlers. Every global listener and
// packet handler added through these helpers is listed and leaves with the controller.
class Controller : public Lifetime {
public:
    explicit Controller(AppContext& ctx);
    virtual ~Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // A derived controller that overrides this calls the base first.
    virtual void init();
    void registerCommonNotification();
    virtual void listNotification() {}
    virtual void registerMsgHandler() {}
    virtual void onGameStartedHandler() {}
    virtual void onDisconnectedHandler() {}
    // Clears as on a restart unless overridden.
    virtual void onReconnectedHandler();
    virtual void onGameRestartedHandler() {}

    // `F` is a member function of this controller's class (or a base of it).
    template <auto F, class... A>
    void addGlobalEventHandler(const EventName<A...>& type) {
        mGlobalEventHandler.template add<F>(type, handlerOwner<F>());
    }
    // Takes the listener off the bus and the first matching pair off the list.
    template <auto F, class... A>
    void removeGlobalEventHandler(const EventName<A...>& type) {
        eventdetail::checkNamedSignature<F, A...>();
        mGlobalEventHandler.remove(EventType(type), eventdetail::makeRef<F, false>(handlerOwner<F>()));
    }
    void removeAllGlobalEventHandler();

    template <class... A>
    void dispatchGlobalEvent(const EventName<A...>& type, const std::type_identity_t<std::decay_t<A>>&... args) {
        bus().dispatchEvent(type, args...);
    }

    void sendNetMsg(const google::protobuf::Message& msg);
    // Packet handlers, listed so that they go with the controller.
    template <auto F>
    void addMsgListener() {
        addMsgListener<netdetail::HandlerPacket<F>, F>();
    }
    template <class Msg, auto F>
    void addMsgListener() {
        Network& net = network();
        addPacketListener(net, net.idOf<Msg>(), netdetail::packetRef<Msg, F>(handlerOwner<F>()));
    }

    // Listeners that come and go together (a controller's play in a scene): each is recorded
    // and registered at once; the stop and start operations take all of one kind off and put
    // them back, keeping the records.
    template <auto F, class... A>
    void registerEventListener(const EventName<A...>& type) {
        mEventList.template addEvent<F>(bus(), type, handlerOwner<F>());
    }
    template <auto F>
    void registerMsgListener() {
        mMsgList.template addMsg<F>(network(), handlerOwner<F>());
    }
    // The same with a handler of a helper the controller owns, which lives as long as it.
    template <auto F, class O, class... A>
    void registerEventListener(const EventName<A...>& type, O* owner) {
        mEventList.template addEvent<F>(bus(), type, owner);
    }
    template <auto F, class O>
    void registerMsgListener(O* owner) {
        mMsgList.template addMsg<F>(network(), owner);
    }
    void stopAllEventListener() { mEventList.stopAll(); }
    void stopAllMsgListener() { mMsgList.stopAll(); }
    void startAllEventListener() { mEventList.startAll(bus()); }
    void startAllMsgListener() { mMsgList.startAll(network()); }
    const ListenerList& eventList() const { return mEventList; }
    const ListenerList& msgList() const { return mMsgList; }

    AppContext& ctx() const { return mCtx; }

    // The listed registrations, for tests and leak checks.
    size_t globalHandlerCount() const { return mGlobalEventHandler.size(); }
    size_t msgHandlerCount() const { return mMsgHandlers.size(); }

private:
    struct MsgHandler {
        uint32_t id;
        ListenerRef ref;
    };

    template <auto F>
    auto* handlerOwner() {
        using Owner = typename eventdetail::HandlerTraits<std::remove_cv_t<decltype(F)>>::Owner;
        static_assert(std::is_base_of_v<Controller, Owner>, "the handler is not a controller's member");
        auto* self = dynamic_cast<Owner*>(this);
        GAME_ASSERT(self != nullptr, "the handler belongs to another controller class");
        return self;
    }

    // The global bus, as the event set it is.
    EventSet& bus();
    Network& network();
    void addPacketListener(Network& net, uint32_t id, const ListenerRef& ref);

    AppContext& mCtx;
    GlobalHandlerList mGlobalEventHandler;
    std::vector<MsgHandler> mMsgHandlers;
    ListenerList mEventList;
    ListenerList mMsgList;
    // What the packet handlers were registered on; it may be gone when the controller goes.
    Network* mNetwork = nullptr;
    LifetimeToken mNetworkToken;
};
