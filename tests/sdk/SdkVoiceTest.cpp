/*
 * Follows a chat voice recording through the SDK layer: the recogniser's callbacks time it and
 * report the file, the PCM file becomes Ogg, an announcement goes out on the bus, and the storage
 * bridge uploads or downloads it. Callbacks are played in through the handles registered at
 * start-up, and real sound files are written to the client's voice folder. The recording's tag and
 * length are kept between callbacks, so the order of start, begin, result and report matters. A
 * report or upload failure takes effect within the callback, but an upload is retried only on a
 * later frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "engine/audio/OggInfo.h"
#include "game/role/model/RoleManager.h"
#include "game/sdk/Sdk.h"
#include "game/sdk/SdkTencentCOS.h"
#include "game/sdk/SdkXunfei.h"
#include "game/sdk/XunfeiUtil.h"
#include "sdk/SdkKit.h"

namespace {

using json = nlohmann::json;
// The tests use the class names to tell the recogniser's calls from the storage calls and from
// those of the account bridge.
constexpr const char* kXunFei = "com/corvessa/tanlore/sdk/XunFeiSdk";
constexpr const char* kCos = "com/corvessa/tanlore/sdk/TencentCOSSDK";

// The Android handles of the recogniser and of the storage.
enum XunfeiHandle : size_t { Result, EventH, Error, EndOfSpeech, BeginOfSpeech, StartUploadFile, VolumeChange };
// The values are positions in the registration call, whose signature takes seven integers for
// either bridge. Adding or moving a name shifts the ones after it and would make a test call a
// different handle.
enum CosHandle : size_t { SecretOk, SecretError, DownProgress, DownOk, DownError, UpOk, UpError };

// Asked for on each use, after the test has built its kit. The kit's start-up makes the folder;
// writeTone needs it, as opening a file for writing creates no directory.
std::string voiceDir() { return SdkXunfei::getChatVoicePath(); }

// A recording as the recogniser leaves it: 16-bit mono PCM at 16 kHz, a 440 Hz tone.
std::string writeTone(const std::string& name, double seconds) {
    // The name may hold a path, such as "../elsewhere.pcm" or "sub/x.pcm", which the bad-report
    // test uses to place a recording outside the folder or below it.
    const std::string path = voiceDir() + "/" + name;
    std::ofstream out(path, std::ios::binary);
    // Number of samples, two bytes each: 1.0 second gives 16000 samples and a file of 32000 bytes.
    const int n = static_cast<int>(seconds * 16000);
    for (int i = 0; i < n; ++i) {
        const auto s = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / 16000.0));
        // The unsigned copy makes the split into bytes plain: the low byte goes first, so -2
        // becomes 0xFFFE and is written as FE FF.
        const auto u = static_cast<uint16_t>(s);
        out.put(static_cast<char>(u & 0xff));
        out.put(static_cast<char>(u >> 8));
    }
    return path;
}

// The transfer JSON of a storage call.
json transferOf(const engine::HostCall& c) { return json::parse(std::get<json>(c.args.at(0)).get<std::string>()); }

} // namespace

TEST(SdkVoice, OnAndroidInitRegistersBothBridgesAndMakesTheVoiceFolder) {
    SdkKit k("Android", {{"channel.json", sdkkit::channelFile(7, "chat-voice-bucket")}});
    // Keeps the calls of the two voice classes in the order made, so the comparison proves
    // sequence and signatures together while calls of other classes are passed over.
    std::vector<std::string> order;
    for (const engine::HostCall& c : k.host().calls()) {
        if (c.className == kXunFei || c.className == kCos) {
            order.push_back(c.method + " " + c.signature);
        }
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"onCreate ()V", "registerXunfeiScriptFunc (IIIIIII)V",
                                        "setXunFeiPath (Ljava/lang/String;)V", "initService (Ljava/lang/String;)V",
                                        "registerTencentCOSScriptFunc (IIIIIII)V"}));
    EXPECT_EQ(std::get<json>(k.host().callsOf("setXunFeiPath")[0]->args[0]), k.app.dataDir() + "/speech");
    EXPECT_TRUE(std::filesystem::is_directory(voiceDir()));
    // The bucket is the one given to the channel file above. Comparing parsed objects leaves the
    // order of the keys open.
    EXPECT_EQ(transferOf(*k.host().callsOf("initService")[0]),
              (json{{"bucket", "chat-voice-bucket"}, {"region", "ap-guangzhou"}, {"cosPath", "voice/"}}));
    // The account bridge came first.
    EXPECT_EQ(k.host().calls().front().method, "registerScriptFunc");
}

TEST(SdkVoice, OnWindowsNoRecogniserCallIsMadeAndTheConsoleShowsEach) {
    SdkKit k("Windows");
    EXPECT_TRUE(std::filesystem::is_directory(voiceDir()));
    EXPECT_TRUE(k.app.log().contains("XunFeiSdk setXunFeiPath"));
    // The holder belongs to Sdk and is only borrowed here; it is used exactly as on a phone, and
    // the platform decides that a console line takes the place of a host call.
    XunfeiUtil& holder = Sdk::xunfeiUtil();
    holder.startSpeechRecognizer("1");
    holder.stopSpeechRecognizer();
    holder.cancelSpeechRecognizer();
    for (const char* line : {"XunFeiSdk startRecord", "XunFeiSdk stopRecord", "XunFeiSdk cancelSpeechRecognizer"}) {
        EXPECT_TRUE(k.app.log().contains(line)) << line;
    }
    EXPECT_TRUE(k.host().calls().empty());
}

TEST(SdkVoice, TheRecordPermissionIsYesOnlyOnAndroidWhenTheHostSaysSo) {
    struct Case {
        const char* platform;
        // Left empty where the host is not asked, so no answer is scripted for those platforms.
        std::optional<json> answer;
        bool expected;
    };
    // Only the exact lower-case "yes" grants it: an empty answer and "YES" both count as no. Off
    // Android the result is yes without a question, which the call count below confirms.
    const Case cases[] = {{"Android", json("yes"), true}, {"Android", json("no"), false},
                          {"Android", json(""), false},   {"Android", json("YES"), false},
                          {"iOS", std::nullopt, true},    {"Windows", std::nullopt, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + (c.answer ? c.answer->dump() : "-"));
        SdkKit k(c.platform);
        if (c.answer) {
            k.host().scriptAnswer("hasRecordPermission", engine::HostResult{true, *c.answer});
        }
        EXPECT_EQ(SdkXunfei::hasRecordPermission(), c.expected);
        EXPECT_EQ(k.calls("hasRecordPermission").size(), std::string(c.platform) == "Android" ? 1u : 0u);
    }
}

TEST(SdkVoice, TheHolderKeepsTheTagThroughAStopAndEmptiesItOnACancel) {
    SdkKit k("Android");
    k.app.module<RoleManager>().getRoleBaseVo().setID(90001);
    k.app.ctx().gameManager().setServerTime(1700000123);
    XunfeiUtil& holder = Sdk::xunfeiUtil();
    holder.startSpeechRecognizer("2#5001");
    auto start = k.calls("startSpeechRecognizer");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]->signature, "(Ljava/lang/String;)V");
    // The host gets the recording's name, 90001 and 1700000123 written one after the other, and
    // not the tag "2#5001", which stays in the holder.
    EXPECT_EQ(std::get<json>(start[0]->args[0]), "900011700000123") << "role id then server time";
    holder.stopSpeechRecognizer();
    // The tag has to outlive the stop, because the finished file is reported after it and its
    // announcement still carries the tag.
    EXPECT_EQ(holder.getSign(), "2#5001");
    holder.cancelSpeechRecognizer();
    EXPECT_EQ(holder.getSign(), "");
    EXPECT_EQ(k.calls("stopSpeechRecognizer").size(), 1u);
    EXPECT_EQ(k.calls("cancelSpeechRecognizer").size(), 1u);
    // Before the role data the name is "00", which the voice-name rule accepts.
    k.app.module<RoleManager>().getRoleBaseVo().setID(0);
    k.app.ctx().gameManager().setServerTime(0);
    EXPECT_EQ(SdkXunfei::recordingName(), "00");
}

TEST(SdkVoice, TheLengthRunsFromBeginOfSpeechToTheResult) {
    SdkKit k("Android");
    k.handle("registerXunfeiScriptFunc", BeginOfSpeech)(json("x"));
    // The clock is moved by hand between begin and result, so the length is exactly 4 and does not
    // depend on how fast the test runs.
    k.app.advance(4.0);
    k.handle("registerXunfeiScriptFunc", Result)(json("x"));
    EXPECT_EQ(SdkXunfei::getChatVoiceLength(), 4);
    EXPECT_TRUE(k.debugHas(DebugManager::DebugLogType::Voice, "XunFeiSdk:onResult ChatVoiceLength = 4"));
    // A second result without a begin has no length, not the device clock.
    k.handle("registerXunfeiScriptFunc", Result)(json("x"));
    EXPECT_EQ(SdkXunfei::getChatVoiceLength(), 0);
    // The volume is kept, from a text on Android and from a record's status on iOS.
    k.handle("registerXunfeiScriptFunc", VolumeChange)(json("17"));
    EXPECT_EQ(Sdk::xunfeiUtil().getVolume(), 17);
    k.handle("registerXunfeiScriptFunc", VolumeChange)(json{{"status", 22}});
    EXPECT_EQ(Sdk::xunfeiUtil().getVolume(), 22);
}

TEST(SdkVoice, TheReportIsReadFromItsEnd) {
    struct Case {
        const char* text;
        std::optional<SdkXunfei::RecordingReport> expected;
    };
    // Read from the right: the id, the path, one field that is dropped, and everything left over
    // is the text. So "一&二&三&x&/v/a.pcm&a" keeps both "&" in its text, the dropped field may be
    // empty, and three fields are too few.
    const Case cases[] = {
        {"你好&x&/v/a.pcm&a", SdkXunfei::RecordingReport{"你好", "/v/a.pcm", "a"}},
        {"&x&/v/a.pcm&a", SdkXunfei::RecordingReport{"", "/v/a.pcm", "a"}},
        {"一&二&三&x&/v/a.pcm&a", SdkXunfei::RecordingReport{"一&二&三", "/v/a.pcm", "a"}},
        {"&&/v/a.pcm&a", SdkXunfei::RecordingReport{"", "/v/a.pcm", "a"}},
        {"x&/v/a.pcm&a", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<SdkXunfei::RecordingReport> r = SdkXunfei::parseReport(c.text);
        // Stops before the comparison below, which would otherwise read an expected value that is
        // not there.
        ASSERT_EQ(r.has_value(), c.expected.has_value());
        if (r) {
            EXPECT_EQ(r->msg, c.expected->msg);
            EXPECT_EQ(r->pcmPath, c.expected->pcmPath);
            EXPECT_EQ(r->id, c.expected->id);
        }
    }
}

// Hears the announcement beside the chat controller, which uploads on it from inside the
// recogniser's callback.
struct ChatStandIn : Lifetime {
    // Stored as copies, so the test can read them after the callback has returned.
    std::vector<ChatVoiceAnnouncement> heard;
    void onTranslated(const ChatVoiceAnnouncement& a) { heard.push_back(a); }
};

TEST(SdkVoice, AFinishedRecordingIsConvertedToOggAndAnnouncedWithItsTag) {
    SdkKit k("Android");
    ChatStandIn chat;
    k.app.bus().addEventListener<&ChatStandIn::onTranslated>(Event::CHAT_VOICE_TRANSLATE_SUCCESS, &chat);
    Sdk::xunfeiUtil().startSpeechRecognizer("3#77");
    k.handle("registerXunfeiScriptFunc", BeginOfSpeech)(json(""));
    // The spoken length is taken from the clock and the file's length from its samples. They
    // differ on purpose, 2 seconds against 1, so the checks below show which one the announcement
    // uses.
    k.app.advance(2.0);
    k.handle("registerXunfeiScriptFunc", Result)(json(""));
    Sdk::xunfeiUtil().stopSpeechRecognizer();
    const std::string pcm = writeTone("rec-1.pcm", 1.0);
    // The recognised text holds "&": the fields are taken from the end.
    k.handle("registerXunfeiScriptFunc", StartUploadFile)(json("去&打怪&sid&" + pcm + "&rec-1"));

    // No frame has run since the report: conversion and announcement both happen inside the
    // recogniser's callback.
    ASSERT_EQ(chat.heard.size(), 1u);
    const ChatVoiceAnnouncement& a = chat.heard[0];
    EXPECT_EQ(a.msg, "去&打怪");
    EXPECT_EQ(a.id, "rec-1");
    EXPECT_EQ(a.filePath, voiceDir() + "/rec-1.ogg");
    EXPECT_EQ(a.length, 2);
    EXPECT_EQ(a.sign, "3#77");
    EXPECT_EQ(a.time, k.app.engine().clock().epochSeconds());
    // Opens the result as Ogg to prove that it was really encoded. The length may be off by 0.02
    // seconds from the 16000 samples written.
    std::optional<double> seconds = engine::readOggLength(a.filePath);
    ASSERT_TRUE(seconds.has_value()) << "a readable Ogg Vorbis file";
    EXPECT_NEAR(*seconds, 1.0, 0.02);
    // No ".part" file may stay behind once the finished one is in place.
    EXPECT_FALSE(std::filesystem::exists(a.filePath + ".part"));
    // The upload the chat made inside the callback reached the host.
    auto up = k.calls("transferUploadObject");
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0]->className, kCos);
    // Folder and file name are sent apart, and the file name has its extension although the
    // announced id has none.
    EXPECT_EQ(transferOf(*up[0]), (json{{"localPath", voiceDir()}, {"fileName", "rec-1.ogg"}}));
    // The listener is a local object, so it is taken off the bus before it goes out of scope.
    k.app.bus().removeEventListener<&ChatStandIn::onTranslated>(Event::CHAT_VOICE_TRANSLATE_SUCCESS, &chat);
}

TEST(SdkVoice, AFailedConversionOrABadReportAnnouncesNothing) {
    SdkKit k("Android");
    BusRecorder bus(k.app.bus(), Event::CHAT_VOICE_TRANSLATE_SUCCESS);
    // The temporary stream creates the file and closes it with nothing written, giving a recording
    // without a sample.
    std::ofstream(voiceDir() + "/empty.pcm", std::ios::binary).flush();
    const std::string outside = k.app.dataDir() + "/elsewhere.pcm";
    // This path and `outside` name the same file. It holds a proper tone, so only its place can be
    // the reason for refusing it.
    writeTone("../elsewhere.pcm", 0.5);
    std::filesystem::create_directories(voiceDir() + "/sub");
    writeTone("sub/x.pcm", 0.5);
    // Again proper samples, so that the extension alone makes the difference.
    writeTone("tone.wav", 0.5);
    const std::string reports[] = {
        "t&x&" + voiceDir() + "/missing.pcm&missing", // no such recording
        "t&x&" + voiceDir() + "/empty.pcm&empty",     // no sample in it
        "t&x&" + outside + "&elsewhere",              // outside the voice folder
        "t&x&" + voiceDir() + "/../elsewhere.pcm&e",  // climbs out of it
        "t&x&" + voiceDir() + "/sub/x.pcm&x",         // a folder inside it
        "t&x&" + voiceDir() + "/tone.wav&tone",       // not a recording
        "t&" + voiceDir() + "/tone.pcm&tone",         // too few fields
    };
    for (const std::string& r : reports) {
        SCOPED_TRACE(r);
        // Cleared in each round, so that an error line left by the previous report cannot satisfy
        // the check.
        k.app.log().clear();
        k.handle("registerXunfeiScriptFunc", StartUploadFile)(json(r));
        EXPECT_FALSE(k.app.log().at(0).empty()) << "an error line";
    }
    EXPECT_TRUE(bus.lines.empty());
    // Failing must leave nothing behind that a later download could take for a finished voice
    // file.
    EXPECT_FALSE(std::filesystem::exists(voiceDir() + "/missing.ogg"));
    EXPECT_FALSE(std::filesystem::exists(voiceDir() + "/empty.ogg"));
    EXPECT_FALSE(std::filesystem::exists(k.app.dataDir() + "/elsewhere.ogg"));
    k.app.log().clear();
    k.handle("registerXunfeiScriptFunc", StartUploadFile)(json("t&x&" + voiceDir() + "/missing.pcm&missing"));
    EXPECT_TRUE(k.app.log().contains("pcm2ogg error:"));
}

TEST(SdkVoice, AFailedUploadIsRetriedOnTheNextFrameUntilItsThirdFailure) {
    SdkKit k("Android");
    BusRecorder bus(k.app.bus(), Event::CHAT_VOICE_UPLOAD_SUCCESS);
    // Counts as the first attempt. The id is given without an extension, while the host and the
    // failure count use "v-9.ogg".
    SdkTencentCOS::upLoad(std::string("v-9"));
    const json failure = json{{"fileName", "v-9.ogg"}, {"msg", "timeout"}}.dump();
    // The rounds run like this: failure 1 leads to call 2, failure 2 to call 3, and failure 3 to
    // no further call, so three calls remain after the loop.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_EQ(k.calls("transferUploadObject").size(), static_cast<size_t>(attempt));
        k.handle("registerTencentCOSScriptFunc", UpError)(failure);
        // The count of failures rises at once, but the new call waits for a frame, so the host is
        // not called again from within its own callback.
        EXPECT_EQ(k.calls("transferUploadObject").size(), static_cast<size_t>(attempt)) << "not inside the call";
        EXPECT_EQ(SdkTencentCOS::uploadFailures("v-9.ogg"), attempt);
        k.app.frames(3);
    }
    EXPECT_EQ(k.calls("transferUploadObject").size(), 3u) << "three attempts in all";
    EXPECT_TRUE(k.debugHas(DebugManager::DebugLogType::Voice, "上传语音失败 timeout"));
    for (const engine::HostCall* c : k.calls("transferUploadObject")) {
        EXPECT_EQ(transferOf(*c)["fileName"], "v-9.ogg");
    }
    // A success sets the count back, and is told at once.
    k.handle("registerTencentCOSScriptFunc", UpOk)(json("v-9.ogg"));
    EXPECT_EQ(SdkTencentCOS::uploadFailures("v-9.ogg"), 0);
    EXPECT_EQ(bus.lines, std::vector<std::string>{"CHAT_VOICE_UPLOAD_SUCCESS \"v-9.ogg\""});
    // A failure of a name the voice-name rule refuses is counted but not retried.
    k.forget();
    k.handle("registerTencentCOSScriptFunc", UpError)(json{{"fileName", "../x.ogg"}, {"msg", "m"}}.dump());
    // Frames have to run here, or a retry that was merely waiting would go unnoticed.
    k.app.frames(3);
    EXPECT_TRUE(k.calls("transferUploadObject").empty());
}

TEST(SdkVoice, APresentFileIsToldAtOnceAndAnAbsentOneAskedOfTheAndroidHost) {
    for (const char* platform : {"Android", "iOS", "Windows"}) {
        SCOPED_TRACE(platform);
        SdkKit k(platform);
        BusRecorder bus(k.app.bus(), Event::CHAT_VOICE_DOWN_LOAD_SUCCESS);
        // The content is no real sound, which does not matter: the download only looks whether the
        // file is there.
        std::ofstream(voiceDir() + "/have-1.ogg") << "ogg";
        SdkTencentCOS::downLoad("have-1");
        EXPECT_EQ(bus.lines, std::vector<std::string>{"CHAT_VOICE_DOWN_LOAD_SUCCESS \"have-1.ogg\""});
        EXPECT_EQ(k.callCount(), 0u);
        bus.clear();
        SdkTencentCOS::downLoad("want-2");
        EXPECT_TRUE(bus.lines.empty());
        auto down = k.calls("transferDownloadObject");
        if (std::string(platform) == "Android") {
            ASSERT_EQ(down.size(), 1u);
            EXPECT_EQ(down[0]->signature, "(Ljava/lang/String;)V");
            EXPECT_EQ(transferOf(*down[0]), (json{{"localPath", voiceDir()}, {"fileName", "want-2.ogg"}}));
            // Plays the host's answer: the client passes the file name on within the callback, so
            // listeners hear the same event as for a file already present.
            k.handle("registerTencentCOSScriptFunc", DownOk)(json("want-2.ogg"));
            EXPECT_EQ(bus.lines, std::vector<std::string>{"CHAT_VOICE_DOWN_LOAD_SUCCESS \"want-2.ogg\""});
        } else {
            // iOS asks its host once too, while Windows stays silent and makes no call.
            EXPECT_EQ(down.size(), std::string(platform) == "iOS" ? 1u : 0u);
        }
    }
}

TEST(SdkVoice, BadVoiceIdsAreRefusedEverywhere) {
    SdkKit k("Android");
    BusRecorder bus(k.app.bus(), Event::CHAT_VOICE_TRANSLATE_SUCCESS, Event::CHAT_VOICE_DOWN_LOAD_SUCCESS);
    // A good recording under a good name, so in the loop only the id at the end of the report can
    // be the cause of a refusal.
    writeTone("good.pcm", 0.2);
    // Covers an empty id, one of 129 characters, a climb out of the folder, a leading dot, a
    // slash, a space and a letter outside ASCII. The ids become file names, hence the narrow rule.
    const std::string bad[] = {"", std::string(129, 'a'), "../x", ".x", "a/b", "a b", "voix-\xc3\xa9"};
    for (const std::string& id : bad) {
        SCOPED_TRACE(id);
        k.forget();
        k.app.log().clear();
        SdkTencentCOS::upLoad(id);
        SdkTencentCOS::downLoad(id);
        k.handle("registerXunfeiScriptFunc", StartUploadFile)(json("t&x&" + voiceDir() + "/good.pcm&" + id));
        EXPECT_EQ(k.callCount(), 0u);
        // Upload, download and report each check the id for themselves and write one line, making
        // three in a round.
        EXPECT_EQ(k.app.log().at(0).size(), 3u) << "one error line each";
    }
    EXPECT_TRUE(bus.lines.empty());
    EXPECT_FALSE(std::filesystem::exists(voiceDir() + "/good.ogg"));
    // 128 characters pass.
    SdkTencentCOS::upLoad(std::string(128, 'a'));
    EXPECT_EQ(k.calls("transferUploadObject").size(), 1u);
}
