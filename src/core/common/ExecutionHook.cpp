/*
 * Looks the context up on each call, so a point without one is dropped.
 */
#include "core/common/ExecutionHook.h"

#include "core/common/AppContext.h"

void noteExecutionPoint(const char* source, uint32_t line) {
    AppContext* ctx = AppContext::currentOrNull();
    if (ctx && ctx->executionHook()) {
        ctx->executionHook()->onLine(source, line);
    }
}
