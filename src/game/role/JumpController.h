#pragma once
#include <cstddef>
#include <string_view>

#include "core/framework/Controller.h"

// The own role's jumps, as far as the fight needs them: a request to use the pending jump
// action is counted. The jump itself comes with the jump feature; the fight keeps the action
// pending until it does.
class JumpController : public Controller {
public:
    static constexpr std::string_view kModuleName = "JumpController";
    explicit JumpController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;

    void onRequestUseCacheEnterJumpHandler();
    // The requests heard since start.
    size_t getUseCacheJumpRequestCount() const { return mUseCacheJumpRequests; }

private:
    size_t mUseCacheJumpRequests = 0;
};
