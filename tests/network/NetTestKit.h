/*
 * Drives a real client connection against a fake server from one loop, with time under the test's
 * control. The constructor adds a template for the packets of three proto files and sets a receive
 * handler that stores a copy of each message in got. pump() repeats round() until a condition
 * holds, and count() and last() then look through got by packet id. Nothing clears got between
 * steps, so counts add up over the whole test.
 */
#pragma once
// A client connection and the engine fixture's fake server on loopback, on its manual clock.
#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <vector>

#include "ConnectProtocol.pb.h"
#include "SysProtocol.pb.h"
#include "TestProtocol.pb.h"
#include "engine/app/Clock.h"
#include "engine/net/NetConnection.h"
#include "support/CaptureSink.h"
#include "support/EngineFixture.h"
#include "support/FakeGameServer.h"

struct Received {
    uint32_t id;
    std::shared_ptr<google::protobuf::Message> msg;

    template <class Msg>
    const Msg& as() const {
        // The cast is unchecked, so compare id with idOf<Msg>() first, as last() does.
        return static_cast<const Msg&>(*msg);
    }
};

template <class Msg>
uint32_t idOf() {
    return packetIdOf(Msg::descriptor());
}

class NetKit {
public:
    NetKit() : conn(clock, fixture.engine().logger()) {
        for (const google::protobuf::FileDescriptor* f :
             {ConnectProtocol::CS_CONNECT::descriptor()->file(), SysProtocol::SC_SYS_PING::descriptor()->file(),
              TestProtocol::CS_TEST_ECHO::descriptor()->file()}) {
            addFile(f);
        }
        conn.setHeartInterval(5);
        conn.setHeartTimeout(30);
        conn.setReceiveHandler([this](uint32_t id, const google::protobuf::Message& m) {
            // The handler is given only a reference, so a new message of the same dynamic type is
            // filled and kept for later checks.
            std::shared_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            got.push_back({id, copy});
        });
    }

    void addFile(const google::protobuf::FileDescriptor* f) {
        for (int i = 0; i < f->message_type_count(); ++i) {
            const google::protobuf::Descriptor* d = f->message_type(i);
            // An id of 0 means the message type is not a packet, and it gets no template.
            if (uint32_t id = packetIdOf(d)) {
                conn.addTemplate(id, *google::protobuf::MessageFactory::generated_factory()->GetPrototype(d));
            }
        }
    }

    void connectTo(const std::string& ip, int port) {
        ConnectProtocol::CS_CONNECT c;
        c.set_ip(ip);
        c.set_port(port);
        conn.send(idOf<ConnectProtocol::CS_CONNECT>(), c);
    }

    void round() {
        // The server goes first, so bytes it writes can be read by the connection in the same
        // round.
        server.poll();
        conn.poll();
    }

    bool pump(const std::function<bool()>& done) {
        return pumpUntil(done, [this] { round(); });
    }

    // Connects to the fake server and waits for the outcome.
    bool connect() {
        connectTo("127.0.0.1", server.port());
        // Both ends must be up before the result is read; if pump() fails, last() is not
        // consulted, as it might return an empty message.
        return pump([this] { return count<ConnectProtocol::SC_CONNECT>() > 0 && server.hasClient(); }) &&
               last<ConnectProtocol::SC_CONNECT>().result() == 0;
    }

    template <class Msg>
    int count() const {
        int n = 0;
        for (const Received& r : got) {
            n += r.id == idOf<Msg>();
        }
        return n;
    }

    // Searches from the newest message back. With no match it returns a shared default message, so
    // check count() where absence matters.
    template <class Msg>
    const Msg& last() const {
        for (auto it = got.rbegin(); it != got.rend(); ++it) {
            if (it->id == idOf<Msg>()) {
                return it->as<Msg>();
            }
        }
        static const Msg none;
        return none;
    }

    // Runs rounds with the clock moved on by `stepMs` before each, `n` times.
    void advance(int n, int stepMs) {
        for (int i = 0; i < n; ++i) {
            clock.advanceMs(stepMs);
            round();
        }
    }

    // Members are built in this order: the references and conn all need the fixture, and conn also
    // needs clock.
    EngineFixture fixture;
    engine::ManualClock& clock = fixture.clock();
    CaptureSink& sink = fixture.log();
    FakeGameServer& server = fixture.server();
    engine::NetConnection conn;
    std::vector<Received> got;
};
