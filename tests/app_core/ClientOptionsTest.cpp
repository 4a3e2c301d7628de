#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <vector>

#include "ClientOptions.h"
#include "support/TempDir.h"

namespace {

std::optional<ClientOptions::Options> parse(std::initializer_list<const char*> args) {
    std::vector<const char*> argv{"client"};
    argv.insert(argv.end(), args);
    return ClientOptions::parse(static_cast<int>(argv.size()), argv.data());
}

// A prefix as the install rules lay it out, and a build folder beside it.
struct Layout {
    TempDir dir;
    std::filesystem::path bin = std::filesystem::path(dir.path()) / "prefix/bin";
    std::filesystem::path installedRes = std::filesystem::path(dir.path()) / "prefix/share/rpg-client/res";
    std::filesystem::path buildBin = std::filesystem::path(dir.path()) / "build/src";
    std::filesystem::path sourceRes = std::filesystem::path(dir.path()) / "source/res";
    std::filesystem::path given = std::filesystem::path(dir.path()) / "given";

    Layout() {
        for (const auto& p : {bin, installedRes, buildBin, sourceRes, given}) {
            std::filesystem::create_directories(p);
        }
    }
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
    EXPECT_EQ(o->platform, "iOS");
    EXPECT_EQ(o->dataDir, "/d");
    EXPECT_EQ(o->resDir, "/r");
    EXPECT_EQ(o->logLevel, 3);

    auto none = parse({});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->platform, "Windows");
    EXPECT_TRUE(none->resDir.empty());
    EXPECT_FALSE(none->frames);

    EXPECT_FALSE(parse({"--res"}));
    EXPECT_FALSE(parse({"--res", ""}));
    EXPECT_FALSE(parse({"--resources", "/r"}));
    EXPECT_FALSE(parse({"--frames", "-1"}));
    EXPECT_FALSE(parse({"--frames", "12x"}));
    EXPECT_FALSE(parse({"--log-level", "4"}));
    EXPECT_FALSE(parse({"--platform", "Windows"}));
    EXPECT_NE(ClientOptions::usage("client").find("[--res DIR]"), std::string::npos);
}

TEST(ClientOptions, ResourcesComeFromTheOptionTheInstallOrTheBuildTree) {
    Layout l;
    // The option wins over the installed folder, and a missing one is not replaced by another.
    EXPECT_EQ(ClientOptions::resolveResDir(l.given.string(), l.search(l.bin)), l.given);
    EXPECT_FALSE(ClientOptions::resolveResDir((l.given / "missing").string(), l.search(l.bin)));

    EXPECT_EQ(ClientOptions::resolveResDir("", l.search(l.bin)), l.installedRes);
    EXPECT_EQ(ClientOptions::resolveResDir("", l.search(l.buildBin)), l.sourceRes);

    // An installed client without its resources does not reach for the source tree.
    std::filesystem::remove_all(l.installedRes);
    EXPECT_FALSE(ClientOptions::resolveResDir("", l.search(l.bin)));
    // The build tree's client is known by its folder, also through a link to it.
    std::filesystem::create_directory_symlink(l.buildBin, l.bin / "linked");
    EXPECT_EQ(ClientOptions::resolveResDir("", l.search(l.bin / "linked")), l.sourceRes);
    std::filesystem::remove_all(l.sourceRes);
    EXPECT_FALSE(ClientOptions::resolveResDir("", l.search(l.buildBin)));
}
