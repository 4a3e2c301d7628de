#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"
#include "support/TempDir.h"

namespace {

namespace fsys = std::filesystem;

void writeFile(const std::string& path, const std::string& text = "x") { std::ofstream(path) << text; }

// The HOME of the process for the life of the object.
class HomeAs {
public:
    explicit HomeAs(const std::string& dir) {
        if (const char* h = std::getenv("HOME")) {
            mOld = h;
        }
        ::setenv("HOME", dir.c_str(), 1);
    }
    ~HomeAs() {
        if (mOld) {
            ::setenv("HOME", mOld->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }

private:
    std::optional<std::string> mOld;
};

} // namespace

// Each refused case names a writable folder for the engine and the path asked to clear; the
// folder that holds a marker file must keep it.
TEST(ClearWritableFolder, RefusesEverythingButItsOwnRealFolderAndRemovesOnlyInside) {
    TempDir base;
    const std::string data = base.file("data");
    const std::string other = base.file("other");
    const std::string home = base.file("home");
    const std::string linkToData = base.file("dataLink");
    for (const std::string& d : {data, other, home}) {
        fsys::create_directory(d);
        writeFile(d + "/marker.txt");
    }
    fsys::create_directory_symlink(data, linkToData);
    HomeAs fakeHome(home);

    struct Case {
        const char* what;
        std::string writable;
        std::string asked;
        std::string reason;
        std::string keeps;
    };
    const std::vector<Case> refused{
        {"a relative path", data, "data", "not an absolute path", data + "/marker.txt"},
        {"the root", "/", "/", "root folder", data + "/marker.txt"},
        {"the home folder", home, home + "/", "home folder", home + "/marker.txt"},
        {"the home folder spelt with a dot step", home, home + "/./", "home folder", home + "/marker.txt"},
        {"another folder", data, other, "is not the writable folder", other + "/marker.txt"},
        {"a climb out of the folder", data, data + "/../other", "is not the writable folder", other + "/marker.txt"},
        {"a writable folder that is a link", linkToData, linkToData, "symbolic link", data + "/marker.txt"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        engine::FileSystem fs("/res", c.writable);
        std::string error;
        EXPECT_FALSE(fs.clearWritableDir(c.asked, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(fsys::exists(c.keeps));
    }

    // Inside its own folder: nested folders and files go, a link to a folder outside goes as a
    // link and the files of its target stay; the folder itself stays.
    fsys::create_directories(data + "/a/b");
    writeFile(data + "/a/b/deep.bin");
    writeFile(data + "/store.db");
    fsys::create_directory_symlink(other, data + "/toOther");
    engine::FileSystem fs("/res", data);
    std::string error;
    ASSERT_TRUE(fs.clearWritableDir(fs.writableDir(), error)) << error;
    EXPECT_TRUE(fsys::is_directory(data));
    EXPECT_TRUE(fsys::is_empty(data));
    EXPECT_TRUE(fsys::exists(other + "/marker.txt"));
    EXPECT_TRUE(fsys::exists(home + "/marker.txt"));
    EXPECT_TRUE(fsys::exists(linkToData)) << "the link outside is not touched";
}
