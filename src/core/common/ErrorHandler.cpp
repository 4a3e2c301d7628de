/*
 * Turns a script error into a numbered traceback and passes it on in stages: first to the log,
 * then, once a dispatch function is set, to that function if the settings ask for it and to the
 * report sink. The lines are built once and joined twice, by newlines for the log and by HTML
 * breaks for the other two. Nothing thrown on the way gets out.
 */
#include "core/common/ErrorHandler.h"

#include <cstdio>

#include "core/common/AppContext.h"
#include "core/utils/LogUtil.h"
#include "core/utils/PlatformUtil.h"

namespace {

std::string frameLine(int number, const engine::StackFrame& f) {
    char num[16];
    std::snprintf(num, sizeof num, "\t(%2d) ", number);
    std::string line = num;
    if (!f.file.empty()) {
        line += f.file + ":" + std::to_string(f.line);
    } else {
        line += "[C] :";
    }
    if (!f.function.empty()) {
        line += " in " + f.function;
    }
    return line;
}

std::string join(const std::vector<std::string>& lines, const std::string& sep) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) {
            out += sep;
        }
        out += lines[i];
    }
    return out;
}

} // namespace

std::vector<std::string> ErrorHandler::buildLines(const ErrorInfo& info) {
    std::vector<std::string> lines{"traceback:", info.text};
    int n = 1;
    for (const auto& f : info.frames) {
        lines.push_back(frameLine(n++, f));
    }
    return lines;
}

void ErrorHandler::handle(const ErrorInfo& info) noexcept {
    if (mInHandler) {
        return;
    }
    mInHandler = true;
    // Clears the flag on every way out, including the early return below and an exception;
    // otherwise later errors would be ignored.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mInHandler};

    try {
        std::vector<std::string> lines = buildLines(info);
        log_error("SCRIPT ERROR: " + join(lines, "\n"));
        if (!busExists()) {
            return;
        }
        std::string report = join(lines, "<br/>");
        for (size_t pos = 0; (pos = report.find('\t', pos)) != std::string::npos;) {
            report.replace(pos, 1, "    ");
        }
        if (mCtx.config().SHOW_SCRIPT_ERROR) {
            ReportFn dispatch = mDispatch;
            dispatch(report);
        }
        if (mAllowance > 0 && !PlatformUtil::isWin32() && mReportSink) {
            // Spent before the call, so a sink that throws is not tried again.
            --mAllowance;
            ReportFn sink = mReportSink;
            sink(report);
        }
    } catch (const std::exception& e) {
        // A failure inside the handler is dropped; one plain line says so.
        try {
            log_error("error inside the error handler: " + std::string(e.what()));
        } catch (...) {
        }
    } catch (...) {
    }
}
