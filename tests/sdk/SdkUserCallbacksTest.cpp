/*
 * Delivers the account SDK's callbacks by hand and checks what they change in the client. A test
 * builds an SdkKit for a platform, fetches a registered handle by its position (Android) or name
 * (iOS), calls it with a payload, then runs frames and looks at login state, screens, bus events,
 * host calls and debug lines. The split between the call and the later frames matters: apart from
 * the fatigue callback's first debug line, effects are expected only once frames have run, so a
 * check placed before k.app.frames sees the old state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/client/LoginAnchorText.h"
#include "core/global/CoreEvents.h"
#include "core/global/GameManager.h"
#include "game/login/LoginEvents.h"
#include "game/login/model/LoginManager.h"
#include "game/loginStatics/LoginStaticsEvents.h"
#include "game/sdk/SdkInfo.h"
#include "sdk/SdkKit.h"

namespace {

using json = nlohmann::json;

// The positions of the Android handles.
enum Handle : size_t { Login, Switch, Pay, Logout, NetWorkChange, Fcm };

// What the callbacks could change, as one text.
struct Snapshot {
    // References rather than copies, so the same Snapshot reads the live state afresh whenever it
    // is called, before and after a callback.
    SdkKit& k;
    BusRecorder& bus;
    std::string operator()() {
        std::string s;
        // The recorder is not cleared between cases, so the text grows; only two snapshots of the
        // same case can be compared.
        for (const std::string& l : bus.lines) {
            s += l + "\n";
        }
        s += "user " + SdkInfo::getUserId() + " age " + std::to_string(SdkInfo::getAge());
        s += " name " + k.app.module<LoginManager>().getUserName().value_or("-");
        s += " calls " + std::to_string(k.host().calls().size());
        s += " state " + std::to_string(static_cast<int>(k.app.ctx().gameManager().getGameState()));
        for (const std::string& v : sdkkit::kScreens) {
            s += k.opened(v) ? " " + v : "";
        }
        for (const std::string& l : k.debugLog(DebugManager::DebugLogType::All)) {
            // The fatigue callback writes its first line at once.
            if (l != "SdkUser.onFcm") {
                // Only the bare line is left out. The later line that carries the data has more
                // text after the name, so it still counts as a change.
                s += "\n" + l;
            }
        }
        return s;
    }
};

} // namespace

TEST(SdkUserCallbacks, NoCallbackChangesAnythingInsideTheHostsCall) {
    // Platform 1 is the one on which a switch acts, so the Switch case has real work to defer as
    // well.
    SdkKit k("Android", {{"channel.json", sdkkit::channelFile(1)}});
    BusRecorder bus(k.app.bus(), Event::OPEN_LOGIN_DETAIL_VIEW, Event::NetWorkTypeChange, Event::GAME_RESTARTED,
                    Event::SEND_LOGIN_STATICS);
    Snapshot snap{k, bus};
    struct Case {
        Handle handle;
        json payload;
    };
    // The payloads are objects turned into text by dump(), the form in which the Android handles
    // get them; status and age also appear as quoted numbers.
    const Case cases[] = {
        {Login, json{{"status", 0}, {"userId", "u-1"}, {"authorize_code", "AC"}}.dump()},
        {Switch, json{{"status", "0"}, {"msg", "switched"}}.dump()},
        {Pay, json{{"status", 0}, {"msg", "paid"}}.dump()},
        {Logout, json{{"status", 0}, {"msg", "out"}}.dump()},
        {NetWorkChange, json{{"networkType", 2}}.dump()},
        {Fcm, json{{"status", 0}, {"userCode", "c"}, {"adult", "0"}, {"age", "15"}}.dump()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.handle));
        // A switch or logout in an earlier case has cleared the name, so it is set again to give
        // the next callback something to change.
        k.app.module<LoginManager>().setUserName("acct-1");
        // Lets work still queued by the previous case land before the first snapshot; otherwise it
        // would show up in this case's comparison.
        k.app.frames(3);
        const std::string before = snap();
        k.handle("registerScriptFunc", c.handle)(c.payload);
        // No frame has run since the handle was called, so a difference here means that work was
        // done inside the host's call.
        EXPECT_EQ(snap(), before);
        k.app.frames(3);
        EXPECT_NE(snap(), before) << "the work ran on a later frame";
    }
}

TEST(SdkUserCallbacks, ASwitchActsOnlyOnPlatformOneAndALogoutAlways) {
    struct Case {
        int platformId;
        Handle handle;
        bool backToLogin;
    };
    // Both platforms meet both handles; only a switch on platform 7 is expected to leave the
    // player where they are.
    const Case cases[] = {{7, Switch, false}, {1, Switch, true}, {7, Logout, true}, {1, Logout, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.platformId) + " " + std::to_string(static_cast<int>(c.handle)));
        SdkKit k("Android", {{"channel.json", sdkkit::channelFile(c.platformId)}});
        BusRecorder bus(k.app.bus(), Event::GAME_RESTARTED);
        k.app.module<LoginManager>().setUserName("acct-1");
        // A state other than NO_CONNECT, so that the check of the game state below can tell a
        // return to login from no change.
        k.app.ctx().gameManager().setGameState(GameState::GET_ROLE_LIST_SUCC);
        // Start-up asked for the SDK login screen; the player has gone on from there.
        k.app.ui().close("LoginPhoneRegisterView");
        k.app.ui().open("LoginSelectServerView");
        // Drops the calls recorded during start-up, so the counts below hold only what the
        // callback caused.
        k.forget();
        // The exit report fails: the way back to login goes on.
        k.host().scriptAnswer("saveRoleInfo", engine::HostResult{false, "no session"});
        k.handle("registerScriptFunc", c.handle)(json{{"status", 0}, {"msg", "m"}}.dump());
        k.app.frames(3);
        // Comparing with the flag, instead of branching, lets the same lines prove both that the
        // return happens and that it does not.
        EXPECT_EQ(!k.app.module<LoginManager>().getUserName().has_value(), c.backToLogin);
        EXPECT_EQ(bus.lines.size(), c.backToLogin ? 1u : 0u);
        EXPECT_EQ(k.calls("saveRoleInfo").size(), c.backToLogin ? 1u : 0u);
        EXPECT_EQ(k.opened("LoginPhoneRegisterView"), c.backToLogin) << "the SDK login screen";
        EXPECT_EQ(k.opened("LoginSelectServerView"), !c.backToLogin);
        EXPECT_EQ(k.app.ctx().gameManager().getGameState() == GameState::NO_CONNECT, c.backToLogin);
        if (c.backToLogin) {
            // The argument is a JSON string whose text is itself JSON, so it is first taken out as
            // a string and then parsed.
            const json report = json::parse(std::get<json>(k.calls("saveRoleInfo")[0]->args[0]).get<std::string>());
            EXPECT_EQ(report["type"], "6");
        }
    }
}

TEST(SdkUserCallbacks, AFailedOrUndecodableStatusDoesNothingAfterItsLine) {
    SdkKit k("Android", {{"channel.json", sdkkit::channelFile(1)}});
    k.app.module<LoginManager>().setUserName("acct-1");
    // In turn: a failing status, text that is no JSON, JSON that is no object, an object without a
    // status, and a status that is no number.
    const json payloads[] = {json{{"status", 1}, {"msg", "cancelled"}}.dump(), json("not json"), json("[1,2]"),
                             json{{"msg", "no status"}}.dump(), json{{"status", "zero"}}.dump()};
    for (const json& p : payloads) {
        SCOPED_TRACE(p.dump());
        for (Handle h : {Login, Switch, Logout}) {
            k.handle("registerScriptFunc", h)(p);
        }
        k.handle("registerScriptFunc", Fcm)(p);
        k.app.frames(3);
        // The name is set once before the loop, so a payload that cleared it would fail this check
        // from then on.
        EXPECT_EQ(k.app.module<LoginManager>().getUserName(), "acct-1");
        EXPECT_EQ(SdkInfo::getUserId(), "");
        // 1 is the age before any successful fatigue callback.
        EXPECT_EQ(SdkInfo::getAge(), 1);
        EXPECT_FALSE(k.opened("ReconnectView"));
    }
}

TEST(SdkUserCallbacks, TheNetworkTypeIsDispatchedOnlyAboveZero) {
    SdkKit k("Android");
    BusRecorder bus(k.app.bus(), Event::NetWorkTypeChange);
    for (const json& p :
         {json{{"networkType", 0}}, json{{"networkType", -1}}, json{{"networkType", "3"}}, json{{"networkType", 1}}}) {
        // All four go in before a frame runs, so the expected list also proves that they are
        // handled in the order of arrival: 0 and -1 are dropped, the text "3" is read as 3, then
        // comes 1.
        k.handle("registerScriptFunc", NetWorkChange)(p.dump());
    }
    k.app.frames(3);
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"NetWorkTypeChange type 3", "NetWorkTypeChange type 1"}));
    // The debug line is written for dropped values too, which is why there are at least four
    // although only two events went out.
    EXPECT_EQ(k.debugLog(DebugManager::DebugLogType::Login).size() >= 4, true);
    EXPECT_TRUE(k.debugHas(DebugManager::DebugLogType::Login, "SdkUser.onNetWorkChange\t0"));
}

TEST(SdkUserCallbacks, TheFatigueCallbackStoresTheAgeButNotTheAdultFlag) {
    SdkKit k("Android");
    // Read instead of assumed, so the check below asks for no change whatever the starting value
    // is.
    const int64_t adult = SdkInfo::getAdult();
    k.handle("registerScriptFunc", Fcm)(json{{"status", 0}, {"userCode", "uc-1"}, {"adult", 0}, {"age", 16}}.dump());
    EXPECT_TRUE(k.debugHas(DebugManager::DebugLogType::Login, "SdkUser.onFcm")) << "its first line at once";
    EXPECT_EQ(SdkInfo::getAge(), 1);
    k.app.frames(3);
    EXPECT_EQ(SdkInfo::getAge(), 16);
    EXPECT_EQ(SdkInfo::getAdult(), adult);
    EXPECT_TRUE(
        k.debugHas(DebugManager::DebugLogType::Login, "SdkUser.onFcm  data: 结果=0, userId=uc-1, adult=0, age=16"));
    // A failed status leaves the age.
    k.handle("registerScriptFunc", Fcm)(json{{"status", 2}, {"age", 30}}.dump());
    k.app.frames(3);
    EXPECT_EQ(SdkInfo::getAge(), 16);
}

TEST(SdkUserCallbacks, ThePayCallbackOnlyWritesItsLine) {
    SdkKit k("iOS");
    // On iOS the payload is a record.
    k.handle("registerScriptFunc", std::string("pay"))(json{{"status", 0}, {"msg", "支付完成"}});
    k.app.frames(3);
    EXPECT_TRUE(k.debugHas(DebugManager::DebugLogType::Pay, "SdkUser.onPay\t0\t支付完成"));
    EXPECT_EQ(k.callCount(), 0u);
}
