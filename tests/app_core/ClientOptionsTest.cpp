/*
 * Checks how the client reads its command line, finds its resource folder and prepares channel
 * data. Parsing yields either a full set of options or nothing plus a reason, and the tests pin
 * the exact wording of those reasons. Folder lookup runs against a temporary install prefix and
 * build tree, while the channel tests use JSON given as text or written to temporary files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientOptions.h"
#include "support/TempDir.h"

namespace {

// Puts a program name in front, as `parse` expects the real argument layout where the first entry
// is not an option. No reason pointer is passed, so this form is for tests that care about the
// result alone.
std::optional<ClientOptions::Options> parse(std::initializer_list<const char*> args) {
    std::vector<const char*> argv{"client"};
    argv.insert(argv.end(), args);
    return ClientOptions::parse(static_cast<int>(argv.size()), argv.data());
}

// A prefix as the install rules lay it out, and a build folder beside it.
struct Layout {
    // Has to stay the first member: the paths below are built from it in declaration order.
    TempDir dir;
    std::filesystem::path bin = std::filesystem::path(dir.path()) / "prefix/bin";
    std::filesystem::path installedRes = std::filesystem::path(dir.path()) / "prefix/share/rpg-client/res";
    std::filesystem::path buildBin = std::filesystem::path(dir.path()) / "build/src";
    std::filesystem::path sourceRes = std::filesystem::path(dir.path()) / "source/res";
    std::filesystem::path given = std::filesystem::path(dir.path()) / "given";

    // The lookup checks what exists on disk, so the folders are really created. `given` lies
    // outside both trees and can be reached through the option alone.
    Layout() {
        for (const auto& p : {bin, installedRes, buildBin, sourceRes, given}) {
            std::filesystem::create_directories(p);
        }
    }
    // Only the executable's folder varies. The installed path is relative to it: prefix/bin plus
    // ../share/rpg-client/res leads to `installedRes`, while from build/src it leads nowhere.
    ClientOptions::ResSearch search(const std::filesystem::path& exeDir) const {
        return {.exeDir = exeDir,
                .installedRel = "../share/rpg-client/res",
                .buildExeDir = buildBin,
                .buildResDir = sourceRes};
    }
};

} // namespace

TEST(ClientOptions, ReadsEveryOptionAndRefusesWrongOnes) {
    auto o = parse({"--frames", "300", "--platform", "ios", "--data", "/d", "--res", "/r", "--log-level", "3"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->frames, 300);
    // The value is given in lower case and stored in the spelling the client uses, so "ios" turns
    // into "iOS".
    EXPECT_EQ(o->platform, "iOS");
    EXPECT_EQ(o->dataDir, "/d");
    EXPECT_EQ(o->resDir, "/r");
    EXPECT_EQ(o->logLevel, 3);

    auto none = parse({});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->platform, "Windows");
    EXPECT_TRUE(none->resDir.empty());
    // Leaving out the frame count gives an empty optional, which can be told apart from an
    // explicit 0.
    EXPECT_FALSE(none->frames);

    EXPECT_NE(ClientOptions::usage("client").find("[--res DIR]"), std::string::npos);
}

// An empty `why` in a row marks a command line that must be accepted. The number rows separate
// three failures: text that is no number, such as 12x or 0x10, a number that is not whole, such as
// 1.9, and a whole number outside the range. The twenty-digit value is still reported as out of
// range, with its text intact.
TEST(ClientOptions, AWrongOptionNamesItselfAndWhatIsWrong) {
    struct Case {
        std::vector<const char*> args;
        std::string why;
    };
    const std::vector<Case> cases = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--resources", "/r"}, "unknown option --resources"},
        {{"--frames", "300", "-x"}, "unknown option -x"},
        {{"--res"}, "--res: a value is missing"},
        {{"--res", ""}, "--res: the value is empty"},
        {{"--input", ""}, "--input: the value is empty"},
        {{"--platform", "Windows"}, "--platform: one of windows, android, ios, linux"},
        {{"--frames", "ten"}, "--frames: not a number: ten"},
        {{"--frames", "12x"}, "--frames: not a number: 12x"},
        {{"--frames", "1.9"}, "--frames: not a whole number: 1.9"},
        {{"--frames", "0x10"}, "--frames: not a number: 0x10"},
        {{"--frames", "-1"}, "--frames: out of range 0-1099511627776: -1"},
        {{"--frames", "99999999999999999999"}, "--frames: out of range 0-1099511627776: 99999999999999999999"},
        {{"--log-level", "4"}, "--log-level: out of range 0-3: 4"},
        // The value of an option is never read as the next option.
        {{"--data", "--local"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"client"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // A marker value, to show that a successful parse does not write to the reason.
        std::string why = "untouched";
        auto o = ClientOptions::parse(static_cast<int>(argv.size()), argv.data(), &why);
        SCOPED_TRACE(c.args.front());
        if (c.why.empty()) {
            ASSERT_TRUE(o);
            // `--data` takes the next argument whatever it looks like, so "--local" becomes the
            // folder name and the `local` flag stays off.
            EXPECT_EQ(o->dataDir, "--local");
            EXPECT_FALSE(o->local);
            EXPECT_EQ(why, "untouched");
        } else {
            EXPECT_FALSE(o);
            EXPECT_EQ(why, c.why);
        }
    }
    EXPECT_FALSE(parse({"--frames", "ten"})) << "the reason is optional";
}

// The steps remove folders as they go, so their order matters: each removal takes away a source
// that an earlier check relied on.
TEST(ClientOptions, ResourcesComeFromTheOptionTheInstallOrTheBuildTree) {
    Layout l;
    // The option wins over the installed folder, and a missing one is not replaced by another.
    EXPECT_EQ(ClientOptions::resolveResDir(l.given.string(), l.search(l.bin)), l.given);
    EXPECT_FALSE(ClientOptions::resolveResDir((l.given / "missing").string(), l.search(l.bin)));

    // An empty option means none was given, and the executable's folder then decides which
    // resources are used.
    EXPECT_EQ(ClientOptions::resolveResDir("", l.search(l.bin)), l.installedRes);
    EXPECT_EQ(ClientOptions::resolveResDir("", l.search(l.buildBin)), l.sourceRes);

    // An installed client without its resources does not reach for the source tree.
    std::filesystem::remove_all(l.installedRes);
    EXPECT_FALSE(ClientOptions::resolveResDir("", l.search(l.bin)));
    // The build tree's client is known by its folder, also through a link to it.
    std::filesystem::create_directory_symlink(l.buildBin, l.bin / "linked");
    EXPECT_EQ(ClientOptions::resolveResDir("", l.search(l.bin / "linked")), l.sourceRes);
    // With its source folder gone the build tree's client gets no result either.
    std::filesystem::remove_all(l.sourceRes);
    EXPECT_FALSE(ClientOptions::resolveResDir("", l.search(l.buildBin)));
}

TEST(ClientOptions, TheDevelopmentOptionsAndTheLocalChannel) {
    // The lone "-" after `--input` is accepted as a value although it starts with a dash.
    // `--local` and `--dev-login` take no value, so the argument after them is read as a new
    // option.
    auto o = parse({"--local", "--input", "-", "--dev-login", "--channel", "/c.json", "--frames", "5"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->local);
    EXPECT_TRUE(o->devLogin);
    EXPECT_EQ(o->input, "-");
    EXPECT_EQ(o->channel, "/c.json");
    EXPECT_EQ(o->frames, 5);
    auto none = parse({});
    EXPECT_FALSE(none->local || none->devLogin || !none->input.empty() || !none->channel.empty());
    EXPECT_FALSE(parse({"--input"}));
    EXPECT_FALSE(parse({"--input", ""}));

    std::string why;
    // The first text is the channel to adapt and the second supplies the key. The web addresses
    // are replaced, and the ones the channel did not have are added.
    auto local = ClientOptions::localChannel(R"({"platformId": 7, "gmsWebUrl": "https://gms.invalid", "webKey": ""})",
                                             R"({"devWebKey": "k-24"})", &why);
    ASSERT_TRUE(local) << why;
    auto j = nlohmann::json::parse(*local);
    EXPECT_EQ(j["platformId"], 7) << "the rest of the channel stays";
    for (const char* base : {"gmsWebUrl", "mgrWebUrl", "sdkWebUrl"}) {
        EXPECT_EQ(j[base], ClientOptions::kLocalWebBase) << base;
    }
    EXPECT_EQ(j["chatVoiceServer"], std::string(ClientOptions::kLocalWebBase) + "/voice/Index");
    // The key comes from `devWebKey` in the second text and takes the place of the empty `webKey`
    // in the channel.
    EXPECT_EQ(j["webKey"], "k-24");
    // Without `devWebKey` there is no result, and the reason names the missing field so the user
    // knows what to add.
    EXPECT_FALSE(ClientOptions::localChannel("{}", R"({"devSignKey": "x"})", &why));
    EXPECT_NE(why.find("devWebKey"), std::string::npos);
    EXPECT_FALSE(ClientOptions::localChannel("not json", R"({"devWebKey": "k"})", &why));
}

// A channel file given on the command line is read and checked before the game starts: what
// cannot be read, or is not a channel file, names the file and what is wrong with it.
TEST(ClientOptions, AChannelFileGivenIsCheckedAndAWrongOneNamesItself) {
    TempDir dir;
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned. Binary mode keeps the bytes as given.
    auto file = [&](const std::string& name, const std::string& text) {
        const std::string path = dir.path() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    struct Case {
        std::string path;
        std::string why; // empty: read
    };
    const std::string good = file("good.json", R"({"platformId": 7, "gmsWebUrl": "https://g"})");
    const std::string bad = file("bad.json", "{oops");
    const std::string empty = file("empty.json", "");
    const std::string list = file("list.json", "[1, 2]");
    const std::string typed = file("typed.json", R"({"platformId": 7, "webKey": 12})");
    const std::string missing = dir.path() + "/missing.json";
    // The rows go from text that is not JSON, to JSON of the wrong shape, to a field of the wrong
    // type, to paths that cannot be read. For "{oops" the error is at column 2, where the o stands
    // in place of a quoted key. The parser's own message is part of the expected text, so a change
    // in the JSON library's wording shows up here.
    const Case cases[] = {
        {good, ""},
        {bad, "channel file " + bad +
                  ": not JSON (parse error at line 1, column 2: syntax error while parsing object "
                  "key - invalid literal; last read: '{o'; expected string literal)"},
        {empty, "channel file " + empty +
                    ": not JSON (parse error at line 1, column 1: syntax error while parsing "
                    "value - unexpected end of input; expected '[', '{', or a literal)"},
        {list, "channel file " + list + ": not a JSON object"},
        {typed, "channel file " + typed + ": the field webKey has the wrong type"},
        {missing, "no channel file " + missing},
        {dir.path(), "channel file " + dir.path() + ": cannot be read: Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why;
        std::optional<std::string> text = ClientOptions::readChannelFile(c.path, &why);
        if (c.why.empty()) {
            ASSERT_TRUE(text) << why;
            // The text is parsed again to show that the file's content comes back usable, not
            // merely that reading succeeded.
            EXPECT_EQ(nlohmann::json::parse(*text)["gmsWebUrl"], "https://g");
        } else {
            EXPECT_FALSE(text);
            EXPECT_EQ(why, c.why);
        }
    }
}
