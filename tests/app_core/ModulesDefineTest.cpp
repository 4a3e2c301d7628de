/*
 * Tests the registry that creates and publishes controllers, models and protocol files by name. A
 * row describes what can be made, its isInit flag says whether that has happened, and has, find
 * and get look up the published instance. The fixture brings the client up to the loading steps,
 * and finishLoading runs those, so tests that need the remaining modules call it first. The rest
 * covers repeated creation, a failing init, wrong names or classes, and the order in which a
 * registry lets its modules go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "core/global/Game.h"
#include "GameController.h"
#include "SysProtocol.pb.h"
#include "core/common/Network.h"
#include "core/framework/Model.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/debug/DebugEvents.h"
#include "game/event/Event.h"
#include "game/login/LoginEvents.h"
#include "game/loading/LoadingController.h"
#include "game/login/LoginController.h"
#include "game/message/Message.h"
#include "support/ErrorText.h"
#include "support/client/ClientFixture.h"

namespace {

int linesWith(const CaptureSink& log, const std::string& text) {
    int n = 0;
    for (const auto& l : log.lines) {
        // Adds 1 when the whole text is equal, so a line that merely contains the text is not
        // counted.
        n += l.text == text;
    }
    return n;
}

// Fails its first init after registering a listener and a packet handler.
struct FlakyController : Controller {
    // Both counters are references to the test's own variables. They have to outlive a failed
    // instance, since the second instance decides by the number of attempts made before it.
    FlakyController(AppContext& ctx, int& attempts, int& pings) : Controller(ctx), mAttempts(attempts), mPings(pings) {}
    void listNotification() override { addGlobalEventHandler<&FlakyController::onConnect>(Event::CONNECT); }
    void registerMsgHandler() override {
        addMsgListener<&FlakyController::onPing>();
        // The first attempt sees 0 and fails, the second sees 1 and passes. The packet handler is
        // added before the failure so that there is something to take back.
        if (mAttempts++ == 0) {
            error("flaky init failed");
        }
    }
    void onConnect() {}
    void onPing(const SysProtocol::SC_SYS_PING&) { ++mPings; }
    int& mAttempts;
    int& mPings;
};

struct ModulesDefineTest : ::testing::Test {
    ClientFixture app;
    ModulesDefine& modules() { return app.ctx().modules(); }
};

TEST_F(ModulesDefineTest, StartCreatesEveryRowOnceInGroupOrder) {
    // Start-up made these before the loading steps.
    EXPECT_TRUE(modules().has("GameController"));
    EXPECT_TRUE(modules().has("LoadingController"));
    EXPECT_TRUE(modules().has("LoadingManager"));
    // The SDK login screen that the last step opens comes with a later feature.
    app.standInView("LoginPhoneRegisterView");
    app.finishLoading();
    EXPECT_FALSE(modules().get<LoadingController>().isLoading());
    for (const auto& [name, row] : modules().Controllers) {
        // The flag and the instance are checked separately, because a row marked as done without a
        // published object would pass the first test alone.
        EXPECT_TRUE(row.isInit) << name;
        EXPECT_NE(modules().find<Controller>(name), nullptr) << name;
    }
    for (const auto& [name, row] : modules().Models) {
        EXPECT_TRUE(row.isInit) << name;
        EXPECT_NE(modules().find<Model>(name), nullptr) << name;
    }
    for (const auto& [name, row] : modules().Protocols) {
        EXPECT_NE(ModulesDefine::protocolFile(row), nullptr) << name << " is not linked";
        EXPECT_TRUE(row.isInit) << name;
    }
    EXPECT_EQ(app.log().at(0), std::vector<std::string>{}) << "start-up wrote an error line";
    // Created in the first start-up step and listed too: created, and logged, once.
    EXPECT_EQ(linesWith(app.log(), "init controller : GameController"), 1);
    EXPECT_EQ(linesWith(app.log(), "init model : LoadingManager"), 1);
    EXPECT_EQ(linesWith(app.log(), "init controller : Alert"), 1);
    // The last step asks for the login screen.
    EXPECT_EQ(modules().get<LoginController>().loginViewRequests(), 1);
    EXPECT_TRUE(app.ui().isOpened("LoginPhoneRegisterView"));
    // One GameController hears the ping: its packet handlers exist once.
    EXPECT_EQ(app.game().network().listenerCount(EventType::number(102)), 1u);
}

TEST_F(ModulesDefineTest, InitTwiceCreatesOnceAndLogsOnce) {
    // The address is kept to show that the repeated init neither replaces the object nor writes
    // another log line. The log is cleared next so that lines from start-up do not count.
    GameController* first = &modules().get<GameController>();
    app.log().clear();
    modules().initController("GameController");
    modules().initModel("LoadingManager");
    EXPECT_EQ(&modules().get<GameController>(), first);
    EXPECT_TRUE(app.log().lines.empty());
}

TEST_F(ModulesDefineTest, AProtocolEntryIsRegisteredOnce) {
    Network& net = app.game().network();
    modules().addProtocol("TestProtocol");
    // The file name is derived from the entry's name: TestProtocol becomes TestProtocol.proto.
    EXPECT_EQ(modules().Protocols.at("TestProtocol").filename, "TestProtocol.proto");
    modules().initProtocol(net, "TestProtocol");
    EXPECT_EQ(net.packetId("SC_TEST_ECHO"), 90002u);
    // A second registration of the file would be refused for its ids already taken.
    EXPECT_NO_THROW(modules().initProtocol(net, "TestProtocol"));
    EXPECT_TRUE(modules().Protocols.at("TestProtocol").isInit);
}

TEST_F(ModulesDefineTest, AProtocolFileThatIsNotLinkedIsAnError) {
    modules().addProtocol("NoSuchProtocol");
    EXPECT_EQ(errorOf([&] { modules().initProtocol(app.game().network(), "NoSuchProtocol"); }),
              "no packets are linked for the protocol file NoSuchProtocol.proto");
    // A failed registration leaves the flag unset, so the row does not claim packets that were not
    // found.
    EXPECT_FALSE(modules().Protocols.at("NoSuchProtocol").isInit);
}

TEST_F(ModulesDefineTest, AControllerWhoseInitFailsLeavesNothingAndCanBeInitialisedAgain) {
    int attempts = 0;
    int pings = 0;
    modules().Controllers.emplace("FlakyController",
                                  ModulesDefine::ControllerRow{"FlakyController", [&](AppContext& ctx) {
                                                                   return ModulesDefine::Instance::of(
                                                                       std::make_unique<FlakyController>(ctx, attempts,
                                                                                                         pings));
                                                               }});
    GlobalEventSet& bus = app.ctx().globalEvents();
    Network& net = app.game().network();
    // Counts from before the failing init. Equality with them afterwards proves that the failed
    // controller's event listener and packet handler were both removed.
    size_t connectListeners = bus.listenerCount(Event::CONNECT);
    size_t pingListeners = net.listenerCount(EventType::number(102));

    EXPECT_EQ(errorOf([&] { modules().initController("FlakyController"); }), "flaky init failed");
    EXPECT_FALSE(modules().Controllers.at("FlakyController").isInit);
    EXPECT_FALSE(modules().has("FlakyController"));
    EXPECT_EQ(bus.listenerCount(Event::CONNECT), connectListeners);
    EXPECT_EQ(net.listenerCount(EventType::number(102)), pingListeners);

    modules().initController("FlakyController");
    EXPECT_TRUE(modules().Controllers.at("FlakyController").isInit);
    net.dispatchEvent(102, SysProtocol::SC_SYS_PING());
    // Had the failed instance kept its packet handler, both would have raised the shared counter
    // and this would be 2.
    EXPECT_EQ(pings, 1) << "one instance handles the packet";
}

TEST_F(ModulesDefineTest, NamesAndClassesThatAreNotThereAreErrors) {
    // The controllers, Message among them, are made by the loading steps.
    app.finishLoading();
    EXPECT_EQ(errorOf([&] { modules().initController("NoSuchController"); }),
              "no controller is registered as NoSuchController");
    EXPECT_EQ(errorOf([&] { modules().initModel("NoSuchManager"); }), "no model is registered as NoSuchManager");
    EXPECT_EQ(errorOf([&] { modules().get<Message>("NoSuchModule"); }), "NoSuchModule is not published");
    // The name exists here but belongs to another class, which is reported differently from a name
    // that is not published at all.
    EXPECT_EQ(errorOf([&] { modules().get<Message>("GameController"); }),
              "GameController is published as another class");
    EXPECT_EQ(errorOf([&] { modules().publish("Message", std::make_unique<Message>(app.ctx())); }),
              "Message is already published");
    // The refused second publish must leave the first Message in place.
    EXPECT_NE(modules().find<Message>(), nullptr);
}

// Two named classes for the registry's own lookups.
struct EarlyModule {
    // Publish, get and find are called without a name for this class, so the registry files it
    // under this constant.
    static constexpr std::string_view kModuleName = "EarlyModule";
    std::function<void()> onDestroy;
    // Runs the callback while the registry is being torn down, which gives the test a moment to
    // look inside it. An unset callback is skipped.
    ~EarlyModule() {
        if (onDestroy) {
            onDestroy();
        }
    }
};
struct LateModule {
    static constexpr std::string_view kModuleName = "LateModule";
    int value = 7;
};

TEST(ModulesDefineLookup, AClassFoundOnceIsFoundAgainAndNotAfterItsRowIsGone) {
    ClientFixture app(Start::No);
    // Starts as true so that the test also fails if the callback is not run.
    bool lateSeenAtTeardown = true;
    {
        // Lives in an inner block because its destruction is the event under test. The result is
        // read after the block closes.
        ModulesDefine modules(app.ctx());
        EarlyModule& early = modules.publish(std::make_unique<EarlyModule>());
        LateModule& late = modules.publish(std::make_unique<LateModule>());
        // Each registry keeps its own answers: a second one does not see the first's rows.
        ModulesDefine other(app.ctx());
        EXPECT_EQ(&modules.get<LateModule>(), &late);
        EXPECT_EQ(other.find<LateModule>(), nullptr);
        // Asked again after the other registry answered null, in case a remembered lookup were
        // shared between the two.
        EXPECT_EQ(&modules.get<LateModule>(), &late);
        EXPECT_EQ(modules.get<LateModule>().value, 7);
        // Newest go first: when the early one goes, the late one is no longer there.
        early.onDestroy = [&] { lateSeenAtTeardown = modules.find<LateModule>() != nullptr; };
    }
    EXPECT_FALSE(lateSeenAtTeardown);
}

} // namespace
