#pragma once
#include <string_view>

#include "core/framework/Controller.h"

// The kit's reaction to a return to login and to a reconnection: the shared shaker stops,
// every float ends and every item flight ends.
class CommonController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CommonController";

    explicit CommonController(AppContext& ctx) : Controller(ctx) {}

    void onGameRestartedHandler() override;
};
