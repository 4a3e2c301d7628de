#pragma once
#include <string_view>

#include "core/framework/Controller.h"

// The start-up video's controller. Start-up creates it and plays no video: the last loading
// step opens the login screen itself.
class CgController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CgController";

    explicit CgController(AppContext& ctx) : Controller(ctx) {}
    // No packet of its own.
    void registerMsgHandler() override {}
    void openCgView();
};
