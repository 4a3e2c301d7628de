#pragma once
#include <string_view>
#include "core/framework/Controller.h"

// The logo screen's controller. Start-up creates it; the logo screen is not shown, and
// nothing else of it is used yet.
class LogoController : public Controller {
public:
    static constexpr std::string_view kModuleName = "LogoController";
    explicit LogoController(AppContext& ctx) : Controller(ctx) {}
};
