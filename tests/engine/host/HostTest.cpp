#include <gtest/gtest.h>

#include "engine/host/ChannelConfig.h"
#include "engine/host/HostBridge.h"

TEST(HostBridge, OffAPhoneNotchesAreZeroAndNoRestart) {
    for (const char* p : {"Windows", "Linux"}) {
        engine::HostBridge h(p);
        h.setNotchHeights(30, 44);
        EXPECT_EQ(h.notchLeft(), 0);
        EXPECT_EQ(h.notchRight(), 0);
        EXPECT_FALSE(h.requestRestart());
        EXPECT_EQ(h.mobile().netType, 1);
    }
    engine::HostBridge phone("Android");
    phone.setNotchHeights(30, 44);
    EXPECT_EQ(phone.notchRight(), 44);
    EXPECT_TRUE(phone.requestRestart());
    EXPECT_EQ(phone.restartRequests(), 1);
}

TEST(HostBridge, ChangeNoticesReachTheListenerWithTheNewValue) {
    engine::HostBridge h("iOS");
    std::vector<std::pair<engine::HostBridge::MobileChange, int>> seen;
    h.setMobileListener([&](auto what, int v) { seen.emplace_back(what, v); });
    h.changeNetType(2);
    h.changeBatteryLevel(35);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, engine::HostBridge::MobileChange::NetType);
    EXPECT_EQ(seen[1].second, 35);
    EXPECT_EQ(h.mobile().batteryLevel, 35);
}

TEST(ChannelConfig, ReadsTheFileAndKeepsTheWebKeyOutOfItsDescription) {
    engine::ChannelConfig c;
    ASSERT_TRUE(c.loadFromText(R"({"platformId":7,"channelId":10,"subChannelId":11,"version":"2.1",
        "gmsWebUrl":"https://g","mgrWebUrl":"https://m","sdkWebUrl":"https://s","webKey":"s3cr3t-key"})"));
    EXPECT_EQ(c.subChannelId(), 11);
    EXPECT_EQ(c.mgrWebUrl(), "https://m");
    EXPECT_EQ(c.webKey(), "s3cr3t-key");
    EXPECT_EQ(c.describe().find("s3cr3t"), std::string::npos);
    EXPECT_NE(c.describe().find("https://g"), std::string::npos);
}

TEST(ChannelConfig, MalformedFilesAreRefusedWithAReason) {
    for (const char* text : {"", "[1,2]", "{\"platformId\": \"seven\"}", "{oops"}) {
        engine::ChannelConfig c;
        std::string why;
        EXPECT_FALSE(c.loadFromText(text, &why)) << text;
        EXPECT_FALSE(why.empty());
    }
}
