/*
 * Writes a debug dump to a time-stamped file in the writable directory and passes it to the upload
 * hook if one is set. `write` drives the sequence: open, header line, rows from the callback, then
 * close and upload. When the file can't be opened, the callback is not called.
 */
#include "core/common/DebugDump.h"

#include <fstream>
#include <optional>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/PlatformUtil.h"
#include "core/utils/TimeUtil.h"

namespace DebugDump {

namespace {

struct File {
    std::string name;
    std::string path;
    std::ofstream out;
};

std::optional<File> open(std::string_view suffix) {
    File f;
    f.name = TimeUtil::timeConversion(TimeUtil::getTimestamp(), "yyyy-mm-dd-hh-MM", TimeUtil::Zone::Device);
    f.name += suffix;
    f.path = PlatformUtil::getWriteableDir() + f.name;
    // Truncation means that a dump whose time and suffix give the same name replaces the earlier
    // one.
    f.out.open(f.path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!f.out) {
        log_warn("can't open file: ", f.path);
        return std::nullopt;
    }
    log_info("dump ", f.name, " data to file: ", f.path);
    return f;
}

void finish(File& file, std::string_view kind) {
    // Closing flushes the buffered rows, so the upload finds them in the file.
    file.out.close();
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (modules && modules->hooks().uploadDebugDump) {
        // Calls a copy, which stays valid even if the hook is replaced during the upload.
        auto upload = modules->hooks().uploadDebugDump;
        upload(file.path, file.name, std::string(kind));
    } else {
        log_info(file.name, "written, not uploaded");
    }
}

} // namespace

void write(std::string_view kind, std::string_view suffix, std::string_view header,
           const std::function<void(std::ostream&)>& rows) {
    std::optional<File> f = open(suffix);
    if (!f) {
        return;
    }
    f->out << header << '\n';
    rows(f->out);
    finish(*f, kind);
}

// The values "a" and "b" give "a, b" plus a line break, so callers add none; an empty list gives
// just the break.
std::string csvLine(std::initializer_list<std::string_view> values) {
    std::string line;
    bool first = true;
    for (std::string_view v : values) {
        if (!first) {
            line += ", ";
        }
        first = false;
        line += v;
    }
    line += '\n';
    return line;
}

} // namespace DebugDump
