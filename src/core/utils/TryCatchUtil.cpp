/*
 * Runs a function so that whatever it throws is caught here, then prints how it ended. A throw
 * first goes through xTryCatchGetErrorInfo, which writes the stack, and then an error line is
 * logged. The summary text comes last on both paths.
 */
#include "core/utils/TryCatchUtil.h"

#include <exception>
#include <iostream>

#include "core/common/ErrorHandler.h"
#include "core/common/ProtectedCall.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"

void xTryCatchGetErrorInfo() {
    ErrorInfo info = describeException(std::current_exception());
    // The stack alone: the error's own text is not printed.
    std::vector<std::string> lines = ErrorHandler::buildLines(info);
    lines.erase(lines.begin() + 1);
    std::string out;
    for (const std::string& l : lines) {
        out += l;
        out += '\n';
    }
    std::cout << out << std::flush;
}

void xTryCatch(const std::function<TryCatchResult()>& fun) {
    bool ok = false;
    // Stays empty when `fun` throws, so "null" is printed both for a failure and for a success
    // that returned nothing; only `ok` tells them apart.
    TryCatchResult result;
    try {
        result = fun();
        ok = true;
    } catch (...) {
        xTryCatchGetErrorInfo();
    }
    if (!ok) {
        log_error("FBI WA-RNING!!!!!!TryCatch:此处有报错");
    }
    std::string text = "ret:";
    text += ok ? "true" : "false";
    text += " \nerrMessage:";
    if (!result) {
        text += "null";
    } else if (const auto* s = std::get_if<std::string>(&*result)) {
        text += *s;
    } else {
        text += numberToText(std::get<double>(*result));
    }
    text += '\n';
    std::cout << text << std::flush;
}
