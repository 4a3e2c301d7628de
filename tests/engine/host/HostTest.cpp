#include <gtest/gtest.h>

#include <fstream>

#include "engine/host/ChannelConfig.h"
#include "engine/host/HostBridge.h"
#include "support/TempDir.h"

TEST(HostBridge, OffAPhoneNotchesAreZeroAndStaticCallsFail) {
    for (const char* p : {"Windows", "Linux"}) {
        engine::HostBridge h(p);
        // The same heights are set on the Android bridge below. Here the getters must still answer
        // 0, so the platform decides, not the stored value.
        h.setNotchHeights(30, 44);
        EXPECT_EQ(h.notchLeft(), 0);
        EXPECT_EQ(h.notchRight(), 0);
        EXPECT_FALSE(h.callAndroid("a/B", "restartApplication", {}, "()V").ok);
        EXPECT_FALSE(h.callIos("B", "restartApplication").ok);
        EXPECT_EQ(h.calls().size(), 2u) << "a call is recorded even where it fails";
        EXPECT_EQ(h.mobile().netType, 1);
    }
    engine::HostBridge phone("Android");
    phone.setNotchHeights(30, 44);
    EXPECT_EQ(phone.notchRight(), 44);
    EXPECT_FALSE(phone.callIos("B", "m").ok) << "an Android host has no iOS classes";
}

TEST(HostBridge, AnAndroidCallAnswersTheZeroOfItsReturnTypeAndIsRecorded) {
    struct Case {
        const char* signature;
        std::vector<engine::HostArg> args;
        nlohmann::json answer;
    };
    // A callback handle is accepted where the signature says I, so it can stand in the table
    // beside plain integers.
    const engine::HostCallback handle([](const nlohmann::json&) {});
    const Case cases[] = {
        {"()V", {}, nullptr},
        {"()I", {}, 0},
        {"()F", {}, 0.0},
        {"()Ljava/lang/String;", {}, ""},
        {"(I)V", {nlohmann::json(125)}, nullptr},
        {"(I)V", {handle}, nullptr},
        {"(ILjava/lang/String;F)I", {handle, nlohmann::json("x"), nlohmann::json(0.5)}, 0},
    };
    engine::HostBridge h("Android");
    for (const Case& c : cases) {
        engine::HostResult r = h.callAndroid("com/x/Y", "m", c.args, c.signature);
        EXPECT_TRUE(r.ok) << c.signature;
        EXPECT_EQ(r.result, c.answer) << c.signature;
        ASSERT_FALSE(h.calls().empty());
        // Refers into the bridge's own list, which the next call may move, so it is fetched again
        // on each pass.
        const engine::HostCall& last = h.calls().back();
        EXPECT_EQ(last.platform, "Android");
        EXPECT_EQ(last.className, "com/x/Y");
        EXPECT_EQ(last.signature, c.signature);
        EXPECT_EQ(last.args.size(), c.args.size());
    }
    EXPECT_EQ(h.calls().size(), std::size(cases));
}

TEST(HostBridge, ArgumentsThatDoNotMatchTheSignatureThrow) {
    struct Case {
        const char* signature;
        std::vector<engine::HostArg> args;
    };
    const engine::HostCallback handle([](const nlohmann::json&) {});
    const Case cases[] = {
        {"(I)V", {nlohmann::json("125")}},
        {"(I)V", {nlohmann::json(1.5)}},
        {"(Ljava/lang/String;)V", {nlohmann::json(3)}},
        {"(Ljava/lang/String;)V", {handle}},
        {"(F)V", {nlohmann::json("x")}},
        {"(I)V", {}},
        {"()V", {nlohmann::json(1)}},
        {"I)V", {}},
        {"(J)V", {nlohmann::json(1)}},
        {"(I)", {nlohmann::json(1)}},
        {"(I)VV", {nlohmann::json(1)}},
    };
    engine::HostBridge h("Android");
    for (const Case& c : cases) {
        // The check comes before recording, so a mismatch throws and leaves the call list empty,
        // unlike a call on the wrong platform, which is recorded and answers not ok.
        EXPECT_THROW(h.callAndroid("com/x/Y", "m", c.args, c.signature), std::invalid_argument) << c.signature;
    }
    EXPECT_TRUE(h.calls().empty()) << "a wrong call never reaches the host";
}

TEST(HostBridge, ScriptedAnswersFailuresAndTheDeviceFacts) {
    engine::HostBridge h("Android");
    // The order is model, IMEI, system version, device id, as the JSON below shows.
    h.setDeviceFacts("Pixel", "35-0001", "Android 14", "dev-42");
    engine::HostResult info = h.callAndroid("com/x/PhoneInfo", "getDeviceInfo", {}, "()Ljava/lang/String;");
    ASSERT_TRUE(info.ok);
    // The signature returns a String, so the device facts arrive as JSON text and have to be
    // parsed before comparing.
    EXPECT_EQ(nlohmann::json::parse(info.result.get<std::string>()),
              (nlohmann::json{
                  {"model", "Pixel"}, {"versionRelease", "Android 14"}, {"imei", "35-0001"}, {"deviceId", "dev-42"}}));

    // A scripted answer goes by method name and takes the place of the 0.0 that an F return would
    // give.
    h.scriptAnswer("getSensorY", {true, 0.25});
    EXPECT_EQ(h.callAndroid("com/x/PhoneInfo", "getSensorY", {}, "()F").result, 0.25);
    // From here a call that matches its signature answers not ok, with a string as its result
    // instead of a float. It is still recorded, which makes two getSensorY calls.
    h.setBridgeFailing(true);
    engine::HostResult failed = h.callAndroid("com/x/PhoneInfo", "getSensorY", {}, "()F");
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.result.is_string());
    EXPECT_EQ(h.callsOf("getSensorY").size(), 2u);
}

TEST(HostBridge, AnIosCallKeepsItsRecordAndItsHandlesReachTheClient) {
    engine::HostBridge h("iOS");
    std::vector<nlohmann::json> heard;
    engine::HostRecord record{{"login", engine::HostCallback([&](const nlohmann::json& v) { heard.push_back(v); })},
                              {"mode", nlohmann::json(2)}};
    engine::HostResult r = h.callIos("UserSdk", "registerScriptFunc", record);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.result.is_null());
    ASSERT_EQ(h.callsOf("registerScriptFunc").size(), 1u);
    // callsOf gives pointers to the bridge's records, so this reference is good while no further
    // call is made.
    const engine::HostCall& call = *h.callsOf("registerScriptFunc")[0];
    EXPECT_EQ(call.platform, "iOS");
    ASSERT_TRUE(call.record.has_value());
    // Plain values and handles share one record, so reading an entry means picking the right
    // alternative; std::get throws on the wrong one.
    EXPECT_EQ(std::get<nlohmann::json>(call.record->at("mode")), 2);
    // The host invokes the handle, as it does on the main thread.
    std::get<engine::HostCallback>(call.record->at("login"))(nlohmann::json{{"status", 0}});
    EXPECT_EQ(heard, (std::vector<nlohmann::json>{{{"status", 0}}}));
}

TEST(HostBridge, ChangeNoticesReachTheListenerWithTheNewValue) {
    engine::HostBridge h("iOS");
    std::vector<std::pair<engine::HostBridge::MobileChange, int>> seen;
    // One listener hears all changes and tells them apart by the first argument; the second is the
    // new value.
    h.setMobileListener([&](auto what, int v) { seen.emplace_back(what, v); });
    h.changeNetType(2);
    h.changeBatteryLevel(35);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, engine::HostBridge::MobileChange::NetType);
    EXPECT_EQ(seen[1].second, 35);
    // The stored state changes along with the notice, so code that polls instead of listening sees
    // 35 too.
    EXPECT_EQ(h.mobile().batteryLevel, 35);
}

TEST(ChannelConfig, ReadsTheFileAndKeepsTheWebKeyOutOfItsDescription) {
    engine::ChannelConfig c;
    ASSERT_TRUE(c.loadFromText(R"({"platformId":7,"channelId":10,"subChannelId":11,"version":"2.1",
        "gmsWebUrl":"https://g","mgrWebUrl":"https://m","sdkWebUrl":"https://s","webKey":"s3cr3t-key"})"));
    EXPECT_EQ(c.subChannelId(), 11);
    EXPECT_EQ(c.mgrWebUrl(), "https://m");
    EXPECT_EQ(c.webKey(), "s3cr3t-key");
    // Searches for the first part of the key, so a shortened key in the description would be
    // caught as well.
    EXPECT_EQ(c.describe().find("s3cr3t"), std::string::npos);
    EXPECT_NE(c.describe().find("https://g"), std::string::npos);
}

TEST(ChannelConfig, MalformedFilesAreRefusedWithAReason) {
    // Four kinds of bad input: no text, a root that is not an object, a field of the wrong type
    // and broken syntax.
    for (const char* text : {"", "[1,2]", "{\"platformId\": \"seven\"}", "{oops"}) {
        engine::ChannelConfig c;
        std::string why;
        EXPECT_FALSE(c.loadFromText(text, &why)) << text;
        EXPECT_FALSE(why.empty());
    }
}

TEST(ChannelConfig, HotUpdateAndTheLastCdnComeFromTheFileAndTheUserInfoFromTheWritableFolder) {
    TempDir dir;
    const std::string file = dir.path() + "/channel_user.json";
    {
        engine::ChannelConfig c;
        ASSERT_TRUE(c.loadFromText(R"({"isUpdate": true, "lastCdn": "https://cdn.example/v3/"})"));
        EXPECT_TRUE(c.isUpdate());
        EXPECT_EQ(c.getLastCdn(), "https://cdn.example/v3/");
        // Until this is called the object has no file for the user's details. A file that does not
        // exist yet is not an error and leaves the server id empty.
        c.useUserInfoFile(file);
        EXPECT_EQ(c.getServerId(), "") << "no earlier run";
        EXPECT_TRUE(c.saveUserInfo("acc-1", "4101"));
        // The saved id is visible at once in the same object, without calling useUserInfoFile
        // again.
        EXPECT_EQ(c.getServerId(), "4101");
    }
    // A new object with nothing in memory, so the account and server it reports below can have
    // come only from the file.
    engine::ChannelConfig next;
    ASSERT_TRUE(next.loadFromText("{}"));
    EXPECT_FALSE(next.isUpdate()) << "off unless the file says so";
    next.useUserInfoFile(file);
    EXPECT_EQ(next.getServerId(), "4101");
    EXPECT_EQ(next.getAccount(), "acc-1");
    // A damaged file is no earlier run.
    std::ofstream(file) << "{broken";
    next.useUserInfoFile(file);
    // Reading the damaged file also clears the 4101 loaded earlier, so no stale id survives.
    EXPECT_EQ(next.getServerId(), "");
}

TEST(HostBridge, AHandleCopyStaysCallableWhileItsCallbackMakesCallsOfItsOwn) {
    engine::HostBridge host("Android");
    int heard = 0;
    engine::HostCallback cb([&](const nlohmann::json&) {
        ++heard;
        // Enough calls to move the records the handle came from.
        for (int i = 0; i < 64; ++i) {
            // Each pass appends to the same list that holds the "register" call. A callback run by
            // reference from that list could be destroyed while still executing.
            host.callAndroid("C", "nested", {}, "()V");
        }
    });
    host.callAndroid("C", "register", {nlohmann::json(5), cb}, "(II)V");
    // Asking for something that is not a handle gives an empty optional rather than an exception,
    // as do an index past the end and a method that was not called.
    EXPECT_FALSE(host.handleOf("register", 0).has_value()) << "a value, not a handle";
    EXPECT_FALSE(host.handleOf("register", 2).has_value());
    EXPECT_FALSE(host.handleOf("other", 0).has_value());
    // Holds its own copy of the callback, so it can be invoked twice although the first run
    // already grows the record list.
    std::optional<engine::HostCallback> h = host.handleOf("register", 1);
    ASSERT_TRUE(h);
    (*h)(nlohmann::json("x"));
    (*h)(nlohmann::json("y"));
    EXPECT_EQ(heard, 2);
    // Two invocations of 64 nested calls each.
    EXPECT_EQ(host.callsOf("nested").size(), 128u);

    engine::HostBridge ios("iOS");
    ios.callIos("C", "register", engine::HostRecord{{"login", cb}, {"n", nlohmann::json(1)}});
    // iOS arguments are looked up by key instead of position. A plain value and an unknown key
    // both give empty.
    EXPECT_TRUE(ios.handleOf("register", std::string("login")).has_value());
    EXPECT_FALSE(ios.handleOf("register", std::string("n")).has_value());
    EXPECT_FALSE(ios.handleOf("register", std::string("pay")).has_value());
}
