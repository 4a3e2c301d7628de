#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "engine/app/StackTrace.h"

// What reaches the global error handler: the error's text and where it was raised.
struct ErrorInfo {
    std::string text;
    std::vector<engine::StackFrame> frames; // innermost first
};

// The one global error handler: logs every error with its call frames, shows it when
// the settings ask for it and posts the first one of a run that comes once the bus exists.
class ErrorHandler {
public:
    using ReportFn = std::function<void(const std::string& report)>;

    explicit ErrorHandler(AppContext& ctx) : mCtx(ctx) {}

    void handle(const ErrorInfo& info) noexcept;

    // The bus sets this when it exists; its being set is what "the bus exists" means here.
    void setScriptErrorDispatch(ReportFn fn) { mDispatch = std::move(fn); }
    bool busExists() const { return static_cast<bool>(mDispatch); }
    // The web layer's poster of error reports.
    void setReportSink(ReportFn fn) { mReportSink = std::move(fn); }

    int allowance() const { return mAllowance; }
    bool inHandler() const { return mInHandler; }

    // "traceback:", the error text, then one line per frame.
    static std::vector<std::string> buildLines(const ErrorInfo& info);

private:
    AppContext& mCtx;
    bool mInHandler = false;
    int mAllowance = 1;
    ReportFn mDispatch;
    ReportFn mReportSink;
};
