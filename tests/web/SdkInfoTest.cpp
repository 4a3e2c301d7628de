/*
 * Checks how SdkInfo talks to the phone through the host bridge and how it keeps the device and
 * SDK records. The fixture's platform selects the behaviour: Android calls carry signatures, iOS
 * asks for the SDK information alone, and Windows answers with fixed values. Host answers are
 * scripted before the query that consumes them, and the host's recorded calls are inspected
 * afterwards. Notifications run the other way: the test fires the callbacks registered during
 * start-up and steps frames until the events show on the bus. The last tests cover resetting and
 * merging the records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/common/ScriptError.h"
#include "engine/Engine.h"
#include "game/debug/model/DebugManager.h"
#include "game/sdk/SdkEvents.h"
#include "game/sdk/SdkInfo.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

using json = nlohmann::json;
constexpr const char* kPhoneInfo = "com/corvessa/tanlore/PhoneInfo";

engine::HostBridge& host(ClientFixture& app) { return app.engine().host(); }

// The handle that the bridge registered with the host method.
engine::HostCallback handleOf(ClientFixture& app, const char* method) {
    // A count other than one is reported but does not stop the helper. With no call at all, at(0)
    // throws instead of reading past the end.
    auto calls = host(app).callsOf(method);
    EXPECT_EQ(calls.size(), 1u) << method;
    return std::get<engine::HostCallback>(calls.at(0)->args.at(0));
}

} // namespace

TEST(SdkInfoBridge, OnAndroidInitAsksForTheDeviceAndRegistersTheThreeNotifications) {
    // Constructing the fixture is enough to produce the calls checked here; the test makes no
    // SdkInfo call of its own.
    ClientFixture app({.platform = "Android"});
    std::vector<std::string> methods;
    // The other bridges' calls are on their own classes.
    for (const engine::HostCall& c : host(app).calls()) {
        if (c.className != kPhoneInfo) {
            continue;
        }
        EXPECT_EQ(c.platform, "Android");
        methods.push_back(c.method + " " + c.signature);
    }
    // Comparing whole vectors fixes the order as well as the set: device query first, then the
    // three registrations, then the brightness call.
    EXPECT_EQ(methods, (std::vector<std::string>{"getDeviceInfo ()Ljava/lang/String;", "registerBrightnessChange (I)V",
                                                 "registerSoftKeyboardChange (I)V",
                                                 "registerShowOrHideChrysanthemum (I)V", "changeAppBrightness (I)V"}));
    for (const char* m :
         {"registerBrightnessChange", "registerSoftKeyboardChange", "registerShowOrHideChrysanthemum"}) {
        EXPECT_TRUE(std::holds_alternative<engine::HostCallback>(host(app).callsOf(m)[0]->args.at(0))) << m;
    }
    EXPECT_EQ(std::get<json>(host(app).callsOf("changeAppBrightness")[0]->args.at(0)), 125);
}

TEST(SdkInfoBridge, OnAndroidTheQueriesAskTheHostWithTheirSignatures) {
    ClientFixture app({.platform = "Android"});
    // The query returns double so that float and integer getters fit one table; the sample values,
    // such as 0.25 and 1023, are exact as doubles.
    struct Case {
        const char* method;
        const char* signature;
        json answer;
        std::function<double()> query;
    };
    const Case cases[] = {
        {"getSensorX", "()F", 0.25, [] { return SdkInfo::getSensorX(); }},
        {"getSensorY", "()F", -0.5, [] { return SdkInfo::getSensorY(); }},
        {"getSensorZ", "()F", 0.75, [] { return SdkInfo::getSensorZ(); }},
        {"getDisplayRotation", "()I", 3, [] { return SdkInfo::getDisplayRotation(); }},
        {"getSystemBrightness", "()I", 180, [] { return SdkInfo::getSystemBrightness(); }},
        {"getBrightnessMax", "()I", 1023, [] { return SdkInfo::getBrightnessMax(); }},
    };
    for (const Case& c : cases) {
        // The answer has to be in place before the query runs, since the getter returns the host's
        // value directly.
        host(app).scriptAnswer(c.method, {true, c.answer});
        EXPECT_EQ(c.query(), c.answer.get<double>()) << c.method;
        auto calls = host(app).callsOf(c.method);
        // Exactly one call also shows that start-up had not already asked for this value. The
        // check is fatal because calls[0] is read next.
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0]->className, kPhoneInfo);
        EXPECT_EQ(calls[0]->signature, c.signature);
        EXPECT_TRUE(calls[0]->args.empty());
    }
    SdkInfo::changeAppBrightness();
    SdkInfo::changeAppBrightness(200);
    auto brightness = host(app).callsOf("changeAppBrightness");
    // Start-up has already made one brightness call, with 125, so the two calls above are at index
    // 1 and 2.
    ASSERT_EQ(brightness.size(), 3u);
    EXPECT_EQ(std::get<json>(brightness[1]->args.at(0)), -1) << "no value follows the phone";
    EXPECT_EQ(std::get<json>(brightness[2]->args.at(0)), 200);

    // On Android the answer is JSON text, and the getter has to parse it into an object.
    host(app).scriptAnswer("getInfo", {true, R"({"platformId": 5, "pgid": "g-1"})"});
    EXPECT_EQ(SdkInfo::getPlatformSdkInfo(), (json{{"platformId", 5}, {"pgid", "g-1"}}));
    EXPECT_EQ(host(app).callsOf("getInfo")[0]->signature, "()Ljava/lang/String;");
}

TEST(SdkInfoBridge, AFailedHostCallIsAnErrorWithTheBridgesText) {
    ClientFixture app({.platform = "Android"});
    // With false as the first member, the second is the error text, which has to reach the caller
    // unchanged.
    host(app).scriptAnswer("getSensorX", {false, "sensor service missing"});
    try {
        SdkInfo::getSensorX();
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "sensor service missing");
    }
    // This switch fails the bridge as a whole, so methods without a scripted answer throw as well,
    // whether they send a value or ask for one.
    host(app).setBridgeFailing(true);
    EXPECT_THROW(SdkInfo::changeAppBrightness(10), ScriptError);
    EXPECT_THROW(SdkInfo::getPlatformDeviceInfo(), ScriptError);
}

TEST(SdkInfoBridge, OnIosOnlyTheSdkInformationIsAskedForAsARecord) {
    ClientFixture app({.platform = "iOS"});
    // The other bridges' calls are on their own classes.
    auto phoneInfoCalls = [&] {
        std::vector<const engine::HostCall*> out;
        for (const engine::HostCall& c : host(app).calls()) {
            if (c.className == "PhoneInfo") {
                out.push_back(&c);
            }
        }
        return out;
    };
    EXPECT_TRUE(phoneInfoCalls().empty()) << "no device information, sensor or notification call on iOS";
    EXPECT_EQ(SdkInfo::getSensorY(), 0.0);
    EXPECT_EQ(SdkInfo::getBrightnessMax(), 255);
    // Here the scripted answer is already a JSON object, unlike the text used on Android, and it
    // has to come back equal.
    host(app).scriptAnswer("getInfo", {true, json{{"channelId", 4}}});
    EXPECT_EQ(SdkInfo::getPlatformSdkInfo(), (json{{"channelId", 4}}));
    // One call in total means that the sensor and brightness queries above were answered without
    // the host.
    ASSERT_EQ(phoneInfoCalls().size(), 1u);
    const engine::HostCall& c = *phoneInfoCalls()[0];
    EXPECT_EQ(c.platform, "iOS");
    EXPECT_EQ(c.className, "PhoneInfo");
    EXPECT_FALSE(c.record.has_value());
}

TEST(SdkInfoBridge, ElsewhereTheQueriesAnswerFixedValuesWithoutAnyCall) {
    ClientFixture app({.platform = "Windows"});
    EXPECT_EQ(SdkInfo::getSensorX(), 0.0);
    EXPECT_EQ(SdkInfo::getSensorY(), 0.0);
    EXPECT_EQ(SdkInfo::getSensorZ(), 0.0);
    EXPECT_EQ(SdkInfo::getDisplayRotation(), 0);
    EXPECT_EQ(SdkInfo::getSystemBrightness(), 0);
    // The maximum is 255 rather than 0, unlike the other numeric answers here.
    EXPECT_EQ(SdkInfo::getBrightnessMax(), 255);
    EXPECT_EQ(SdkInfo::changeAppBrightness(), 0);
    EXPECT_EQ(SdkInfo::getPlatformDeviceInfo(), json::object());
    EXPECT_EQ(SdkInfo::getPlatformSdkInfo(), json::object());
    // Covers the fixture's start-up as well as the queries, and calls of other classes too,
    // because nothing is filtered by class name.
    EXPECT_TRUE(host(app).calls().empty());
}

TEST(SdkInfoBridge, NotificationsActOnALaterFrameNeverInsideTheHostsCall) {
    ClientFixture app({.platform = "Android"}, Start::Loaded);
    // The recorder is attached after loading, and its lines are the event name followed by the
    // arguments, if there are any.
    BusRecorder rec(app.bus(), Event::PHONE_BRIGHTNESS_CHANGE, Event::PHONE_KEYBORAD_CHANGE,
                    Event::SDK_LOGIN_OPEN_CHRYSANTHEMUM, Event::SDK_LOGIN_CLOSE_CHRYSANTHEMUM);
    engine::HostCallback keyboard = handleOf(app, "registerSoftKeyboardChange");
    engine::HostCallback busy = handleOf(app, "registerShowOrHideChrysanthemum");
    engine::HostCallback brightness = handleOf(app, "registerBrightnessChange");

    struct Case {
        engine::HostCallback* handle;
        json value;
        std::vector<std::string> lines;
    };
    // For the keyboard "1" gives true, while "0" and the non-numeric "up" give false. The busy
    // indicator reacts to "1" and "0" alone, so "2" and the empty text must publish nothing.
    const Case cases[] = {
        {&keyboard, "1", {"PHONE_KEYBORAD_CHANGE true"}},
        {&keyboard, "0", {"PHONE_KEYBORAD_CHANGE false"}},
        {&keyboard, "up", {"PHONE_KEYBORAD_CHANGE false"}},
        {&busy, "1", {"SDK_LOGIN_OPEN_CHRYSANTHEMUM"}},
        {&busy, "0", {"SDK_LOGIN_CLOSE_CHRYSANTHEMUM"}},
        {&busy, "2", {}},
        {&busy, "", {}},
        {&brightness, "87", {"PHONE_BRIGHTNESS_CHANGE"}},
    };
    for (const Case& c : cases) {
        // Clearing first keeps the previous case's events out of this comparison.
        rec.clear();
        (*c.handle)(c.value);
        // Checked before a frame has run: an event published directly from the callback would
        // already be recorded here.
        EXPECT_TRUE(rec.lines.empty()) << "inside the host's call: " << c.value;
        app.frames(3);
        EXPECT_EQ(rec.lines, c.lines) << c.value;
    }
    // The brightness event carries no argument, so the log line is where the value 87 can be seen.
    EXPECT_TRUE(app.log().contains("onBrightnessChange----------->>>>>\t87"));
    std::vector<std::string> system;
    for (const auto& e : app.module<DebugManager>().getLogListByType(DebugManager::DebugLogType::System)) {
        system.push_back(e.content);
    }
    // Three entries for eight cases: the keyboard changes write here, with the interpreted flag
    // and then the raw value, while the busy and brightness cases leave nothing.
    EXPECT_EQ(system, (std::vector<std::string>{"SdkInfo 键盘状态变更 \ttrue\t1", "SdkInfo 键盘状态变更 \tfalse\t0",
                                                "SdkInfo 键盘状态变更 \tfalse\tup"}));
}

TEST(SdkInfoBridge, ASecondInitResetsBothRecordsBeforeTheDeviceIsMergedAgain) {
    ClientFixture app({.platform = "Android"});
    // Scripted ahead of init, which asks for the device information itself and merges the answer.
    host(app).scriptAnswer("getDeviceInfo", {true, R"({"deviceId": "d-1", "model": "Mate", "imei": "35-9"})"});
    SdkInfo::init();
    // These values differ from the defaults expected below, so a field that survived the second
    // init would be noticed.
    SdkInfo::setUserId("user-1");
    SdkInfo::setAdult(0);
    SdkInfo::setPgId("g-1");
    SdkInfo::setPhoneNumber("139");
    // This answer leaves out model and imei on purpose, and gives packageVersion as a number.
    host(app).scriptAnswer("getDeviceInfo", {true, R"({"deviceId": "d-2", "packageName": "com.x.game",
        "packageVersion": 302, "androidId": "a-7"})"});
    SdkInfo::init();
    const DeviceInfo& d = SdkInfo::getDeviceInfo();
    EXPECT_EQ(d.deviceId, "d-2");
    EXPECT_EQ(d.model, "") << "a record without model leaves the default";
    EXPECT_EQ(d.phoneNumber, "");
    EXPECT_FALSE(d.extras.contains("imei")) << "the first merge is gone";
    EXPECT_EQ(SdkInfo::getPackageName(), "com.x.game");
    // The number 302 is kept as text.
    EXPECT_EQ(SdkInfo::getPackageVersion(), "302");
    EXPECT_EQ(d.androidId, "a-7");
    const SdkRecord& s = SdkInfo::getSdkInfo();
    EXPECT_EQ(s.userid, "");
    // Adult was set to 0 above, so 1 here is the restored default and not a leftover.
    EXPECT_EQ(s.adult, 1);
    EXPECT_EQ(s.age, 1);
    EXPECT_EQ(s.fatigue_state, 0);
    EXPECT_EQ(s.pgid, std::nullopt);
    EXPECT_EQ(&SdkInfo::getSdkInfo(), &s) << "the record itself, not a copy";
}

TEST(SdkInfoBridge, MergingCopiesTheGivenFieldsAndKeepsTheOthers) {
    ClientFixture app;
    SdkInfo::setDeviceInfo({{"model", "M1"}, {"versionCode", 12}, {"brand", "X"}});
    SdkInfo::setDeviceInfo({{"deviceId", "d"}});
    // A null value merges nothing and must not clear what the two calls before it stored.
    SdkInfo::setDeviceInfo(json());
    EXPECT_EQ(SdkInfo::getModel(), "M1");
    // The number 12 is stored as the text "12", while brand, which has no field of its own, ends
    // up in extras.
    EXPECT_EQ(SdkInfo::getDeviceInfo().versionCode, "12");
    EXPECT_EQ(SdkInfo::getDeviceId(), "d");
    EXPECT_EQ(SdkInfo::getDeviceInfo().extras, (json{{"brand", "X"}}));
    SdkInfo::setSdkInfo({{"platformId", "9"}, {"userid", "u"}, {"fatigue_state", 1}, {"ext_info", "e"}});
    SdkInfo::setSdkInfo({{"channelId", 3}});
    // The conversion goes the other way here: the text "9" is read back as the number 9, and the
    // later merge of channelId leaves it in place.
    EXPECT_EQ(SdkInfo::getPlatformId(), 9);
    EXPECT_EQ(SdkInfo::getChannelId(), 3);
    // An id that was not given stays empty, which keeps it distinct from an id of 0.
    EXPECT_EQ(SdkInfo::getSubChannelId(), std::nullopt);
    EXPECT_EQ(SdkInfo::getUserId(), "u");
    EXPECT_EQ(SdkInfo::getFatigueState(), 1);
    EXPECT_EQ(SdkInfo::getExtInfo(), "e");
    // Merging and reading work on the stored records alone, without asking the host.
    EXPECT_TRUE(app.engine().host().calls().empty());
}
