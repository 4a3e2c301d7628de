/*
 * Checks the dump of loaded resources: which records it holds, how the file is named and what
 * happens when it cannot be written. Each test fixes the clock and the device's offset before
 * anything is recorded or printed, because both the record times and the file name derive from
 * them. Results are read back from the writable folder and from the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/utils/LogUtil.h"
#include "engine/storage/FileSystem.h"
#include "game/effect/util/ResourceLoadStatics.h"
#include "game/task/model/TaskManager.h"
#include "support/ResFolder.h"
#include "support/client/ClientFixture.h"

namespace {

// 2021-03-03 14:03:27 and 14:05:10 on a device five hours behind UTC; the server's zone
// (eight hours ahead) would give other times.
constexpr int64_t kDeviceOffset = -5 * 3600;
// 19:03:27 UTC, which the offset of minus five hours turns into 14:03:27. The second time is 103 s
// later.
constexpr int64_t kAt140327 = 1614798207;
constexpr int64_t kAt140510 = 1614798310;
constexpr const char* kFileName = "2021-03-03-14-05_loaded.csv";

std::string readFile(const std::string& path) {
    // Binary mode keeps the line ends as they were written, so the check of the last character
    // sees the real byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final line break does not produce an empty extra line, so a header and two records count
    // as three.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(LoadStatics, TheDumpWritesEveryRecordToAFileNamedByTheDevicesMinute) {
    ClientFixture t{Start::Loaded};
    t.clock().setLocalOffset(kDeviceOffset);
    t.clock().setEpoch(kAt140327);
    t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    auto& tasks = t.module<TaskManager>();
    auto& stats = t.module<ResourceLoadStatics>();
    // A record takes the main task current at the time of loading: the sound gets 10010, and the
    // effect, loaded after the task is cleared, gets 0.
    tasks.setMainTaskData(TaskVo(10010));
    stats.load(ResourceType::Sound, "sound/x.ogg");
    tasks.setMainTaskData(std::nullopt);
    stats.load(ResourceType::UIEffect, "ui/interface/a,\"b\".effect");

    // The clock moves on before the dump, so the file name carries 14-05 while the records keep
    // 14:03:27.
    t.clock().setEpoch(kAt140510);
    const std::string full = t.engine().files().writableDir() + kFileName;
    writeFile(full, "an older dump of the same minute\n");
    stats.print();

    const std::string text = readFile(full);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 3u) << text;
    EXPECT_EQ(lines[0], "time, url, type, task");
    std::vector<std::string> records(lines.begin() + 1, lines.end());
    // Sorting makes the check independent of the order in which the resource types are written.
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records, (std::vector<std::string>{
                           // A path with a comma or a quote stays one field.
                           "14:03:27, \"res/ui/interface/a,\"\"b\"\".effect\", 4, 0, ",
                           "14:03:27, res/sound/x.ogg, 5, 10010, ",
                       }));
    EXPECT_EQ(t.log().at(0).back(), std::string("load资源文件: 完成  ") + kFileName);
    EXPECT_EQ(stats.records().at(ResourceType::Sound).size(), 1u) << "a dump keeps the records";
}

TEST(LoadStatics, AFileThatCannotBeOpenedIsWarnedOfAndNothingIsWritten) {
    ClientFixture t{Start::Loaded};
    t.clock().setLocalOffset(kDeviceOffset);
    t.clock().setEpoch(kAt140510);
    const std::string full = t.engine().files().writableDir() + kFileName;
    // A folder of that name makes opening the file fail, and it must still be empty afterwards.
    std::filesystem::create_directory(full); // a folder where the file would go

    t.module<ResourceLoadStatics>().print();
    EXPECT_EQ(t.log().at(1).back(), logFormat("can't open file: ", full));
    EXPECT_FALSE(t.log().contains("load资源文件"));
    EXPECT_TRUE(std::filesystem::is_empty(full));
}

TEST(LoadStatics, NoDumpWithTheSettingOff) {
    ClientFixture t{Start::Loaded};
    t.clock().setLocalOffset(kDeviceOffset);
    t.clock().setEpoch(kAt140510);
    // The switch is turned off after loading, so the dump has to consult it when it is called.
    t.ctx().config().DebugResourceLoad = false;
    t.module<ResourceLoadStatics>().print();
    EXPECT_FALSE(std::filesystem::exists(t.engine().files().writableDir() + kFileName));
}
