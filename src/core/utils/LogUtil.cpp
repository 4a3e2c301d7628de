#include "core/utils/LogUtil.h"

#include <iostream>

#include "core/global/GameConfig.h"
#include "core/common/AppContext.h"
#include "engine/Engine.h"
#include "engine/app/StackTrace.h"

namespace logdetail {

bool levelOn(int level) {
    AppContext* ctx = AppContext::currentOrNull();
    if (!ctx) {
        return true;
    }
    const LogState& s = ctx->logState();
    switch (level) {
    case 1: return s.warn;
    case 2: return s.info;
    case 3: return s.debug;
    default: return true;
    }
}

void write(int level, const std::string& text) {
    if (AppContext* ctx = AppContext::currentOrNull()) {
        ctx->engine().logger().write(level, text);
        return;
    }
    // Before any context exists there is no engine logger yet.
    static const char* const names[] = {"error", "warn", "info", "debug"};
    std::cerr << '[' << names[level & 3] << "] " << text << '\n';
}

} // namespace logdetail

void log_traceback(std::string_view msg) {
    std::string out(msg);
    out += "\nstack traceback:";
    for (const auto& f : engine::StackTrace::capture(0).resolve()) {
        out += "\n\t";
        if (!f.file.empty()) {
            out += f.file + ":" + std::to_string(f.line) + ":";
        } else {
            out += "[C]:";
        }
        if (!f.function.empty()) {
            out += " in " + f.function;
        }
    }
    log_error(out);
}

void initLogLevel() {
    AppContext& ctx = AppContext::current();
    int level = ctx.config().LogLevel.value_or(3);
    log_info("Set log level to : " + numberToText(level));
    LogState& s = ctx.logState();
    if (level < 1) {
        s.warn = false;
    }
    if (level < 2) {
        s.info = false;
    }
    if (level < 3) {
        s.debug = false;
    }
    ctx.engine().logger().setLevel(level);
}
