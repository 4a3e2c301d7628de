/*
 * Collects the first in-world load of each resource path in memory and dumps the collection as CSV
 * on request. load filters the calls and stamps a new entry with the time and the main task; print
 * walks the map without changing it, so a later dump holds the earlier entries too.
 */
#include "game/effect/util/ResourceLoadStatics.h"

#include <fstream>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/Engine.h"
#include "engine/storage/FileSystem.h"
#include "game/task/model/TaskManager.h"

namespace {

int64_t mainTaskId(AppContext& ctx) {
    // The modules, the task manager and the main task data may each be absent, and each of these
    // cases gives 0.
    ModulesDefine* modules = ctx.modulesOrNull();
    const TaskManager* tasks = modules ? modules->find<TaskManager>() : nullptr;
    if (!tasks || !tasks->getMainTaskData()) {
        return 0;
    }
    return tasks->getMainTaskData()->getTaskId();
}

// A path may hold the separator, a quote or a line end; quoted, it stays one field.
void writeField(std::ostream& out, std::string_view text) {
    // For example, the text a"b,c is written as "a""b,c".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << text;
        return;
    }
    out << '"';
    for (char c : text) {
        if (c == '"') {
            out << '"';
        }
        out << c;
    }
    out << '"';
}

} // namespace

void ResourceLoadStatics::load(ResourceType type, std::string_view url) {
    if (!mCtx.config().DebugResourceLoad) {
        return;
    }
    auto& kind = mLoadedDic[type];
    if (kind.find(url) != kind.end()) {
        return;
    }
    // A load turned away here leaves no record, so the same path is still recorded if it loads
    // again after the scene is entered.
    if (mCtx.gameManager().getGameState() < GameState::ENTER_SCENE_SUCCESS) {
        return;
    }
    kind.emplace(std::string(url), Record{TimeUtil::getTimestamp(), mainTaskId(mCtx)});
}

void ResourceLoadStatics::print() const {
    if (!mCtx.config().DebugResourceLoad) {
        return;
    }
    std::string fileName =
        TimeUtil::timeConversion(TimeUtil::getTimestamp(), "yyyy-mm-dd-hh-MM", TimeUtil::Zone::Device) + "_loaded.csv";
    std::string fullPath = mCtx.engine().files().writableDir() + fileName;
    std::ofstream out(fullPath, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out) {
        log_warn("can't open file: ", fullPath);
        return;
    }
    log_info("dump ", fileName, " data to file: ", fullPath);
    out << "time, url, type, task\n";
    // Rows come out by type number and then by path, not in the order of loading.
    for (const auto& [type, urls] : mLoadedDic) {
        for (const auto& [url, record] : urls) {
            out << TimeUtil::timeConversion(record.time, "hh:MM:ss", TimeUtil::Zone::Device) << ", ";
            writeField(out, "res/" + url);
            out << ", " << static_cast<int>(type) << ", " << record.task << ", \n";
        }
    }
    out.close();
    log_error("load资源文件: 完成  " + fileName);
}
